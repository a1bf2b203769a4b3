// SPDX-License-Identifier: LGPL-2.1-or-later
// The English face of the pages, the dialogs and the programs' windows: the
// language chosen from the user's UI languages, and, with English pinned,
// every window read for texts left in Chinese and for texts that do not fit
// the fixed places laid out for the Chinese ones.

#include "catalogwindow.h"
#include "controlfixture.h"
#include "designerwindow.h"
#include "helpviewer.h"
#include "librarymessages.h"
#include "mainwindow.h"
#include "orderwindow.h"
#include "pricelistwindow.h"
#include "propertydialog.h"
#include "scripteddialogservice.h"
#include "translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <memory>

using namespace zol;
using zol::test::ControlFixture;

using WindowOpener = std::function<QWidget *()>;
// A std::function type has to be a declared metatype before QTest data columns can carry it as a
// window factory.
Q_DECLARE_METATYPE(WindowOpener)
Q_DECLARE_METATYPE(zol::UiLanguage)

namespace {

// Chinese characters and full-width punctuation.
const QRegularExpression chineseText(
    QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

// Trimmed from each side of a label's ink rectangle in labelClips.
constexpr int glyphOverhang = 1;

// Removes each '&' that is not followed by another '&', as a label displays it: "Save &As" becomes
// "Save As" and "A && B" becomes "A & B". The text is taken by value, so the removal acts on a
// copy.
QString withoutMnemonics(QString text)
{
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    return text.remove(mnemonic);
}

// Gives a line such as: QLabel lblName "text", used in failure messages.
QString describe(const QWidget *widget, const QString &text)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text);
}

// The pixels a plain label's text inks, in its parent's coordinates: each
// line's glyphs where the label's alignment puts them. A box no taller than
// a line still shows its text whole when the glyphs fit.
QRect labelInk(const QLabel *label)
{
    const QRect room = label->contentsRect();
    const QFontMetrics metrics(label->font());
    const int flags = int(label->alignment()) | int(Qt::TextShowMnemonic);
    // A wrapped label's ink is taken as the bounding rectangle of its whole wrapped text.
    if (label->wordWrap())
        return metrics.boundingRect(room, flags | Qt::TextWordWrap, label->text()).translated(label->pos());
    const QStringList lines = label->text().split(u'\n');
    // The whole block fixes where the first line starts vertically under the label's alignment.
    // Each line is then placed on its own, horizontally, by the same alignment.
    const QRect block = metrics.boundingRect(room, flags, label->text());
    // ink starts as a null rectangle, and uniting with it yields the first line's rectangle.
    QRect ink;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = withoutMnemonics(lines.at(i));
        const QRect placed = metrics.boundingRect(room, flags, line);
        // For line i the baseline sits i line spacings below the first one. For example, the
        // second line lies at block.top() + ascent + lineSpacing.
        const int baseline = block.top() + metrics.ascent() + i * metrics.lineSpacing();
        // tightBoundingRect is relative to the baseline origin, so moving it to the line's left
        // edge and baseline gives the inked pixels.
        ink |= metrics.tightBoundingRect(line).translated(placed.left(), baseline);
    }
    return ink.translated(label->pos());
}

// Whether a label's text needs more room than the label gives it, falls
// outside its parent, or runs into a neighbour.
bool labelClips(const QLabel *label)
{
    const QRect room = label->contentsRect();
    // Rich text is measured through a QTextDocument with no margin, allowing one pixel of slack in
    // each direction. A text width is set only for wrapping labels.
    if (Qt::mightBeRichText(label->text())) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(room.width());
        return document.idealWidth() > room.width() + 1 || document.size().height() > room.height() + 1;
    }
    // Some glyphs ("T", "f") reach a pixel past their advance, in any
    // language: that much is left out.
    const QRect text = labelInk(label).adjusted(glyphOverhang, 0, -glyphOverhang, 0);
    // The trimmed ink, in parent coordinates, must lie inside both the label's contents rectangle
    // and the parent's rectangle.
    if (!room.translated(label->pos()).contains(text) || !label->parentWidget()->rect().contains(text))
        return true;
    // Any visible sibling widget whose geometry meets the ink counts as an overlap. Children that
    // are not widgets are skipped by the cast.
    for (const QObject *object : label->parentWidget()->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(object);
        if (sibling && sibling != label && sibling->isVisible() && sibling->geometry().intersects(text))
            return true;
    }
    return false;
}

// The width a button's style gives its text, and the width the text needs.
bool buttonClips(const QAbstractButton *button)
{
    // The width is measured without mnemonic markers, while the style option keeps the raw text as
    // the button itself has it.
    const int textWidth = QFontMetrics(button->font()).horizontalAdvance(withoutMnemonics(button->text()));
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The contents sub-element is chosen by button kind. Any QAbstractButton other than a push
    // button, check box or radio button is never reported as clipped.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton *>(button))
        return false;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    return textWidth > room.width();
}

// Only the horizontal case is checked: the style's title rectangle must not end past the box's
// right edge.
bool groupBoxClips(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label
        = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return label.right() > box->rect().right();
}

