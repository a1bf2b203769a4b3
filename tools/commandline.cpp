// SPDX-License-Identifier: LGPL-2.1-or-later
#include "commandline.h"

#include "iconvconverter.h"

#include <QStringDecoder>

#include <cerrno>
#include <clocale>
#include <iconv.h>
#include <langinfo.h>

namespace {

// Turns raw command-line bytes into QStrings. Arguments that follow --description or --notes, and
// the part after '=' of a --put value not starting with '@', are converted from the locale's
// character set to UTF-8 through iconv and then decoded. Every other argument must already be
// valid UTF-8. decode chooses the decoder for each argument from the argument before it, and stops
// at the first one that fails with a message naming it.
const QByteArray utf8 = QByteArrayLiteral("UTF-8");
// What glibc calls the character set of the C and POSIX locales.
const QByteArray asciiNames[]
    = { QByteArrayLiteral("ANSI_X3.4-1968"), QByteArrayLiteral("ASCII"), QByteArrayLiteral("US-ASCII") };
// Room for the UTF-8 of any input: four bytes for each input byte at most.
constexpr qsizetype utf8BytesPerInputByte = 4;

// The options whose value is a text, and the option whose value NAME=VALUE
// carries a text after the '=' (a value "@FILE" names a file).
const QByteArray textOptions[] = { QByteArrayLiteral("--description"), QByteArrayLiteral("--notes") };
const QByteArray putOption = QByteArrayLiteral("--put");

// The comparison ignores case, so "utf-8" and "Utf8" skip iconv; any other spelling goes through
// the iconv path.
bool isUtf8Name(const QByteArray &set)
{
    const QByteArray upper = set.toUpper();
    return upper == "UTF-8" || upper == "UTF8";
}

} // namespace

QByteArray CommandLine::characterSet()
{
    // Setting LC_CTYPE from the environment is needed here; left unset, nl_langinfo would answer
    // for the C locale whatever the user's settings.
    std::setlocale(LC_CTYPE, "");
    const QByteArray set(nl_langinfo(CODESET));
    for (const QByteArray &ascii : asciiNames) {
        if (set == ascii)
            return utf8;
    }
    // An empty answer from nl_langinfo counts as UTF-8 too.
    return set.isEmpty() ? utf8 : set;
}

std::optional<QString> CommandLine::decodeUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Any invalid byte refuses the whole argument instead of giving a replacement character.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> CommandLine::decodeText(const QByteArray &bytes)
{
    const QByteArray set = characterSet();
    if (isUtf8Name(set))
        return decodeUtf8(bytes);
    zol::IconvConverter converter(utf8.constData(), set.constData());
    if (!converter.valid())
        return std::nullopt;
    // iconv moves a char* through its input, so a local array supplies writable bytes.
    QByteArray input = bytes;
    // Example: 5 input bytes give a 21-byte buffer, 20 for the worst case plus one spare.
    QByteArray output(bytes.size() * utf8BytesPerInputByte + 1, '\0');
    char *in = input.data();
    std::size_t inLeft = std::size_t(input.size());
    char *out = output.data();
    std::size_t outLeft = std::size_t(output.size());
    // iconv answers -1 for an invalid sequence or a full buffer; either one refuses the text.
    if (iconv(converter.handle(), &in, &inLeft, &out, &outLeft) == std::size_t(-1))
        return std::nullopt;
    // A sequence cut short at the end is an error too.
    if (iconv(converter.handle(), nullptr, nullptr, &out, &outLeft) == std::size_t(-1))
        return std::nullopt;
    // outLeft is the unused tail, so only converted bytes remain: 21 bytes with 9 left keeps 12.
    output.truncate(output.size() - qsizetype(outLeft));
    return decodeUtf8(output);
}

CommandLine::Decoded CommandLine::decode(const QList<QByteArray> &arguments)
{
    Decoded decoded;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray &argument = arguments[i];
        // The first argument has no option before it. An argument that is itself --notes makes the
        // next one text.
        const QByteArray option = i > 0 ? arguments[i - 1] : QByteArray();
        bool text = false;
        for (const QByteArray &textOption : textOptions)
            text = text || option == textOption;
        std::optional<QString> value;
        if (text) {
            value = decodeText(argument);
        } else if (option == putOption && argument.contains('=')) {
            const qsizetype equals = argument.indexOf('=');
            const QByteArray assigned = argument.mid(equals + 1);
            const std::optional<QString> name = decodeUtf8(argument.left(equals));
            // A picture's file is a file name, the rest is text.
            const std::optional<QString> setTo
                = assigned.startsWith('@') ? decodeUtf8(assigned) : decodeText(assigned);
            // text records which decoder the value went through, so the message names either the
            // character set or UTF-8.
            text = !assigned.startsWith('@');
            if (name && setTo)
                value = *name + QLatin1Char('=') + *setTo;
        } else {
            value = decodeUtf8(argument);
        }
        if (value) {
            decoded.arguments.append(*value);
            continue;
        }
        // Bytes that are not valid UTF-8 show as replacement characters in the message.
        const QString shown = QString::fromUtf8(argument);
        // Example: a failing value at index 3 after --notes reads "the value of --notes"; any
        // other argument reads "argument 4", counted from one.
        const QString place = option.startsWith("--") && (text || option == putOption)
            ? QStringLiteral("the value of %1").arg(QString::fromUtf8(option))
            : QStringLiteral("argument %1").arg(i + 1);
        decoded.error = text
            ? QStringLiteral("%1 (\"%2\") is not valid text in the character set %3")
                  .arg(place, shown, QString::fromLatin1(characterSet()))
            : QStringLiteral("%1 (\"%2\") is not valid UTF-8: a file name must be, for Qt to name the file")
                  .arg(place, shown);
        // Only the first failure is reported; arguments holds those decoded before it.
        return decoded;
    }
    return decoded;
}
