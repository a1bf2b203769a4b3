// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "qtdialogservice.h"

#include <QString>

// The dialog service of the command-line tools. Without a display nobody
// can answer a dialog, so modal forms close at once instead of waiting
// forever; when asked, each one is first written to a PNG file.
class ToolDialogService : public zol::QtDialogService
{
public:
    explicit ToolDialogService(bool interactive);

    void setModalImagePath(const QString &path) { m_modalImagePath = path; }
    QString lastError() const { return m_lastError; }

    int execModal(QDialog &dialog) override;

private:
    QString m_modalImagePath;
    QString m_lastError;
    bool m_interactive;
};
