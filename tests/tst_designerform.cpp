// SPDX-License-Identifier: LGPL-2.1-or-later
// The Qt Designer plugin inside Designer's own form editor: the widget box
// offers the widget, a form holds it, and the task menu entry opens the
// control's property dialog and writes the edits back through the form
// window cursor as one undoable command.

#include "scripteddialogservice.h"
#include "testsupport.h"
#include "translations.h"
#include "zerezivuwidget.h"
#include "zerezivuwidgettesthook.h"

#include <QAbstractSlider>
#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDesignerComponents>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerFormWindowManagerInterface>
#include <QDesignerIntegration>
#include <QDesignerObjectInspectorInterface>
#include <QDesignerPropertyEditorInterface>
#include <QDesignerPropertySheetExtension>
#include <QDesignerTaskMenuExtension>
#include <QDesignerWidgetBoxInterface>
#include <QDesignerWidgetDataBaseInterface>
#include <QDialog>
#include <QExtensionManager>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QUndoStack>
#include <QtTest>

using namespace zol;

namespace {

constexpr int RedWheels = 3;
// How many points larger the user makes the font in the property editor.
constexpr int LargerPoints = 3;

const QString FormXml = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>200</height></rect></property>
  <widget class="ZerEzivuWidget" name="odometer">
   <property name="geometry"><rect><x>10</x><y>10</y><width>217</width><height>48</height></rect></property>
   %1
  </widget>
 </widget>
 <customwidgets>
  <customwidget>
   <class>ZerEzivuWidget</class>
   <extends>QWidget</extends>
   <header>zerezivu/zerezivuwidget.h</header>
  </customwidget>
 </customwidgets>
</ui>
)");

// Whether a saved form sets the property to the value, however Designer
// indents it.
bool formSets(const QString &contents, const QString &property, const QString &valueXml)
{
    QStringList tags = valueXml.split(QStringLiteral("><"));
    for (QString &tag : tags)
        tag = QRegularExpression::escape(tag);
    const QRegularExpression pattern(
        QStringLiteral("<property name=\"%1\">\\s*%2").arg(property, tags.join(QStringLiteral(">\\s*<"))));
    return pattern.match(contents).hasMatch();
}

// What a saved form says of the odometer.
QString odometerXml(const QString &contents)
{
    const qsizetype start = contents.indexOf(QStringLiteral("<widget class=\"ZerEzivuWidget\""));
    const qsizetype end = contents.indexOf(QStringLiteral("</widget>"), start);
    return start < 0 || end < 0 ? QString() : contents.mid(start, end - start);
}

// The saved <font> element, without the indentation between its tags.
QString savedFont(const QString &widgetXml)
{
    const QRegularExpression font(
        QStringLiteral("<font>.*</font>"), QRegularExpression::DotMatchesEverythingOption);
    QString saved = font.match(widgetXml).captured(0);
    return saved.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
}

// How the user leaves the property dialog after the edits.
enum class Leave { Ok, Cancel, ApplyThenCancel, ApplyThenMoreThenCancel };

// What the user does in the property dialog: one more digit, the red wheels
// and rolling turned on, then leaves it as given. The pages write each edit
// to the control at once.
ScriptedDialogService::ModalScript editDigitsAndWheels(Leave leave)
{
    return ScriptedDialogService::ModalScript([leave](QDialog &dialog) -> int {
        auto *digitNum = dialog.findChild<QScrollBar *>(QStringLiteral("vscDigitNum"));
        auto *library = dialog.findChild<QComboBox *>(QStringLiteral("cobWheelLibrary"));
        auto *decay = dialog.findChild<QCheckBox *>(QStringLiteral("chkDecayEnabled"));
        auto *apply = dialog.findChild<QPushButton *>(QStringLiteral("cmdApply"));
        if (!digitNum || !library || !decay || !apply)
            return QDialog::Rejected;
        digitNum->triggerAction(QAbstractSlider::SliderSingleStepSub); // the up arrow: one more
        library->setCurrentIndex(RedWheels);
        decay->click();
        if (leave == Leave::ApplyThenCancel || leave == Leave::ApplyThenMoreThenCancel)
            apply->click();
        if (leave == Leave::ApplyThenMoreThenCancel) {
            digitNum->triggerAction(QAbstractSlider::SliderSingleStepSub);
            decay->click();
        }
        dialog.done(leave == Leave::Ok ? QDialog::Accepted : QDialog::Rejected);
        return dialog.result();
    });
}

} // namespace

class TestDesignerForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void widgetBoxOffersTheWidget();
    void pagesNeedNoRegistration();
    void taskMenuEditIsOneUndoableCommand_data();
    void taskMenuEditIsOneUndoableCommand();
    void dialogWithoutEditsLeavesTheFormAlone();
    void cancelPutsTheWidgetBack();
    void presetAndFormAgree_data();
    void colourAndEnumerationRoundTrip();
    void presetAndFormAgree();
    void taskMenuOffersTheAboutBox();
    void pictureFromThePagesIsUndoneAndExplained();
    void editKeepsTheFormsPicture();
    void backColorDropsTheFormsPicture();
    void formHoldsTheControlsSize();
    void formHoldsOnlyTheChangedFontAttributes();
    // Last: it switches the process to English.
    void taskMenuAndPagesSpeakDesignersLanguage();

private:
    void loadForm(const QString &odometerProperties);
    void loadFormWithBackPicture();
    ZerEzivuWidget *formWidget() const;
    QAction *editAction(QWidget *widget) const { return taskAction(widget, QStringLiteral("编辑属性页...")); }
    QAction *taskAction(QWidget *widget, const QString &text) const;

    std::unique_ptr<test::IsolatedEnvironment> m_environment;
    QString m_backPicturePath;
    QDesignerFormEditorInterface *m_core = nullptr;
    std::unique_ptr<QWidget> m_tools; // the widget box, property editor and object inspector
    QDesignerIntegration *m_integration = nullptr;
    QDesignerFormWindowInterface *m_form = nullptr;
    std::unique_ptr<ScriptedDialogService> m_dialogs;
    std::unique_ptr<ScopedDialogService> m_scoped;
};

void TestDesignerForm::initTestCase()
{
    // An empty component registry: the plugin makes the property pages from
    // the code the widget library links, so nothing needs registering.
    m_environment = std::make_unique<test::IsolatedEnvironment>();
    // A small green picture file, for the back picture.
    m_backPicturePath = m_environment->path() + QStringLiteral("/back.png");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(m_backPicturePath));

    // Designer looks for custom widget plugins in the "designer" folder of
    // every library path.
    const QString plugin = qEnvironmentVariable("ZEREZIVU_DESIGNER_PLUGIN");
    QVERIFY2(!plugin.isEmpty(), "ZEREZIVU_DESIGNER_PLUGIN is not set");
    QCoreApplication::addLibraryPath(QFileInfo(plugin).absoluteDir().absolutePath() + QStringLiteral("/.."));

    // Designer keeps window and editor settings; the test's own go to a
    // test location, not the user's.
    QStandardPaths::setTestModeEnabled(true);

    // The same start-up as Designer's workbench.
    m_core = QDesignerComponents::createFormEditor(nullptr);
    QVERIFY(m_core);
    QDesignerComponents::createTaskMenu(m_core, m_core);
    QDesignerComponents::initializePlugins(m_core);
    QDesignerComponents::initializeResources();
    m_tools = std::make_unique<QWidget>();
    m_core->setWidgetBox(QDesignerComponents::createWidgetBox(m_core, m_tools.get()));
    m_core->setPropertyEditor(QDesignerComponents::createPropertyEditor(m_core, m_tools.get()));
    m_core->setObjectInspector(QDesignerComponents::createObjectInspector(m_core, m_tools.get()));
    m_integration = new QDesignerIntegration(m_core, m_core);
}

void TestDesignerForm::cleanupTestCase()
{
    m_tools.reset();
    delete m_core;
    m_core = nullptr;
    m_environment.reset();
}

