// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "liveeditpage.h"

namespace zerezivu {

// The General page pageDigit: digit cells, reset square, wheels and the
// delayed rolling of the value.
class GeneralPage : public LiveEditPage
{
    Q_OBJECT
public:
    explicit GeneralPage(QWidget *parent = nullptr);

    QString caption() const override;

protected:
    void fill() override;

private:
    SpinBox m_digitNum;
    SpinBox m_height;
    SpinBox m_width;
    SpinBox m_separation;
    SpinBox m_decimals;
    QComboBox *m_shape = nullptr;
    QComboBox *m_style = nullptr;
    QComboBox *m_wheelLibrary = nullptr;
    QPushButton *m_digitColor = nullptr;
    QPushButton *m_resetColor = nullptr;
    QPushButton *m_wheelColor = nullptr;
    QCheckBox *m_reset = nullptr;
    QCheckBox *m_decayEnabled = nullptr;
    QLineEdit *m_wheelStep = nullptr;
    QLineEdit *m_decayRate = nullptr;
    QLineEdit *m_decayStep = nullptr;
};

} // namespace zerezivu
