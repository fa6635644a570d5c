/*
 * Builds requests in layers: HttpGet fills in the address, while HttpDownload and HttpPost start
 * from its result and change just their own fields, so time limits and size cap keep the struct's
 * defaults until the caller edits them. Nothing is checked here; a bad address is refused when the
 * transfer runs. The error names also end up inside failure messages.
 */
#include "engine/net/HttpRequest.h"

#include <utility>

namespace Lumo::Engine::Net
{

HttpRequest HttpGet(std::string_view i_Url)
{
    HttpRequest request;
    request.Url = i_Url;
    return request;
}

HttpRequest HttpDownload(std::string_view i_Url, std::filesystem::path i_DestinationFile)
{
    HttpRequest request = HttpGet(i_Url);
    request.DestinationFile = std::move(i_DestinationFile);
    return request;
}

HttpRequest HttpPost(std::string_view i_Url, std::string i_Body, std::string_view i_ContentType)
{
    HttpRequest request = HttpGet(i_Url);
    request.Method = HttpMethod::Post;
    request.Body = std::move(i_Body);
    request.ContentType = i_ContentType;
    return request;
}

std::string_view HttpErrorName(HttpError i_Error)
{
    switch (i_Error)
    {
    case HttpError::None:
        return "none";
    case HttpError::Refused:
        return "refused";
    case HttpError::Connect:
        return "connect";
    case HttpError::Timeout:
        return "timeout";
    case HttpError::Status:
        return "status";
    case HttpError::TooLarge:
        return "too large";
    case HttpError::Transfer:
        return "transfer";
    case HttpError::File:
        return "file";
    case HttpError::Cancelled:
        return "cancelled";
    }
    // Reached just for a value that matches no enumerator, such as one cast from an integer.
    return "unknown";
}

} // namespace Lumo::Engine::Net
