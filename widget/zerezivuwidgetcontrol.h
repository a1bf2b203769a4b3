// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zerezivu_widget_export.h"

#include <QString>
#include <QUuid>

#include <memory>

class ZerEzivuWidget;

namespace zol {
class ControlObject;
class PropertyPage;
} // namespace zol

// The control behind a widget, for in-tree tools that run the control's own
// property dialog on it (the Qt Designer plugin). Not installed, so that the
// public header keeps to Qt types.
class ZEREZIVU_WIDGET_EXPORT ZerEzivuWidgetControl
{
public:
    static zol::ControlObject *control(ZerEzivuWidget *widget);
    // The class the control's property pages are registered under.
    static QUuid classId();
    // The named property page of the control, made by the control's dialogs
    // library, so that no registration is needed; nullptr for a name the
    // control does not have, or where no dialog can be shown.
    static std::unique_ptr<zol::PropertyPage> createPage(const QString &name);
};
