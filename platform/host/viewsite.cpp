// SPDX-License-Identifier: LGPL-2.1-or-later
#include "viewsite.h"

#include "controlobject.h"
#include "systemcolor.h"
#include "timer.h"
#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace zol {

namespace {

constexpr qint32 firstWindowHandle = 0x00010000;
// The logical resolution of a site without a view.
constexpr int defaultDpi = 96;

qint32 nextWindowHandle()
{
    static std::atomic<qint32> counter { firstWindowHandle };
    return counter.fetch_add(2);
}

} // namespace

ViewSite::ViewSite(QWidget *view)
    : m_view(view)
    , m_state(FontDescription {}, nextWindowHandle())
    , m_screenFlush([this](const QRect &changed) {
        if (m_view)
            m_view->update(changed);
    })
    , m_ambientFont(Font::create())
    , m_input([this] { return inputControl(); })
    , m_dpiX(view ? view->logicalDpiX() : defaultDpi)
    , m_dpiY(view ? view->logicalDpiY() : defaultDpi)
{
    m_surface.setTwipsPerPixel(twipsPerPixelX(), twipsPerPixelY());
    m_surface.setDevicePixelRatio(view ? view->devicePixelRatioF() : 1.0);
    // The screen takes the bounds of each change alone.
    m_surface.setChangedRegionKept(false);
    m_surface.setShowHandler([this] { m_screenFlush.changed(m_surface.takeChangedRect()); });
    m_surface.setFont(m_state.font()->toQFont());
    connect(m_state.font().get(), &Font::changed, this, &ViewSite::fontChanged);
    // A site starts at the size Qt gives a new widget; the control sets its own.
    applySize(QSize(0, 0));
}

ViewSite::~ViewSite() = default;

void ViewSite::detachView()
{
    m_view = nullptr;
    m_redrawHandler = {};
}

ViewSite::CallScope::CallScope(ViewSite &site)
    : m_site(site)
{
    ++m_site.m_callDepth;
}

ViewSite::CallScope::~CallScope() { m_site.leaveCall(); }

void ViewSite::leaveCall()
{
    if (--m_callDepth > 0 || !m_finishEnd)
        return;
    // Taken out first: finishing deletes this site and the function with it.
    const std::function<void()> finish = std::exchange(m_finishEnd, {});
    finish();
}

void ViewSite::endWhenIdle(std::function<void()> finish)
{
    if (!finish)
        return;
    m_ending = true;
    if (m_callDepth == 0) {
        finish();
        return;
    }
    m_finishEnd = std::move(finish);
    // A call held open by the control's own modal dialog would keep the end
    // waiting for a user.
    if (m_control)
        m_control->endRequested();
}

void ViewSite::setAmbientFont(const FontPtr &font)
{
    if (font)
        m_ambientFont = font;
}

void ViewSite::setManualTimers(bool manual) { m_state.setManualTimers(manual); }

double ViewSite::twipsPerPixelX() const { return twipsPerPixel(m_view ? m_view->logicalDpiX() : m_dpiX); }

double ViewSite::twipsPerPixelY() const { return twipsPerPixel(m_view ? m_view->logicalDpiY() : m_dpiY); }

qint32 ViewSite::widthTwips() const { return qint32(pixelsToTwips(m_size.width(), twipsPerPixelX())); }

qint32 ViewSite::heightTwips() const { return qint32(pixelsToTwips(m_size.height(), twipsPerPixelY())); }

void ViewSite::setExtentTwips(qint32 width, qint32 height)
{
    setWidthTwips(width);
    setHeightTwips(height);
}

void ViewSite::setWidthTwips(qint32 twips)
{
    const int pixels = int(twipsToPixels(std::max(twips, 0), twipsPerPixelX()));
    applySize(QSize(pixels, m_size.height()));
    tellExtentRequested();
}

void ViewSite::setHeightTwips(qint32 twips)
{
    const int pixels = int(twipsToPixels(std::max(twips, 0), twipsPerPixelY()));
    applySize(QSize(m_size.width(), pixels));
    tellExtentRequested();
}

void ViewSite::setExtentPixels(QSize size) { applySize(size); }

