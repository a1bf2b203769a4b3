// SPDX-License-Identifier: LGPL-2.1-or-later
#include "fuzzhost.h"

#include "componentloader.h"
#include "controlobject.h"
#include "dispatch.h"
#include "drawingsurface.h"
#include "hostedcontrol.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Ticks delivered after each change of Value: a roll's first steps,
// whatever the stored rates.
constexpr int ticksPerChange = 2;
// A value to roll to and back from; any value other than the stored one does.
constexpr double otherValue = 12345.678;
// Persistent images of at most 4 MiB: stored metrics make client areas of
// any size, and at the full limit each repaint of one fills 128 MiB.
constexpr qint64 imagePixelLimit = qint64(1) << 20;

int applicationArgc = 1;
char applicationName[] = "fuzz";
char *applicationArgv[] = { applicationName, nullptr };

QImage pixelsOf(const zol::PicturePtr &picture)
{
    if (!zol::hasPicture(picture))
        return {};
    return picture->image().convertToFormat(QImage::Format_ARGB32);
}

// Qt's warnings about bad pictures and the like would fill the log at every
// input; fatal messages still end the run.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

bool sameValues(const zol::PropertyStore &a, const zol::PropertyStore &b)
{
    if (a.keys() != b.keys())
        return false;
    for (const QString &key : a.keys()) {
        const zol::Variant first = a.value(key);
        const zol::Variant second = b.value(key);
        if (first.type() == zol::Variant::Type::Picture && second.type() == zol::Variant::Type::Picture) {
            const zol::PicturePtr firstPicture = first.toPicture().value();
            const zol::PicturePtr secondPicture = second.toPicture().value();
            if (bool(firstPicture) != bool(secondPicture)
                || pixelsOf(firstPicture) != pixelsOf(secondPicture))
                return false;
        } else if (zol::PropertyStore::toJsonValue(first) != zol::PropertyStore::toJsonValue(second)) {
            return false;
        }
    }
    return true;
}

void fuzzRequire(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

FuzzHost &FuzzHost::instance()
{
    // Never destroyed: Qt's own globals may be gone when static objects end.
    static FuzzHost *host = new FuzzHost;
    return *host;
}

FuzzHost::FuzzHost()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ZOL_FUZZ_VERBOSE"))
        qInstallMessageHandler(quietMessages);
    m_application = std::make_unique<QApplication>(applicationArgc, applicationArgv);
    zol::DrawingSurface::setImagePixelLimit(imagePixelLimit);
    fuzzRequire(m_folder.isValid(), "a temporary folder for the registry");
    qputenv("ZOL_REGISTRY", m_folder.filePath(QStringLiteral("components.ini")).toLocal8Bit());
    qputenv("ZOL_LIBRARY_DIR", m_folder.path().toLocal8Bit());
    const zol::Status registered = zol::ComponentLoader::registerLibrary(QStringLiteral(ZOL_CONTROL_LIBRARY));
    if (!registered)
        std::fprintf(stderr, "%s\n", qPrintable(registered.error().toString()));
    fuzzRequire(registered.ok(), "registering the control library");
    m_dialogScope = std::make_unique<zol::ScopedDialogService>(m_dialogs);
    m_container = std::make_unique<zol::HostContainer>();
    m_container->setManualTimers(true);
}

void FuzzHost::work(zol::HostedControl *control)
{
    if (!control || !control->control())
        return;
    readEveryProperty(control);
    (void)control->dispatch()->callMethod(u"Refresh");

    const zol::PropertyStore saved = m_container->save(control);
    const zol::Result<zol::HostedControl *> copy
        = m_container->createControl(control->classId(), QStringLiteral("copy"));
    fuzzRequire(copy.ok(), "a second control of the same class");
    m_container->restore(copy.value(), saved);
    fuzzRequire(sameValues(m_container->save(copy.value()), saved),
        "a saved set restores a control that saves the same set");
    m_container->endControl(copy.value());

    roll(control);
}

void FuzzHost::readEveryProperty(zol::HostedControl *control)
{
    zol::Dispatch *dispatch = control->dispatch();
    for (const zol::MemberDescription &member : dispatch->members()) {
        if (member.kind != zol::MemberKind::Method)
            (void)dispatch->invoke(member.id, zol::InvokeKind::PropertyGet, {});
    }
}

void FuzzHost::roll(zol::HostedControl *control)
{
    zol::Dispatch *dispatch = control->dispatch();
    const zol::Result<zol::Variant> stored = dispatch->getProperty(u"Value");
    (void)dispatch->putProperty(u"Value", zol::Variant::fromDouble(otherValue));
    for (int i = 0; i < ticksPerChange; ++i)
        control->deliverTimerTicks();
    if (stored)
        (void)dispatch->putProperty(u"Value", stored.value());
    for (int i = 0; i < ticksPerChange; ++i)
        control->deliverTimerTicks();
}

void FuzzHost::reset()
{
    m_container->endAll();
    m_dialogs.clear();
}
