// SPDX-License-Identifier: LGPL-2.1-or-later
// zoltool lib as scripts run it: listing, showing and editing library files,
// round-tripping a library that the Library page's operations wrote, and
// the exit codes and messages of bad input and failures.

#include "configtransfer.h"
#include "controlfixture.h"
#include "recordtext.h"
#include "recordwriter.h"
#include "scripteddialogservice.h"
#include "shownlibraryfile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using zerezivu::LibraryFile;
using zerezivu::LibraryOutcome;
using zerezivu::RecordText;
using zerezivu::ShownLibraryFile;
using zol::test::fileKind;
using zol::test::NonRegularFile;
using zol::test::readFile;
using zol::test::writeFile;

namespace {

// Runs zoltool lib as a separate process and checks its exit code, its standard output lines and
// its standard error against what the in-process library classes read and write. Libraries are set
// up in the folder named by ZOL_LIBRARY_DIR in one of two ways: addAsPage goes through
// ShownLibraryFile and a scripted dialog, while writeLibrary writes records directly. zoltool,
// startZoltool and finished turn each run into a Run. Data-driven rows write %DIR, %NODE, %LIB and
// %STORE placeholders, and the test function replaces them with real paths before the run. Several
// tests take a snapshot of a folder's entries or a file's bytes first and compare afterwards, so a
// stray temporary file or a change to a refused file fails the test.
struct Run
{
    // Stays -1 when the process hung past runBoundMs or ended by a crash, so such a run fails
    // every comparison against 0, 1 or 2.
    int exitCode = -1;
    // Standard output split by lines(). It is empty when nothing was printed.
    QStringList out;
    // Standard error as one trimmed string, so a message compares without its trailing newline.
    QString err;
};

// Splits output at each newline after dropping one trailing newline. For example, "a\nb\n" gives
// [a, b] rather than a third empty item, and empty output gives an empty list rather than one
// empty string.
QStringList lines(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Every name in the folder, hidden files included.
QStringList entriesOf(const QString &folder)
{
    // The unsorted listing is sorted here so that two snapshots of the same folder compare equal.
    // Dot and dot-dot are left out because they are always present.
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    names.sort();
    return names;
}

// The longest any one run may take before it counts as hung.
constexpr int runBoundMs = 120000;

// Waits for a started process and collects its result. A process that does not finish within
// runBoundMs, or that ends abnormally, is killed and reported as the default Run with exit code -1
// and no output. It serves zoltool runs as well as localedef and the shell.
Run finished(QProcess &process)
{
    Run run;
    if (!process.waitForFinished(runBoundMs) || process.exitStatus() != QProcess::NormalExit) {
        // Kill and then wait again, so the process has ended before its QProcess is destroyed by
        // the caller.
        process.kill();
        process.waitForFinished(runBoundMs);
        return run;
    }
    // The output is read only after the process ended, so all of it is available at once.
    run.exitCode = process.exitCode();
    run.out = lines(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return run;
}

// Runs the binary named by the ZOLTOOL environment variable, with lib put before the given
// arguments. It inherits this process's environment and working folder and blocks until the run
// ends.
Run zoltool(const QStringList &arguments)
{
    QProcess process;
    process.start(qEnvironmentVariable("ZOLTOOL"), QStringList { QStringLiteral("lib") } + arguments);
    return finished(process);
}

// Starts zoltool lib without waiting for it.
std::unique_ptr<QProcess> startZoltool(const QStringList &arguments)
{
    // The QProcess is on the heap so several can run at once and be held in a vector. The caller
    // must hand each one to finished, which does the waiting.
    auto process = std::make_unique<QProcess>();
    process->start(qEnvironmentVariable("ZOLTOOL"), QStringList { QStringLiteral("lib") } + arguments);
    return process;
}

// A library of count entries described prefix0, prefix1, ..., written
// straight through the format's writer: large libraries in a moment.
bool writeLibrary(const QString &path, const QString &prefix, int count)
{
    // Binary mode, so the writer's bytes land unchanged. A failure at fopen, the header, any
    // record or fclose makes the whole call return false.
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    zerezivu::RecordWriter writer(file);
    bool written = writer.writeHeader();
    // One record is reused for every entry and only value and description change, so all entries
    // share digitNum 6 and the same font.
    zerezivu::ConfigRecord record;
    record.digitNum = 6;
    record.font.name = "DejaVu Sans";
    record.font.size = 9;
    // The loop stops at the first failed write, because its condition tests written.
    for (int i = 0; i < count && written; ++i) {
        record.value = i;
        // Encoded as the page encodes descriptions, so descriptionsOf decodes them back. For
        // example, prefix "s" with i = 7 reads back as "s7".
        record.description = RecordText::encode(prefix + QString::number(i));
        written = writer.write(record);
    }
    // fclose is checked as well, because buffered bytes may reach the file only there.
    return std::fclose(file) == 0 && written;
}

// The descriptions of a library as it reads, or a failure.
std::optional<QStringList> descriptionsOf(const QString &path)
{
    // Reads the whole library in this process through LibraryFile, independent of zoltool. Any
    // outcome other than Done gives nullopt, so a caller can tell an unreadable library from an
    // empty one.
    LibraryFile library(path);
    const zerezivu::LibraryDescriptions read = library.readLibrary(path);
    if (read.report.outcome != LibraryOutcome::Done)
        return std::nullopt;
    QStringList descriptions;
    descriptions.reserve(qsizetype(read.descriptions.size()));
    for (const std::string &description : read.descriptions)
        descriptions.append(RecordText::decode(description));
    return descriptions;
}

// Builds the descriptions writeLibrary gives for the same prefix and count, for comparison with
// descriptionsOf. For example, ("new ", 3) gives new 0, new 1, new 2.
QStringList numbered(const QString &prefix, int count)
{
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.append(prefix + QString::number(i));
    return names;
}

} // namespace

// QtTest calls init before and cleanup after each test function and each of its data rows, so
// every row starts with a fresh control fixture.
class TestZolToolLib : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void roundTripOfPageLibrary();
    void editing();
    void editingThroughLink_data();
    void editingThroughLink();
    void notesLineBreaks_data();
    void notesLineBreaks();
    void import_data();
    void import();
    void exportEntry();
    void badInput_data();
    void badInput();
    void failures_data();
    void failures();
    void notRegularFiles_data();
    void notRegularFiles();
    void readOnlyLibrary_data();
    void readOnlyLibrary();
    void concurrentImports_data();
    void concurrentImports();
    void addsBesideRemoves();
    void charactersOfTheLocale_data();
    void charactersOfTheLocale();

private:
    // Joins a name onto the library folder. A name with a subfolder, such as shared/real.zol,
    // works once that subfolder exists.
    QString pathOf(const QString &name) const { return QDir(m_dir).filePath(name); }
    // Adds entries to a library as the Library page does: the configuration
    // of the control, captured, with a description and notes.
    void addAsPage(const QString &library, const QString &description, qint32 digitNum);

    // Made afresh by init for each row and dropped in cleanup, so properties put on the control by
    // one row do not carry into the next.
    std::unique_ptr<zol::test::ControlFixture> m_fixture;
    // Read from ZOL_LIBRARY_DIR in init. An empty or unset variable fails the row before anything
    // is written.
    QString m_dir;
    // A GB18030 locale made by localedef, once, for the tests that need it.
    std::unique_ptr<QTemporaryDir> m_locales;
};

// Builds the control fixture and checks it with REQUIRE_FIXTURE before the library folder is
// looked up.
void TestZolToolLib::init()
{
    m_fixture = std::make_unique<zol::test::ControlFixture>();
    REQUIRE_FIXTURE(*m_fixture);
    m_dir = qEnvironmentVariable("ZOL_LIBRARY_DIR");
    QVERIFY(!m_dir.isEmpty());
}

// Only the fixture is reset here. m_locales stays, so the GB18030 locale is built once for the
// whole suite.
void TestZolToolLib::cleanup() { m_fixture.reset(); }

void TestZolToolLib::addAsPage(const QString &library, const QString &description, qint32 digitNum)
{
    // The scripted service is installed for the span of this call, so any question appendEntry
    // asks is answered by it and not by a real dialog.
    zol::ScriptedDialogService dialogs;
    zol::ScopedDialogService installed(dialogs);
    // DigitNum is put first so that the captured record carries it. Tests tell entries apart by
    // it; for example, show of an entry added with 6 gives DigitNum 6.
    QVERIFY(m_fixture->put(QStringLiteral("DigitNum"), zol::Variant::fromInt32(digitNum)));
    ShownLibraryFile file(library);
    // captureConfig returns an empty list when nothing went wrong. Anything in the list fails the
    // test.
    QVERIFY(zerezivu::captureConfig(m_fixture->dispatch(), file.workingRecord()).isEmpty());
    file.workingRecord().description = RecordText::encode(description);
    // The notes always hold two lines joined by a bare LF. roundTripOfPageLibrary checks that show
    // gives them back with CR LF.
    file.workingRecord().notes = RecordText::encodeNotes(QStringLiteral("第一行\n第二行"));
    // The answer is queued before appendEntry, so it is there for any question the append asks
    // through the dialog service.
    dialogs.answer(zol::MessageResult::Yes);
    // The working record is appended after the existing entries; editing relies on this order.
    QVERIFY(LibraryFile::wasWritten(file.appendEntry(file.workingRecord())));
}

void TestZolToolLib::roundTripOfPageLibrary()
{
    // Properties set away from their defaults, so both the shown JSON and the byte comparison
    // catch a property lost between capture and add.
    QVERIFY(m_fixture->put(QStringLiteral("BackColor"), zol::Variant::fromColor(0x00336699)));
    QVERIFY(m_fixture->put(QStringLiteral("Value"), zol::Variant::fromDouble(1234.5)));
    QVERIFY(m_fixture->put(QStringLiteral("DecayEnabled"), zol::Variant::fromBool(true)));
    const QString library = pathOf(QStringLiteral("page.zol"));
    // A description outside ASCII checks that list and show print it as UTF-8 text.
    addAsPage(library, QStringLiteral("蓝色"), 6);

    const Run list = zoltool({ QStringLiteral("list"), library });
    QCOMPARE(list.exitCode, 0);
    // list prints one line per entry: the index, a tab, then the decoded description.
    QCOMPARE(list.out, QStringList { QStringLiteral("0\t蓝色") });

    const Run show = zoltool({ QStringLiteral("show"), library, QStringLiteral("0") });
    QCOMPARE(show.exitCode, 0);
    // show prints one JSON object over several lines, so the lines are joined back before parsing.
    const QJsonObject shown = QJsonDocument::fromJson(show.out.join(QLatin1Char('\n')).toUtf8()).object();
    QCOMPARE(shown.value(QStringLiteral("Description")).toString(), QStringLiteral("蓝色"));
    QCOMPARE(shown.value(QStringLiteral("Notes")).toString(), QStringLiteral("第一行\r\n第二行"));
    // Reserved compares equal to an empty string, which is also what a missing key gives.
    QCOMPARE(shown.value(QStringLiteral("Reserved")).toString(), QString());
    QCOMPARE(shown.value(QStringLiteral("DigitNum")).toInt(), 6);
    QCOMPARE(shown.value(QStringLiteral("Value")).toDouble(), 1234.5);
    QCOMPARE(shown.value(QStringLiteral("BackColor")).toInteger(), 0x00336699);

    // Taken back by add, the entry is byte for byte the page's.
    const QString store = pathOf(QStringLiteral("entry.json"));
    // The shown JSON becomes the --store file of add, so the properties go out through show and
    // come back in through add.
    QVERIFY(writeFile(store, show.out.join(QLatin1Char('\n')).toUtf8()));
    const QString copy = pathOf(QStringLiteral("copy.zol"));
    // copy.zol does not exist yet, so --create is needed. The notes are given with a bare LF, and
    // add must turn them into the bytes the page wrote.
    const Run add = zoltool({ QStringLiteral("add"), copy, QStringLiteral("--store"), store,
        QStringLiteral("--description"), QStringLiteral("蓝色"), QStringLiteral("--notes"),
        QStringLiteral("第一行\n第二行"), QStringLiteral("--create") });
    QCOMPARE(add.exitCode, 0);
    QCOMPARE(add.err, QString());
    // Byte equality covers the header, every property and both encoded texts.
    QCOMPARE(readFile(copy), readFile(library));
}

void TestZolToolLib::editing()
{
    const QString library = pathOf(QStringLiteral("Zerezivu.zol"));
    addAsPage(library, QStringLiteral("zero"), 3);
    addAsPage(library, QStringLiteral("one"), 4);
    addAsPage(library, QStringLiteral("two"), 5);
    const QString store = pathOf(QStringLiteral("store.json"));
    // The fixture's current state becomes the store for replace and add. It still carries DigitNum
    // 5 from the last addAsPage.
    QVERIFY(m_fixture->save().saveTo(store));
    // The snapshot is taken after all setup files exist, so any file the edits leave behind shows
    // up at the end.
    const QStringList files = entriesOf(m_dir);

    // The order matters for the expected listing. replace 1 renames one; remove 0 drops zero and
    // shifts the rest down; add appends three. The result is new one, two, three at indexes 0 to
    // 2.
    QCOMPARE(zoltool({ QStringLiteral("replace"), library, QStringLiteral("1"), QStringLiteral("--store"),
                         store, QStringLiteral("--description"), QStringLiteral("new one") })
                 .exitCode,
        0);
    QCOMPARE(zoltool({ QStringLiteral("remove"), library, QStringLiteral("0") }).exitCode, 0);
    QCOMPARE(zoltool({ QStringLiteral("add"), library, QStringLiteral("--store"), store,
                         QStringLiteral("--description"), QStringLiteral("three") })
                 .exitCode,
        0);
    QCOMPARE(zoltool({ QStringLiteral("list"), library }).out,
        (QStringList { QStringLiteral("0\tnew one"), QStringLiteral("1\ttwo"), QStringLiteral("2\tthree") }));
    // No temporary or backup file is left beside the library.
    QCOMPARE(entriesOf(m_dir), files);
}

void TestZolToolLib::editingThroughLink_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("listed");

