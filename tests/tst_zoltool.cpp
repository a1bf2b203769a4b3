// SPDX-License-Identifier: LGPL-2.1-or-later
// The command-line tools as their users run them: zolregsvr registers the
// control library in a temporary registry, zoltool control drives it.

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The result of one child-process run as run() collects it. The defaults hold only until run()
// fills the fields, and run() overwrites each of them from the finished or killed QProcess.
struct Run
{
    bool finished = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    // out holds standard output already split by lines(). err keeps standard error as one string,
    // and callers that count error lines split it themselves.
    QStringList out;
    QString err;
};

// Drops one trailing newline before splitting, so "a\nb\n" gives two entries rather than three
// with an empty last one. Empty output, or a lone newline, gives an empty list instead of one
// empty string, which the out.isEmpty() checks and the one-error-line counts depend on.
QStringList lines(const QByteArray &bytes)
{
    QString text = QString::fromLocal8Bit(bytes);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Both library paths come from the shared test environment helper, and initTestCase() checks that
// each file exists before any test uses it.
QString controlLibrary() { return zol::test::IsolatedEnvironment::controlLibraryPath(); }

QString platformLibrary() { return zol::test::IsolatedEnvironment::platformLibraryPath(); }

// %LIB and %PLATFORM in arguments stand for the library paths.
QStringList expand(QStringList arguments)
{
    // The list is taken by value, so the table's data is left alone. Every occurrence in each
    // argument is replaced, so the expected text "registered %LIB" becomes "registered " followed
    // by the full library path.
    for (QString &argument : arguments) {
        argument.replace(QLatin1String("%LIB"), controlLibrary());
        argument.replace(QLatin1String("%PLATFORM"), platformLibrary());
    }
    return arguments;
}

QStringList words(const char *text)
{
    // Splits on single spaces and skips empty pieces, so "--get  X" still gives two arguments.
    // There is no quoting, so no argument built this way can contain a space.
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

// Each slot runs the built programs as child processes. QtTest calls init() before every test
// function and every data row, and cleanup() after it, so each run sees a fresh folder and
// registry.
class TestZolTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void registration_data();
    void registration();
    void unregisteringStopsCreation();
    void relativeLibraryPathIsRegisteredAbsolute();

    void control_data();
    void control();
    void saveWritesChangedPropertiesOnly();
    void saveAndRestoreRoundTrip();
    void restore_data();
    void restore();
    void badInput_data();
    void badInput();
    void pngHasTheControlSize();
    void notRegularFiles_data();
    void notRegularFiles();
    void membersWithTheirFlags();
    void framesFollowTheRoll();
    void aboutDialogImage();

private:
    // registry is a file name inside the temporary folder; an empty name selects components.ini,
    // the registry that init() fills.
    Run run(const QString &program, const QStringList &arguments, const QString &registry = QString()) const;
    Run zolregsvr(const QStringList &arguments) const { return run(m_zolregsvr, arguments); }
    Run zoltool(const QStringList &arguments, const QString &registry = QString()) const
    {
        // The control subcommand is always put first, so callers pass only the options, which
        // zoltool runs left to right.
        return run(m_zoltool, QStringList { QStringLiteral("control") } + arguments, registry);
    }
    // Names resolve inside the current test's temporary folder, so file() works only between
    // init() and cleanup().
    QString file(const QString &name) const { return m_dir->filePath(name); }
    bool writeFile(const QString &name, const QByteArray &content) const;

    QString m_zoltool;
    QString m_zolregsvr;
    // Recreated by init() and released by cleanup(), so nothing written by one test reaches the
    // next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestZolTool::initTestCase()
{
    // The tool paths come from the environment, and the checks below stop the whole run early when
    // a path names no executable or library.
    m_zoltool = qEnvironmentVariable("ZOLTOOL");
    m_zolregsvr = qEnvironmentVariable("ZOLREGSVR");
    QVERIFY2(QFileInfo(m_zoltool).isExecutable(), "ZOLTOOL must name the built zoltool");
    QVERIFY2(QFileInfo(m_zolregsvr).isExecutable(), "ZOLREGSVR must name the built zolregsvr");
    QVERIFY2(
        QFileInfo::exists(controlLibrary()), "ZOL_TEST_CONTROL_LIBRARY must name the built control library");
    QVERIFY2(QFileInfo::exists(platformLibrary()), qPrintable(platformLibrary()));
}

// Every test starts with a fresh registry in which zolregsvr has registered
// the control library, and with a working folder holding a few input files.
void TestZolTool::init()
{
    // A new temporary folder per test; it holds the registry, the runtime folder, the inputs and
    // every file the programs write.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Qt warns on stderr about a missing runtime folder; give it a private one.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("runtime")));
    // Qt also checks the runtime folder's permissions, so the folder is limited to owner read,
    // write and search.
    QVERIFY(QFile::setPermissions(file(QStringLiteral("runtime")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    // The 3x2 picture that "--put BackPicture=@picture.png" loads; the tests expect it to report
    // as "3x2".
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(file(QStringLiteral("picture.png")), "PNG"));
    // Three bad stores for the badInput rows: text that is not JSON, a top-level array instead of
    // an object, and a font whose size is null.
    QVERIFY(writeFile(QStringLiteral("malformed.json"), "{not json"));
    QVERIFY(writeFile(QStringLiteral("array.json"), "[{\"DigitNum\": 6}]"));
    QVERIFY(
        writeFile(QStringLiteral("nosize.json"), R"({"Font": {"font": {"name": "Arial", "size": null}}})"));

    // Registers into components.ini in the temporary folder, because run() points ZOL_REGISTRY
    // there. Without this step zoltool fails with "not registered", as the empty.ini row of
    // badInput shows.
    const Run registered = zolregsvr({ controlLibrary() });
    QVERIFY2(registered.finished && registered.exitCode == 0, qPrintable(registered.err));
}

// Destroying the QTemporaryDir removes the folder and all it holds.
void TestZolTool::cleanup() { m_dir.reset(); }

Run TestZolTool::run(const QString &program, const QStringList &arguments, const QString &registry) const
{
    // The system environment is kept and three variables are overridden: the offscreen platform so
    // no display is needed, the registry file, and the private runtime folder. The working
    // directory is the temporary folder, so relative names such as @picture.png or s.json resolve
    // there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ZOL_REGISTRY"),
        registry.isEmpty() ? file(QStringLiteral("components.ini")) : file(registry));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), file(QStringLiteral("runtime")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_dir->path());
    process.start(program, arguments);
    Run result;
    // A process still running after 60 seconds, for example one blocked on a FIFO, is killed and
    // reaped so it cannot outlive the test. finished stays false so callers can fail on it.
    result.finished = process.waitForFinished(60000);
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
    }
    // After a kill, exitStatus reports a crash, so the NormalExit checks fail as well.
    result.exitStatus = process.exitStatus();
    result.exitCode = process.exitCode();
    // QProcess buffers both pipes, so the output read here is complete once the process has ended.
    result.out = lines(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

bool TestZolTool::writeFile(const QString &name, const QByteArray &content) const
{
    // The name is resolved inside the temporary folder, and the result tells whether the file was
    // written.
    return zol::test::writeFile(file(name), content);
}

void TestZolTool::registration_data()
{
    // On success a row expects exactly one line on standard output, and on failure exactly one on
    // standard error. %LIB is expanded in the arguments and in outFragment but never in
    // errFragment.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("outFragment");
    QTest::addColumn<QString>("errFragment");

    // init() has already registered the library, so this row also shows that registering it a
    // second time succeeds.
    QTest::newRow("register") << QStringList { QStringLiteral("%LIB") } << true
                              << QStringLiteral("registered %LIB") << QString();
    QTest::newRow("unregister") << words("-u %LIB") << true << QStringLiteral("unregistered %LIB")
                                << QString();
    QTest::newRow("help") << words("--help") << true << QStringLiteral("usage") << QString();
    QTest::newRow("no arguments") << QStringList() << false << QString() << QStringLiteral("usage");
    QTest::newRow("-u without library") << words("-u") << false << QString() << QStringLiteral("usage");
    QTest::newRow("two libraries") << words("%LIB %LIB") << false << QString() << QStringLiteral("usage");
    QTest::newRow("missing library") << words("/nonexistent.so") << false << QString()
                                     << QStringLiteral("/nonexistent.so is missing");
    QTest::newRow("unregister missing library")
        << words("-u /nonexistent.so") << false << QString() << QStringLiteral("/nonexistent.so is missing");
    // The platform library exists but has no registration entry point, so zolregsvr names that
    // entry point in its error.
    QTest::newRow("not a component library")
        << words("%PLATFORM") << false << QString() << QStringLiteral("no entry point DllRegisterServer");
}

// Every row must end with a normal exit rather than a crash. Success also requires exit code 0, an
// empty stderr and one matching stdout line. Failure requires a nonzero code, empty stdout and one
// matching stderr line.
void TestZolTool::registration()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, succeeds);
    QFETCH(QString, outFragment);
    QFETCH(QString, errFragment);

    const Run result = zolregsvr(expand(arguments));
    QVERIFY(result.finished);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    if (succeeds) {
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        QCOMPARE(result.out.size(), 1);
        QVERIFY2(
            result.out.first().contains(expand({ outFragment }).first()), qPrintable(result.out.first()));
    } else {
        QVERIFY(result.exitCode != 0);
        QVERIFY2(result.out.isEmpty(), qPrintable(result.out.join(QLatin1Char('\n'))));
        // err is turned back into bytes so that lines() applies the same trailing-newline handling
        // as for stdout.
        const QStringList errLines = lines(result.err.toLocal8Bit());
        QCOMPARE(errLines.size(), 1);
        QVERIFY2(errLines.first().contains(errFragment), qPrintable(result.err));
    }
}

// The sequence is: creation works, then after -u zoltool fails with "not registered" and prints
// nothing, then registering again restores the same "size 217 48" output.
void TestZolTool::unregisteringStopsCreation()
{
    QCOMPARE(zoltool(words("--size")).out, QStringList { QStringLiteral("size 217 48") });

    QCOMPARE(zolregsvr(expand(words("-u %LIB"))).exitCode, 0);
    const Run unregistered = zoltool(words("--size"));
    QVERIFY(unregistered.exitCode != 0);
    QVERIFY2(unregistered.err.contains(QLatin1String("not registered")), qPrintable(unregistered.err));
    QVERIFY(unregistered.out.isEmpty());

    QCOMPARE(zolregsvr({ controlLibrary() }).exitCode, 0);
    QCOMPARE(zoltool(words("--size")).out, QStringList { QStringLiteral("size 217 48") });
}

void TestZolTool::relativeLibraryPathIsRegisteredAbsolute()
{
    // Registered from the library's folder by file name; used from elsewhere.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the registry and runtime variables are set here, because run() would fix the working
    // directory to the temporary folder. In this test zolregsvr instead runs from the library's
    // folder with the bare file name.
    environment.insert(QStringLiteral("ZOL_REGISTRY"), file(QStringLiteral("relative.ini")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), file(QStringLiteral("runtime")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QFileInfo(controlLibrary()).absolutePath());
    process.start(m_zolregsvr, { QFileInfo(controlLibrary()).fileName() });
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);

    // zoltool runs from the temporary folder with relative.ini, so a registry that stored the bare
    // file name could not locate the library from there.
    const Run result = zoltool(words("--size"), QStringLiteral("relative.ini"));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QCOMPARE(result.out, QStringList { QStringLiteral("size 217 48") });
}

void TestZolTool::control_data()
{
    // Options run in order within one process, and each --get, --size or reported event adds lines
    // to stdout in that order.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("integer") << words("--get DecayRate") << QStringList { QStringLiteral("DecayRate=200") };
    QTest::newRow("name in any case")
        << words("--get decayRATE") << QStringList { QStringLiteral("DecayRate=200") };
    QTest::newRow("boolean true") << words("--get AutoRedraw")
                                  << QStringList { QStringLiteral("AutoRedraw=true") };
    QTest::newRow("boolean false") << words("--put AutoRedraw=false --get AutoRedraw")
                                   << QStringList { QStringLiteral("AutoRedraw=false") };
    // -1 is accepted as a boolean and read back as true.
    QTest::newRow("boolean as -1") << words("--put ResetEnabled=-1 --get ResetEnabled")
                                   << QStringList { QStringLiteral("ResetEnabled=true") };
    // Doubles print in shortest form, so 0.1 prints as 0.1 and 1234567 prints without an exponent.
    QTest::newRow("double shortest") << words("--put Value=0.1 --get Value")
                                     << QStringList { QStringLiteral("Value=0.1") };
    QTest::newRow("double whole") << words("--put Value=1234567 --get Value")
                                  << QStringList { QStringLiteral("Value=1234567") };
    QTest::newRow("system colour") << words("--get BorderColor")
                                   << QStringList { QStringLiteral("BorderColor=0x8000000F") };
    // Colours print as 0x followed by eight upper-case hex digits: 255 prints as 0x000000FF, and
    // 0xabcdef prints as 0x00ABCDEF.
    QTest::newRow("colour padded") << words("--put DigitColor=255 --get DigitColor")
                                   << QStringList { QStringLiteral("DigitColor=0x000000FF") };
    QTest::newRow("colour from hex") << words("--put WheelColor=0xabcdef --get WheelColor")
                                     << QStringList { QStringLiteral("WheelColor=0x00ABCDEF") };
    QTest::newRow("empty picture") << words("--get BackPicture")
                                   << QStringList { QStringLiteral("BackPicture=empty") };
    // A value that starts with @ loads a file relative to the working directory, and a picture
    // reads back as WIDTHxHEIGHT. The value "none" clears it back to empty.
    QTest::newRow("picture from file") << words("--put BackPicture=@picture.png --get BackPicture")
                                       << QStringList { QStringLiteral("BackPicture=3x2") };
    QTest::newRow("picture removed") << words(
        "--put BackPicture=@picture.png --put BackPicture=none --get BackPicture")
                                     << QStringList { QStringLiteral("BackPicture=empty") };
    // The put of DigitNum=0 is refused without an error: control() requires exit 0 and an empty
    // stderr, and the property still reads 10.
    QTest::newRow("refused value kept")
        << words("--put DigitNum=0 --get DigitNum") << QStringList { QStringLiteral("DigitNum=10") };
    QTest::newRow("size") << words("--size") << QStringList { QStringLiteral("size 217 48") };
    QTest::newRow("size with reset button")
        << words("--size --put ResetEnabled=true --size")
        << QStringList { QStringLiteral("size 217 48"), QStringLiteral("size 258 48") };
    // --events turns on reporting. The Value put reports "changed Value", the DigitColor put
    // reports nothing, and the Refresh call reports a bare "changed".
    QTest::newRow("change reports") << words("--events --put Value=5 --put DigitColor=255 --call Refresh")
                                    << QStringList { QStringLiteral("changed Value"),
                                           QStringLiteral("changed") };
    QTest::newRow("reports only after --events")
        << words("--put Value=5 --events --put Value=6") << QStringList { QStringLiteral("changed Value") };
    // The press at 4,44 yields Reset followed by MouseDown, while the press at 3,10 yields
    // MouseDown alone.
    QTest::newRow("press on the reset square")
        << words("--put ResetEnabled=true --events --press 4,44 --press 3,10")
        << QStringList { QStringLiteral("event Reset"), QStringLiteral("event MouseDown"),
               QStringLiteral("event MouseDown") };
    // The third field 2 in --press selects the button, and this press resets Value from 3 to 0.
    QTest::newRow("right button resets")
        << words("--put ResetEnabled=true --put Value=3 --events --press 20,20,2 --get Value")
        << QStringList { QStringLiteral("event Reset"), QStringLiteral("event MouseDown"),
               QStringLiteral("Value=0") };
    // Only the --get prints, reading 0.2 after five ticks; the later --ticks options add no lines.
    QTest::newRow("ticks roll the wheels")
        << words("--put DecayEnabled=true --put Value=0.2 --ticks 5 --get Value --ticks 5 --ticks 1")
        << QStringList { QStringLiteral("Value=0.2") };
}

// The output must match the expected list exactly and in order, so an extra line, an error message
// or a nonzero code fails the row.
void TestZolTool::control()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);

    const Run result = zoltool(arguments);
    QVERIFY(result.finished);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, expected);
}

