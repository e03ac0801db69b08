#pragma once

#include <functional>
#include <string>

#include "stage/net/HttpResponse.h"

namespace stage {

// One GET: the address, a tag handed back in the response, and the handler that receives the
// response on the rendering thread.
struct HttpRequest {
    using Handler = std::function<void(const HttpResponse&)>;

    std::string url;
    std::string tag;
    Handler onResponse;
};

}  // namespace stage
