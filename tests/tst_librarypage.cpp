// SPDX-License-Identifier: LGPL-2.1-or-later
#include "controlfixture.h"
#include "libraryformat.h"
#include "propertydialog.h"
#include "propertypage.h"
#include "recordcodec.h"
#include "recordtext.h"
#include "scripteddialogservice.h"
#include "shownlibraryfile.h"
#include "widgetsite.h"
#include "zerezivuids.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace zol;
using zol::test::ControlFixture;

namespace {

// The tests expect a library holding no records to be exactly this many bytes: deleteOnlyEntry
// checks that size after removing the last record, and other tests check for a larger size once a
// record has been written.
constexpr qint64 headerSize = 80;
// Joined to the ZOL_LIBRARY_DIR directory by libraryPath(), this names the file the tests treat as
// the library the page lists, creates and rewrites.
const QString libraryName = QStringLiteral("Zerezivu.zol");

// How the user leaves the list before pressing a button.
enum Selection {
    // The first entry stays selected, as the page left it on opening.
    AsOpened,
    // A plain click in the viewport two pixels above its bottom edge, where the data table expects
    // the selection to be cleared.
    ClickBelowEntries,
    // A Ctrl+click on the selected first entry, which the data table expects to deselect it.
    CtrlClickSelected,
    // A plain click that moves the selection to row 1.
    ClickSecond,
    // Selects row 1, then clears the selection with a click below the entries.
    ClickSecondThenBelow,
    // The first Ctrl+click deselects row 0 and the second selects it again.
    CtrlClickSelectedTwice,
};

// A library file of records that differ only in description and notes.
QByteArray libraryBytes(const QList<QByteArray> &descriptions, const QByteArray &notes = QByteArray())
{
    // The header goes first and each record is appended after it in the order given, so an empty
    // list yields a header-only file. If any record fails to encode, an empty QByteArray is
    // returned instead of a partial file. Null notes become an empty string in every record.
    std::string bytes(zerezivu::LibraryFormat::Header);
    for (const QByteArray &description : descriptions) {
        zerezivu::ConfigRecord record;
        record.description = description.toStdString();
        record.notes = notes.toStdString();
        if (!zerezivu::RecordCodec::encode(record, bytes))
            return {};
    }
    return QByteArray::fromStdString(bytes);
}

// Collects the item texts in row order, so that comparisons with storedDescriptions() also check
// order.
QStringList texts(const QListWidget &list)
{
    QStringList result;
    for (int row = 0; row < list.count(); ++row)
        result.append(list.item(row)->text());
    return result;
}

} // namespace

// QtTest runs init() before and cleanup() after each private slot, so each test starts with a
// fresh fixture and a fresh dialog script.
class TestLibraryPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void emptyLibrary();
    void addNeedsDescription();
    void addCreatesLibraryOnYes();
    void addDeclinedChangesNothing();
    void modifyAsksBeforeCheckingDescription();
    void deleteOnlyEntry();
    void doubleClickAppliesToFirstControlOnly();
    void exportElsewhereLeavesLibrary();
    void exportToMissingLibraryListsIt();
    void importAppendsEntries();
    void actsOnSelectedEntryOnly_data();
    void actsOnSelectedEntryOnly();
    void notesKeepTheirLineBreaks_data();
    void notesKeepTheirLineBreaks();
    void listShowsDescriptionAsStored_data();
    void listShowsDescriptionAsStored();

