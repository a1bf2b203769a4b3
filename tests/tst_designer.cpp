// SPDX-License-Identifier: LGPL-2.1-or-later
#include "designerwindow.h"
#include "formfile.h"
#include "hostedcontrol.h"
#include "propertypage.h"
#include "propertystore.h"
#include "scripteddialogservice.h"
#include "testsupport.h"
#include "widgetsite.h"
#include "zerezivuids.h"

#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

using namespace zol;
using zoldesigner::DesignerWindow;

// Qt Test fixture: each private slot is run as a test function, with init before and cleanup after
// every one, and namesOfPlacedControls is run once per row that namesOfPlacedControls_data adds.
class TestDesigner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void placeEditSaveReopen();
    void placedControlsDoNotOverlap();
    void namesOfPlacedControls_data();
    void namesOfPlacedControls();
    void eventsAndChangesAreLogged();
    void aboutCommand();

private:
    // Fresh per test, so every form file a test writes goes into a directory of its own.
    std::unique_ptr<test::IsolatedEnvironment> m_environment;
    std::unique_ptr<ScriptedDialogService> m_dialogs;
    // Built over *m_dialogs, so cleanup releases it before m_dialogs, in the reverse of
    // construction order.
    std::unique_ptr<ScopedDialogService> m_scoped;
};

void TestDesigner::init()
{
    m_environment = std::make_unique<test::IsolatedEnvironment>();
    QString error;
    // A failed control library registration stops the test here and prints the error text that
    // registerControlLibrary filled in.
    QVERIFY2(m_environment->registerControlLibrary(&error), qPrintable(error));
    m_dialogs = std::make_unique<ScriptedDialogService>();
    m_scoped = std::make_unique<ScopedDialogService>(*m_dialogs);
}

void TestDesigner::cleanup()
{
    m_scoped.reset();
    m_dialogs.reset();
    m_environment.reset();
}

void TestDesigner::placeEditSaveReopen()
{
    const QString form = QDir(m_environment->path()).filePath(QStringLiteral("form.zform"));
    QSize editedSize;
    {
        // The inner block destroys this designer before the form is reopened, so the reopened
        // state can come only from the saved file.
        DesignerWindow designer;
        const auto placed = designer.placeOdometer();
        // The error text is built only on failure, because error() is read only when placed
        // converts to false.
        QVERIFY2(placed, qPrintable(placed ? QString() : placed.error().toString()));
        HostedControl *control = placed.value();
        QCOMPARE(designer.selection(), QList<HostedControl *> { control });

        // The user opens the property dialog, raises the number of digits,
        // picks the red wheels and a raised outer line, and presses OK.
        m_dialogs->answer(ScriptedDialogService::ModalScript([](QDialog &dialog) -> int {
            // Children are looked up by object name, so a renamed widget makes the script return
            // Rejected instead of dereferencing null, and the property checks below then fail.
            auto *digitNum = dialog.findChild<QScrollBar *>(QStringLiteral("vscDigitNum"));
            auto *library = dialog.findChild<QComboBox *>(QStringLiteral("cobWheelLibrary"));
            auto *outStyle = dialog.findChild<QComboBox *>(QStringLiteral("cobOutLineStyle"));
            auto *outWidth = dialog.findChild<QScrollBar *>(QStringLiteral("vscOutLineWidth"));
            if (!digitNum || !library || !outStyle || !outWidth)
                return QDialog::Rejected;
            digitNum->triggerAction(QAbstractSlider::SliderSingleStepSub); // up arrow: 11
            library->setCurrentIndex(3);
            // Combo index 0 is expected to read back as OutLineStyle 1, so the combo index and the
            // stored value differ by one for this entry.
            outStyle->setCurrentIndex(0);
            outWidth->triggerAction(QAbstractSlider::SliderSingleStepSub); // 2
            dialog.accept();
            // After accept(), result() is QDialog::Accepted, which is handed back as the modal
            // result.
            return dialog.result();
        }));
        // The property dialog runs through the scripted service, which records one modal form
        // named PropertyDialog and applies the script queued above.
        designer.showProperties();
        QCOMPARE(m_dialogs->modalForms(), QStringList { QStringLiteral("PropertyDialog") });
        Dispatch *dispatch = control->dispatch();
        QCOMPARE(dispatch->getProperty(u"DigitNum").value().toInt32().value(), 11);
        QCOMPARE(dispatch->getProperty(u"WheelLibrary").value().toInt32().value(), 3);
        QCOMPARE(dispatch->getProperty(u"OutLineStyle").value().toInt32().value(), 1);
        QCOMPARE(dispatch->getProperty(u"OutLineWidth").value().toInt32().value(), 2);
        // The control followed the edits: eleven cells and a wider frame.
        QCOMPARE(control->site()->extentPixels(), QSize(2 * 4 + 11 * 20 + 12, 2 * 4 + 40 + 2));

        // The expected extent above works out to 8 + 220 + 12 = 240 pixels wide and 8 + 40 + 2 =
        // 50 high. The size is read after saving so that the reopened control can be compared with
        // it.
        const Status saved = designer.saveForm(form);
        QVERIFY2(saved, qPrintable(saved ? QString() : saved.error().toString()));
        editedSize = control->site()->extentPixels();
    }
    DesignerWindow reopened;
    const Status opened = reopened.openForm(form);
    QVERIFY2(opened, qPrintable(opened ? QString() : opened.error().toString()));
    QCOMPARE(reopened.controls().size(), 1);
    HostedControl *restored = reopened.controls().first();
    // Only one control was placed, so its name carries the suffix 1.
    QCOMPARE(restored->name(), QStringLiteral("ZerEzivu1"));
    QCOMPARE(restored->site()->extentPixels(), editedSize);
    Dispatch *dispatch = restored->dispatch();
    QCOMPARE(dispatch->getProperty(u"DigitNum").value().toInt32().value(), 11);
    QCOMPARE(dispatch->getProperty(u"WheelLibrary").value().toInt32().value(), 3);
    QCOMPARE(dispatch->getProperty(u"OutLineStyle").value().toInt32().value(), 1);
    QCOMPARE(dispatch->getProperty(u"OutLineWidth").value().toInt32().value(), 2);
    // Saving the reopened form gives the same file again.
    QFile original(form);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The first file is read before the second save, and the two are then compared byte for byte.
    const QByteArray first = original.readAll();
    const QString again = QDir(m_environment->path()).filePath(QStringLiteral("again.zform"));
    QVERIFY(reopened.saveForm(again));
    QFile second(again);
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), first);
}

