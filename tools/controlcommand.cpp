// SPDX-License-Identifier: LGPL-2.1-or-later
#include "controlcommand.h"

#include "controlobject.h"
#include "hostcontainer.h"
#include "hostedcontrol.h"
#include "inputcodes.h"
#include "pngfile.h"
#include "propertydialog.h"
#include "propertypage.h"
#include "propertystore.h"
#include "widgetsite.h"
#include "zerezivuids.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QMouseEvent>

#include <cmath>
#include <limits>

namespace {

using zol::DispError;
using zol::MemberType;
using zol::Result;
using zol::Status;
using zol::Variant;

// Runs the control subcommand: one odometer control is created in a HostContainer and the options
// are applied to it as an ordered list of steps. run answers --help, parses the options into Steps
// of option and argument, creates the --frames folder, loads an optional leading --store, creates
// the control with manual timers, and then restores or places it. It then executes each step and
// stops at the first failure. Steps reach the control by member name through its dispatch
// interface, with parseValue and formatValue turning text into Variants and back by member type.
// m_framesDir and m_frameCount carry frame numbering across every --ticks step.
constexpr int exitOk = 0;
// run returns this for every failure, including failures of the control or the file system as well
// as bad options.
constexpr int exitBadInput = 2;

// Column widths of the member list.
constexpr int MemberNameWidth = 16;
// memberLine passes these negated, so QString::arg pads on the right and the columns align left.
constexpr int DispIdWidth = 10;
constexpr int AccessWidth = 10;
constexpr int TypeWidth = 12;

// parse takes the next option as the argument even when it starts with "--", so "--get --size"
// asks for a member named --size.
const QStringList optionsWithArgument { QStringLiteral("--store"), QStringLiteral("--put"),
    QStringLiteral("--get"), QStringLiteral("--call"), QStringLiteral("--save"), QStringLiteral("--png"),
    QStringLiteral("--ticks"), QStringLiteral("--frames"), QStringLiteral("--press"),
    QStringLiteral("--modal-png"), QStringLiteral("--pages") };
// These become steps with an empty argument.
const QStringList optionsAlone { QStringLiteral("--size"), QStringLiteral("--events"),
    QStringLiteral("--members") };

// Every failure uses ErrorCode::General; only the message tells them apart.
DispError badInput(const QString &message) { return DispError { zol::ErrorCode::General, message }; }

// Trims whitespace, accepts one leading '-', and reads decimal or 0x hexadecimal in either case.
// Example: " -0x10 " gives -16.
std::optional<qint64> parseInteger(const QString &text)
{
    bool ok = false;
    qint64 value = 0;
    const QString trimmed = text.trimmed();
    const bool negative = trimmed.startsWith(QLatin1Char('-'));
    const QString digits = negative ? trimmed.mid(1) : trimmed;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = qint64(digits.mid(2).toULongLong(&ok, 16));
    else
        value = qint64(digits.toULongLong(&ok, 10));
    // The text is read as unsigned 64-bit, so a value above the qint64 maximum turns negative in
    // the cast and is refused here.
    if (!ok || value < 0)
        return std::nullopt;
    return negative ? -value : value;
}

// Picks the parser from the member's type; each refusal names the member and quotes the text as
// given.
Result<Variant> parseValue(const zol::MemberDescription &member, const QString &text)
{
    const QString name = QLatin1String(member.name);
    switch (member.type) {
    case MemberType::Bool: {
        const QString lower = text.trimmed().toLower();
        // Besides true and false, -1 and 0 are accepted, in any case and with spaces around them.
        if (lower == QLatin1String("true") || lower == QLatin1String("-1"))
            return Variant::fromBool(true);
        if (lower == QLatin1String("false") || lower == QLatin1String("0"))
            return Variant::fromBool(false);
        return badInput(QStringLiteral("%1 takes true or false, not \"%2\"").arg(name, text));
    }
    case MemberType::Int16:
    case MemberType::Int32:
    case MemberType::MousePointer: {
        const auto value = parseInteger(text);
        if (!value)
            return badInput(QStringLiteral("%1 takes an integer, not \"%2\"").arg(name, text));
        // Int16 is checked only against the 32-bit range here. Example: 70000 goes as an Int32,
        // 5000000000 as a double.
        if (*value < std::numeric_limits<qint32>::min() || *value > std::numeric_limits<qint32>::max())
            return Variant::fromDouble(double(*value)); // the control answers with an overflow
        return Variant::fromInt32(qint32(*value));
    }
    case MemberType::Color: {
        const auto value = parseInteger(text);
        // Both signed and unsigned 32-bit spellings are allowed; a negative value wraps in the
        // quint32 cast, so -1 becomes 0xFFFFFFFF.
        if (!value || *value < std::numeric_limits<qint32>::min()
            || *value > std::numeric_limits<quint32>::max())
            return badInput(QStringLiteral("%1 takes a 32-bit colour value such as 0x00FF0000, not \"%2\"")
                                .arg(name, text));
        return Variant::fromColor(zol::OleColor(quint32(*value)));
    }
    case MemberType::Double: {
        bool ok = false;
        // The C locale fixes '.' as the decimal point whatever the user's locale, so "1,5" is
        // refused.
        const double value = QLocale::c().toDouble(text.trimmed(), &ok);
        if (!ok)
            return badInput(QStringLiteral("%1 takes a number, not \"%2\"").arg(name, text));
        return Variant::fromDouble(value);
    }
    case MemberType::Picture: {
        // Only the exact text "none" clears the picture. For "@FILE" the loader's own error is
        // passed on unchanged.
        if (text == QLatin1String("none"))
            return Variant::fromPicture(nullptr);
        if (!text.startsWith(QLatin1Char('@')))
            return badInput(QStringLiteral("%1 takes @FILE or none, not \"%2\"").arg(name, text));
        const Result<zol::PicturePtr> picture = zol::Picture::fromFile(text.mid(1));
        if (!picture)
            return picture.error();
        return Variant::fromPicture(picture.value());
    }
    case MemberType::Font: {
        // FAMILY,POINTS[,bold][,italic][,underline][,strikethrough]
        const QStringList parts = text.split(QLatin1Char(','));
        bool ok = false;
        const double size = parts.value(1).toDouble(&ok);
        // NaN and the infinities read as numbers but give no size.
        if (parts.size() < 2 || parts.first().isEmpty() || !ok || !std::isfinite(size) || size <= 0)
            return badInput(
                QStringLiteral("%1 takes FAMILY,POINTS[,bold][,italic][,underline][,strikethrough]")
                    .arg(name));
        zol::FontDescription font;
        font.name = parts.first();
        font.size = size;
        // Attribute names match case-sensitively; a repeat is harmless and any other word refuses
        // the whole font.
        for (const QString &flag : parts.mid(2)) {
            if (flag == QLatin1String("bold"))
                font.weight = zol::FontDescription::BoldWeight;
            else if (flag == QLatin1String("italic"))
                font.italic = true;
            else if (flag == QLatin1String("underline"))
                font.underline = true;
            else if (flag == QLatin1String("strikethrough"))
                font.strikethrough = true;
            else
                return badInput(QStringLiteral("%1: unknown font attribute \"%2\"").arg(name, flag));
        }
        return Variant::fromFont(zol::Font::create(font));
    }
    // A member with no type is refused below as one that cannot be set.
    case MemberType::None:
        break;
    }
    return badInput(QStringLiteral("%1 cannot be set").arg(name));
}

// The output keeps parseValue's spellings where the type has one. A value that does not convert
// prints a default such as false, 0, empty or none, and no error is raised.
QString formatValue(const zol::MemberDescription &member, const Variant &value)
{
    switch (member.type) {
    case MemberType::Bool:
        return value.toBool().valueOr(false) ? QStringLiteral("true") : QStringLiteral("false");
    case MemberType::Double:
        // The shortest form that reads back to the same double: 0.1 prints as 0.1, not
        // 0.10000000000000001.
        return QString::number(value.toDouble().valueOr(0), 'g', QLocale::FloatingPointShortest);
    case MemberType::Color:
        // Example: 255 gives "0x000000ff", toUpper makes "0X000000FF", and the replace restores
        // the lowercase x, giving "0x000000FF".
        return QStringLiteral("0x%1")
            .arg(value.toColor().valueOr(0), 8, 16, QLatin1Char('0'))
            .toUpper()
            .replace(QLatin1String("0X"), QLatin1String("0x"));
    case MemberType::Picture: {
        const zol::PicturePtr picture = value.toPicture().valueOr(nullptr);
        // A picture without content prints as "empty"; otherwise it prints as WIDTHxHEIGHT in the
        // picture's own units.
        if (!zol::hasPicture(picture))
            return QStringLiteral("empty");
        return QStringLiteral("%1x%2").arg(picture->width()).arg(picture->height());
    }
    case MemberType::Font: {
        const zol::FontPtr font = value.toFont().valueOr(nullptr);
        if (!font)
            return QStringLiteral("none");
        QString text = font->name() + QLatin1Char(',')
            + QString::number(font->size(), 'g', QLocale::FloatingPointShortest);
        if (font->bold())
            text += QLatin1String(",bold");
        if (font->italic())
            text += QLatin1String(",italic");
        if (font->underline())
            text += QLatin1String(",underline");
        if (font->strikethrough())
            text += QLatin1String(",strikethrough");
        return text;
    }
    default:
        // Int16, Int32 and MousePointer fall here and print the Variant's own string form.
        return value.toString().valueOr(QString());
    }
}

// A writable property shows get/putref when it is assigned by reference, and get/put otherwise.
QString accessText(const zol::MemberDescription &member)
{
    switch (member.kind) {
    case zol::MemberKind::Method:
        return QStringLiteral("method");
    case zol::MemberKind::ReadOnlyProperty:
        return QStringLiteral("get");
    case zol::MemberKind::Property:
        break;
    }
    return member.putByReference ? QStringLiteral("get/putref") : QStringLiteral("get/put");
}

// None gives an empty string, so its column is only padding.
QString typeText(MemberType type)
{
    switch (type) {
    case MemberType::None:
        break;
    case MemberType::Bool:
        return QStringLiteral("bool");
    case MemberType::Int16:
        return QStringLiteral("int16");
    case MemberType::Int32:
        return QStringLiteral("int32");
    case MemberType::Double:
        return QStringLiteral("double");
    case MemberType::Color:
        return QStringLiteral("color");
    case MemberType::Picture:
        return QStringLiteral("picture");
    case MemberType::Font:
        return QStringLiteral("font");
    case MemberType::MousePointer:
        return QStringLiteral("mousepointer");
    }
    return {};
}

// Standard identifiers are negative and read best in decimal; the control's
// own ones in hexadecimal, as the type library lists them.
QString dispIdText(zol::DispId id)
{
    // Example: id 18 prints as 0x00000012, and -5 prints as -5.
    if (id < 0)
        return QString::number(id);
    return QStringLiteral("0x") + QStringLiteral("%1").arg(quint32(id), 8, 16, QLatin1Char('0')).toUpper();
}

// NAME ID ACCESS TYPE FLAGS..., in columns.
QString memberLine(const zol::MemberDescription &member)
{
    const QStringList columns { QStringLiteral("%1").arg(QLatin1String(member.name), -MemberNameWidth),
        QStringLiteral("%1").arg(dispIdText(member.id), -DispIdWidth),
        QStringLiteral("%1").arg(accessText(member), -AccessWidth),
        QStringLiteral("%1").arg(typeText(member.type), -TypeWidth),
        zol::memberFlagNames(member.flags).join(QLatin1Char(' ')) };
    // The trim removes the trailing padding of members that have no flags.
    return columns.join(QLatin1Char(' ')).trimmed();
}

} // namespace

