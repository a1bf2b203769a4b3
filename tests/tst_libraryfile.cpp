// SPDX-License-Identifier: LGPL-2.1-or-later
// The configuration library file: its bytes, its operations with their
// messages and questions, and what happens when files cannot be read or
// written. Every file lives in the temporary ZOL_LIBRARY_DIR.

#include "librarylocation.h"
#include "librarylock.h"
#include "librarymessages.h"
#include "recordcodec.h"
#include "recordtext.h"
#include "scripteddialogservice.h"
#include "shownlibraryfile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using zerezivu::ConfigRecord;
using zerezivu::LibraryFile;
using zerezivu::LibraryListing;
using zerezivu::LibraryLocation;
using zerezivu::LibraryLock;
using zerezivu::LibraryOutcome;
using zerezivu::RecordCodec;
using zerezivu::RecordText;
using zerezivu::ShownLibraryFile;
using zol::test::readFile;
using zol::test::writeFile;

namespace {

// The header every library starts with: the text padded with 30 spaces to 80 bytes. Tests below
// cut it at 50 or 79 bytes, count record offsets after it, and removeOnlyEntry expects a
// header-only file of 80 bytes.
const QByteArray header
    = QByteArrayLiteral("Brantor Vell Zerezivu ActiveX Config File, Ver 3.0") + QByteArray(30, ' ');
// Carriage return, which the expected message texts use to separate their first line from the
// second.
const QChar cr(13);

// Little-endian bytes, built field by field as the format table lists them.
class Bytes
{
public:
    // Holds the bytes appended so far. Each method appends one field and returns *this, so the
    // calls chain.
    QByteArray data;

    Bytes &le16(quint16 value)
    {
        char out[2];
        // Writes the value low byte first, whatever the host's byte order.
        qToLittleEndian(value, out);
        data.append(out, 2);
        return *this;
    }
    Bytes &le32(quint32 value)
    {
        char out[4];
        qToLittleEndian(value, out);
        data.append(out, 4);
        return *this;
    }
    Bytes &f64(double value)
    {
        // memcpy moves the double's bit pattern into an integer without breaking aliasing rules.
        // The eight bytes then go out little-endian like the integers do.
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        char out[8];
        qToLittleEndian(bits, out);
        data.append(out, 8);
        return *this;
    }
    Bytes &text(const QByteArray &bytes)
    {
        // A text is a 16-bit byte count followed by the bytes, with no terminator. An empty text
        // is just two zero bytes.
        le16(quint16(bytes.size()));
        data.append(bytes);
        return *this;
    }
};

// A record whose fields all differ from their neighbours, with a five-letter
// font name, empty notes, a three-letter description and no reserved text.
ConfigRecord fiveLetterFontRecord()
{
    ConfigRecord r;
    // A true flag is held as -1, which recordBytes expects to see stored as 0xFFFF. A false flag,
    // 0, is stored as 0x0000.
    r.autoRedraw = -1;
    r.backColor = 0x8000000F;
    r.enabled = -1;
    r.mousePointer = 2;
    r.borderWidth = 3;
    r.borderColor = 0x00112233;
    r.borderLight = 0x00FFFFFF;
    r.borderShadow = 0x80000010;
    r.inLineStyle = 1;
    r.outLineStyle = 2;
    r.outLineWidth = 4;
    r.inLineWidth = 5;
    r.decimals = 1;
    r.decayEnabled = 0;
    r.decayRate = 200;
    r.decayStep = 10;
    r.digitColor = 0x000000FF;
    r.digitHeight = 30;
    r.digitNum = 6;
    r.digitWidth = 20;
    r.digitSeparation = 2;
    r.digitShape = 1;
    r.digitStyle = 0;
    r.font.bold = -1;
    r.font.italic = 0;
    // Five bytes long, and the offset arithmetic in recordBytes, flagsRead and
    // chineseDescriptionCountsBytes depends on it. A longer name moves every later field.
    r.font.name = "Arial";
    r.font.size = 12;
    r.font.strikethrough = 0;
    r.font.underline = -1;
    r.font.weight = 700;
    // 123.5 is exactly representable as a double, so the read-back comparison is exact.
    r.value = 123.5;
    r.wheelLibrary = 2;
    r.wheelColor = 0x00C0C0C0;
    r.wheelStep = 8;
    r.resetColor = 0x000000FF;
    r.resetEnabled = -1;
    // Three bytes, whose count recordBytes checks at offset 131.
    r.description = "abc";
    return r;
}

ConfigRecord entry(const QString &description, qint32 digitNum = 8)
{
    // Starts from the fixed record, so entries differ only in description, notes and digit count.
    ConfigRecord record = fiveLetterFontRecord();
    // Converts to the record's code page. charactersOutsideTheCodePage shows a character the code
    // page lacks becoming '?'.
    record.description = RecordText::encode(description);
    // Notes are derived from the description, so readEntry can check both fields of the entry it
    // read. Example: "one" gives notes "notes of one".
    record.notes = RecordText::encode(QStringLiteral("notes of ") + description);
    record.digitNum = digitNum;
    return record;
}

QByteArray encoded(const ConfigRecord &record)
{
    std::string bytes;
    // Returns an empty array when the codec refuses the record; any byte comparison built on it
    // then fails.
    if (!RecordCodec::encode(record, bytes))
        return {};
    return QByteArray::fromStdString(bytes);
}

QByteArray libraryOf(const QStringList &descriptions)
{
    // The header, then one entry() record per description in list order. readLibrary must list
    // exactly these descriptions.
    QByteArray bytes = header;
    for (const QString &description : descriptions)
        bytes += encoded(entry(description));
    return bytes;
}

// The text of the message shown for a file not of the format, followed by the path it names.
QString formatMessage(const QString &path) { return QStringLiteral("不能识别文件格式！ ") + path; }

QString createQuestion(const QString &libraryPath)
{
    // The create question: the library path, then the question's two parts separated by a carriage
    // return.
    return libraryPath + QStringLiteral(" 不存在 ") + cr + QStringLiteral("是否创建？");
}

// Every name in the folder, hidden files and links that lead nowhere
// included: what a write leaves behind shows here.
QStringList entriesOf(const QString &folder)
{
    // Lists unsorted and sorts once here, so before-and-after comparisons do not depend on
    // directory order.
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    names.sort();
    return names;
}

// Sorts a copy. Expected name lists built by appending can then be compared with entriesOf's
// sorted output.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

QStringList texts(const QList<zol::MessageRequest> &messages)
{
    // Collects the message texts in the order the dialog service received them.
    QStringList result;
    for (const zol::MessageRequest &message : messages)
        result.append(message.text);
    return result;
}

// Root passes permission bits through CAP_DAC_OVERRIDE; while this lives the
// calling thread has neither that nor CAP_DAC_READ_SEARCH in its effective
// set, so a read-only folder is read-only for root as well.
class WithoutPermissionOverride
{
public:
    WithoutPermissionOverride()
    {
        // Version 3 of the capability interface uses two data structs, covering capabilities 0 to
        // 63. pid 0 means the calling thread.
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        // If reading the capabilities fails, nothing is changed: m_changed stays false and the
        // destructor restores nothing.
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, m_saved, sizeof reduced);
        // Both capabilities number below 32, so both live in the first struct. Only the effective
        // set is cleared; the permitted set still holds them, which lets the destructor raise them
        // again.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // Set only when capset succeeded, so the destructor writes back only a change that was
        // made.
        m_changed = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutPermissionOverride()
    {
        if (m_changed)
            syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutPermissionOverride(const WithoutPermissionOverride &) = delete;
    WithoutPermissionOverride &operator=(const WithoutPermissionOverride &) = delete;

private:
    __user_cap_header_struct m_header {};
    __user_cap_data_struct m_saved[2] {};
    bool m_changed = false;
};

// Files of this process cannot grow past a size, as on a full disk: a write
// beyond it fails with EFBIG instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Saves the current limits for the destructor. Only the soft limit is lowered below, so
        // the unchanged hard limit lets the destructor raise it again.
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Ignoring SIGXFSZ turns a write past the limit into a write failing with EFBIG, instead
        // of the signal ending the process. The old handler is kept so it can be put back.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { bytes, m_saved.rlim_max };
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Restores the limit before the handler, so no write in between can cross a limit and meet
        // the default action.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved {};
    void (*m_oldHandler)(int) = SIG_DFL;
};

// Answers Yes to the create question.
class CreateQuestions : public zerezivu::LibraryQuestions
{
public:
    // Answers Yes to every create question, so an append or import in a LibraryFile test never
    // stops to ask.
    bool createLibrary(const QString &) override { return true; }
};

} // namespace

class TestLibraryFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // Bytes.
    void recordBytes();
    void flagsRead_data();
    void flagsRead();
    void chineseDescriptionCountsBytes();
    void charactersOutsideTheCodePage();
    void notesLineBreaks_data();
    void notesLineBreaks();

    // Reading.
    void readLibrary_data();
    void readLibrary();
    void readEntry_data();
    void readEntry();
    void readLibraryLeavesLastRecordInWorkingRecord();

    // Writing and exporting.
    void exportOverLongerFile();
    void exportToExistingLibraryIsRefused_data();
    void exportToExistingLibraryIsRefused();
    void exportCreatesMissingLibrary();

    // Appending.
    void appendToLibrary();
    void appendToMissingLibrary_data();
    void appendToMissingLibrary();
    void appendToMalformedLibrary_data();
    void appendToMalformedLibrary();

    // Rewriting.
    void rewriteEntryTwoOfFive_data();
    void rewriteEntryTwoOfFive();
    void removeOnlyEntry();
    void rewritePastLastEntry();
    void rewriteOfMalformedLibrary();

    // Importing.
    void importAnsweringNoThenYes();
    void importIntoLibrary();
    void importOfLibraryItself_data();
    void importOfLibraryItself();
    void importOfMalformedFile_data();
    void importOfMalformedFile();
    void importOfMissingFile();

    // Texts too long for their count.
    void oversizedText_data();
    void oversizedText();

    // Files that cannot be read or written.
    void readOnlyFolder();
    void unreadableFile();
    void fullDiskDuringRewrite();
    void fullDiskDuringAppend();
    void processEndingBeforeRename();
    void failedWriteLeavesNoTemporaryFile_data();
    void failedWriteLeavesNoTemporaryFile();

    // Symbolic links and the user's own files beside the library.
    void writeThroughLink_data();
    void writeThroughLink();
    void rewriteKeepsOwner();
    void temporaryFileNeverClobbers_data();
    void temporaryFileNeverClobbers();

    // Programs sharing one library.
    void lockedLibrary_data();
    void lockedLibrary();
    void lockOfEndedProcessIsTakenOver();
    void lockedAppendInReadOnlyFolder();

    // Where the library lives.
    void location_data();
    void location();

private:
    // Resolved by LibraryLocation under the folder ZOL_LIBRARY_DIR names, which is this test's
    // isolated folder; location() puts that variable back after changing it.
    QString libraryPath() const { return LibraryLocation::libraryPath(); }
    QString pathOf(const QString &name) const { return QDir(m_environment->path()).filePath(name); }

    std::unique_ptr<zol::test::IsolatedEnvironment> m_environment;
    std::unique_ptr<zol::ScriptedDialogService> m_dialogs;
    std::unique_ptr<zol::ScopedDialogService> m_installed;
};

void TestLibraryFile::init()
{
    // Fresh environment and dialog service for every test function and data row. m_installed is
    // built on m_dialogs; while it lives, ShownLibraryFile's messages and questions are recorded
    // in m_dialogs, which every check of texts and answers relies on.
    m_environment = std::make_unique<zol::test::IsolatedEnvironment>();
    m_dialogs = std::make_unique<zol::ScriptedDialogService>();
    m_installed = std::make_unique<zol::ScopedDialogService>(*m_dialogs);
}

void TestLibraryFile::cleanup()
{
    // Resets in the reverse order of init. m_installed was built from m_dialogs, so it goes first;
    // the environment goes last, once nothing refers to its files.
    m_installed.reset();
    m_dialogs.reset();
    m_environment.reset();
}

void TestLibraryFile::recordBytes()
{
    // Field by field as the format lists them, offsets from the record start.
    Bytes b;
    // 2+4+2+2 bytes and three 4-byte fields make 22 here. The 24 on the next line bring the total
    // to the 46 checked below. Each le16(0xFFFF) is a true flag.
    b.le16(0xFFFF).le32(0x8000000F).le16(0xFFFF).le16(2).le32(3).le32(0x00112233).le32(0x00FFFFFF);
    b.le32(0x80000010).le32(1).le32(2).le32(4).le32(5).le32(1);
    QCOMPARE(b.data.size(), 46);
    // One flag and nine 4-byte fields: 2 + 36 = 38 bytes, bringing the offset to 84, where the
    // font begins.
    b.le16(0x0000).le32(200).le32(10).le32(0x000000FF).le32(30).le32(6).le32(20).le32(2).le32(1).le32(0);
    QCOMPARE(b.data.size(), 84); // ConfigFont
    // Two flags (4), the counted name (2 + 5), then size, two flags and weight (8): 19 bytes,
    // ending at 103, which is 98 plus the name's length.
    b.le16(0xFFFF).le16(0x0000).text("Arial").le16(12).le16(0x0000).le16(0xFFFF).le16(700);
    QCOMPARE(b.data.size(), 98 + 5); // Value
    // The double (8), four 4-byte fields (16) and a flag (2) add 26, giving 129. So the notes
    // count sits at 124 plus the name's length.
    b.f64(123.5).le32(2).le32(0x00C0C0C0).le32(8).le32(0x000000FF).le16(0xFFFF);
    QCOMPARE(b.data.size(), 124 + 5); // Notes
    // Empty notes, the description "abc" and a last empty text: 2 + 5 + 2 = 9 bytes, ending the
    // record at 138.
    b.text({}).text("abc").text({});
    const QByteArray expected = b.data;

    const ConfigRecord record = fiveLetterFontRecord();
    const QByteArray bytes = encoded(record);
    QCOMPARE(bytes.size(), 138);
    // encodedSize must agree with the number of bytes encode actually writes.
    QCOMPARE(RecordCodec::encodedSize(record), std::size_t(138));
    // Bytes 129 and 130 hold the empty notes' count, so 131 starts the description's count: 3 for
    // "abc".
    QCOMPARE(bytes.mid(131, 2), QByteArray("\x03\x00", 2));
    // The true flag at the start is stored as 0xFFFF. The false flag at offset 46 is stored as
    // zero.
    QCOMPARE(bytes.mid(0, 2), QByteArray("\xFF\xFF", 2));
    QCOMPARE(bytes.mid(46, 2), QByteArray("\x00\x00", 2));
    QCOMPARE(bytes, expected);

    // And back, through a file.
    QVERIFY(writeFile(libraryPath(), header + expected));
    ShownLibraryFile library(libraryPath());
    QCOMPARE(library.readEntry(libraryPath(), 0), LibraryOutcome::Done);
    QVERIFY(library.workingRecord() == record);
}

void TestLibraryFile::flagsRead_data()
{
    // stored is the raw 16-bit value written into every flag position; read is the value each flag
    // must then hold.
    QTest::addColumn<quint16>("stored");
    QTest::addColumn<qint16>("read");

    QTest::newRow("false") << quint16(0x0000) << qint16(0);
    QTest::newRow("true") << quint16(0xFFFF) << qint16(-1);
    // Any nonzero stored value reads as true, -1, not only 0xFFFF.
    QTest::newRow("1") << quint16(0x0001) << qint16(-1);
    QTest::newRow("0x8000") << quint16(0x8000) << qint16(-1);
    QTest::newRow("0x00FF") << quint16(0x00FF) << qint16(-1);
}

void TestLibraryFile::flagsRead()
{
    QFETCH(quint16, stored);
    QFETCH(qint16, read);

    // Every flag of the record holds the stored value.
    constexpr int flagOffsets[] = { 0, 6, 46, 84, 86, 97, 99, 127 };
    // The offsets are those of the le16 fields in recordBytes. 0 and 6 are at the start; 46, 84
    // and 86 come before the name. With the five-byte name, size sits at 95, so the flags are at
    // 97 and 99. 127 follows the weight, the double and four 4-byte fields.
    QByteArray bytes = encoded(fiveLetterFontRecord());
    for (int offset : flagOffsets)
        qToLittleEndian(stored, bytes.data() + offset);
    QVERIFY(writeFile(libraryPath(), header + bytes));

    ShownLibraryFile library(libraryPath());
    QCOMPARE(library.readEntry(libraryPath(), 0), LibraryOutcome::Done);
    const ConfigRecord &r = library.workingRecord();
    const QList<qint16> flags { r.autoRedraw, r.enabled, r.decayEnabled, r.font.bold, r.font.italic,
        r.font.strikethrough, r.font.underline, r.resetEnabled };
    // All eight flags must read alike. The le16 neighbours mousePointer and font size are checked
    // too, so a read shifted by one field would show.
    QCOMPARE(flags, QList<qint16>(8, read));
    QCOMPARE(r.mousePointer, qint16(2));
    QCOMPARE(r.font.size, qint16(12));
}

void TestLibraryFile::chineseDescriptionCountsBytes()
{
    const QString description = QStringLiteral("蓝色计数器");
    const QByteArray bytes = encoded(entry(description));
    // The notes count sits at 129, as recordBytes shows. Its 2 bytes plus 19 notes bytes (9 for
    // the prefix, 10 for the description) put the description count at 150.
    const int descriptionCount = 126 + 5 + int(std::strlen("notes of ")) + 10; // a + b
    // The count is 10: bytes, not the five characters.
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + descriptionCount), quint16(10));
    // CP936: two bytes a character.
    QCOMPARE(bytes.mid(descriptionCount + 2, 10), QByteArray("\xC0\xB6\xC9\xAB\xBC\xC6\xCA\xFD\xC6\xF7"));

    QVERIFY(writeFile(libraryPath(), header + bytes));
    ShownLibraryFile library(libraryPath());
    // Reading converts the stored bytes back into the same five characters.
    QCOMPARE(library.readLibrary(libraryPath()).descriptions, QStringList { description });
}

void TestLibraryFile::charactersOutsideTheCodePage()
{
    // Replaced as the system conversion replaces them; the count stays right.
    ConfigRecord record = entry(QStringLiteral("a\u0E01b"));
    // The unrepresentable character becomes a single '?', so the description is 3 bytes and its
    // count 3.
    QCOMPARE(QByteArray::fromStdString(record.description), QByteArray("a?b"));
    ShownLibraryFile library(libraryPath());
    // The library is missing, so the append asks to create it. The queued Yes lets it write.
    m_dialogs->answer(zol::MessageResult::Yes);
    QCOMPARE(library.appendEntry(record), LibraryOutcome::Created);
    // Reads back as stored, '?' included.
    QCOMPARE(library.readLibrary(libraryPath()).descriptions, QStringList { QStringLiteral("a?b") });
}

