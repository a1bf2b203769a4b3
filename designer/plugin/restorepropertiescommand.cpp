// SPDX-License-Identifier: LGPL-2.1-or-later
#include "restorepropertiescommand.h"

RestorePropertiesCommand::RestorePropertiesCommand(
    QObject *object, const PropertySnapshot &before, const QStringList &names)
    : m_object(object)
    , m_before(before)
    , m_names(names)
{ }

void RestorePropertiesCommand::undo()
{
    // The QPointer goes null if the widget is deleted, and undo then does nothing.
    if (m_object)
        m_before.restore(m_object, m_names);
}

void RestorePropertiesCommand::redo() { }
