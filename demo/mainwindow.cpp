// SPDX-License-Identifier: LGPL-2.1-or-later
#include "mainwindow.h"

#include "browserservice.h"
#include "catalogwindow.h"
#include "dispatch.h"
#include "formfile.h"
#include "helpviewer.h"
#include "hostcontainer.h"
#include "hostedcontrol.h"
#include "orderpricing.h"
#include "orderwindow.h"
#include "pricelistwindow.h"
#include "products.h"
#include "spinner.h"
#include "timer.h"
#include "translations.h"
#include "twips.h"
#include "widgetsite.h"
#include "windowplacement.h"
#include "windowtext.h"
#include "zerezivuids.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace spinview {

namespace {

using namespace zerezivu;

// The form data that loadOdometers() reads its control descriptions from; the leading ":/" makes
// it a Qt resource path, so it is read from inside the program.
const QString formResource = QStringLiteral(":/spinview/spinview.form.json");
// The help file in the language of the windows.
QString helpFileName()
{
    // Only the English UI language gets the "_en" file; every other language gets the plain one.
    // start() joins the name to the application's directory.
    return zol::Translations::language() == zol::UiLanguage::English ? QStringLiteral("zerezivu_en.hlp")
                                                                     : QStringLiteral("zerezivu.hlp");
}

// The window's outer size is 8625 x 7740 twips; a fixed single border and a
// caption take 6 x 32 pixels of it at 96 dpi.
const QSize outerTwips(8625, 7740);

// The spinner's Min (at the top) is larger than its Max (at the bottom).
constexpr int spinnerMinimum = 10;
// Spinner gets them in this order, Min 10 then Max 1, so the design value of 1 sits at the Max end
// until start() reads the odometer's step.
constexpr int spinnerMaximum = 1;
constexpr int spinnerDesignValue = 1;

// Drawn at run time into a 32 x 32 transparent image, so the icon needs no file.
QIcon programIcon()
{
    // Three light digits on a dark framed panel.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A grey 30 x 20 panel with a navy rectangle inset by 2 pixels on each side, which leaves a
    // 2-pixel grey frame; the digits are centred in the navy part.
    painter.fillRect(QRect(1, 6, 30, 20), QColor(192, 192, 192));
    painter.fillRect(QRect(3, 8, 26, 16), QColor(0, 0, 128));
    painter.setPen(QColor(255, 255, 0));
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(3, 8, 26, 16), Qt::AlignCenter, QStringLiteral("123"));
    // Painting is ended before the image is turned into a pixmap.
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    // Called first, ahead of every tr() call here and in buildMenus() and buildControls().
    installTexts();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Brantor Vell Zerezivu 控件演示程序V3.0+"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_QuitOnClose);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    // The container hosts controls on the client widget and must exist before any control is
    // loaded. The destructor relies on it to end them.
    m_container = std::make_unique<zol::HostContainer>(m_client);
    buildMenus();
    buildControls();
    // The fixed size is worked out after the widgets are built, from the 8625 x 7740 twip outer
    // size converted for this window.
    setFixedSize(fixedWindowClientSize(this, outerTwips));
    centreOnPrimaryScreen(this);
    // Installed application-wide so that an F1 in any of the program's windows reaches
    // eventFilter(). The destructor removes it again.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // Removed first, so that no event reaches this window while it is being torn down.
    qApp->removeEventFilter(this);
    // Controls end before the window that holds their sites.
    m_container->endAll();
}

