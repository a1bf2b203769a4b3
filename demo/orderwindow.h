// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace spinview {

class RuledPanel;

// The order form: customer details on one page, order quantities of the
// sixteen products on the other, totalled as they are typed, and a command
// that prints the price list. A modeless window without owner that releases
// itself when closed, so every opening starts empty.
class OrderWindow : public QWidget
{
    Q_OBJECT
public:
    explicit OrderWindow(QWidget *parent = nullptr);

public Q_SLOTS:
    // Shows the other page and names the page that the button leads to.
    void flipPage();
    // Prints the price-list window's image as one page.
    void printPriceList();
    // Recomputes lblSum from the amount labels as they read.
    void updateTotal();

private:
    void buildStrip();
    QWidget *buildCustomerPage();
    QWidget *buildPaymentFrame(QWidget *page);
    QWidget *buildNotesFrame(QWidget *page);
    RuledPanel *buildProductPage();
    void buildProductRow(RuledPanel *page, int row);
    void buildTotals(RuledPanel *page);
    void quantityChanged(int row);
    void showAmount(int row, const QString &text);

    QPushButton *m_direction = nullptr;
    QWidget *m_customerPage = nullptr;
    RuledPanel *m_productPage = nullptr;
    QList<QLineEdit *> m_quantities;
    QList<QLabel *> m_amounts;
    QLabel *m_sum = nullptr;
};

} // namespace spinview