    // %DIR is the library folder, replaced in the test. Each row gives what real.zol, the link's
    // target, lists afterwards, starting from the two entries zero and one.
    const QString link = QStringLiteral("%DIR/link.zol");
    const QString store = QStringLiteral("%DIR/store.json");
    QTest::newRow("remove") << QStringList { QStringLiteral("remove"), link, QStringLiteral("0") }
                            << QStringList { QStringLiteral("0\tone") };
    QTest::newRow("replace") << QStringList { QStringLiteral("replace"), link, QStringLiteral("1"),
        QStringLiteral("--store"), store, QStringLiteral("--description"), QStringLiteral("new") }
                             << QStringList { QStringLiteral("0\tzero"), QStringLiteral("1\tnew") };
    QTest::newRow("add") << QStringList { QStringLiteral("add"), link, QStringLiteral("--store"), store,
        QStringLiteral("--description"), QStringLiteral("new") }
                         << QStringList { QStringLiteral("0\tzero"), QStringLiteral("1\tone"),
                                QStringLiteral("2\tnew") };
    // Exports entry 0 of other.zol onto the link. The target then holds only other, and the link
    // must stay a link.
    QTest::newRow("export onto the link") << QStringList { QStringLiteral("export"),
        QStringLiteral("%DIR/other.zol"), QStringLiteral("0"), link }
                                          << QStringList { QStringLiteral("0\tother") };
}

