// SPDX-License-Identifier: LGPL-2.1-or-later
// The library-file engine on its own, without the dialog service or any
// widget: what each operation reports, and the question it asks through the
// LibraryQuestions it is given.

#include "libraryfile.h"
#include "recordcodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using zerezivu::ConfigRecord;
using zerezivu::LibraryDescriptions;
using zerezivu::LibraryFile;
using zerezivu::LibraryOutcome;
using zerezivu::LibraryProblem;
using zerezivu::LibraryQuestions;
using zerezivu::LibraryReport;
namespace LibraryFormat = zerezivu::LibraryFormat;

namespace {

// Answers the create question from a list, No once the list is used up,
// and keeps every library it was asked about.
class ScriptedQuestions : public LibraryQuestions
{
public:
    // Answers are consumed front first by createLibrary. An empty list means every further
    // question gets No.
    QList<bool> answers;
    // Holds the library path of each createLibrary call, in call order, so a test can count the
    // questions and see which file each named. reports() expects it to stay empty.
    QStringList asked;

    bool createLibrary(const QString &libraryPath) override
    {
        asked.append(libraryPath);
        // The short-circuit && means takeFirst runs only on a non-empty list, so a used-up script
        // answers No instead of failing. Example: answers {false, true} give No, then Yes, then No
        // for every later call.
        return !answers.isEmpty() && answers.takeFirst();
    }
};

// Builds a minimal record: digit count 8, the font name, and the given description, so listings
// can tell entries apart. Every other field keeps ConfigRecord's defaults.
ConfigRecord entry(const std::string &description)
{
    ConfigRecord record;
    record.digitNum = 8;
    record.font.name = "Arial";
    record.description = description;
    return record;
}

// Lays out a library the way the engine's own format constant and codec do: the header, then one
// encoded record per description, in order. The result of encode is not checked here.
QByteArray libraryOf(const std::vector<std::string> &descriptions)
{
    std::string bytes(LibraryFormat::Header);
    for (const std::string &description : descriptions)
        zerezivu::RecordCodec::encode(entry(description), bytes);
    return QByteArray::fromStdString(bytes);
}

// True only when the file opened and every byte was written, so a QVERIFY around it also catches a
// short write.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Each value stands for one engine call in reports(). The switch there turns the value into the
// call whose report the row checks.
enum class Operation {
    ListMalformed,
    ReadFolder,
    ExportOverLibrary,
    ExportIntoMissingFolder,
    AppendTooLongNotes,
    RemoveFromMissingLibrary,
    ImportLibraryItself,
    ImportMalformed,
    ReadPastLast,
};

} // namespace

// Registers Operation with the meta-type system, which QTest::addColumn and QFETCH need before the
// type can travel in a data column.
Q_DECLARE_METATYPE(Operation)

class TestLibraryEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void reports_data();
    void reports();
    void missingLibraryAsksBeforeCreating_data();
    void missingLibraryAsksBeforeCreating();
    void importAsksForEachRecordWhileMissing();
    void descriptionsAreTheStoredBytes();

private:
    // Paths are built inside the current test's temporary folder, so no row sees files left by
    // another.
    QString pathOf(const QString &name) const { return QDir(m_folder->path()).filePath(name); }
    QString libraryPath() const { return pathOf(QStringLiteral("Zerezivu.zol")); }

    std::unique_ptr<QTemporaryDir> m_folder;
};

