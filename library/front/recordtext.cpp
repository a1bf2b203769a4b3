// SPDX-License-Identifier: LGPL-2.1-or-later
#include "recordtext.h"

#include "codepage.h"

namespace zerezivu {

namespace {

constexpr QChar carriageReturn(13);
constexpr QChar lineFeed(10);

} // namespace

std::string RecordText::encode(const QString &text) { return zol::CodePage::fromUnicode(text).toStdString(); }

// Every line break becomes CR LF: "a\nb\rc\r\nd" gives "a\r\nb\r\nc\r\nd". The reserve adds one
// character per CR and per LF, which covers the worst case, a lone CR or LF that grows to two.
std::string RecordText::encodeNotes(const QString &text)
{
    QString lines;
    lines.reserve(text.size() + text.count(lineFeed) + text.count(carriageReturn));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != carriageReturn && c != lineFeed) {
            lines += c;
            continue;
        }
        lines += carriageReturn;
        lines += lineFeed;
        // A CR directly followed by an LF is one break, so its LF is skipped and the pair is not
        // doubled; "\n\r" counts as two breaks and gives CR LF CR LF.
        if (c == carriageReturn && i + 1 < text.size() && text[i + 1] == lineFeed)
            ++i;
    }
    return encode(lines);
}

QString RecordText::decode(const std::string &bytes)
{
    return zol::CodePage::toUnicode(QByteArray::fromStdString(bytes));
}

} // namespace zerezivu
