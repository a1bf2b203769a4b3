// SPDX-License-Identifier: LGPL-2.1-or-later
#include "disperror.h"

namespace zol {

// Each factory pairs an ErrorCode with a fixed English text; number() reports the code, not the
// text.
DispError DispError::overflow() { return { ErrorCode::Overflow, QStringLiteral("Overflow") }; }

DispError DispError::typeMismatch() { return { ErrorCode::TypeMismatch, QStringLiteral("Type mismatch") }; }

DispError DispError::invalidPropertyValue()
{
    return { ErrorCode::InvalidPropertyValue, QStringLiteral("Invalid property value") };
}

// With an empty member the message is the bare text; "Foo" gives "Object doesn't support this
// property or method: Foo" with code 438.
DispError DispError::memberNotSupported(const QString &member)
{
    QString message = QStringLiteral("Object doesn't support this property or method");
    if (!member.isEmpty())
        message += QStringLiteral(": ") + member;
    return { ErrorCode::MemberNotSupported, message };
}

DispError DispError::invalidPicture(const QString &detail)
{
    QString message = QStringLiteral("Invalid picture");
    if (!detail.isEmpty())
        message += QStringLiteral(": ") + detail;
    return { ErrorCode::InvalidPicture, message };
}

// Example: overflow().toString() gives "Overflow (error 6)".
QString DispError::toString() const { return QStringLiteral("%1 (error %2)").arg(message).arg(number()); }

} // namespace zol
