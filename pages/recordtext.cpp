/*
 * Converts record text between Unicode and the code page's bytes, kept in std::string, in both
 * directions.
 */
#include "recordtext.h"

#include "codepage.h"

namespace zerezivu {

std::string RecordText::encode(const QString &text) { return zol::CodePage::fromUnicode(text).toStdString(); }

QString RecordText::decode(const std::string &bytes)
{
    return zol::CodePage::toUnicode(QByteArray::fromStdString(bytes));
}

} // namespace zerezivu
