#pragma once
// The store-page operation: this game's (or another game's) Google Play page, opened through the
// platform's address opener and logged as an analytics event. The rate-us popup calls
// GeneralEditor::OpenAppStoreURL after a five-star answer.

#include <string>
#include <string_view>

namespace OrvaneSDKSlim
{

namespace Utils
{
// "market://details?id=" followed by the Google Play id; empty when the id is. The App Store id
// is accepted and not used.
std::string GetUrlStore(std::string_view i_GooglePlayId, std::string_view i_AppStoreId);
// Opens that page and logs "OpenStoreURL" with the id; nothing at all for an empty id.
void OpenUrlStore(std::string_view i_GooglePlayId, std::string_view i_AppStoreId);
} // namespace Utils

namespace GeneralEditor
{
// OpenUrlStore with the two store ids of the settings asset.
void OpenAppStoreURL();
} // namespace GeneralEditor

} // namespace OrvaneSDKSlim
