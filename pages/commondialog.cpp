// SPDX-License-Identifier: LGPL-2.1-or-later
#include "commondialog.h"

#include "codepage.h"
#include "dialogservice.h"
#include "logfont.h"
#include "systemcolor.h"

#include <QGuiApplication>
#include <QScreen>

namespace zerezivu {

namespace {

constexpr double defaultPixelsPerInch = 96.0;
constexpr double pointsPerInch = 72.0;
constexpr double dialogFontPoints = 14.0;
const QString dialogFontFace = QStringLiteral("Times New Roman");
constexpr QChar nul(u'\0');

QColor colourOf(zol::OleColor color)
{
    // Passed as it is: a system colour is not resolved first.
    return QColor(int(color & 0xff), int((color >> 8) & 0xff), int((color >> 16) & 0xff));
}

} // namespace

const QString CommonDialog::OpenTitle = QStringLiteral("Open File");
const QString CommonDialog::SaveTitle = QStringLiteral("Save as");

CommonDialog::CommonDialog()
    : m_pixelsPerInchY(
        int(QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInchY()
                                             : defaultPixelsPerInch))
{
    zol::FontDescription font;
    font.name = dialogFontFace;
    font.size = dialogFontPoints;
    m_dialogFont = zol::Font::create(font);
}

zol::FontPtr CommonDialog::dialogFont()
{
    if (!m_dialogFont)
        m_dialogFont = zol::Font::create();
    return m_dialogFont;
}

QString CommonDialog::nameFilter(const QString &description, const QString &patterns)
{
    // Qt reads the patterns of a name filter from its last parentheses, or
    // from the whole text when it has none, separated by blanks.
    const QString listed = QString(patterns).replace(QLatin1Char(';'), QLatin1Char(' ')).simplified();
    // A description that is its own pattern ("*.bmp") is shown once.
    if (description == patterns || description == listed)
        return listed;
    // So is a description that already ends with its pattern in parentheses
    // ("ZOL ActiveX Config File(*.zol)").
    const QString shown = description.trimmed();
    const qsizetype open = shown.lastIndexOf(QLatin1Char('('));
    if (open >= 0 && shown.endsWith(QLatin1Char(')'))) {
        const QString inner = shown.mid(open + 1, shown.size() - open - 2);
        if (QString(inner).replace(QLatin1Char(';'), QLatin1Char(' ')).simplified() == listed)
            return shown.left(open + 1) + listed + QLatin1Char(')');
    }
    return QStringLiteral("%1 (%2)").arg(description, listed);
}

QStringList CommonDialog::nameFilters(const QString &filter)
{
    QStringList strings = filter.split(nul);
    // The list ends with two NULs: drop the empty strings after the last pair.
    while (!strings.isEmpty() && strings.last().isEmpty())
        strings.removeLast();
    QStringList filters;
    for (qsizetype i = 0; i < strings.size(); i += 2) {
        const QString &description = strings[i];
        // A description without a pattern (the creation value "*.*") is its own pattern.
        const QString &patterns = i + 1 < strings.size() ? strings[i + 1] : description;
        filters.append(nameFilter(description, patterns));
    }
    return filters;
}

qint32 CommonDialog::showFile(bool save)
{
    zol::FileDialogRequest request;
    request.mode = save ? zol::FileDialogRequest::Mode::Save : zol::FileDialogRequest::Mode::Open;
    request.title = save ? SaveTitle : OpenTitle;
    const qint32 flags = m_flags | (save ? OverwritePromptFlag : FileMustExistFlag);
    request.fileMustExist = (flags & FileMustExistFlag) != 0;
    request.confirmOverwrite = (flags & OverwritePromptFlag) != 0;
    request.filters = nameFilters(m_filter);
    request.selectedFilter = 0;
    request.defaultSuffix = m_defaultExt;
    const std::optional<QString> chosen = zol::DialogService::instance().fileName(request);
    if (!chosen || chosen->isEmpty())
        return 0;
    // The path must fit the dialog's file buffer with its closing NUL.
    if (zol::CodePage::fromUnicode(*chosen).size() > FileBufferLength)
        return 0;
    m_fileName = *chosen;
    return 1;
}

qint32 CommonDialog::showOpen() { return showFile(false); }

qint32 CommonDialog::showSave() { return showFile(true); }

qint32 CommonDialog::showColor()
{
    zol::ColorRequest request;
    request.initial = colourOf(m_color);
    // Every colour dialog starts with sixteen black custom colours.
    request.customColors = QList<QColor>(CustomColorCount, QColor(Qt::black));
    const std::optional<QColor> chosen = zol::DialogService::instance().color(request);
    if (!chosen || !chosen->isValid())
        return 0;
    m_color = zol::fromQColor(*chosen);
    return 1;
}

qint32 CommonDialog::showFont()
{
    const LogFont record = logFontFrom(dialogFont()->description(), m_pixelsPerInchY);
    zol::FontRequest request;
    request.initial.name = record.face();
    request.initial.size = record.height * pointsPerInch / m_pixelsPerInchY;
    request.initial.weight = record.weight == 0 ? zol::FontDescription::NormalWeight : qint16(record.weight);
    request.initial.italic = record.italic == 1;
    request.initial.underline = record.underline == 1;
    request.initial.strikethrough = record.strikeOut == 1;
    const std::optional<zol::FontDescription> chosen = zol::DialogService::instance().font(request);
    if (!chosen)
        return 0;
    applyChosenFont(chosenFontFrom(*chosen, m_pixelsPerInchY), *dialogFont());
    return 1;
}

} // namespace zerezivu
