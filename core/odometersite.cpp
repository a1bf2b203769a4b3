// SPDX-License-Identifier: LGPL-2.1-or-later
#include "odometersite.h"

#include "inputcodes.h"
#include "timer.h"
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <atomic>

namespace {

// Window handles of widget sites are even; these are odd, so that the two
// never meet in one process.
constexpr qint32 FirstItemHandle = 0x00010001;
// A stride of two from an odd start keeps every handle odd: 0x00010001, then 0x00010003, and so
// on.
constexpr qint32 HandleStride = 2;
// Used for the twips conversion when the program has no primary screen.
constexpr double FallbackDpi = 96.0;

qint32 nextItemHandle()
{
    static std::atomic<qint32> counter { FirstItemHandle };
    // fetch_add returns the value before the increment, so the first site gets FirstItemHandle,
    // and sites made on different threads still get distinct handles.
    return counter.fetch_add(HandleStride);
}

double logicalDpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return FallbackDpi;
    return horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
}

} // namespace

OdometerSite::OdometerSite(QObject *parent)
    : QObject(parent)
    , m_state(zol::fontDescriptionOf(QGuiApplication::font()), nextItemHandle())
    // Until the item finds where it stands, the application's font is the
    // one text elsewhere in the scene starts from.
    , m_ambientFont(zol::Font::create(zol::fontDescriptionOf(QGuiApplication::font())))
{
    setObjectName(QStringLiteral("site"));
    // The twips scale is set here, before any size request arrives, so setWidthTwips and
    // setHeightTwips convert with the screen's logical DPI.
    m_surface.setTwipsPerPixel(zol::twipsPerPixel(logicalDpi(true)), zol::twipsPerPixel(logicalDpi(false)));
    m_surface.setShowHandler([this] { Q_EMIT shown(); });
    m_surface.setFont(m_state.font()->toQFont());
    connect(m_state.font().get(), &zol::Font::changed, this,
        [this] { m_surface.setFont(m_state.font()->toQFont()); });
    // The client area stays empty until the item reports its real size through setActualSize.
    m_surface.setClientSize(QSize(0, 0));
}

OdometerSite::~OdometerSite() = default;

bool OdometerSite::setActualSize(QSize size)
{
    // A negative dimension becomes zero: (-5, 10) is taken as (0, 10).
    size = size.expandedTo(QSize(0, 0));
    if (m_surface.clientPixelSize() == size)
        return false;
    m_surface.setClientSize(size);
    return true;
}

bool OdometerSite::setDevicePixelRatio(qreal ratio)
{
    const qreal before = m_surface.devicePixelRatio();
    m_surface.setDevicePixelRatio(ratio);
    // The result compares what the surface holds afterwards, not the argument, so it is true only
    // if the stored ratio really moved.
    return m_surface.devicePixelRatio() != before;
}

zol::Status OdometerSite::setControlFont(const zol::FontPtr &font) { return m_state.setFont(font); }

zol::Status OdometerSite::setControlEnabled(bool enabled)
{
    // The signal follows only a real change, so setting the same state again emits nothing; the
    // call itself never fails.
    if (m_state.setEnabled(enabled))
        Q_EMIT enabledChanged(enabled);
    return {};
}

zol::Status OdometerSite::setMousePointer(qint16 code)
{
    // A code the state rejects returns its error before cursorChanged, so the cursor is left as it
    // was.
    if (zol::Status status = m_state.setMousePointer(code); !status)
        return status;
    Q_EMIT cursorChanged();
    return {};
}

zol::Status OdometerSite::setMouseIcon(const zol::PicturePtr &icon)
{
    m_state.setMouseIcon(icon);
    Q_EMIT cursorChanged();
    return {};
}

void OdometerSite::setWidthTwips(qint32 twips)
{
    // Negative twips count as zero; the int cast drops any fraction of a pixel.
    const int pixels = int(zol::twipsToPixels(std::max(twips, 0), m_surface.twipsPerPixelX()));
    m_requested.setWidth(pixels);
    // Emitted even when the width comes out the same as before.
    Q_EMIT sizeRequested();
}

void OdometerSite::setHeightTwips(qint32 twips)
{
    const int pixels = int(zol::twipsToPixels(std::max(twips, 0), m_surface.twipsPerPixelY()));
    m_requested.setHeight(pixels);
    Q_EMIT sizeRequested();
}

bool OdometerSite::propertyChanged(const QString &name)
{
    Q_EMIT changeReported(name);
    // The change is passed on unconditionally and always reported as taken.
    return true;
}

bool OdometerSite::raiseEvent(zol::DispId eventId, zol::ArgumentList &arguments)
{
    // Handlers are connected directly and may rewrite the arguments before the control reads them
    // back.
    Q_EMIT eventRaised(eventId, arguments);
    return true;
}

zol::Timer *OdometerSite::createTimer(const QString &name) { return m_state.createTimer(name, this); }
