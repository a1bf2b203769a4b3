// SPDX-License-Identifier: LGPL-2.1-or-later
#include "liveeditpage.h"

#include "commondialog.h"
#include "controlobject.h"
#include "controlpages.h"
#include "dialogservice.h"
#include "picture.h"
#include "skippederror.h"
#include "systemcolor.h"
#include "twips.h"
#include "variant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

namespace zerezivu {

namespace {

// Pixels left between a caption's right edge and the control it labels, in addCaptionLeftOf.
constexpr int captionGapPixels = 4;
// Extra pixels moved down when the control is no taller than its caption.
constexpr int captionLift = 3;
// Name of the dynamic property in which a colour button keeps its raw OleColor, written by
// showColor and read by colorOf.
const QString colorProperty = QStringLiteral("buttonColor");

// A frame whose caption sits in its top border line, so that its children
// may start just below that line.
class CaptionFrame : public QWidget
{
public:
    // The caption fills its own background, so it covers the border line drawn across its middle.
    CaptionFrame(const QString &caption, QWidget *parent)
        : QWidget(parent)
        , m_caption(new QLabel(caption, this))
    {
        m_caption->setObjectName(QStringLiteral("caption"));
        m_caption->setAutoFillBackground(true);
        m_caption->adjustSize();
        m_caption->move(captionIndent, 0);
    }

protected:
    // The border starts at half the caption's height: a 16-pixel caption puts it at y 8. A dark
    // rectangle and a light one a pixel lower and to the right give an etched line.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int line = m_caption->height() / 2;
        const QRect box = rect().adjusted(0, line, -1, -1);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(box);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(box.adjusted(1, 1, 1, 1));
    }

private:
    static constexpr int captionIndent = 6;
    QLabel *m_caption;
};

} // namespace

// One pair a line: description, then patterns.
const QString LiveEditPage::PictureFilter
    = QStringLiteral("All Picture Files\0*.bmp;*.jpg;*.ico;*.gif;*.wmf;*.png;*.svg\0"
                     "*.bmp\0*.bmp\0"
                     "*.jpg\0*.jpg\0"
                     "*.ico\0*.ico\0"
                     "*.gif\0*.gif\0"
                     "*.wmf\0*.wmf\0"
                     "*.png\0*.png\0"
                     "*.svg\0*.svg\0"
                     "\0");

LiveEditPage::LiveEditPage(QWidget *parent)
    : zol::PropertyPage(parent)
{
    installPageTexts();
}

LiveEditPage::~LiveEditPage() = default;

// The match is anchored at the start and allows leading spaces, a sign, a fraction and an
// exponent. The C locale keeps "." as the decimal point in every locale. Examples: " -1.5e2px"
// gives -150, ".5" gives 0.5, "1." gives 1, "e5" gives 0.
double LiveEditPage::leadingNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0.0;
    return QLocale::c().toDouble(match.captured().trimmed());
}

QRect LiveEditPage::pixels(const QRect &twips) const { return zol::twipsToPixels(this, twips); }

QPoint LiveEditPage::pixels(QPoint twips) const { return zol::twipsToPixels(this, twips); }

// The guard is off while fill sets the widgets, so their signals write nothing back. It is turned
// on again even when nothing is selected and fill did not run.
void LiveEditPage::selectionChanged()
{
    m_loaded = false;
    if (firstSelected())
        fill();
    m_loaded = true;
}

// Refresh failures are skipped.
void LiveEditPage::apply()
{
    if (zol::ControlObject *control = firstSelected())
        zol::skipError(control->callMethod(u"Refresh"), "refreshing the control");
}

void LiveEditPage::pageEnded() { m_dialog.reset(); }

CommonDialog &LiveEditPage::dialog()
{
    if (!m_dialog)
        m_dialog = std::make_unique<CommonDialog>();
    return *m_dialog;
}

// Without a selected control nothing is written and the page stays unchanged. Otherwise the page
// is marked changed even when the setter fails; the caller gets the setter's status.
zol::Status LiveEditPage::write(const QString &property, const zol::Variant &value)
{
    zol::ControlObject *control = firstSelected();
    if (!control)
        return {};
    const zol::Status status = control->putProperty(property, value);
    setChanged(true);
    return status;
}

// Yields nothing when no control is selected or its getter fails, so each fill step can simply
// skip.
std::optional<zol::Variant> LiveEditPage::read(const QString &property) const
{
    zol::ControlObject *control = firstSelected();
    if (!control)
        return std::nullopt;
    const zol::Result<zol::Variant> value = control->getProperty(property);
    if (!value)
        return std::nullopt;
    return value.value();
}

