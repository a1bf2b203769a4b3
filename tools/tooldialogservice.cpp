// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tooldialogservice.h"

#include "pngfile.h"

#include <QDialog>
#include <QPixmap>

ToolDialogService::ToolDialogService(bool interactive)
    : m_interactive(interactive)
{ }

// With an image path set, every modal form is grabbed, saved and rejected without being shown,
// even when interactive. A write failure is kept in lastError, not returned.
int ToolDialogService::execModal(QDialog &dialog)
{
    if (!m_modalImagePath.isEmpty()) {
        // Polished first so the grab shows the form with its style applied.
        dialog.ensurePolished();
        if (const std::optional<QString> reason = PngFile::save(dialog.grab().toImage(), m_modalImagePath))
            m_lastError = QStringLiteral("cannot write %1: %2").arg(m_modalImagePath, *reason);
        return QDialog::Rejected;
    }
    if (!m_interactive)
        return QDialog::Rejected;
    return QtDialogService::execModal(dialog);
}
