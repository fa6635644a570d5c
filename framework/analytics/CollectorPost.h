#pragma once
// The uploader's HTTP POST to the analytics collector.

#include "framework/analytics/EventUploader.h"

namespace OrvaneSDKSlim
{

// POSTs with the body as newline-delimited JSON and answers the HTTP status (0: no answer).
CollectorPost HttpCollectorPost();

} // namespace OrvaneSDKSlim
