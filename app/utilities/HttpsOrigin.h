#pragma once

#include <string>

namespace tessel {

// The origin ("https://host[:port]") that requests may be sent to, without trailing slashes: https with a
// host, or plain http to this machine ("http://127.0.0.1" or "http://localhost", with or without a
// port), where tests and developer servers run. Empty when the origin is not acceptable.
std::string CheckedHttpsOrigin(const std::string& origin);

// Whether a full address (origin, path and query) starts with an acceptable origin.
bool IsHttpsOrLoopbackUrl(const std::string& url);

}  // namespace tessel
