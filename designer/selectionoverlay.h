// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QWidget>

namespace zoldesigner {

// The dashed frame drawn around a selected control on the form.
class SelectionOverlay : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Margin = 3;

    explicit SelectionOverlay(QWidget *parent = nullptr);
    // Surrounds the given rectangle of the parent.
    void surround(const QRect &area);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zoldesigner