// Lowered to the bottom of the stacking order, so controls placed over it stay clickable and drawn
// above its border.
QWidget *LiveEditPage::addFrame(const QString &caption, const QRect &twips)
{
    auto *frame = new CaptionFrame(caption, this);
    frame->setGeometry(pixels(twips));
    frame->lower();
    return frame;
}

QLabel *LiveEditPage::addCaption(QWidget *holder, const QString &text, QPoint topLeftTwips)
{
    auto *label = new QLabel(text, holder);
    label->move(pixels(topLeftTwips));
    label->adjustSize();
    return label;
}

// Example: a control at x 100, 20 high, and a caption 40 x 14 give x 56 and y top + 3. A control
// 12 high gives y top - 1 + 3 = top + 2.
QLabel *LiveEditPage::addCaptionLeftOf(QWidget *holder, const QString &text, const QWidget *control)
{
    auto *label = new QLabel(text, holder);
    label->adjustSize();
    const QRect place = control->geometry();
    label->move(place.left() - captionGapPixels - label->width(),
        place.top() + (place.height() - label->height()) / 2
            + (place.height() > label->height() ? 0 : captionLift));
    return label;
}

// Example: minimum 0 and maximum 10 set the bar's range to -10..0 and its start to 0. The upper
// arrow lowers the bar's value toward -10, which shows and writes a higher number. The label stays
// blank until the bar moves or a fill sets it.
LiveEditPage::SpinBox LiveEditPage::addSpinBox(QWidget *holder, const QString &property,
    const QString &barName, const QString &labelName, QPoint barTwips, QPoint labelTwips, int minimum,
    int maximum, int barWidthTwips, QSize labelSizeTwips)
{
    constexpr int spinHeightTwips = 345;
    SpinBox spin;
    spin.label = new QLabel(holder);
    spin.label->setObjectName(labelName);
    spin.label->setFrameShape(QFrame::Box);
    spin.label->setAlignment(Qt::AlignCenter);
    spin.label->setGeometry(pixels(QRect(labelTwips, labelSizeTwips)));
    // The upper arrow raises the value: Qt's range holds it negated.
    spin.bar = new QScrollBar(Qt::Vertical, holder);
    spin.bar->setObjectName(barName);
    spin.bar->setRange(-maximum, -minimum);
    spin.bar->setSingleStep(1);
    spin.bar->setPageStep(1);
    spin.bar->setValue(-minimum);
    spin.bar->setGeometry(pixels(QRect(barTwips, QSize(barWidthTwips, spinHeightTwips))));
    QLabel *label = spin.label;
    QScrollBar *bar = spin.bar;
    // The lambda holds raw pointers; the label and bar are children of holder.
    connect(bar, &QScrollBar::valueChanged, this, [this, label, bar, property] {
        if (!m_loaded)
            return;
        const int value = -bar->value();
        label->setText(QString::number(value));
        (void)write(property, zol::Variant::fromInt16(qint16(value)));
    });
    return spin;
}

// The written value is the index plus valueOffset: with offset 1, the first entry writes 1. An
// index of -1, from an emptied list, writes nothing.
QComboBox *LiveEditPage::addList(QWidget *holder, const QString &property, const QString &name,
    const QStringList &entries, const QRect &twips, int valueOffset)
{
    auto *list = new QComboBox(holder);
    list->setObjectName(name);
    list->addItems(entries);
    list->setGeometry(pixels(twips));
    connect(list, &QComboBox::currentIndexChanged, this, [this, property, valueOffset](int index) {
        if (!m_loaded || index < 0)
            return;
        (void)write(property, zol::Variant::fromInt16(qint16(index + valueOffset)));
    });
    return list;
}

// The raw OleColor is kept on the button for colorOf, while resolveColor gives the colour actually
// painted, behind a grey one-pixel border.
void LiveEditPage::showColor(QPushButton *button, zol::OleColor color)
{
    button->setProperty(colorProperty.toLatin1().constData(), QVariant::fromValue(quint32(color)));
    const QColor shown = zol::resolveColor(color);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; }").arg(shown.name()));
}

zol::OleColor LiveEditPage::colorOf(const QPushButton *button)
{
    return zol::OleColor(button->property(colorProperty.toLatin1().constData()).toUInt());
}

// The button starts out showing colour 0. A click opens the colour dialog at the button's current
// colour; a cancelled dialog leaves both button and control as they were.
QPushButton *LiveEditPage::addColorButton(
    QWidget *holder, const QString &property, const QString &name, const QRect &twips)
{
    auto *button = new QPushButton(holder);
    button->setObjectName(name);
    button->setGeometry(pixels(twips));
    showColor(button, 0);
    connect(button, &QPushButton::clicked, this, [this, button, property] {
        if (!m_loaded)
            return;
        CommonDialog &colours = dialog();
        colours.setColor(colorOf(button));
        if (colours.showColor() == 0)
            return;
        showColor(button, colours.color());
        (void)write(property, zol::Variant::fromColor(colours.color()));
    });
    return button;
}

