// SPDX-License-Identifier: LGPL-2.1-or-later
#include "variant.h"

#include "rounding.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>

namespace zol {

namespace {

// Text to number as automation does: surrounding blanks allowed, "True" and
// "False" understood, the point as decimal separator.
Result<double> parseNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Case-insensitive, so "TRUE" also gives -1, the automation value of true.
    if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return -1.0;
    if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return 0.0;
    bool ok = false;
    // The C locale makes the point the decimal separator whatever the user's locale, so "1,5"
    // fails as a type mismatch.
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok)
        return DispError::typeMismatch();
    return value;
}

template<typename Integer>
Result<Integer> toInteger(double value)
{
    // Comparisons with NaN are false, so without this test NaN would pass the range check below
    // and be cast.
    if (std::isnan(value))
        return DispError::overflow();
    // Rounding comes before the range test. For qint16, 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and overflows. Infinities also fail the range test.
    const double rounded = roundHalfEven(value);
    if (rounded < double(std::numeric_limits<Integer>::min())
        || rounded > double(std::numeric_limits<Integer>::max()))
        return DispError::overflow();
    return static_cast<Integer>(rounded);
}

} // namespace

Variant Variant::fromBool(bool value) { return Variant(Storage(BoolValue { value })); }

Variant Variant::fromInt16(qint16 value) { return Variant(Storage(value)); }

Variant Variant::fromInt32(qint32 value) { return Variant(Storage(value)); }

Variant Variant::fromUInt32(quint32 value) { return Variant(Storage(value)); }

Variant Variant::fromFloat(float value) { return Variant(Storage(value)); }

Variant Variant::fromDouble(double value) { return Variant(Storage(value)); }

Variant Variant::fromString(const QString &value) { return Variant(Storage(value)); }

Variant Variant::fromPicture(const PicturePtr &value) { return Variant(Storage(value)); }

Variant Variant::fromFont(const FontPtr &value) { return Variant(Storage(value)); }

bool Variant::isNumeric() const
{
    switch (type()) {
    case Type::Bool:
    case Type::Int16:
    case Type::Int32:
    case Type::UInt32:
    case Type::Float:
    case Type::Double:
        return true;
    default:
        return false;
    }
}

Result<double> Variant::toDouble() const
{
    switch (type()) {
    case Type::Empty:
        return 0.0;
    case Type::Bool:
        // True is -1 and false is 0, as in automation.
        return std::get<BoolValue>(m_value).value ? -1.0 : 0.0;
    case Type::Int16:
        return double(std::get<qint16>(m_value));
    case Type::Int32:
        return double(std::get<qint32>(m_value));
    case Type::UInt32:
        return double(std::get<quint32>(m_value));
    case Type::Float:
        return double(std::get<float>(m_value));
    case Type::Double:
        return std::get<double>(m_value);
    case Type::String:
        return parseNumber(std::get<QString>(m_value));
    case Type::Picture:
    case Type::Font:
        break;
    }
    return DispError::typeMismatch();
}

Result<bool> Variant::toBool() const
{
    const Result<double> number = toDouble();
    if (!number)
        return number.error();
    return number.value() != 0.0;
}

Result<qint16> Variant::toInt16() const
{
    const Result<double> number = toDouble();
    if (!number)
        return number.error();
    return toInteger<qint16>(number.value());
}

Result<qint32> Variant::toInt32() const
{
    const Result<double> number = toDouble();
    if (!number)
        return number.error();
    return toInteger<qint32>(number.value());
}

Result<OleColor> Variant::toColor() const
{
    const Result<double> number = toDouble();
    if (!number)
        return number.error();
    // Anything from the smallest 32-bit signed to the largest unsigned value
    // names a bit pattern.
    const Result<qint64> wide = toInteger<qint64>(number.value());
    // The accepted range is -2147483648 to 4294967295. A negative value keeps its bit pattern, so
    // -1 becomes 4294967295.
    if (!wide || wide.value() < std::numeric_limits<qint32>::min()
        || wide.value() > std::numeric_limits<quint32>::max())
        return DispError::overflow();
    return static_cast<OleColor>(static_cast<quint32>(wide.value()));
}

Result<float> Variant::toFloat() const
{
    const Result<double> number = toDouble();
    if (!number)
        return number.error();
    const double value = number.value();
    // Finite values beyond the float range overflow. Infinities and NaN pass through and stay as
    // they are.
    if (std::isfinite(value) && std::fabs(value) > double(std::numeric_limits<float>::max()))
        return DispError::overflow();
    return static_cast<float>(value);
}

Result<QString> Variant::toString() const
{
    switch (type()) {
    case Type::Empty:
        return QString();
    case Type::Bool:
        return std::get<BoolValue>(m_value).value ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Int16:
        return QString::number(std::get<qint16>(m_value));
    case Type::Int32:
        return QString::number(std::get<qint32>(m_value));
    case Type::UInt32:
        return QString::number(std::get<quint32>(m_value));
    case Type::Float: {
        // Shortest text that reads back as the same float, not as its double.
        char buffer[32];
        // The float overload of to_chars gives the shortest text that reads back as the same
        // float, so 0.1f gives "0.1" and not the longer digits of its double.
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(m_value));
        return QString::fromLatin1(buffer, written.ptr - buffer);
    }
    case Type::Double:
        return QString::number(std::get<double>(m_value), 'g', QLocale::FloatingPointShortest);
    case Type::String:
        return std::get<QString>(m_value);
    case Type::Picture:
    case Type::Font:
        break;
    }
    return DispError::typeMismatch();
}

Result<PicturePtr> Variant::toPicture() const
{
    if (type() == Type::Picture)
        return std::get<PicturePtr>(m_value);
    // Empty converts to a null picture; any other non-picture type fails.
    if (type() == Type::Empty)
        return PicturePtr();
    return DispError::typeMismatch();
}

Result<FontPtr> Variant::toFont() const
{
    // Unlike pictures, a null font pointer and an empty value both fail.
    if (type() == Type::Font && std::get<FontPtr>(m_value))
        return std::get<FontPtr>(m_value);
    return DispError::typeMismatch();
}

bool Variant::operator==(const Variant &other) const
{
    // Non-boolean numbers compare by value across types, so Int16 5 equals Double 5.0. A boolean
    // compares by its stored alternative, so Bool true does not equal Int32 -1 here, though
    // equalsDefault treats them as equal.
    if (isNumeric() && other.isNumeric() && type() != Type::Bool && other.type() != Type::Bool)
        return toDouble().value() == other.toDouble().value();
    return m_value == other.m_value;
}

QString Variant::typeName(Type type)
{
    switch (type) {
    case Type::Empty:
        return QStringLiteral("empty");
    case Type::Bool:
        return QStringLiteral("boolean");
    case Type::Int16:
        return QStringLiteral("16-bit integer");
    case Type::Int32:
        return QStringLiteral("32-bit integer");
    case Type::UInt32:
        // UInt32 is named as a colour because the conversions that produce it (toColor, and
        // numberVariant for large whole numbers) treat it as a colour's bit pattern.
        return QStringLiteral("colour");
    case Type::Float:
        return QStringLiteral("float");
    case Type::Double:
        return QStringLiteral("double");
    case Type::String:
        return QStringLiteral("string");
    case Type::Picture:
        return QStringLiteral("picture");
    case Type::Font:
        return QStringLiteral("font");
    }
    return {};
}

} // namespace zol
