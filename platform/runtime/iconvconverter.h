// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <iconv.h>

namespace zol {

// An iconv conversion descriptor from one character set to another, closed
// when it goes; valid() is false when iconv does not know the pair.
class IconvConverter
{
public:
    IconvConverter(const char *to, const char *from)
        : m_handle(iconv_open(to, from))
    { }
    ~IconvConverter()
    {
        if (valid())
            iconv_close(m_handle);
    }
    IconvConverter(const IconvConverter &) = delete;
    IconvConverter &operator=(const IconvConverter &) = delete;

    bool valid() const { return m_handle != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return m_handle; }

private:
    iconv_t m_handle;
};

} // namespace zol
