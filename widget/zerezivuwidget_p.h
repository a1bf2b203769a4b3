// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "site.h"
#include "zerezivu.h"

#include <QFont>
#include <QString>

#include <memory>
#include <optional>

class ZerEzivuWidget;

// The widget's properties as last announced by their change signals.
// Pictures are compared by identity: each setting of one is a change.
struct ZerEzivuWidgetProperties
{
    bool autoRedraw = false;
    zol::PicturePtr mouseIcon;
    int mousePointer = 0;
    int borderWidth = 0;
    quint32 borderColor = 0;
    int inLineStyle = 0;
    int outLineStyle = 0;
    int inLineWidth = 0;
    int outLineWidth = 0;
    quint32 borderLight = 0;
    quint32 borderShadow = 0;
    int digitNum = 0;
    quint32 digitColor = 0;
    int wheelLibrary = 0;
    quint32 wheelColor = 0;
    zol::PicturePtr wheelPicture;
    int digitHeight = 0;
    int decimals = 0;
    double value = 0;
    int digitSeparation = 0;
    QFont font;
    // What `font` was made from: the same description makes the same font.
    std::optional<zol::FontDescription> fontDescription;
    int digitWidth = 0;
    int digitShape = 0;
    int decayStep = 0;
    int wheelStep = 0;
    bool decayEnabled = false;
    int decayRate = 0;
    int digitStyle = 0;
    quint32 backColor = 0;
    zol::PicturePtr backPicture;
    bool resetEnabled = false;
    zol::PicturePtr resetPicture;
    quint32 resetColor = 0;
};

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
    // The properties as they are now.
    ZerEzivuWidgetProperties currentProperties() const;
    // Emits the change signal of each property that differs from what was
    // last announced, whatever changed it: a setter, its side effects on
    // other properties, the property pages. Stops when a slot deletes the
    // widget.
    void notifyPropertyChanges();
    // Runs a change on the control, then settles. A slot may delete the
    // widget meanwhile: the control and the site outlive the call, and
    // nothing of the widget is touched after it then.
    template<typename Change>
    void change(Change &&change);
    QFont controlFont() const;
    // Sets the control's Font unless it is that font already; a font set
    // so is chosen and kept.
    void setControlFont(const QFont &font);
    // The colour a colour value paints with, system colours resolved
    // through the widget's palette.
    QColor shownColor(zol::OleColor color) const;
    // A colour property's value in a new widget.
    static zol::OleColor newWidgetColor(zol::DispId id);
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
    ZerEzivuWidgetProperties announced;
    // Set while the widget takes the control's font, so that the font
    // change this causes is not taken back to the control.
    bool syncingFont = false;
    // Set once a font is chosen for the widget (QWidget::setFont, Font, a
    // style sheet or the property pages): from then on it is kept.
    bool fontChosen = false;
};
