// SPDX-License-Identifier: LGPL-2.1-or-later
// The Qt Designer plugin loaded as Designer loads it, and the pieces of its
// task menu that work without a running form editor: the property dialog on
// a widget's control and the snapshot that finds what the dialog changed.

#include "controlobject.h"
#include "designeraccess.h"
#include "propertydialog.h"
#include "propertypage.h"
#include "propertysnapshot.h"
#include "scripteddialogservice.h"
#include "testsupport.h"
#include "zerezivuwidget.h"
#include "zerezivuwidgettesthook.h"

#include <QPluginLoader>
#include <QTabWidget>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

using namespace zol;

class TestDesignerPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void offersTheWidget();
    void createsTheWidget();
    void propertyDialogRunsOnTheWidgetsControl();
    void snapshotFindsChangedProperties();
    void snapshotRestoresSideEffectsExactly();
    void restoreDoesNotRoll_data();
    void restoreDoesNotRoll();

private:
    // Kept for the whole run: the interface pointer below comes from the instance this loader
    // returned.
    QPluginLoader m_loader;
    // Null until initTestCase succeeds; the tests use it unchecked, since QtTest runs no further
    // test function once initTestCase has failed.
    QDesignerCustomWidgetInterface *m_plugin = nullptr;
};

// Loads the plugin from the path in ZEREZIVU_DESIGNER_PLUGIN and stops with a message at the first
// step that fails: an unset variable, a library that will not load, or a root object that is not a
// Designer custom widget interface.
void TestDesignerPlugin::initTestCase()
{
    const QString path = qEnvironmentVariable("ZEREZIVU_DESIGNER_PLUGIN");
    QVERIFY2(!path.isEmpty(), "ZEREZIVU_DESIGNER_PLUGIN is not set");
    m_loader.setFileName(path);
    QObject *instance = m_loader.instance();
    // On failure the loader's error string becomes the test message.
    QVERIFY2(instance, qPrintable(m_loader.errorString()));
    // qobject_cast to the interface type yields null when the plugin's root object does not
    // implement it.
    m_plugin = qobject_cast<QDesignerCustomWidgetInterface *>(instance);
    QVERIFY(m_plugin);
}

void TestDesignerPlugin::offersTheWidget()
{
    // Name, group and include file are compared as exact strings, so any change to them fails
    // here.
    QCOMPARE(m_plugin->name(), QStringLiteral("ZerEzivuWidget"));
    QCOMPARE(m_plugin->group(), QStringLiteral("Zerezivu"));
    QCOMPARE(m_plugin->includeFile(), QStringLiteral("zerezivu/zerezivuwidget.h"));
    QVERIFY(!m_plugin->isContainer());
    const QIcon icon = m_plugin->icon();
    QVERIFY(!icon.isNull());
    // The pixmap must come back at the full requested 32 x 32, not smaller.
    const QImage image = icon.pixmap(32, 32).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    // Something was drawn: not every pixel is the transparent background.
    bool drawn = false;
    // Both loops end at the first pixel whose alpha is nonzero.
    for (int y = 0; y < image.height() && !drawn; ++y) {
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = qAlpha(image.pixel(x, y)) != 0;
    }
    QVERIFY(drawn);

    // The XML must name the class and carry the width and height of a default-constructed widget's
    // sizeHint, so the geometry it gives and the widget agree.
    const QString xml = m_plugin->domXml();
    QVERIFY(xml.contains(QLatin1String("class=\"ZerEzivuWidget\"")));
    // Constructing a widget here relies on the widget application that QTEST_MAIN creates.
    const QSize size = ZerEzivuWidget().sizeHint();
    QVERIFY(xml.contains(QStringLiteral("<width>%1</width>").arg(size.width())));
    QVERIFY(xml.contains(QStringLiteral("<height>%1</height>").arg(size.height())));

    // Without a form editor there is nothing to extend, but the plugin
    // still counts as initialised.
    m_plugin->initialize(nullptr);
    QVERIFY(m_plugin->isInitialized());
}

