#pragma once

#include "site.h"
#include "zerezivu.h"

#include <QString>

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
    // The widget takes the size the control gave its site.
    void siteResized();
    // After any change made through the widget: a number that now shows
    // differently is announced.
    void settle();
    // Gives the widget the control's Font as its own, so that the two never
    // drift apart and a parent's font cannot reach the control.
    void syncWidgetFont();

    ZerEzivuWidget *const q;
    zol::Site *const site;
    zerezivu::ZerEzivu control;
    QString announcedText;
    // Set while the widget takes the control's font, so that the font
    // change this causes is not taken back to the control.
    bool syncingFont = false;
};
