// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "result.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QLabel;
class QPushButton;

namespace zol {
class Dispatch;
class HostContainer;
class HostedControl;
class Timer;
} // namespace zol

namespace spinview {

class Spinner;

// Spinview's main window: three odometers that count on their own, a
// spinner for the rolling step of the middle one, a reset button and the
// menus. The odometers are created through the component server from the
// window's built-in form data and driven only through their dispatch
// interfaces, by dispatch identifier.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Timers tick only by hand (tests deliver ticks with zol::Timer::deliverTick).
    void setManualTimers(bool manual);
    // Creates the three odometers from the form data; fails when the control
    // class cannot be created.
    zol::Status loadOdometers();
    // The start-up sequence: show, About dialog, help file, rolling step.
    void start();

    QString helpFile() const { return m_helpFile; }
    zol::HostedControl *odometer(const QString &name) const;

public Q_SLOTS:
    void showPriceList();
    void showOrderForm();
    void showCatalog();
    void showHelp();
    void showAbout();
    void openHomePage();
    void sendHelpKey();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    zol::Timer *addTimer(const QString &name, int interval, const QString &odometerName, double step);
    void stepValue(const QString &odometerName, double step);
    void wheelStepChanged(int step);
    zol::Dispatch *dispatchOf(const QString &name) const;

    std::unique_ptr<zol::HostContainer> m_container;
    QWidget *m_client = nullptr;
    QLabel *m_stepLabel = nullptr;
    Spinner *m_spinner = nullptr;
    QList<zol::Timer *> m_timers;
    QPointer<QWidget> m_priceList;
    QPointer<QWidget> m_order;
    QPointer<QWidget> m_catalog;
    QPointer<QWidget> m_help;
    QString m_helpFile;
};

} // namespace spinview