// QtTest calls init before every test function and every data row, so each row starts with a new
// empty folder. The QTemporaryDir being replaced deletes its own folder.
void TestLibraryEngine::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestLibraryEngine::reports_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<LibraryOutcome>("outcome");
    QTest::addColumn<LibraryProblem>("problem");
    // The file the report names, relative to the folder; empty for none.
    QTest::addColumn<QString>("path");
    // Holds the errno the report must carry, or 0 when the outcome involves no system error.
    QTest::addColumn<int>("error");

    const QString library = QStringLiteral("Zerezivu.zol");
    QTest::newRow("list of a file not of the format") << Operation::ListMalformed << LibraryOutcome::BadFormat
                                                      << LibraryProblem::NotOfTheFormat << library << 0;
    QTest::newRow("read of a folder") << Operation::ReadFolder << LibraryOutcome::Failed
                                      << LibraryProblem::ReadFailed << QStringLiteral("folder.zol") << EISDIR;
    QTest::newRow("export over the library") << Operation::ExportOverLibrary << LibraryOutcome::Refused
                                             << LibraryProblem::LibraryOverwrite << library << 0;
    QTest::newRow("export into a missing folder")
        << Operation::ExportIntoMissingFolder << LibraryOutcome::Failed << LibraryProblem::WriteFailed
        << QStringLiteral("none/out.zol") << ENOENT;
    QTest::newRow("notes too long") << Operation::AppendTooLongNotes << LibraryOutcome::Refused
                                    << LibraryProblem::TextTooLong << QString() << 0;
    QTest::newRow("remove from a missing library")
        << Operation::RemoveFromMissingLibrary << LibraryOutcome::Missing << LibraryProblem::ReadFailed
        << QStringLiteral("Gone.zol") << ENOENT;
    QTest::newRow("import of the library itself") << Operation::ImportLibraryItself << LibraryOutcome::Refused
                                                  << LibraryProblem::SameLibrary << library << 0;
    QTest::newRow("import of a file not of the format")
        << Operation::ImportMalformed << LibraryOutcome::BadFormat << LibraryProblem::NotOfTheFormat
        << QStringLiteral("bad.zol") << 0;
    QTest::newRow("read past the last entry")
        << Operation::ReadPastLast << LibraryOutcome::NoSuchEntry << LibraryProblem::None << QString() << 0;
}

void TestLibraryEngine::reports()
{
    QFETCH(Operation, operation);
    QFETCH(LibraryOutcome, outcome);
    QFETCH(LibraryProblem, problem);
    QFETCH(QString, path);
    QFETCH(int, error);

    // The same two-entry library is written for every row. Its size is the yardstick for the
    // closing check that the operation left it alone.
    const QByteArray twoEntries = libraryOf({ "zero", "one" });
    QVERIFY(writeFile(libraryPath(), twoEntries));
    // bad.zol and a folder named folder.zol exist in every row, including the rows that never
    // touch them.
    QVERIFY(writeFile(pathOf(QStringLiteral("bad.zol")), QByteArrayLiteral("not a library")));
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("folder.zol")));
    LibraryFile library(libraryPath());
    ScriptedQuestions questions;

    LibraryReport report;
    switch (operation) {
    case Operation::ListMalformed:
        // Overwrites the library before the read, which is why the final size check skips this
        // row.
        QVERIFY(writeFile(libraryPath(), QByteArrayLiteral("not a library")));
        report = library.readLibrary(libraryPath()).report;
        break;
    case Operation::ReadFolder:
        report = library.readEntry(pathOf(QStringLiteral("folder.zol")), 0);
        break;
    case Operation::ExportOverLibrary:
        report = library.writeConfigFile(libraryPath(), entry("new"));
        break;
    case Operation::ExportIntoMissingFolder:
        report = library.writeConfigFile(pathOf(QStringLiteral("none/out.zol")), entry("new"));
        break;
    case Operation::AppendTooLongNotes: {
        ConfigRecord record = entry("new");
        // One byte more than the format allows for any text. The report must also name Notes as
        // the field that was too long.
        record.notes.assign(LibraryFormat::MaxTextBytes + 1, 'x');
        report = library.appendEntry(record, questions);
        QCOMPARE(report.field, LibraryFormat::TextField::Notes);
        break;
    }
    case Operation::RemoveFromMissingLibrary: {
        // Gone.zol is never written, so the removal meets a missing file: Missing with ENOENT, and
        // no create question.
        LibraryFile gone(pathOf(QStringLiteral("Gone.zol")));
        report = gone.removeEntry(0);
        break;
    }
    case Operation::ImportLibraryItself:
        report = library.importLibrary(libraryPath(), questions).report;
        break;
    case Operation::ImportMalformed:
        report = library.importLibrary(pathOf(QStringLiteral("bad.zol")), questions).report;
        break;
    case Operation::ReadPastLast:
        // Entries count from 0, so index 2 is one past the last of the two entries written.
        report = library.readEntry(libraryPath(), 2);
        break;
    }

    QCOMPARE(report.outcome, outcome);
    QCOMPARE(report.problem, problem);
    // An empty path column means the report must carry a null path. Otherwise the report names the
    // file inside this test's folder.
    QCOMPARE(report.path, path.isEmpty() ? QString() : pathOf(path));
    QCOMPARE(report.error, error);
    // No row may ask the create question, not even the append that is refused before it writes.
    QVERIFY(questions.asked.isEmpty());
    // Apart from ListMalformed, which overwrote it, the library must keep the two-entry size:
    // failures and refusals leave it untouched.
    if (operation != Operation::ListMalformed)
        QCOMPARE(QFile(libraryPath()).size(), qint64(twoEntries.size()));
}

