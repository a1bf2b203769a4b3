// SPDX-License-Identifier: LGPL-2.1-or-later
#include "widgetsite.h"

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

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace zol {

namespace {

constexpr qint32 firstWindowHandle = 0x00010000;

qint32 nextWindowHandle()
{
    static std::atomic<qint32> counter { firstWindowHandle };
    return counter.fetch_add(2);
}

} // namespace

WidgetSite::WidgetSite(QWidget *parent)
    : QWidget(parent)
    , m_state(FontDescription {}, nextWindowHandle())
    , m_screenFlush([this](const QRect &changed) { update(changed); })
    , m_ambientFont(Font::create())
    , m_input([this] { return liveControl(); })
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_surface.setTwipsPerPixel(twipsPerPixelX(), twipsPerPixelY());
    m_surface.setDevicePixelRatio(devicePixelRatioF());
    m_surface.setShowHandler([this] { m_screenFlush.changed(m_surface.takeChangedRect()); });
    m_surface.setFont(m_state.font()->toQFont());
    connect(m_state.font().get(), &Font::changed, this, &WidgetSite::fontChanged);
    // A site starts at the size Qt gives a new widget; the control sets its own.
    applySize(QSize(0, 0));
}

WidgetSite::~WidgetSite() = default;

WidgetSite::CallScope::CallScope(WidgetSite &site)
    : m_site(site)
{
    ++m_site.m_callDepth;
}

WidgetSite::CallScope::~CallScope() { m_site.leaveCall(); }

void WidgetSite::leaveCall()
{
    if (--m_callDepth > 0 || !m_finishEnd)
        return;
    // Taken out first: finishing deletes this site and the function with it.
    const std::function<void()> finish = std::exchange(m_finishEnd, {});
    finish();
}

void WidgetSite::endWhenIdle(std::function<void()> finish)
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

void WidgetSite::setAmbientFont(const FontPtr &font)
{
    if (font)
        m_ambientFont = font;
}

void WidgetSite::setManualTimers(bool manual) { m_state.setManualTimers(manual); }

double WidgetSite::twipsPerPixelX() const { return twipsPerPixel(logicalDpiX()); }

double WidgetSite::twipsPerPixelY() const { return twipsPerPixel(logicalDpiY()); }

qint32 WidgetSite::widthTwips() const { return qint32(pixelsToTwips(m_size.width(), twipsPerPixelX())); }

qint32 WidgetSite::heightTwips() const { return qint32(pixelsToTwips(m_size.height(), twipsPerPixelY())); }

void WidgetSite::setExtentTwips(qint32 width, qint32 height)
{
    setWidthTwips(width);
    setHeightTwips(height);
}

void WidgetSite::setWidthTwips(qint32 twips)
{
    const int pixels = int(twipsToPixels(std::max(twips, 0), twipsPerPixelX()));
    applySize(QSize(pixels, m_size.height()));
    Q_EMIT extentRequested();
}

void WidgetSite::setHeightTwips(qint32 twips)
{
    const int pixels = int(twipsToPixels(std::max(twips, 0), twipsPerPixelY()));
    applySize(QSize(m_size.width(), pixels));
    Q_EMIT extentRequested();
}

void WidgetSite::setExtentPixels(QSize size) { applySize(size); }

void WidgetSite::applySize(QSize size)
{
    size = size.expandedTo(QSize(0, 0));
    if (size == m_size && m_surface.clientPixelSize() == size)
        return;
    m_size = size;
    m_surface.setClientSize(size);
    // Qt cannot make a widget wider than QWIDGETSIZE_MAX; the site still
    // reports the size it was given.
    resize(size.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
    Q_EMIT extentChanged();
    if (ControlObject *control = liveControl()) {
        const CallScope scope(*this);
        control->sizeChanged();
    }
}

void WidgetSite::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A layout or a window manager resized the widget itself.
    if (event->size() != m_size.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)))
        applySize(event->size());
}