void TestDesignerForm::init()
{
    m_dialogs = std::make_unique<ScriptedDialogService>();
    m_scoped = std::make_unique<ScopedDialogService>(*m_dialogs);
    loadForm(QString());
}

void TestDesignerForm::loadForm(const QString &odometerProperties)
{
    delete m_form;
    m_form = m_core->formWindowManager()->createFormWindow(nullptr);
    QVERIFY(m_form);
    QByteArray xml = FormXml.arg(odometerProperties).toUtf8();
    QBuffer buffer(&xml);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QString error;
    QVERIFY2(m_form->setContents(&buffer, &error), qPrintable(error));
    m_core->formWindowManager()->setActiveFormWindow(m_form);
    m_form->setDirty(false);
    QVERIFY(formWidget());
}

void TestDesignerForm::loadFormWithBackPicture()
{
    // A picture chosen in Designer's property editor, which the form names
    // by its file.
    loadForm(QStringLiteral("<property name=\"backPicture\"><pixmap>%1</pixmap></property>")
                 .arg(m_backPicturePath));
    QVERIFY(!formWidget()->backPicture().isNull());
    QVERIFY(m_form->contents().contains(QStringLiteral("back.png")));
}

void TestDesignerForm::cleanup()
{
    delete m_form;
    m_form = nullptr;
    m_scoped.reset();
    m_dialogs.reset();
}

ZerEzivuWidget *TestDesignerForm::formWidget() const
{
    return m_form->mainContainer()->findChild<ZerEzivuWidget *>(QStringLiteral("odometer"));
}