void TestZolToolLib::editingThroughLink()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, listed);

    // A library kept elsewhere, with permissions of its own, and a link to it.
    QVERIFY(QDir(m_dir).mkpath(QStringLiteral("shared")));
    const QString real = pathOf(QStringLiteral("shared/real.zol"));
    addAsPage(real, QStringLiteral("zero"), 3);
    addAsPage(real, QStringLiteral("one"), 4);
    addAsPage(pathOf(QStringLiteral("other.zol")), QStringLiteral("other"), 5);
    // Owner read-write plus read for others. The later check masks out only the user read and
    // write bits and expects exactly these, so a rewrite must neither drop the other-read bit nor
    // add group bits.
    const QFileDevice::Permissions shared
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(real, shared));
    const QString link = pathOf(QStringLiteral("link.zol"));
    // A relative target, resolved from the link's own folder, so link.zol points into shared.
    QVERIFY(QFile::link(QStringLiteral("shared/real.zol"), link));
    QVERIFY(m_fixture->save().saveTo(pathOf(QStringLiteral("store.json"))));
    const QStringList files = entriesOf(m_dir);
    // Placeholders become the real folder just before the run.
    for (QString &argument : arguments)
        argument.replace(QLatin1String("%DIR"), m_dir);

    const Run run = zoltool(arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    // The path must still be a link to the same file. A new file renamed over link.zol would have
    // turned it into a regular file.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), real);
    QCOMPARE(zoltool({ QStringLiteral("list"), real }).out, listed);
    QCOMPARE(QFile::permissions(real) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), shared);
    // Neither folder gains an entry, whether beside the link or beside the real file.
    QCOMPARE(entriesOf(m_dir), files);
    QCOMPARE(entriesOf(pathOf(QStringLiteral("shared"))), QStringList { QStringLiteral("real.zol") });
}

