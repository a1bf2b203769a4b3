// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "dispatch.h"
#include "zolplatform_export.h"

#include <QStringList>

namespace zol {

// The name under which a control lists the standard font page among its
// property pages.
inline constexpr const char *StandardFontPageName = "StandardFont";

class ControlSite;
class PropertyBag;

// What a container sees of a control: its dispatch interface, its type facts
// and the notifications the container sends it.
class ZOLPLATFORM_EXPORT ControlObject : public Dispatch
{
public:
    ~ControlObject() override;

    virtual QList<EventDescription> events() const = 0;
    // The property pages, by class name, in the order the property dialog shows them.
    virtual QStringList propertyPages() const = 0;

    virtual void setSite(ControlSite *site) = 0;

    // Exactly one of these two follows setSite().
    virtual void initNew() = 0;
    virtual void readProperties(const PropertyBag &bag) = 0;
    virtual void writeProperties(PropertyBag &bag) = 0;
    virtual void sizeChanged() = 0;
    // The container ends the control; the control releases what it holds.
    virtual void endOfLife() = 0;
    // The container asked for the end while a call into the control still
    // runs: the control closes what would hold that call open (a modal
    // dialog of its own), so that the call returns and the end completes.
    virtual void endRequested() { }

    // Input notifications. Arguments are passed by reference.
    virtual void click() = 0;
    virtual void doubleClick() = 0;
    virtual void keyDown(qint16 &keyCode, qint16 &shift) = 0;
    virtual void keyPress(qint16 &keyAscii) = 0;
    virtual void keyUp(qint16 &keyCode, qint16 &shift) = 0;
    virtual void mouseDown(qint16 &button, qint16 &shift, float &x, float &y) = 0;
    virtual void mouseMove(qint16 &button, qint16 &shift, float &x, float &y) = 0;
    virtual void mouseUp(qint16 &button, qint16 &shift, float &x, float &y) = 0;

    QString eventName(DispId id) const;
};

} // namespace zol