// A file that loads writes the picture; a failed load shows its name in an error box and writes
// nothing.
QPushButton *LiveEditPage::addPictureButton(
    QWidget *holder, const QString &property, const QString &name, const QString &caption, const QRect &twips)
{
    auto *button = new QPushButton(caption, holder);
    button->setObjectName(name);
    button->setGeometry(pixels(twips));
    connect(button, &QPushButton::clicked, this, [this, property] {
        if (!m_loaded)
            return;
        CommonDialog &files = dialog();
        files.setFilter(PictureFilter);
        if (files.showOpen() == 0)
            return;
        const zol::Result<zol::PicturePtr> picture = zol::Picture::fromFile(files.fileName());
        if (!picture) {
            // The file is not a picture we can read: say so and change nothing.
            zol::DialogService::instance().error(
                tr("无法读取图片文件：%1").arg(files.fileName()), tr("错误！"));
            return;
        }
        (void)write(property, zol::Variant::fromPicture(picture.value()));
    });
    return button;
}

QCheckBox *LiveEditPage::addCheckBox(
    QWidget *holder, const QString &property, const QString &name, const QString &caption, const QRect &twips)
{
    auto *box = new QCheckBox(caption, holder);
    box->setObjectName(name);
    box->setGeometry(pixels(twips));
    // The clicked signal comes only from the user, not from setChecked, and writes 1 or 0.
    connect(box, &QCheckBox::clicked, this, [this, box, property] {
        if (!m_loaded)
            return;
        (void)write(property, zol::Variant::fromInt16(box->isChecked() ? 1 : 0));
    });
    return box;
}

QLineEdit *LiveEditPage::addNumberBox(
    QWidget *holder, const QString &property, const QString &name, const QRect &twips)
{
    auto *box = new QLineEdit(holder);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(pixels(twips));
    // textChanged fires on each keystroke, so each partial entry is written as its leading number:
    // typing "12" writes 1, then 12. A failed write shows the error's number.
    connect(box, &QLineEdit::textChanged, this, [this, property](const QString &text) {
        if (!m_loaded)
            return;
        const zol::Status status = write(property, zol::Variant::fromDouble(leadingNumber(text)));
        if (!status) {
            zol::DialogService::instance().message({ tr("错误号：%1").arg(status.error().number()),
                tr("错误！"), zol::MessageIcon::Error, zol::MessageButtons::Ok });
        }
    });
    return box;
}

// Skipped when the property cannot be read or is not an integer. The label always shows the value;
// the bar moves only when the negated value lies in its range, so 15 in a 0..10 spin box moves the
// label alone.
void LiveEditPage::fillSpinBox(const SpinBox &spin, const QString &property)
{
    const auto value = read(property);
    if (!value || !value->toInt32())
        return;
    spin.label->setText(QString::number(value->toInt32().value()));
    // The bar takes the number the label shows, when its range holds it.
    const int shown = spin.label->text().toInt();
    if (-shown >= spin.bar->minimum() && -shown <= spin.bar->maximum())
        spin.bar->setValue(-shown);
}

// The property's value minus valueOffset picks the entry; an index outside the list leaves the
// current entry as it is.
void LiveEditPage::fillList(QComboBox *list, const QString &property, int valueOffset)
{
    const auto value = read(property);
    if (!value || !value->toInt32())
        return;
    const int index = value->toInt32().value() - valueOffset;
    if (index >= 0 && index < list->count())
        list->setCurrentIndex(index);
}

void LiveEditPage::fillColor(QPushButton *button, const QString &property)
{
    const auto value = read(property);
    if (!value || !value->toColor())
        return;
    showColor(button, value->toColor().value());
}

// The box is left alone only when the value cannot be read or turned into a bool; a false value
// unchecks it.
void LiveEditPage::fillCheckBox(QCheckBox *box, const QString &property)
{
    const auto value = read(property);
    if (!value || !value->toBool())
        return;
    box->setChecked(value->toBool().value());
}

// The value is read as an integer and shown in decimal.
void LiveEditPage::fillNumberBox(QLineEdit *box, const QString &property)
{
    const auto value = read(property);
    if (!value || !value->toInt32())
        return;
    box->setText(QString::number(value->toInt32().value()));
}

} // namespace zerezivu
