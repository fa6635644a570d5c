/*
 * Builds the labels from the record's current fields on each call, so an edited field shows at
 * once.
 */
#include "framework/core/ResolutionsData.h"

#include <fmt/format.h>

namespace OrvaneSDKSlim
{

std::string ResolutionData::NameLabel() const
{
    return fmt::format("{}, {}, {}", Width, Height, DPI);
}

std::string ResolutionData::ToString() const
{
    return Name + " " + NameLabel();
}

} // namespace OrvaneSDKSlim
