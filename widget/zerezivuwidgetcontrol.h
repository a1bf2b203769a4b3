#pragma once

#include "zerezivu_widget_export.h"

#include <QUuid>

class ZerEzivuWidget;

namespace zol {
class ControlObject;
}

// The control behind a widget, for in-tree tools that run the control's own
// property dialog on it (the Qt Designer plugin). Not installed, so that the
// public header keeps to Qt types.
class ZEREZIVU_WIDGET_EXPORT ZerEzivuWidgetControl
{
public:
    static zol::ControlObject *control(ZerEzivuWidget *widget);
    // The class the control's property pages are registered under.
    static QUuid classId();
};
