/*
 * Queues GET requests and works through them on a single thread, which the first send starts. A
 * request goes from send into queue_, is taken out by run, turned into an HttpResponse by fetch
 * and passed on by deliver. mutex_ guards the queue, the timeouts, the in-flight count and multi_,
 * but is not held while a transfer runs. Shutting down sets the flags first, then wakes the worker
 * wherever it waits, then joins it.
 */
#include "stage/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "stage/base/Log.h"
#include "stage/base/Singleton.h"
#include "stage/core/Director.h"

namespace stage {

namespace {

// Locked: the worker thread and the caller may both ask for it.
using Instance = Singleton<HttpClient, true>;

constexpr const char* kAllowedProtocols = "http,https";

// Only an explicit http or https scheme is fetched; curl would otherwise guess one.
bool hasWebScheme(const std::string& url) {
    auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

// Filled by writeBody on the worker. overCap tells the size limit apart from other write errors,
// which curl reports with the same code.
struct Transfer {
    std::vector<char> body;
    bool overCap = false;
};

// curl calls this once per received chunk, so the cap is tested against the running total. A body
// of exactly 8388608 bytes passes; one byte more ends the transfer. This also covers answers that
// do not announce their length.
size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (transfer->body.size() + bytes > HttpClient::kMaxBodyBytes) {
        transfer->overCap = true;
        return 0;  // makes curl abort with a write error
    }
    transfer->body.insert(transfer->body.end(), data, data + bytes);
    return bytes;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    // The director first: resets run in reverse order of registration, so the worker is joined
    // before the director it posts to goes away.
    Director::getInstance();
    return Instance::get([] { return new HttpClient; });
}

void HttpClient::reset() {
    Instance::reset();  // the destructor joins the worker
}

HttpClient::HttpClient() : alive_(std::make_shared<std::atomic<bool>>(true)) {
    // A function-local static, so curl is initialised once per process, even when a client is
    // created again after a reset, and before any worker of this class exists.
    static const CURLcode globalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (globalInit != CURLE_OK)
        log("HttpClient: curl_global_init failed: %s", curl_easy_strerror(globalInit));
}

HttpClient::~HttpClient() {
    shutdown();
}

void HttpClient::shutdown() {
    // Responses already posted to the rendering thread check this flag and then skip their
    // handlers.
    alive_->store(false);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    // Set before multi_ is looked at. fetch publishes multi_ and only then tests abort_, so either
    // the wakeup below reaches its poll or fetch sees the flag first; neither order leaves the
    // join waiting on a slow server.
    abort_.store(true);
    {
        // fetch clears multi_ under this lock before freeing the handle, so it cannot vanish
        // during the wakeup.
        std::lock_guard<std::mutex> lock(mutex_);
        if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
    wake_.notify_all();
    // Not joinable when nothing was ever sent.
    if (worker_.joinable()) worker_.join();
}

void HttpClient::setConnectTimeout(std::chrono::milliseconds timeout) {
    std::lock_guard<std::mutex> lock(mutex_);
    connectTimeout_ = timeout;
}

void HttpClient::setTimeout(std::chrono::milliseconds timeout) {
    std::lock_guard<std::mutex> lock(mutex_);
    timeout_ = timeout;
}

// With two requests queued and one being fetched this returns 3; inFlight_ is only 0 or 1.
size_t HttpClient::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size() + inFlight_;
}

void HttpClient::send(HttpRequest request) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Dropped silently: the handler is not called.
    if (stopping_) return;
    queue_.push_back(std::move(request));
    // Started under the lock, so two callers cannot both create a worker; the new thread waits in
    // run until send releases the mutex.
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    wake_.notify_one();
}

void HttpClient::run() {
    for (;;) {
        HttpRequest request;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // The condition is tested before sleeping, so a request queued before the worker got
            // here is not missed.
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            request = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so pending never misses the request in between.
            inFlight_ = 1;
        }
        HttpResponse response = fetch(request);
        if (abort_.load()) return;  // reset during the transfer: nobody waits for it
        deliver(request, std::move(response));
    }
}

// Failures come back as a response with succeed false and the reason in errorBuffer.
HttpResponse HttpClient::fetch(const HttpRequest& request) {
    HttpResponse response;
    response.tag = request.tag;
    response.url = request.url;
    if (!hasWebScheme(request.url)) {
        response.errorBuffer = "unsupported protocol: only http and https addresses are fetched";
        return response;
    }
    long connectMs, totalMs;
    {
        // Copied once, so a changed timeout applies from the next request on.
        std::lock_guard<std::mutex> lock(mutex_);
        connectMs = static_cast<long>(connectTimeout_.count());
        totalMs = static_cast<long>(timeout_.count());
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (!easy || !multi) {
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        response.errorBuffer = "curl initialisation failed";
        return response;
    }
    Transfer transfer;
    // curl writes here and into transfer during the transfer, so both must outlive the easy
    // handle. The leading zero marks "no message".
    char errors[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    // hasWebScheme sees only the first address; this holds redirect targets to the same two
    // schemes.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalMs);
    // Refuses early when the server announces a larger length; writeBody catches the rest.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    // Keeps curl from using signals for its timeouts, which is unsuitable on a worker thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errors);
    curl_multi_add_handle(multi, easy);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        multi_ = multi;
    }

    // A multi handle so that reset() can interrupt a transfer at once instead of waiting for it.
    CURLcode result = CURLE_OK;
    for (;;) {
        int running = 0;
        CURLMcode status = curl_multi_perform(multi, &running);
        if (status != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        // Zero means the one transfer has ended, well or badly; its actual result is in the
        // message queue.
        if (running == 0) {
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE) result = message->data.result;
            break;
        }
        if (abort_.load()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        // Sleeps until there is socket activity, a wakeup from shutdown or at most one second.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        if (abort_.load()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
    }
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.responseCode);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        multi_ = nullptr;
    }
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);

    // Tested first, as the plain result would only say that writing failed.
    if (transfer.overCap || result == CURLE_FILESIZE_EXCEEDED) {
        response.errorBuffer = "response body over 8 MiB";
        return response;  // no partial body
    }
    // Kept for failures too: a 404 still carries its error page.
    response.body = std::move(transfer.body);
    if (result != CURLE_OK) {
        // The buffer can be empty, for example when the loop itself set the result.
        response.errorBuffer = errors[0] ? errors : curl_easy_strerror(result);
    } else if (response.responseCode < 200 || response.responseCode > 299) {
        response.errorBuffer = "HTTP status " + std::to_string(response.responseCode);
    } else {
        response.succeed = true;
    }
    return response;
}

}  // namespace stage