// Checks that the saved JSON object holds DecayRate as 200, holds each of the three pictures as an
// object with an empty "picture" string, and leaves out MouseIcon, Enabled and MousePointer
// entirely.
void TestZolTool::saveWritesChangedPropertiesOnly()
{
    const Run result = zoltool(words("--get DecayRate --save s.json"));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QCOMPARE(result.out, QStringList { QStringLiteral("DecayRate=200") });

    QFile saved(file(QStringLiteral("s.json")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(saved.readAll(), &error);
    QVERIFY2(document.isObject(), qPrintable(error.errorString()));
    const QJsonObject store = document.object();

    QCOMPARE(store.value(QLatin1String("DecayRate")), QJsonValue(200));
    const QJsonObject emptyPicture { { QStringLiteral("picture"), QString() } };
    for (const char *picture : { "BackPicture", "ResetPicture", "WheelPicture" })
        QCOMPARE(store.value(QLatin1String(picture)), QJsonValue(emptyPicture));
    for (const char *absent : { "MouseIcon", "Enabled", "MousePointer" })
        QVERIFY2(!store.contains(QLatin1String(absent)), absent);
}

void TestZolTool::saveAndRestoreRoundTrip()
{
    // This first run only records the size reported with seven digits; it must differ from the
    // default "size 217 48".
    const Run placed = zoltool(words("--put DigitNum=7 --size"));
    QCOMPARE(placed.out.size(), 1);
    QVERIFY2(
        placed.out.first() != QLatin1String("size 217 48"), "seven digits make a narrower control than ten");

    const Run saved = zoltool(words("--put DigitNum=7 --put DigitColor=0x00123456 --put Value=42.5 --put "
                                    "BackPicture=@picture.png --save r.json"));
    QVERIFY2(saved.exitCode == 0, qPrintable(saved.err));

    // Each run is a separate process, so these values can come only from r.json. The size line
    // must equal the one recorded by the first run.
    const Run restored = zoltool(words("--store r.json --get DigitNum --get DigitColor --get Value --get "
                                       "BackPicture --get DecayRate --size"));
    QVERIFY2(restored.exitCode == 0, qPrintable(restored.err));
    const QStringList expected { QStringLiteral("DigitNum=7"), QStringLiteral("DigitColor=0x00123456"),
        QStringLiteral("Value=42.5"), QStringLiteral("BackPicture=3x2"), QStringLiteral("DecayRate=200"),
        placed.out.first() };
    QCOMPARE(restored.out, expected);
}

void TestZolTool::restore_data()
{
    // Each row's store bytes are written to store.json before zoltool runs.
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("keys in any case")
        << QByteArray(R"({"digitnum": 6, "decayrate": 50})") << words("--get DigitNum --get DecayRate")
        << QStringList { QStringLiteral("DigitNum=6"), QStringLiteral("DecayRate=50") };
    // An absent entry reads back as 100, unlike the 200 that a run without --store reports.
    QTest::newRow("missing entry takes its stored default") << QByteArray(
        R"({"DigitNum": 6})") << words("--get DecayRate") << QStringList { QStringLiteral("DecayRate=100") };
    // The string given for DigitNum does not stop the load: DigitWidth still becomes 30, and
    // restore() requires stderr to stay empty.
    QTest::newRow("wrong type restores the rest")
        << QByteArray(R"({"DigitNum": "abc", "DigitWidth": 30})") << words("--get DigitWidth")
        << QStringList { QStringLiteral("DigitWidth=30") };
    QTest::newRow("empty store") << QByteArray("{}") << words("--get DecayRate --get Value")
                                 << QStringList { QStringLiteral("DecayRate=100"),
                                        QStringLiteral("Value=0") };
}

void TestZolTool::restore()
{
    QFETCH(QByteArray, store);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);

    QVERIFY(writeFile(QStringLiteral("store.json"), store));
    // --store comes first; the "store not first" row of badInput shows that any later position is
    // refused.
    const Run result = zoltool(words("--store store.json") + arguments);
    QVERIFY(result.finished);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, expected);
}

