// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivutaskmenufactory.h"

#include "zerezivutaskmenu.h"
#include "zerezivuwidget.h"

ZerEzivuTaskMenuFactory::ZerEzivuTaskMenuFactory(QExtensionManager *parent)
    : QExtensionFactory(parent)
{ }

QObject *ZerEzivuTaskMenuFactory::createExtension(QObject *object, const QString &iid, QObject *parent) const
{
    // Requests for any other extension get null, leaving them to other factories.
    if (iid != QLatin1String(Q_TYPEID(QDesignerTaskMenuExtension)))
        return nullptr;
    if (auto *widget = qobject_cast<ZerEzivuWidget *>(object))
        return new ZerEzivuTaskMenu(widget, parent);
    return nullptr;
}
