// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The tools' command line read as the user typed it. Qt reads every
// argument as UTF-8, which turns a description typed under a GB18030 locale
// into question marks. Texts (descriptions, notes, the values --put sets)
// are decoded from the locale's character set, a C or POSIX locale counting
// as UTF-8; everything else, file names above all, stays UTF-8 as Qt names
// files, and a name that is not valid UTF-8 is refused: Qt could not name
// that file.
class CommandLine
{
public:
    // The arguments after the program's name, decoded, or the message of
    // the first that cannot be, naming it.
    struct Decoded
    {
        QStringList arguments;
        QString error;
    };
    static Decoded decode(const QList<QByteArray> &arguments);

    // The locale's character set as iconv names it; UTF-8 for C and POSIX.
    static QByteArray characterSet();
    // bytes in the locale's character set, or nothing when they are not
    // valid in it.
    static std::optional<QString> decodeText(const QByteArray &bytes);
    // bytes as UTF-8, or nothing when they are not valid UTF-8.
    static std::optional<QString> decodeUtf8(const QByteArray &bytes);
};