void TestZolToolLib::notesLineBreaks_data()
{
    QTest::addColumn<QString>("subcommand");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QByteArray>("written");

    // Each line-break form is tried with both add and replace. written holds the stored bytes,
    // where every break becomes CR LF and a trailing break is kept: one\ntwo\n becomes
    // one\r\ntwo\r\n.
    for (const char *subcommand : { "add", "replace" }) {
        // Names the row "subcommand, form" and fills the first column. The caller appends the
        // notes and the expected bytes.
        const auto row = [subcommand](const char *name) -> QTestData & {
            return QTest::newRow(
                       qPrintable(QLatin1String(subcommand) + QLatin1String(", ") + QLatin1String(name)))
                << QString(QLatin1String(subcommand));
        };
        row("LF") << QStringLiteral("one\ntwo\n") << QByteArray("one\r\ntwo\r\n");
        row("CR LF") << QStringLiteral("one\r\ntwo") << QByteArray("one\r\ntwo");
        row("CR alone") << QStringLiteral("one\rtwo") << QByteArray("one\r\ntwo");
        // A null QString means --notes is left off entirely, and the stored notes must then be
        // empty.
        row("none") << QString() << QByteArray();
    }
}

void TestZolToolLib::notesLineBreaks()
{
    QFETCH(QString, subcommand);
    QFETCH(QString, notes);
    QFETCH(QByteArray, written);

    const QString library = pathOf(QStringLiteral("Zerezivu.zol"));
    addAsPage(library, QStringLiteral("zero"), 3);
    const QString store = pathOf(QStringLiteral("store.json"));
    QVERIFY(m_fixture->save().saveTo(store));
    QStringList arguments { subcommand, library };
    // replace needs an index; entry 0 is the one addAsPage wrote.
    if (subcommand == QLatin1String("replace"))
        arguments << QStringLiteral("0");
    arguments << QStringLiteral("--store") << store << QStringLiteral("--description")
              << QStringLiteral("new");
    // isNull rather than isEmpty, so that only the none rows omit the option.
    if (!notes.isNull())
        arguments << QStringLiteral("--notes") << notes;
    const Run run = zoltool(arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    // A scripted dialog service is installed for the read, as in addAsPage.
    zol::ScriptedDialogService dialogs;
    zol::ScopedDialogService installed(dialogs);
    ShownLibraryFile file(library);
    // add appends after entry 0, so the new entry is 1; replace rewrote entry 0 in place.
    const qsizetype index = subcommand == QLatin1String("add") ? 1 : 0;
    QCOMPARE(file.readEntry(library, index), LibraryOutcome::Done);
    QCOMPARE(QByteArray::fromStdString(file.workingRecord().notes), written);
}

void TestZolToolLib::import_data()
{
    QTest::addColumn<bool>("create");

    // Both rows import into a target that does not exist; they differ only in whether creating it
    // is allowed.
    QTest::newRow("without --create") << false;
    QTest::newRow("with --create") << true;
}

void TestZolToolLib::import()
{
    QFETCH(bool, create);

    const QString source = pathOf(QStringLiteral("source.zol"));
    addAsPage(source, QStringLiteral("a"), 3);
    addAsPage(source, QStringLiteral("b"), 4);
    const QString target = pathOf(QStringLiteral("target.zol"));
    QStringList arguments { QStringLiteral("import"), target, source };
    if (create)
        arguments << QStringLiteral("--create");
    const Run run = zoltool(arguments);
    // Without --create the run fails with code 1 and prints nothing. Its message quotes the page's
    // question along with the option to use, and no target is left behind.
    if (!create) {
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err,
            QStringLiteral("zoltool lib: ") + target
                + QStringLiteral(" 不存在  是否创建？ -- not created (--create creates it)"));
        QVERIFY(!QFile::exists(target));
        return;
    }
    QCOMPARE(run.exitCode, 0);
    // import prints the description of each entry it copied, in source order.
    QCOMPARE(run.out, (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
    // Importing everything into a new library gives exactly the source's bytes.
    QCOMPARE(readFile(target), readFile(source));
}

void TestZolToolLib::exportEntry()
{
    const QString library = pathOf(QStringLiteral("Zerezivu.zol"));
    addAsPage(library, QStringLiteral("zero"), 3);
    addAsPage(library, QStringLiteral("one"), 4);
    const QString out = pathOf(QStringLiteral("out.zol"));
    // export writes the chosen entry alone into a new library, so that entry lists at index 0.
    QCOMPARE(zoltool({ QStringLiteral("export"), library, QStringLiteral("1"), out }).exitCode, 0);
    QCOMPARE(zoltool({ QStringLiteral("list"), out }).out, QStringList { QStringLiteral("0\tone") });

    const QByteArray before = readFile(library);
    // Exporting a library onto itself is refused with code 1, and the file keeps its bytes.
    const Run refused = zoltool({ QStringLiteral("export"), library, QStringLiteral("0"), library });
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(refused.err,
        QStringLiteral("zoltool lib: 不能覆盖库文件！ ") + library + QStringLiteral(" 请选择其它文件名！"));
    QCOMPARE(readFile(library), before);
}

void TestZolToolLib::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");

    // Each row is a usage error that badInput expects to end with code 2, apart from the code 1
    // that failures expects from file problems.
    const QString file = QStringLiteral("x.zol");
    QTest::newRow("no subcommand") << QStringList();
    QTest::newRow("unknown subcommand") << QStringList { QStringLiteral("sort"), file };
    QTest::newRow("list without file") << QStringList { QStringLiteral("list") };
    QTest::newRow("show without index") << QStringList { QStringLiteral("show"), file };
    QTest::newRow("negative index") << QStringList { QStringLiteral("remove"), file, QStringLiteral("-1") };
    QTest::newRow("index not a number")
        << QStringList { QStringLiteral("show"), file, QStringLiteral("two") };
    QTest::newRow("add without --store")
        << QStringList { QStringLiteral("add"), file, QStringLiteral("--description"), QStringLiteral("d") };
    // QString() here is an empty argument passed to the program, not a missing one.
    QTest::newRow("add with an empty description") << QStringList { QStringLiteral("add"), file,
        QStringLiteral("--store"), QStringLiteral("s.json"), QStringLiteral("--description"), QString() };
    QTest::newRow("unknown option") << QStringList { QStringLiteral("list"), file,
        QStringLiteral("--force") };
    // --store is the last argument, so it has no value to take.
    QTest::newRow("option without value")
        << QStringList { QStringLiteral("add"), file, QStringLiteral("--store") };
}

void TestZolToolLib::badInput()
{
    QFETCH(QStringList, arguments);

    const Run run = zoltool(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    // The message must be a single line with the zoltool lib prefix. QVERIFY2 prints the whole
    // message when the prefix check fails.
    QVERIFY2(run.err.startsWith(QStringLiteral("zoltool lib: ")), qPrintable(run.err));
    QVERIFY(!run.err.contains(QLatin1Char('\n')));
}

void TestZolToolLib::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // message is the text after the zoltool lib prefix, with %DIR still in it. An empty message
    // means only the prefix is checked.
    const QString broken = QStringLiteral("%DIR/broken.zol");
    QTest::newRow("list of a wrong header") << QStringList { QStringLiteral("list"), broken }
                                            << QStringLiteral("不能识别文件格式！ %DIR/broken.zol");
    QTest::newRow("import of a wrong header") << QStringList { QStringLiteral("import"),
        QStringLiteral("%DIR/t.zol"), broken, QStringLiteral("--create") }
                                              << QStringLiteral("不能识别文件格式！ %DIR/broken.zol");
    // none.zol and none.json are never made, so every row that names them meets a missing file.
    QTest::newRow("show of a missing file")
        << QStringList { QStringLiteral("show"), QStringLiteral("%DIR/none.zol"), QStringLiteral("0") }
        << QStringLiteral("%DIR/none.zol does not exist");
    QTest::newRow("import of a missing file") << QStringList { QStringLiteral("import"),
        QStringLiteral("%DIR/t.zol"), QStringLiteral("%DIR/none.zol") }
                                              << QStringLiteral("%DIR/none.zol does not exist");
    // one.zol holds one entry at index 0, so index 1 is already past the end.
    QTest::newRow("show past the last entry")
        << QStringList { QStringLiteral("show"), QStringLiteral("%DIR/one.zol"), QStringLiteral("1") }
        << QStringLiteral("%DIR/one.zol has no entry 1");
    QTest::newRow("remove past the last entry")
        << QStringList { QStringLiteral("remove"), QStringLiteral("%DIR/one.zol"), QStringLiteral("3") }
        << QStringLiteral("%DIR/one.zol has no entry 3");
    QTest::newRow("add with a missing store")
        << QStringList { QStringLiteral("add"), QStringLiteral("%DIR/one.zol"), QStringLiteral("--store"),
               QStringLiteral("%DIR/none.json"), QStringLiteral("--description"), QStringLiteral("d") }
        << QString();
}

void TestZolToolLib::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    // 80 spaces: a file with content but no recognisable header.
    QVERIFY(writeFile(pathOf(QStringLiteral("broken.zol")), QByteArray(80, ' ')));
    // Every row checks that one.zol keeps these bytes, including the rows that only read it.
    addAsPage(pathOf(QStringLiteral("one.zol")), QStringLiteral("one"), 3);
    const QByteArray one = readFile(pathOf(QStringLiteral("one.zol")));
    for (QString &argument : arguments)
        argument.replace(QLatin1String("%DIR"), m_dir);

    const Run run = zoltool(arguments);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    if (message.isEmpty())
        QVERIFY2(run.err.startsWith(QStringLiteral("zoltool lib: ")), qPrintable(run.err));
    else
        QCOMPARE(run.err,
            QStringLiteral("zoltool lib: ") + QString(message).replace(QLatin1String("%DIR"), m_dir));
    QCOMPARE(readFile(pathOf(QStringLiteral("one.zol"))), one);
    // Even the import row that passed --create must not leave a t.zol after failing on its source.
    QVERIFY(!QFile::exists(pathOf(QStringLiteral("t.zol"))));
}

