// SPDX-License-Identifier: LGPL-2.1-or-later
#include "generalpage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace zerezivu {

namespace {

// Sizes and positions below are in the units that pixels() converts; the page gets a fixed pixel
// size from this size.
const QSize pageTwips(6300, 4500);
constexpr int barWidth = 345;
// The Decimals bar is 30 units wider than the other spin bars.
constexpr int decimalsBarWidth = 375;
// The size of the value label that goes with each spin bar.
const QSize valueLabel(480, 345);
// Captions in the digit-cell frame stand above their controls.
constexpr int upperCaptionTop = 270;
// Upper-row captions sit at 270 over controls at 480 to 510; lower-row captions sit at 930 over
// controls at 1140 to 1170.
constexpr int lowerCaptionTop = 930;

} // namespace

GeneralPage::GeneralPage(QWidget *parent)
    : LiveEditPage(parent)
{
    setObjectName(QStringLiteral("pageDigit"));
    // A fixed size keeps the absolute rectangles below valid, since nothing lays them out again
    // when the page is resized.
    setFixedSize(pixels(QRect(QPoint(), pageTwips)).size());

    // The frame's rectangle is in page coordinates; every control added to digits is placed in the
    // frame's own coordinates.
    QWidget *digits = addFrame(tr("数字单元："), QRect(300, 300, 4305, 1665));
    // Each add call takes the property name, then the widget object name, then its placement; the
    // spin boxes also take a label name and two positions.
    m_digitNum = addSpinBox(digits, QStringLiteral("DigitNum"), QStringLiteral("vscDigitNum"),
        QStringLiteral("lblDigitNum"), { 615, 480 }, { 150, 480 }, 1, 100, barWidth, valueLabel);
    // A caption in the upper row shares its control's left edge and stands 210 units above it.
    addCaption(digits, tr("数目："), { 150, upperCaptionTop });
    m_height = addSpinBox(digits, QStringLiteral("DigitHeight"), QStringLiteral("vscHeight"),
        QStringLiteral("lblHeight"), { 1575, 480 }, { 1110, 480 }, 0, 1000, barWidth, valueLabel);
    addCaption(digits, tr("高度："), { 1110, upperCaptionTop });
    // Each item's text starts with its own position in the list.
    m_shape = addList(digits, QStringLiteral("DigitShape"), QStringLiteral("cobShape"),
        { tr("0-矩形"), tr("1-椭圆"), tr("2-圆角矩形") }, QRect(2070, 510, 1125, 300), 0);
    addCaption(digits, tr("形状："), { 2070, upperCaptionTop });
    m_decimals = addSpinBox(digits, QStringLiteral("Decimals"), QStringLiteral("vscDecimals"),
        QStringLiteral("lblDecimals"), { 3795, 480 }, { 3330, 480 }, 0, 100, decimalsBarWidth, valueLabel);
    addCaption(digits, tr("小数："), { 3330, upperCaptionTop });
    m_separation = addSpinBox(digits, QStringLiteral("DigitSeparation"), QStringLiteral("vscSeparation"),
        QStringLiteral("lblSeparation"), { 600, 1140 }, { 150, 1140 }, 0, 100, barWidth, valueLabel);
    addCaption(digits, tr("间隔："), { 150, lowerCaptionTop });
    m_width = addSpinBox(digits, QStringLiteral("DigitWidth"), QStringLiteral("vscWidth"),
        QStringLiteral("lblWidth"), { 1560, 1140 }, { 1110, 1140 }, 0, 1000, barWidth, valueLabel);
    addCaption(digits, tr("宽度："), { 1110, lowerCaptionTop });
    m_style = addList(digits, QStringLiteral("DigitStyle"), QStringLiteral("cobStyle"),
        { tr("0-普通"), tr("1-突起"), tr("2-凹陷") }, QRect(2070, 1170, 1125, 300), 0);
    addCaption(digits, tr("风格："), { 2070, lowerCaptionTop });
    m_digitColor = addColorButton(
        digits, QStringLiteral("DigitColor"), QStringLiteral("cmdDigitColor"), QRect(3360, 1140, 405, 375));
    addCaption(digits, tr("颜色："), { 3360, lowerCaptionTop });

    // The reset frame stands to the right of the digit frame, at the same top and height.
    QWidget *reset = addFrame(tr("复位："), QRect(4770, 300, 1245, 1665));
    m_reset = addCheckBox(reset, QStringLiteral("ResetEnabled"), QStringLiteral("chkReset"), tr("复位操作"),
        QRect(150, 330, 1065, 210));
    m_resetColor = addColorButton(
        reset, QStringLiteral("ResetColor"), QStringLiteral("cmdResetColor"), QRect(720, 660, 405, 375));
    // addCaptionLeftOf places the caption by the control it is given, so moving that control's
    // rectangle moves its caption too.
    addCaptionLeftOf(reset, tr("颜色："), m_resetColor);
    addPictureButton(reset, QStringLiteral("ResetPicture"), QStringLiteral("cmdResetPicture"), tr("图片"),
        QRect(150, 1140, 975, 375));

    // The wheel and decay frames span the full page width below the two upper frames.
    QWidget *wheel = addFrame(tr("滚轴："), QRect(300, 2040, 5715, 705));
    m_wheelLibrary = addList(wheel, QStringLiteral("WheelLibrary"), QStringLiteral("cobWheelLibrary"),
        { tr("0-自定义"), tr("1-黑"), tr("2-蓝"), tr("3-红"), tr("4-黄") }, QRect(660, 240, 1095, 300), 0);
    addCaptionLeftOf(wheel, tr("风格："), m_wheelLibrary);
    m_wheelStep = addNumberBox(
        wheel, QStringLiteral("WheelStep"), QStringLiteral("txtWheelStep"), QRect(2730, 210, 675, 345));
    addCaptionLeftOf(wheel, tr("滚动分步："), m_wheelStep);
    m_wheelColor = addColorButton(
        wheel, QStringLiteral("WheelColor"), QStringLiteral("cmdWheelcolor"), QRect(4080, 210, 405, 375));
    addCaptionLeftOf(wheel, tr("颜色："), m_wheelColor);
    // The picture buttons have no member and are not touched by fill().
    addPictureButton(wheel, QStringLiteral("WheelPicture"), QStringLiteral("cmdWheelPicture"), tr("图片"),
        QRect(4620, 210, 975, 375));

    QWidget *decay = addFrame(tr("数据变化延时："), QRect(300, 2820, 5715, 675));
    m_decayEnabled = addCheckBox(decay, QStringLiteral("DecayEnabled"), QStringLiteral("chkDecayEnabled"),
        tr("支持数据延时"), QRect(180, 300, 1395, 210));
    m_decayRate = addNumberBox(
        decay, QStringLiteral("DecayRate"), QStringLiteral("txtDecayRate"), QRect(2940, 210, 705, 345));
    addCaptionLeftOf(decay, tr("延时速度："), m_decayRate);
    m_decayStep = addNumberBox(
        decay, QStringLiteral("DecayStep"), QStringLiteral("txtDecayStep"), QRect(4890, 210, 705, 345));
    addCaptionLeftOf(decay, tr("延时分步："), m_decayStep);
}

