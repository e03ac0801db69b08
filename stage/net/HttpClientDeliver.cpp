// How an answer reaches its handler, the same for the curl and the browser back ends.
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/net/HttpClient.h"

namespace stage {

void HttpClient::deliver(const HttpRequest& request, HttpResponse response) {
    response.tag = request.tag;
    response.url = request.url;
    if (!response.succeed)
        log("HttpClient: GET %s failed: %s", request.url.c_str(), response.errorBuffer.c_str());
    if (request.onResponse) {
        Director::getInstance()->runOnMainThread(
            [alive = alive_, handler = request.onResponse, response = std::move(response)] {
                if (alive->load()) handler(response);
            });
    }
    std::lock_guard<std::mutex> lock(mutex_);
    inFlight_ = 0;
}

}  // namespace stage
