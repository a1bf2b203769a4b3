// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "componentserver.h"
#include "result.h"
#include "zolplatform_export.h"

#include <QMap>
#include <QString>
#include <QUuid>

#include <optional>

namespace zol {

// Where a registered class lives.
struct RegisteredClass
{
    QUuid id;
    QString name;
    QString progId;
    QString libraryPath;
    bool isControl = false;
    QString version;
    QUuid typeLibrary;
};

struct RegisteredTypeLibrary
{
    QUuid id;
    QString name;
    QString version;
    QString helpString;
    QString helpFile;
    QString libraryPath;
};

// A registered interface of a type library, with the flags of its members
// that carry any (data binding), by member name.
struct RegisteredInterface
{
    QUuid id;
    QString name;
    QUuid typeLibrary;
    QMap<QString, MemberFlags> memberFlags;
};

// The per-user registry file that maps class identifiers and programmatic
// identifiers to component libraries: $XDG_CONFIG_HOME/zol/components.ini,
// or the file that ZOL_REGISTRY names.
class ZOLPLATFORM_EXPORT ComponentRegistry
{
public:
    static QString path();

    static Status registerServer(const ServerDescription &server, const QString &libraryPath);
    static Status unregisterServer(const ServerDescription &server);

    static std::optional<RegisteredClass> findClass(const QUuid &classId);
    static std::optional<QUuid> classIdFromProgId(const QString &progId);
    static std::optional<RegisteredTypeLibrary> findTypeLibrary(const QUuid &libraryId);
    static std::optional<RegisteredInterface> findInterface(const QUuid &interfaceId);

    // Braces-included text form used in the file and by the entry points.
    static QString idText(const QUuid &id);
};

} // namespace zol
