// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "font.h"
#include "oletypes.h"
#include "picture.h"
#include "result.h"
#include "zolplatform_export.h"

#include <QString>

#include <variant>

namespace zol {

// The value type of dispatch calls and property stores, with the conversions
// of an automation platform: integers take floats rounded half to even,
// values out of range are an overflow error and text that is not a number a
// type mismatch.
class ZOLPLATFORM_EXPORT Variant
{
public:
    enum class Type { Empty, Bool, Int16, Int32, UInt32, Float, Double, String, Picture, Font };

    Variant() = default;

    static Variant fromBool(bool value);
    static Variant fromInt16(qint16 value);
    static Variant fromInt32(qint32 value);
    static Variant fromUInt32(quint32 value);
    static Variant fromColor(OleColor value) { return fromUInt32(value); }
    static Variant fromFloat(float value);
    static Variant fromDouble(double value);
    static Variant fromString(const QString &value);
    // A null pointer is "no picture" (nothing), an empty object is an empty picture.
    static Variant fromPicture(const PicturePtr &value);
    static Variant fromFont(const FontPtr &value);

    Type type() const { return static_cast<Type>(m_value.index()); }
    bool isEmpty() const { return type() == Type::Empty; }
    bool isNumeric() const;

    Result<bool> toBool() const;
    Result<qint16> toInt16() const;
    Result<qint32> toInt32() const;
    // Colours keep any 32-bit pattern: negative 32-bit integers are taken as
    // their unsigned bit pattern, so system colours pass through unchanged.
    Result<OleColor> toColor() const;
    Result<float> toFloat() const;
    Result<double> toDouble() const;
    Result<QString> toString() const;
    Result<PicturePtr> toPicture() const;
    Result<FontPtr> toFont() const;

    // Same type and same content; numbers of different types compare by value,
    // pictures and fonts by object identity.
    bool operator==(const Variant &other) const;

    static QString typeName(Type type);

private:
    struct BoolValue
    {
        bool value;
        bool operator==(const BoolValue &) const = default;
    };
    using Storage = std::variant<std::monostate, BoolValue, qint16, qint32, quint32, float, double, QString,
        PicturePtr, FontPtr>;
    explicit Variant(Storage value)
        : m_value(std::move(value))
    { }

    Storage m_value;
};

} // namespace zol
