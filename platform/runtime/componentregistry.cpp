// SPDX-License-Identifier: LGPL-2.1-or-later
#include "componentregistry.h"

#include "localfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QtGlobal>

namespace zol {

namespace {

// The top-level groups of the INI file, one for each kind of record, with each record keyed by an
// identifier.
const QString classesGroup = QStringLiteral("Classes");
const QString progIdsGroup = QStringLiteral("ProgIds");
const QString typeLibrariesGroup = QStringLiteral("TypeLibraries");
const QString interfacesGroup = QStringLiteral("Interfaces");
// A sub-group under an interface that holds one flags entry per member name.
const QString memberFlagsField = QStringLiteral("MemberFlags");

// Keys must not contain the separator of QSettings groups; identifiers and
// programmatic identifiers never do, but a dot-free form keeps them readable.
QString key(const QString &group, const QString &item, const QString &field)
{
    // Braces would be escaped in the file; the bare form reads better.
    QString bare = item;
    // Only fully braced text is stripped; for example, key("Classes", "{ABC}", "Name") gives
    // "Classes/ABC/Name". An empty field leaves a trailing slash, which callers chop off to name
    // the item's whole group.
    if (bare.startsWith(QLatin1Char('{')) && bare.endsWith(QLatin1Char('}')))
        bare = bare.mid(1, bare.size() - 2);
    return group + QLatin1Char('/') + bare + QLatin1Char('/') + field;
}

Status settingsStatus(QSettings &settings)
{
    // sync() writes pending changes and rereads the file, so status() reflects this particular
    // write.
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError:
        return {};
    case QSettings::AccessError:
        return DispError { ErrorCode::General,
            QStringLiteral("cannot write the component registry %1").arg(settings.fileName()) };
    case QSettings::FormatError:
        return DispError { ErrorCode::General,
            QStringLiteral("the component registry %1 is malformed").arg(settings.fileName()) };
    }
    // Reached only if status() returns a value not listed above.
    return {};
}

DispError notRegularError(const QString &file)
{
    return DispError { ErrorCode::General,
        QStringLiteral("the component registry %1 is not a regular file").arg(file) };
}

} // namespace

QString ComponentRegistry::path()
{
    // A non-empty ZOL_REGISTRY wins; an empty variable counts as unset.
    const QString configured = qEnvironmentVariable("ZOL_REGISTRY");
    if (!configured.isEmpty())
        return configured;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/zol/components.ini");
}

// QUuid text is lower case. Upper-casing gives every key one spelling, so lookups match what
// registration wrote.
QString ComponentRegistry::idText(const QUuid &id) { return id.toString(QUuid::WithBraces).toUpper(); }