bool WidgetSite::event(QEvent *event)
{
    // Input, resizes and screen changes all reach the control from here.
    const CallScope scope(*this);
    switch (event->type()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
    // Before Qt 6.6 moving to a screen of another density is only seen as a
    // screen change.
    case QEvent::ScreenChangeInternal:
        updateDevicePixelRatio();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void WidgetSite::updateDevicePixelRatio()
{
    const qreal before = m_surface.devicePixelRatio();
    m_surface.setDevicePixelRatio(devicePixelRatioF());
    if (m_surface.devicePixelRatio() == before)
        return;
    // The image was only stretched: the control paints it anew at the new
    // resolution, as after a resize.
    if (ControlObject *control = liveControl())
        control->sizeChanged();
    update();
}

void WidgetSite::setBackColor(OleColor color) { m_surface.setBackColor(color); }

Status WidgetSite::setControlFont(const FontPtr &font) { return m_state.setFont(font); }

void WidgetSite::fontChanged() { m_surface.setFont(m_state.font()->toQFont()); }

Status WidgetSite::setControlEnabled(bool enabled)
{
    m_state.setEnabled(enabled);
    QWidget::setEnabled(enabled);
    return {};
}

Status WidgetSite::setMousePointer(qint16 code)
{
    if (Status status = m_state.setMousePointer(code); !status)
        return status;
    updateCursor();
    return {};
}

Status WidgetSite::setMouseIcon(const PicturePtr &icon)
{
    m_state.setMouseIcon(icon);
    updateCursor();
    return {};
}

void WidgetSite::updateCursor()
{
    if (const std::optional<QCursor> cursor = m_state.cursor())
        setCursor(*cursor);
    else
        unsetCursor();
}

bool WidgetSite::propertyChanged(const QString &name)
{
    if (m_ending)
        return false;
    const CallScope scope(*this);
    Q_EMIT changeReported(name);
    // Read before the scope closes: closing it may end the control.
    return !m_ending;
}

bool WidgetSite::raiseEvent(DispId eventId, ArgumentList &arguments)
{
    if (m_ending)
        return false;
    const CallScope scope(*this);
    Q_EMIT eventRaised(eventId, arguments);
    return !m_ending;
}

Timer *WidgetSite::createTimer(const QString &name)
{
    Timer *timer = m_state.createTimer(name, this);
    timer->setTickRunner([this](const std::function<void()> &handler) { runCall(handler); });
    return timer;
}

void WidgetSite::runCall(const std::function<void()> &call)
{
    if (m_ending)
        return;
    const CallScope scope(*this);
    call();
}

void WidgetSite::setFrameHandler(std::function<void()> handler)
{
    if (!handler) {
        m_screenFlush.setFrameHandler({});
        return;
    }
    m_screenFlush.setFrameHandler([this, handler = std::move(handler)] { runCall(handler); });
}

void WidgetSite::requestFrame()
{
    // Read at each request: the window may have moved to another screen.
    if (const QScreen *shownOn = screen())
        m_screenFlush.setRefreshRate(shownOn->refreshRate());
    m_screenFlush.requestFrame();
}

void WidgetSite::setStateShown(bool shown)
{
    if (m_stateShown == shown)
        return;
    m_stateShown = shown;
    update();
}

void WidgetSite::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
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
    if (m_stateShown && !isEnabled()) {
        // Greyed by the style, as it greys a disabled widget's icons.
        QStyleOption option;
        option.initFrom(this);
        QPixmap part = QPixmap::fromImage(image.copy(source.toAlignedRect()));
        part.setDevicePixelRatio(ratio);
        image = style()->generatedIconPixmap(QIcon::Disabled, part, &option).toImage();
        image.setDevicePixelRatio(ratio);
        painter.fillRect(area, palette().color(QPalette::Disabled, QPalette::Window));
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
    // A widget that hosts the site alone and holds the focus itself shows
    // its focus on the site.
    const bool focused = hasFocus() || (parentWidget() && parentWidget()->hasFocus());
    if (m_stateShown && focused)
        paintState(painter);
}

void WidgetSite::paintState(QPainter &painter)
{
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Shown whenever the site has focus, however it came: the wheels show
    // no other sign that keys reach the control.
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    option.backgroundColor = m_surface.resolve(m_surface.backColor());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void WidgetSite::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (m_stateShown)
        update();
}

void WidgetSite::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (m_stateShown)
        update();
}

void WidgetSite::mousePressEvent(QMouseEvent *event) { m_input.mousePress(*event); }

void WidgetSite::mouseReleaseEvent(QMouseEvent *event)
{
    m_input.mouseRelease(*event, rect().contains(event->position().toPoint()));
}

void WidgetSite::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_input.mouseDoubleClick();
}

void WidgetSite::mouseMoveEvent(QMouseEvent *event) { m_input.mouseMove(*event); }

void WidgetSite::keyPressEvent(QKeyEvent *event) { m_input.keyPress(*event); }

void WidgetSite::keyReleaseEvent(QKeyEvent *event) { m_input.keyRelease(*event); }

} // namespace zol