void TestZolToolLib::notRegularFiles_data()
{
    QTest::addColumn<NonRegularFile>("kind");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // %NODE is the path where the test makes the device, FIFO or link. Every row except the last
    // expects the same message naming that path.
    const QString node = QStringLiteral("%NODE");
    const QString one = QStringLiteral("%DIR/one.zol");
    const QString notAFile = QStringLiteral("不是普通文件，不能读写！ %NODE");
    const QStringList exportOnto { QStringLiteral("export"), one, QStringLiteral("0"), node };
    QTest::newRow("export onto a device") << NonRegularFile::Device << exportOnto << notAFile;
    QTest::newRow("export onto a link to a device") << NonRegularFile::LinkToDevice << exportOnto << notAFile;
    QTest::newRow("export onto a FIFO") << NonRegularFile::Fifo << exportOnto << notAFile;
    QTest::newRow("export onto a link to a FIFO") << NonRegularFile::LinkToFifo << exportOnto << notAFile;
    QTest::newRow("list of a FIFO") << NonRegularFile::Fifo << QStringList { QStringLiteral("list"), node }
                                    << notAFile;
    // Made as a link to a FIFO, so show also covers following a link to one.
    QTest::newRow("show of a FIFO") << NonRegularFile::LinkToFifo
                                    << QStringList { QStringLiteral("show"), node, QStringLiteral("0") }
                                    << notAFile;
    QTest::newRow("remove from a FIFO")
        << NonRegularFile::Fifo << QStringList { QStringLiteral("remove"), node, QStringLiteral("0") }
        << notAFile;
    QTest::newRow("replace in a device")
        << NonRegularFile::Device
        << QStringList { QStringLiteral("replace"), node, QStringLiteral("0"), QStringLiteral("--store"),
               QStringLiteral("%DIR/store.json"), QStringLiteral("--description"), QStringLiteral("d") }
        << notAFile;
    QTest::newRow("add to a FIFO") << NonRegularFile::Fifo
                                   << QStringList { QStringLiteral("add"), node, QStringLiteral("--store"),
                                          QStringLiteral("%DIR/store.json"), QStringLiteral("--description"),
                                          QStringLiteral("d"), QStringLiteral("--create") }
                                   << notAFile;
    QTest::newRow("import into a FIFO")
        << NonRegularFile::Fifo << QStringList { QStringLiteral("import"), node, one } << notAFile;
    QTest::newRow("import from a FIFO")
        << NonRegularFile::Fifo
        << QStringList { QStringLiteral("import"), QStringLiteral("%DIR/t.zol"), node,
               QStringLiteral("--create") }
        << notAFile;
    // A --store that is not a regular file has its own message wording.
    QTest::newRow("add from a FIFO store")
        << NonRegularFile::Fifo
        << QStringList { QStringLiteral("add"), one, QStringLiteral("--store"), node,
               QStringLiteral("--description"), QStringLiteral("d") }
        << QStringLiteral("cannot open %NODE: not a regular file");
}