void MainWindow::buildControls()
{
    auto *reset = new QPushButton(QStringLiteral("RESET"), m_client);
    reset->setObjectName(QStringLiteral("Command1"));
    QFont resetFont(QStringLiteral("Arial"));
    resetFont.setPointSizeF(14.25);
    resetFont.setBold(true);
    reset->setFont(resetFont);
    reset->setGeometry(zol::twipsToPixels(this, QRect(1200, 3090, 1125, 435)));
    connect(reset, &QPushButton::clicked, this, [this] {
        // The odometer is looked up on each click, not once, because loadOdometers() creates the
        // odometers after the constructor. Until then the lookup returns null and the click does
        // nothing; the call's result is discarded.
        if (zol::Dispatch *dispatch = dispatchOf(QStringLiteral("ZerEzivu2")))
            (void)dispatch->invoke(DispIds::Reset, zol::InvokeKind::Method, {});
    });

    auto *caption = new QLabel(tr("滚动分步："), m_client);
    caption->setObjectName(QStringLiteral("Label3"));
    caption->setGeometry(zol::twipsToPixels(this, QRect(6420, 3090, 915, 195)));

    // Shows the rolling step. start() also reads its text back to set the spinner.
    m_stepLabel = new QLabel(m_client);
    m_stepLabel->setObjectName(QStringLiteral("Label1"));
    m_stepLabel->setFrameShape(QFrame::Box);
    m_stepLabel->setAlignment(Qt::AlignCenter);
    m_stepLabel->setGeometry(zol::twipsToPixels(this, QRect(6420, 3330, 465, 315)));

    // The minimum (10) sits at the top: the up arrow raises the step.
    m_spinner = new Spinner(spinnerMinimum, spinnerMaximum, m_client);
    m_spinner->setObjectName(QStringLiteral("vscWheelStep"));
    // Both steps are 1, so every arrow or page click moves one step within 1..10.
    m_spinner->setSingleStep(1);
    m_spinner->setPageStep(1);
    m_spinner->setSpinValue(spinnerDesignValue);
    m_spinner->setGeometry(zol::twipsToPixels(this, QRect(6870, 3330, 345, 315)));
    // Connected after the design value is set, so that value never reaches wheelStepChanged() or
    // the odometer.
    connect(m_spinner, &Spinner::spinValueChanged, this, &MainWindow::wheelStepChanged);

    // The first timer adds whole units to ZerEzivu1 every 10, the second adds tenths to ZerEzivu2
    // every 500, and the third takes tenths off ZerEzivu4 every 2000.
    m_timers.append(addTimer(QStringLiteral("Timer2"), 10, QStringLiteral("ZerEzivu1"), +1.0));
    m_timers.append(addTimer(QStringLiteral("Timer3"), 500, QStringLiteral("ZerEzivu2"), +0.1));
    m_timers.append(addTimer(QStringLiteral("Timer4"), 2000, QStringLiteral("ZerEzivu4"), -0.1));
}

