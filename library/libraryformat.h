// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "configrecord.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The byte format of configuration library files, told once: the header,
// the sizes of the encodings and the fields of a record in file order. The
// reader, the writer and the codec all walk a record through forEachField,
// so no offset is written down anywhere else.
namespace zerezivu::LibraryFormat {

// 50 characters of ASCII and 30 spaces; no terminator, no length.
inline constexpr std::string_view Header = "Brantor Vell Zerezivu ActiveX Config File, Ver 3.0"
                                           "                              ";
inline constexpr std::size_t HeaderSize = 80;
static_assert(Header.size() == HeaderSize);

// The library file's name.
inline constexpr std::string_view LibraryFileName = "Zerezivu.zol";

// Sizes of the encodings; all little-endian, no padding.
inline constexpr std::size_t FlagSize = 2;
inline constexpr std::size_t Int16Size = 2;
inline constexpr std::size_t Int32Size = 4;
inline constexpr std::size_t ColorSize = 4;
inline constexpr std::size_t DoubleSize = 8;
// A text is an unsigned 16-bit count of bytes, then the bytes.
inline constexpr std::size_t TextCountSize = 2;
inline constexpr std::size_t MaxTextBytes = 0xFFFF;

inline constexpr std::int16_t FlagTrue = -1;
inline constexpr std::int16_t FlagFalse = 0;

// The texts of a record, in file order.
enum class TextField { FontName, Notes, Description, Reserved };
inline constexpr std::size_t TextFieldCount = 4;

// A record with every text empty: 122 bytes of fixed-size fields and the
// four counts.
inline constexpr std::size_t FixedFieldBytes = 122;
inline constexpr std::size_t MinimumRecordSize = FixedFieldBytes + TextFieldCount * TextCountSize;

// Calls the visitor once per field of the record, in file order:
// flag(int16&), int16(int16&), int32(int32&), color(uint32&), real(double&)
// and text(std::string&, TextField). Record may be const.
template<typename Record, typename Visitor>
void forEachField(Record &record, Visitor &visitor)
{
    visitor.flag(record.autoRedraw);
    visitor.color(record.backColor);
    visitor.flag(record.enabled);
    visitor.int16(record.mousePointer);
    visitor.int32(record.borderWidth);
    visitor.color(record.borderColor);
    visitor.color(record.borderLight);
    visitor.color(record.borderShadow);
    visitor.int32(record.inLineStyle);
    visitor.int32(record.outLineStyle);
    visitor.int32(record.outLineWidth);
    visitor.int32(record.inLineWidth);
    visitor.int32(record.decimals);
    visitor.flag(record.decayEnabled);
    visitor.int32(record.decayRate);
    visitor.int32(record.decayStep);
    visitor.color(record.digitColor);
    visitor.int32(record.digitHeight);
    visitor.int32(record.digitNum);
    visitor.int32(record.digitWidth);
    visitor.int32(record.digitSeparation);
    visitor.int32(record.digitShape);
    visitor.int32(record.digitStyle);
    // ConfigFont, nested.
    visitor.flag(record.font.bold);
    visitor.flag(record.font.italic);
    visitor.text(record.font.name, TextField::FontName);
    visitor.int16(record.font.size);
    visitor.flag(record.font.strikethrough);
    visitor.flag(record.font.underline);
    visitor.int16(record.font.weight);
    visitor.real(record.value);
    visitor.int32(record.wheelLibrary);
    visitor.color(record.wheelColor);
    visitor.int32(record.wheelStep);
    visitor.color(record.resetColor);
    visitor.flag(record.resetEnabled);
    visitor.text(record.notes, TextField::Notes);
    visitor.text(record.description, TextField::Description);
    visitor.text(record.reserved, TextField::Reserved);
}

} // namespace zerezivu::LibraryFormat
