// SPDX-License-Identifier: LGPL-2.1-or-later
#include "backgroundpage.h"

#include "systemcolor.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace zerezivu {

namespace {

// Page size in twips, turned into a fixed pixel size by the constructor.
const QSize pageTwips(6300, 4500);
// Passed to each of the three spin boxes, with valueLabel, as their widths and label sizes in
// twips.
constexpr int barWidth = 345;
const QSize valueLabel(435, 345);
// The style lists stand for the values 1 and 2.
constexpr int styleOffset = 1;

} // namespace

BackgroundPage::BackgroundPage(QWidget *parent)
    : LiveEditPage(parent)
{
    setObjectName(QStringLiteral("pageBackGround"));
    // A rectangle at the origin is converted so the page size follows the same twips-to-pixels
    // rule as the widgets.
    setFixedSize(pixels(QRect(QPoint(), pageTwips)).size());

    // The first name is the property that fill() reads back into this button, so the two names
    // must stay equal.
    m_backColor = addColorButton(
        this, QStringLiteral("BackColor"), QStringLiteral("cmdBackColor"), QRect(1680, 420, 405, 375));
    addCaptionLeftOf(this, tr("背景色："), m_backColor);
    addPictureButton(this, QStringLiteral("BackPicture"), QStringLiteral("cmdBackPicture"), tr("背景图片"),
        QRect(4020, 420, 1155, 375));

    // The widgets below take frame as parent, so their rectangles and points are relative to the
    // frame, not the page.
    QWidget *frame = addFrame(tr("边框："), QRect(810, 900, 4515, 1935));
    // Index 0 is the style value 1: styleOffset is added when building and filling the list, so
    // value 2 selects index 1.
    const QStringList styles { tr("1-突起"), tr("2-凹陷") };
    // Each width ranges from 0 to 1000; the rows sit at y 240, 630 and 1020 in the frame, 390
    // twips apart.
    m_outLineWidth = addSpinBox(frame, QStringLiteral("OutLineWidth"), QStringLiteral("vscOutLineWidth"),
        QStringLiteral("lblOutLineWidth"), { 1650, 240 }, { 1230, 240 }, 0, 1000, barWidth, valueLabel);
    addCaptionLeftOf(frame, tr("外边框宽度："), m_outLineWidth.label);
    m_outLineStyle = addList(frame, QStringLiteral("OutLineStyle"), QStringLiteral("cobOutLineStyle"), styles,
        QRect(3240, 240, 1155, 300), styleOffset);
    addCaptionLeftOf(frame, tr("外边框形式："), m_outLineStyle);
    m_inLineWidth = addSpinBox(frame, QStringLiteral("InLineWidth"), QStringLiteral("vscInLineWidth"),
        QStringLiteral("lblInlineWidth"), { 1650, 630 }, { 1230, 630 }, 0, 1000, barWidth, valueLabel);
    addCaptionLeftOf(frame, tr("内边框宽度："), m_inLineWidth.label);
    m_inLineStyle = addList(frame, QStringLiteral("InLineStyle"), QStringLiteral("cobInlineStyle"), styles,
        QRect(3240, 630, 1155, 300), styleOffset);
    addCaptionLeftOf(frame, tr("内边框形式："), m_inLineStyle);
    m_borderWidth = addSpinBox(frame, QStringLiteral("BorderWidth"), QStringLiteral("vscBorderWidth"),
        QStringLiteral("lblBorderWidth"), { 1650, 1020 }, { 1230, 1020 }, 0, 1000, barWidth, valueLabel);
    addCaptionLeftOf(frame, tr("边框宽度："), m_borderWidth.label);
    m_borderColor = addColorButton(
        frame, QStringLiteral("BorderColor"), QStringLiteral("cmdBorderColor"), QRect(3240, 1020, 375, 345));
    addCaptionLeftOf(frame, tr("边框颜色："), m_borderColor);
    // The last row, at y 1440, holds only the two colour buttons for the frame's light and dark
    // edges.
    m_borderLight = addColorButton(
        frame, QStringLiteral("BorderLight"), QStringLiteral("cmdBorderLight"), QRect(1230, 1440, 375, 345));
    addCaptionLeftOf(frame, tr("边框亮色："), m_borderLight);
    m_borderShadow = addColorButton(frame, QStringLiteral("BorderShadow"), QStringLiteral("cmdBorderShadow"),
        QRect(3240, 1440, 375, 345));
    addCaptionLeftOf(frame, tr("边框暗色："), m_borderShadow);

    // These value labels have the menu colour as background.
    for (QLabel *label : { m_outLineWidth.label, m_inLineWidth.label, m_borderWidth.label }) {
        // The Window colour shows only because autoFillBackground is switched on for each label
        // after its palette is set.
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, zol::resolveColor(zol::SystemColor::Menu));
        label->setPalette(palette);
        label->setAutoFillBackground(true);
    }
}

QString BackgroundPage::caption() const { return tr("背景"); }

// Puts each property's current value into its widget; the two style lists use the same styleOffset
// as when built, so the values and indexes match.
void BackgroundPage::fill()
{
    fillSpinBox(m_outLineWidth, QStringLiteral("OutLineWidth"));
    fillSpinBox(m_inLineWidth, QStringLiteral("InLineWidth"));
    fillSpinBox(m_borderWidth, QStringLiteral("BorderWidth"));
    fillColor(m_borderLight, QStringLiteral("BorderLight"));
    fillList(m_outLineStyle, QStringLiteral("OutLineStyle"), styleOffset);
    fillList(m_inLineStyle, QStringLiteral("InLineStyle"), styleOffset);
    fillColor(m_borderShadow, QStringLiteral("BorderShadow"));
    fillColor(m_borderColor, QStringLiteral("BorderColor"));
    fillColor(m_backColor, QStringLiteral("BackColor"));
}

} // namespace zerezivu