void MainWindow::buildMenus()
{
    // Generic in its slot, so it takes both QWidget::close and MainWindow members. Each action is
    // named so that it can be found by object name.
    const auto addItem = [this](QMenu *menu, const QString &name, const QString &text, auto slot) {
        QAction *action = menu->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu *file = menuBar()->addMenu(tr("文件(&F)"));
    file->setObjectName(QStringLiteral("menuFile"));
    addItem(file, QStringLiteral("menuExit"), tr("退出(&X)"), &QWidget::close);

    QMenu *order = menuBar()->addMenu(tr("订单(&O)"));
    order->setObjectName(QStringLiteral("menuOrder"));
    addItem(order, QStringLiteral("menuFill"), tr("填写订单"), &MainWindow::showOrderForm);
    addItem(order, QStringLiteral("menuList"), tr("价格列表"), &MainWindow::showPriceList);

    QMenu *help = menuBar()->addMenu(tr("帮助(&H)"));
    help->setObjectName(QStringLiteral("menuHelp"));
    // Posts an F1 key press instead of calling showHelp(), so the menu takes the same route as a
    // pressed key, through eventFilter().
    addItem(help, QStringLiteral("menuContents"), tr("联机帮助    F1"), &MainWindow::sendHelpKey);
    addItem(help, QStringLiteral("menuAbout"), tr("关于..."), &MainWindow::showAbout);
    addItem(help, QStringLiteral("menuLibrary"), componentPackName(), &MainWindow::showCatalog);
    help->addSeparator()->setObjectName(QStringLiteral("menuSep"));
    addItem(help, QStringLiteral("menuHome"), tr("Brantor Vell主页"), &MainWindow::openHomePage);
}

zol::Timer *MainWindow::addTimer(const QString &name, int interval, const QString &odometerName, double step)
{
    // Parented to this window, which owns it. The handler captures the odometer's name and the
    // step by value and looks the odometer up on each tick.
    auto *timer = new zol::Timer(name, this);
    timer->setInterval(interval);
    timer->setTickHandler([this, odometerName, step] { stepValue(odometerName, step); });
    // Enabled at once; until the odometers are loaded, each tick finds no dispatch and stepValue()
    // returns.
    timer->setEnabled(true);
    return timer;
}

void MainWindow::setManualTimers(bool manual)
{
    for (zol::Timer *timer : std::as_const(m_timers))
        timer->setManualTicks(manual);
    // The container's own timers follow the same mode as this window's three.
    m_container->setManualTimers(manual);
}

zol::Status MainWindow::loadOdometers()
{
    const zol::Result<zol::FormFile> form = zol::FormFile::load(formResource);
    // A form that fails to load stops the method before any control is created.
    if (!form)
        return form.error();
    for (const zol::FormControl &control : form.value().controls()) {
        const zol::Result<zol::HostedControl *> loaded = m_container->loadControl(control);
        // Stops at the first control that fails; the controls loaded before it stay loaded and
        // visible.
        if (!loaded)
            return loaded.error();
        loaded.value()->site()->show();
    }
    return {};
}

// Null when no control has that name, for example before loadOdometers().
zol::HostedControl *MainWindow::odometer(const QString &name) const { return m_container->control(name); }

zol::Dispatch *MainWindow::dispatchOf(const QString &name) const
{
    zol::HostedControl *hosted = odometer(name);
    return hosted ? hosted->dispatch() : nullptr;
}

void MainWindow::start()
{
    show();
    // The About box comes from ZerEzivu1, so the odometers must be loaded before start().
    showAbout();
    // Until this runs the help path is empty, so an F1 before start() opens HelpViewer with an
    // empty name.
    m_helpFile = QDir(QCoreApplication::applicationDirPath()).filePath(helpFileName());
    if (zol::Dispatch *dispatch = dispatchOf(QStringLiteral("ZerEzivu2"))) {
        const auto step = dispatch->invoke(DispIds::WheelStep, zol::InvokeKind::PropertyGet, {});
        // The label is set only when both the property get and the 32-bit conversion succeed;
        // otherwise it keeps its text, which is empty at first.
        if (step && step.value().toInt32())
            m_stepLabel->setText(QString::number(step.value().toInt32().value()));
    }
    // The number at the start of the label's text, rounded into 16 bits.
    const double value = orderpricing::leadingNumber(m_stepLabel->text());
    // An empty label reads 0; a label of "5" reads 5.0 and converts to 5. If the conversion fails,
    // the spinner is left as it was.
    const zol::Result<qint16> spinner = zol::Variant::fromDouble(value).toInt16();
    if (spinner)
        m_spinner->setSpinValue(spinner.value());
}

void MainWindow::stepValue(const QString &odometerName, double step)
{
    // A failed call ends the tick quietly; the next tick starts afresh.
    zol::Dispatch *dispatch = dispatchOf(odometerName);
    if (!dispatch)
        return;
    // A read-modify-write: with a Value of 3.2 and a step of +0.1, the put sends 3.3 (computed in
    // double). The result of the put is discarded.
    const auto value = dispatch->invoke(DispIds::Value, zol::InvokeKind::PropertyGet, {});
    if (!value)
        return;
    const zol::Result<double> current = value.value().toDouble();
    if (!current)
        return;
    (void)dispatch->invoke(
        DispIds::Value, zol::InvokeKind::PropertyPut, { zol::Variant::fromDouble(current.value() + step) });
}

void MainWindow::wheelStepChanged(int step)
{
    // The label is updated even when ZerEzivu2 is not loaded.
    m_stepLabel->setText(QString::number(step));
    if (zol::Dispatch *dispatch = dispatchOf(QStringLiteral("ZerEzivu2")))
        (void)dispatch->invoke(
            DispIds::WheelStep, zol::InvokeKind::PropertyPut, { zol::Variant::fromInt32(step) });
}

// Each window is created without a parent, so it is a top-level window. The QPointer goes null
// once that window is destroyed, so the next call builds a fresh one; otherwise the existing one
// is shown and brought to the front.
template<typename Window>
static void showSingle(QPointer<QWidget> &slot)
{
    if (!slot)
        slot = new Window;
    slot->show();
    slot->raise();
    slot->activateWindow();
}

void MainWindow::showPriceList() { showSingle<PriceListWindow>(m_priceList); }

void MainWindow::showOrderForm() { showSingle<OrderWindow>(m_order); }

void MainWindow::showCatalog() { showSingle<CatalogWindow>(m_catalog); }

void MainWindow::showHelp()
{
    // An open viewer is only raised and activated; it is not opened again.
    if (m_help) {
        m_help->raise();
        m_help->activateWindow();
        return;
    }
    m_help = HelpViewer::open(m_helpFile);
}

void MainWindow::showAbout()
{
    // Does nothing while ZerEzivu1 is not loaded.
    if (zol::Dispatch *dispatch = dispatchOf(QStringLiteral("ZerEzivu1")))
        (void)dispatch->invoke(zol::StandardDispId::AboutBox, zol::InvokeKind::Method, {});
}

void MainWindow::openHomePage() { (void)zol::BrowserService::instance().open(homePage()); }

void MainWindow::sendHelpKey()
{
    // One F1 press to the active window, handled when the event loop gets to it.
    QWidget *target = QApplication::activeWindow() ? QApplication::activeWindow() : this;
    // Both events are queued; only the press matters to eventFilter(), and the release completes
    // the key stroke.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // F1 anywhere in the program opens its help file, except while a modal
    // dialog is open: the help window could not be used until it closed.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1 && !QApplication::activeModalWidget()) {
        showHelp();
        // Returning true consumes the press, so the focused widget never sees this F1.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closes each secondary window that is still open; a null QPointer means that window is
    // already gone.
    for (QPointer<QWidget> *window : { &m_priceList, &m_order, &m_catalog, &m_help }) {
        if (*window)
            (*window)->close();
    }
    QMainWindow::closeEvent(event);
}

} // namespace spinview
