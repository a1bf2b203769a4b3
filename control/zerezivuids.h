// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

// Identity of the odometer control class, fixed once and never changed:
// hosts compile against these values and bind to the class and its members
// without linking the control library.

#include <QUuid>
#include <QtGlobal>

namespace zerezivu {

// Type library zolZerezivu, version 1.1.
inline constexpr QUuid TypeLibraryId { 0x7AB80C49, 0xB941, 0x4638, 0x83, 0x28, 0x75, 0xB5, 0xEE, 0xC5, 0xA1,
    0x1E };
// These two numbers repeat the version named above and belong to the fixed identity, so they are
// not changed apart from it.
inline constexpr int TypeLibraryMajorVersion = 1;
inline constexpr int TypeLibraryMinorVersion = 1;

// The control class ZerEzivu.
inline constexpr QUuid ControlClassId { 0x691A0470, 0xAD0C, 0x4771, 0xAF, 0x62, 0xB2, 0x4C, 0xCA, 0x3B, 0xBA,
    0xEA };
// This is the text name of the control class, kept beside ControlClassId and fixed in the same
// way.
inline constexpr const char *ControlProgId = "zolZerezivu.ZerEzivu";
// Default dispatch interface _ZerEzivu and default event interface __ZerEzivu.
inline constexpr QUuid DispatchInterfaceId { 0x4F27A68F, 0xEC4A, 0x4E3E, 0xB6, 0x9E, 0x3B, 0x29, 0xB6, 0x96,
    0x15, 0x04 };
// Events have an interface of their own, separate from the one that carries methods and
// properties, and so they have their own identifier.
inline constexpr QUuid EventInterfaceId { 0xDBD0C6EC, 0x25A4, 0x43DD, 0x82, 0x74, 0x6E, 0x05, 0x1C, 0x27,
    0xC2, 0xE1 };

// Property page classes.
inline constexpr QUuid AboutPageClassId { 0xDF62376C, 0x3BF4, 0x4E26, 0xB3, 0x00, 0xA1, 0xA8, 0x1B, 0xC2,
    0x50, 0xFC };
// Together with AboutPageClassId, these are the four classes propertyPages lists, in the order
// About, Library, General, Background.
inline constexpr QUuid LibraryPageClassId { 0xD1FFC0D9, 0x3694, 0x4912, 0x8E, 0x1C, 0x6D, 0x96, 0x06, 0x1E,
    0x07, 0x84 };
inline constexpr QUuid GeneralPageClassId { 0x107421D8, 0xE0CE, 0x4581, 0xB4, 0x7A, 0x81, 0x26, 0x95, 0xDB,
    0xAE, 0x45 };
inline constexpr QUuid BackgroundPageClassId { 0x0622B3C3, 0xB193, 0x451B, 0xBC, 0xD8, 0x0D, 0x2F, 0x30, 0xC9,
    0xD7, 0x96 };

// Dispatch identifiers of the members of _ZerEzivu.
namespace DispIds {
// Members are found by these numbers. nameOf and limitsOf each return the first row whose id
// matches, so every value here must stay unique within the interface.
inline constexpr qint32 ShowAbout = -552;
inline constexpr qint32 Reset = 0x60030020;
inline constexpr qint32 Refresh = 0x60030021;
inline constexpr qint32 AutoRedraw = 0x6803001F;
inline constexpr qint32 Enabled = -514;
inline constexpr qint32 MouseIcon = 0x6803001E;
inline constexpr qint32 MousePointer = 0x6803001D;
inline constexpr qint32 BorderWidth = 0x6803001C;
inline constexpr qint32 BorderColor = 0x6803001B;
inline constexpr qint32 InLineStyle = 0x6803001A;
inline constexpr qint32 OutLineStyle = 0x68030019;
inline constexpr qint32 InLineWidth = 0x68030018;
inline constexpr qint32 OutLineWidth = 0x68030017;
inline constexpr qint32 BorderLight = 0x68030016;
inline constexpr qint32 BorderShadow = 0x68030015;
inline constexpr qint32 DigitNum = 0x68030014;
inline constexpr qint32 DigitColor = 0x68030013;
inline constexpr qint32 WheelColor = 0x68030012;
inline constexpr qint32 WheelPicture = 0x68030003;
inline constexpr qint32 WheelLibrary = 0x68030011;
inline constexpr qint32 DigitHeight = 0x68030010;
inline constexpr qint32 Decimals = 0x6803000F;
// Value is the one member that memberRows marks bindable and default-bound.
inline constexpr qint32 Value = 0x6803000E;
inline constexpr qint32 DigitSeparation = 0x6803000D;
inline constexpr qint32 Font = -512;
inline constexpr qint32 DigitWidth = 0x6803000C;
inline constexpr qint32 DigitShape = 0x6803000B;
inline constexpr qint32 DecayStep = 0x6803000A;
inline constexpr qint32 WheelStep = 0x68030009;
inline constexpr qint32 DecayEnabled = 0x68030008;
inline constexpr qint32 DecayRate = 0x68030007;
inline constexpr qint32 DigitStyle = 0x68030006;
inline constexpr qint32 BackPicture = 0x68030005;
inline constexpr qint32 BackColor = 0x68030004;
inline constexpr qint32 ResetEnabled = 0x68030002;
inline constexpr qint32 ResetPicture = 0x68030001;
inline constexpr qint32 ResetColor = 0x68030000;
// hWnd is the only read-only member. memberRows gives it no limits, so limitsOf must never be
// asked for it.
inline constexpr qint32 hWnd = -515;
} // namespace DispIds

// Event identifiers of __ZerEzivu.
namespace EventIds {
// Events are numbered from 1 and passed to the site by raise. eventTable pairs each number with
// its name and argument names, and those names must follow the order in which the event methods
// fill their argument lists.
inline constexpr qint32 Reset = 1;
inline constexpr qint32 Click = 2;
inline constexpr qint32 DblClick = 3;
inline constexpr qint32 KeyDown = 4;
inline constexpr qint32 KeyPress = 5;
inline constexpr qint32 KeyUp = 6;
// The three mouse events share the four-argument list that raiseMouse builds.
inline constexpr qint32 MouseDown = 7;
inline constexpr qint32 MouseMove = 8;
inline constexpr qint32 MouseUp = 9;
} // namespace EventIds

} // namespace zerezivu
