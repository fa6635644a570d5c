#pragma once
// What every HTTP transfer, libcurl's or the browser's, checks before it starts and how it words a
// failure, so both builds refuse the same requests with the same sentences.

#include "engine/net/HttpRequest.h"

#include <optional>
#include <string_view>

namespace Lumo::Engine::Net::Internal
{

// "GET" or "POST".
const char* MethodName(HttpMethod i_Method);

// An http or https address (the scheme in any case) with something after the scheme.
bool IsWebAddress(std::string_view i_Url);

// The answer of a failed request: "GET URL failed (timeout): WHY".
HttpResponse Failure(const HttpRequest& i_Request, HttpError i_Error, long i_Status, std::string_view i_Why);

// The Refused answer of a request that must not be sent (not a web address, a POST into a file);
// nothing when it may be sent.
std::optional<HttpResponse> RefusedRequest(const HttpRequest& i_Request);

} // namespace Lumo::Engine::Net::Internal
