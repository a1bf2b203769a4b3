// SPDX-License-Identifier: LGPL-2.1-or-later
#include "librarypage.h"

#include "commondialog.h"
#include "configtransfer.h"
#include "controlobject.h"
#include "controlpages.h"
#include "dialogservice.h"
#include "librarylocation.h"
#include "librarymessages.h"
#include "recordtext.h"
#include "shownlibraryfile.h"
#include "skippederror.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zerezivu {

namespace {

// The page's whole area in twips; the constructor turns it into a fixed pixel size for this
// widget's screen.
const QSize pageTwips(6300, 4500);

} // namespace

const QString LibraryPage::ConfigFilter = QStringLiteral("ZOL ActiveX Config File(*.zol)\0*.zol\0\0");
// Default extension the save dialog adds to a file name typed without one, for both export and
// import.
const QString LibraryPage::ConfigExtension = QStringLiteral("zol");

// An empty path falls back to LibraryLocation. Widgets are placed in twips, and the library is
// read once at the end, so row n of the list is entry n of the file.
LibraryPage::LibraryPage(QWidget *parent, const QString &libraryPath)
    : zol::PropertyPage(parent)
    , m_library(std::make_unique<ShownLibraryFile>(
          libraryPath.isEmpty() ? LibraryLocation::libraryPath() : libraryPath))
    , m_description(new QLineEdit(this))
    , m_list(new QListWidget(this))
    , m_notes(new QPlainTextEdit(this))
{
    installPageTexts();
    setObjectName(QStringLiteral("pageLibrary"));
    setFixedSize(zol::twipsToPixels(this, QRect(QPoint(), pageTwips)).size());
    // Every child is placed through this, so the whole layout scales with the screen's resolution
    // in the same way as the page's fixed size.
    const auto place = [this](QWidget *widget, const QRect &twips) {
        widget->setGeometry(zol::twipsToPixels(this, twips));
    };
    // Each caption may run as wide as the box below it: its text stays where
    // it was laid out, and longer translations still fit.
    auto *descriptionCaption = new QLabel(tr("描述："), this);
    place(descriptionCaption, QRect(180, 360, 2295, 225));
    m_description->setObjectName(QStringLiteral("txtDescription"));
    place(m_description, QRect(180, 600, 2295, 330));
    m_list->setObjectName(QStringLiteral("lstLibrary"));
    // With single selection, selectedRow sees at most one highlighted item.
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    place(m_list, QRect(180, 990, 2295, 2400));
    auto *notesCaption = new QLabel(tr("备注："), this);
    place(notesCaption, QRect(2550, 390, 3525, 195));
    m_notes->setObjectName(QStringLiteral("txtNotes"));
    m_notes->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(m_notes, QRect(2520, 600, 3555, 2790));

    // The captions are only marked for translation here and translated by tr at creation. Every
    // button shares the top 3420 and the size 825 x 315; each left edge is 840 past the one before
    // it, leaving a 15-twip gap.
    struct Button
    {
        const char *name;
        const char *caption;
        int left;
        void (LibraryPage::*action)();
    };
    const Button buttons[] = {
        { "cmdAdd", QT_TR_NOOP("添加"), 180, &LibraryPage::add },
        { "cmdModify", QT_TR_NOOP("修改"), 1020, &LibraryPage::modify },
        { "cmdDelete", QT_TR_NOOP("删除"), 1860, &LibraryPage::remove },
        { "cmdExport", QT_TR_NOOP("导出"), 2700, &LibraryPage::exportEntry },
        { "cmdImport", QT_TR_NOOP("导入"), 3540, &LibraryPage::importEntries },
    };
    for (const Button &spec : buttons) {
        auto *button = new QPushButton(tr(spec.caption), this);
        button->setObjectName(QLatin1String(spec.name));
        place(button, QRect(spec.left, 3420, 825, 315));
        // The clicked signal's checked argument is dropped, so each action is called with no
        // arguments.
        connect(button, &QPushButton::clicked, this, spec.action);
    }
    // A double-click loads that entry into the boxes and applies it to the control.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &LibraryPage::applySelected);

    // The library is read once, when the page starts.
    const LibraryListing listing = m_library->readLibrary(m_library->libraryPath());
    // Only descriptions are listed; an entry's record is read from the file when it is applied.
    m_list->addItems(listing.descriptions);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

LibraryPage::~LibraryPage() = default;

QString LibraryPage::caption() const { return tr("库"); }

// Drops the dialog wrapper; the next dialog() call makes a fresh one.
void LibraryPage::pageEnded() { m_dialog.reset(); }

CommonDialog &LibraryPage::dialog()
{
    if (!m_dialog)
        m_dialog = std::make_unique<CommonDialog>();
    return *m_dialog;
}

// Only an empty text fails: a description of spaces alone passes. On failure the error is shown
// and focus moves to the box, so the caller must stop.
bool LibraryPage::checkDescription()
{
    if (!m_description->text().isEmpty())
        return true;
    zol::DialogService::instance().error(LibraryMessages::emptyDescription(), tr("警告！"));
    m_description->setFocus();
    return false;
}

// Example: an entry stored notes as "a" CR LF "b", and the box shows "a" LF "b". While the box
// still shows that, the stored bytes go back unchanged; once edited, encode turns the box's text
// into new bytes.
std::string LibraryPage::storedOr(
    const ReadText &read, const QString &shown, std::string (*encode)(const QString &))
{
    return shown == read.shown ? read.stored : encode(shown);
}

// Fills the working record that append, replace and export then write. Without a selected control,
// the configuration fields keep whatever the record held before; capture failures are skipped, so
// the text fields are still set.
void LibraryPage::captureInto()
{
    ConfigRecord &record = m_library->workingRecord();
    if (zol::ControlObject *control = firstSelected())
        zol::skipFailures(captureConfig(*control, record), "capturing the control's settings");
    record.notes = storedOr(m_readNotes, m_notes->toPlainText(), &RecordText::encodeNotes);
    record.description = storedOr(m_readDescription, m_description->text(), &RecordText::encode);
}

void LibraryPage::add()
{
    if (!checkDescription())
        return;
    captureInto();
    // The record is read after captureInto, so it holds what was just captured. A failed write
    // leaves the list untouched, which keeps list and file row for row.
    const ConfigRecord &record = m_library->workingRecord();
    // The list shows the description as the file holds it, as it will after
    // the page is opened again.
    if (LibraryFile::wasWritten(m_library->appendEntry(record)))
        m_list->addItem(RecordText::decode(record.description));
}

int LibraryPage::selectedRow() const
{
    // The current row outlives the selection (a click below the entries or
    // a Ctrl+click on the selected one clears only the highlight), so only
    // a highlighted entry counts.
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    // Returns the row of the one highlighted item.
    return selected.isEmpty() ? -1 : m_list->row(selected.first());
}

// Runs in order: a highlighted row, the user's yes, a non-empty description, capture, then
// replace. Stopping at any step leaves both file and list unchanged.
void LibraryPage::modify()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    if (zol::DialogService::instance().question(tr("是否确定修改此项？"), tr("修改？"))
        != zol::MessageResult::Yes)
        return;
    if (!checkDescription())
        return;
    captureInto();
    const ConfigRecord &record = m_library->workingRecord();
    if (!LibraryFile::wasWritten(m_library->replaceEntry(row, record)))
        return;
    // Decoding the stored bytes shows what a reopened page would show, so the list matches the
    // file even where the code page dropped characters.
    const QString stored = RecordText::decode(record.description);
    if (m_list->item(row)->text() != stored)
        m_list->item(row)->setText(stored);
}