void ViewSite::tellExtentRequested()
{
    if (const std::function<void()> handler = m_viewHandlers.extentRequested)
        handler();
    Q_EMIT extentRequested();
}

void ViewSite::applySize(QSize size)
{
    size = size.expandedTo(QSize(0, 0));
    if (size == m_size && m_surface.clientPixelSize() == size)
        return;
    m_size = size;
    m_surface.setClientSize(size);
    // A copy: the handler may end the view and this site with it.
    if (const std::function<void()> handler = m_viewHandlers.extentChanged)
        handler();
    Q_EMIT extentChanged();
    if (ControlObject *control = liveControl()) {
        const CallScope scope(*this);
        control->sizeChanged();
    }
}

bool ViewSite::isShownEnabled() const { return m_state.isEnabled() && (!m_view || m_view->isEnabled()); }

void ViewSite::viewEvent(QEvent *event)
{
    switch (event->type()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
    // Before Qt 6.6 moving to a screen of another density is only seen as a
    // screen change.
    case QEvent::ScreenChangeInternal:
        updateDevicePixelRatio();
        break;
    case QEvent::EnabledChange:
        updateView();
        break;
    default:
        break;
    }
}

void ViewSite::updateView()
{
    if (m_view)
        m_view->update();
}

void ViewSite::updateDevicePixelRatio()
{
    if (!m_view)
        return;
    const qreal before = m_surface.devicePixelRatio();
    m_surface.setDevicePixelRatio(m_view->devicePixelRatioF());
    if (m_surface.devicePixelRatio() == before)
        return;
    // The image was only stretched: the control paints it anew at the new
    // resolution, as after a resize.
    if (ControlObject *control = liveControl())
        control->sizeChanged();
    updateView();
}

void ViewSite::setBackColor(OleColor color) { m_surface.setBackColor(color); }

Status ViewSite::setControlFont(const FontPtr &font) { return m_state.setFont(font); }

void ViewSite::fontChanged() { m_surface.setFont(m_state.font()->toQFont()); }

Status ViewSite::setControlEnabled(bool enabled)
{
    if (m_state.isEnabled() == enabled)
        return {};
    m_state.setEnabled(enabled);
    // Greyed or not, as the view shows it.
    if (m_stateShown)
        updateView();
    return {};
}

Status ViewSite::setMousePointer(qint16 code)
{
    if (Status status = m_state.setMousePointer(code); !status)
        return status;
    updateCursor();
    return {};
}

Status ViewSite::setMouseIcon(const PicturePtr &icon)
{
    m_state.setMouseIcon(icon);
    updateCursor();
    return {};
}

void ViewSite::updateCursor()
{
    if (!m_view)
        return;
    if (const std::optional<QCursor> cursor = m_state.cursor()) {
        m_view->setCursor(*cursor);
        m_cursorSet = true;
    } else if (std::exchange(m_cursorSet, false)) {
        m_view->unsetCursor();
    }
}

bool ViewSite::propertyChanged(const QString &name)
{
    if (m_ending)
        return false;
    const CallScope scope(*this);
    if (const auto handler = m_viewHandlers.changeReported)
        handler(name);
    Q_EMIT changeReported(name);
    // Read before the scope closes: closing it may end the control.
    return !m_ending;
}

bool ViewSite::raiseEvent(DispId eventId, ArgumentList &arguments)
{
    if (m_ending)
        return false;
    const CallScope scope(*this);
    if (const auto handler = m_viewHandlers.eventRaised)
        handler(eventId, arguments);
    Q_EMIT eventRaised(eventId, arguments);
    return !m_ending;
}

Timer *ViewSite::createTimer(const QString &name)
{
    Timer *timer = m_state.createTimer(name, this);
    timer->setTickRunner([this](const std::function<void()> &handler) { runCall(handler); });
    return timer;
}

void ViewSite::runCall(const std::function<void()> &call)
{
    if (m_ending)
        return;
    const CallScope scope(*this);
    call();
}

void ViewSite::setFrameHandler(std::function<void()> handler)
{
    if (!handler) {
        m_screenFlush.setFrameHandler({});
        return;
    }
    m_screenFlush.setFrameHandler([this, handler = std::move(handler)] { runCall(handler); });
}

