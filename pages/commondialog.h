// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "font.h"
#include "oletypes.h"

#include <QString>
#include <QStringList>

namespace zerezivu {

// Asks the user for a file to open, a file name to save under, a colour or a
// font. The instance holds what goes into a dialog and what comes out; each
// show operation returns non-zero on OK and 0 after Cancel or any failure,
// and changes nothing then. The dialogs run through the dialog service.
class CommonDialog
{
public:
    // Flags of the classic dialogs.
    static constexpr qint32 ReadOnlyFlag = 0x1;
    static constexpr qint32 OverwritePromptFlag = 0x2;
    static constexpr qint32 FileMustExistFlag = 0x1000;
    // Longest path the file buffer holds, in code-page bytes, not counting its NUL.
    static constexpr int FileBufferLength = 1024;
    static constexpr int CustomColorCount = 16;

    static const QString OpenTitle;
    static const QString SaveTitle;

    CommonDialog();

    qint32 flags() const { return m_flags; }
    void setFlags(qint32 flags) { m_flags = flags; }
    zol::OleColor color() const { return m_color; }
    void setColor(zol::OleColor color) { m_color = color; }
    // Pairs of description and pattern, every string followed by a NUL and
    // the list ended by one more NUL.
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter) { m_filter = filter; }
    QString defaultExt() const { return m_defaultExt; }
    void setDefaultExt(const QString &extension) { m_defaultExt = extension; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    // Created on demand with the platform's default face and size.
    zol::FontPtr dialogFont();
    void setDialogFont(const zol::FontPtr &font) { m_dialogFont = font; }
    int pixelsPerInchY() const { return m_pixelsPerInchY; }

    qint32 showOpen();
    qint32 showSave();
    qint32 showColor();
    qint32 showFont();

    // The NUL-separated filter list as Qt name filters: "Description (*.a *.b)",
    // with each pattern shown once.
    static QStringList nameFilters(const QString &filter);
    // One pair as a Qt name filter.
    static QString nameFilter(const QString &description, const QString &patterns);

private:
    qint32 showFile(bool save);

    qint32 m_flags = ReadOnlyFlag;
    zol::OleColor m_color = 0;
    QString m_filter = QStringLiteral("*.*");
    QString m_defaultExt;
    QString m_fileName;
    zol::FontPtr m_dialogFont;
    int m_pixelsPerInchY;
};

} // namespace zerezivu
