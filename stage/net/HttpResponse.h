#pragma once

#include <string>
#include <vector>

namespace stage {

// The outcome of one GET. `succeed` is true only when the transfer completed and the status is
// 2xx; `responseCode` is 0 when no HTTP answer arrived.
struct HttpResponse {
    bool succeed = false;
    long responseCode = 0;
    std::vector<char> body;
    std::string errorBuffer;  // empty on success
    std::string tag;
    std::string url;

    std::string bodyText() const { return std::string(body.begin(), body.end()); }
};

}  // namespace stage