QString GeneralPage::caption() const { return tr("通用"); }

// Reloads every control that has a member from the property named at its construction; the order
// here does not follow the layout.
void GeneralPage::fill()
{
    fillSpinBox(m_digitNum, QStringLiteral("DigitNum"));
    fillSpinBox(m_height, QStringLiteral("DigitHeight"));
    fillSpinBox(m_width, QStringLiteral("DigitWidth"));
    fillSpinBox(m_separation, QStringLiteral("DigitSeparation"));
    fillSpinBox(m_decimals, QStringLiteral("Decimals"));
    fillNumberBox(m_decayStep, QStringLiteral("DecayStep"));
    fillNumberBox(m_decayRate, QStringLiteral("DecayRate"));
    fillNumberBox(m_wheelStep, QStringLiteral("WheelStep"));
    // The lists take the same trailing 0 here as they did when they were built.
    fillList(m_wheelLibrary, QStringLiteral("WheelLibrary"), 0);
    fillCheckBox(m_decayEnabled, QStringLiteral("DecayEnabled"));
    fillCheckBox(m_reset, QStringLiteral("ResetEnabled"));
    fillList(m_style, QStringLiteral("DigitStyle"), 0);
    fillList(m_shape, QStringLiteral("DigitShape"), 0);
    fillColor(m_digitColor, QStringLiteral("DigitColor"));
    fillColor(m_wheelColor, QStringLiteral("WheelColor"));
    fillColor(m_resetColor, QStringLiteral("ResetColor"));
}

} // namespace zerezivu