void TestLibraryFile::notesLineBreaks_data()
{
    // text is what is given to encodeNotes; bytes is the expected output. Every line break,
    // whether CR, LF or CR LF, becomes CR LF.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("one line") << QStringLiteral("one") << QByteArray("one");
    QTest::newRow("LF") << QStringLiteral("a\nb") << QByteArray("a\r\nb");
    QTest::newRow("CR LF kept") << QStringLiteral("a\r\nb") << QByteArray("a\r\nb");
    QTest::newRow("CR alone") << QStringLiteral("a\rb") << QByteArray("a\r\nb");
    // LF followed by CR counts as two separate breaks, not a reversed pair, so it gives two CR LF
    // pairs.
    QTest::newRow("LF CR is two breaks") << QStringLiteral("a\n\rb") << QByteArray("a\r\n\r\nb");
    QTest::newRow("empty lines and a last break") << QStringLiteral("\na\n\n") << QByteArray("\r\na\r\n\r\n");
    QTest::newRow("mixed") << QStringLiteral("a\r\nb\nc\rd") << QByteArray("a\r\nb\r\nc\r\nd");
    QTest::newRow("Chinese, in the code page")
        << QStringLiteral("第一行\n第二行")
        << QByteArray::fromStdString(RecordText::encode(QStringLiteral("第一行\r\n第二行")));
}

void TestLibraryFile::notesLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    // encodeNotes converts to the code page and normalises line breaks in one call.
    QCOMPARE(QByteArray::fromStdString(RecordText::encodeNotes(text)), bytes);
}

void TestLibraryFile::readLibrary_data()
{
    // exists false leaves the file unwritten. formatMessage says whether exactly one bad-format
    // message is expected.
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("descriptions");
    QTest::addColumn<LibraryOutcome>("outcome");
    QTest::addColumn<bool>("formatMessage");

    const QByteArray two = libraryOf({ QStringLiteral("one"), QStringLiteral("two") });
    QByteArray wrongByte = two;
    wrongByte[48] = 'v'; // "Ver" -> "ver"
    // Keeps the 50 bytes of header text and puts the records straight after them, dropping the 30
    // spaces.
    const QByteArray withoutSpaces = header.left(50) + two.mid(80);
    // A third record whose notes count runs past the end of the file.
    QByteArray countPastEnd = two + encoded(entry(QStringLiteral("three")));
    // two.size() + 129 is the third record's notes count. 0xFFFF claims far more bytes than the
    // file holds.
    qToLittleEndian(quint16(0xFFFF), countPastEnd.data() + two.size() + 124 + 5);

    QTest::newRow("missing") << false << QByteArray() << QStringList() << LibraryOutcome::Missing << false;
    // A header with no records is a valid, empty library.
    QTest::newRow("header only") << true << header << QStringList() << LibraryOutcome::Done << false;
    QTest::newRow("two records") << true << two
                                 << QStringList { QStringLiteral("one"), QStringLiteral("two") }
                                 << LibraryOutcome::Done << false;
    QTest::newRow("header off by one byte")
        << true << wrongByte << QStringList() << LibraryOutcome::BadFormat << true;
    QTest::newRow("header without its spaces")
        << true << withoutSpaces << QStringList() << LibraryOutcome::BadFormat << true;
    // One byte short of the header is a bad format, not an empty library.
    QTest::newRow("79 bytes") << true << header.left(79) << QStringList() << LibraryOutcome::BadFormat
                              << true;
    QTest::newRow("empty file") << true << QByteArray() << QStringList() << LibraryOutcome::BadFormat << true;
    // Records parsed before the damage are still listed, even though the outcome is BadFormat.
    QTest::newRow("record cut short")
        << true << two.left(two.size() - 1) << QStringList { QStringLiteral("one") }
        << LibraryOutcome::BadFormat << true;
    // A single byte after the last record makes the file bad; the two whole records are still
    // listed.
    QTest::newRow("one byte after the records")
        << true << two + 'x' << QStringList { QStringLiteral("one"), QStringLiteral("two") }
        << LibraryOutcome::BadFormat << true;
    QTest::newRow("count past the end")
        << true << countPastEnd << QStringList { QStringLiteral("one"), QStringLiteral("two") }
        << LibraryOutcome::BadFormat << true;
}

void TestLibraryFile::readLibrary()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, descriptions);
    QFETCH(LibraryOutcome, outcome);
    QFETCH(bool, formatMessage);

    // Reads a file other than the library, so the path passed to readLibrary, not the
    // constructor's, is what gets read and named in the message.
    const QString path = pathOf(QStringLiteral("other.zol"));
    if (exists)
        QVERIFY(writeFile(path, bytes));
    ShownLibraryFile library(libraryPath());
    const LibraryListing listing = library.readLibrary(path);
    QCOMPARE(listing.descriptions, descriptions);
    QCOMPARE(listing.outcome, outcome);
    // Missing files give no message. Only bad-format rows expect exactly one, and it names the
    // path that was read.
    const QStringList expected = formatMessage ? QStringList { ::formatMessage(path) } : QStringList();
    QCOMPARE(texts(m_dialogs->messages()), expected);
    if (formatMessage) {
        // The error message's title, Error icon and single OK button.
        QCOMPARE(m_dialogs->messages().first().title, QStringLiteral("错误！"));
        QCOMPARE(m_dialogs->messages().first().icon, zol::MessageIcon::Error);
        QCOMPARE(m_dialogs->messages().first().buttons, zol::MessageButtons::Ok);
    }
}

void TestLibraryFile::readEntry_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("index");
    QTest::addColumn<LibraryOutcome>("outcome");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("formatMessage");

    const QByteArray three
        = libraryOf({ QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two") });
    QByteArray wrongHeader = three;
    // Changes only the first header byte.
    wrongHeader[0] = 'b';

    QTest::newRow("first") << three << 0 << LibraryOutcome::Done << QStringLiteral("zero") << false;
    QTest::newRow("last") << three << 2 << LibraryOutcome::Done << QStringLiteral("two") << false;
    QTest::newRow("past the last") << three << 3 << LibraryOutcome::NoSuchEntry << QString() << false;
    QTest::newRow("wrong header") << wrongHeader << 1 << LibraryOutcome::BadFormat << QString() << true;
    // Cutting the last three bytes leaves entry 2 incomplete.
    QTest::newRow("entry cut short") << three.left(three.size() - 3) << 2 << LibraryOutcome::BadFormat
                                     << QString() << true;
    // Entry 1 reads Done from the same cut file: damage beyond the requested entry does not affect
    // reading it.
    QTest::newRow("whole entry before a cut")
        << three.left(three.size() - 3) << 1 << LibraryOutcome::Done << QStringLiteral("one") << false;
}

void TestLibraryFile::readEntry()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, index);
    QFETCH(LibraryOutcome, outcome);
    QFETCH(QString, description);
    QFETCH(bool, formatMessage);

    QVERIFY(writeFile(libraryPath(), bytes));
    ShownLibraryFile library(libraryPath());
    QCOMPARE(library.readEntry(libraryPath(), index), outcome);
    if (outcome == LibraryOutcome::Done) {
        // The working record holds the entry read. Its notes are checked too, since entry() built
        // them from the description.
        QCOMPARE(RecordText::decode(library.workingRecord().description), description);
        QCOMPARE(
            RecordText::decode(library.workingRecord().notes), QStringLiteral("notes of ") + description);
    }
    const QStringList expected
        = formatMessage ? QStringList { ::formatMessage(libraryPath()) } : QStringList();
    QCOMPARE(texts(m_dialogs->messages()), expected);

    // A missing file gives nothing and no message.
    QCOMPARE(library.readEntry(pathOf(QStringLiteral("none.zol")), 0), LibraryOutcome::Missing);
    QCOMPARE(texts(m_dialogs->messages()), expected);
}

void TestLibraryFile::readLibraryLeavesLastRecordInWorkingRecord()
{
    ConfigRecord last = entry(QStringLiteral("last"));
    // Non-empty reserved text, so the comparison shows it survives the read.
    last.reserved = "kept";
    QVERIFY(writeFile(libraryPath(), libraryOf({ QStringLiteral("first") }) + encoded(last)));
    ShownLibraryFile library(libraryPath());
    // A new ShownLibraryFile starts with a default-constructed working record.
    QVERIFY(library.workingRecord() == ConfigRecord());
    // After listing, the working record must equal the last record in the file, reserved text
    // included.
    library.readLibrary(libraryPath());
    QVERIFY(library.workingRecord() == last);
}