void TestZolTool::badInput_data()
{
    // fragment is text that the single stderr line must contain; an empty registry selects
    // init()'s components.ini.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("registry");
    QTest::addColumn<QString>("fragment");

    const QString registered;
    QTest::newRow("unknown option") << words("--frob") << registered << QStringLiteral("--frob");
    QTest::newRow("unknown property") << words("--get Nope") << registered << QStringLiteral("Nope");
    QTest::newRow("unknown property put") << words("--put Nope=1") << registered << QStringLiteral("Nope");
    QTest::newRow("integer expected") << words("--put DigitNum=abc") << registered << QStringLiteral("abc");
    QTest::newRow("boolean expected")
        << words("--put AutoRedraw=maybe") << registered << QStringLiteral("maybe");
    QTest::newRow("missing picture file")
        << words("--put BackPicture=@/nonexistent.png") << registered << QStringLiteral("/nonexistent.png");
    QTest::newRow("read-only property") << words("--put hWnd=5") << registered << QStringLiteral("hWnd");
    QTest::newRow("method read as property")
        << words("--get Refresh") << registered << QStringLiteral("Refresh");
    QTest::newRow("missing store file")
        << words("--store /nonexistent.json") << registered << QStringLiteral("/nonexistent.json");
    QTest::newRow("malformed store") << words("--store malformed.json") << registered
                                     << QStringLiteral("malformed.json");
    QTest::newRow("store is an array")
        << words("--store array.json") << registered << QStringLiteral("array.json");
    QTest::newRow("store not first") << words("--size --store array.json") << registered
                                     << QStringLiteral("--store");
    QTest::newRow("put without =") << words("--put DigitNum") << registered << QStringLiteral("NAME=VALUE");
    // Each of nan, inf, -inf and 0 as the point size is refused with the FAMILY,POINTS hint.
    // addRow puts the size into the row name.
    for (const char *size : { "nan", "inf", "-inf", "0" })
        QTest::addRow("font of size %s", size)
            << QStringList { QStringLiteral("--put"), QStringLiteral("Font=Arial,") + QLatin1String(size) }
            << registered << QStringLiteral("FAMILY,POINTS");
    QTest::newRow("store with a font without size") << words(
        "--store nosize.json") << registered << QStringLiteral("nosize.json: Font: a font needs a size");
    QTest::newRow("missing argument") << words("--get") << registered << QStringLiteral("--get");
    QTest::newRow("press without Y") << words("--press 4") << registered << QStringLiteral("--press");
    QTest::newRow("press with unknown button")
        << words("--press 4,4,3") << registered << QStringLiteral("BUTTON");
    QTest::newRow("ticks not a number") << words("--ticks many") << registered << QStringLiteral("many");
    // No step writes empty.ini, so zoltool starts with a registry that holds no control.
    QTest::newRow("unregistered control")
        << words("--size") << QStringLiteral("empty.ini") << QStringLiteral("not registered");
}