Status ComponentRegistry::registerServer(const ServerDescription &server, const QString &libraryPath)
{
    const QString file = path();
    // A path that existsNotRegular flags is rejected before any folder is made or any value is
    // written.
    if (existsNotRegular(file))
        return notRegularError(file);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return DispError { ErrorCode::General, QStringLiteral("cannot create the folder of %1").arg(file) };
    // Writes below are buffered and reach the file only when settingsStatus syncs.
    QSettings settings(file, QSettings::IniFormat);
    const TypeLibraryDescription &library = server.typeLibrary;
    const QString libraryId = idText(library.id);
    settings.setValue(key(typeLibrariesGroup, libraryId, QStringLiteral("Name")), library.name);
    // The version is stored as "major.minor" text; for example, 2 and 1 give "2.1".
    settings.setValue(key(typeLibrariesGroup, libraryId, QStringLiteral("Version")),
        QStringLiteral("%1.%2").arg(library.majorVersion).arg(library.minorVersion));
    settings.setValue(key(typeLibrariesGroup, libraryId, QStringLiteral("HelpString")), library.helpString);
    settings.setValue(key(typeLibrariesGroup, libraryId, QStringLiteral("HelpFile")), library.helpFile);
    settings.setValue(key(typeLibrariesGroup, libraryId, QStringLiteral("Library")), libraryPath);
    for (const InterfaceDescription &interface : library.interfaces) {
        // One field per interface, named "Interface" followed by its identifier text, holds the
        // interface name.
        settings.setValue(
            key(typeLibrariesGroup, libraryId, QStringLiteral("Interface") + idText(interface.id)),
            interface.name);
        const QString interfaceId = idText(interface.id);
        // A new registration replaces whatever an older one recorded.
        settings.remove(key(interfacesGroup, interfaceId, QString()).chopped(1));
        settings.setValue(key(interfacesGroup, interfaceId, QStringLiteral("Name")), interface.name);
        settings.setValue(key(interfacesGroup, interfaceId, QStringLiteral("TypeLibrary")), libraryId);
        for (const MemberDescription &member : interface.members) {
            // Members without flags get no entry, so findInterface leaves them out of memberFlags.
            if (member.flags)
                settings.setValue(key(interfacesGroup, interfaceId,
                                      memberFlagsField + QLatin1Char('/') + QLatin1String(member.name)),
                    memberFlagNames(member.flags).join(QLatin1Char(' ')));
        }
    }
    // Class groups are not removed first, so a field an earlier registration wrote and this one
    // leaves unset, such as DispatchInterface, stays in the file.
    for (const ClassDescription &cls : server.classes) {
        const QString classId = idText(cls.id);
        settings.setValue(key(classesGroup, classId, QStringLiteral("Name")), cls.name);
        settings.setValue(key(classesGroup, classId, QStringLiteral("ProgId")), cls.progId);
        settings.setValue(key(classesGroup, classId, QStringLiteral("Library")), libraryPath);
        settings.setValue(key(classesGroup, classId, QStringLiteral("Control")), cls.isControl);
        settings.setValue(key(classesGroup, classId, QStringLiteral("Version")), server.version);
        settings.setValue(key(classesGroup, classId, QStringLiteral("TypeLibrary")), libraryId);
        if (!cls.dispatchInterface.isNull())
            settings.setValue(key(classesGroup, classId, QStringLiteral("DispatchInterface")),
                idText(cls.dispatchInterface));
        if (!cls.eventInterface.isNull())
            settings.setValue(
                key(classesGroup, classId, QStringLiteral("EventInterface")), idText(cls.eventInterface));
        // A non-empty ProgId gets a reverse entry, ProgIds/<progId>, holding the braced class
        // identifier.
        if (!cls.progId.isEmpty())
            settings.setValue(progIdsGroup + QLatin1Char('/') + cls.progId, classId);
    }
    // A failure in any of the writes above appears only here, when sync runs.
    return settingsStatus(settings);
}

Status ComponentRegistry::unregisterServer(const ServerDescription &server)
{
    const QString file = path();
    if (existsNotRegular(file))
        return notRegularError(file);
    QSettings settings(file, QSettings::IniFormat);
    for (const ClassDescription &cls : server.classes) {
        // Removing keys that do not exist does nothing, so unregistering the same server twice
        // still reports success.
        settings.remove(key(classesGroup, idText(cls.id), QString()).chopped(1));
        if (!cls.progId.isEmpty())
            settings.remove(progIdsGroup + QLatin1Char('/') + cls.progId);
    }
    // Interfaces are taken from the description passed in, not from the file, so any interface
    // recorded only by an older registration stays.
    for (const InterfaceDescription &interface : server.typeLibrary.interfaces)
        settings.remove(key(interfacesGroup, idText(interface.id), QString()).chopped(1));
    settings.remove(key(typeLibrariesGroup, idText(server.typeLibrary.id), QString()).chopped(1));
    return settingsStatus(settings);
}

