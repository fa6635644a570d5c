#pragma once
// Opens a promoted game's store page: Google Play's "market://details?id=" + id through the
// application's URL opener, reported to analytics as "OpenCrossPromoUrlStore". An empty id does
// nothing. The App Store id has no page on this platform.

#include <string_view>

namespace OrvaneSDKSlim::Utils
{

void OpenCrossPromoUrlStore(std::string_view i_GooglePlayId, std::string_view i_AppStoreId);

} // namespace OrvaneSDKSlim::Utils
