// SPDX-License-Identifier: LGPL-2.1-or-later
#include "propertystore.h"

#include "localfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <cmath>
#include <limits>
#include <optional>

namespace zol {

namespace {

// The only member name that marks a stored picture object; fromJsonValue reads an object as a
// picture only when this is its sole member and its value is a string. fontKey does the same for
// fonts, with an object as the value.
const QLatin1String pictureKey("picture");
const QLatin1String fontKey("font");

// Largest store file that is read; stores of a control are a few kilobytes,
// plus pictures.
constexpr qint64 maxStoreFileSize = 256 * 1024 * 1024;

// A font's size is a finite number of points above 0.
bool hasFontSize(const QJsonValue &size)
{
    // isDouble comes first, so a null (which is how JSON writes a non-finite number), a string or
    // an absent size fails. Sizes such as 0 or -3 also fail, while 8.25 passes.
    return size.isDouble() && std::isfinite(size.toDouble()) && size.toDouble() > 0;
}

// Both weight and bold are written. fontFromJson reads bold only when weight is missing, so for
// files written here the weight alone decides.
QJsonObject fontToJson(const Font &font)
{
    const FontDescription &d = font.description();
    return QJsonObject {
        { QLatin1String("name"), d.name },
        { QLatin1String("size"), d.size },
        { QLatin1String("weight"), d.weight },
        { QLatin1String("bold"), d.bold() },
        { QLatin1String("italic"), d.italic },
        { QLatin1String("underline"), d.underline },
        { QLatin1String("strikethrough"), d.strikethrough },
        { QLatin1String("charset"), d.charset },
    };
}

// Returns nullopt when the name is not a string or the size fails hasFontSize. fromJsonValue then
// keeps the whole font object as text.
std::optional<FontDescription> fontFromJson(const QJsonObject &object)
{
    FontDescription d;
    const QJsonValue name = object.value(QLatin1String("name"));
    const QJsonValue size = object.value(QLatin1String("size"));
    if (!name.isString() || !hasFontSize(size))
        return std::nullopt;
    d.name = name.toString();
    d.size = size.toDouble();
    const QJsonValue weight = object.value(QLatin1String("weight"));
    if (weight.isDouble())
        d.weight = qint16(qBound(0, weight.toInt(), 1000));
    else if (object.value(QLatin1String("bold")).toBool())
        d.weight = FontDescription::BoldWeight;
    d.italic = object.value(QLatin1String("italic")).toBool();
    d.underline = object.value(QLatin1String("underline")).toBool();
    d.strikethrough = object.value(QLatin1String("strikethrough")).toBool();
    // A missing charset gives toInt's default of 0. Values outside the range are clamped, so 300
    // becomes 255.
    d.charset = qint16(qBound(0, object.value(QLatin1String("charset")).toInt(), 255));
    return d;
}

// JSON has only doubles, so a whole number is narrowed back to the smallest integer type that
// holds it. For example, 7.0 becomes Int32 7, 3000000000 becomes UInt32, and 2.5 or -3000000000
// stay Double.
Variant numberVariant(double number)
{
    if (std::trunc(number) == number) {
        if (number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max())
            return Variant::fromInt32(qint32(number));
        // Only whole numbers outside the qint32 range get here. Positive ones up to the quint32
        // maximum fit; anything else falls through to a double.
        if (number > 0 && number <= std::numeric_limits<quint32>::max())
            return Variant::fromUInt32(quint32(number));
    }
    return Variant::fromDouble(number);
}

// QJsonDocument holds only arrays and objects, so the value is wrapped in a one-element array. The
// compact text's first and last bytes are then the brackets, and they are cut off: a wrapped 5
// gives "[5]", which becomes "5".
QString compactJson(const QJsonValue &value)
{
    QJsonArray wrapper { value };
    QByteArray text = QJsonDocument(wrapper).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

} // namespace

PropertyBag::~PropertyBag() = default;

// Case-folding the key makes "Caption" and "CAPTION" find the same entry. An absent key gives -1.
qsizetype PropertyStore::indexOf(const QString &key) const { return m_index.value(key.toCaseFolded(), -1); }

// Never fails: an absent key returns the caller's default unchanged.
Result<Variant> PropertyStore::read(const QString &key, const Variant &defaultValue) const
{
    const qsizetype index = indexOf(key);
    if (index < 0)
        return defaultValue;
    return m_entries[index].value;
}

// A value equal to its default removes any stored entry, so the store keeps only values that
// differ from their defaults. Both paths report success.
Status PropertyStore::write(const QString &key, const Variant &value, const Variant &defaultValue)
{
    if (equalsDefault(value, defaultValue)) {
        remove(key);
        return {};
    }
    set(key, value);
    return {};
}

bool PropertyStore::contains(const QString &key) const { return indexOf(key) >= 0; }

// An absent key and a stored empty value both give an empty Variant.
Variant PropertyStore::value(const QString &key) const
{
    const qsizetype index = indexOf(key);
    return index < 0 ? Variant() : m_entries[index].value;
}

// An existing entry keeps the spelling and position it was first stored with; only its value
// changes. A new entry's index is m_entries.size() taken before the append, which is the position
// it is appended at.
void PropertyStore::set(const QString &key, const Variant &value)
{
    QString folded = key.toCaseFolded();
    const auto found = m_index.constFind(folded);
    if (found != m_index.constEnd()) {
        m_entries[*found].value = value;
        return;
    }
    m_index.insert(std::move(folded), m_entries.size());
    m_entries.append({ key, value });
}

// removeAt shifts every later entry down by one, so those index slots are rewritten. Removing
// costs time linear in the entries that follow.
bool PropertyStore::remove(const QString &key)
{
    const auto found = m_index.constFind(key.toCaseFolded());
    if (found == m_index.constEnd())
        return false;
    const qsizetype index = *found;
    m_index.erase(found);
    m_entries.removeAt(index);
    // The entries after it moved up by one.
    for (qsizetype i = index; i < m_entries.size(); ++i)
        m_index[m_entries[i].key.toCaseFolded()] = i;
    return true;
}

QStringList PropertyStore::keys() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        result.append(entry.key);
    return result;
}

bool PropertyStore::equalsDefault(const Variant &value, const Variant &defaultValue)
{
    using Type = Variant::Type;
    // Pictures are tested first so that an empty value and a null picture count as the same
    // "none". For example, an empty value with a null-picture default is equal, while a real
    // picture with an empty default is not. When both sides hold a picture, the references are
    // compared with ==.
    if (value.type() == Type::Picture || defaultValue.type() == Type::Picture) {
        // Only "no picture reference at all" equals the default; an empty
        // picture object is a value of its own and is written.
        const bool valueIsNone
            = value.isEmpty() || (value.type() == Type::Picture && !value.toPicture().value());
        const bool defaultIsNone = defaultValue.isEmpty()
            || (defaultValue.type() == Type::Picture && !defaultValue.toPicture().value());
        if (valueIsNone || defaultIsNone)
            return valueIsNone && defaultIsNone;
        return value.toPicture().value() == defaultValue.toPicture().value();
    }
    // Two fonts match on their descriptions, not on being the same object.
    if (value.type() == Type::Font && defaultValue.type() == Type::Font) {
        const FontPtr a = value.toFont().value();
        const FontPtr b = defaultValue.toFont().value();
        return a->description() == b->description();
    }
    // When either side is a boolean, both sides go through toBool. Int32 -1 and Int32 2 both equal
    // Bool true, and a string that is not a number never equals anything here.
    if (value.type() == Type::Bool || defaultValue.type() == Type::Bool) {
        const Result<bool> a = value.toBool();
        const Result<bool> b = defaultValue.toBool();
        return a && b && a.value() == b.value();
    }
    // Mixed numeric types compare by value, so Int16 5 equals Double 5.0.
    if (value.isNumeric() && defaultValue.isNumeric())
        return value.toDouble().value() == defaultValue.toDouble().value();
    // Anything else falls back to Variant's own ==.
    return value == defaultValue;
}

QJsonValue PropertyStore::toJsonValue(const Variant &value)
{
    using Type = Variant::Type;
    switch (value.type()) {
    case Type::Empty:
        // Empty and a null picture are both written as null. fromJsonValue reads null back as a
        // null picture, so an Empty entry comes back as a null picture.
        return QJsonValue(QJsonValue::Null);
    case Type::Bool:
        return value.toBool().value();
    case Type::Int16:
    case Type::Int32:
        return value.toInt32().value();
    case Type::UInt32:
        // The colour's 32-bit pattern is written as an unsigned number through a double, so values
        // above the qint32 maximum, such as 4294967295, keep their value.
        return double(value.toColor().value());
    case Type::Float:
    case Type::Double: {
        const double number = value.toDouble().value();
        // JSON has no infinities or NaN; keep them as text so nothing is lost silently.
        if (!std::isfinite(number))
            return value.toString().value();
        return number;
    }
    case Type::String:
        return value.toString().value();
    case Type::Picture: {
        const PicturePtr picture = value.toPicture().value();
        if (!picture)
            return QJsonValue(QJsonValue::Null);
        // The picture is stored as base64 of its PNG bytes. fromJsonValue decodes it with
        // Picture::fromData.
        return QJsonObject { { pictureKey, QString::fromLatin1(picture->toPng().toBase64()) } };
    }
    case Type::Font:
        return QJsonObject { { fontKey, fontToJson(*value.toFont().value()) } };
    }
    // Reached only for a type outside the enumerators; a default QJsonValue is null.
    return {};
}

Variant PropertyStore::fromJsonValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return Variant::fromBool(value.toBool());
    case QJsonValue::Double:
        // Whole numbers come back as integers, as numberVariant shows.
        return numberVariant(value.toDouble());
    case QJsonValue::String:
        return Variant::fromString(value.toString());
    case QJsonValue::Null:
        return Variant::fromPicture(nullptr);
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        // A picture needs exactly one member, picture, holding a string. Undecodable data fails
        // Picture::fromData and drops through to text.
        if (object.size() == 1 && object.value(pictureKey).isString()) {
            const QByteArray data = QByteArray::fromBase64(object.value(pictureKey).toString().toLatin1());
            const Result<PicturePtr> picture = Picture::fromData(data);
            if (picture)
                return Variant::fromPicture(picture.value());
        } else if (object.size() == 1 && object.value(fontKey).isObject()) {
            if (const auto description = fontFromJson(object.value(fontKey).toObject()))
                return Variant::fromFont(Font::create(*description));
        }
        // An object that is neither form, or whose font or picture is unreadable, is kept as text.
        break;
    }
    default:
        break;
    }
    // For example, an array [1,2] becomes the string "[1,2]", and {"font":{}} becomes its own
    // compact text.
    return Variant::fromString(compactJson(value));
}

