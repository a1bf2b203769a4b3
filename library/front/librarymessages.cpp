// SPDX-License-Identifier: LGPL-2.1-or-later
#include "librarymessages.h"

#include <cstring>

namespace zerezivu {

namespace {

const QChar carriageReturn(13);

QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString textName(LibraryFormat::TextField field)
{
    switch (field) {
    case LibraryFormat::TextField::FontName:
        return QStringLiteral("字体名称");
    case LibraryFormat::TextField::Notes:
        return QStringLiteral("备注");
    case LibraryFormat::TextField::Description:
        return QStringLiteral("描述");
    case LibraryFormat::TextField::Reserved:
        break;
    }
    return QStringLiteral("保留文本");
}

} // namespace

QString LibraryMessages::errorTitle() { return QStringLiteral("错误！"); }

QString LibraryMessages::text(const LibraryReport &report)
{
    switch (report.problem) {
    case LibraryProblem::None:
        break;
    case LibraryProblem::NotOfTheFormat:
        return QStringLiteral("不能识别文件格式！ ") + report.path;
    case LibraryProblem::LibraryOverwrite:
        return QStringLiteral("不能覆盖库文件！ ") + report.path + carriageReturn
            + QStringLiteral("请选择其它文件名！");
    case LibraryProblem::SameLibrary:
        return QStringLiteral("不能导入相同的库文件");
    case LibraryProblem::ReadFailed:
        return QStringLiteral("不能读取文件！ ") + report.path + carriageReturn + reason(report.error);
    case LibraryProblem::WriteFailed:
        return QStringLiteral("不能写入文件！ ") + report.path + carriageReturn + reason(report.error);
    case LibraryProblem::TextTooLong:
        return textName(report.field) + QStringLiteral("太长，不能写入文件！") + carriageReturn
            + QStringLiteral("每段文本最多 %1 字节。").arg(LibraryFormat::MaxTextBytes);
    case LibraryProblem::NotAFile:
        return QStringLiteral("不是普通文件，不能读写！ ") + report.path;
    case LibraryProblem::Busy:
        return QStringLiteral("库文件正被其它程序使用！ ") + report.path + carriageReturn
            + QStringLiteral("请稍后再试。");
    }
    return {};
}

QString LibraryMessages::createQuestion(const QString &libraryPath)
{
    return libraryPath + QStringLiteral(" 不存在 ") + carriageReturn + QStringLiteral("是否创建？");
}

QString LibraryMessages::createTitle() { return QStringLiteral("创建？"); }

} // namespace zerezivu
