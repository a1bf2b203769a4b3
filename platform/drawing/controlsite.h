// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "dispatch.h"
#include "font.h"
#include "oletypes.h"
#include "picture.h"
#include "result.h"
#include "zolplatform_export.h"

#include <QString>

namespace zol {

class DrawingSurface;
class Timer;

// What a control sees of its container: the site window with its drawing
// surface and properties, change notices, event raising, the ambient font and
// timers.
class ZOLPLATFORM_EXPORT ControlSite
{
public:
    virtual ~ControlSite();

    virtual DrawingSurface &surface() = 0;

    virtual OleColor backColor() const = 0;
    virtual void setBackColor(OleColor color) = 0;
    // The site keeps its own font object; setControlFont adopts a copy of
    // the given font's attributes. Named apart from QWidget's font and
    // enabled state, which a site that is a widget has as well.
    virtual FontPtr controlFont() const = 0;
    virtual Status setControlFont(const FontPtr &font) = 0;
    virtual bool controlEnabled() const = 0;
    virtual Status setControlEnabled(bool enabled) = 0;
    virtual qint16 mousePointer() const = 0;
    // Refuses codes it does not know with an invalid-property-value error.
    virtual Status setMousePointer(qint16 code) = 0;
    virtual PicturePtr mouseIcon() const = 0;
    virtual Status setMouseIcon(const PicturePtr &icon) = 0;
    virtual qint32 windowHandle() const = 0;

    // Width and height of the control, in twips. Setting a different size
    // notifies the control of the size change at once.
    virtual void setWidthTwips(qint32 twips) = 0;
    virtual void setHeightTwips(qint32 twips) = 0;

    virtual FontPtr ambientFont() const = 0;

    // Change notice; an empty name means any property may have changed.
    // Both calls reach the host, which may end the control from inside its
    // handler: they return false when the control must stop at once, without
    // touching any of its members again, and raise nothing more.
    [[nodiscard]] virtual bool propertyChanged(const QString &name) = 0;
    // Raises an event to the container; handlers may change the arguments.
    [[nodiscard]] virtual bool raiseEvent(DispId eventId, ArgumentList &arguments) = 0;

    // A timer owned by the site, starting disabled with an interval of 200 ms.
    virtual Timer *createTimer(const QString &name) = 0;
};

} // namespace zol
