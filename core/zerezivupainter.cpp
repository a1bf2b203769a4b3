// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivupainter.h"

#include "controlobject.h"
#include "font.h"
#include "odometercore.h"
#include "odometerproperties.h"
#include "odometersite.h"
#include "picture.h"
#include "result.h"
#include "systemcolor.h"
#include "variant.h"
#include "zerezivuids.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <cmath>
#include <optional>

using Kind = OdometerProperties::Kind;
using namespace zerezivu;

namespace {

// Not the look: what a painted odometer does not have (rolls, input) and
// the value, which each paint gives.
bool isLook(qint32 dispId)
{
    // The value, decay, wheel step, AutoRedraw and mouse properties are excluded here. So
    // setProperty, property and setLook never read or write them, and the constructor's settings
    // of DecayEnabled and AutoRedraw stay as set.
    switch (dispId) {
    case DispIds::Value:
    case DispIds::DecayEnabled:
    case DispIds::DecayStep:
    case DispIds::DecayRate:
    case DispIds::WheelStep:
    case DispIds::AutoRedraw:
    case DispIds::MousePointer:
    case DispIds::MouseIcon:
        return false;
    default:
        return true;
    }
}

// Appended to a colour row's name to address that colour's raw 32-bit value instead of a QColor.
constexpr char ColorValueSuffix[] = "Value";

// The row of a look property, and whether the name is the 32-bit colour
// value's ("digitColorValue").
const OdometerProperties::Property *lookRow(const char *name, bool *asColorValue)
{
    // Searches every row in table order, skipping rows that are not part of the look. On each row
    // the exact name is tried before the suffixed colour name, and the first match wins. Null
    // means no look property has that name, and asColorValue is then false.
    const QByteArray wanted(name);
    *asColorValue = false;
    for (const OdometerProperties::Property &row : OdometerProperties::all()) {
        if (!isLook(row.dispId))
            continue;
        if (wanted == row.name)
            return &row;
        if (row.kind == Kind::Color && wanted == QByteArray(row.name) + ColorValueSuffix) {
            *asColorValue = true;
            return &row;
        }
    }
    return nullptr;
}

// Returns nullopt when the QVariant cannot become the row's kind, which setProperty reports as
// false. Range checks are left to the control.
std::optional<zol::Variant> toControl(Kind kind, bool asColorValue, const QVariant &value)
{
    switch (kind) {
    case Kind::Bool:
        // Never refused: any QVariant converts through toBool.
        return zol::Variant::fromBool(value.toBool());
    case Kind::Int:
    case Kind::Enumeration: {
        bool ok = false;
        const int number = value.toInt(&ok);
        return ok ? std::optional(zol::Variant::fromInt32(number)) : std::nullopt;
    }
    case Kind::Color: {
        if (asColorValue) {
            bool ok = false;
            const uint color = value.toUInt(&ok);
            return ok ? std::optional(zol::Variant::fromColor(color)) : std::nullopt;
        }
        // Under the plain name, a value that value<QColor>() turns into an invalid colour is
        // refused.
        const QColor color = value.value<QColor>();
        return color.isValid() ? std::optional(zol::Variant::fromColor(zol::fromQColor(color)))
                               : std::nullopt;
    }
    case Kind::Picture: {
        // A QImage or QPixmap sets the picture. An invalid or null QVariant, or a null image, sets
        // an empty picture. Any other type is refused.
        QImage image;
        if (value.metaType() == QMetaType::fromType<QImage>())
            image = value.value<QImage>();
        else if (value.metaType() == QMetaType::fromType<QPixmap>())
            image = value.value<QPixmap>().toImage();
        else if (value.isValid() && !value.isNull())
            return std::nullopt;
        return zol::Variant::fromPicture(
            image.isNull() ? zol::Picture::createEmpty() : zol::Picture::fromImage(image));
    }
    case Kind::Number: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok ? std::optional(zol::Variant::fromDouble(number)) : std::nullopt;
    }
    // Only an actual QFont is accepted; a new control font is created from its description.
    case Kind::Font:
        if (value.metaType() != QMetaType::fromType<QFont>())
            return std::nullopt;
        return zol::Variant::fromFont(zol::Font::create(zol::fontDescriptionOf(value.value<QFont>())));
    }
    // Reached only for a Kind outside the cases above.
    return std::nullopt;
}

} // namespace

class ZerEzivuPainterPrivate
{
public:
    ZerEzivuPainterPrivate()
        : core(&site)
    {
        // The control's own size is granted at once, as a container that
        // follows it.
        QObject::connect(&site, &OdometerSite::sizeRequested, &site, [this] {
            // Accepts every size the control requests. The control object is told of a change only
            // when setActualSize reports that the size really changed.
            if (site.setActualSize(site.requestedSize()))
                core.object()->sizeChanged();
        });
        // Applies any size requested before this connection existed, for example during the core's
        // construction.
        if (site.setActualSize(site.requestedSize()))
            core.object()->sizeChanged();
        // Each paint shows its value at once, whatever the look says.
        (void)core.setProperty(DispIds::DecayEnabled, zol::Variant::fromBool(false));
        (void)core.setProperty(DispIds::AutoRedraw, zol::Variant::fromBool(true));
    }

