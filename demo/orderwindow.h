#pragma once

#include <QWidget>

namespace spinview {

// The order form: a modeless window without owner that releases itself
// when closed, so every opening starts empty.
class OrderWindow : public QWidget
{
    Q_OBJECT
public:
    explicit OrderWindow(QWidget *parent = nullptr);
};

} // namespace spinview
