// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "odometercore.h"
#include "viewsite.h"

#include <QFont>
#include <QMetaMethod>

#include <memory>

class ZerEzivuWidget;

namespace zol {
class Variant;
} // namespace zol

// What a ZerEzivuWidget holds: a site that paints through the widget, which
// hands it its paint, input and screen events, and the odometer core with
// the control on it. The widget is the one QWidget of an odometer and keeps
// only what is its alone: its font and palette, which it inherits as
// widgets do, and the fixed size the control gives it.
class ZerEzivuWidgetPrivate
{
public:
    explicit ZerEzivuWidgetPrivate(ZerEzivuWidget *q);
    ~ZerEzivuWidgetPrivate();

    // Makes the core once the site holds what first placement reads (the
    // ambient font, the palette), and ties its signals to the widget's.
    void createCore();
    // Sets a property through the core; a setting the core refuses changes
    // nothing and is ignored, as the control ignores it.
    void set(zol::DispId id, const zol::Variant &value);
    // Runs a change of the widget's own on the control, then settles. A slot
    // may delete the widget meanwhile: the control and the site outlive the
    // call, and nothing of the widget is touched after it then.
    void change(const std::function<void()> &change);
    // The widget takes the size the control gave its site as its fixed
    // size, so that layouts, resize() and designers cannot change it.
    // Qt cannot make a widget wider than QWIDGETSIZE_MAX; the site keeps
    // the size it was given.
    void siteResized();
    // The wheels came to rest on a new number: assistive technology and
    // listeners hear of it.
    void numberSettled(const QString &text);
    // Ties the core's signal that the widget's `signal` repeats, once.
    void forwardSignal(const QMetaMethod &signal);
    void changeReported(const QString &property);
    QFont controlFont() const;
    // The control's Font takes the widget's font, inherited or set, unless
    // it is that font already.
    void followWidgetFont();
    // A Font put through the control becomes the widget's own font, set as
    // QWidget::setFont sets it.
    void takeControlFont();
    // The colour a colour value paints with, system colours resolved
    // through the widget's palette.
    QColor shownColor(quint32 color) const;
    // The site's ambient font is the font the widget inherits from its
    // parent or the application.
    void takeAmbientFont();
    // System colours follow the widget's palette; the control repaints.
    void paletteChanged();

    ZerEzivuWidget *const q;
    // Deleted with the widget, unless a call into the control runs then.
    zol::ViewSite *const site;
    // Handed to the site when the widget is deleted while the control runs.
    std::unique_ptr<OdometerCore> core;
    // Set while the widget takes the control's font, so that the font
    // change this causes is not taken back to the control.
    bool syncingFont = false;
    // Set while the control takes the widget's font, so that its report of
    // the change does not make that font the widget's own.
    bool followingFont = false;
    // The signals forwardSignal tied, a bit each.
    quint32 forwarded = 0;
};
