// SPDX-License-Identifier: LGPL-2.1-or-later
#include "fontpage.h"

#include "controlobject.h"
#include "font.h"
#include "skippederror.h"
#include "variant.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>

namespace zol {

namespace {

// The same bounds that Font::toQFont clamps sizes to.
constexpr double minimumPoints = 1.0;
constexpr double maximumPoints = 1000.0;

} // namespace

FontPage::FontPage(QWidget *parent)
    : PropertyPage(parent)
    , m_face(new QFontComboBox(this))
    , m_size(new QDoubleSpinBox(this))
    , m_bold(new QCheckBox(tr("粗体"), this))
    , m_italic(new QCheckBox(tr("斜体"), this))
    , m_underline(new QCheckBox(tr("下划线"), this))
    , m_strikethrough(new QCheckBox(tr("删除线"), this))
{
    setObjectName(QLatin1String(StandardFontPageName));
    m_face->setObjectName(QStringLiteral("fontFace"));
    m_size->setObjectName(QStringLiteral("fontSize"));
    // The spin box keeps values within 1 to 1000 points and shows two decimals.
    m_size->setRange(minimumPoints, maximumPoints);
    m_size->setDecimals(2);
    m_bold->setObjectName(QStringLiteral("fontBold"));
    m_italic->setObjectName(QStringLiteral("fontItalic"));
    m_underline->setObjectName(QStringLiteral("fontUnderline"));
    m_strikethrough->setObjectName(QStringLiteral("fontStrikethrough"));
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("字体："), m_face);
    layout->addRow(tr("大小："), m_size);
    layout->addRow(QString(), m_bold);
    layout->addRow(QString(), m_italic);
    layout->addRow(QString(), m_underline);
    layout->addRow(QString(), m_strikethrough);
    // m_faceEdited is set only by changes the user makes, not while selectionChanged fills the
    // widgets.
    connect(m_face, &QFontComboBox::currentFontChanged, this, [this] {
        if (!m_filling)
            m_faceEdited = true;
        edited();
    });
    connect(m_size, &QDoubleSpinBox::valueChanged, this, &FontPage::edited);
    for (QCheckBox *box : { m_bold, m_italic, m_underline, m_strikethrough })
        connect(box, &QCheckBox::toggled, this, &FontPage::edited);
}

QString FontPage::caption() const { return tr("字体"); }

// Reads the Font of the first selected control; with no control or no usable font, the widgets
// keep their previous values.
void FontPage::selectionChanged()
{
    ControlObject *control = firstSelected();
    if (!control)
        return;
    const Result<Variant> value = control->getProperty(u"Font");
    const Result<FontPtr> font = value ? value.value().toFont() : Result<FontPtr>(value.error());
    if (!font)
        return;
    // m_filling holds back edited while the widgets are filled, so loading a selection does not
    // mark the page changed.
    m_filling = true;
    // Reset for each selection, so a face picked for an earlier selection is not carried over.
    m_faceEdited = false;
    const FontDescription &d = font.value()->description();
    m_face->setCurrentFont(QFont(d.name));
    m_size->setValue(d.size);
    m_bold->setChecked(d.bold());
    m_italic->setChecked(d.italic);
    m_underline->setChecked(d.underline);
    m_strikethrough->setChecked(d.strikethrough);
    m_filling = false;
}

void FontPage::edited()
{
    // Only edits made outside filling mark the page changed.
    if (!m_filling)
        setChanged(true);
}

void FontPage::apply()
{
    // Only the first selected control receives the font.
    ControlObject *control = firstSelected();
    if (!control)
        return;
    const Result<Variant> value = control->getProperty(u"Font");
    // Starts from the control's current font so that fields this page does not show, such as the
    // charset, are kept; a default description is used when there is none.
    FontDescription d;
    if (value && value.value().toFont())
        d = value.value().toFont().value()->description();
    // The combo box shows a substitute for a face the system lacks: the
    // name changes only when the user picked another face.
    if (m_faceEdited)
        d.name = m_face->currentFont().family();
    d.size = m_size->value();
    // The weight collapses to bold or normal: a weight of 600 with Bold unchecked becomes the
    // normal weight.
    d.weight = m_bold->isChecked() ? FontDescription::BoldWeight : FontDescription::NormalWeight;
    d.italic = m_italic->isChecked();
    d.underline = m_underline->isChecked();
    d.strikethrough = m_strikethrough->isChecked();
    // A new Font is put each time rather than the old one being changed; a failed put goes to
    // skipError with this context instead of being returned.
    skipError(control->putProperty(u"Font", Variant::fromFont(Font::create(d))), "applying the font page");
}

} // namespace zol
