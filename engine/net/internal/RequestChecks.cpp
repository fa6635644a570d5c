/*
 * Holds the tests a request must pass before it is sent and builds the answer for one that fails.
 * RefusedRequest applies the tests in order and reports the first that fails through Failure,
 * which also words errors found later in a transfer.
 */
#include "engine/net/internal/RequestChecks.h"

#include <algorithm>
#include <cctype>
#include <fmt/core.h>

namespace Lumo::Engine::Net::Internal
{

const char* MethodName(HttpMethod i_Method)
{
    return i_Method == HttpMethod::Post ? "POST" : "GET";
}

bool IsWebAddress(std::string_view i_Url)
{
    const auto startsWith = [i_Url](std::string_view i_Prefix)
    {
        return i_Url.size() > i_Prefix.size() &&
               std::equal(i_Prefix.begin(), i_Prefix.end(), i_Url.begin(),
                          [](char i_A, char i_B)
                          { return std::tolower(static_cast<unsigned char>(i_A)) == i_B; });
    };
    return startsWith("http://") || startsWith("https://");
}

HttpResponse Failure(const HttpRequest& i_Request, HttpError i_Error, long i_Status, std::string_view i_Why)
{
    HttpResponse response;
    response.Error = i_Error;
    response.Status = i_Status;
    response.Message = fmt::format("{} {} failed ({}): {}", MethodName(i_Request.Method), i_Request.Url,
                                   HttpErrorName(i_Error), i_Why);
    return response;
}

std::optional<HttpResponse> RefusedRequest(const HttpRequest& i_Request)
{
    if (!IsWebAddress(i_Request.Url))
        return Failure(i_Request, HttpError::Refused, 0, "only http and https addresses are fetched");
    if (!i_Request.DestinationFile.empty() && i_Request.Method != HttpMethod::Get)
        return Failure(i_Request, HttpError::Refused, 0, "only a GET can go to a file");
    return std::nullopt;
}

} // namespace Lumo::Engine::Net::Internal
