// SPDX-License-Identifier: LGPL-2.1-or-later
#include "propertypage.h"

#include "translations.h"

namespace zol {

PropertyPage::PropertyPage(QWidget *parent)
    : QWidget(parent)
{
    // Every page installs the host texts, so a page made outside the property dialog is translated
    // too.
    installTexts();
}

void PropertyPage::installTexts() { Translations::install(QStringLiteral("zerezivu_host")); }

PropertyPage::~PropertyPage() = default;

void PropertyPage::setSelection(const QList<ControlObject *> &controls)
{
    m_selection = controls;
    // selectionChanged runs on every call, also when the list is the same as before.
    selectionChanged();
}

void PropertyPage::setChanged(bool changed)
{
    // Equal values return early, so changedStateChanged fires only on a real change.
    if (m_changed == changed)
        return;
    m_changed = changed;
    Q_EMIT changedStateChanged(changed);
}

} // namespace zol