// Every item is compared with the edit field's width, not just the current one, although
// readWindow reports the clip under the current text.
bool comboBoxClips(const QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QRect room
        = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const QFontMetrics metrics(box->font());
    for (int i = 0; i < box->count(); ++i) {
        if (metrics.horizontalAdvance(box->itemText(i)) > room.width())
            return true;
    }
    return false;
}

// Every text of the window's shown widgets, and which of them are cut.
struct Reading
{
    QStringList chinese;
    // Filled by readWindow, because text only looks for Chinese.
    QStringList clipped;

    void text(const QWidget *widget, const QString &text)
    {
        if (text.contains(chineseText))
            chinese.append(describe(widget, text));
    }
};

// The window is put first in the list so that its own actions are read too. Widgets hidden
// relative to the window are skipped, except the window itself. Each widget enters only the first
// matching branch. Line edits are checked only for a placeholder in Chinese, and tab titles only
// for Chinese, never for clipping.
Reading readWindow(QWidget *window)
{
    Reading reading;
    reading.text(window, window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        for (const QAction *action : widget->actions())
            reading.text(widget, action->text());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            reading.text(label, label->text());
            // Empty labels are not measured.
            if (!label->text().isEmpty() && labelClips(label))
                reading.clipped.append(describe(label, label->text()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            reading.text(button, button->text());
            if (buttonClips(button))
                reading.clipped.append(describe(button, button->text()));
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            reading.text(box, box->title());
            if (groupBoxClips(box))
                reading.clipped.append(describe(box, box->title()));
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                reading.text(combo, combo->itemText(i));
            if (comboBoxClips(combo))
                reading.clipped.append(describe(combo, combo->currentText()));
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            reading.text(edit, edit->placeholderText());
        } else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                reading.text(tabs, tabs->tabText(i));
        }
    }
    return reading;
}

void show(QWidget *window)
{
    window->show();
    // Delivering posted events, such as pending layout requests, before the widgets' geometry is
    // read.
    QCoreApplication::sendPostedEvents();
}

// Reads the window and fails the calling test on Chinese or cut text.
#define READ_ENGLISH(window)                                                                                 \
    do {                                                                                                     \
        const Reading reading_ = readWindow(window);                                                         \
        QVERIFY2(reading_.chinese.isEmpty(), qPrintable(reading_.chinese.join(QLatin1Char('\n'))));          \
        QVERIFY2(reading_.clipped.isEmpty(), qPrintable(reading_.clipped.join(QLatin1Char('\n'))));          \
    } while (false)

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void languageFollowsTheUiLanguages_data();
    void languageFollowsTheUiLanguages();

    void initTestCase();
    void propertyPagesInEnglish();
    void aboutDialogInEnglish();
    void libraryMessagesInEnglish();
    void spinviewWindowsInEnglish_data();
    void spinviewWindowsInEnglish();
    void programWindowsInEnglish();
    void englishHelpFile();
};

// Chinese is the answer when no entry is English or Chinese, including an empty list, C and POSIX.
// Otherwise the first English or Chinese entry decides. Region subtags and the underscore form are
// accepted: "de-DE:zh_CN:en" gives Chinese, "xx-YY:en" gives English.
void TestTranslations::languageFollowsTheUiLanguages_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<UiLanguage>("expected");
    // Splits on ':' and drops empty parts, so "en:en-Latn-US:en-US" gives three tags.
    const auto list
        = [](const char *names) { return QString::fromLatin1(names).split(u':', Qt::SkipEmptyParts); };
    QTest::newRow("none") << QStringList() << UiLanguage::Chinese;
    QTest::newRow("C locale") << list("C") << UiLanguage::Chinese;
    QTest::newRow("POSIX") << list("POSIX") << UiLanguage::Chinese;
    QTest::newRow("English") << list("en:en-Latn-US:en-US") << UiLanguage::English;
    QTest::newRow("British English") << list("en-GB") << UiLanguage::English;
    QTest::newRow("Chinese") << list("zh-CN:zh-Hans-CN:zh") << UiLanguage::Chinese;
    QTest::newRow("Taiwanese Chinese, then English") << list("zh-TW:en") << UiLanguage::Chinese;
    QTest::newRow("English, then Chinese") << list("en-US:zh-CN") << UiLanguage::English;
    QTest::newRow("German, then English") << list("de:de-DE:en") << UiLanguage::English;
    QTest::newRow("German, then Chinese") << list("de-DE:zh_CN:en") << UiLanguage::Chinese;
    QTest::newRow("German only") << list("de-DE") << UiLanguage::Chinese;
    QTest::newRow("an unknown tag, then English") << list("xx-YY:en") << UiLanguage::English;
    QTest::newRow("underscore form") << list("en_US") << UiLanguage::English;
}

void TestTranslations::languageFollowsTheUiLanguages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(UiLanguage, expected);
    QCOMPARE(Translations::languageFor(uiLanguages), expected);
}

