// SPDX-License-Identifier: LGPL-2.1-or-later
// The entry point of the dialogs library, libZerezivuDialogs: the control
// loads this library when it first shows a dialog in a program that does not
// link its pages.
#include "controldialogs.h"
#include "controlpages.h"

extern "C" __attribute__((visibility("default"))) const zerezivu::ControlDialogs *zerezivu_controlDialogs()
{
    return &zerezivu::linkedControlDialogs();
}
