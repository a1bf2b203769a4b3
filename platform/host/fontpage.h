// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "propertypage.h"
#include "zolhost_export.h"

class QCheckBox;
class QDoubleSpinBox;
class QFontComboBox;

namespace zol {

// The container's standard font page: edits the control's Font and sets it
// on Apply.
class ZOLHOST_EXPORT FontPage : public PropertyPage
{
    Q_OBJECT
public:
    explicit FontPage(QWidget *parent = nullptr);

    QString caption() const override;
    void apply() override;

protected:
    void selectionChanged() override;

private:
    void edited();

    QFontComboBox *m_face;
    QDoubleSpinBox *m_size;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QCheckBox *m_underline;
    QCheckBox *m_strikethrough;
    bool m_filling = false;
    bool m_faceEdited = false;
};

} // namespace zol
