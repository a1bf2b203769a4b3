// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "dialogservice.h"
#include "dispatch.h"
#include "result.h"
#include "tooldialogservice.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace zol {
class HostContainer;
class HostedControl;
} // namespace zol

// "zoltool control": creates an odometer through the component registry and
// its dispatch interface, exactly as a host program would, and applies the
// options in command-line order.
class ControlCommand
{
public:
    using Output = std::function<void(const QString &line)>;

    // Without an interactive display, modal forms close at once.
    ControlCommand(Output out, Output err, bool interactive);
    ~ControlCommand();

    static QString usage();
    // Runs the options; returns the exit code.
    int run(const QStringList &options);

private:
    struct Step
    {
        QString option;
        QString argument;
    };

    zol::Status parse(const QStringList &options, QList<Step> &steps);
    zol::Status execute(const Step &step);
    zol::Status put(const QString &assignment);
    zol::Status get(const QString &name);
    zol::Status call(const QString &name);
    zol::Status tick(const QString &count);
    zol::Status press(const QString &where);
    zol::Status writePng(const QString &path) const;
    zol::Status writePages(const QString &dir) const;
    void watchEvents();

    Output m_out;
    Output m_err;
    ToolDialogService m_dialogs;
    zol::ScopedDialogService m_installed { m_dialogs };
    // Declared after the service: controls end (and close their dialogs) while it is installed.
    std::unique_ptr<zol::HostContainer> m_container;
    zol::HostedControl *m_control = nullptr;
    QString m_framesDir;
    int m_frameCount = 0;
    bool m_watching = false;
};