void TestZolToolLib::notRegularFiles()
{
    QFETCH(NonRegularFile, kind);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    addAsPage(pathOf(QStringLiteral("one.zol")), QStringLiteral("one"), 3);
    QVERIFY(m_fixture->save().saveTo(pathOf(QStringLiteral("store.json"))));
    const QByteArray one = readFile(pathOf(QStringLiteral("one.zol")));
    const QString node = pathOf(QStringLiteral("node"));
    // makeNonRegularFile returns an empty string on success, or otherwise a reason, which QVERIFY2
    // prints.
    const QString made = zol::test::makeNonRegularFile(kind, node);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    // Kind and link state are recorded so the run can be shown to have neither replaced the node
    // with a regular file nor removed the link.
    const QString before = fileKind(node);
    const bool link = QFileInfo(node).isSymLink();
    for (QString &argument : arguments)
        argument.replace(QLatin1String("%DIR"), m_dir).replace(QLatin1String("%NODE"), node);

    // A FIFO that were opened to be read would hold the program: the run's
    // bound catches that as a failure.
    const Run run = zoltool(arguments);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(
        run.err, QStringLiteral("zoltool lib: ") + QString(message).replace(QLatin1String("%NODE"), node));
    QCOMPARE(fileKind(node), before);
    QCOMPARE(QFileInfo(node).isSymLink(), link);
    QCOMPARE(readFile(pathOf(QStringLiteral("one.zol"))), one);
    QVERIFY(!QFile::exists(pathOf(QStringLiteral("t.zol"))));
}

void TestZolToolLib::readOnlyLibrary_data()
{
    // Each editing subcommand is tried on a read-only library twice: once as nobody through
    // runuser, and once as root, whom file modes do not stop from writing. Both expect the same
    // EACCES message.
    QTest::addColumn<bool>("unprivileged");
    QTest::addColumn<QStringList>("arguments");

    const QString library = QStringLiteral("%DIR/ro.zol");
    const QStringList remove { QStringLiteral("remove"), library, QStringLiteral("0") };
    // Index 1 for replace and 0 for remove both exist in the three-entry library made below.
    const QStringList replace { QStringLiteral("replace"), library, QStringLiteral("1"),
        QStringLiteral("--store"), QStringLiteral("%DIR/store.json"), QStringLiteral("--description"),
        QStringLiteral("new") };
    const QStringList add { QStringLiteral("add"), library, QStringLiteral("--store"),
        QStringLiteral("%DIR/store.json"), QStringLiteral("--description"), QStringLiteral("new") };
    const QStringList import { QStringLiteral("import"), library, QStringLiteral("%DIR/source.zol") };
    for (const bool unprivileged : { true, false }) {
        const char *who = unprivileged ? "as a user: " : "as root: ";
        // addRow puts the user prefix before each subcommand name.
        QTest::addRow("%sremove", who) << unprivileged << remove;
        QTest::addRow("%sreplace", who) << unprivileged << replace;
        QTest::addRow("%sadd", who) << unprivileged << add;
        QTest::addRow("%simport", who) << unprivileged << import;
    }
}