QAction *TestDesignerForm::taskAction(QWidget *widget, const QString &text) const
{
    auto *taskMenu = qt_extension<QDesignerTaskMenuExtension *>(m_core->extensionManager(), widget);
    if (!taskMenu)
        return nullptr;
    for (QAction *action : taskMenu->taskActions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void TestDesignerForm::widgetBoxOffersTheWidget()
{
    QDesignerWidgetDataBaseInterface *database = m_core->widgetDataBase();
    const int index = database->indexOfClassName(QStringLiteral("ZerEzivuWidget"));
    QVERIFY(index >= 0);
    QDesignerWidgetDataBaseItemInterface *item = database->item(index);
    QVERIFY(item->isCustom());
    QVERIFY(!item->isContainer());
    QCOMPARE(item->group(), QStringLiteral("Zerezivu"));
    QCOMPARE(item->includeFile(), QStringLiteral("zerezivu/zerezivuwidget.h"));
    QVERIFY(!item->icon().isNull());

    // The widget box puts custom widgets in a category named by their group.
    QDesignerWidgetBoxInterface *box = m_core->widgetBox();
    box->setFileName(QStringLiteral(":/qt-project.org/widgetbox/widgetbox.xml"));
    QVERIFY(box->load());
    bool listed = false;
    for (int c = 0; c < box->categoryCount() && !listed; ++c) {
        const QDesignerWidgetBoxInterface::Category category = box->category(c);
        if (category.name() != QStringLiteral("Zerezivu"))
            continue;
        for (int w = 0; w < category.widgetCount(); ++w)
            listed = listed || category.widget(w).name() == QStringLiteral("ZerEzivuWidget");
    }
    QVERIFY(listed);

    // Designer's property editor sees the control's properties.
    auto *sheet = qt_extension<QDesignerPropertySheetExtension *>(m_core->extensionManager(), formWidget());
    QVERIFY(sheet);
    const int digitNum = sheet->indexOf(QStringLiteral("digitNum"));
    QVERIFY(digitNum >= 0);
    QVERIFY(sheet->isVisible(digitNum));
    QCOMPARE(sheet->property(digitNum).toInt(), 10);
}

void TestDesignerForm::pagesNeedNoRegistration()
{
    // Every page is the control's own, with nothing registered.
    QAction *action = editAction(formWidget());
    QVERIFY(action);
    QStringList captions;
    m_dialogs->answer(ScriptedDialogService::ModalScript([&captions](QDialog &dialog) -> int {
        if (auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("pages"))) {
            for (int i = 0; i < tabs->count(); ++i)
                captions.append(tabs->tabText(i));
        }
        return QDialog::Rejected;
    }));
    action->trigger();
    QCOMPARE(captions,
        (QStringList { QStringLiteral("Brantor Vell"), QStringLiteral("库"), QStringLiteral("通用"),
            QStringLiteral("背景"), QStringLiteral("字体") }));
}

void TestDesignerForm::taskMenuEditIsOneUndoableCommand_data()
{
    QTest::addColumn<Leave>("leave");
    QTest::newRow("OK") << Leave::Ok;
    QTest::newRow("Apply, then Cancel") << Leave::ApplyThenCancel;
    // Cancel goes back to the last Apply, not to the opening.
    QTest::newRow("Apply, more edits, then Cancel") << Leave::ApplyThenMoreThenCancel;
}

void TestDesignerForm::taskMenuEditIsOneUndoableCommand()
{
    QFETCH(Leave, leave);
    ZerEzivuWidget *widget = formWidget();
    const int wheelsBefore = widget->wheelLibrary();
    QVERIFY(wheelsBefore != RedWheels);
    QAction *action = editAction(widget);
    QVERIFY(action);
    QUndoStack *history = m_form->commandHistory();
    const int commandsBefore = history->count();

    m_dialogs->answer(editDigitsAndWheels(leave));
    action->trigger();
    QCOMPARE(m_dialogs->modalForms(), QStringList { QStringLiteral("PropertyDialog") });

    QCOMPARE(widget->digitNum(), 11);
    QCOMPARE(widget->wheelLibrary(), RedWheels);
    QVERIFY(widget->decayEnabled());
    QCOMPARE(history->count(), commandsBefore + 1);
    QVERIFY(m_form->isDirty());
    // Designer now counts both properties as set, so the form file keeps them.
    auto *sheet = qt_extension<QDesignerPropertySheetExtension *>(m_core->extensionManager(), widget);
    QVERIFY(sheet->isChanged(sheet->indexOf(QStringLiteral("digitNum"))));
    QVERIFY(sheet->isChanged(sheet->indexOf(QStringLiteral("wheelLibrary"))));
    const QString contents = m_form->contents();
    QVERIFY(formSets(contents, QStringLiteral("digitNum"), QStringLiteral("<number>11</number>")));
    QVERIFY(formSets(
        contents, QStringLiteral("wheelLibrary"), QStringLiteral("<enum>ZerEzivuWidget::RedWheels</enum>")));
    // The preset's wheel picture follows from WheelLibrary: nothing to explain.
    QVERIFY(!widget->wheelPicture().isNull());
    QVERIFY(m_dialogs->messages().isEmpty());

    // One undo takes the whole edit back; redo puts it all again.
    history->undo();
    QCOMPARE(widget->digitNum(), 10);
    QCOMPARE(widget->wheelLibrary(), wheelsBefore);
    QVERIFY(widget->wheelPicture().isNull());
    QVERIFY(!widget->decayEnabled());
    history->redo();
    QCOMPARE(widget->digitNum(), 11);
    QCOMPARE(widget->wheelLibrary(), RedWheels);
    QVERIFY(!widget->wheelPicture().isNull());
}

void TestDesignerForm::dialogWithoutEditsLeavesTheFormAlone()
{
    ZerEzivuWidget *widget = formWidget();
    QAction *action = editAction(widget);
    QVERIFY(action);
    QUndoStack *history = m_form->commandHistory();
    const int commandsBefore = history->count();

    m_dialogs->answer(ScriptedDialogService::ModalScript([](QDialog &dialog) -> int {
        dialog.accept();
        return dialog.result();
    }));
    action->trigger();
    QCOMPARE(m_dialogs->modalForms(), QStringList { QStringLiteral("PropertyDialog") });

    QCOMPARE(widget->digitNum(), 10);
    QCOMPARE(history->count(), commandsBefore);
    QVERIFY(!m_form->isDirty());
}

void TestDesignerForm::cancelPutsTheWidgetBack()
{
    // A value that the pages' rolling must not roll away from.
    loadForm(
        QStringLiteral("<property name=\"value\"><double>4.5</double></property>"
                       "<property name=\"wheelLibrary\"><enum>ZerEzivuWidget::BlueWheels</enum></property>"));
    ZerEzivuWidget *widget = formWidget();
    ZerEzivuWidgetTestHook::setManualTicks(widget, true);
    const QImage shownBefore = widget->grab().toImage();
    QUndoStack *history = m_form->commandHistory();
    const int commandsBefore = history->count();
    const QString contentsBefore = m_form->contents();
    QSignalSpy valueSignals(widget, &ZerEzivuWidget::valueChanged);

    m_dialogs->answer(editDigitsAndWheels(Leave::Cancel));
    editAction(widget)->trigger();
    QCOMPARE(m_dialogs->modalForms(), QStringList { QStringLiteral("PropertyDialog") });

    QCOMPARE(widget->digitNum(), 10);
    QCOMPARE(widget->wheelLibrary(), ZerEzivuWidget::BlueWheels);
    QVERIFY(!widget->decayEnabled());
    QCOMPARE(widget->value(), 4.5);
    QVERIFY(!ZerEzivuWidgetTestHook::isRolling(widget));
    QVERIFY(valueSignals.isEmpty());
    QCOMPARE(widget->grab().toImage(), shownBefore);
    // No trace in the form or its history.
    QCOMPARE(history->count(), commandsBefore);
    QVERIFY(!m_form->isDirty());
    QCOMPARE(m_form->contents(), contentsBefore);
}

void TestDesignerForm::presetAndFormAgree_data()
{
    QTest::addColumn<bool>("formNamesPicture");
    QTest::newRow("form names a wheel picture") << true;
    QTest::newRow("form names no wheel picture") << false;
}

void TestDesignerForm::presetAndFormAgree()
{
    QFETCH(bool, formNamesPicture);
    loadForm(formNamesPicture
            ? QStringLiteral("<property name=\"wheelPicture\"><pixmap>%1</pixmap></property>")
                  .arg(m_backPicturePath)
            : QString());
    ZerEzivuWidget *widget = formWidget();
    const QImage ownWheels = widget->wheelPicture().toImage();
    QCOMPARE(ownWheels.isNull(), !formNamesPicture);
    auto *sheet = qt_extension<QDesignerPropertySheetExtension *>(m_core->extensionManager(), widget);
    const int pictureIndex = sheet->indexOf(QStringLiteral("wheelPicture"));
    QUndoStack *history = m_form->commandHistory();
    const int commandsBefore = history->count();
    m_form->clearSelection(false);
    m_form->selectWidget(widget, true);
    m_core->propertyEditor()->setObject(widget);

    // The user picks the blue wheels in the property editor.
    m_integration->updateProperty(QStringLiteral("wheelLibrary"), int(ZerEzivuWidget::BlueWheels));
    QCOMPARE(widget->wheelLibrary(), ZerEzivuWidget::BlueWheels);
    QVERIFY(!widget->wheelPicture().isNull());
    // One step; the form holds the preset alone, as the canvas shows it.
    QCOMPARE(history->count(), commandsBefore + 1);
    QVERIFY(!sheet->isChanged(pictureIndex));
    QString contents = m_form->contents();
    QVERIFY(formSets(
        contents, QStringLiteral("wheelLibrary"), QStringLiteral("<enum>ZerEzivuWidget::BlueWheels</enum>")));
    QVERIFY(!contents.contains(QStringLiteral("wheelPicture")));

    // Undo shows the form's own wheels again, not the preset's picture.
    history->undo();
    QCOMPARE(widget->wheelLibrary(), ZerEzivuWidget::CustomWheels);
    QCOMPARE(widget->wheelPicture().toImage(), ownWheels);
    QCOMPARE(sheet->isChanged(pictureIndex), formNamesPicture);
    QCOMPARE(m_form->contents().contains(QStringLiteral("back.png")), formNamesPicture);
    history->redo();
    QCOMPARE(widget->wheelLibrary(), ZerEzivuWidget::BlueWheels);
    QVERIFY(!m_form->contents().contains(QStringLiteral("back.png")));

    // Custom wheels chosen again: the form holds no picture now, and the
    // canvas shows none either, as the code uic writes would.
    m_integration->updateProperty(QStringLiteral("wheelLibrary"), int(ZerEzivuWidget::CustomWheels));
    QCOMPARE(widget->wheelLibrary(), ZerEzivuWidget::CustomWheels);
    QVERIFY(widget->wheelPicture().isNull());
    QVERIFY(!m_form->contents().contains(QStringLiteral("wheelPicture")));
}

void TestDesignerForm::taskMenuOffersTheAboutBox()
{
    ZerEzivuWidget *widget = formWidget();
    QAction *about = taskAction(widget, QStringLiteral("关于控件..."));
    QVERIFY(about);
    // The entries speak the language of the rest of the plugin.
    QCOMPARE(about->toolTip(), QStringLiteral("显示控件的关于对话框"));
    QCOMPARE(editAction(widget)->toolTip(), QStringLiteral("在控件的属性页中编辑它的属性"));
    m_dialogs->answer(ScriptedDialogService::ModalScript([](QDialog &) { return int(QDialog::Accepted); }));
    about->trigger();
    QCOMPARE(m_dialogs->modalForms(), QStringList { QStringLiteral("frmAbout") });
    QCOMPARE(m_form->commandHistory()->count(), 0);
}

void TestDesignerForm::pictureFromThePagesIsUndoneAndExplained()
{
    ZerEzivuWidget *widget = formWidget();
    QUndoStack *history = m_form->commandHistory();
    const int commandsBefore = history->count();

    // One more digit and a back picture from a file, then OK.
    m_dialogs->answer(ScriptedDialogService::ModalScript([](QDialog &dialog) -> int {
        auto *digitNum = dialog.findChild<QScrollBar *>(QStringLiteral("vscDigitNum"));
        auto *choosePicture = dialog.findChild<QPushButton *>(QStringLiteral("cmdBackPicture"));
        if (!digitNum || !choosePicture)
            return QDialog::Rejected;
        digitNum->triggerAction(QAbstractSlider::SliderSingleStepSub);
        choosePicture->click();
        dialog.accept();
        return dialog.result();
    }));
    m_dialogs->answer(std::optional<QString>(m_backPicturePath));
    QAction *action = editAction(widget);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(m_dialogs->fileRequests().size(), 1);

    // The digits are one undoable command; the picture, which the form could
    // not keep, is taken back and the user told where to choose it.
    QCOMPARE(widget->digitNum(), 11);
    QCOMPARE(history->count(), commandsBefore + 1);
    QVERIFY(widget->backPicture().isNull());
    QVERIFY(!m_form->contents().contains(QStringLiteral("backPicture")));
    const QList<MessageRequest> messages = m_dialogs->messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().icon, MessageIcon::Information);
    QVERIFY(messages.first().text.contains(QStringLiteral("backPicture")));
    QVERIFY(messages.first().text.contains(QStringLiteral("属性编辑器")));
}