    // Declared before core, which is constructed with a pointer to it. Members initialise in
    // declaration order, so swapping the two would hand core an unbuilt site.
    OdometerSite site;
    OdometerCore core;
};

ZerEzivuPainter::ZerEzivuPainter()
    : d(std::make_unique<ZerEzivuPainterPrivate>())
{ }

ZerEzivuPainter::~ZerEzivuPainter() = default;

// Fails at the first of three steps: an unknown name, a value the row's kind cannot take, or a
// failing Status from the control.
bool ZerEzivuPainter::setProperty(const char *name, const QVariant &value)
{
    bool asColorValue = false;
    const OdometerProperties::Property *row = lookRow(name, &asColorValue);
    if (!row)
        return false;
    const std::optional<zol::Variant> converted = toControl(row->kind, asColorValue, value);
    if (!converted)
        return false;
    return bool(d->core.setProperty(row->dispId, *converted));
}

// Answers in the Qt types setProperty takes. A colour under the plain name is resolved through the
// surface into a QColor, so a system colour comes back as the palette colour set by setPalette.
// The Value name returns the stored 32-bit number unresolved.
QVariant ZerEzivuPainter::property(const char *name) const
{
    bool asColorValue = false;
    const OdometerProperties::Property *row = lookRow(name, &asColorValue);
    if (!row)
        return {};
    switch (row->kind) {
    case Kind::Bool:
        return d->core.boolProperty(row->dispId);
    case Kind::Int:
    case Kind::Enumeration:
        return d->core.intProperty(row->dispId);
    case Kind::Color: {
        const quint32 color = d->core.colorProperty(row->dispId);
        if (asColorValue)
            return color;
        return d->site.surface().resolve(color);
    }
    case Kind::Picture: {
        const zol::PicturePtr picture = d->core.pictureProperty(row->dispId);
        // A missing or empty picture reads as a null QImage.
        return zol::hasPicture(picture) ? picture->image() : QImage();
    }
    case Kind::Number:
        // A Number the control cannot give as a double reads as 0.
        return d->core.property(row->dispId).toDouble().valueOr(0);
    case Kind::Font: {
        // Every Font row reads the control's one font, whatever its dispId.
        const zol::FontPtr font = d->core.font();
        return font ? font->toQFont() : QFont();
    }
    }
    return {};
}

// Rows are applied in OdometerProperties::all() order, and each refusal is ignored. A property the
// object lacks gives an invalid QVariant and is skipped. A row can therefore be refused because of
// state an earlier row set, such as a wheel colour after a preset.
void ZerEzivuPainter::setLook(const QObject *odometer)
{
    if (!odometer)
        return;
    for (const OdometerProperties::Property &row : OdometerProperties::all()) {
        if (!isLook(row.dispId))
            continue;
        // The widget's 32-bit value keeps a system colour a system colour.
        if (row.kind == Kind::Color) {
            // For example, digitColorValue is tried before digitColor; the plain name is read only
            // when the object has no Value property.
            const QByteArray valueName = QByteArray(row.name) + ColorValueSuffix;
            const QVariant colorValue = odometer->property(valueName.constData());
            if (colorValue.isValid()) {
                setProperty(valueName.constData(), colorValue);
                continue;
            }
        }
        const QVariant value = odometer->property(row.name);
        if (value.isValid())
            setProperty(row.name, value);
    }
}

void ZerEzivuPainter::setPalette(const QPalette &palette)
{
    // The redraw repaints colours resolved through the palette now, rather than leaving the old
    // ones in the image.
    d->site.surface().setPalette(palette);
    d->core.redraw();
}

// Equals the client size granted by the size handling in the private constructor, which always
// grants the control's request.
QSize ZerEzivuPainter::sizeHint() const { return d->site.surface().clientPixelSize(); }

void ZerEzivuPainter::paint(QPainter *painter, const QRect &rect, double value) const
{
    // A number without digits (NaN, infinity) shows nothing, rather than
    // the number painted before it.
    if (!painter || rect.isEmpty() || !std::isfinite(value))
        return;
    // A painter without a device is treated as ratio 1. A changed ratio is passed to the control
    // object as a size change before the value is drawn.
    const QPaintDevice *device = painter->device();
    const qreal ratio = device ? device->devicePixelRatioF() : 1.0;
    if (d->site.setDevicePixelRatio(ratio))
        d->core.object()->sizeChanged();
    // Must come before the image is read, so the image taken next shows this value.
    d->core.setValue(value);
    const QImage &image = d->site.surface().image();
    // save and restore keep the caller's clip and state. The image is drawn at its own size from
    // the rect's corner, and the intersected clip cuts off whatever lies beyond rect.
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->drawImage(rect.topLeft(), image);
    painter->restore();
}
