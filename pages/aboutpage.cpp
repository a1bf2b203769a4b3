// SPDX-License-Identifier: LGPL-2.1-or-later
#include "aboutpage.h"

#include "aboutcontent.h"
#include "controlpages.h"
#include "twips.h"

namespace zerezivu {

namespace {

const QSize pageTwips(6300, 4500);

const AboutLayout pageLayout {
    QRect(600, 510, 5085, 1395), // frame
    QRect(210, 330, 480, 480), // icon, in the frame
    QRect(840, 300, 3105, 225), // product line, in the frame
    QPoint(840, 720), // first detail line, in the frame
    QPoint(720, 2010), // detail lines below the frame
    QPoint(1770, 3330), // home page
};

} // namespace

AboutPage::AboutPage(QWidget *parent)
    : zol::PropertyPage(parent)
{
    installPageTexts();
    setObjectName(QStringLiteral("pageZOL"));
    setFixedSize(zol::twipsToPixels(this, pageTwips));
    AboutContent::build(this, pageLayout);
}

QString AboutPage::caption() const { return QLatin1String(Caption); }

} // namespace zerezivu