private:
    // Handles into one opened property dialog. The dialog owns the page and the widgets it holds,
    // so those raw pointers are valid only while dialog lives. Page is move-only because of the
    // unique_ptr.
    struct Page
    {
        std::unique_ptr<PropertyDialog> dialog;
        PropertyPage *page = nullptr;
        QLineEdit *description = nullptr;
        QPlainTextEdit *notes = nullptr;
        QListWidget *list = nullptr;
        // Looks the button up among the page's descendants by object name and clicks it. The slot
        // runs before click() returns, so a test can check its effects on the next line.
        void click(const char *button) const
        {
            page->findChild<QPushButton *>(QLatin1String(button))->click();
        }
    };
    Page open(const QList<HostedControl *> &selection);
    QString libraryPath() const;
    // The descriptions the library file holds, in order.
    QStringList storedDescriptions() const;
    // The library's record at row, as its bytes.
    zerezivu::ConfigRecord storedRecord(int row) const;
    // Switches the tab and shows the dialog before clicking, because item rectangles and viewport
    // height depend on real layout. centreOf(1) needs a second row.
    static void select(const Page &page, Selection selection);

    // Every test uses m_fixture->hosted() as the first control in the selection it opens.
    std::unique_ptr<ControlFixture> m_fixture;
    // Records the message boxes and file requests the page raises and hands out the answers queued
    // with answer(), in order.
    std::unique_ptr<ScriptedDialogService> m_dialogs;
    std::unique_ptr<ScopedDialogService> m_scoped;
};

void TestLibraryPage::init()
{
    // The fixture is created first because the dialog service built next does not depend on it.
    m_fixture = std::make_unique<ControlFixture>();
    REQUIRE_FIXTURE(*m_fixture);
    m_dialogs = std::make_unique<ScriptedDialogService>();
    // Built from *m_dialogs, so cleanup() resets it before m_dialogs, the reverse of the order
    // used here.
    m_scoped = std::make_unique<ScopedDialogService>(*m_dialogs);
}

void TestLibraryPage::cleanup()
{
    // Reverse of init(): the scoped service goes first, then the script it was built from, then
    // the fixture.
    m_scoped.reset();
    m_dialogs.reset();
    m_fixture.reset();
}

QString TestLibraryPage::libraryPath() const
{
    return QDir(qEnvironmentVariable("ZOL_LIBRARY_DIR")).filePath(libraryName);
}

QStringList TestLibraryPage::storedDescriptions() const
{
    // Reads the file afresh, independent of any open page, so a comparison with the list shows
    // whether list and file agree.
    zerezivu::ShownLibraryFile library(libraryPath());
    return library.readLibrary(libraryPath()).descriptions;
}

zerezivu::ConfigRecord TestLibraryPage::storedRecord(int row) const
{
    zerezivu::ShownLibraryFile library(libraryPath());
    // On any outcome other than Done a default record is returned, so field comparisons fail on
    // empty values rather than on bad access.
    if (library.readEntry(libraryPath(), row) != zerezivu::LibraryOutcome::Done)
        return {};
    return library.workingRecord();
}

void TestLibraryPage::select(const Page &page, Selection selection)
{
    // Clicks land where the user sees the entries: on the shown page.
    if (auto *tabs = page.dialog->findChild<QTabWidget *>())
        tabs->setCurrentIndex(tabs->indexOf(page.page));
    // Shown so that visualItemRect() and the viewport height used below reflect a laid-out widget.
    page.dialog->show();
    QWidget *viewport = page.list->viewport();
    const auto centreOf
        = [&page](int row) { return page.list->visualItemRect(page.list->item(row)).center(); };
    // Uses the x of row 0 and a y two pixels above the viewport's bottom edge, as the
    // ClickBelowEntries case describes.
    const QPoint belowEntries(centreOf(0).x(), viewport->height() - 2);
    switch (selection) {
    case AsOpened:
        break;
    case ClickBelowEntries:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, belowEntries);
        break;
    case CtrlClickSelected:
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, centreOf(0));
        break;
    case ClickSecond:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centreOf(1));
        break;
    case ClickSecondThenBelow:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centreOf(1));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, belowEntries);
        break;
    case CtrlClickSelectedTwice:
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, centreOf(0));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, centreOf(0));
        break;
    }
}

// If the dialog has no page named pageLibrary, the other handles stay null. emptyLibrary() checks
// page and list before using them.
TestLibraryPage::Page TestLibraryPage::open(const QList<HostedControl *> &selection)
{
    Page result;
    result.dialog = std::make_unique<PropertyDialog>(selection);
    result.page = result.dialog->page(QStringLiteral("pageLibrary"));
    if (!result.page)
        return result;
    result.description = result.page->findChild<QLineEdit *>(QStringLiteral("txtDescription"));
    result.notes = result.page->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"));
    result.list = result.page->findChild<QListWidget *>(QStringLiteral("lstLibrary"));
    return result;
}