ControlCommand::ControlCommand(Output out, Output err, bool interactive)
    : m_out(std::move(out))
    , m_err(std::move(err))
    , m_dialogs(interactive)
{ }

ControlCommand::~ControlCommand() = default;

QString ControlCommand::usage()
{
    return QStringLiteral(
        "usage: zoltool control [--store FILE] [--put NAME=VALUE] [--get NAME] [--call NAME] [--size]\n"
        "                       [--members] [--save FILE] [--events] [--png FILE] [--ticks N]\n"
        "                       [--frames DIR] [--press X,Y[,BUTTON]]\n"
        "Creates an odometer through the component registry and applies the options in order.\n"
        "  --store FILE      restore from a JSON property store (first option only; otherwise the\n"
        "                    control is newly placed)\n"
        "  --put NAME=VALUE  set a property: numbers as decimal or 0x hex, booleans true/false or -1/0,\n"
        "                    pictures @FILE or none, fonts FAMILY,POINTS[,bold][,italic]\n"
        "  --get NAME        print NAME=VALUE\n"
        "  --call NAME       call a method (Reset, Refresh, ShowAbout)\n"
        "  --size            print the size in pixels: size W H\n"
        "  --members         list the members: NAME ID ACCESS TYPE [FLAGS], FLAGS the data-binding\n"
        "                    marks bindable and defaultbind\n"
        "  --save FILE       save the property set into a new JSON store\n"
        "  --events          from now on print each event and change report\n"
        "  --png FILE        write the control's image as PNG\n"
        "  --ticks N         deliver N ticks of the control's timer by hand\n"
        "  --frames DIR      write DIR/tick-001.png and on after each tick of every --ticks\n"
        "  --press X,Y[,B]   press a mouse button (1 left, the default, 2 right, 4 middle) at X,Y\n"
        "  --modal-png FILE  from now on, write each modal form (the About dialog) to FILE as PNG\n"
        "                    and close it at once\n"
        "  --pages DIR       write each page of the control's property dialog to DIR/NAME.png");
}

