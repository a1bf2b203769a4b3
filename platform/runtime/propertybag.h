// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "result.h"
#include "variant.h"
#include "zolplatform_export.h"

namespace zol {

// What a control reads its stored set from and writes it to. Keys match
// without regard to case.
class ZOLPLATFORM_EXPORT PropertyBag
{
public:
    virtual ~PropertyBag();

    // The stored value, or the default for an absent key.
    virtual Result<Variant> read(const QString &key, const Variant &defaultValue) const = 0;
    // Stores the value unless it equals the default.
    virtual Status write(const QString &key, const Variant &value, const Variant &defaultValue) = 0;
};

} // namespace zol