void TestLibraryPage::emptyLibrary()
{
    const Page page = open({ &m_fixture->hosted() });
    QVERIFY(page.page && page.list);
    QCOMPARE(page.page->caption(), QStringLiteral("库"));
    QCOMPARE(page.list->count(), 0);
    // An empty library leaves no current row, so Modify and Delete below have nothing to act on
    // and must raise no message, create no file and mark nothing changed.
    QCOMPARE(page.list->currentRow(), -1);
    page.click("cmdModify");
    page.click("cmdDelete");
    QVERIFY(m_dialogs->messages().isEmpty());
    QVERIFY(!QFile::exists(libraryPath()));
    QVERIFY(!page.page->isChanged());
}

void TestLibraryPage::addNeedsDescription()
{
    const Page page = open({ &m_fixture->hosted() });
    // The description is empty and no answer is scripted. Exactly one warning must appear, and the
    // check comes before any question about creating the library.
    page.click("cmdAdd");
    QCOMPARE(m_dialogs->messages().size(), 1);
    QCOMPARE(m_dialogs->messages().first().text, QStringLiteral("描述不能为空！"));
    QCOMPARE(m_dialogs->messages().first().title, QStringLiteral("警告！"));
    QVERIFY(!QFile::exists(libraryPath()));
}

void TestLibraryPage::addCreatesLibraryOnYes()
{
    const Page page = open({ &m_fixture->hosted() });
    PUT(*m_fixture, QStringLiteral("DigitNum"), Variant::fromInt32(7));
    page.description->setText(QStringLiteral("七位红色"));
    page.notes->setPlainText(QStringLiteral("备注文字"));
    // The only question expected before writing is whether to create the missing library, and Yes
    // lets the record be written.
    m_dialogs->answer(MessageResult::Yes); // create the missing library
    page.click("cmdAdd");
    QCOMPARE(page.list->count(), 1);
    QCOMPARE(page.list->item(0)->text(), QStringLiteral("七位红色"));
    QVERIFY(QFile(libraryPath()).size() > headerSize);
    // A new page reads it back and selects the first entry.
    const Page again = open({ &m_fixture->hosted() });
    QCOMPARE(again.list->count(), 1);
    QCOMPARE(again.list->currentRow(), 0);
    // Opening selects row 0 but leaves the fields empty. Only a double-click copies an entry into
    // them, as later tests show.
    QVERIFY(again.description->text().isEmpty());
}

void TestLibraryPage::addDeclinedChangesNothing()
{
    const Page page = open({ &m_fixture->hosted() });
    page.description->setText(QStringLiteral("x"));
    // Declining creation must leave both the list and the disk untouched.
    m_dialogs->answer(MessageResult::No);
    page.click("cmdAdd");
    QCOMPARE(page.list->count(), 0);
    QVERIFY(!QFile::exists(libraryPath()));
}

void TestLibraryPage::modifyAsksBeforeCheckingDescription()
{
    {
        const Page page = open({ &m_fixture->hosted() });
        page.description->setText(QStringLiteral("first"));
        m_dialogs->answer(MessageResult::Yes);
        page.click("cmdAdd");
    }
    m_dialogs->clear();
    const Page page = open({ &m_fixture->hosted() });
    const QByteArray before = zol::test::readFile(libraryPath());
    m_dialogs->answer(MessageResult::Yes);
    page.click("cmdModify");
    // One Yes answers the confirmation. Only then is the empty description caught, so two messages
    // appear and the file bytes stay identical.
    QCOMPARE(m_dialogs->messages().size(), 2);
    QCOMPARE(m_dialogs->messages()[0].text, QStringLiteral("是否确定修改此项？"));
    QCOMPARE(m_dialogs->messages()[0].title, QStringLiteral("修改？"));
    QCOMPARE(m_dialogs->messages()[1].text, QStringLiteral("描述不能为空！"));
    QFile file(libraryPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);

    // With a description the entry is overwritten and relabelled.
    page.description->setText(QStringLiteral("renamed"));
    m_dialogs->answer(MessageResult::Yes);
    page.click("cmdModify");
    QCOMPARE(page.list->item(0)->text(), QStringLiteral("renamed"));
}