// Checks every option name and argument count and returns the first error. --frames is kept out of
// the steps, so it takes effect for every tick whatever its position.
Status ControlCommand::parse(const QStringList &options, QList<Step> &steps)
{
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QString &option = options[i];
        if (optionsAlone.contains(option)) {
            steps.append({ option, QString() });
            continue;
        }
        if (!optionsWithArgument.contains(option))
            return badInput(QStringLiteral("unknown option \"%1\" (see zoltool control --help)").arg(option));
        if (i + 1 >= options.size())
            return badInput(QStringLiteral("%1 needs an argument").arg(option));
        // i counts options, not steps, so --store must be the very first word.
        if (option == QLatin1String("--store") && i != 0)
            return badInput(QStringLiteral("--store may only come first"));
        if (option == QLatin1String("--frames")) {
            // Frames are written for every tick of the run, wherever the option stands.
            m_framesDir = options[++i];
            continue;
        }
        steps.append({ option, options[++i] });
    }
    return {};
}

int ControlCommand::run(const QStringList &options)
{
    // The check covers every word, so even "--get -h" prints the usage.
    if (options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"))) {
        m_out(usage());
        return exitOk;
    }
    QList<Step> steps;
    if (const Status parsed = parse(options, steps); !parsed) {
        m_err(QStringLiteral("zoltool control: ") + parsed.error().message);
        return exitBadInput;
    }

    // The folder is created before the control, so a bad path fails before anything runs.
    if (!m_framesDir.isEmpty() && !QDir().mkpath(m_framesDir)) {
        m_err(QStringLiteral("zoltool control: cannot create the folder %1").arg(m_framesDir));
        return exitBadInput;
    }

    std::optional<zol::PropertyStore> store;
    if (!steps.isEmpty() && steps.first().option == QLatin1String("--store")) {
        Result<zol::PropertyStore> loaded = zol::PropertyStore::load(steps.first().argument);
        if (!loaded) {
            m_err(QStringLiteral("zoltool control: ") + loaded.error().message);
            return exitBadInput;
        }
        store = std::move(loaded).value();
        // The step is removed because execute has no branch for --store and would refuse it.
        steps.removeFirst();
    }

    m_container = std::make_unique<zol::HostContainer>();
    // Timer ticks are then delivered by hand through tick and deliverTimerTicks.
    m_container->setManualTimers(true);
    const Result<zol::HostedControl *> created
        = m_container->createControl(zerezivu::ControlClassId, QStringLiteral("ZerEzivu1"));
    if (!created) {
        m_err(QStringLiteral("zoltool control: ") + created.error().message);
        return exitBadInput;
    }
    m_control = created.value();
    // A store restores the saved properties; without one the control gets a first placement.
    if (store)
        m_container->restore(m_control, *store);
    else
        m_container->firstPlacement(m_control);

    // Steps run in command-line order; any output of earlier steps is already written when a later
    // one fails.
    for (const Step &step : std::as_const(steps)) {
        if (const Status status = execute(step); !status) {
            m_err(QStringLiteral("zoltool control: ") + status.error().message);
            return exitBadInput;
        }
    }
    return exitOk;
}

