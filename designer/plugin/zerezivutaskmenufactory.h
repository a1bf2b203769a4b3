// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QExtensionFactory>

// Gives every ZerEzivuWidget on a form its task menu.
class ZerEzivuTaskMenuFactory : public QExtensionFactory
{
    Q_OBJECT
public:
    explicit ZerEzivuTaskMenuFactory(QExtensionManager *parent = nullptr);

protected:
    QObject *createExtension(QObject *object, const QString &iid, QObject *parent) const override;
};