void TestDesignerForm::editKeepsTheFormsPicture()
{
    loadFormWithBackPicture();
    ZerEzivuWidget *widget = formWidget();
    m_dialogs->answer(editDigitsAndWheels(Leave::Ok));
    QAction *action = editAction(widget);
    QVERIFY(action);
    action->trigger();

    QCOMPARE(widget->digitNum(), 11);
    QVERIFY(!widget->backPicture().isNull());
    QVERIFY(m_form->contents().contains(QStringLiteral("back.png")));
    QVERIFY(m_dialogs->messages().isEmpty());
}

void TestDesignerForm::backColorDropsTheFormsPicture()
{
    loadFormWithBackPicture();
    ZerEzivuWidget *widget = formWidget();
    const quint32 colorBefore = widget->backColorValue();
    QUndoStack *history = m_form->commandHistory();
    const int commandsBefore = history->count();

    // A new back colour on the Background page, which drops the back picture.
    m_dialogs->answer(ScriptedDialogService::ModalScript([](QDialog &dialog) -> int {
        auto *backColor = dialog.findChild<QPushButton *>(QStringLiteral("cmdBackColor"));
        if (!backColor)
            return QDialog::Rejected;
        backColor->click();
        dialog.accept();
        return dialog.result();
    }));
    m_dialogs->answer(std::optional<QColor>(QColor(Qt::red)));
    QAction *action = editAction(widget);
    QVERIFY(action);
    action->trigger();

    // The form drops it too, so the saved form shows what the canvas shows.
    QCOMPARE(widget->backColorValue(), quint32(0x000000FF));
    QVERIFY(widget->backPicture().isNull());
    QCOMPARE(history->count(), commandsBefore + 1);
    QVERIFY(formSets(m_form->contents(), QStringLiteral("backColor"),
        QStringLiteral("<color><red>255</red><green>0</green><blue>0</blue></color>")));
    QVERIFY(!m_form->contents().contains(QStringLiteral("back.png")));
    QVERIFY(m_dialogs->messages().isEmpty());

    // One undo brings back the colour and the picture, in the form as well.
    history->undo();
    QCOMPARE(widget->backColorValue(), colorBefore);
    QVERIFY(!widget->backPicture().isNull());
    QVERIFY(m_form->contents().contains(QStringLiteral("back.png")));
    history->redo();
    QVERIFY(widget->backPicture().isNull());
    QVERIFY(!m_form->contents().contains(QStringLiteral("back.png")));
}