QJsonObject PropertyStore::toJson() const
{
    // QJsonObject keeps its keys sorted, so the list order of m_entries is not the order written.
    // Keys that differ only in case cannot both be in the store, so none overwrite each other
    // here.
    QJsonObject object;
    for (const Entry &entry : m_entries)
        object.insert(entry.key, toJsonValue(entry.value));
    return object;
}

PropertyStore PropertyStore::fromJson(const QJsonObject &object)
{
    PropertyStore store;
    // Keys that fold to the same name collapse into one entry. The first in the object's order
    // keeps its spelling, and the last one's value wins.
    for (auto it = object.begin(); it != object.end(); ++it)
        store.set(it.key(), fromJsonValue(it.value()));
    return store;
}

QString PropertyStore::fontSizeProblem(const QJsonObject &object)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        // toObject on a non-object gives an empty object, so members that are not fonts are
        // skipped. An empty font object is skipped too; fromJson later keeps it as text.
        const QJsonObject font = it.value().toObject().value(fontKey).toObject();
        if (font.isEmpty())
            continue;
        const QJsonValue size = font.value(QLatin1String("size"));
        if (!hasFontSize(size))
            return QStringLiteral("%1: a font needs a size in points above 0, not %2")
                .arg(it.key(), compactJson(size));
    }
    return {};
}