Status ControlCommand::execute(const Step &step)
{
    const QString &option = step.option;
    if (option == QLatin1String("--put"))
        return put(step.argument);
    if (option == QLatin1String("--get"))
        return get(step.argument);
    if (option == QLatin1String("--call"))
        return call(step.argument);
    if (option == QLatin1String("--size")) {
        const QSize size = m_control->site()->extentPixels();
        m_out(QStringLiteral("size %1 %2").arg(size.width()).arg(size.height()));
        return {};
    }
    if (option == QLatin1String("--members")) {
        for (const zol::MemberDescription &member : m_control->dispatch()->members())
            m_out(memberLine(member));
        return {};
    }
    if (option == QLatin1String("--save"))
        return m_container->save(m_control).saveTo(step.argument);
    if (option == QLatin1String("--events")) {
        watchEvents();
        return {};
    }
    if (option == QLatin1String("--png"))
        return writePng(step.argument);
    if (option == QLatin1String("--ticks"))
        return tick(step.argument);
    if (option == QLatin1String("--press"))
        return press(step.argument);
    if (option == QLatin1String("--pages"))
        return writePages(step.argument);
    if (option == QLatin1String("--modal-png")) {
        m_dialogs.setModalImagePath(step.argument);
        return {};
    }
    return badInput(QStringLiteral("unknown option \"%1\"").arg(option));
}

