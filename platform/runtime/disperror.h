// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QString>

namespace zol {

// Error codes of the automation convention; the pages show them to users.
enum class ErrorCode : int {
    None = 0,
    Overflow = 6,
    TypeMismatch = 13,
    InvalidPropertyValue = 380,
    PropertyIsReadOnly = 383,
    MemberNotSupported = 438,
    WrongArgumentCount = 450,
    InvalidPicture = 481,
    FileNotFound = 53,
    ComponentNotRegistered = 429,
    General = 5,
};

// The error value that a dispatch call or a platform service hands back to
// its caller instead of throwing.
struct ZOLPLATFORM_EXPORT DispError
{
    ErrorCode code = ErrorCode::General;
    QString message;

    static DispError overflow();
    static DispError typeMismatch();
    static DispError invalidPropertyValue();
    static DispError memberNotSupported(const QString &member = {});
    static DispError invalidPicture(const QString &detail = {});

    int number() const { return static_cast<int>(code); }
    // "message (error N)", for command-line tools and logs.
    QString toString() const;
};

} // namespace zol