// QTest runs initTestCase before the first test function, so English is pinned for every window
// test below.
void TestTranslations::initTestCase() { Translations::setLanguage(UiLanguage::English); }

void TestTranslations::propertyPagesInEnglish()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PropertyDialog dialog({ &fixture.hosted() });
    show(&dialog);
    auto *pages = dialog.findChild<QTabWidget *>(QStringLiteral("pages"));
    QVERIFY(pages);
    QVERIFY(pages->count() >= 4);
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->text(), QStringLiteral("Cancel"));
    // Each tab is made current in turn, because readWindow skips widgets hidden on the pages not
    // shown.
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QCoreApplication::sendPostedEvents();
        READ_ENGLISH(&dialog);
    }
}

void TestTranslations::aboutDialogInEnglish()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(dialogs);
    bool read = false;
    // The modal script reads the dialog once it is shown and rejects it. read stays false unless
    // the script ran and found nothing, so the test also fails if no dialog reaches the script.
    dialogs.answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) {
        show(&dialog);
        const Reading reading = readWindow(&dialog);
        read = reading.chinese.isEmpty() && reading.clipped.isEmpty();
        if (!read)
            qWarning("%s", qPrintable((reading.chinese + reading.clipped).join(QLatin1Char('\n'))));
        return int(QDialog::Rejected);
    }));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    QVERIFY(read);
}

void TestTranslations::libraryMessagesInEnglish()
{
    using zerezivu::LibraryMessages;
    QCOMPARE(LibraryMessages::emptyDescription(), QStringLiteral("The description must not be empty!"));
    // The expected message has a carriage return between the statement and the question.
    QCOMPARE(LibraryMessages::createQuestion(QStringLiteral("/tmp/a.zol")),
        QStringLiteral("/tmp/a.zol does not exist \rCreate it?"));
}

void TestTranslations::spinviewWindowsInEnglish_data()
{
    QTest::addColumn<WindowOpener>("open");
    QTest::addColumn<QString>("title");
    using namespace spinview;
    QTest::newRow("order form, customer page")
        << WindowOpener([] { return new OrderWindow; }) << QStringLiteral("Brantor Vell Product Order");
    // This row shows the window and clicks cmdDirection before handing it over, so the product
    // page is the one read.
    QTest::newRow("order form, product page") << WindowOpener([] {
        auto *window = new OrderWindow;
        show(window);
        window->findChild<QPushButton *>(QStringLiteral("cmdDirection"))->click();
        return window;
    }) << QStringLiteral("Brantor Vell Product Order");
    QTest::newRow("price list") << WindowOpener([] { return new PriceListWindow; })
                                << QStringLiteral("Brantor Vell Price List");
    QTest::newRow("catalogue") << WindowOpener([] { return new CatalogWindow; })
                               << QStringLiteral("Brantor Vell Component Pack");
    QTest::newRow("help") << WindowOpener([] { return new HelpViewer; })
                          << QStringLiteral("Zerezivu Control Demo Help");
}

void TestTranslations::spinviewWindowsInEnglish()
{
    QFETCH(WindowOpener, open);
    QFETCH(QString, title);
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(dialogs);
    std::unique_ptr<QWidget> window(open());
    // Cleared so that closing the window cannot delete it while the unique_ptr still owns it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    show(window.get());
    QCOMPARE(window->windowTitle(), title);
    READ_ENGLISH(window.get());
}

void TestTranslations::programWindowsInEnglish()
{
    // The control library is registered into an isolated environment before the programs' windows
    // load it.
    test::IsolatedEnvironment environment;
    QString error;
    QVERIFY2(environment.registerControlLibrary(&error), qPrintable(error));
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(dialogs);
    {
        spinview::MainWindow window;
        window.setManualTimers(true);
        const Status loaded = window.loadOdometers();
        // On failure, the error carried by the returned Status is printed.
        QVERIFY2(loaded, qPrintable(loaded.error().toString()));
        show(&window);
        QCOMPARE(window.windowTitle(), QStringLiteral("Brantor Vell Zerezivu Control Demo V3.0+"));
        READ_ENGLISH(&window);
    }
    zoldesigner::DesignerWindow designer;
    show(&designer);
    // Only the title's suffix is fixed, so just the ending is compared.
    QVERIFY(designer.windowTitle().endsWith(QStringLiteral(" - Zerezivu Form Designer")));
    READ_ENGLISH(&designer);
}

void TestTranslations::englishHelpFile()
{
    // Written by the build beside the programs, tables filled in English.
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/zerezivu_en.hlp"));
    // The file name is printed when it cannot be opened.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch chinese = chineseText.match(text);
    // On a match, up to 80 characters around the first Chinese character are printed, starting 40
    // before it.
    QVERIFY2(!chinese.hasMatch(), qPrintable(text.mid(chinese.capturedStart() - 40, 80)));
    // Two English passages must be present, including the en dash and percent sign inside the
    // table cells.
    QVERIFY(text.contains(QStringLiteral("<td>Copies 2–10</td><td>50% of unit price</td>")));
    QVERIFY(text.contains(QStringLiteral("presents the 15 components of the pack")));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