Status ControlCommand::put(const QString &assignment)
{
    // A missing '=' or an empty name is refused. An empty value is allowed: "Caption=" passes
    // empty text to parseValue.
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return badInput(QStringLiteral("--put takes NAME=VALUE, not \"%1\"").arg(assignment));
    const QString name = assignment.left(equals);
    zol::Dispatch *dispatch = m_control->dispatch();
    const auto id = dispatch->memberId(name);
    if (!id)
        return badInput(QStringLiteral("unknown property \"%1\"").arg(name));
    const zol::MemberDescription member = *dispatch->member(*id);
    // Only a writable property passes; a read-only property and a method are both refused.
    if (member.kind != zol::MemberKind::Property)
        return badInput(QStringLiteral("%1 cannot be set").arg(QLatin1String(member.name)));
    const Result<Variant> value = parseValue(member, assignment.mid(equals + 1));
    if (!value)
        return value.error();
    // A failure is reported under the member's own spelling of its name, not the name as typed.
    const Status result = dispatch->putProperty(name, value.value());
    if (!result)
        return badInput(QStringLiteral("setting %1 failed: %2")
                            .arg(QLatin1String(member.name), result.error().toString()));
    return {};
}

Status ControlCommand::get(const QString &name)
{
    zol::Dispatch *dispatch = m_control->dispatch();
    const auto id = dispatch->memberId(name);
    if (!id)
        return badInput(QStringLiteral("unknown property \"%1\"").arg(name));
    const zol::MemberDescription member = *dispatch->member(*id);
    // Both read-only and writable properties can be read; only methods are refused.
    if (member.kind == zol::MemberKind::Method)
        return badInput(QStringLiteral("%1 is a method; use --call").arg(QLatin1String(member.name)));
    const Result<Variant> value = dispatch->invoke(*id, zol::InvokeKind::PropertyGet, {});
    if (!value)
        return badInput(QStringLiteral("reading %1 failed: %2")
                            .arg(QLatin1String(member.name), value.error().toString()));
    m_out(QLatin1String(member.name) + QLatin1Char('=') + formatValue(member, value.value()));
    return {};
}

Status ControlCommand::call(const QString &name)
{
    zol::Dispatch *dispatch = m_control->dispatch();
    const auto id = dispatch->memberId(name);
    if (!id)
        return badInput(QStringLiteral("unknown method \"%1\"").arg(name));
    if (dispatch->member(*id)->kind != zol::MemberKind::Method)
        return badInput(QStringLiteral("%1 is a property; use --get or --put").arg(name));
    const Result<Variant> result = dispatch->invoke(*id, zol::InvokeKind::Method, {});
    if (!result)
        return badInput(QStringLiteral("%1 failed: %2").arg(name, result.error().toString()));
    // The call can succeed while m_dialogs has recorded an error, and that still counts as a
    // failure.
    if (!m_dialogs.lastError().isEmpty())
        return badInput(m_dialogs.lastError());
    return {};
}

