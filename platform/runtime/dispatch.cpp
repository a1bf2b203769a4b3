// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dispatch.h"

#include <array>
#include <utility>

namespace zol {

namespace {

// Pairs each flag with its source spelling, in value order; both conversions walk this table, so a
// flag left out here is neither named nor parsed.
constexpr std::array memberFlagTable {
    std::pair { MemberFlag::Bindable, "bindable" },
    std::pair { MemberFlag::DefaultBind, "defaultbind" },
};

} // namespace

// Example: Bindable|DefaultBind gives ["bindable", "defaultbind"]; bits with no table entry are
// dropped.
QStringList memberFlagNames(MemberFlags flags)
{
    QStringList names;
    for (const auto &[flag, name] : memberFlagTable) {
        if (flags.testFlag(flag))
            names.append(QLatin1String(name));
    }
    return names;
}

MemberFlags memberFlagsFromNames(const QStringList &names)
{
    MemberFlags flags;
    for (const auto &[flag, name] : memberFlagTable) {
        // The match is exact and case-sensitive, so "Bindable" is not recognised.
        if (names.contains(QLatin1String(name)))
            flags |= flag;
    }
    return flags;
}

Dispatch::~Dispatch() = default;

std::optional<DispId> Dispatch::memberId(QStringView name) const
{
    // Read through a const list: a temporary one would detach from the
    // control's shared table and copy it at every call.
    const QList<MemberDescription> list = members();
    // A linear scan: when two members differ only in case, the first in slot order wins.
    for (const MemberDescription &m : list) {
        if (name.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0)
            return m.id;
    }
    return std::nullopt;
}

std::optional<MemberDescription> Dispatch::member(DispId id) const
{
    const QList<MemberDescription> list = members();
    for (const MemberDescription &m : list) {
        if (m.id == id)
            return m;
    }
    return std::nullopt;
}

// getProperty, putProperty and callMethod share this shape: an unknown name returns
// memberNotSupported (438) naming it, and invoke is never called.
Result<Variant> Dispatch::getProperty(QStringView name)
{
    const auto id = memberId(name);
    if (!id)
        return DispError::memberNotSupported(name.toString());
    return invoke(*id, InvokeKind::PropertyGet, {});
}

Status Dispatch::putProperty(QStringView name, const Variant &value)
{
    const auto id = memberId(name);
    if (!id)
        return DispError::memberNotSupported(name.toString());
    // A member marked putByReference is set with PropertyPutRef; any other member, or one whose
    // description is not found, gets PropertyPut.
    const auto description = member(*id);
    const InvokeKind kind
        = description && description->putByReference ? InvokeKind::PropertyPutRef : InvokeKind::PropertyPut;
    // The value from a successful put is discarded; only a failure passes through.
    const Result<Variant> result = invoke(*id, kind, { value });
    if (!result)
        return result.error();
    return {};
}

Result<Variant> Dispatch::callMethod(QStringView name)
{
    const auto id = memberId(name);
    if (!id)
        return DispError::memberNotSupported(name.toString());
    return invoke(*id, InvokeKind::Method, {});
}

} // namespace zol