void TestLibraryPage::deleteOnlyEntry()
{
    const Page page = open({ &m_fixture->hosted() });
    page.description->setText(QStringLiteral("only"));
    page.notes->setPlainText(QStringLiteral("n"));
    m_dialogs->answer(MessageResult::Yes);
    page.click("cmdAdd");
    // Two Yes answers are used in turn: the first by Add to create the library, the second by
    // Delete to confirm.
    page.list->setCurrentRow(0);
    m_dialogs->answer(MessageResult::Yes);
    page.click("cmdDelete");
    QCOMPARE(m_dialogs->messages().last().text, QStringLiteral("是否确定删除此项？"));
    QCOMPARE(page.list->count(), 0);
    QVERIFY(page.description->text().isEmpty());
    QVERIFY(page.notes->toPlainText().isEmpty());
    // Deleting the only record empties both fields and shrinks the file back to a bare header.
    QCOMPARE(QFile(libraryPath()).size(), headerSize);
}

void TestLibraryPage::doubleClickAppliesToFirstControlOnly()
{
    auto second = m_fixture->container().createControl(zerezivu::ControlClassId, QStringLiteral("Second"));
    QVERIFY(second);
    // A second control joins the selection. The entry is saved from the first control, and
    // applying it is expected to change only that control.
    m_fixture->container().firstPlacement(second.value());
    // Save a configuration of seven red wheels.
    PUT(*m_fixture, QStringLiteral("DigitNum"), Variant::fromInt32(7));
    PUT(*m_fixture, QStringLiteral("WheelLibrary"), Variant::fromInt32(3));
    {
        const Page page = open({ &m_fixture->hosted(), second.value() });
        page.description->setText(QStringLiteral("seven"));
        page.notes->setPlainText(QStringLiteral("red wheels"));
        m_dialogs->answer(MessageResult::Yes);
        page.click("cmdAdd");
    }
    // Change the first control, give it a background picture, then apply the entry.
    PUT(*m_fixture, QStringLiteral("WheelLibrary"), Variant::fromInt32(0));
    PUT(*m_fixture, QStringLiteral("DigitNum"), Variant::fromInt32(4));
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    PUT(*m_fixture, QStringLiteral("BackPicture"), Variant::fromPicture(Picture::fromImage(picture)));
    const Page page = open({ &m_fixture->hosted(), second.value() });
    page.list->setCurrentRow(0);
    // The signal is emitted directly rather than with a simulated mouse double-click, so the
    // dialog need not be shown.
    emit page.list->itemDoubleClicked(page.list->item(0));
    QCOMPARE(page.description->text(), QStringLiteral("seven"));
    QCOMPARE(page.notes->toPlainText(), QStringLiteral("red wheels"));
    QCOMPARE(m_fixture->get(QStringLiteral("DigitNum")).toInt32().value(), 7);
    QCOMPARE(m_fixture->get(QStringLiteral("WheelLibrary")).toInt32().value(), 3);
    // The saved entry carries no background picture, so applying it must clear the picture set
    // just above rather than keep it.
    QVERIFY(!hasPicture(m_fixture->get(QStringLiteral("BackPicture")).toPicture().valueOr(nullptr)));
    // The expected width is 154 pixels, written with the 7 of the applied DigitNum. It fails if
    // the extent still reflects the DigitNum of 4 set before applying.
    QCOMPARE(m_fixture->site().extentPixels().width(), 2 * 3 + 7 * 20 + 8);
    // The second control must keep a DigitNum of 10, untouched by applying the entry.
    QCOMPARE(second.value()->dispatch()->getProperty(u"DigitNum").value().toInt32().value(), 10);
}

