// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "site.h"
#include "zerezivu.h"

#include <QString>

#include <memory>

class ZerEzivuWidget;

// What a ZerEzivuWidget holds: a site filling the widget's corner at the
// control's own size, and the control on it.
class ZerEzivuWidgetPrivate
{
public:
    explicit ZerEzivuWidgetPrivate(ZerEzivuWidget *q);
    ~ZerEzivuWidgetPrivate();

    void forwardEvent(zol::DispId eventId, zol::ArgumentList &arguments);
    void changeReported(const QString &property);
    // Compares the shown number with the one last announced and tells
    // assistive technology and listeners when it differs.
    void announceDisplayedText();
    // The widget takes the size the control gave its site as its fixed
    // size, so that layouts, resize() and designers cannot change it.
    void siteResized();
    // After any change made through the widget: a number that now shows
    // differently is announced.
    void settle();
    // Runs a change on the control, then settles. A slot may delete the
    // widget meanwhile: the control and the site outlive the call, and
    // nothing of the widget is touched after it then.
    template<typename Change>
    void change(Change &&change);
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
    zol::Site *const site;
    // Handed to the site when the widget is deleted while the control runs.
    std::unique_ptr<zerezivu::ZerEzivu> control;
    QString announcedText;
    // Set while the widget takes the control's font, so that the font
    // change this causes is not taken back to the control.
    bool syncingFont = false;
    // Set once a font is chosen for the widget (QWidget::setFont, Font, a
    // style sheet or the property pages): from then on it is kept.
    bool fontChosen = false;
};