void TestLibraryEngine::missingLibraryAsksBeforeCreating_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<LibraryOutcome>("outcome");

    QTest::newRow("No") << false << LibraryOutcome::Declined;
    QTest::newRow("Yes") << true << LibraryOutcome::Created;
}

void TestLibraryEngine::missingLibraryAsksBeforeCreating()
{
    QFETCH(bool, answer);
    QFETCH(LibraryOutcome, outcome);

    LibraryFile library(libraryPath());
    ScriptedQuestions questions;
    // One scripted answer: the append to the missing library asks once, and the row's answer
    // decides what happens.
    questions.answers = { answer };
    const LibraryReport report = library.appendEntry(entry("first"), questions);

    QCOMPARE(report.outcome, outcome);
    QCOMPARE(report.problem, LibraryProblem::None);
    // Exactly one question, naming the library path the engine was constructed with.
    QCOMPARE(questions.asked, QStringList { libraryPath() });
    // The file exists afterwards only on Yes. On No nothing is created.
    QCOMPARE(QFile::exists(libraryPath()), answer);
    if (answer)
        QCOMPARE(library.readLibrary(libraryPath()).descriptions, std::vector<std::string> { "first" });
}

void TestLibraryEngine::importAsksForEachRecordWhileMissing()
{
    const QString source = pathOf(QStringLiteral("source.zol"));
    QVERIFY(writeFile(source, libraryOf({ "a", "b", "c" })));
    LibraryFile library(libraryPath());
    ScriptedQuestions questions;
    // Two answers for three records. A third question would find the list empty and get No, which
    // would drop "c" and show in the checks below.
    questions.answers = { false, true };

    const LibraryDescriptions imported = library.importLibrary(source, questions);

    // Declining a record does not fail the import: it still reports Done.
    QCOMPARE(imported.report.outcome, LibraryOutcome::Done);
    QCOMPARE(imported.report.problem, LibraryProblem::None);
    // Declined for "a", created with "b", and "c" appended without a question.
    QCOMPARE(questions.asked, QStringList(2, libraryPath()));
    const std::vector<std::string> written { "b", "c" };
    QCOMPARE(imported.descriptions, written);
    QCOMPARE(library.readLibrary(libraryPath()).descriptions, written);
}

void TestLibraryEngine::descriptionsAreTheStoredBytes()
{
    // "中文" in CP936 and a byte no code page decodes: the engine hands them
    // on as stored, decoding is left to whoever shows them.
    const std::vector<std::string> stored { "\xD6\xD0\xCE\xC4", std::string("\xFF\x80", 2) };
    QVERIFY(writeFile(libraryPath(), libraryOf(stored)));
    LibraryFile library(libraryPath());

    const LibraryDescriptions listing = library.readLibrary(libraryPath());

    QCOMPARE(listing.report.outcome, LibraryOutcome::Done);
    // The descriptions are compared as std::string, byte for byte, so any decoding or replacement
    // in the engine would fail this check.
    QCOMPARE(listing.descriptions, stored);
}

QTEST_GUILESS_MAIN(TestLibraryEngine)
#include "tst_libraryengine.moc"
