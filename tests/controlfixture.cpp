// SPDX-License-Identifier: LGPL-2.1-or-later
#include "controlfixture.h"

#include "drawingsurface.h"
#include "widgetsite.h"
#include "zerezivuids.h"

namespace zol::test {

ControlFixture::ControlFixture(Start start)
{
    // On failure m_error holds the reason and m_control stays null, so isValid() is false and
    // nothing further is set up.
    if (!m_environment.registerControlLibrary(&m_error))
        return;
    m_container = std::make_unique<HostContainer>();
    // The control's timers then fire only when a test drives them, which keeps the log and the
    // images the same from run to run.
    m_container->setManualTimers(true);
    const Result<HostedControl *> created
        = m_container->createControl(zerezivu::ControlClassId, QStringLiteral("Odometer"));
    if (!created) {
        m_error = created.error().toString();
        return;
    }
    m_control = created.value();
    QObject::connect(m_container.get(), &HostContainer::changeReported, m_container.get(),
        [this](HostedControl *, const QString &property) {
            log.append(
                property.isEmpty() ? QStringLiteral("changed") : QStringLiteral("changed ") + property);
        });
    QObject::connect(
        m_container.get(), &HostContainer::eventRaised, m_container.get(),
        [this](HostedControl *, DispId, const QString &name, ArgumentList &) {
            log.append(QStringLiteral("event ") + name);
        },
        Qt::DirectConnection);
    // Each finished repaint counts one show and asks the site to update again.
    m_control->site()->surface().setShowHandler([this] {
        ++shows;
        m_control->site()->update();
    });
    if (start == Start::FirstPlacement)
        m_container->firstPlacement(m_control);
}

ControlFixture::~ControlFixture()
{
    // m_container is null only when registering the control library failed; otherwise the controls
    // end here, before the members, and with them the environment, are destroyed.
    if (m_container)
        m_container->endAll();
}

const QImage &ControlFixture::image() { return m_control->site()->surface().image(); }

Variant ControlFixture::get(const QString &name)
{
    const Result<Variant> value = dispatch().getProperty(name);
    // A refused get gives an empty Variant, so a failure cannot be told from an empty value here.
    return value ? value.value() : Variant();
}

Status ControlFixture::put(const QString &name, const Variant &value)
{
    return dispatch().putProperty(name, value);
}

Status ControlFixture::call(const QString &name)
{
    const Result<Variant> result = dispatch().callMethod(name);
    if (!result)
        return result.error();
    // The method's return value is dropped; only success or the error reaches the test.
    return {};
}

PropertyStore ControlFixture::save() { return m_container->save(m_control); }

} // namespace zol::test
