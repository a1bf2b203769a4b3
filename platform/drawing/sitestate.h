// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "font.h"
#include "picture.h"
#include "result.h"
#include "zolplatform_export.h"

#include <QCursor>
#include <QList>

#include <optional>

class QObject;

namespace zol {

class Timer;

// The site properties a container keeps for its control, whatever shows it:
// the control's font, its enabled flag, its mouse pointer and icon, the
// window identifier and the timers the control asked for.
class ZOLPLATFORM_EXPORT SiteState
{
public:
    // The font starts as the one given; the site's own object, whose
    // description follows each font the control sets.
    SiteState(const FontDescription &font, qint32 windowHandle);

    const FontPtr &font() const { return m_font; }
    // A null font is a type mismatch.
    Status setFont(const FontPtr &font);
    bool isEnabled() const { return m_enabled; }
    // Whether the flag changed.
    bool setEnabled(bool enabled);
    qint16 mousePointer() const { return m_mousePointer; }
    // A code the site does not know is an invalid value.
    Status setMousePointer(qint16 code);
    const PicturePtr &mouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const PicturePtr &icon) { m_mouseIcon = icon; }
    // The cursor the pointer and icon give; nothing for the default one (or
    // a custom pointer without an icon): the surroundings' cursor shows.
    std::optional<QCursor> cursor() const;
    qint32 windowHandle() const { return m_handle; }

    // A new timer of the site, ticking by hand while manual timers are on.
    Timer *createTimer(const QString &name, QObject *parent);
    void setManualTimers(bool manual);
    const QList<Timer *> &timers() const { return m_timers; }

private:
    FontPtr m_font;
    PicturePtr m_mouseIcon;
    QList<Timer *> m_timers;
    qint32 m_handle;
    qint16 m_mousePointer = 0;
    bool m_enabled = true;
    bool m_manualTimers = false;
};

} // namespace zol