void TestLibraryPage::exportElsewhereLeavesLibrary()
{
    const Page page = open({ &m_fixture->hosted() });
    page.description->setText(QStringLiteral("exported"));
    const QString target
        = QDir(qEnvironmentVariable("ZOL_LIBRARY_DIR")).filePath(QStringLiteral("other.zol"));
    // The queued path answers the save dialog, which must be a single request with the checked
    // title, filter, suffix and overwrite prompt.
    m_dialogs->answer(std::optional<QString>(target));
    page.click("cmdExport");
    const QList<FileDialogRequest> requests = m_dialogs->fileRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().title, QStringLiteral("Save as"));
    QCOMPARE(requests.first().filters, QStringList { QStringLiteral("ZOL ActiveX Config File(*.zol)") });
    QCOMPARE(requests.first().defaultSuffix, QStringLiteral("zol"));
    QVERIFY(requests.first().confirmOverwrite);
    QVERIFY(QFile(target).size() > headerSize);
    QVERIFY(!QFile::exists(libraryPath()));
    // Exporting to another file writes a record there but neither creates the library nor adds to
    // the list.
    QCOMPARE(page.list->count(), 0);
}

void TestLibraryPage::exportToMissingLibraryListsIt()
{
    const Page page = open({ &m_fixture->hosted() });
    page.description->setText(QStringLiteral("into the library"));
    // No message answer is queued here: exporting to the library's own path creates it without
    // asking and must also add the entry to the open list.
    m_dialogs->answer(std::optional<QString>(libraryPath()));
    page.click("cmdExport");
    QVERIFY(QFile::exists(libraryPath()));
    // List and file stay in step.
    QCOMPARE(page.list->count(), 1);
    const Page again = open({ &m_fixture->hosted() });
    QCOMPARE(again.list->count(), 1);
    QCOMPARE(again.list->item(0)->text(), QStringLiteral("into the library"));
}

void TestLibraryPage::importAppendsEntries()
{
    const QString source
        = QDir(qEnvironmentVariable("ZOL_LIBRARY_DIR")).filePath(QStringLiteral("source.zol"));
    {
        const Page page = open({ &m_fixture->hosted() });
        page.description->setText(QStringLiteral("a"));
        m_dialogs->answer(std::optional<QString>(source));
        // Builds source.zol holding one record described "a" through the page's own export.
        page.click("cmdExport");
    }
    m_dialogs->clear();
    const Page page = open({ &m_fixture->hosted() });
    m_dialogs->answer(std::optional<QString>(source));
    // The answers are used in order: the path for the open dialog, then Yes when importing the
    // first record finds no library.
    m_dialogs->answer(MessageResult::Yes); // create the library for the first record
    page.click("cmdImport");
    QCOMPARE(m_dialogs->fileRequests().first().title, QStringLiteral("Open File"));
    QVERIFY(m_dialogs->fileRequests().first().fileMustExist);
    QCOMPARE(m_dialogs->fileRequests().first().filters,
        QStringList { QStringLiteral("ZOL ActiveX Config File(*.zol)") });
    QCOMPARE(page.list->count(), 1);
    QCOMPARE(page.list->item(0)->text(), QStringLiteral("a"));
    // Cancelling the dialog changes nothing.
    page.click("cmdImport");
    QCOMPARE(page.list->count(), 1);
}

void TestLibraryPage::actsOnSelectedEntryOnly_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("selection");
    // The entry the button acts on; -1 for none.
    QTest::addColumn<int>("acted");

    // Six selection cases for each of the two buttons give twelve rows. The lambda builds names
    // like "cmdDelete, second entry clicked" and fills the button column, and each row then adds
    // selection and acted.
    for (const char *button : { "cmdDelete", "cmdModify" }) {
        const auto row = [button](const char *name) -> QTestData & {
            return QTest::newRow(
                       qPrintable(QLatin1String(button) + QLatin1String(", ") + QLatin1String(name)))
                << QByteArray(button);
        };
        row("first entry as opened") << int(AsOpened) << 0;
        row("cleared by a click below the entries") << int(ClickBelowEntries) << -1;
        row("cleared by Ctrl+click on the selected entry") << int(CtrlClickSelected) << -1;
        row("second entry clicked") << int(ClickSecond) << 1;
        row("second entry clicked, then cleared") << int(ClickSecondThenBelow) << -1;
        row("Ctrl+click clears, the next selects again") << int(CtrlClickSelectedTwice) << 0;
    }
}