void TestDesignerForm::formHoldsTheControlsSize()
{
    ZerEzivuWidget *widget = formWidget();
    const QRegularExpression savedSize(QStringLiteral(
        "name=\"odometer\">\\s*<property name=\"geometry\">\\s*<rect>\\s*<x>10</x>\\s*<y>10</y>\\s*"
        "<width>(\\d+)</width>\\s*<height>(\\d+)</height>"));
    const auto saved = [&] {
        const QRegularExpressionMatch match = savedSize.match(m_form->contents());
        return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
    };
    QCOMPARE(saved(), QSize(217, 48));

    // Dragged larger or smaller, as with the resize handles: the control's
    // size comes back, and the form keeps it.
    for (const QSize dragged : { QSize(241, 111), QSize(61, 21) }) {
        m_form->cursor()->setWidgetProperty(
            widget, QStringLiteral("geometry"), QRect(QPoint(10, 10), dragged));
        QCOMPARE(widget->size(), QSize(217, 48));
        QCOMPARE(saved(), QSize(217, 48));
    }

    // A change of the control's layout is what changes the size.
    m_form->cursor()->setWidgetProperty(widget, QStringLiteral("digitNum"), 5);
    QCOMPARE(widget->size(), widget->sizeHint());
    QVERIFY(widget->width() < 217);
    QCOMPARE(saved(), widget->size());
    // The fixed size is the control's own doing, not a property of the form.
    QVERIFY(!m_form->contents().contains(QStringLiteral("maximumSize")));
}

