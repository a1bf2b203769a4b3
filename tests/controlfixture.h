// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "hostcontainer.h"
#include "hostedcontrol.h"
#include "testsupport.h"

#include <QStringList>

#include <memory>

namespace zol::test {

// An odometer created through the registry in an isolated environment, as a
// host creates it, with manual timer ticks and a log of what the container hears.
class ControlFixture
{
public:
    enum class Start { FirstPlacement, Nothing };

    explicit ControlFixture(Start start = Start::FirstPlacement);
    ~ControlFixture();

    bool isValid() const { return m_control != nullptr; }
    QString error() const { return m_error; }

    HostContainer &container() { return *m_container; }
    HostedControl &hosted() { return *m_control; }
    Dispatch &dispatch() { return *m_control->dispatch(); }
    WidgetSite &site() { return *m_control->site(); }
    const QImage &image();

    Variant get(const QString &name);
    // Puts through the dispatch interface and returns the status; PUT below
    // fails the calling test when the put is refused.
    Status put(const QString &name, const Variant &value);
    Status call(const QString &name);
    PropertyStore save();

    // "changed NAME", "changed" and "event NAME" lines, in order.
    QStringList log;
    // Number of show() calls on the control's surface: one per finished repaint.
    int shows = 0;

private:
    IsolatedEnvironment m_environment;
    std::unique_ptr<HostContainer> m_container;
    HostedControl *m_control = nullptr;
    QString m_error;
};

} // namespace zol::test

// Fails the calling test when the fixture could not create its control.
#define REQUIRE_FIXTURE(fixture) QVERIFY2((fixture).isValid(), qPrintable((fixture).error()))

// Puts a property that must be accepted; fails the calling test otherwise.
#define PUT(fixture, property, value)                                                                        \
    do {                                                                                                     \
        const zol::Status status_ = (fixture).put(property, value);                                          \
        QVERIFY2(                                                                                            \
            status_.ok(), qPrintable(QStringLiteral("%1: %2").arg(property, status_.error().toString())));   \
    } while (false)