void ViewSite::requestFrame()
{
    // Read at each request: the window may have moved to another screen.
    if (const QScreen *shownOn = m_view ? m_view->screen() : nullptr)
        m_screenFlush.setRefreshRate(shownOn->refreshRate());
    m_screenFlush.requestFrame();
}

void ViewSite::setStateShown(bool shown)
{
    if (m_stateShown == shown)
        return;
    m_stateShown = shown;
    updateView();
}

void ViewSite::paint(QPaintEvent *event)
{
    if (!m_view)
        return;
    QWidget &view = *m_view;
    QPainter painter(&view);
    QImage image = m_surface.image();
    // Rendered into a device denser than the screen (QWidget::render into a
    // pixmap of a higher ratio), the control paints itself at that density
    // for this once.
    const QTransform &toDevice = painter.deviceTransform();
    const qreal targetRatio = std::max(std::abs(toDevice.m11()), std::abs(toDevice.m22()));
    if (targetRatio > m_surface.devicePixelRatio() && m_redrawHandler && liveControl())
        image = m_surface.imageAt(targetRatio, m_redrawHandler);
    const QRect area = event->rect();
    const qreal ratio = image.devicePixelRatio();
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
    if (m_stateShown && !isShownEnabled()) {
        // Greyed by the style, as it greys a disabled widget's icons.
        QStyleOption option;
        option.initFrom(&view);
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
        QPixmap part = QPixmap::fromImage(image.copy(source.toAlignedRect()));
        part.setDevicePixelRatio(ratio);
        image = view.style()->generatedIconPixmap(QIcon::Disabled, part, &option).toImage();
        image.setDevicePixelRatio(ratio);
        painter.fillRect(area, view.palette().color(QPalette::Disabled, QPalette::Window));
        painter.drawImage(QPointF(area.topLeft()), image);
        return;
    }
    // Beyond a capped image the background colour shows. An area the image
    // covers whole is drawn over anyway, where both the image and the area
    // fall on whole device pixels: otherwise the image's edges may leave
    // device pixels the fill covers.
    const auto whole = [](qreal value) { return value == std::floor(value); };
    const bool aligned = toDevice.type() <= QTransform::TxScale && whole(toDevice.m11())
        && whole(toDevice.m22()) && whole(toDevice.dx()) && whole(toDevice.dy()) && whole(ratio);
    if (!aligned || !QRectF(QPointF(0, 0), image.deviceIndependentSize()).contains(QRectF(area)))
        painter.fillRect(area, m_surface.resolve(m_surface.backColor()));
    // The image is in device pixels; QPainter draws it at its logical size.
    painter.drawImage(QPointF(area.topLeft()), image, source);
    // A view that holds the focus, or whose parent holds it for a site
    // that fills it, shows its focus on the image.
    const bool focused = view.hasFocus() || (view.parentWidget() && view.parentWidget()->hasFocus());
    if (m_stateShown && focused)
        paintState(painter);
}

void ViewSite::paintState(QPainter &painter)
{
    QStyleOptionFocusRect option;
    option.initFrom(m_view);
    // Shown whenever the site has focus, however it came: the wheels show
    // no other sign that keys reach the control.
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    option.backgroundColor = m_surface.resolve(m_surface.backColor());
    m_view->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, m_view);
}

void ViewSite::focusChanged()
{
    if (m_stateShown)
        updateView();
}

void ViewSite::mousePress(QMouseEvent *event) { m_input.mousePress(*event); }

void ViewSite::mouseRelease(QMouseEvent *event)
{
    const bool inside = m_view && m_view->rect().contains(event->position().toPoint());
    m_input.mouseRelease(*event, inside);
}

void ViewSite::mouseDoubleClick(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_input.mouseDoubleClick();
}

void ViewSite::mouseMove(QMouseEvent *event) { m_input.mouseMove(*event); }

void ViewSite::keyPress(QKeyEvent *event) { m_input.keyPress(*event); }

void ViewSite::keyRelease(QKeyEvent *event) { m_input.keyRelease(*event); }

} // namespace zol