Status ControlCommand::tick(const QString &count)
{
    bool ok = false;
    const int ticks = count.toInt(&ok);
    // Zero is accepted and does nothing; a negative count or other text is refused.
    if (!ok || ticks < 0)
        return badInput(QStringLiteral("--ticks takes a count, not \"%1\"").arg(count));
    for (int i = 0; i < ticks; ++i) {
        m_control->deliverTimerTicks();
        if (m_framesDir.isEmpty())
            continue;
        // Frames are numbered on across several --ticks options.
        ++m_frameCount;
        const QString frame
            = QDir(m_framesDir)
                  .filePath(QStringLiteral("tick-%1.png").arg(m_frameCount, 3, 10, QLatin1Char('0')));
        // The first failed write stops the loop; ticks already delivered stay delivered.
        if (const Status written = writePng(frame); !written)
            return written;
    }
    return {};
}

Status ControlCommand::press(const QString &where)
{
    const QStringList parts = where.split(QLatin1Char(','));
    bool okX = false;
    bool okY = false;
    // okButton starts true because the default button is not parsed.
    bool okButton = true;
    const double x = parts.value(0).toDouble(&okX);
    const double y = parts.value(1).toDouble(&okY);
    const int button = parts.size() > 2 ? parts[2].toInt(&okButton) : zol::MouseButton::Left;
    const bool knownButton = button == zol::MouseButton::Left || button == zol::MouseButton::Right
        || button == zol::MouseButton::Middle;
    // Example: "10,20,2" presses the right button at 10,20, while "10,20,3" and "10" are refused.
    if (parts.size() < 2 || parts.size() > 3 || !okX || !okY || !okButton || !knownButton)
        return badInput(
            QStringLiteral("--press takes X,Y[,BUTTON] with BUTTON 1, 2 or 4, not \"%1\"").arg(where));
    const Qt::MouseButton qtButton = zol::qtMouseButton(qint16(button));
    const QPointF position(x, y);
    // The local and scene positions are the same point. Only a press is sent, with no release.
    QMouseEvent event(QEvent::MouseButtonPress, position, position, qtButton, qtButton, Qt::NoModifier);
    // sendEvent delivers at once, so the control has handled the press before the next step runs.
    QCoreApplication::sendEvent(m_control->site(), &event);
    return {};
}

// Builds a property dialog for this one control and writes each page to DIR/NAME.png, NAME being
// the page's objectName. It stops at the first page that cannot be written.
Status ControlCommand::writePages(const QString &dir) const
{
    if (!QDir().mkpath(dir))
        return badInput(QStringLiteral("cannot create the folder %1").arg(dir));
    zol::PropertyDialog dialog({ m_control });
    for (zol::PropertyPage *page : dialog.pages()) {
        const QString path = QDir(dir).filePath(page->objectName() + QStringLiteral(".png"));
        // Polishing applies the style before grab, so the image shows the page as it would appear
        // on screen.
        page->ensurePolished();
        if (const std::optional<QString> reason = PngFile::save(page->grab().toImage(), path))
            return badInput(QStringLiteral("cannot write %1: %2").arg(path, *reason));
    }
    return {};
}

Status ControlCommand::writePng(const QString &path) const
{
    const QImage &image = m_control->site()->surface().image();
    // The image is null when the control's size is zero, and that is refused instead of writing an
    // empty file.
    if (image.isNull())
        return badInput(QStringLiteral("the control has no image to write (size 0)"));
    if (const std::optional<QString> reason = PngFile::save(image, path))
        return badInput(QStringLiteral("cannot write %1: %2").arg(path, *reason));
    return {};
}

void ControlCommand::watchEvents()
{
    // Without this guard a second --events would connect again and print every line twice.
    if (m_watching)
        return;
    m_watching = true;
    // The container is the context object, so both connections end when the container is
    // destroyed.
    QObject::connect(m_container.get(), &zol::HostContainer::changeReported, m_container.get(),
        [this](zol::HostedControl *, const QString &property) {
            m_out(property.isEmpty() ? QStringLiteral("changed") : QStringLiteral("changed ") + property);
        });
    QObject::connect(
        m_container.get(), &zol::HostContainer::eventRaised, m_container.get(),
        [this](zol::HostedControl *, zol::DispId, const QString &name, zol::ArgumentList &) {
            m_out(QStringLiteral("event ") + name);
        },
        Qt::DirectConnection);
}
