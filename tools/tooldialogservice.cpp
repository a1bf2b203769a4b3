// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tooldialogservice.h"

#include <QDialog>
#include <QPixmap>

ToolDialogService::ToolDialogService(bool interactive)
    : m_interactive(interactive)
{ }

int ToolDialogService::execModal(QDialog &dialog)
{
    if (!m_modalImagePath.isEmpty()) {
        dialog.ensurePolished();
        if (!dialog.grab().save(m_modalImagePath, "PNG"))
            m_lastError = QStringLiteral("cannot write %1").arg(m_modalImagePath);
        return QDialog::Rejected;
    }
    if (!m_interactive)
        return QDialog::Rejected;
    return QtDialogService::execModal(dialog);
}
