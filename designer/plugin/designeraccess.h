// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QString>
#include <QUuid>

#include <memory>

class ZerEzivuWidget;

namespace zol {
class ControlObject;
class PropertyPage;
} // namespace zol

// What the Qt Designer plugin reaches behind a ZerEzivuWidget: the control,
// on which it runs the control's own property dialog, and its pages. A friend
// of the widget, built into the plugin and its tests only, so that the
// widget's installed header keeps to Qt types.
class DesignerAccess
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
