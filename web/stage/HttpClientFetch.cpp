// The browser's HttpClient: the same interface as the curl one, on emscripten_fetch. There is no
// worker thread: requests run one at a time in the order sent, the browser fetching them while
// the main loop goes on, and each handler still runs through Director::runOnMainThread.
#include <emscripten/fetch.h>

#include <cstring>

#include "stage/base/Log.h"
#include "stage/base/Singleton.h"
#include "stage/core/Director.h"
#include "stage/net/HttpClient.h"

namespace stage {

namespace {

// What a callback needs even after a reset dropped the client it belonged to.
struct FetchContext {
    HttpClient* client;
    std::shared_ptr<std::atomic<bool>> alive;
    HttpRequest request;
};

}  // namespace

HttpClient* HttpClient::getInstance() {
    // The director first: resets run in reverse order of registration, so the client goes
    // before the director its handlers post to.
    Director::getInstance();
    return Singleton<HttpClient>::get([] { return new HttpClient; });
}

void HttpClient::reset() {
    Singleton<HttpClient>::reset();
}

HttpClient::HttpClient() : alive_(std::make_shared<std::atomic<bool>>(true)) {}

HttpClient::~HttpClient() {
    shutdown();
}

void HttpClient::shutdown() {
    alive_->store(false);
    stopping_ = true;
    queue_.clear();
    // A fetch in flight is left to finish: its callback owns it and sees `alive` false.
}

void HttpClient::setConnectTimeout(std::chrono::milliseconds timeout) {
    connectTimeout_ = timeout;  // the browser has no separate connect timeout
}

void HttpClient::setTimeout(std::chrono::milliseconds timeout) {
    timeout_ = timeout;
}

size_t HttpClient::pending() const {
    return queue_.size() + inFlight_;
}

void HttpClient::send(HttpRequest request) {
    if (stopping_) return;
    queue_.push_back(std::move(request));
    if (!inFlight_) run();
}

// Starts the next queued request.
void HttpClient::run() {
    if (stopping_ || queue_.empty()) return;
    auto* context = new FetchContext{this, alive_, std::move(queue_.front())};
    queue_.pop_front();
    inFlight_ = 1;

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(timeout_.count());
    attr.userData = context;
    auto finished = [](emscripten_fetch_t* fetch) {
        auto* context = static_cast<FetchContext*>(fetch->userData);
        HttpResponse response;
        response.responseCode = fetch->status;
        response.succeed = fetch->status >= 200 && fetch->status < 300 &&
                           fetch->numBytes <= HttpClient::kMaxBodyBytes;
        if (response.succeed) {
            response.body.assign(fetch->data, fetch->data + fetch->numBytes);
        } else {
            response.errorBuffer = fetch->numBytes > HttpClient::kMaxBodyBytes
                                       ? "body too large"
                                       : (fetch->statusText[0] ? fetch->statusText : "no answer");
        }
        emscripten_fetch_close(fetch);
        if (context->alive->load()) {
            context->client->multi_ = nullptr;
            context->client->deliver(context->request, std::move(response));
            context->client->run();
        }
        delete context;
    };
    attr.onsuccess = finished;
    attr.onerror = finished;
    multi_ = emscripten_fetch(&attr, context->request.url.c_str());  // the fetch in flight
}

HttpResponse HttpClient::fetch(const HttpRequest&) {
    return HttpResponse();  // unused here: run() fetches asynchronously
}

}  // namespace stage