// createWidget is tried with a parent and without one; both times the result must be a
// ZerEzivuWidget whose digitNum property reads 10 through the property system.
void TestDesignerPlugin::createsTheWidget()
{
    // On the stack: the created widget becomes its child and is deleted with it when the test
    // returns.
    QWidget parent;
    QWidget *created = m_plugin->createWidget(&parent);
    auto *widget = qobject_cast<ZerEzivuWidget *>(created);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), &parent);
    QCOMPARE(widget->property("digitNum").toInt(), 10);

    // With no parent the caller owns the widget, so unique_ptr deletes it at scope end.
    std::unique_ptr<QWidget> orphan(m_plugin->createWidget(nullptr));
    QVERIFY(qobject_cast<ZerEzivuWidget *>(orphan.get()));
    QCOMPARE(orphan->property("digitNum").toInt(), 10);
}

// The control library is registered before the widget's control is fetched; the registration's
// error text becomes the failure message.
void TestDesignerPlugin::propertyDialogRunsOnTheWidgetsControl()
{
    test::IsolatedEnvironment environment;
    QString error;
    QVERIFY2(environment.registerControlLibrary(&error), qPrintable(error));

    ZerEzivuWidget widget;
    widget.setObjectName(QStringLiteral("odometer"));
    // DesignerAccess hands out the ControlObject behind the widget; the number of pages it reports
    // is the number the dialog must show.
    ControlObject *control = DesignerAccess::control(&widget);
    QVERIFY(control);
    const QStringList names = control->propertyPages();

    // While installed holds the service, modal dialogs go to the scripted answer below instead of
    // waiting for input, and modalForms records the name of each modal form shown.
    ScriptedDialogService dialogs;
    const ScopedDialogService installed(dialogs);
    QStringList shownPages;
    QString title;
    dialogs.answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) {
        title = dialog.windowTitle();
        // The cast relies on the only modal form being the PropertyDialog, which the modalForms
        // check below confirms.
        const auto &propertyDialog = static_cast<PropertyDialog &>(dialog);
        for (PropertyPage *page : propertyDialog.pages())
            shownPages.append(page->objectName());
        // This code becomes the return value of run, compared right after.
        return int(QDialog::Rejected);
    }));
    // The object name passed here makes the dialog's title, checked below.
    const int result
        = PropertyDialog::run({ control }, DesignerAccess::classId(), widget.objectName(), nullptr);

    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(dialogs.modalForms(), QStringList { QStringLiteral("PropertyDialog") });
    QCOMPARE(title, QStringLiteral("odometer 属性"));
    QCOMPARE(shownPages.size(), names.size());
    QVERIFY(shownPages.contains(QLatin1String(PropertyDialog::StandardFontPage)));
}

void TestDesignerPlugin::snapshotFindsChangedProperties()
{
    ZerEzivuWidget widget;
    // The snapshot holds values only for writable properties beyond QWidget's own; value gives a
    // null QVariant for any other name, as geometry and hWnd show.
    const PropertySnapshot before = PropertySnapshot::take(&widget, QWidget::staticMetaObject);
    // QWidget's own properties are not the dialog's business.
    QVERIFY(!before.value(QStringLiteral("digitNum")).isNull());
    QVERIFY(before.value(QStringLiteral("geometry")).isNull());
    // Read-only properties cannot be written back.
    QVERIFY(before.value(QStringLiteral("hWnd")).isNull());

    // Pixmaps compare by what they show: an untouched picture is no change.
    QCOMPARE(PropertySnapshot::take(&widget, QWidget::staticMetaObject).changedSince(before), QStringList());

    widget.setDigitNum(6);
    widget.setDecimals(2);
    QPixmap picture(4, 4);
    picture.fill(Qt::green);
    widget.setBackPicture(picture);
    // resize alters geometry, a QWidget property the snapshot leaves out, so it adds no name to
    // the list below.
    widget.resize(300, 300);
    const PropertySnapshot after = PropertySnapshot::take(&widget, QWidget::staticMetaObject);
    QCOMPARE(after.changedSince(before),
        (QStringList {
            QStringLiteral("digitNum"), QStringLiteral("decimals"), QStringLiteral("backPicture") }));
    // A snapshot compared with itself lists nothing.
    QCOMPARE(after.changedSince(after), QStringList());
    QVERIFY(after.isPicture(QStringLiteral("backPicture")));
    QVERIFY(!after.isPicture(QStringLiteral("digitNum")));

    // restore writes back the values held in before, and only for the names given: here the three
    // changed above.
    before.restore(&widget, after.changedSince(before));
    QCOMPARE(widget.digitNum(), 10);
    // Compared with the snapshot's own value, so the test does not depend on the default number of
    // decimals.
    QCOMPARE(widget.decimals(), before.value(QStringLiteral("decimals")).toInt());
    // The widget starts without a back picture, so restoring it gives a null pixmap.
    QVERIFY(widget.backPicture().isNull());
    // After the restore a fresh snapshot matches before in every property it records.
    QCOMPARE(PropertySnapshot::take(&widget, QWidget::staticMetaObject).changedSince(before), QStringList());
}