// Rows with empty text are skipped as well as no selection.
void LibraryPage::remove()
{
    const int row = selectedRow();
    if (row < 0 || m_list->item(row)->text().isEmpty())
        return;
    if (zol::DialogService::instance().question(tr("是否确定删除此项？"), tr("删除？"))
        != zol::MessageResult::Yes)
        return;
    if (!LibraryFile::wasWritten(m_library->removeEntry(row)))
        return;
    // takeItem only unlinks the item, so it is deleted here. The rows below move up one, as the
    // file's entries do.
    delete m_list->takeItem(row);
    m_description->clear();
    m_notes->clear();
    // Forgetting the read texts makes the next capture encode whatever the boxes hold, not the
    // bytes of the removed entry.
    m_readDescription = {};
    m_readNotes = {};
}

void LibraryPage::applySelected()
{
    const int row = selectedRow();
    if (row < 0 || m_list->item(row)->text().isEmpty())
        return;
    // Any outcome other than Done leaves the boxes, the read texts and the control as they were.
    if (m_library->readEntry(m_library->libraryPath(), row) != LibraryOutcome::Done)
        return;
    const ConfigRecord &record = m_library->workingRecord();
    m_description->setText(RecordText::decode(record.description));
    m_notes->setPlainText(RecordText::decode(record.notes));
    // These pairs are taken from the boxes after setText, so a box's own changes, such as line
    // breaks given as LF, count as not edited.
    m_readDescription = { m_description->text(), record.description };
    m_readNotes = { m_notes->toPlainText(), record.notes };
    if (zol::ControlObject *control = firstSelected())
        zol::skipFailures(applyConfig(record, *control), "applying a library entry");
}

// The description is checked before the save dialog, and capture runs only after a name is chosen,
// so a cancelled export captures nothing.
void LibraryPage::exportEntry()
{
    if (!checkDescription())
        return;
    CommonDialog &files = dialog();
    files.setFilter(ConfigFilter);
    files.setDefaultExt(ConfigExtension);
    // A zero result means the dialog was cancelled.
    if (files.showSave() == 0)
        return;
    captureInto();
    // Only a Created result touches the list; any other outcome leaves it as it was.
    const LibraryOutcome outcome = m_library->writeConfigFile(files.fileName(), m_library->workingRecord());
    // Exporting to the library while it does not exist creates it with this
    // record: list it, so that list and file stay in step.
    if (outcome == LibraryOutcome::Created)
        m_list->addItem(RecordText::decode(m_library->workingRecord().description));
}

// Needs no description and captures nothing: the entries read from the chosen file are added after
// the existing rows.
void LibraryPage::importEntries()
{
    CommonDialog &files = dialog();
    files.setFilter(ConfigFilter);
    files.setDefaultExt(ConfigExtension);
    if (files.showOpen() == 0)
        return;
    // The imported descriptions go to the end of the list, so they must also go to the end of the
    // library for rows to stay in step.
    const LibraryListing imported = m_library->importLibrary(files.fileName());
    m_list->addItems(imported.descriptions);
}

} // namespace zerezivu
