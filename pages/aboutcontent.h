// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <QUrl>

class QWidget;

namespace zerezivu {

// Places, in twips, of the About content; the page and the dialog place
// the same content differently.
struct AboutLayout
{
    QRect frame;
    QRect icon;
    QRect title;
    // Top-left of the first detail line inside the frame, and of the lines
    // below the frame.
    QPoint detailInFrame;
    QPoint detailsBelow;
    QPoint homePage;
};

// Who made the control: the same content on the About page and in the About dialog.
class AboutContent
{
    Q_DECLARE_TR_FUNCTIONS(AboutContent)

public:
    // "Zerezivu 控件 版本3.0", in the user's language.
    static QString productLine();
    static const QUrl HomePage;

    // Builds the frame, icon, product line, maker's details and link into
    // `parent`, converting twips with the parent's resolution.
    static void build(QWidget *parent, const AboutLayout &layout);
};

} // namespace zerezivu
