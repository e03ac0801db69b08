#include "stage/render/TexturePreloader.h"

#include <chrono>

#include "stage/render/GlContext.h"
#include "stage/render/TextureCache.h"

namespace stage {

namespace {

// Decoded pictures waiting for their upload: enough to keep the worker ahead without holding
// a scene's worth of pixels at once.
constexpr size_t kMaxWaiting = 4;
// A big picture goes up in bands of about this many bytes, so that one frame carries only a part
// of it.
constexpr size_t kUploadStepBytes = size_t(512) << 10;

// A browser page built without threads decodes on the rendering thread, within pump's budget.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWorkerThread = false;
#else
constexpr bool kWorkerThread = true;
#endif

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

TexturePreloader::TexturePreloader(std::vector<std::string> paths) {
    if (GlContext::liveGeneration() != 0) paths_ = std::move(paths);
}

TexturePreloader::TexturePreloader(std::vector<Ptr<Texture2D>> textures) {
    if (GlContext::liveGeneration() == 0) return;
    for (auto& t : textures) {
        if (!t || !t->needsUpload()) continue;
        textures_.push_back(t);
        toDecode_.push_back(std::move(t));
    }
    if (!toDecode_.empty()) startWorker();
}

TexturePreloader::~TexturePreloader() {
    stopWorker();
}

void TexturePreloader::startWorker() {
    if (kWorkerThread && !worker_.joinable()) worker_ = std::thread([this] { work(); });
}

void TexturePreloader::stopWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

// Worker thread: reads only the texture's encoded bytes and name, which never change.
void TexturePreloader::work() {
    for (;;) {
        Ptr<Texture2D> next;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] {
                return stop_ || (!toDecode_.empty() && decoded_.size() < kMaxWaiting);
            });
            if (stop_) return;
            next = std::move(toDecode_.front());
            toDecode_.pop_front();
        }
        Decoded d;
        d.texture = next;
        const std::vector<unsigned char>& file = next->fileData();
        d.pixels = DecodedPixels::decode(file.data(), file.size(), next->name());
        {
            std::lock_guard<std::mutex> lock(mutex_);
            decoded_.push_back(std::move(d));
        }
    }
}

void TexturePreloader::feed(double deadline) {
    bool fed = false;
    while (nextPath_ < paths_.size() && (!fed || now() < deadline)) {
        auto tex = TextureCache::getInstance()->addImage(paths_[nextPath_++]);
        if (!tex || !tex->needsUpload()) continue;
        textures_.push_back(tex);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            toDecode_.push_back(std::move(tex));
        }
        fed = true;
    }
    if (fed) {
        startWorker();
        wake_.notify_all();
    }
}

bool TexturePreloader::pump(double budgetSeconds) {
    if (done()) return true;
    const double deadline = now() + budgetSeconds;
    feed(deadline);
    bool any = false;
    while (!any || now() < deadline) {
        if (!uploading_) {
            Decoded d;
            if (!nextDecoded(&d)) break;
            // One that failed to decode is left to its first draw, which logs why.
            if (d.pixels.empty()) {
                ++skipped_;
                any = true;
                continue;
            }
            d.texture->adoptDecoded(std::move(d.pixels));
            uploading_ = std::move(d.texture);
        }
        any = true;
        if (uploading_->uploadSome(kUploadStepBytes)) {
            uploading_.reset();
            ++uploaded_;
        }
    }
    return done();
}

bool TexturePreloader::nextDecoded(Decoded* d) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!decoded_.empty()) {
            *d = std::move(decoded_.front());
            decoded_.pop_front();
        } else if (!kWorkerThread && !toDecode_.empty()) {
            d->texture = std::move(toDecode_.front());
            toDecode_.pop_front();
        } else {
            return false;
        }
    }
    if (kWorkerThread) {
        wake_.notify_all();
    } else {
        const std::vector<unsigned char>& file = d->texture->fileData();
        d->pixels = DecodedPixels::decode(file.data(), file.size(), d->texture->name());
    }
    return true;
}

bool TexturePreloader::done() const {
    return nextPath_ >= paths_.size() && uploaded_ + skipped_ >= textures_.size();
}

void TexturePreloader::releaseUnused() {
    stopWorker();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        toDecode_.clear();
        decoded_.clear();
    }
    uploading_.reset();  // a part-uploaded one finishes at its first draw
    auto* cache = TextureCache::getInstance();
    for (auto& t : textures_)
        if (t.use_count() == 2 && !cache->isKept(t))  // the cache and this list alone
            cache->removeTexture(t);
    textures_.clear();
    paths_.clear();
    nextPath_ = 0;
    uploaded_ = skipped_ = 0;
}

}  // namespace stage
