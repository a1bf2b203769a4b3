// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "oletypes.h"
#include "result.h"
#include "variant.h"
#include "zolplatform_export.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zol {

enum class InvokeKind { PropertyGet, PropertyPut, PropertyPutRef, Method };

// The declared type of a member, as a type library describes it.
enum class MemberType { None, Bool, Int16, Int32, Double, Color, Picture, Font, MousePointer };

enum class MemberKind { Method, Property, ReadOnlyProperty };

// The data-binding marks of a member, with the values of the classic type
// library's member flags.
enum class MemberFlag : quint32 {
    // The property reports its changes, so a data source can follow it.
    Bindable = 0x4,
    // The property that data binding uses when none is named; one per interface.
    DefaultBind = 0x20,
};
Q_DECLARE_FLAGS(MemberFlags, MemberFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(MemberFlags)

// The flags' names as the type library's source spells them: "bindable",
// "defaultbind"; in the order of their values.
ZOLPLATFORM_EXPORT QStringList memberFlagNames(MemberFlags flags);
// The flags of the given names; unknown names are left out.
ZOLPLATFORM_EXPORT MemberFlags memberFlagsFromNames(const QStringList &names);

struct MemberDescription
{
    const char *name;
    DispId id;
    MemberKind kind;
    MemberType type;
    bool putByReference = false;
    MemberFlags flags = {};
};

struct EventDescription
{
    const char *name;
    DispId id;
    // Argument names, in order.
    QList<const char *> arguments;
};

using ArgumentList = QList<Variant>;

// Late-bound calls by identifier, as automation hosts make them.
class ZOLPLATFORM_EXPORT Dispatch
{
public:
    virtual ~Dispatch();

    // The members in the order of their slots.
    virtual QList<MemberDescription> members() const = 0;
    virtual Result<Variant> invoke(DispId id, InvokeKind kind, const ArgumentList &arguments) = 0;

    // Member name (any case) to identifier.
    std::optional<DispId> memberId(QStringView name) const;
    std::optional<MemberDescription> member(DispId id) const;

    // Convenience for hosts: name look-up and call in one.
    Result<Variant> getProperty(QStringView name);
    Status putProperty(QStringView name, const Variant &value);
    Result<Variant> callMethod(QStringView name);
};

} // namespace zol
