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
    Site &site() { return *m_control->site(); }
    const QImage &image();

    Variant get(const QString &name);
    // Puts through the dispatch interface; fails the calling test on a dispatch error.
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