void TestDesignerPlugin::snapshotRestoresSideEffectsExactly()
{
    // A back picture, then changes whose setters touch other properties: a
    // wheel preset replaces the wheel picture, a back colour drops the back
    // picture.
    ZerEzivuWidget widget;
    QPixmap picture(4, 4);
    picture.fill(Qt::green);
    widget.setBackPicture(picture);
    const PropertySnapshot before = PropertySnapshot::take(&widget, QWidget::staticMetaObject);
    // Neither wheelPicture nor backPicture is set directly here, yet both must show up as changed
    // through these setters.
    widget.setWheelLibrary(3);
    widget.setBackColor(QColor(Qt::red));
    widget.setDigitNum(6);
    const QStringList changed
        = PropertySnapshot::take(&widget, QWidget::staticMetaObject).changedSince(before);
    QVERIFY(changed.contains(QStringLiteral("wheelPicture")));
    QVERIFY(changed.contains(QStringLiteral("backPicture")));

    // Restoring in declaration order undoes the side effects too.
    before.restore(&widget, changed);
    // Nothing differs from before once restored: the wheel preset is back to 0 without a wheel
    // picture, and the back picture has the same pixels as the one set first.
    QCOMPARE(PropertySnapshot::take(&widget, QWidget::staticMetaObject).changedSince(before), QStringList());
    QCOMPARE(widget.wheelLibrary(), 0);
    QVERIFY(widget.wheelPicture().isNull());
    QCOMPARE(widget.backPicture().toImage(), picture.toImage());
}

// QTEST_MAIN expands to main and needs only the class declaration above, so the two member
// definitions that follow still run as tests.
QTEST_MAIN(TestDesignerPlugin)

void TestDesignerPlugin::restoreDoesNotRoll_data()
{
    // Each row gives the decay setting before the snapshot and the setting applied between the
    // snapshot and the restore.
    QTest::addColumn<bool>("rollingBefore");
    QTest::addColumn<bool>("rollingAfter");
    QTest::newRow("rolling turned on, then a new value") << false << true;
    QTest::newRow("a new value while rolling is on") << true << true;
    QTest::newRow("rolling turned off, then a new value") << true << false;
}

void TestDesignerPlugin::restoreDoesNotRoll()
{
    QFETCH(bool, rollingBefore);
    QFETCH(bool, rollingAfter);
    ZerEzivuWidget widget;
    // Set through the test hook before any value is set; isRolling from the same hook is checked
    // at the end.
    ZerEzivuWidgetTestHook::setManualTicks(&widget, true);
    // 4.5 is the value the restore must bring back, shown as the text 4.5.
    widget.setValue(4.5);
    widget.setDecayEnabled(rollingBefore);
    const PropertySnapshot before = PropertySnapshot::take(&widget, QWidget::staticMetaObject);
    // What the widget shows before the change, compared pixel for pixel once restored.
    const QImage shownBefore = widget.grab().toImage();

    // What a library entry applied in the dialog does: rolling as the entry
    // has it, then the entry's value.
    widget.setDecayEnabled(rollingAfter);
    widget.setValue(9);
    // The names to restore come from a snapshot taken right after the change, as changedSince
    // gives them.
    before.restore(&widget, PropertySnapshot::take(&widget, QWidget::staticMetaObject).changedSince(before));

    // For every row the value, the decay setting, the rolling state, the text and the rendered
    // image must all be as before.
    QCOMPARE(widget.value(), 4.5);
    QCOMPARE(widget.decayEnabled(), rollingBefore);
    QVERIFY(!ZerEzivuWidgetTestHook::isRolling(&widget));
    QCOMPARE(widget.displayedText(), QStringLiteral("4.5"));
    QCOMPARE(widget.grab().toImage(), shownBefore);
}

#include "tst_designerplugin.moc"
