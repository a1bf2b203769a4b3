// SPDX-License-Identifier: LGPL-2.1-or-later
#include "aboutcontent.h"

#include "controlicon.h"
#include "controlpages.h"
#include "linklabel.h"
#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>

namespace zerezivu {

namespace {

// Vertical step, in twips, between the detail lines below the frame; each line's top is the
// previous top plus this, so a detailsBelow.y() of 1620 puts the four lines at 1620, 1875, 2130
// and 2385.
constexpr int detailLineTwips = 255;

// The maker's details: the first line sits in the frame beside the product
// line, the rest below it.
const char *const makerInFrame = QT_TRANSLATE_NOOP("AboutContent", "Brantor Vell 软件工作室");
// Each entry becomes one label below the frame, in this order and translated at build time; the
// count sets how many lblTitleN labels build() adds.
const char *const makerBelow[] = {
    QT_TRANSLATE_NOOP("AboutContent", "地址：林门市港湾路 88 号 12 室"),
    QT_TRANSLATE_NOOP("AboutContent", "电话：+1 555 0134    传真：+1 555 0135"),
    QT_TRANSLATE_NOOP("AboutContent", "电子邮件：support@brantorvell.example"),
    QT_TRANSLATE_NOOP("AboutContent", "欢迎访问我们的网站，了解更多控件与更新："),
};

// The label is owned by parent and is deleted with it; the object name lets it be found by name.
QLabel *label(QWidget *parent, const QString &text, const QString &name)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(name);
    return result;
}

} // namespace

QString AboutContent::productLine()
{
    // Installs the page translations before tr(), so the line is translated even when asked before
    // any page exists.
    installPageTexts();
    return tr("Zerezivu 控件 版本3.0");
}

const QUrl AboutContent::HomePage(QStringLiteral("https://brantorvell.example"));

void AboutContent::build(QWidget *parent, const AboutLayout &layout)
{
    installPageTexts();
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(zol::twipsToPixels(parent, layout.frame));

    auto *icon = label(frame, QString(), QStringLiteral("imgIcon"));
    icon->setPixmap(QPixmap::fromImage(controlIcon()));
    icon->setGeometry(zol::twipsToPixels(parent, layout.icon));

    auto *title = label(frame, productLine(), QStringLiteral("lblTitle0"));
    title->setGeometry(zol::twipsToPixels(parent, layout.title));

    auto *maker = label(frame, tr(makerInFrame), QStringLiteral("lblTitle1"));
    // Only the position comes from the layout; adjustSize() then fits the label to its translated
    // text, whatever its length.
    maker->move(zol::twipsToPixelsX(parent, layout.detailInFrame.x()),
        zol::twipsToPixelsY(parent, layout.detailInFrame.y()));
    maker->adjustSize();

    // Numbering goes on after lblTitle0 and lblTitle1 inside the frame, so the first line below is
    // lblTitle2.
    int index = 2;
    int top = layout.detailsBelow.y();
    for (const char *line : makerBelow) {
        // These labels belong to parent, not the frame, so detailsBelow is in the parent's
        // coordinates.
        auto *detail = label(parent, tr(line), QStringLiteral("lblTitle%1").arg(index++));
        detail->move(zol::twipsToPixelsX(parent, layout.detailsBelow.x()), zol::twipsToPixelsY(parent, top));
        detail->adjustSize();
        top += detailLineTwips;
    }

    auto *link = new LinkLabel(HomePage, parent);
    link->setObjectName(QStringLiteral("lblHomePage"));
    // Only the link's position is set here; its size is left to LinkLabel.
    link->move(
        zol::twipsToPixelsX(parent, layout.homePage.x()), zol::twipsToPixelsY(parent, layout.homePage.y()));
}

} // namespace zerezivu