void TestZolTool::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, registry);
    QFETCH(QString, fragment);

    // Every row must exit normally with a nonzero code and exactly one non-blank stderr line that
    // contains the fragment.
    const Run result = zoltool(arguments, registry);
    QVERIFY(result.finished);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QVERIFY(result.exitCode != 0);
    const QStringList errLines = lines(result.err.toLocal8Bit());
    QVERIFY2(errLines.size() == 1, qPrintable(result.err));
    QVERIFY(!errLines.first().trimmed().isEmpty());
    QVERIFY2(errLines.first().contains(fragment), qPrintable(result.err));
}

void TestZolTool::pngHasTheControlSize()
{
    // Nothing goes to stdout; the image is written at the control's default size of 217 by 48.
    const Run result = zoltool(words("--png out.png"));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QVERIFY(result.out.isEmpty());

    QImage image;
    QVERIFY(image.load(file(QStringLiteral("out.png")), "PNG"));
    QCOMPARE(image.size(), QSize(217, 48));
}

void TestZolTool::membersWithTheirFlags()
{
    const Run result = zoltool(words("--members"));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    // One line per member, in the order of the slots: NAME ID ACCESS TYPE [FLAGS].
    QCOMPARE(result.out.size(), 38);
    // value() returns an empty string for a missing line, so short output fails the comparisons
    // instead of indexing past the end.
    const auto columns
        = [&](int line) { return result.out.value(line).split(QLatin1Char(' '), Qt::SkipEmptyParts); };
    QCOMPARE(columns(0), words("ShowAbout -552 method"));
    QCOMPARE(columns(1), words("Reset 0x60030020 method"));
    QCOMPARE(columns(5), words("MouseIcon 0x6803001E get/putref picture"));
    QCOMPARE(columns(37), words("hWnd -515 get int32"));
    // Value alone carries the data-binding marks.
    int flagged = 0;
    // Every line needs at least three columns, and only the Value line may have more than four.
    // flagged counts lines with more than four, so exactly one such line must exist.
    for (int line = 0; line < result.out.size(); ++line) {
        const QStringList parts = columns(line);
        QVERIFY2(parts.size() >= 3, qPrintable(result.out[line]));
        if (parts.first() == QLatin1String("Value"))
            QCOMPARE(parts, words("Value 0x6803000E get/put double bindable defaultbind"));
        else
            QVERIFY2(parts.size() <= 4, qPrintable(result.out[line]));
        flagged += parts.size() > 4 ? 1 : 0;
    }
    QCOMPARE(flagged, 1);
}

