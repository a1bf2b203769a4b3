// SPDX-License-Identifier: LGPL-2.1-or-later
#include "widgetsite.h"

#include <QResizeEvent>

namespace zol {

namespace {

// Qt cannot make a widget wider than QWIDGETSIZE_MAX; the site still
// reports the size it was given.
QSize widgetSize(QSize size) { return size.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)); }

} // namespace

WidgetSite::WidgetSite(QWidget *parent)
    : QWidget(parent)
    , m_site(this)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The window follows first, then whoever listens hears of the size.
    connect(&m_site, &ViewSite::extentChanged, this, [this] {
        followExtent();
        Q_EMIT extentChanged();
    });
    connect(&m_site, &ViewSite::extentRequested, this, &WidgetSite::extentRequested);
    connect(&m_site, &ViewSite::changeReported, this, &WidgetSite::changeReported);
    connect(&m_site, &ViewSite::eventRaised, this, &WidgetSite::eventRaised, Qt::DirectConnection);
    followExtent();
}

WidgetSite::~WidgetSite() = default;

WidgetSite::CallScope::CallScope(WidgetSite &site)
    : m_scope(site.m_site)
{ }

void WidgetSite::followExtent() { resize(widgetSize(m_site.extentPixels())); }

Status WidgetSite::setControlEnabled(bool enabled)
{
    const Status status = m_site.setControlEnabled(enabled);
    QWidget::setEnabled(enabled);
    return status;
}

void WidgetSite::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A layout or a window manager resized the widget itself.
    if (event->size() != widgetSize(m_site.extentPixels()))
        m_site.setExtentPixels(event->size());
}

bool WidgetSite::event(QEvent *event)
{
    // Input, resizes and screen changes all reach the control from here.
    const ViewSite::CallScope scope(m_site);
    m_site.viewEvent(event);
    return QWidget::event(event);
}

void WidgetSite::paintEvent(QPaintEvent *event) { m_site.paint(event); }

void WidgetSite::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    m_site.focusChanged();
}

void WidgetSite::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    m_site.focusChanged();
}

void WidgetSite::mousePressEvent(QMouseEvent *event) { m_site.mousePress(event); }

void WidgetSite::mouseReleaseEvent(QMouseEvent *event) { m_site.mouseRelease(event); }

void WidgetSite::mouseDoubleClickEvent(QMouseEvent *event) { m_site.mouseDoubleClick(event); }

void WidgetSite::mouseMoveEvent(QMouseEvent *event) { m_site.mouseMove(event); }

void WidgetSite::keyPressEvent(QKeyEvent *event) { m_site.keyPress(event); }

void WidgetSite::keyReleaseEvent(QKeyEvent *event) { m_site.keyRelease(event); }

} // namespace zol
