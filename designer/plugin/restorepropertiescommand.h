// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "propertysnapshot.h"

#include <QPointer>
#include <QStringList>
#include <QUndoCommand>

// The first step of a property-page edit on a form's undo stack. Redo does
// nothing: the property commands after it set the new values. Undo comes
// last and puts back exactly what the edit touched, side effects included
// (a wheel preset's picture, a picture a back colour dropped), which undoing
// the property commands one by one cannot always do.
class RestorePropertiesCommand : public QUndoCommand
{
public:
    RestorePropertiesCommand(QObject *object, const PropertySnapshot &before, const QStringList &names);

    void undo() override;
    void redo() override;

private:
    QPointer<QObject> m_object;
    PropertySnapshot m_before;
    QStringList m_names;
};