void TestZolTool::framesFollowTheRoll()
{
    // One unit up, five ticks a unit: the fifth frame shows the new number in place.
    const Run rolled
        = zoltool(words("--put DecayEnabled=true --put Value=0.1 --ticks 2 --frames frames --ticks 4"));
    QVERIFY2(rolled.exitCode == 0, qPrintable(rolled.err));
    // A second run renders reference stills with Value at 0.1 and at 0 to compare frames against.
    const Run still = zoltool(words("--put Value=0.1 --png still.png --put Value=0 --png zero.png"));
    QVERIFY2(still.exitCode == 0, qPrintable(still.err));
    QDir frames(file(QStringLiteral("frames")));
    // One file per tick is expected for all six ticks, including the two given before --frames,
    // named with a three-digit count starting at 001.
    QCOMPARE(frames.entryList(QDir::Files, QDir::Name),
        (QStringList { QStringLiteral("tick-001.png"), QStringLiteral("tick-002.png"),
            QStringLiteral("tick-003.png"), QStringLiteral("tick-004.png"), QStringLiteral("tick-005.png"),
            QStringLiteral("tick-006.png") }));
    const QImage target(file(QStringLiteral("still.png")));
    const QImage zero(file(QStringLiteral("zero.png")));
    const QImage first(frames.filePath(QStringLiteral("tick-001.png")));
    // The first frame matches neither end state, so it shows the wheels partway through the roll.
    QVERIFY(first != target && first != zero);
    // From the fifth tick on the frames equal the still at 0.1, and the sixth tick leaves the
    // picture unchanged.
    QCOMPARE(QImage(frames.filePath(QStringLiteral("tick-005.png"))), target);
    QCOMPARE(QImage(frames.filePath(QStringLiteral("tick-006.png"))), target);
}

