#pragma once
// A check that a preference value has the expected type and value, with floats compared by their
// bits so that -0 and 0 (or two NaNs) are told apart, and a message that shows both values.

#include "engine/prefs/PrefValue.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Lumo::Engine::Tests
{

inline std::string Describe(const PrefValue& i_Value)
{
    return std::string(PrefTypeName(PrefEntry{"", i_Value}.Type())) + " " + FormatPrefValue(i_Value);
}

inline ::testing::AssertionResult IsExactly(const std::optional<PrefValue>& i_Actual,
                                            const PrefValue& i_Expected)
{
    if (!i_Actual)
        return ::testing::AssertionFailure() << "got nothing, expected " << Describe(i_Expected);
    const auto* actualFloat = std::get_if<float>(&*i_Actual);
    const auto* expectedFloat = std::get_if<float>(&i_Expected);
    const bool same = actualFloat && expectedFloat ? std::bit_cast<std::uint32_t>(*actualFloat) ==
                                                         std::bit_cast<std::uint32_t>(*expectedFloat)
                                                   : *i_Actual == i_Expected;
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << Describe(*i_Actual) << ", expected " << Describe(i_Expected);
}

} // namespace Lumo::Engine::Tests
