// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "odometercore.h"
#include "widgetsite.h"

#include <QFont>

#include <memory>

class ZerEzivuWidget;

namespace zol {
class Variant;
} // namespace zol

// What a ZerEzivuWidget holds: a site filling the widget's corner at the
// control's own size, and the odometer core with the control on it. The
// widget keeps only what is its alone: its font and palette, which it
// inherits as widgets do, and the fixed size the control gives it.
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
    void siteResized();
    // The wheels came to rest on a new number: assistive technology and
    // listeners hear of it.
    void numberSettled(const QString &text);
    void changeReported(const QString &property);
    QFont controlFont() const;
    // Sets the control's Font unless it is that font already; a font set
    // so is chosen and kept.
    void setControlFont(const QFont &font);
    // The colour a colour value paints with, system colours resolved
    // through the widget's palette.
    QColor shownColor(quint32 color) const;
    // Gives the widget the control's Font as its own, so that the two never
    // drift apart and a parent's font cannot reach the control.
    void syncWidgetFont();
    // Until a font is chosen for it, the widget's font is the one it
    // inherits from its parent or the application, the control's ambient
    // font; this gives it that font again after a change of parent.
    void takeInheritedFont();
    // System colours follow the widget's palette; the control repaints.
    void paletteChanged();

    ZerEzivuWidget *const q;
    zol::WidgetSite *const site;
    // Handed to the site when the widget is deleted while the control runs.
    std::unique_ptr<OdometerCore> core;
    // Set while the widget takes the control's font, so that the font
    // change this causes is not taken back to the control.
    bool syncingFont = false;
    // Set once a font is chosen for the widget (QWidget::setFont, Font, a
    // style sheet or the property pages): from then on it is kept.
    bool fontChosen = false;
};
