// SPDX-License-Identifier: LGPL-2.1-or-later
// libFuzzer target for the JSON property store: any bytes are read as a
// store file; a store that reads must save and read back to the same
// values, and restore a control that a host then works (see FuzzHost).

#include "fuzzhost.h"
#include "hostedcontrol.h"
#include "propertystore.h"
#include "zerezivuids.h"

#include <QJsonDocument>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzHost::instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzHost &host = FuzzHost::instance();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const zol::Result<zol::PropertyStore> store = zol::PropertyStore::parse(bytes, QStringLiteral("input"));
    if (!store)
        return 0;

    // A saved store reads back to the values that were read.
    const QByteArray text = QJsonDocument(store.value().toJson()).toJson(QJsonDocument::Compact);
    const zol::Result<zol::PropertyStore> again = zol::PropertyStore::parse(text, QStringLiteral("saved"));
    fuzzRequire(again.ok(), "a saved store reads back");
    fuzzRequire(sameValues(again.value(), store.value()), "a saved store reads back to the same values");

    const zol::Result<zol::HostedControl *> control
        = host.container().createControl(zerezivu::ControlClassId, QStringLiteral("restored"));
    fuzzRequire(control.ok(), "a control from the registry");
    host.container().restore(control.value(), store.value());
    host.work(control.value());
    host.reset();
    return 0;
}
