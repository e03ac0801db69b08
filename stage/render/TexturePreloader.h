#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "stage/base/Ptr.h"
#include "stage/render/DecodedPixels.h"
#include "stage/render/Texture2D.h"

namespace stage {

// Gets pictures ready before a scene's first frame: decodes them on a worker thread and uploads
// them on the rendering thread a few at a time (pump), so that no frame carries them all. What
// is preloaded stays in the texture cache for the scene that asks for it next.
class TexturePreloader {
  public:
    // Picture files (asset paths) to preload; their textures are made by the cache as pump()
    // reaches them. With no GL context alive nothing is preloaded (nothing would be drawn).
    explicit TexturePreloader(std::vector<std::string> paths);
    // Textures already made (the ones a built scene holds).
    explicit TexturePreloader(std::vector<Ptr<Texture2D>> textures);
    // Stops the worker; what is not uploaded yet is left for the first draw.
    ~TexturePreloader();
    TexturePreloader(const TexturePreloader&) = delete;
    TexturePreloader& operator=(const TexturePreloader&) = delete;

    // Rendering thread: loads and uploads until `budgetSeconds` are spent (one band of rows at
    // least when a picture is ready; a big one takes several frames). True when everything is
    // uploaded.
    bool pump(double budgetSeconds);
    bool done() const;
    // Rendering thread: drops the pictures nobody took (only the cache and this hold them) from
    // the cache, and ends the preload.
    void releaseUnused();

    size_t uploadedCount() const { return uploaded_; }
    // Pictures this preload has put in the cache and holds.
    size_t heldCount() const { return textures_.size(); }

  private:
    struct Decoded {
        Ptr<Texture2D> texture;
        DecodedPixels pixels;
    };
    void startWorker();
    void stopWorker();
    void work();
    // Rendering thread: the next decoded picture (decoded here when there is no worker).
    bool nextDecoded(Decoded* d);
    // Rendering thread: makes the textures of the next paths and hands them to the worker.
    void feed(double deadline);

    std::vector<std::string> paths_;
    size_t nextPath_ = 0;
    std::vector<Ptr<Texture2D>> textures_;  // every texture handed out, held until released
    Ptr<Texture2D> uploading_;              // going up a band at a time
    size_t uploaded_ = 0;
    size_t skipped_ = 0;  // undecodable, or already on the GPU

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Ptr<Texture2D>> toDecode_;
    std::deque<Decoded> decoded_;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace stage
