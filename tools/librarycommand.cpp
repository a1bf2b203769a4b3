// SPDX-License-Identifier: LGPL-2.1-or-later
#include "librarycommand.h"

#include "configtransfer.h"
#include "dialogservice.h"
#include "hostcontainer.h"
#include "hostedcontrol.h"
#include "librarymessages.h"
#include "propertystore.h"
#include "recordtext.h"
#include "zerezivuids.h"

#include <QJsonDocument>
#include <QJsonObject>

using zerezivu::ConfigRecord;
using zerezivu::LibraryFile;
using zerezivu::LibraryMessages;
using zerezivu::LibraryOutcome;
using zerezivu::LibraryReport;
using zerezivu::RecordText;
using zol::Variant;

namespace {

// Exit codes: 0 on success, 1 when a library operation or the capture of a control fails, and 2
// when the command line itself is malformed, which badInput returns.
constexpr int exitOk = 0;
constexpr int exitFailed = 1;
constexpr int exitBadInput = 2;

// Put in front of every line this file writes to stderr.
const QString prefix = QStringLiteral("zoltool lib: ");

// --wait: a day at most, which no lock is meant to be held for.
constexpr double maxWaitSeconds = 24 * 60 * 60;
// Converts --wait seconds to milliseconds. For example, 1.5 becomes 1500 ms.
constexpr double millisecondsPerSecond = 1000;

// Keys of the texts in the JSON form of a record, beside its properties.
const QString descriptionKey = QStringLiteral("Description");
const QString notesKey = QStringLiteral("Notes");
const QString reservedKey = QStringLiteral("Reserved");

// Replaces carriage returns (character 13) and line feeds with spaces, so that a multi-line
// message or question stays on one stderr line. A CR LF pair becomes two spaces.
QString oneLine(QString text)
{
    return text.replace(QChar(13), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Accepts any text that toLongLong parses as a number of 0 or more. "-1", "x" and an empty string
// give nullopt, which callers report through badIndex (exit 2). Whether the entry exists is left
// to the library, which reports NoSuchEntry.
std::optional<qsizetype> parseIndex(const QString &text)
{
    bool ok = false;
    const qlonglong index = text.toLongLong(&ok);
    if (!ok || index < 0)
        return std::nullopt;
    return qsizetype(index);
}

// The record's properties as a property store of the control.
class StoreWriter
{
public:
    // Filled by the callbacks that forEachProperty makes, each keyed by the property's name. The
    // DispId arguments are ignored.
    zol::PropertyStore store;

    // The record keeps flags as OLE booleans in 16 bits. fromOleBool turns them into a plain bool
    // before they are stored.
    void flag(zol::DispId, const char *name, std::int16_t value)
    {
        set(name, Variant::fromBool(zol::fromOleBool(value)));
    }
    void int16(zol::DispId, const char *name, std::int16_t value) { set(name, Variant::fromInt16(value)); }
    void int32(zol::DispId, const char *name, std::int32_t value) { set(name, Variant::fromInt32(value)); }
    void color(zol::DispId, const char *name, std::uint32_t value) { set(name, Variant::fromColor(value)); }
    void real(zol::DispId, const char *name, double value) { set(name, Variant::fromDouble(value)); }
    // Converts the record's font field by field. The name is decoded from record text, the size is
    // widened to double, and the three style flags are converted from OLE booleans. The result is
    // stored under the single key "Font".
    void font(const zerezivu::ConfigFont &value)
    {
        zol::FontDescription font;
        font.name = RecordText::decode(value.name);
        font.size = double(value.size);
        font.weight = value.weight;
        font.italic = zol::fromOleBool(value.italic);
        font.underline = zol::fromOleBool(value.underline);
        font.strikethrough = zol::fromOleBool(value.strikethrough);
        set("Font", Variant::fromFont(zol::Font::create(font)));
    }

private:
    void set(const char *name, const Variant &value) { store.set(QLatin1String(name), value); }
};

// The record as a property store of the control plus its three texts.
QJsonObject recordToJson(const ConfigRecord &r)
{
    // AutoRedraw is written explicitly here, ahead of the properties that forEachProperty visits.
    StoreWriter writer;
    writer.flag(zerezivu::DispIds::AutoRedraw, "AutoRedraw", r.autoRedraw);
    zerezivu::forEachProperty(r, writer);
    const zol::PropertyStore &store = writer.store;

    // The three texts are inserted after the store's JSON. If the store already has one of these
    // keys, QJsonObject::insert replaces its value.
    QJsonObject object = store.toJson();
    object.insert(descriptionKey, RecordText::decode(r.description));
    object.insert(notesKey, RecordText::decode(r.notes));
    object.insert(reservedKey, RecordText::decode(r.reserved));
    return object;
}

} // namespace

// Messages on stderr; the create question answered by --create.
class LibraryCommand::Dialogs : public zol::DialogService, public zerezivu::LibraryQuestions
{
public:
    // With create set, every create question and every yes/no message is answered yes.
    Dialogs(Output err, bool create)
        : m_err(std::move(err))
        , m_create(create)
    { }

    // Set by the first question answered no. import reads it after the operation to exit 1.
    bool declined = false;

    bool createLibrary(const QString &libraryPath) override
    {
        return ask(LibraryMessages::createQuestion(libraryPath));
    }
    // Yes/no questions go through ask. Every other message is printed as one stderr line and
    // answered Ok, whatever buttons it offers.
    zol::MessageResult message(const zol::MessageRequest &request) override
    {
        if (request.buttons == zol::MessageButtons::YesNo)
            return ask(request.text) ? zol::MessageResult::Yes : zol::MessageResult::No;
        m_err(prefix + oneLine(request.text));
        return zol::MessageResult::Ok;
    }
    // File, colour and font pickers answer as cancelled, and modal forms return 0, so no operation
    // waits on a user.
    std::optional<QString> fileName(const zol::FileDialogRequest &) override { return std::nullopt; }
    std::optional<QColor> color(const zol::ColorRequest &) override { return std::nullopt; }
    std::optional<zol::FontDescription> font(const zol::FontRequest &) override { return std::nullopt; }
    int execModal(QDialog &) override { return 0; }

private:
    // Without --create, every question is answered no. Only the first one is printed, with the
    // hint; later questions in the same run are declined silently.
    bool ask(const QString &question)
    {
        if (m_create)
            return true;
        if (!declined)
            m_err(prefix + oneLine(question) + QStringLiteral(" -- not created (--create creates it)"));
        declined = true;
        return false;
    }

    Output m_err;
    bool m_create;
};

LibraryCommand::LibraryCommand(Output out, Output err)
    : m_out(std::move(out))
    , m_err(std::move(err))
{ }

// Defined here, where Dialogs and HostContainer are complete types, because the unique_ptr members
// need them for destruction.
LibraryCommand::~LibraryCommand() = default;

QString LibraryCommand::usage()
{
    return QStringLiteral(
        "usage: zoltool lib list FILE\n"
        "       zoltool lib show FILE INDEX\n"
        "       zoltool lib add FILE --store STORE.json --description D [--notes N] [--create]\n"
        "       zoltool lib replace FILE INDEX --store STORE.json --description D [--notes N]\n"
        "       zoltool lib remove FILE INDEX\n"
        "       zoltool lib import TARGET SOURCE [--create]\n"
        "       zoltool lib export FILE INDEX OUT\n"
        "Lists and edits configuration library files (.zol) as the Library page does.\n"
        "  list     print INDEX<tab>DESCRIPTION for each entry, in UTF-8\n"
        "  show     print the entry as a JSON property store with its Description, Notes and\n"
        "           Reserved text; add and replace take that file back as --store\n"
        "  add      append the configuration of a control restored from STORE.json\n"
        "  replace  overwrite the entry at INDEX the same way\n"
        "  remove   delete the entry at INDEX\n"
        "  import   append the entries of SOURCE to TARGET, printing their descriptions\n"
        "  export   write the entry at INDEX as the only entry of OUT\n"
        "  --notes  the entry's notes; their line breaks are written as CR LF\n"
        "  --create create a missing FILE or TARGET (without it, a missing library is not created)\n"
        "  --wait S wait up to S seconds (default 60) for another program that has the library\n"
        "           locked\n"
        "Entries count from 0. Messages go to stderr; a failure exits with 1, bad input with 2.");
}

int LibraryCommand::badInput(const QString &message)
{
    m_err(prefix + message);
    return exitBadInput;
}

int LibraryCommand::badIndex(const QString &text)
{
    return badInput(QStringLiteral("INDEX takes a number from 0, not \"%1\"").arg(text));
}

// --help or -h anywhere in the options wins, even after a subcommand or in a value position.
int LibraryCommand::run(const QStringList &options)
{
    if (options.isEmpty())
        return badInput(QStringLiteral("no subcommand (see zoltool lib --help)"));
    if (options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"))) {
        m_out(usage());
        return exitOk;
    }
    // The first word is the subcommand. The rest are read in order. --create is a flag. --store,
    // --description, --notes and --wait each take the next word, even one that starts with "--".
    // Any other "--" word is rejected, and everything else is positional. A repeated value option
    // keeps its last value: "--notes a --notes b" gives "b".
    Arguments arguments;
    const QString subcommand = options.first();
    for (qsizetype i = 1; i < options.size(); ++i) {
        const QString &option = options[i];
        if (option == QLatin1String("--create")) {
            arguments.create = true;
            continue;
        }
        const bool takesValue = option == QLatin1String("--store") || option == QLatin1String("--description")
            || option == QLatin1String("--notes") || option == QLatin1String("--wait");
        if (!takesValue) {
            if (option.startsWith(QLatin1String("--")))
                return badInput(QStringLiteral("unknown option \"%1\"").arg(option));
            arguments.positional.append(option);
            continue;
        }
        // A value option as the last word has nothing to take.
        if (i + 1 >= options.size())
            return badInput(QStringLiteral("%1 needs an argument").arg(option));
        const QString &value = options[++i];
        if (option == QLatin1String("--wait")) {
            bool ok = false;
            const double seconds = value.toDouble(&ok);
            // Written as !(seconds >= 0) so that a NaN value, for which every comparison is false,
            // is rejected too. An infinite value fails the upper bound.
            if (!ok || !(seconds >= 0) || seconds > maxWaitSeconds)
                return badInput(QStringLiteral("--wait takes seconds from 0 to %1, not \"%2\"")
                                    .arg(maxWaitSeconds)
                                    .arg(value));
            // The qint64 cast truncates. "2.5" gives 2500 ms, and "0.0004" gives 0 ms, so the
            // library does not wait for a lock.
            arguments.wait = std::chrono::milliseconds(qint64(seconds * millisecondsPerSecond));
        } else if (option == QLatin1String("--store")) {
            arguments.store = value;
        } else if (option == QLatin1String("--description")) {
            arguments.description = value;
            arguments.hasDescription = true;
        } else {
            arguments.notes = value;
        }
    }

    // Made only after parsing, since it needs --create. emplace installs it in m_installed for the
    // rest of the command's life.
    m_dialogs = std::make_unique<Dialogs>(m_err, arguments.create);
    m_installed.emplace(*m_dialogs);

    // One row per subcommand: its name, the exact number of positional arguments, whether --store
    // and --description are required, and the member to run.
    struct Subcommand
    {
        const char *name;
        qsizetype positional;
        bool store;
        int (LibraryCommand::*run)(const Arguments &);
    };
    static const Subcommand subcommands[] = {
        { "list", 1, false, &LibraryCommand::list },
        { "show", 2, false, &LibraryCommand::show },
        { "add", 1, true, &LibraryCommand::add },
        { "replace", 2, true, &LibraryCommand::replace },
        { "remove", 2, false, &LibraryCommand::remove },
        { "import", 2, false, &LibraryCommand::import },
        { "export", 3, false, &LibraryCommand::exportEntry },
    };
    for (const Subcommand &command : subcommands) {
        if (subcommand != QLatin1String(command.name))
            continue;
        // The count must match exactly. "show f.zol" gives 1 positional argument against 2 and
        // exits 2. Options a subcommand does not use, such as --store with list, are accepted and
        // ignored.
        if (arguments.positional.size() != command.positional)
            return badInput(
                QStringLiteral("%1 takes %2 arguments besides its options (see zoltool lib --help)")
                    .arg(subcommand)
                    .arg(command.positional));
        // hasDescription separates a missing --description from an empty one. "--description ''"
        // passes this check and gets the emptyDescription message below.
        if (command.store && (arguments.store.isEmpty() || !arguments.hasDescription))
            return badInput(QStringLiteral("%1 needs --store and --description").arg(subcommand));
        if (command.store && arguments.description.isEmpty())
            return badInput(LibraryMessages::emptyDescription());
        return (this->*command.run)(arguments);
    }
    return badInput(QStringLiteral("unknown subcommand \"%1\" (see zoltool lib --help)").arg(subcommand));
}

// Only a report with a problem produces a line.
void LibraryCommand::tell(const LibraryReport &report)
{
    if (report.problem != zerezivu::LibraryProblem::None)
        m_err(prefix + oneLine(LibraryMessages::text(report)));
}

// Done and Created succeed. Missing and NoSuchEntry get a line naming path, or path and index. The
// remaining outcomes rely on the message tell printed, and all of them exit 1.
int LibraryCommand::finish(const LibraryReport &report, const QString &path, qsizetype index)
{
    tell(report);
    switch (report.outcome) {
    case LibraryOutcome::Done:
    case LibraryOutcome::Created:
        return exitOk;
    case LibraryOutcome::Missing:
        m_err(prefix + QStringLiteral("%1 does not exist").arg(path));
        return exitFailed;
    case LibraryOutcome::NoSuchEntry:
        m_err(prefix + QStringLiteral("%1 has no entry %2").arg(path).arg(index));
        return exitFailed;
    case LibraryOutcome::Declined:
    case LibraryOutcome::BadFormat:
    case LibraryOutcome::Refused:
    case LibraryOutcome::Failed:
        break;
    }
    return exitFailed;
}

// Every subcommand opens its library here, so --wait, or the default LibraryLock::DefaultWait,
// applies to each one.
LibraryFile LibraryCommand::libraryAt(const QString &path, const Arguments &arguments)
{
    LibraryFile library(path);
    library.setLockWait(arguments.wait);
    return library;
}

// Descriptions are printed before the report is checked, one "index<tab>text" line each, for
// example "0\tMeter". A missing library prints nothing and exits 0.
int LibraryCommand::list(const Arguments &arguments)
{
    const QString &path = arguments.positional[0];
    LibraryFile library = libraryAt(path, arguments);
    const zerezivu::LibraryDescriptions listing = library.readLibrary(path);
    for (std::size_t i = 0; i < listing.descriptions.size(); ++i)
        m_out(QString::number(i) + QLatin1Char('\t') + RecordText::decode(listing.descriptions[i]));
    // A missing library is an empty one.
    return listing.report.outcome == LibraryOutcome::Missing ? exitOk : finish(listing.report, path);
}

// The index is parsed before the file is opened. readEntry loads the entry into the working
// record, and only Done goes on to the JSON. The output is trimmed of the newline that indented
// toJson ends with.
int LibraryCommand::show(const Arguments &arguments)
{
    const QString &path = arguments.positional[0];
    const std::optional<qsizetype> index = parseIndex(arguments.positional[1]);
    if (!index)
        return badIndex(arguments.positional[1]);
    LibraryFile library = libraryAt(path, arguments);
    const LibraryReport read = library.readEntry(path, *index);
    if (read.outcome != LibraryOutcome::Done)
        return finish(read, path, *index);
    const QByteArray json
        = QJsonDocument(recordToJson(library.workingRecord())).toJson(QJsonDocument::Indented);
    m_out(QString::fromUtf8(json).trimmed());
    return exitOk;
}

// Steps, in order: load the JSON store, create the control in a new container, restore the store
// into it, read every property through the control's dispatch interface into the working record,
// then set the notes and description. It stops at the first failure. Any properties that cannot be
// read are listed together. The container stays in m_container, so the control lives until the
// command is destroyed.
bool LibraryCommand::capture(const Arguments &arguments, LibraryFile &library)
{
    zol::Result<zol::PropertyStore> store = zol::PropertyStore::load(arguments.store);
    if (!store) {
        m_err(prefix + store.error().message);
        return false;
    }
    m_container = std::make_unique<zol::HostContainer>();
    m_container->setManualTimers(true);
    const zol::Result<zol::HostedControl *> created
        = m_container->createControl(zerezivu::ControlClassId, QStringLiteral("ZerEzivu1"));
    if (!created) {
        m_err(prefix + created.error().message);
        return false;
    }
    m_container->restore(created.value(), store.value());
    ConfigRecord &record = library.workingRecord();
    const QStringList failed = zerezivu::captureConfig(*created.value()->dispatch(), record);
    if (!failed.isEmpty()) {
        m_err(
            prefix + QStringLiteral("cannot read %1 of the control").arg(failed.join(QStringLiteral(", "))));
        return false;
    }
    record.notes = RecordText::encodeNotes(arguments.notes);
    record.description = RecordText::encode(arguments.description);
    return true;
}

int LibraryCommand::add(const Arguments &arguments)
{
    const QString &path = arguments.positional[0];
    LibraryFile library = libraryAt(path, arguments);
    if (!capture(arguments, library))
        return exitFailed;
    // The Dialogs are passed so that a missing library's create question is answered by --create.
    return finish(library.appendEntry(library.workingRecord(), *m_dialogs), path);
}

int LibraryCommand::replace(const Arguments &arguments)
{
    const QString &path = arguments.positional[0];
    const std::optional<qsizetype> index = parseIndex(arguments.positional[1]);
    if (!index)
        return badIndex(arguments.positional[1]);
    LibraryFile library = libraryAt(path, arguments);
    if (!capture(arguments, library))
        return exitFailed;
    // The index is checked before capture, so a bad INDEX creates no control. No dialog service is
    // passed here.
    return finish(library.replaceEntry(*index, library.workingRecord()), path, *index);
}

int LibraryCommand::remove(const Arguments &arguments)
{
    const QString &path = arguments.positional[0];
    const std::optional<qsizetype> index = parseIndex(arguments.positional[1]);
    if (!index)
        return badIndex(arguments.positional[1]);
    LibraryFile library = libraryAt(path, arguments);
    return finish(library.removeEntry(*index), path, *index);
}

int LibraryCommand::import(const Arguments &arguments)
{
    const QString &target = arguments.positional[0];
    const QString &source = arguments.positional[1];
    LibraryFile library = libraryAt(target, arguments);
    // The description of each imported entry is printed as it comes back, before the outcome is
    // known.
    const zerezivu::LibraryDescriptions imported = library.importLibrary(source, *m_dialogs);
    for (const std::string &description : imported.descriptions)
        m_out(RecordText::decode(description));
    // A declined create question fails the command whatever the outcome says, with only the
    // report's own message.
    if (m_dialogs->declined) {
        tell(imported.report);
        return exitFailed;
    }
    // Missing here refers to SOURCE, so the line names the source path.
    return finish(imported.report, source);
}

int LibraryCommand::exportEntry(const Arguments &arguments)
{
    const QString &path = arguments.positional[0];
    const std::optional<qsizetype> index = parseIndex(arguments.positional[1]);
    if (!index)
        return badIndex(arguments.positional[1]);
    LibraryFile library = libraryAt(path, arguments);
    // Reads the entry into the working record, then writes that record as the only entry of OUT.
    // Errors from the write name OUT.
    const LibraryReport read = library.readEntry(path, *index);
    if (read.outcome != LibraryOutcome::Done)
        return finish(read, path, *index);
    return finish(
        library.writeConfigFile(arguments.positional[2], library.workingRecord()), arguments.positional[2]);
}