void TestDesigner::placedControlsDoNotOverlap()
{
    DesignerWindow designer;
    // Each placement must succeed, and the three names run in order, so the second one ends in 2.
    for (int i = 0; i < 3; ++i)
        QVERIFY(designer.placeOdometer());
    const QList<HostedControl *> controls = designer.controls();
    QCOMPARE(controls.size(), 3);
    QCOMPARE(controls[1]->name(), QStringLiteral("ZerEzivu2"));
    // Each unordered pair is checked once, because j starts after i.
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY(!controls[i]->site()->geometry().intersects(controls[j]->site()->geometry()));
    }
    designer.select(controls[0]);
    // Passing true adds to the selection instead of replacing it, which is why two controls are
    // selected.
    designer.select(controls[2], true);
    QCOMPARE(designer.selection().size(), 2);
    designer.deleteSelection();
    QCOMPARE(designer.controls(), QList<HostedControl *> { controls[1] });
}

// Columns: names written into the form file, number of odometers placed after opening, names then
// deleted, and the names expected from the next placements. The rows show the lowest free number
// being reused. For example, with names 1 to 3 and 2 deleted, the next two get 2 and then 4. Names
// that differ only in case still occupy their number, while "Gauge" and the deleted "ZerEzivu02"
// free nothing and block nothing.
void TestDesigner::namesOfPlacedControls_data()
{
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<int>("placedFirst");
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<QStringList>("placed");

    const QStringList three { QStringLiteral("ZerEzivu1"), QStringLiteral("ZerEzivu2"),
        QStringLiteral("ZerEzivu3") };
    QTest::newRow("empty form") << QStringList() << 0 << QStringList()
                                << QStringList { QStringLiteral("ZerEzivu1"), QStringLiteral("ZerEzivu2") };
    QTest::newRow("gap left by a deletion")
        << three << 0 << QStringList { QStringLiteral("ZerEzivu2") }
        << QStringList { QStringLiteral("ZerEzivu2"), QStringLiteral("ZerEzivu4") };
    QTest::newRow("placed, then the lowest and last deleted")
        << QStringList() << 3 << QStringList { QStringLiteral("ZerEzivu3"), QStringLiteral("ZerEzivu1") }
        << QStringList { QStringLiteral("ZerEzivu1"), QStringLiteral("ZerEzivu3") };
    QTest::newRow("names in other cases")
        << QStringList { QStringLiteral("zerezivu1"), QStringLiteral("ZEREZIVU3") } << 0 << QStringList()
        << QStringList { QStringLiteral("ZerEzivu2"), QStringLiteral("ZerEzivu4") };
    QTest::newRow("names of other kinds")
        << QStringList { QStringLiteral("Gauge"), QStringLiteral("ZerEzivu2"), QStringLiteral("ZerEzivu02") }
        << 0 << QStringList { QStringLiteral("ZerEzivu02") }
        << QStringList { QStringLiteral("ZerEzivu1"), QStringLiteral("ZerEzivu3") };
    QTest::newRow("placed, then a gap left by a deletion")
        << QStringList() << 3 << QStringList { QStringLiteral("ZerEzivu2") }
        << QStringList { QStringLiteral("ZerEzivu2"), QStringLiteral("ZerEzivu4") };
}