void TestZolToolLib::readOnlyLibrary()
{
    QFETCH(bool, unprivileged);
    QFETCH(QStringList, arguments);

    const QString runuser = QStandardPaths::findExecutable(QStringLiteral("runuser"));
    // Every row needs root: the user rows to switch to nobody, the others by definition. A missing
    // requirement fails the row rather than skipping it.
    if (unprivileged && (::geteuid() != 0 || runuser.isEmpty()))
        QFAIL("running as an unprivileged user needs root and runuser (util-linux) to become nobody");
    if (!unprivileged && ::geteuid() != 0)
        QFAIL("the check as root needs this suite to run as root");

    // A folder everyone may write, as the user's own folder is to the user,
    // holding the user's library made read-only.
    QTemporaryDir shared;
    QVERIFY(shared.isValid());
    // The folder is writable by everyone, so the folder itself never stops a write; only the
    // library's own mode refuses it.
    QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), S_IRWXU | S_IRWXG | S_IRWXO) == 0);
    const QString dir = shared.path();
    const QString library = dir + QStringLiteral("/ro.zol");
    QVERIFY(writeLibrary(library, QStringLiteral("entry "), 3));
    QVERIFY(writeLibrary(dir + QStringLiteral("/source.zol"), QStringLiteral("source "), 2));
    QVERIFY(m_fixture->save().saveTo(dir + QStringLiteral("/store.json")));
    // The control is found through the registry, which the user must read.
    const QString registry = dir + QStringLiteral("/components.ini");
    QVERIFY(QFile::copy(qEnvironmentVariable("ZOL_REGISTRY"), registry));
    constexpr mode_t readable = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    // The inputs the run must read are made readable by everyone, including nobody.
    for (const QString &name :
        { QStringLiteral("source.zol"), QStringLiteral("store.json"), QStringLiteral("components.ini") })
        QVERIFY(::chmod(QFile::encodeName(dir + QLatin1Char('/') + name).constData(), readable) == 0);
    constexpr mode_t readOnly = S_IRUSR | S_IRGRP | S_IROTH;
    // The library keeps no write bit for anyone.
    QVERIFY(::chmod(QFile::encodeName(library).constData(), readOnly) == 0);
    if (unprivileged) {
        const struct passwd *nobody = ::getpwnam("nobody");
        QVERIFY2(nobody, "there is no user nobody");
        // As owner, nobody could change the mode back, yet the file's own bits still refuse
        // writing.
        QVERIFY(::chown(QFile::encodeName(library).constData(), nobody->pw_uid, nobody->pw_gid) == 0);
    }
    // The bytes and the folder's entries are taken after all setup, for comparison after the
    // refused run.
    const QByteArray before = readFile(library);
    const QStringList files = entriesOf(dir);
    for (QString &argument : arguments)
        argument.replace(QLatin1String("%DIR"), dir);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // zoltool finds the control through this copy, which every user may read.
    environment.insert(QStringLiteral("ZOL_REGISTRY"), registry);
    // The runtime folder of the suite belongs to root; another user's Qt
    // would complain of it on standard error.
    if (unprivileged)
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(environment);
    const QStringList command = QStringList { QStringLiteral("lib") } + arguments;
    if (unprivileged)
        process.start(runuser,
            QStringList { QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                qEnvironmentVariable("ZOLTOOL") }
                + command);
    else
        process.start(qEnvironmentVariable("ZOLTOOL"), command);
    const Run run = finished(process);

    // The expected text ends with the system's wording for EACCES, as strerror gives it in this
    // locale.
    QCOMPARE(run.err,
        QStringLiteral("zoltool lib: 不能写入文件！ ") + library + QLatin1Char(' ')
            + QString::fromLocal8Bit(std::strerror(EACCES)));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(readFile(library), before);
    struct stat info
    {
    };
    QVERIFY(::stat(QFile::encodeName(library).constData(), &info) == 0);
    // The mode, including set-id and sticky bits, must be exactly the read-only one set above.
    QCOMPARE(info.st_mode & 07777, readOnly);
    // No temporary was left in the world-writable folder.
    QCOMPARE(entriesOf(dir), files);
}

void TestZolToolLib::concurrentImports_data()
{
    QTest::addColumn<bool>("targetExists");

    // Two imports run at once, first into an existing one-entry library and then into a missing
    // one that both create.
    QTest::newRow("into a library") << true;
    QTest::newRow("into a library both create") << false;
}

void TestZolToolLib::concurrentImports()
{
    QFETCH(bool, targetExists);

    // A large source keeps each import busy long enough for the two runs to overlap. Five rounds
    // give the race several chances to go wrong.
    constexpr int entries = 96000;
    constexpr int rounds = 5;
    const QString source = pathOf(QStringLiteral("source.zol"));
    QVERIFY(writeLibrary(source, QStringLiteral("s"), entries));
    const QStringList sourceNames = numbered(QStringLiteral("s"), entries);
    const QString target = pathOf(QStringLiteral("target.zol"));

    for (int round = 0; round < rounds; ++round) {
        // The result of remove is ignored, so a missing file is fine; each round then starts from
        // the state its row names.
        QFile::remove(target);
        if (targetExists)
            QVERIFY(writeLibrary(target, QStringLiteral("first "), 1));
        const QStringList arguments { QStringLiteral("import"), target, source, QStringLiteral("--create") };
        // Both processes start before either is waited on.
        const std::unique_ptr<QProcess> a = startZoltool(arguments);
        const std::unique_ptr<QProcess> b = startZoltool(arguments);
        const Run ranA = finished(*a);
        const Run ranB = finished(*b);
        QCOMPARE(ranA.err, QString());
        QCOMPARE(ranB.err, QString());
        QCOMPARE(ranA.exitCode, 0);
        QCOMPARE(ranB.exitCode, 0);

        // Read in this process rather than through zoltool list, so a damaged library shows up as
        // nullopt.
        const std::optional<QStringList> listed = descriptionsOf(target);
        QVERIFY2(listed, qPrintable(QStringLiteral("round %1: the library does not read").arg(round)));
        if (targetExists) {
            // Each import holds the library from its first entry to its
            // last: the two follow each other whole.
            QCOMPARE(listed->size(), 1 + 2 * entries);
            // With 96000 entries the exact expected list has 192001 items: first 0, then s0 to
            // s95999, then s0 to s95999 again.
            QVERIFY(*listed == QStringList { QStringLiteral("first 0") } + sourceNames + sourceNames);
        } else {
            // One makes the library with its first entry; the other may get
            // in before the maker locks what it made.
            QCOMPARE(listed->size(), 2 * entries);
            // The sorted comparison checks only the contents: 192000 items, each source name
            // exactly twice, in whatever order the two imports landed.
            QStringList sorted = *listed;
            sorted.sort();
            QStringList expected = sourceNames + sourceNames;
            expected.sort();
            QVERIFY(sorted == expected);
        }
    }
}

