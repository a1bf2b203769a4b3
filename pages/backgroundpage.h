// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "liveeditpage.h"

namespace zerezivu {

// The Background page pageBackGround: the panel behind the digits and its
// frame lines.
class BackgroundPage : public LiveEditPage
{
    Q_OBJECT
public:
    explicit BackgroundPage(QWidget *parent = nullptr);

    QString caption() const override;

protected:
    void fill() override;

private:
    SpinBox m_outLineWidth;
    SpinBox m_inLineWidth;
    SpinBox m_borderWidth;
    QComboBox *m_outLineStyle = nullptr;
    QComboBox *m_inLineStyle = nullptr;
    QPushButton *m_backColor = nullptr;
    QPushButton *m_borderColor = nullptr;
    QPushButton *m_borderLight = nullptr;
    QPushButton *m_borderShadow = nullptr;
};

} // namespace zerezivu