void TestLibraryPage::actsOnSelectedEntryOnly()
{
    QFETCH(QByteArray, button);
    QFETCH(int, selection);
    QFETCH(int, acted);

    // The library is written directly with three records, so the test does not depend on Add
    // working.
    const QByteArray before = libraryBytes({ "zero", "one", "two" });
    QVERIFY(zol::test::writeFile(libraryPath(), before));
    const Page page = open({ &m_fixture->hosted() });
    QCOMPARE(page.list->count(), 3);
    select(page, Selection(selection));
    // After select(), exactly one entry is selected when the button should act and none otherwise.
    QCOMPARE(page.list->selectedItems().size(), acted < 0 ? 0 : 1);

    page.description->setText(QStringLiteral("changed"));
    // A Yes is queued only when a confirmation is expected, so pendingAnswers() being zero shows
    // the confirmation was asked, and for -1 that nothing consumed an answer.
    if (acted >= 0)
        m_dialogs->answer(MessageResult::Yes);
    page.click(button.constData());

    QStringList expected { QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two") };
    if (acted < 0) {
        // Nothing asked, nothing written.
        QVERIFY(m_dialogs->messages().isEmpty());
        QCOMPARE(zol::test::readFile(libraryPath()), before);
    } else if (button == "cmdDelete") {
        // For example, acted 1 leaves "zero" and "two" in both list and file. For Modify the new
        // description replaces only that row.
        expected.removeAt(acted);
    } else {
        expected[acted] = QStringLiteral("changed");
    }
    QCOMPARE(m_dialogs->pendingAnswers(), 0);
    QCOMPARE(texts(*page.list), expected);
    QCOMPARE(storedDescriptions(), expected);
}

void TestLibraryPage::notesKeepTheirLineBreaks_data()
{
    // The notes of entry 0 as the file holds them; null when the entry is
    // not applied first.
    QTest::addColumn<QByteArray>("read");
    // Typed at the end of the notes box.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("button");
    // The notes of the entry written.
    QTest::addColumn<QByteArray>("written");

    const QByteArray chinese
        = QByteArray::fromStdString(zerezivu::RecordText::encode(QStringLiteral("第一行\r\n第二行")));
    const QByteArray modify("cmdModify");
    const QByteArray add("cmdAdd");
    // Unedited notes must be written back byte for byte, whatever line breaks or undecodable bytes
    // they hold.
    QTest::newRow("CR LF, not edited, Modify")
        << QByteArray("a\r\nb\r\n") << QString() << modify << QByteArray("a\r\nb\r\n");
    QTest::newRow("CR LF in the code page, not edited, Modify") << chinese << QString() << modify << chinese;
    QTest::newRow("LF only, not edited, Modify")
        << QByteArray("a\nb") << QString() << modify << QByteArray("a\nb");
    QTest::newRow("mixed, not edited, Modify")
        << QByteArray("a\r\nb\nc\rd") << QString() << modify << QByteArray("a\r\nb\nc\rd");
    QTest::newRow("bytes outside the code page, not edited, Modify")
        << QByteArray("x\xff\r\ny") << QString() << modify << QByteArray("x\xff\r\ny");
    QTest::newRow("CR LF, not edited, Add")
        << QByteArray("a\r\nb") << QString() << add << QByteArray("a\r\nb");
    // Once the notes are edited, every line break in them comes out as CR LF. For example, "a\nb"
    // with "!" typed at the end becomes "a\r\nb!".
    QTest::newRow("CR LF, edited") << QByteArray("a\r\nb") << QStringLiteral("\nc") << modify
                                   << QByteArray("a\r\nb\r\nc");
    QTest::newRow("LF only, edited") << QByteArray("a\nb") << QStringLiteral("!") << modify
                                     << QByteArray("a\r\nb!");
    QTest::newRow("typed, Modify") << QByteArray() << QStringLiteral("x\ny") << modify
                                   << QByteArray("x\r\ny");
    // Typed notes use LF, so this row checks that the written bytes match the CR LF encoding built
    // in chinese.
    QTest::newRow("typed, Add") << QByteArray() << QStringLiteral("第一行\n第二行") << add << chinese;
}

void TestLibraryPage::notesKeepTheirLineBreaks()
{
    QFETCH(QByteArray, read);
    QFETCH(QString, typed);
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, written);

    QVERIFY(zol::test::writeFile(libraryPath(), libraryBytes({ "zero" }, read)));
    const Page page = open({ &m_fixture->hosted() });
    QCOMPARE(page.list->currentRow(), 0);
    // A non-null read means the entry is applied, filling the notes from the file. Otherwise a
    // description is typed so that Add or Modify gets past the empty-description check.
    if (!read.isNull())
        emit page.list->itemDoubleClicked(page.list->item(0));
    else
        page.description->setText(QStringLiteral("typed"));
    if (!typed.isNull()) {
        // Moving to the end makes the typed text append to the applied notes instead of replacing
        // them.
        page.notes->moveCursor(QTextCursor::End);
        page.notes->insertPlainText(typed);
    }
    m_dialogs->answer(MessageResult::Yes);
    page.click(button.constData());

    // Add appends after the existing entry at row 0, so its record is at row 1. Modify overwrites
    // row 0.
    const int row = button == "cmdAdd" ? 1 : 0;
    QCOMPARE(page.list->count(), 1 + row);
    QCOMPARE(QByteArray::fromStdString(storedRecord(row).notes), written);
}