void TestDesignerForm::colourAndEnumerationRoundTrip()
{
    ZerEzivuWidget *widget = formWidget();
    const quint32 systemBorder = widget->borderColorValue();
    QVERIFY(systemBorder & 0x80000000u);
    // What the property editor's colour editor and enumeration list give.
    m_form->cursor()->setWidgetProperty(widget, QStringLiteral("digitColor"), QColor(10, 20, 30));
    m_form->cursor()->setWidgetProperty(widget, QStringLiteral("digitShape"), int(ZerEzivuWidget::Ellipse));
    QCOMPARE(widget->digitColorValue(), quint32(0x001E140A));
    QCOMPARE(widget->digitShape(), ZerEzivuWidget::Ellipse);

    const QString contents = m_form->contents();
    QVERIFY(formSets(contents, QStringLiteral("digitColor"),
        QStringLiteral("<color><red>10</red><green>20</green><blue>30</blue></color>")));
    QVERIFY(formSets(
        contents, QStringLiteral("digitShape"), QStringLiteral("<enum>ZerEzivuWidget::Ellipse</enum>")));
    // Colours never touched stay out of the form, so they keep their system
    // colours wherever the form is used.
    QVERIFY(!contents.contains(QStringLiteral("borderColor")));
    QVERIFY(!contents.contains(QStringLiteral("Value\"")));

    // The saved form read back gives the same widget.
    const QString widgetXml
        = contents.mid(contents.indexOf(QStringLiteral("<widget class=\"ZerEzivuWidget\"")));
    const QRegularExpression properties(
        QStringLiteral("<property name=\"(digitColor|digitShape)\">.*?</property>"),
        QRegularExpression::DotMatchesEverythingOption);
    QString saved;
    for (const QRegularExpressionMatch &match : properties.globalMatch(widgetXml))
        saved += match.captured(0);
    loadForm(saved);
    widget = formWidget();
    QCOMPARE(widget->digitColorValue(), quint32(0x001E140A));
    QCOMPARE(widget->digitShape(), ZerEzivuWidget::Ellipse);
    QCOMPARE(widget->borderColorValue(), systemBorder);
}

