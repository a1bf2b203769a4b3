// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace zol {
class PropertyPage;
}

namespace zerezivu {

struct ControlDialogs;

// The named page of the control, or nullptr when it has no page of that name.
std::unique_ptr<zol::PropertyPage> createPropertyPage(const QString &name, QWidget *parent = nullptr);

// Installs the English texts of the pages and the About dialog where the
// user's language asks for them; each of them calls it before its first text.
void installPageTexts();

// The About dialog and the pages of this code, for the control.
const ControlDialogs &linkedControlDialogs();

} // namespace zerezivu
