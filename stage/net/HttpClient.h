#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "stage/net/HttpRequest.h"

namespace stage {

// GET client on libcurl. One worker thread fetches one request at a time in the order sent;
// each handler runs later on the rendering thread through Director::runOnMainThread. Only
// http:// and https:// addresses are fetched, also across redirects.
class HttpClient {
  public:
    static constexpr size_t kMaxBodyBytes = 8u * 1024u * 1024u;
    static constexpr long kMaxRedirects = 5;

    static HttpClient* getInstance();
    // Aborts the transfer in flight, drops queued requests, joins the worker; handlers of
    // requests sent before the reset never run.
    static void reset();

    void send(HttpRequest request);

    void setConnectTimeout(std::chrono::milliseconds timeout);
    void setTimeout(std::chrono::milliseconds timeout);  // whole request
    // Requests queued or in flight whose response has not been handed to the rendering thread.
    size_t pending() const;

    ~HttpClient();

  private:
    HttpClient();
    void run();
    HttpResponse fetch(const HttpRequest& request);
    void deliver(const HttpRequest& request, HttpResponse response);
    void shutdown();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<HttpRequest> queue_;
    size_t inFlight_ = 0;
    bool stopping_ = false;
    std::atomic<bool> abort_{false};
    std::thread worker_;
    void* multi_ = nullptr;  // the CURLM of the transfer in flight, woken by shutdown()
    std::chrono::milliseconds connectTimeout_{10000};
    std::chrono::milliseconds timeout_{60000};
    // Cleared on reset so that responses already queued for the rendering thread are dropped.
    std::shared_ptr<std::atomic<bool>> alive_;
};

}  // namespace stage