void TestZolTool::aboutDialogImage()
{
    // --modal-png comes before the call that opens the dialog. The run must still end with exit 0,
    // so the modal dialog does not wait for a user.
    const Run result = zoltool(words("--modal-png about.png --call ShowAbout"));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QImage image;
    QVERIFY(image.load(file(QStringLiteral("about.png")), "PNG"));
    QCOMPARE(image.size(), QSize(371, 251));
}

void TestZolTool::notRegularFiles_data()
{
    // Each row names the kind of node to create, the program to run, the arguments with %NODE and
    // %LIBRARY placeholders, whether the node serves as the registry, and the exact error text.
    QTest::addColumn<zol::test::NonRegularFile>("kind");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<bool>("registry");
    QTest::addColumn<QString>("message");

    using zol::test::NonRegularFile;
    const QString control = QStringLiteral("zoltool control");
    // One message shared by the three rows that write output onto the node.
    const QString cannotWrite = QStringLiteral("zoltool control: cannot write %NODE: not a regular file");
    QTest::newRow("--png onto a device")
        << NonRegularFile::Device << control << QStringLiteral("--png %NODE") << false << cannotWrite;
    // A symbolic link that points to a FIFO is refused with the same message as a device.
    QTest::newRow("--png onto a link to a FIFO")
        << NonRegularFile::LinkToFifo << control << QStringLiteral("--png %NODE") << false << cannotWrite;
    QTest::newRow("--save onto a FIFO")
        << NonRegularFile::Fifo << control << QStringLiteral("--put DigitNum=7 --save %NODE") << false
        << cannotWrite;
    QTest::newRow("--store from a FIFO")
        << NonRegularFile::Fifo << control << QStringLiteral("--store %NODE") << false
        << QStringLiteral("zoltool control: cannot open %NODE: not a regular file");
    // With registry true the node itself is passed as ZOL_REGISTRY, so zolregsvr fails before it
    // touches the library.
    QTest::newRow("zolregsvr with a device as registry")
        << NonRegularFile::Device << QStringLiteral("zolregsvr") << QStringLiteral("%LIBRARY") << true
        << QStringLiteral("zolregsvr: the component registry %NODE is not a regular file");
    QTest::newRow("zolregsvr with a FIFO as registry")
        << NonRegularFile::Fifo << QStringLiteral("zolregsvr") << QStringLiteral("-u %LIBRARY") << true
        << QStringLiteral("zolregsvr: the component registry %NODE is not a regular file");
}