Result<PropertyStore> PropertyStore::load(const QString &path)
{
    QFile file;
    // openRegularFile returns a reason only on failure; a failure here is reported as
    // FileNotFound.
    if (const std::optional<QString> reason = openRegularFile(file, path))
        return DispError { ErrorCode::FileNotFound, QStringLiteral("cannot open %1: %2").arg(path, *reason) };
    // The size check runs before readAll, so an oversized file is never read into memory.
    if (file.size() > maxStoreFileSize)
        return DispError { ErrorCode::General,
            QStringLiteral("%1: file too large for a property store").arg(path) };
    return parse(file.readAll(), path);
}

Result<PropertyStore> PropertyStore::parse(const QByteArray &json, const QString &source)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Checks run in order: JSON syntax (with its byte offset), then the top level being an object,
    // then font sizes, and only then conversion.
    if (parseError.error != QJsonParseError::NoError)
        return DispError { ErrorCode::General,
            QStringLiteral("%1: not a JSON property store: %2 at offset %3")
                .arg(source, parseError.errorString())
                .arg(parseError.offset) };
    if (!document.isObject())
        return DispError { ErrorCode::General,
            QStringLiteral("%1: a property store must be a JSON object").arg(source) };
    // A bad font size refuses the whole store, whereas any other unreadable value only turns its
    // own entry into text.
    if (const QString problem = fontSizeProblem(document.object()); !problem.isEmpty())
        return DispError { ErrorCode::General, QStringLiteral("%1: %2").arg(source, problem) };
    return fromJson(document.object());
}

Status PropertyStore::saveTo(const QString &path) const
{
    // Refuses a path that already exists as something other than a regular file.
    if (existsNotRegular(path))
        return DispError { ErrorCode::General,
            QStringLiteral("cannot write %1: %2").arg(path, notRegularFileReason()) };
    // QSaveFile writes to a separate file and replaces the target only on commit, so a failed save
    // leaves any earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return DispError { ErrorCode::General,
            QStringLiteral("cannot write %1: %2").arg(path, file.errorString()) };
    file.write(QJsonDocument(toJson()).toJson(QJsonDocument::Indented));
    // A write error is reported here, since commit fails after one.
    if (!file.commit())
        return DispError { ErrorCode::General,
            QStringLiteral("cannot write %1: %2").arg(path, file.errorString()) };
    return {};
}

} // namespace zol
