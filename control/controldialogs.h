// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "result.h"

#include <QString>

class QWidget;

namespace zol {
class ControlObject;
class PropertyPage;
} // namespace zol

namespace zerezivu {

// The windows the control shows of its own: the About dialog and its
// property pages. They are widgets, and the control needs no Qt Widgets: a
// library that has them hands them to the control through this table, so
// that a program without widgets never loads Qt Widgets.
struct ControlDialogs
{
    // Shows the About dialog modally through the dialog service; returns
    // when it is closed.
    void (*showAbout)();
    // Closes and releases the About dialog when one is loaded.
    void (*unloadAbout)();
    bool (*aboutLoaded)();
    // The named page, owned by the caller, or nullptr when the control has
    // no page of that name.
    zol::PropertyPage *(*createPage)(const QString &name, QWidget *parent);
    // Shows the control's property dialog modally through the dialog
    // service, titled with the control's name; returns when it is closed.
    void (*showPropertyPages)(zol::ControlObject *control, const QString &controlName);
};

// Gives the control the dialogs of a library that links them (the
// component server does); nullptr forgets them.
void setControlDialogs(const ControlDialogs *dialogs);

// The dialogs as they are now, without loading anything: nullptr while no
// library has given them.
const ControlDialogs *loadedControlDialogs();

// The dialogs, loading the dialogs library on first use. An error where no
// dialog can be shown: a program without a QApplication, or a dialogs
// library that cannot be loaded.
zol::Result<const ControlDialogs *> controlDialogs();

} // namespace zerezivu
