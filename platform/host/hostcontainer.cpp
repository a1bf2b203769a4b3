// SPDX-License-Identifier: LGPL-2.1-or-later
#include "hostcontainer.h"

#include "componentloader.h"
#include "controlobject.h"
#include "hostedcontrol.h"
#include "twips.h"
#include "widgetsite.h"

#include <algorithm>
#include <limits>

namespace zol {

namespace {

// Given to a site when createControl gets an empty name; several such controls share it, and
// lookup by name then finds the first.
const QString defaultControlName = QStringLiteral("control");

// A site wider or taller than the 32-bit range of HIMETRIC (about 21 km)
// is saved at the end of that range.
qint32 savedExtent(qint32 twips)
{
    // twipsToHimetric turns 1440 twips into 2540; clamping before the cast keeps a very large
    // extent, which can exceed the 32-bit range once converted, at the end of that range.
    return qint32(std::clamp(twipsToHimetric(twips), double(std::numeric_limits<qint32>::min()),
        double(std::numeric_limits<qint32>::max())));
}

} // namespace

HostContainer::HostContainer(QWidget *parentWidget, QObject *parent)
    : QObject(parent)
    , m_parentWidget(parentWidget)
    , m_ambientFont(Font::create(defaultAmbientFont()))
{ }

// Ends every control; ends asked for during a call into a control are completed later by its site.
HostContainer::~HostContainer() { endAll(); }

FontDescription HostContainer::defaultAmbientFont() { return FontDescription {}; }

// A new Font object: sites created earlier keep the one they were given, and only controls created
// afterwards get this one.
void HostContainer::setAmbientFont(const FontDescription &font) { m_ambientFont = Font::create(font); }

// Kept for controls created later and pushed to every existing site.
void HostContainer::setManualTimers(bool manual)
{
    m_manualTimers = manual;
    for (const auto &hosted : m_controls) {
        if (hosted->site())
            hosted->site()->setManualTimers(manual);
    }
}

Result<HostedControl *> HostContainer::createControl(const QUuid &classId, const QString &name)
{
    // A control that cannot be created fails before any site is made.
    Result<std::unique_ptr<ControlObject>> created = ComponentLoader::createControl(classId);
    if (!created)
        return created.error();
    auto *site = new WidgetSite(m_parentWidget);
    // The hosted control takes the site's name, so an empty name becomes defaultControlName in
    // both.
    site->setObjectName(name.isEmpty() ? defaultControlName : name);
    site->setAmbientFont(m_ambientFont);
    site->setManualTimers(m_manualTimers);
    auto hosted
        = std::make_unique<HostedControl>(site->objectName(), classId, std::move(created).value(), site);
    HostedControl *raw = hosted.get();
    connect(site, &WidgetSite::changeReported, this,
        [this, raw](const QString &property) { Q_EMIT changeReported(raw, property); });
    connect(
        site, &WidgetSite::eventRaised, this,
        [this, raw](DispId eventId, ArgumentList &arguments) {
            const QString eventName = raw->control() ? raw->control()->eventName(eventId) : QString();
            Q_EMIT eventRaised(raw, eventId, eventName, arguments);
        },
        Qt::DirectConnection);
    // Control and site are linked both ways before the hosted entry is listed.
    raw->control()->setSite(site);
    site->setControl(raw->control());
    m_controls.push_back(std::move(hosted));
    return raw;
}

void HostContainer::firstPlacement(HostedControl *hosted)
{
    if (!hosted || !hosted->control())
        return;
    // A handler may end the control meanwhile: control() is null then, and
    // the end completes when the scope closes.
    const WidgetSite::CallScope scope(*hosted->site());
    hosted->control()->initNew();
    // The size notification that follows a placement lays the control out.
    if (ControlObject *control = hosted->control())
        control->sizeChanged();
}

void HostContainer::restore(HostedControl *hosted, const PropertyBag &bag)
{
    if (!hosted || !hosted->control())
        return;
    const WidgetSite::CallScope scope(*hosted->site());
    // The extent is applied only when both values are present, non-empty and convert to 32-bit
    // integers; otherwise the site keeps its extent. 2540 HIMETRIC becomes 1440 twips.
    const Result<Variant> width = bag.read(ExtentXKey, Variant());
    const Result<Variant> height = bag.read(ExtentYKey, Variant());
    if (width && !width.value().isEmpty() && height && !height.value().isEmpty()) {
        const Result<qint32> w = width.value().toInt32();
        const Result<qint32> h = height.value().toInt32();
        if (w && h)
            hosted->site()->setExtentTwips(
                qint32(himetricToTwips(w.value())), qint32(himetricToTwips(h.value())));
    }
    // The extent is set before readProperties, so the control reads its properties with its size
    // already in place.
    if (ControlObject *control = hosted->control())
        control->readProperties(bag);
}

PropertyStore HostContainer::save(HostedControl *hosted) const
{
    PropertyStore store;
    if (!hosted || !hosted->control())
        return store;
    const WidgetSite::CallScope scope(*hosted->site());
    // Extents are stored in HIMETRIC under the same keys that restore reads.
    store.set(ExtentXKey, Variant::fromInt32(savedExtent(hosted->site()->widthTwips())));
    store.set(ExtentYKey, Variant::fromInt32(savedExtent(hosted->site()->heightTwips())));
    if (ControlObject *control = hosted->control())
        control->writeProperties(store);
    return store;
}

Result<HostedControl *> HostContainer::loadControl(const FormControl &control)
{
    Result<HostedControl *> created = createControl(control.classId, control.name);
    if (!created)
        return created;
    WidgetSite *site = created.value()->site();
    // The size is set in twips; the place is converted to pixels with the site's own twips per
    // pixel: 1500 twips at 15 per pixel is 100 pixels.
    site->setExtentTwips(control.placeTwips.width(), control.placeTwips.height());
    site->move(int(twipsToPixels(control.placeTwips.x(), site->twipsPerPixelX())),
        int(twipsToPixels(control.placeTwips.y(), site->twipsPerPixelY())));
    // If the properties hold extent keys, restore sets the extent again from them, replacing the
    // size from the place.
    restore(created.value(), control.properties);
    return created;
}

FormControl HostContainer::saveControl(HostedControl *hosted) const
{
    FormControl entry;
    if (!hosted)
        return entry;
    const WidgetSite *site = hosted->site();
    entry.name = hosted->name();
    entry.classId = hosted->classId();
    // The position goes back to twips rounded, while the size is taken as the stored twips, so a
    // round trip keeps the size exact and the position at pixel steps.
    entry.placeTwips = QRect(qint32(pixelsToTwips(site->x(), site->twipsPerPixelX())),
        qint32(pixelsToTwips(site->y(), site->twipsPerPixelY())), site->widthTwips(), site->heightTwips());
    entry.properties = save(hosted);
    return entry;
}

void HostContainer::endControl(HostedControl *hosted)
{
    // A pointer that is not listed, such as one already ended, is ignored, so ending twice does
    // nothing.
    const auto it = std::find_if(m_controls.begin(), m_controls.end(),
        [hosted](const std::unique_ptr<HostedControl> &listed) { return listed.get() == hosted; });
    if (it == m_controls.end())
        return;
    // Off the list at once, so that the container never offers a control
    // whose end is pending.
    std::shared_ptr<HostedControl> ending(std::move(*it));
    m_controls.erase(it);
    ending->m_ending = true;
    WidgetSite *site = ending->site();
    if (!site) {
        ending->end();
        return;
    }
    // Asked for from inside a call into the control or one of its events,
    // the end waits for the outermost call to return; the site holds the
    // control until then.
    site->endWhenIdle([ending] { ending->end(); });
}

void HostContainer::endAll()
{
    // Each endControl removes the entry it ends, so the loop stops once the list is empty; the
    // last listed control ends first.
    while (!m_controls.empty())
        endControl(m_controls.back().get());
}

HostedControl *HostContainer::control(const QString &name) const
{
    for (const auto &hosted : m_controls) {
        // Names match ignoring case, and the first listed match wins.
        if (hosted->name().compare(name, Qt::CaseInsensitive) == 0)
            return hosted.get();
    }
    return nullptr;
}

QList<HostedControl *> HostContainer::controls() const
{
    QList<HostedControl *> result;
    // A snapshot; controls whose end is pending are already off the list.
    for (const auto &hosted : m_controls)
        result.append(hosted.get());
    return result;
}

} // namespace zol