void TestDesigner::namesOfPlacedControls()
{
    QFETCH(QStringList, opened);
    QFETCH(int, placedFirst);
    QFETCH(QStringList, deleted);
    QFETCH(QStringList, placed);

    const QString path = QDir(m_environment->path()).filePath(QStringLiteral("names.zform"));
    FormFile form;
    for (qsizetype i = 0; i < opened.size(); ++i) {
        FormControl control;
        control.name = opened[i];
        control.classId = zerezivu::ControlClassId;
        // Each opened control is 3000 by 700 twips and starts 1000 twips below the one before, so
        // none of them overlap.
        control.placeTwips = QRect(0, int(i) * 1000, 3000, 700);
        form.addControl(control);
    }
    QVERIFY(form.save(path));
    DesignerWindow designer;
    QVERIFY(designer.openForm(path));
    for (int i = 0; i < placedFirst; ++i)
        QVERIFY(designer.placeOdometer());

    // Matches the name exactly and returns nullptr when no control has it.
    const auto named = [&designer](const QString &name) -> HostedControl * {
        for (HostedControl *control : designer.controls()) {
            if (control->name() == name)
                return control;
        }
        return nullptr;
    };
    for (const QString &name : deleted) {
        // Checked first so that an absent name fails here instead of passing null to select.
        QVERIFY(named(name));
        designer.select(named(name));
        designer.deleteSelection();
    }
    QStringList names;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const auto made = designer.placeOdometer();
        QVERIFY(made);
        // Names come from the controls themselves, so the comparison covers the naming done by
        // placeOdometer.
        names.append(made.value()->name());
    }
    QCOMPARE(names, placed);

    // A press on any control, opened or placed, selects it: the control is
    // found by its name.
    for (HostedControl *control : designer.controls()) {
        // Pressing at (2, 2) falls inside each site, and the release afterwards ends the press
        // before the next control is pressed.
        QTest::mousePress(control->site(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(designer.selection(), QList<HostedControl *> { control });
        QTest::mouseRelease(control->site(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
}

void TestDesigner::eventsAndChangesAreLogged()
{
    DesignerWindow designer;
    const auto placed = designer.placeOdometer();
    QVERIFY(placed);
    // Setting Value to 3 and calling Reset should each add a line to the designer log under the
    // control's name. The whole log is printed if either line is missing.
    QVERIFY(placed.value()->dispatch()->putProperty(u"Value", Variant::fromDouble(3)));
    QVERIFY(placed.value()->dispatch()->callMethod(u"Reset"));
    const QString log = designer.log();
    QVERIFY2(log.contains(QLatin1String("ZerEzivu1: changed Value")), qPrintable(log));
    QVERIFY2(log.contains(QLatin1String("ZerEzivu1: event Reset()")), qPrintable(log));
}

void TestDesigner::aboutCommand()
{
    DesignerWindow designer;
    QVERIFY(designer.placeOdometer());
    // The about box is expected to be shown as a single modal form named frmAbout.
    designer.showAbout();
    QCOMPARE(m_dialogs->modalForms(), QStringList { QStringLiteral("frmAbout") });
}

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
