// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QBasicTimer>
#include <QObject>

#include <functional>

namespace zol {

// A control's timer: interval 0 to 65535 ms, where 0 gives no ticks, and an
// enabled flag. Ticks arrive on the UI thread. With manual ticking the timer
// never runs by itself and ticks are delivered with deliverTick(), which
// reaches the handler exactly when a real tick would.
class ZOLPLATFORM_EXPORT Timer : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxInterval = 65535;
    static constexpr int DefaultInterval = 200;

    explicit Timer(const QString &name, QObject *parent = nullptr);

    QString name() const { return objectName(); }

    int interval() const { return m_interval; }
    // Values outside 0 to 65535 are refused and return false.
    bool setInterval(int milliseconds);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    bool manualTicks() const { return m_manual; }
    // Invokable through the meta-object, so that tests in other languages
    // (Python) can drive a roll tick by tick.
    Q_INVOKABLE void setManualTicks(bool manual);

    // Whether a tick would reach the handler now.
    bool isTicking() const { return m_enabled && m_interval > 0; }
    // Delivers one tick by hand; returns whether it reached the handler.
    Q_INVOKABLE bool deliverTick();

    void setTickHandler(std::function<void()> handler) { m_handler = std::move(handler); }
    // Runs each tick that reaches the handler, in place of calling it
    // directly; the owner of the timer uses it to watch or hold back ticks.
    using TickRunner = std::function<void(const std::function<void()> &handler)>;
    void setTickRunner(TickRunner runner) { m_runner = std::move(runner); }
    // Runs after each tick that reached the handler, before tickHandled:
    // an owner that listens through it holds no connection.
    void setTickEndHandler(std::function<void()> handler) { m_tickEnd = std::move(handler); }

Q_SIGNALS:
    // Before a tick reaches the handler, and after it ran.
    void ticked();
    void tickHandled();

protected:
    void timerEvent(QTimerEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    void updateRunning();
    void tick();
    void recountTickListeners();

    // A bare timer id rather than a QTimer: every odometer has a timer,
    // and a QTimer is an object of its own.
    QBasicTimer m_timer;
    // The interval m_timer runs at.
    int m_runningInterval = 0;
    // Whether something is connected to ticked or tickHandled: a tick
    // nobody listens to emits nothing, as the emission costs a roll tick
    // more than some of its painting. After a disconnection the next tick
    // asks again; one not told leaves it set, which only costs an emission.
    bool m_tickListened = false;
    bool m_tickListenersKnown = true;
    std::function<void()> m_handler;
    TickRunner m_runner;
    std::function<void()> m_tickEnd;
    int m_interval = DefaultInterval;
    bool m_enabled = false;
    bool m_manual = false;
};

} // namespace zol
