// SPDX-License-Identifier: LGPL-2.1-or-later
// libFuzzer target for the form file reader: any bytes are read as a form;
// a form that reads must save and read back to the same controls. Its first
// controls are then loaded into a container at their places, as a host
// loads a form, and saved; a control of a class nobody registered fails to
// load, cleanly. Working a restored control further is the property store
// target's part.

#include "formfile.h"
#include "fuzzhost.h"
#include "hostedcontrol.h"

#include <algorithm>
#include <cstdint>

namespace {

// Controls loaded from one form. Each costs as much as a whole input of
// the property store target, and more of them add no new path.
constexpr qsizetype loadedControls = 2;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzHost::instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzHost &host = FuzzHost::instance();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const zol::Result<zol::FormFile> form = zol::FormFile::fromJson(bytes, QStringLiteral("input"));
    if (!form)
        return 0;

    // A saved form reads back to the controls that were read.
    const zol::Result<zol::FormFile> again
        = zol::FormFile::fromJson(form.value().toJson(), QStringLiteral("saved"));
    fuzzRequire(again.ok(), "a saved form reads back");
    const QList<zol::FormControl> &read = form.value().controls();
    const QList<zol::FormControl> &reread = again.value().controls();
    fuzzRequire(read.size() == reread.size(), "a saved form reads back to as many controls");
    for (qsizetype i = 0; i < read.size(); ++i) {
        fuzzRequire(read[i].name == reread[i].name && read[i].classId == reread[i].classId
                && read[i].placeTwips == reread[i].placeTwips,
            "a saved form reads back to the same names, classes and places");
        fuzzRequire(sameValues(read[i].properties, reread[i].properties),
            "a saved form reads back to the same property values");
    }

    for (const zol::FormControl &control :
        form.value().controls().first(std::min(loadedControls, form.value().controls().size()))) {
        const zol::Result<zol::HostedControl *> loaded = host.container().loadControl(control);
        if (loaded)
            (void)host.container().save(loaded.value());
    }
    host.reset();
    return 0;
}