void TestLibraryPage::listShowsDescriptionAsStored_data()
{
    QTest::addColumn<QByteArray>("button");
    // The description of entry 0 as the file holds it, applied and not
    // edited before the button; null for one typed into the page.
    QTest::addColumn<QByteArray>("read");
    // The description written.
    QTest::addColumn<QByteArray>("written");

    // A character that the code page cannot hold becomes '?'.
    const QByteArray typed
        = QByteArray::fromStdString(zerezivu::RecordText::encode(QStringLiteral("笑\u0E01脸")));
    QTest::newRow("typed, Add") << QByteArray("cmdAdd") << QByteArray() << typed;
    QTest::newRow("typed, Modify") << QByteArray("cmdModify") << QByteArray() << typed;
    // With no library file present, export to the library path creates it, and its single entry is
    // the last row.
    QTest::newRow("typed, Export creating the library") << QByteArray("cmdExport") << QByteArray() << typed;
    // Bytes that the code page cannot show are written back as they were.
    QTest::newRow("read, not edited, Modify")
        << QByteArray("cmdModify") << QByteArray("x\xffy") << QByteArray("x\xffy");
    QTest::newRow("read, not edited, Add")
        << QByteArray("cmdAdd") << QByteArray("x\xffy") << QByteArray("x\xffy");
}

void TestLibraryPage::listShowsDescriptionAsStored()
{
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, written);

    const QString typed = QStringLiteral("笑\u0E01脸");
    const bool exporting = button == "cmdExport";
    // Export expects no library beforehand. For the other buttons the file holds one entry, either
    // the read bytes or "zero" when the description is typed.
    if (!exporting)
        QVERIFY(zol::test::writeFile(libraryPath(), libraryBytes({ read.isNull() ? "zero" : read })));
    const Page page = open({ &m_fixture->hosted() });
    if (read.isNull())
        page.description->setText(typed);
    else
        emit page.list->itemDoubleClicked(page.list->item(0));
    if (exporting)
        m_dialogs->answer(std::optional<QString>(libraryPath()));
    else
        m_dialogs->answer(MessageResult::Yes);
    page.click(button.constData());

    // Modify rewrites row 0. Add and Export leave the new entry in the last row, 1 and 0
    // respectively.
    const int row = button == "cmdModify" ? 0 : page.list->count() - 1;
    QCOMPARE(QByteArray::fromStdString(storedRecord(row).description), written);
    const QString stored = zerezivu::RecordText::decode(written.toStdString());
    // The encoding is lossy for this text, so the list must show the decoded stored form rather
    // than what was typed.
    QVERIFY(stored != typed);
    QCOMPARE(page.list->item(row)->text(), stored);
    QCOMPARE(storedDescriptions(), texts(*page.list));
    // A fresh page reading the file must show the same texts as the page that wrote it.
    const Page again = open({ &m_fixture->hosted() });
    QCOMPARE(texts(*again.list), texts(*page.list));
}

QTEST_MAIN(TestLibraryPage)
#include "tst_librarypage.moc"
