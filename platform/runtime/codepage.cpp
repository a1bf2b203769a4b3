// SPDX-License-Identifier: LGPL-2.1-or-later
#include "codepage.h"

#include "iconvconverter.h"

#include <QtGlobal>

#include <cerrno>
#include <iconv.h>

namespace zol {

namespace {

constexpr char replacementByte = '?';
const QChar replacementChar(0xFFFD);

} // namespace

QByteArray CodePage::name()
{
    // Read again on every call, so a change to ZOL_CODEPAGE applies to the next conversion. A name
    // iconv rejects falls back to the default rather than failing.
    const QByteArray configured = qgetenv("ZOL_CODEPAGE");
    if (!configured.isEmpty()) {
        IconvConverter probe(configured.constData(), "UTF-8");
        if (probe.valid())
            return configured;
    }
    return DefaultName;
}

QByteArray CodePage::fromUnicode(const QString &text, bool *lossless)
{
    if (lossless)
        *lossless = true;
    const QByteArray codePage = name();
    IconvConverter converter(codePage.constData(), "UTF-8");
    if (!converter.valid()) {
        if (lossless)
            *lossless = false;
        // Without a converter the text goes out as Latin-1 and is reported lossy, even if every
        // character fits.
        return text.toLatin1();
    }
    QByteArray result;
    // Convert one character at a time so a character the code page cannot
    // hold is replaced on its own.
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is kept together so iconv sees one whole character.
        const qsizetype length = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QByteArray utf8 = text.mid(i, length).toUtf8();
        i += length;
        char out[16];
        char *inPtr = utf8.data();
        size_t inLeft = size_t(utf8.size());
        char *outPtr = out;
        size_t outLeft = sizeof out;
        // Resets the converter's shift state, so a failure on an earlier character cannot carry
        // over into this one.
        iconv(converter.handle(), nullptr, nullptr, nullptr, nullptr);
        // A failed call, or input left unconsumed, counts as unmappable, and the whole character
        // becomes one '?'.
        if (iconv(converter.handle(), &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0) {
            result.append(replacementByte);
            if (lossless)
                *lossless = false;
            continue;
        }
        result.append(out, qsizetype(outPtr - out));
    }
    return result;
}

QString CodePage::toUnicode(const QByteArray &bytes)
{
    const QByteArray codePage = name();
    IconvConverter converter("UTF-8", codePage.constData());
    if (!converter.valid())
        return QString::fromLatin1(bytes);
    QByteArray input = bytes;
    QByteArray output;
    // Every code-page character takes at least one byte and at most four UTF-8 bytes, so four
    // bytes per input byte is enough. The extra 8 covers empty input.
    output.resize(bytes.size() * 4 + 8);
    char *inPtr = input.data();
    size_t inLeft = size_t(input.size());
    char *outPtr = output.data();
    size_t outLeft = size_t(output.size());
    QString result;
    while (inLeft > 0) {
        // Any result other than -1 means all remaining input was consumed.
        if (iconv(converter.handle(), &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1))
            break;
        // An invalid or cut-short sequence: keep what was converted, mark
        // the bad byte and go on after it.
        result += QString::fromUtf8(output.constData(), qsizetype(outPtr - output.data()));
        outPtr = output.data();
        outLeft = size_t(output.size());
        result += replacementChar;
        // Skips one bad byte. For example, with 0x41 0xFF 0x42 in a code page where 0xFF is
        // invalid, the result is "A", U+FFFD, "B".
        ++inPtr;
        --inLeft;
        iconv(converter.handle(), nullptr, nullptr, nullptr, nullptr);
    }
    // Appends what the last successful call produced, which is the whole output when nothing
    // failed.
    result += QString::fromUtf8(output.constData(), qsizetype(outPtr - output.data()));
    return result;
}

} // namespace zol
