// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "hostcontainer.h"
#include "propertystore.h"
#include "scripteddialogservice.h"

#include <QTemporaryDir>

#include <memory>

class QApplication;

namespace zol {
class HostedControl;
}

// The host that the control targets drive: an offscreen application, a
// component registry in a temporary folder with this build's control
// library registered, a container whose timers tick only by hand, a
// dialog service that answers every dialog at once, and a lowered limit on
// the size of persistent images. Made on first use and kept for the life of
// the process.
class FuzzHost
{
public:
    static FuzzHost &instance();

    zol::HostContainer &container() { return *m_container; }

    // Works a control restored from outside data as a host and a user
    // would: every property read, repainted, saved, rolled to a new value
    // and back by hand-delivered ticks. Its saved set must restore a second
    // control that saves the same set again.
    void work(zol::HostedControl *control);

    // Ends every control and forgets the dialogs of this input.
    void reset();

private:
    FuzzHost();

    void readEveryProperty(zol::HostedControl *control);
    void roll(zol::HostedControl *control);

    std::unique_ptr<QApplication> m_application;
    QTemporaryDir m_folder;
    zol::ScriptedDialogService m_dialogs;
    std::unique_ptr<zol::ScopedDialogService> m_dialogScope;
    std::unique_ptr<zol::HostContainer> m_container;
};

// Whether two stores hold the same keys in the same order with the same
// values. Pictures count as the same when they show the same pixels: a
// picture is written as PNG, and a PNG that another decoder's image became
// may gain the resolution that Qt gives an image without one.
bool sameValues(const zol::PropertyStore &a, const zol::PropertyStore &b);

// Aborts, so that libFuzzer records the input, when a condition fails.
void fuzzRequire(bool condition, const char *what);
