#pragma once
// The remote configuration document: one JSON object of stored key -> value, for example
//   {"IsInterstitialEnabled": true, "InterstitialLevelCompleteCounter": 2, "ConfigVersion": "0.3"}
// Every key must be a key of FirebaseRemoteConfigBase, and every value of that key's kind: bools
// as true/false, ints as whole numbers within 32 bits, floats as numbers, strings as strings.
// A document that breaks any rule, is not JSON or is over k_MaxRemoteConfigBytes is refused as a
// whole, so a bad document never changes a stored value. Checking needs no game state (only the
// schema), so the fetch runs it off the main thread.

#include "framework/analytics/FirebaseValues.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OrvaneSDKSlim
{

class FirebaseRemoteConfigBase;

inline constexpr std::size_t k_MaxRemoteConfigBytes = 1024 * 1024;

// Each known key with an example of its kind (its value at the time the schema was taken).
using RemoteConfigSchema = std::vector<std::pair<std::string, FirebaseValue>>;
RemoteConfigSchema SchemaOf(FirebaseRemoteConfigBase& i_Config);

struct RemoteConfigDocument
{
    // The document's values in its order; empty when refused.
    std::vector<std::pair<std::string, FirebaseValue>> Values;
    // Why the document was refused (one line); empty when accepted.
    std::string Problem;

    bool IsAccepted() const { return Problem.empty(); }
};

RemoteConfigDocument ParseRemoteConfigDocument(std::string_view i_Text, const RemoteConfigSchema& i_Schema);
// A document that was never read: its problem only.
RemoteConfigDocument RefusedRemoteConfigDocument(std::string i_Problem);

} // namespace OrvaneSDKSlim
