#pragma once

// Layout tables for tests' own small forms. A form lists its controls by address; a test that
// needs no names for them writes the controls as one array and lists them all in that order.

#include "formspec.h"

#include <array>
#include <cstddef>

namespace vostrel::test {

template <std::size_t N>
constexpr std::array<const ControlSpec *, N> inOrder(const ControlSpec (&controls)[N])
{
    std::array<const ControlSpec *, N> table{};
    for (std::size_t i = 0; i < N; ++i)
        table[i] = &controls[i];
    return table;
}

} // namespace vostrel::test
