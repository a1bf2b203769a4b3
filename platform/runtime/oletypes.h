// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QtGlobal>

namespace zol {

// 16-bit automation boolean: True is -1, False is 0; any non-zero value read
// from outside counts as True.
using OleBool = qint16;
inline constexpr OleBool OleTrue = -1;
inline constexpr OleBool OleFalse = 0;

constexpr OleBool toOleBool(bool value) { return value ? OleTrue : OleFalse; }

constexpr bool fromOleBool(qint32 value) { return value != 0; }

// 32-bit colour. Top bit clear: 0x00BBGGRR. Top bit set: the low byte names a
// system colour that is resolved through the application palette.
using OleColor = quint32;

// Member and event identifiers of the dispatch interfaces.
using DispId = qint32;

// Standard dispatch identifiers that hosts know without looking them up.
namespace StandardDispId {
inline constexpr DispId Value = 0;
inline constexpr DispId Font = -512;
inline constexpr DispId Enabled = -514;
inline constexpr DispId WindowHandle = -515;
inline constexpr DispId AboutBox = -552;
inline constexpr DispId Unknown = -1;
} // namespace StandardDispId

} // namespace zol