void TestZolToolLib::addsBesideRemoves()
{
    constexpr int count = 60;
    const QString library = pathOf(QStringLiteral("busy.zol"));
    // As many old entries as there are removes, so each remove has an old entry to take.
    QVERIFY(writeLibrary(library, QStringLiteral("old "), count));
    const QString store = pathOf(QStringLiteral("store.json"));
    QVERIFY(m_fixture->save().saveTo(store));

    std::vector<std::unique_ptr<QProcess>> running;
    // Starts an add and a remove of entry 0 alternately, 120 processes in all, without waiting
    // between them.
    for (int i = 0; i < count; ++i) {
        running.push_back(startZoltool({ QStringLiteral("add"), library, QStringLiteral("--store"), store,
            QStringLiteral("--description"), QStringLiteral("new %1").arg(i) }));
        running.push_back(startZoltool({ QStringLiteral("remove"), library, QStringLiteral("0") }));
    }
    // Waits in start order. Every run must succeed and print nothing to standard error.
    for (const std::unique_ptr<QProcess> &process : running) {
        const Run run = finished(*process);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
    }

    // Every remove took an old entry, which all come before the new ones;
    // every add stayed.
    const std::optional<QStringList> listed = descriptionsOf(library);
    QVERIFY(listed);
    QStringList sorted = *listed;
    sorted.sort();
    // For count 60 the library must end with new 0 to new 59 exactly once each, in any order, and
    // with no old entry.
    QStringList expected = numbered(QStringLiteral("new "), count);
    expected.sort();
    QCOMPARE(sorted, expected);
}

void TestZolToolLib::charactersOfTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("arguments");
    // Each row gives a shell command line following exec "$ZOLTOOL" lib, run with LC_ALL set to
    // the row's locale. It also gives the expected exit code, the description and notes read back,
    // and the exact standard error.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("message");

    // The shell's printf gives the bytes as a terminal in that locale
    // would: 蓝色 and 第一行 in GB18030, 蓝色 in UTF-8.
    const QString add = QStringLiteral("add %LIB --store %STORE --create --description ");
    const QString gb18030 = QStringLiteral("zh_CN.GB18030");
    QTest::newRow("description in GB18030")
        << gb18030 << add + QStringLiteral(R"sh("$(printf '\300\266\311\253')")sh") << 0
        << QStringLiteral("蓝色") << QString() << QString();
    QTest::newRow("notes in GB18030")
        << gb18030 << add + QStringLiteral(R"sh(d --notes "$(printf '\265\332\322\273\320\320')")sh") << 0
        << QStringLiteral("d") << QStringLiteral("第一行") << QString();
    QTest::newRow("the C locale reads UTF-8")
        << QStringLiteral("C") << add + QStringLiteral(R"sh("$(printf '\350\223\235\350\211\262')")sh") << 0
        << QStringLiteral("蓝色") << QString() << QString();
    // An invalid byte sequence is refused with code 2. The message shows U+FFFD in place of the
    // bytes that do not decode and names the character set.
    QTest::newRow("text that is not GB18030")
        << gb18030 << add + QStringLiteral(R"sh("$(printf '\201 ')")sh") << 2 << QString() << QString()
        << QStringLiteral("zoltool: the value of --description (\"\uFFFD \") is not valid text in the "
                          "character set GB18030");
    // A file name that is not UTF-8 is refused even under GB18030 because Qt must be able to name
    // the file. Argument 3 counts from the program name as 0: zoltool, lib, list, then the name.
    QTest::newRow("file name that is not UTF-8")
        << gb18030 << QStringLiteral(R"sh(list "$(printf 'x\377.zol')")sh") << 2 << QString() << QString()
        << QStringLiteral(
               "zoltool: argument 3 (\"x\uFFFD.zol\") is not valid UTF-8: a file name must be, for Qt "
               "to name the file");
}

void TestZolToolLib::charactersOfTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, description);
    QFETCH(QString, notes);
    QFETCH(QString, message);

    // The locale is built on the first row that runs and kept in m_locales for later rows, since
    // cleanup does not reset it.
    if (!m_locales) {
        m_locales = std::make_unique<QTemporaryDir>();
        QVERIFY(m_locales->isValid());
        QProcess localedef;
        // localedef writes the compiled locale into the temporary folder, and LOCPATH below points
        // the C library there.
        localedef.start(QStringLiteral("localedef"),
            { QStringLiteral("-i"), QStringLiteral("zh_CN"), QStringLiteral("-f"), QStringLiteral("GB18030"),
                m_locales->filePath(QStringLiteral("zh_CN.GB18030")) });
        const Run made = finished(localedef);
        QVERIFY2(made.exitCode == 0,
            qPrintable(QStringLiteral("localedef could not make zh_CN.GB18030 (scripts/setup.sh installs "
                                      "locales): ")
                + made.err));
    }
    const QString library = pathOf(QStringLiteral("locale.zol"));
    const QString store = pathOf(QStringLiteral("store.json"));
    QVERIFY(m_fixture->save().saveTo(store));
    // Both placeholders become real paths inside the single shell command string.
    arguments.replace(QLatin1String("%LIB"), library).replace(QLatin1String("%STORE"), store);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LOCPATH"), m_locales->path());
    environment.insert(QStringLiteral("LC_ALL"), locale);
    // The shell expands $ZOLTOOL from this environment.
    environment.insert(QStringLiteral("ZOLTOOL"), qEnvironmentVariable("ZOLTOOL"));
    process.setProcessEnvironment(environment);
    // exec replaces the shell, so the exit code and standard error seen here are zoltool's own.
    process.start(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"), QStringLiteral(R"sh(exec "$ZOLTOOL" lib )sh") + arguments });
    const Run run = finished(process);
    QCOMPARE(run.err, message);
    QCOMPARE(run.exitCode, exitCode);
    // A refused run must not have created the library, even though --create was given.
    if (exitCode != 0) {
        QVERIFY(!QFile::exists(library));
        return;
    }
    // The entry is read back in this process rather than through show, and its texts are decoded
    // to compare as Unicode.
    LibraryFile file(library);
    QCOMPARE(file.readEntry(library, 0).outcome, LibraryOutcome::Done);
    QCOMPARE(RecordText::decode(file.workingRecord().description), description);
    QCOMPARE(RecordText::decode(file.workingRecord().notes), notes);
}

// QTEST_MAIN builds the application object and runs each private slot above, with QtTest's
// command-line options.
QTEST_MAIN(TestZolToolLib)
#include "tst_zoltoollib.moc"
