// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "disperror.h"

#include <utility>
#include <variant>

namespace zol {

// A value or the error that prevented it. Platform calls return this rather
// than throwing, so that each caller decides statement by statement what an
// error means for it.
template<typename T>
class [[nodiscard]] Result
{
public:
    Result(T value)
        : m_state(std::in_place_index<0>, std::move(value))
    { }
    Result(DispError error)
        : m_state(std::in_place_index<1>, std::move(error))
    { }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<0>(m_state); }
    T &value() & { return std::get<0>(m_state); }
    T &&value() && { return std::get<0>(std::move(m_state)); }
    T valueOr(T fallback) const { return ok() ? value() : std::move(fallback); }

    const DispError &error() const { return std::get<1>(m_state); }

private:
    std::variant<T, DispError> m_state;
};

// Result of a call that yields nothing but may fail.
class [[nodiscard]] Status
{
public:
    Status() = default;
    Status(DispError error)
        : m_error(std::move(error))
        , m_failed(true)
    { }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const DispError &error() const { return m_error; }

private:
    DispError m_error;
    bool m_failed = false;
};

} // namespace zol
