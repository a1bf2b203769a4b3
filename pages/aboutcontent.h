// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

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
public:
    static const QString ProductLine;
    static const QUrl HomePage;

    // Builds the frame, icon, product line, maker's details and link into
    // `parent`, converting twips with the parent's resolution.
    static void build(QWidget *parent, const AboutLayout &layout);
};

} // namespace zerezivu