std::optional<RegisteredClass> ComponentRegistry::findClass(const QUuid &classId)
{
    // Nothing is registered in what is not a registry file.
    if (existsNotRegular(path()))
        return std::nullopt;
    QSettings settings(path(), QSettings::IniFormat);
    const QString id = idText(classId);
    const QString library = settings.value(key(classesGroup, id, QStringLiteral("Library"))).toString();
    // The Library field decides presence; a class group without it counts as unregistered.
    if (library.isEmpty())
        return std::nullopt;
    RegisteredClass result;
    result.id = classId;
    result.libraryPath = library;
    result.name = settings.value(key(classesGroup, id, QStringLiteral("Name"))).toString();
    result.progId = settings.value(key(classesGroup, id, QStringLiteral("ProgId"))).toString();
    result.isControl = settings.value(key(classesGroup, id, QStringLiteral("Control"))).toBool();
    result.version = settings.value(key(classesGroup, id, QStringLiteral("Version"))).toString();
    // Missing or malformed TypeLibrary text gives a null QUuid, not an error.
    result.typeLibrary
        = QUuid::fromString(settings.value(key(classesGroup, id, QStringLiteral("TypeLibrary"))).toString());
    return result;
}

std::optional<QUuid> ComponentRegistry::classIdFromProgId(const QString &progId)
{
    // Nothing is registered in what is not a registry file.
    if (existsNotRegular(path()))
        return std::nullopt;
    QSettings settings(path(), QSettings::IniFormat);
    // An unknown ProgId reads as an empty string, which parses to a null identifier and so to
    // nullopt.
    const QUuid id = QUuid::fromString(settings.value(progIdsGroup + QLatin1Char('/') + progId).toString());
    if (id.isNull())
        return std::nullopt;
    return id;
}

std::optional<RegisteredTypeLibrary> ComponentRegistry::findTypeLibrary(const QUuid &libraryId)
{
    // Nothing is registered in what is not a registry file.
    if (existsNotRegular(path()))
        return std::nullopt;
    QSettings settings(path(), QSettings::IniFormat);
    const QString id = idText(libraryId);
    const QString name = settings.value(key(typeLibrariesGroup, id, QStringLiteral("Name"))).toString();
    // For type libraries, the Name field is what decides presence.
    if (name.isEmpty())
        return std::nullopt;
    RegisteredTypeLibrary result;
    result.id = libraryId;
    result.name = name;
    result.version = settings.value(key(typeLibrariesGroup, id, QStringLiteral("Version"))).toString();
    result.helpString = settings.value(key(typeLibrariesGroup, id, QStringLiteral("HelpString"))).toString();
    result.helpFile = settings.value(key(typeLibrariesGroup, id, QStringLiteral("HelpFile"))).toString();
    result.libraryPath = settings.value(key(typeLibrariesGroup, id, QStringLiteral("Library"))).toString();
    return result;
}

std::optional<RegisteredInterface> ComponentRegistry::findInterface(const QUuid &interfaceId)
{
    // Nothing is registered in what is not a registry file.
    if (existsNotRegular(path()))
        return std::nullopt;
    QSettings settings(path(), QSettings::IniFormat);
    const QString id = idText(interfaceId);
    const QString name = settings.value(key(interfacesGroup, id, QStringLiteral("Name"))).toString();
    // As with type libraries, an interface without a Name counts as unregistered.
    if (name.isEmpty())
        return std::nullopt;
    RegisteredInterface result;
    result.id = interfaceId;
    result.name = name;
    result.typeLibrary = QUuid::fromString(
        settings.value(key(interfacesGroup, id, QStringLiteral("TypeLibrary"))).toString());
    // The group nests as Interfaces/<id>/MemberFlags, so childKeys() yields exactly the member
    // names.
    settings.beginGroup(key(interfacesGroup, id, memberFlagsField));
    for (const QString &member : settings.childKeys()) {
        const QStringList names
            = settings.value(member).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The names are split on spaces with empty parts dropped, matching the space join that
        // registerServer writes.
        result.memberFlags.insert(member, memberFlagsFromNames(names));
    }
    settings.endGroup();
    return result;
}

} // namespace zol
