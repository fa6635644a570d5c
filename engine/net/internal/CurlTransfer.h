#pragma once
// One HTTP exchange run to its end with libcurl on the calling thread (the HTTP client's
// worker). The cancel flag is checked while the transfer runs, so a cancelled or abandoned
// request stops within a few tens of milliseconds.

#include "engine/net/HttpRequest.h"

#include <atomic>

namespace Lumo::Engine::Net::Internal
{

HttpResponse RunTransfer(const HttpRequest& i_Request, const std::atomic<bool>& i_Cancel);

} // namespace Lumo::Engine::Net::Internal