void TestLibraryFile::exportOverLongerFile()
{
    const QString path = pathOf(QStringLiteral("export.zol"));
    // The target holds three records, more than will be written. A write that did not shorten the
    // file would leave old bytes after the new record.
    QVERIFY(writeFile(path, libraryOf({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") })));
    const QStringList files = entriesOf(m_environment->path());
    ShownLibraryFile library(libraryPath());
    const ConfigRecord record = entry(QStringLiteral("exported"));
    QCOMPARE(library.writeConfigFile(path, record), LibraryOutcome::Done);
    // Exactly the header plus one record: nothing of the longer old content remains.
    QCOMPARE(readFile(path), header + encoded(record));
    // Exporting elsewhere does not create the library as a side effect.
    QVERIFY(!QFile::exists(libraryPath()));
    // No file is left behind in the folder by the export.
    QCOMPARE(entriesOf(m_environment->path()), files);
    QVERIFY(m_dialogs->messages().isEmpty());
}

void TestLibraryFile::exportToExistingLibraryIsRefused_data()
{
    QTest::addColumn<QString>("spelling");

    QTest::newRow("same text") << QStringLiteral("Zerezivu.zol");
    QTest::newRow("through ./") << QStringLiteral("./Zerezivu.zol");
    QTest::newRow("through a link") << QStringLiteral("link.zol");
}

void TestLibraryFile::exportToExistingLibraryIsRefused()
{
    QFETCH(QString, spelling);

    const QByteArray before = libraryOf({ QStringLiteral("kept") });
    QVERIFY(writeFile(libraryPath(), before));
    // link.zol points at the library, giving a third spelling of the same file.
    QVERIFY(QFile::link(libraryPath(), pathOf(QStringLiteral("link.zol"))));
    ShownLibraryFile library(libraryPath());
    // Every spelling is refused, so the check compares the file reached, not the text of the path.
    QCOMPARE(
        library.writeConfigFile(pathOf(spelling), entry(QStringLiteral("new"))), LibraryOutcome::Refused);
    // The library keeps its bytes.
    QCOMPARE(readFile(libraryPath()), before);
    // The message names the library path, not the spelling that was given.
    QCOMPARE(texts(m_dialogs->messages()),
        QStringList { QStringLiteral("不能覆盖库文件！ ") + libraryPath() + cr
            + QStringLiteral("请选择其它文件名！") });
    QCOMPARE(m_dialogs->messages().first().title, QStringLiteral("错误！"));
}

void TestLibraryFile::exportCreatesMissingLibrary()
{
    // The caller lists the new entry, so list and file stay in step.
    const QStringList files = entriesOf(m_environment->path());
    ShownLibraryFile library(libraryPath());
    const ConfigRecord record = entry(QStringLiteral("first"));
    // Writing to the library path while it is missing reports Created instead of Done, and asks no
    // question.
    QCOMPARE(library.writeConfigFile(libraryPath(), record), LibraryOutcome::Created);
    QCOMPARE(readFile(libraryPath()), header + encoded(record));
    // The only new name in the folder is the library; no temporary file remains.
    QCOMPARE(
        entriesOf(m_environment->path()), sorted(files + QStringList { QStringLiteral("Zerezivu.zol") }));
    QVERIFY(m_dialogs->messages().isEmpty());
}

void TestLibraryFile::appendToLibrary()
{
    const QByteArray before = libraryOf({ QStringLiteral("zero") });
    QVERIFY(writeFile(libraryPath(), before));
    ShownLibraryFile library(libraryPath());
    const ConfigRecord record = entry(QStringLiteral("one"));
    QCOMPARE(library.appendEntry(record), LibraryOutcome::Done);
    // The new record is added after the old bytes, which stay exactly as they were.
    QCOMPARE(readFile(libraryPath()), before + encoded(record));
    QVERIFY(m_dialogs->messages().isEmpty());
}

void TestLibraryFile::appendToMissingLibrary_data()
{
    QTest::addColumn<zol::MessageResult>("answer");
    QTest::addColumn<LibraryOutcome>("outcome");

    QTest::newRow("No") << zol::MessageResult::No << LibraryOutcome::Declined;
    QTest::newRow("Yes") << zol::MessageResult::Yes << LibraryOutcome::Created;
}

void TestLibraryFile::appendToMissingLibrary()
{
    QFETCH(zol::MessageResult, answer);
    QFETCH(LibraryOutcome, outcome);

    ShownLibraryFile library(libraryPath());
    const ConfigRecord record = entry(QStringLiteral("first"));
    // The single scripted answer is taken by the create question.
    m_dialogs->answer(answer);
    QCOMPARE(library.appendEntry(record), outcome);

    const QList<zol::MessageRequest> messages = m_dialogs->messages();
    // Exactly one message: the question, with its title, Question icon and Yes and No buttons.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().text, createQuestion(libraryPath()));
    QCOMPARE(messages.first().title, QStringLiteral("创建？"));
    QCOMPARE(messages.first().icon, zol::MessageIcon::Question);
    QCOMPARE(messages.first().buttons, zol::MessageButtons::YesNo);
    if (answer == zol::MessageResult::No)
        QVERIFY(!QFile::exists(libraryPath()));
    else
        QCOMPARE(readFile(libraryPath()), header + encoded(record));
}

void TestLibraryFile::appendToMalformedLibrary_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray two = libraryOf({ QStringLiteral("one"), QStringLiteral("two") });
    QTest::newRow("shorter than the header") << header.left(10);
    QTest::newRow("empty") << QByteArray();
    // Only the first seven bytes change.
    QTest::newRow("wrong header") << QByteArray(two).replace(0, 7, "Brantoz");
    // Five bytes short at the end, so the last record is incomplete.
    QTest::newRow("last record cut short") << two.left(two.size() - 5);
}

void TestLibraryFile::appendToMalformedLibrary()
{
    QFETCH(QByteArray, bytes);

    QVERIFY(writeFile(libraryPath(), bytes));
    ShownLibraryFile library(libraryPath());
    // Appending to a damaged file is refused with BadFormat instead of adding bytes after the
    // damage.
    QCOMPARE(library.appendEntry(entry(QStringLiteral("new"))), LibraryOutcome::BadFormat);
    // The file is untouched and the only message is the bad-format one.
    QCOMPARE(readFile(libraryPath()), bytes);
    QCOMPARE(texts(m_dialogs->messages()), QStringList { formatMessage(libraryPath()) });
}

void TestLibraryFile::rewriteEntryTwoOfFive_data()
{
    QTest::addColumn<bool>("replace");

    QTest::newRow("replace") << true;
    QTest::newRow("remove") << false;
}

void TestLibraryFile::rewriteEntryTwoOfFive()
{
    QFETCH(bool, replace);

    QList<QByteArray> records;
    for (const char *name : { "zero", "one", "two", "three", "four" })
        records.append(encoded(entry(QLatin1String(name))));
    // Record 3 holds a flag that no writer of this system makes; it is
    // copied as it stands.
    records[3][0] = '\x01';
    records[3][1] = '\x00';
    // Reading would turn 0x0001 into -1, as flagsRead shows, and encoding -1 gives 0xFFFF. The
    // expected bytes below therefore show that records 3 and 4 are carried over byte for byte, not
    // re-encoded.
    QVERIFY(writeFile(libraryPath(), header + records.join()));
    const QStringList files = entriesOf(m_environment->path());

    ShownLibraryFile library(libraryPath());
    // Digit count 3 instead of 8, so the replacement differs from all five records.
    const ConfigRecord replacement = entry(QStringLiteral("new two"), 3);
    // Both calls rewrite entry 2 of five. The rows differ only in whether a record takes its
    // place.
    const LibraryOutcome outcome = replace ? library.replaceEntry(2, replacement) : library.removeEntry(2);
    QCOMPARE(outcome, LibraryOutcome::Done);

    // Records 0 and 1 come through unchanged, ahead of the replacement or the gap.
    QByteArray expected = header + records[0] + records[1];
    if (replace)
        expected += encoded(replacement);
    expected += records[3] + records[4];
    QCOMPARE(readFile(libraryPath()), expected);
    // The rewrite leaves no extra file beside the library.
    QCOMPARE(entriesOf(m_environment->path()), files);
    QVERIFY(m_dialogs->messages().isEmpty());
}

void TestLibraryFile::removeOnlyEntry()
{
    QVERIFY(writeFile(libraryPath(), libraryOf({ QStringLiteral("only") })));
    ShownLibraryFile library(libraryPath());
    QCOMPARE(library.removeEntry(0), LibraryOutcome::Done);
    // Removing the last entry leaves the header alone. That is still a valid library, not an empty
    // or deleted file.
    QCOMPARE(readFile(libraryPath()), header);
    QCOMPARE(QFileInfo(libraryPath()).size(), 80);
}

void TestLibraryFile::rewritePastLastEntry()
{
    const QByteArray before = libraryOf({ QStringLiteral("zero"), QStringLiteral("one") });
    QVERIFY(writeFile(libraryPath(), before));
    const QStringList files = entriesOf(m_environment->path());
    ShownLibraryFile library(libraryPath());
    // Index 2 is one past the last of two entries, and index 5 is further out. Both give
    // NoSuchEntry with no write.
    QCOMPARE(library.removeEntry(2), LibraryOutcome::NoSuchEntry);
    QCOMPARE(library.replaceEntry(5, entry(QStringLiteral("x"))), LibraryOutcome::NoSuchEntry);
    QCOMPARE(readFile(libraryPath()), before);
    QCOMPARE(entriesOf(m_environment->path()), files);
}

void TestLibraryFile::rewriteOfMalformedLibrary()
{
    // Nothing after the damage could be copied, so nothing is changed.
    const QByteArray two = libraryOf({ QStringLiteral("zero"), QStringLiteral("one") });
    // Two bytes short, so the second record is incomplete.
    const QByteArray damaged = two.left(two.size() - 2);
    QVERIFY(writeFile(libraryPath(), damaged));
    const QStringList files = entriesOf(m_environment->path());
    ShownLibraryFile library(libraryPath());
    // Even entry 0, which lies before the damage, cannot be removed.
    QCOMPARE(library.removeEntry(0), LibraryOutcome::BadFormat);
    QCOMPARE(readFile(libraryPath()), damaged);
    QCOMPARE(entriesOf(m_environment->path()), files);
    QCOMPARE(texts(m_dialogs->messages()), QStringList { formatMessage(libraryPath()) });
}

void TestLibraryFile::importAnsweringNoThenYes()
{
    const QString source = pathOf(QStringLiteral("three.zol"));
    QVERIFY(writeFile(
        source, libraryOf({ QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") })));
    ShownLibraryFile library(libraryPath());
    // Answers are queued in order: No for the first question, Yes for the second.
    m_dialogs->answer(zol::MessageResult::No);
    m_dialogs->answer(zol::MessageResult::Yes);

    const LibraryListing imported = library.importLibrary(source);
    QCOMPARE(imported.outcome, LibraryOutcome::Done);
    // Only the records actually written are listed. "one" was declined, so it is not.
    QCOMPARE(imported.descriptions, (QStringList { QStringLiteral("two"), QStringLiteral("three") }));
    // Asked for the first two records; the third found the library made.
    QCOMPARE(texts(m_dialogs->messages()), QStringList(2, createQuestion(libraryPath())));
    // The declined record is absent, so the library starts with "two".
    QCOMPARE(readFile(libraryPath()),
        header + encoded(entry(QStringLiteral("two"))) + encoded(entry(QStringLiteral("three"))));
    // A library made by an import reads back.
    QCOMPARE(library.readLibrary(libraryPath()).descriptions, imported.descriptions);
}

void TestLibraryFile::importIntoLibrary()
{
    const QByteArray before = libraryOf({ QStringLiteral("mine") });
    QVERIFY(writeFile(libraryPath(), before));
    const QString source = pathOf(QStringLiteral("two.zol"));
    ConfigRecord reserved = entry(QStringLiteral("b"));
    // Reserved text, and the empty description on the next record, show that import keeps records
    // as they stand.
    reserved.reserved = "from elsewhere";
    ConfigRecord unnamed = entry(QString());
    QVERIFY(writeFile(source, header + encoded(reserved) + encoded(unnamed)));

    ShownLibraryFile library(libraryPath());
    const LibraryListing imported = library.importLibrary(source);
    // An empty description is listed as an empty string.
    QCOMPARE(imported.descriptions, (QStringList { QStringLiteral("b"), QString() }));
    // Both imported records follow the existing one, byte for byte.
    QCOMPARE(readFile(libraryPath()), before + encoded(reserved) + encoded(unnamed));
    QVERIFY(m_dialogs->messages().isEmpty());
}

void TestLibraryFile::importOfLibraryItself_data()
{
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<bool>("libraryExists");

    QTest::newRow("same text") << QStringLiteral("Zerezivu.zol") << true;
    QTest::newRow("same text, no library") << QStringLiteral("Zerezivu.zol") << false;
    QTest::newRow("through a link") << QStringLiteral("link.zol") << true;
}

void TestLibraryFile::importOfLibraryItself()
{
    QFETCH(QString, spelling);
    QFETCH(bool, libraryExists);

    const QByteArray before = libraryOf({ QStringLiteral("mine") });
    if (libraryExists)
        QVERIFY(writeFile(libraryPath(), before));
    // The link is made even when the library is missing; it then leads nowhere.
    QVERIFY(QFile::link(libraryPath(), pathOf(QStringLiteral("link.zol"))));
    ShownLibraryFile library(libraryPath());
    // Refused in every row, even when the library does not exist yet.
    const LibraryListing imported = library.importLibrary(pathOf(spelling));
    QCOMPARE(imported.outcome, LibraryOutcome::Refused);
    QVERIFY(imported.descriptions.isEmpty());
    QCOMPARE(texts(m_dialogs->messages()), QStringList { QStringLiteral("不能导入相同的库文件") });
    QCOMPARE(m_dialogs->messages().first().title, QStringLiteral("错误！"));
    // The library is unchanged, or there is still none when there was none before.
    QCOMPARE(readFile(libraryPath()), libraryExists ? before : QByteArray());
}

void TestLibraryFile::importOfMalformedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray three = libraryOf({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    // The header's last byte, a space, becomes a tab.
    QTest::newRow("header off by one byte") << QByteArray(three).replace(79, 1, "\t");
    // The header text without its 30 spaces.
    QTest::newRow("header without its spaces") << header.left(50) + three.mid(80);
    QTest::newRow("last record cut short") << three.left(three.size() - 1);
}

void TestLibraryFile::importOfMalformedFile()
{
    QFETCH(QByteArray, bytes);

    const QString source = pathOf(QStringLiteral("broken.zol"));
    QVERIFY(writeFile(source, bytes));
    ShownLibraryFile library(libraryPath());
    const LibraryListing imported = library.importLibrary(source);
    QCOMPARE(imported.outcome, LibraryOutcome::BadFormat);
    QVERIFY(imported.descriptions.isEmpty());
    // Refused before anything was asked or written.
    QCOMPARE(texts(m_dialogs->messages()), QStringList { formatMessage(source) });
    // No create question was asked and no library was made.
    QVERIFY(!QFile::exists(libraryPath()));
}

void TestLibraryFile::importOfMissingFile()
{
    ShownLibraryFile library(libraryPath());
    // A missing source gives Missing and no message, the same silence as readEntry shows for a
    // missing file.
    const LibraryListing imported = library.importLibrary(pathOf(QStringLiteral("none.zol")));
    QCOMPARE(imported.outcome, LibraryOutcome::Missing);
    QVERIFY(imported.descriptions.isEmpty());
    QVERIFY(m_dialogs->messages().isEmpty());
}

void TestLibraryFile::oversizedText_data()
{
    // field selects notes (0), description (1) or font name (2). name is that field's name in the
    // message, empty for the row that must be accepted.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("name");

    // 65536 is one more than a 16-bit count can hold.
    QTest::newRow("notes of 65536 bytes") << 0 << 65536 << QStringLiteral("备注");
    QTest::newRow("description of 65536 bytes") << 1 << 65536 << QStringLiteral("描述");
    QTest::newRow("font name of 70000 bytes") << 2 << 70000 << QStringLiteral("字体名称");
    // 65535 is the largest count, and a text of that size must still be written.
    QTest::newRow("notes of 65535 bytes") << 0 << 65535 << QString();
}

void TestLibraryFile::oversizedText()
{
    QFETCH(int, field);
    QFETCH(int, bytes);
    QFETCH(QString, name);

    ConfigRecord record = entry(QStringLiteral("big"));
    // A reference to the chosen text, so one assign fills whichever field the row names.
    std::string &text = field == 0 ? record.notes : field == 1 ? record.description : record.font.name;
    text.assign(std::size_t(bytes), 'n');
    const QByteArray before = libraryOf({ QStringLiteral("zero"), QStringLiteral("one") });
    QVERIFY(writeFile(libraryPath(), before));
    const QString exported = pathOf(QStringLiteral("export.zol"));
    ShownLibraryFile library(libraryPath());

    // A braced list evaluates its elements in order: append, then replace of entry 1, then export.
    // In the accepted row the append has already added a third entry before the replace.
    const QList<LibraryOutcome> outcomes { library.appendEntry(record), library.replaceEntry(1, record),
        library.writeConfigFile(exported, record) };
    if (name.isEmpty()) {
        // The largest text that fits its count.
        QCOMPARE(outcomes,
            (QList<LibraryOutcome> { LibraryOutcome::Done, LibraryOutcome::Done, LibraryOutcome::Done }));
        // The exported copy decodes to the full record, all 65535 bytes included.
        QCOMPARE(library.readEntry(exported, 0), LibraryOutcome::Done);
        QVERIFY(library.workingRecord() == record);
        return;
    }
    // Each of the three calls is refused before writing anything.
    QCOMPARE(outcomes, QList<LibraryOutcome>(3, LibraryOutcome::Refused));
    // The library and the export target are both untouched.
    QCOMPARE(readFile(libraryPath()), before);
    QVERIFY(!QFile::exists(exported));
    // The message names the field, and the same message appears for each of the three operations.
    const QString message
        = name + QStringLiteral("太长，不能写入文件！") + cr + QStringLiteral("每段文本最多 65535 字节。");
    QCOMPARE(texts(m_dialogs->messages()), QStringList(3, message));
}

void TestLibraryFile::readOnlyFolder()
{
    const QString folder = pathOf(QStringLiteral("readonly"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("Zerezivu.zol"));
    const QByteArray before = libraryOf({ QStringLiteral("zero"), QStringLiteral("one") });
    QVERIFY(writeFile(path, before));
    // The library file itself is read-only for everyone.
    QVERIFY(QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // The owner may list and enter the folder, but cannot create or delete files in it.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString exported = QDir(folder).filePath(QStringLiteral("export.zol"));
    const QString missing = QDir(folder).filePath(QStringLiteral("sub/Zerezivu.zol"));
    const QStringList files = entriesOf(folder);

    QList<LibraryOutcome> outcomes;
    QStringList listed;
    {
        // Drops the permission overrides for this scope, so even root is bound by the folder's
        // bits.
        WithoutPermissionOverride asUser;
        QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
        // If a file can still be created, the restriction does not hold. The folder is made
        // writable again so it can be deleted, and the test is skipped.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(
                folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("this process may write into read-only folders");
        }
        ShownLibraryFile library(path);
        // Reading still works in a folder that cannot be written.
        listed = library.readLibrary(path).descriptions;
        outcomes << library.appendEntry(entry(QStringLiteral("new")));
        outcomes << library.replaceEntry(0, entry(QStringLiteral("new")));
        outcomes << library.removeEntry(1);
        outcomes << library.writeConfigFile(exported, entry(QStringLiteral("new")));
        // A library inside a subfolder that does not exist.
        ShownLibraryFile notThere(missing);
        // Yes to the create question, so the append goes on to the write that fails.
        m_dialogs->answer(zol::MessageResult::Yes);
        outcomes << notThere.appendEntry(entry(QStringLiteral("new")));
    }
    // Made writable again once the overrides are back, so the environment can delete the folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(listed, (QStringList { QStringLiteral("zero"), QStringLiteral("one") }));
    // All five attempts fail; none is refused or declined.
    QCOMPARE(outcomes, QList<LibraryOutcome>(5, LibraryOutcome::Failed));
    QCOMPARE(readFile(path), before);
    QVERIFY(!QFile::exists(exported));
    // No attempt leaves a file in the folder.
    QCOMPARE(entriesOf(folder), files);
    const QString denied = cr + QString::fromLocal8Bit(std::strerror(EACCES));
    // In order: three EACCES messages naming the library (append, replace, remove), one naming the
    // export, the create question, then an ENOENT message for the missing subfolder.
    const QStringList expected { QStringLiteral("不能写入文件！ ") + path + denied,
        QStringLiteral("不能写入文件！ ") + path + denied, QStringLiteral("不能写入文件！ ") + path + denied,
        QStringLiteral("不能写入文件！ ") + exported + denied, createQuestion(missing),
        QStringLiteral("不能写入文件！ ") + missing + cr + QString::fromLocal8Bit(std::strerror(ENOENT)) };
    QCOMPARE(texts(m_dialogs->messages()), expected);
}

void TestLibraryFile::unreadableFile()
{
    // A folder in place of a file: every reader says it cannot read it.
    const QString folder = pathOf(QStringLiteral("folder.zol"));
    QVERIFY(QDir().mkpath(folder));
    ShownLibraryFile library(libraryPath());
    // Each of the three readers must fail on the folder.
    QCOMPARE(library.readLibrary(folder).outcome, LibraryOutcome::Failed);
    QCOMPARE(library.readEntry(folder, 0), LibraryOutcome::Failed);
    QCOMPARE(library.importLibrary(folder).outcome, LibraryOutcome::Failed);
    const QString message
        = QStringLiteral("不能读取文件！ ") + folder + cr + QString::fromLocal8Bit(std::strerror(EISDIR));
    // Three identical messages, one per reader, each carrying EISDIR.
    QCOMPARE(texts(m_dialogs->messages()), QStringList(3, message));
}

void TestLibraryFile::fullDiskDuringRewrite()
{
    const QByteArray before = libraryOf(
        { QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") });
    QVERIFY(writeFile(libraryPath(), before));
    const QStringList files = entriesOf(m_environment->path());
    ShownLibraryFile library(libraryPath());
    LibraryOutcome outcome;
    {
        // The limit is half the library's size, so a complete rewritten copy cannot be written.
        FileSizeLimit diskFull(rlim_t(before.size() / 2));
        outcome = library.replaceEntry(0, entry(QStringLiteral("new")));
    }
    QCOMPARE(outcome, LibraryOutcome::Failed);
    // The library is unchanged, and the folder holds the same names as before: nothing
    // half-written remains.
    QCOMPARE(readFile(libraryPath()), before);
    QCOMPARE(entriesOf(m_environment->path()), files);
    QCOMPARE(texts(m_dialogs->messages()),
        QStringList { QStringLiteral("不能写入文件！ ") + libraryPath() + cr
            + QString::fromLocal8Bit(std::strerror(EFBIG)) });
}

void TestLibraryFile::fullDiskDuringAppend()
{
    const QByteArray before = libraryOf({ QStringLiteral("zero") });
    QVERIFY(writeFile(libraryPath(), before));
    ShownLibraryFile library(libraryPath());
    LibraryOutcome outcome;
    {
        // Room for the old bytes plus 50 more, which is less than one encoded record, so only part
        // of the record fits before the write fails.
        FileSizeLimit diskFull(rlim_t(before.size() + 50));
        outcome = library.appendEntry(entry(QStringLiteral("one")));
    }
    QCOMPARE(outcome, LibraryOutcome::Failed);
    // The part of the record that fit is cut away again.
    QCOMPARE(readFile(libraryPath()), before);
    // One message, for the failed write.
    QCOMPARE(m_dialogs->messages().size(), 1);
}

void TestLibraryFile::processEndingBeforeRename()
{
    const QByteArray before = libraryOf(
        { QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") });
    QVERIFY(writeFile(libraryPath(), before));
    const QStringList files = entriesOf(m_environment->path());
    const rlim_t limit = rlim_t(before.size() / 2);

    // The child process is ended by the kernel (SIGXFSZ) in the middle of
    // writing the temporary file.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Sets both the hard and soft limit, in the child only.
        const rlimit small { limit, limit };
        setrlimit(RLIMIT_FSIZE, &small);
        // Restores the default action for SIGXFSZ, so crossing the limit ends the child instead of
        // making the write fail.
        std::signal(SIGXFSZ, SIG_DFL);
        ShownLibraryFile library(LibraryLocation::libraryPath());
        library.removeEntry(0);
        // Reached only if the removal never crossed the limit. The checks below expect the signal
        // instead.
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // The child must have been ended by SIGXFSZ, not by a normal exit.
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGXFSZ);

    // The child died while writing, and the library still holds its old bytes.
    QCOMPARE(readFile(libraryPath()), before);
    // The half-written temporary file is left beside the library, under a
    // name of its own.
    QStringList left = entriesOf(m_environment->path());
    // Removes the names that existed before, leaving only what the child made.
    for (const QString &name : files)
        left.removeOne(name);
    QCOMPARE(left.size(), 1);
    // The leftover's name must match the pattern. On failure, the message shows the name that was
    // found.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^~Zerezivu-[A-Za-z0-9]{6}\\.tmp$")).match(left.first()).hasMatch(),
        qPrintable(left.first()));
    const QString halfWritten = pathOf(left.first());
    // The leftover holds exactly as many bytes as the limit allowed.
    QCOMPARE(QFileInfo(halfWritten).size(), qint64(limit));
    const QByteArray halfWrittenBytes = readFile(halfWritten);

    // It is harmless: no later write opens it, and the next rewrite works.
    ShownLibraryFile library(libraryPath());
    // A later removal in this process works despite the leftover.
    QCOMPARE(library.removeEntry(0), LibraryOutcome::Done);
    QCOMPARE(library.readLibrary(libraryPath()).descriptions,
        (QStringList { QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") }));
    // The leftover is not touched, byte for byte.
    QCOMPARE(readFile(halfWritten), halfWrittenBytes);
    // The leftover is still present, and the removal added no other file.
    QCOMPARE(entriesOf(m_environment->path()), sorted(files + left));
}

void TestLibraryFile::failedWriteLeavesNoTemporaryFile_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("error");

    // Each row gives the operation, its target and the errno its message must carry.
    QTest::newRow("export onto a folder")
        << QStringLiteral("export") << QStringLiteral("folder.zol") << EISDIR;
    QTest::newRow("export, disk full") << QStringLiteral("export") << QStringLiteral("export.zol") << EFBIG;
    // loop.zol and round.zol point at each other, so opening either one through the links fails
    // with ELOOP.
    QTest::newRow("export through a loop of links")
        << QStringLiteral("export") << QStringLiteral("loop.zol") << ELOOP;
    // Creates the missing library after a Yes, with the disk full.
    QTest::newRow("library created, disk full")
        << QStringLiteral("create") << QStringLiteral("Zerezivu.zol") << EFBIG;
}

void TestLibraryFile::failedWriteLeavesNoTemporaryFile()
{
    QFETCH(QString, operation);
    QFETCH(QString, target);
    QFETCH(int, error);

    const QByteArray before = libraryOf({ QStringLiteral("old"), QStringLiteral("older") });
    // export.zol already holds a library, so the disk-full export must leave its old bytes in
    // place.
    QVERIFY(writeFile(pathOf(QStringLiteral("export.zol")), before));
    QVERIFY(QDir().mkpath(pathOf(QStringLiteral("folder.zol"))));
    // The link texts are relative and resolve inside the test's folder.
    QVERIFY(QFile::link(QStringLiteral("round.zol"), pathOf(QStringLiteral("loop.zol"))));
    QVERIFY(QFile::link(QStringLiteral("loop.zol"), pathOf(QStringLiteral("round.zol"))));
    const QStringList files = entriesOf(m_environment->path());

    ShownLibraryFile library(libraryPath());
    LibraryOutcome outcome;
    {
        // Room for the header and part of the record.
        FileSizeLimit diskFull(rlim_t(error == EFBIG ? header.size() + 20 : RLIM_INFINITY));
        if (operation == QLatin1String("export")) {
            outcome = library.writeConfigFile(pathOf(target), entry(QStringLiteral("new")));
        } else {
            // The create row starts with the library missing, so the append asks; Yes leads it to
            // the write that fails.
            m_dialogs->answer(zol::MessageResult::Yes);
            outcome = library.appendEntry(entry(QStringLiteral("new")));
        }
    }
    QCOMPARE(outcome, LibraryOutcome::Failed);
    // No name is added: no temporary file, no half-made library and no new export.
    QCOMPARE(entriesOf(m_environment->path()), files);
    QCOMPARE(readFile(pathOf(QStringLiteral("export.zol"))), before);
    // The last message names the target and its errno. In the create row it follows the create
    // question.
    QCOMPARE(texts(m_dialogs->messages()).last(),
        QStringLiteral("不能写入文件！ ") + pathOf(target) + cr
            + QString::fromLocal8Bit(std::strerror(error)));
}

void TestLibraryFile::writeThroughLink_data()
{
    QTest::addColumn<QString>("operation");
    // Where the link points; %DIR is the test's folder.
    QTest::addColumn<QString>("linkText");
    // chained means the link points at hop.zol, which in turn points where linkText says.
    QTest::addColumn<bool>("chained");

    const QString relative = QStringLiteral("shared/real.zol");
    // The absolute form, with %DIR replaced by the test's folder at run time.
    const QString absolute = QStringLiteral("%DIR/shared/real.zol");
    QTest::newRow("remove, relative link") << QStringLiteral("remove") << relative << false;
    QTest::newRow("remove, absolute link") << QStringLiteral("remove") << absolute << false;
    QTest::newRow("remove, link to a link") << QStringLiteral("remove") << relative << true;
    QTest::newRow("replace, relative link") << QStringLiteral("replace") << relative << false;
    QTest::newRow("replace, link to a link") << QStringLiteral("replace") << absolute << true;
    QTest::newRow("append, relative link") << QStringLiteral("append") << relative << false;
    QTest::newRow("export over a link") << QStringLiteral("export") << relative << false;
    QTest::newRow("export over a link to a link") << QStringLiteral("export") << absolute << true;
    QTest::newRow("library created through a link to no file")
        << QStringLiteral("create") << relative << false;
}

void TestLibraryFile::writeThroughLink()
{
    QFETCH(QString, operation);
    QFETCH(QString, linkText);
    QFETCH(bool, chained);

    // The shared library is shared/real.zol, with permissions of its own;
    // the library path, or the exported file, is a link to it.
    const QString real = pathOf(QStringLiteral("shared/real.zol"));
    QVERIFY(QDir().mkpath(pathOf(QStringLiteral("shared"))));
    const bool create = operation == QLatin1String("create");
    const QByteArray before = libraryOf({ QStringLiteral("zero"), QStringLiteral("one") });
    // A mode set on the shared file so the check below can see whether the rewrite kept it.
    constexpr mode_t sharedMode = 0604;
    if (!create) {
        QVERIFY(writeFile(real, before));
        // chmod runs after writing, so real.zol starts out with exactly this mode.
        QCOMPARE(::chmod(QFile::encodeName(real).constData(), sharedMode), 0);
    }
    const bool exporting = operation == QLatin1String("export");
    const QString link = exporting ? pathOf(QStringLiteral("out.zol")) : libraryPath();
    // Edits the QFETCH local in place and converts it to the local 8-bit encoding for symlink.
    const QByteArray text = linkText.replace(QLatin1String("%DIR"), m_environment->path()).toLocal8Bit();
    if (chained) {
        QCOMPARE(
            ::symlink(text.constData(), QFile::encodeName(pathOf(QStringLiteral("hop.zol"))).constData()), 0);
        // The relative text hop.zol is resolved from the link's own folder.
        QCOMPARE(::symlink("hop.zol", QFile::encodeName(link).constData()), 0);
    } else {
        QCOMPARE(::symlink(text.constData(), QFile::encodeName(link).constData()), 0);
    }
    const QStringList files = entriesOf(m_environment->path());

    ShownLibraryFile library(libraryPath());
    const ConfigRecord record = entry(QStringLiteral("new"));
    LibraryOutcome outcome = LibraryOutcome::Failed;
    QByteArray expected;
    if (operation == QLatin1String("remove")) {
        outcome = library.removeEntry(0);
        // Removing entry 0 leaves a library holding only "one".
        expected = libraryOf({ QStringLiteral("one") });
    } else if (operation == QLatin1String("replace")) {
        outcome = library.replaceEntry(0, record);
        expected = header + encoded(record) + encoded(entry(QStringLiteral("one")));
    } else if (operation == QLatin1String("append")) {
        outcome = library.appendEntry(record);
        expected = before + encoded(record);
    } else if (exporting) {
        outcome = library.writeConfigFile(link, record);
        expected = header + encoded(record);
    } else {
        m_dialogs->answer(zol::MessageResult::Yes);
        QCOMPARE(library.appendEntry(record), LibraryOutcome::Created);
        // Created counts as success here, so outcome is set to Done and the shared check below
        // applies.
        outcome = LibraryOutcome::Done;
        expected = header + encoded(record);
    }
    QCOMPARE(outcome, LibraryOutcome::Done);

    // The link is still a link to the same file, which holds the new content.
    QVERIFY(QFileInfo(link).isSymLink());
    // Through every hop, the link still reaches real.zol.
    QCOMPARE(QFileInfo(link).canonicalFilePath(), QFileInfo(real).canonicalFilePath());
    QCOMPARE(readFile(real), expected);
    if (!create) {
        struct stat info
        {
        };
        QCOMPARE(::stat(QFile::encodeName(real).constData(), &info), 0);
        // The mode is kept as set; only the permission bits are compared.
        QCOMPARE(info.st_mode & 07777, sharedMode);
    }
    // Nothing is left beside the link or beside the file.
    QCOMPARE(entriesOf(m_environment->path()), files);
    // shared holds only real.zol, so nothing was left beside the real file either.
    QCOMPARE(entriesOf(pathOf(QStringLiteral("shared"))), QStringList { QStringLiteral("real.zol") });
    // In the create row the list holds the create question, so the empty-list check is skipped
    // there.
    if (operation != QLatin1String("create"))
        QVERIFY(m_dialogs->messages().isEmpty());
}

void TestLibraryFile::rewriteKeepsOwner()
{
    // A library that belongs to someone else stays theirs when a process
    // that may give files away (root) rewrites it.
    if (::geteuid() != 0)
        QSKIP("only root may give a file to another owner");
    // An owner and group other than root's.
    constexpr uid_t otherUser = 65534;
    constexpr gid_t otherGroup = 65534;
    QVERIFY(writeFile(libraryPath(), libraryOf({ QStringLiteral("zero"), QStringLiteral("one") })));
    const QByteArray path = QFile::encodeName(libraryPath());
    QCOMPARE(::chown(path.constData(), otherUser, otherGroup), 0);
    // A mode the check below can tell apart from a freshly made file's.
    QCOMPARE(::chmod(path.constData(), 0640), 0);

    ShownLibraryFile library(libraryPath());
    QCOMPARE(library.removeEntry(0), LibraryOutcome::Done);
    QCOMPARE(readFile(libraryPath()), libraryOf({ QStringLiteral("one") }));
    struct stat info
    {
    };
    QCOMPARE(::stat(path.constData(), &info), 0);
    // Owner, group and mode must all survive the removal.
    QCOMPARE(info.st_uid, otherUser);
    QCOMPARE(info.st_gid, otherGroup);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
}

void TestLibraryFile::temporaryFileNeverClobbers_data()
{
    QTest::addColumn<QString>("operation");

    QTest::newRow("replace") << QStringLiteral("replace");
    QTest::newRow("remove") << QStringLiteral("remove");
    QTest::newRow("export over a file") << QStringLiteral("export");
    QTest::newRow("export to a new file") << QStringLiteral("export new");
    QTest::newRow("library created") << QStringLiteral("create");
}

void TestLibraryFile::temporaryFileNeverClobbers()
{
    QFETCH(QString, operation);

    // The user's own files under the names a temporary file might take.
    const QByteArray mine = QByteArrayLiteral("the user's own file\r\n");
    // A plain file under a name a temporary file might take.
    const QString oldName = pathOf(QStringLiteral("~Zerezivu.tmp"));
    const QString exportName = pathOf(QStringLiteral("~export.tmp"));
    const QString victim = pathOf(QStringLiteral("victim.txt"));
    QVERIFY(writeFile(oldName, mine));
    QVERIFY(writeFile(victim, mine));
    // ~export.tmp is a link to victim.txt, so writing through that name would change victim.txt.
    QVERIFY(QFile::link(QStringLiteral("victim.txt"), exportName));
    const QString exported = pathOf(QStringLiteral("export.zol"));
    const QByteArray before = libraryOf({ QStringLiteral("zero"), QStringLiteral("one") });
    // The create row leaves the library missing.
    if (operation != QLatin1String("create"))
        QVERIFY(writeFile(libraryPath(), before));
    // "export" writes over an existing file. "export new" writes export.zol, which does not exist
    // yet.
    if (operation == QLatin1String("export"))
        QVERIFY(writeFile(exported, before));
    QStringList files = entriesOf(m_environment->path());

    ShownLibraryFile library(libraryPath());
    const ConfigRecord record = entry(QStringLiteral("new"));
    LibraryOutcome outcome = LibraryOutcome::Failed;
    if (operation == QLatin1String("replace")) {
        outcome = library.replaceEntry(1, record);
    } else if (operation == QLatin1String("remove")) {
        outcome = library.removeEntry(1);
    } else if (operation.startsWith(QLatin1String("export"))) {
        outcome = library.writeConfigFile(exported, record);
        // A new export adds export.zol to the expected names.
        if (!files.contains(QStringLiteral("export.zol")))
            files = sorted(files + QStringList { QStringLiteral("export.zol") });
    } else {
        m_dialogs->answer(zol::MessageResult::Yes);
        outcome = library.appendEntry(record);
        // After creation, the library is the only new name.
        files = sorted(files + QStringList { QStringLiteral("Zerezivu.zol") });
    }
    QVERIFY(LibraryFile::wasWritten(outcome));

    // The user's files and the link must come through untouched.
    QCOMPARE(readFile(oldName), mine);
    QVERIFY(QFileInfo(exportName).isSymLink());
    QCOMPARE(readFile(victim), mine);
    // No name is left over besides the expected new file.
    QCOMPARE(entriesOf(m_environment->path()), files);
}

void TestLibraryFile::location_data()
{
    QTest::addColumn<bool>("libraryDirSet");
    // controlFolder is the folder passed to folderFor, relative to the test's folder, or empty for
    // none. expected is where the library folder must end up.
    QTest::addColumn<QString>("controlFolder");
    QTest::addColumn<QString>("expected");

    // ZOL_LIBRARY_DIR wins even over a writable control folder.
    QTest::newRow("ZOL_LIBRARY_DIR") << true << QStringLiteral("control") << QStringLiteral("dir");
    QTest::newRow("writable control folder")
        << false << QStringLiteral("control") << QStringLiteral("control");
    // A control folder that does not exist falls back to zol under XDG_DATA_HOME.
    QTest::newRow("control folder missing") << false << QStringLiteral("gone") << QStringLiteral("data/zol");
    QTest::newRow("control folder unknown") << false << QString() << QStringLiteral("data/zol");
}

void TestLibraryFile::location()
{
    QFETCH(bool, libraryDirSet);
    QFETCH(QString, controlFolder);
    QFETCH(QString, expected);

    // control and dir exist in every row; gone never does.
    QVERIFY(QDir().mkpath(pathOf(QStringLiteral("control"))));
    QVERIFY(QDir().mkpath(pathOf(QStringLiteral("dir"))));
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    // Points XDG_DATA_HOME into the test folder, so the fallback folder is made there.
    qputenv("XDG_DATA_HOME", pathOf(QStringLiteral("data")).toLocal8Bit());
    // Rows without the variable set it to an empty value, which must act like an unset variable.
    qputenv("ZOL_LIBRARY_DIR", libraryDirSet ? pathOf(QStringLiteral("dir")).toLocal8Bit() : QByteArray());
    const QString folder
        = LibraryLocation::folderFor(controlFolder.isEmpty() ? QString() : pathOf(controlFolder));
    // Both variables are restored before any check, since a failing QCOMPARE returns at once.
    // ZOL_LIBRARY_DIR goes back to this environment's folder, where libraryPath() looks.
    qputenv("XDG_DATA_HOME", oldData);
    qputenv("ZOL_LIBRARY_DIR", m_environment->path().toLocal8Bit());

    QCOMPARE(folder, pathOf(expected));
    // The folder must exist after folderFor, even the data/zol fallback that did not exist before.
    QVERIFY(QFileInfo(folder).isDir());
}

void TestLibraryFile::lockedLibrary_data()
{
    QTest::addColumn<QString>("operation");
    // held is the mode of the lock another holder keeps. waits says whether the operation must be
    // turned away while it is held.
    QTest::addColumn<LibraryLock::Mode>("held");
    QTest::addColumn<bool>("waits");

    const QStringList writers { QStringLiteral("add"), QStringLiteral("replace"), QStringLiteral("remove"),
        QStringLiteral("import") };
    const QStringList readers { QStringLiteral("list"), QStringLiteral("show") };
    // Writers are turned away by either kind of lock.
    for (const QString &operation : writers) {
        QTest::addRow("%s beside a writer", qPrintable(operation))
            << operation << LibraryLock::Mode::Exclusive << true;
        QTest::addRow("%s beside a reader", qPrintable(operation))
            << operation << LibraryLock::Mode::Shared << true;
    }
    // Readers run beside a shared lock; only an exclusive lock keeps them out.
    for (const QString &operation : readers) {
        QTest::addRow("%s beside a writer", qPrintable(operation))
            << operation << LibraryLock::Mode::Exclusive << true;
        QTest::addRow("%s beside a reader", qPrintable(operation))
            << operation << LibraryLock::Mode::Shared << false;
    }
}

void TestLibraryFile::lockedLibrary()
{
    QFETCH(QString, operation);
    QFETCH(LibraryLock::Mode, held);
    QFETCH(bool, waits);

    const QByteArray before = libraryOf({ QStringLiteral("zero"), QStringLiteral("one") });
    QVERIFY(writeFile(libraryPath(), before));
    const QString source = pathOf(QStringLiteral("source.zol"));
    QVERIFY(writeFile(source, libraryOf({ QStringLiteral("imported") })));
    const QStringList files = entriesOf(m_environment->path());
    CreateQuestions questions;
    LibraryFile library(libraryPath());
    // Zero wait: a held lock makes the operation report Busy at once instead of waiting.
    library.setLockWait(std::chrono::milliseconds(0));
    // A lambda with a deduced return type needs every branch to return the same type. The listing
    // calls therefore return their report member, so all branches give a LibraryReport.
    const auto run = [&] {
        if (operation == QLatin1String("add"))
            return library.appendEntry(entry(QStringLiteral("new")), questions);
        if (operation == QLatin1String("replace"))
            return library.replaceEntry(0, entry(QStringLiteral("new")));
        if (operation == QLatin1String("remove"))
            return library.removeEntry(0);
        if (operation == QLatin1String("import"))
            return library.importLibrary(source, questions).report;
        if (operation == QLatin1String("list"))
            return library.readLibrary(libraryPath()).report;
        // "show" reads entry 1.
        return library.readEntry(libraryPath(), 1);
    };

    // Another program's lock: one of this process's own on the open file,
    // which excludes others within the process as between processes.
    LibraryLock other;
    QCOMPARE(
        other.acquire(QFile::encodeName(libraryPath()).toStdString(), held, std::chrono::milliseconds(0)),
        LibraryLock::Outcome::Locked);
    const zerezivu::LibraryReport whileHeld = run();
    // Whatever the outcome, the library and the folder are unchanged while the lock is held; even
    // a reader that runs writes nothing.
    QCOMPARE(readFile(libraryPath()), before);
    QCOMPARE(entriesOf(m_environment->path()), files);
    if (!waits) {
        QCOMPARE(whileHeld.outcome, LibraryOutcome::Done);
        return;
    }
    QCOMPARE(whileHeld.outcome, LibraryOutcome::Failed);
    QCOMPARE(whileHeld.problem, zerezivu::LibraryProblem::Busy);
    // The message built from a Busy report names the library and asks to try later.
    QCOMPARE(zerezivu::LibraryMessages::text(whileHeld),
        QStringLiteral("库文件正被其它程序使用！ ") + libraryPath() + cr + QStringLiteral("请稍后再试。"));

    // Once the lock is released, the same operation runs to Done.
    other.release();
    QCOMPARE(run().outcome, LibraryOutcome::Done);
}

void TestLibraryFile::lockOfEndedProcessIsTakenOver()
{
    const QByteArray before = libraryOf({ QStringLiteral("zero"), QStringLiteral("one") });
    QVERIFY(writeFile(libraryPath(), before));
    const QByteArray path = QFile::encodeName(libraryPath());
    // The child reports over this pipe whether it holds the lock, so the parent does not try
    // before the lock exists.
    int ready[2];
    QVERIFY(::pipe(ready) == 0);
    // A program that locks the library the classic way and is then killed,
    // which leaves it no chance to unlock.
    const pid_t holder = ::fork();
    QVERIFY(holder >= 0);
    if (holder == 0) {
        ::close(ready[0]);
        // Opened read-write, because an F_WRLCK lock needs the file open for writing.
        const int fd = ::open(path.constData(), O_RDWR);
        struct flock lock
        {
        };
        // Zero-initialised l_start and l_len, counted from SEEK_SET, lock the whole file.
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        // 'y' only when both the open and the lock succeeded.
        const char locked = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
        if (::write(ready[1], &locked, 1) != 1)
            ::_exit(1);
        // Holds the lock until the process is killed.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char locked = 0;
    // Blocks until the child has answered, so the removal below comes after the lock was taken.
    const bool told = ::read(ready[0], &locked, 1) == 1;
    ::close(ready[0]);

    LibraryFile library(libraryPath());
    library.setLockWait(std::chrono::milliseconds(0));
    // Tried while the child is still alive, with zero wait.
    const zerezivu::LibraryReport whileAlive = library.removeEntry(0);
    ::kill(holder, SIGKILL);
    int status = 0;
    QCOMPARE(::waitpid(holder, &status, 0), holder);
    // Checked only now, after the child is gone.
    QVERIFY(told && locked == 'y');
    QCOMPARE(whileAlive.problem, zerezivu::LibraryProblem::Busy);
    QCOMPARE(readFile(libraryPath()), before);

    // A killed process's fcntl locks are dropped, so with the normal wait the removal proceeds.
    library.setLockWait(LibraryLock::DefaultWait);
    QCOMPARE(library.removeEntry(0).outcome, LibraryOutcome::Done);
    QCOMPARE(readFile(libraryPath()), libraryOf({ QStringLiteral("one") }));
}

void TestLibraryFile::lockedAppendInReadOnlyFolder()
{
    // The lock is taken on the library itself: an append, which makes no
    // file beside the library, still works where no file can be made.
    const QString folder = pathOf(QStringLiteral("readonly"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("Zerezivu.zol"));
    QVERIFY(writeFile(path, libraryOf({ QStringLiteral("zero") })));
    // No file can be created in the folder, but the library file itself stays writable.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QStringList files = entriesOf(folder);
    CreateQuestions questions;
    zerezivu::LibraryReport appended;
    bool folderWritable = false;
    {
        WithoutPermissionOverride asUser;
        QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
        // Records whether the folder is still writable despite the dropped overrides.
        folderWritable = probe.open(QIODevice::WriteOnly);
        if (folderWritable)
            probe.remove();
        LibraryFile library(path);
        // CreateQuestions answers any create question with Yes; here the library exists, so the
        // append writes straight away.
        appended = library.appendEntry(entry(QStringLiteral("one")), questions);
    }
    // Permissions are restored before QVERIFY2 can return, so the folder can still be deleted.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Unlike readOnlyFolder, a writable folder fails this test instead of skipping it.
    QVERIFY2(!folderWritable, "this process may write into read-only folders");
    QCOMPARE(appended.outcome, LibraryOutcome::Done);
    // The new record is appended in place after the existing one.
    QCOMPARE(readFile(path), libraryOf({ QStringLiteral("zero"), QStringLiteral("one") }));
    // No lock file or temporary file appears beside the library.
    QCOMPARE(entriesOf(folder), files);
}

QTEST_GUILESS_MAIN(TestLibraryFile)
#include "tst_libraryfile.moc"