void TestDesignerForm::formHoldsOnlyTheChangedFontAttributes()
{
    ZerEzivuWidget *widget = formWidget();
    // A new odometer has no font of its own, so the form writes none.
    QVERIFY(!widget->testAttribute(Qt::WA_SetFont));
    auto *sheet = qt_extension<QDesignerPropertySheetExtension *>(m_core->extensionManager(), widget);
    QVERIFY(!sheet->isChanged(sheet->indexOf(QStringLiteral("font"))));
    QString odometer = odometerXml(m_form->contents());
    QVERIFY(!odometer.isEmpty());
    QVERIFY(!odometer.contains(QStringLiteral("<font>")));

    // The user makes the point size larger in the property editor, and
    // nothing else.
    m_form->clearSelection(false);
    m_form->selectWidget(widget, true);
    m_core->propertyEditor()->setObject(widget);
    QFont larger = widget->font();
    const int points = larger.pointSize() + LargerPoints;
    larger.setPointSize(points);
    m_integration->updateProperty(QStringLiteral("font"), larger, true);
    QCOMPARE(widget->font().pointSize(), points);
    QCOMPARE(ZerEzivuWidgetTestHook::controlFont(widget).pointSize(), points);

    // The form keeps the size alone: the rest goes on coming from the form
    // and the application wherever the form is used.
    odometer = odometerXml(m_form->contents());
    QCOMPARE(savedFont(odometer), QStringLiteral("<font><pointsize>%1</pointsize></font>").arg(points));
}

QTEST_MAIN(TestDesignerForm)
void TestDesignerForm::taskMenuAndPagesSpeakDesignersLanguage()
{
    // Designer in English: the plugin's texts, and the pages' it opens.
    zol::Translations::setLanguage(zol::UiLanguage::English);
    loadForm(QString());
    ZerEzivuWidget *widget = formWidget();
    QAction *edit = taskAction(widget, QStringLiteral("Edit Property Pages..."));
    QVERIFY(edit);
    QCOMPARE(edit->toolTip(), QStringLiteral("Edit the control's properties in its own property pages"));
    QVERIFY(taskAction(widget, QStringLiteral("About the Control...")));
    QStringList seen;
    m_dialogs->answer(ScriptedDialogService::ModalScript([&seen](QDialog &dialog) {
        seen.append(dialog.windowTitle());
        if (auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel")))
            seen.append(cancel->text());
        if (auto *pages = dialog.findChild<QTabWidget *>(QStringLiteral("pages"))) {
            for (int i = 0; i < pages->count(); ++i)
                seen.append(pages->tabText(i));
        }
        return int(QDialog::Rejected);
    }));
    edit->trigger();
    zol::Translations::setLanguage(zol::UiLanguage::Chinese);
    QVERIFY2(seen.size() > 2, qPrintable(seen.join(u'|')));
    QVERIFY2(seen.at(0).endsWith(QStringLiteral(" Properties")), qPrintable(seen.at(0)));
    QCOMPARE(seen.at(1), QStringLiteral("Cancel"));
    QVERIFY2(seen.contains(QStringLiteral("General")), qPrintable(seen.join(u'|')));
}

#include "tst_designerform.moc"
