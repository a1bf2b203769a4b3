// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "dialogservice.h"
#include "zolhost_export.h"

class QWidget;

namespace zol {

// The window that a dialog opened now belongs to: the window with the
// keyboard focus, else the active window, else the modal window on top;
// nullptr while the program has none of them or runs without widgets. Dialogs sit over their owner
// and are modal to it.
ZOLHOST_EXPORT QWidget *dialogOwner();

// The dialog service of a running application: QMessageBox, QFileDialog,
// QColorDialog, QFontDialog and exec() of modal forms.
class ZOLHOST_EXPORT QtDialogService : public DialogService
{
public:
    MessageResult message(const MessageRequest &request) override;
    std::optional<QString> fileName(const FileDialogRequest &request) override;
    std::optional<QColor> color(const ColorRequest &request) override;
    std::optional<FontDescription> font(const FontRequest &request) override;
    int execModal(QDialog &dialog) override;
};

} // namespace zol
