#include "orderwindow.h"

#include "twips.h"

#include <QPushButton>

namespace spinview {

namespace {

const QSize windowTwips(8295, 7230);

} // namespace

OrderWindow::OrderWindow(QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Order"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Brantor Vell产品订单"));
    setFixedSize(twipsToPixels(this, windowTwips));
    auto *direction = new QPushButton(QStringLiteral("下一页(&N)"), this);
    direction->setObjectName(QStringLiteral("cmdDirection"));
    direction->setGeometry(twipsToPixels(this, QRect(0, 0, 1185, 345)));
    auto *print = new QPushButton(QStringLiteral("打印订单(&P)"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    print->setGeometry(twipsToPixels(this, QRect(1200, 0, 1935, 345)));
}

} // namespace spinview