void TestZolTool::notRegularFiles()
{
    QFETCH(zol::test::NonRegularFile, kind);
    QFETCH(QString, program);
    QFETCH(QString, arguments);
    QFETCH(bool, registry);
    QFETCH(QString, message);

    const QString node = file(QStringLiteral("node"));
    // makeNonRegularFile returns an empty string on success and error text otherwise. before
    // records the node's kind so the test can check afterwards that the run left the node in
    // place.
    const QString made = zol::test::makeNonRegularFile(kind, node);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QString before = zol::test::fileKind(node);
    // These rows replace the placeholders themselves, because expand() would also match %LIB
    // inside %LIBRARY and leave "RARY" after the path.
    QStringList words = arguments.split(QLatin1Char(' '));
    for (QString &word : words)
        word.replace(QLatin1String("%NODE"), node).replace(QLatin1String("%LIBRARY"), controlLibrary());

    // The run's bound catches a program held by the FIFO.
    const Run result = program == QLatin1String("zolregsvr")
        ? run(m_zolregsvr, words, registry ? QStringLiteral("node") : QString())
        : zoltool(words, registry ? QStringLiteral("node") : QString());
    // finished must be true: a program blocked on opening the FIFO would run out the 60-second
    // bound and be killed.
    QVERIFY(result.finished);
    QVERIFY(result.exitCode != 0);
    // The whole trimmed stderr must equal the message with the node's path filled in, so any extra
    // line fails the comparison.
    QCOMPARE(result.err.trimmed(), QString(message).replace(QLatin1String("%NODE"), node));
    // The node must still be of the same kind, so the programs may not replace or delete it.
    QCOMPARE(zol::test::fileKind(node), before);
}

// QTEST_MAIN supplies main() and runs the private slots in declaration order, with init() and
// cleanup() around each one.
QTEST_MAIN(TestZolTool)
#include "tst_zoltool.moc"
