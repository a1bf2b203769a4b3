// SPDX-License-Identifier: LGPL-2.1-or-later
#include "librarymessages.h"

#include "translations.h"

#include <cstring>

namespace zerezivu {

namespace {

// The carriage return that splits the two-line messages: the path or the first sentence comes
// before it and the reason or the advice after it.
const QChar carriageReturn(13);

// The system's wording for an errno value, converted from the local 8-bit encoding; only
// ReadFailed and WriteFailed pass one, taken from the report.
QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString textName(LibraryFormat::TextField field)
{
    switch (field) {
    case LibraryFormat::TextField::FontName:
        return LibraryMessages::tr("字体名称");
    case LibraryFormat::TextField::Notes:
        return LibraryMessages::tr("备注");
    case LibraryFormat::TextField::Description:
        return LibraryMessages::tr("描述");
    // Reserved, and any value the switch does not name, is worded as the reserved text after the
    // switch.
    case LibraryFormat::TextField::Reserved:
        break;
    }
    return LibraryMessages::tr("保留文本");
}

} // namespace

// Each public method calls this first, so whichever message is worded first already finds its
// translation.
void LibraryMessages::installTexts() { zol::Translations::install(QStringLiteral("zerezivu_library")); }

QString LibraryMessages::errorTitle()
{
    installTexts();
    return tr("错误！");
}

QString LibraryMessages::text(const LibraryReport &report)
{
    installTexts();
    switch (report.problem) {
    // None has nothing to tell: it leaves the switch and gets the empty string at the end, as does
    // any problem value not named here.
    case LibraryProblem::None:
        break;
    case LibraryProblem::NotOfTheFormat:
        return tr("不能识别文件格式！ ") + report.path;
    case LibraryProblem::LibraryOverwrite:
        return tr("不能覆盖库文件！ ") + report.path + carriageReturn + tr("请选择其它文件名！");
    case LibraryProblem::SameLibrary:
        return tr("不能导入相同的库文件");
    case LibraryProblem::ReadFailed:
        return tr("不能读取文件！ ") + report.path + carriageReturn + reason(report.error);
    case LibraryProblem::WriteFailed:
        return tr("不能写入文件！ ") + report.path + carriageReturn + reason(report.error);
    // The only message without a path: the report names the oversized field, and the limit is
    // printed as MaxTextBytes, 65535.
    case LibraryProblem::TextTooLong:
        return textName(report.field) + tr("太长，不能写入文件！") + carriageReturn
            + tr("每段文本最多 %1 字节。").arg(LibraryFormat::MaxTextBytes);
    case LibraryProblem::NotAFile:
        return tr("不是普通文件，不能读写！ ") + report.path;
    case LibraryProblem::Busy:
        return tr("库文件正被其它程序使用！ ") + report.path + carriageReturn + tr("请稍后再试。");
    }
    return {};
}

QString LibraryMessages::createQuestion(const QString &libraryPath)
{
    installTexts();
    // The path leads, so the question reads as the path followed by "does not exist", and the line
    // break puts the question itself on its own line.
    return libraryPath + tr(" 不存在 ") + carriageReturn + tr("是否创建？");
}

QString LibraryMessages::createTitle()
{
    installTexts();
    return tr("创建？");
}

QString LibraryMessages::emptyDescription()
{
    installTexts();
    return tr("描述不能为空！");
}

} // namespace zerezivu
