// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "dialogservice.h"
#include "zolplatform_export.h"

namespace zol {

// The dialog service of a running application: QMessageBox, QFileDialog,
// QColorDialog, QFontDialog and exec() of modal forms.
class ZOLPLATFORM_EXPORT QtDialogService : public DialogService
{
public:
    MessageResult message(const MessageRequest &request) override;
    std::optional<QString> fileName(const FileDialogRequest &request) override;
    std::optional<QColor> color(const ColorRequest &request) override;
    std::optional<FontDescription> font(const FontRequest &request) override;
    int execModal(QDialog &dialog) override;
};

} // namespace zol
