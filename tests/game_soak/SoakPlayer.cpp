#include "SoakPlayer.h"

#include <algorithm>

#include "HostEntryPoints.h"
#include "SKLoading.h"
#include "StandardFade.h"
#include "stage/core/Scene.h"
#include "stage/render/TextureCache.h"

namespace soak {

namespace {

// Catalogue ids the host may send: the four games and some it never should.
constexpr int kCatalogueIds[] = {66, 67, 68, 73, 70, 0, -1, 1000000};
constexpr double kSettleSeconds = 6;  // a fade, the loading backdrop and some slack

}  // namespace

SoakPlayer::SoakPlayer(harness::Scenario& s, int sceneNumber, uint32_t seed)
    : s_(s), scene_(sceneNumber), random_(seed) {}

bool SoakPlayer::onTarget() const {
    const auto target = target_.lock();
    return target && target.get() == static_cast<void*>(s_.runningScene());
}

// Runs frames until a scene other than a transition or the loading screen is on stage.
bool SoakPlayer::settle() {
    for (int frame = 0; frame < kSettleSeconds * 60; ++frame) {
        stage::Scene* scene = s_.runningScene();
        if (!scene) return false;
        const bool loading = !scene->getChildren().empty() &&
                             dynamic_cast<SKLoading*>(scene->getChildren().front().get());
        if (!scene->isTransition() && !loading) return true;
        s_.frames(1);
    }
    return false;
}

bool SoakPlayer::open() {
    s_.deliver([this] { StandardFade::replaceScene(scene_); });
    // A host request now and then while the fade runs.
    if (below(8) == 0) hostRequest();
    if (!settle()) return false;
    if (!target_.lock() || !onTarget()) {
        // Reached by a request of the host (or a fallback) instead: open ours once more.
        s_.deliver([this] { StandardFade::replaceScene(scene_); });
        if (!settle()) return false;
    }
    stage::Scene* scene = s_.runningScene();
    target_ = scene->shared_from_this();
    ++figures_.visits;
    return true;
}

void SoakPlayer::hostRequest() {
    ++figures_.hostRequests;
    if (below(4) == 0) {
        s_.deliver([] { nativeToStarGame(); });
    } else {
        const int id = kCatalogueIds[below(static_cast<int>(std::size(kCatalogueIds)))];
        s_.deliver([id] { nativeOpenLevel(id); });
    }
}

void SoakPlayer::oneEvent() {
    ++figures_.events;
    const int roll = below(1000);
    if (roll < 450) {
        s_.tap(x(), y());
    } else if (roll < 650) {
        s_.drag(stage::Vec2(x(), y()), stage::Vec2(x(), y()), 2 + below(12));
    } else if (roll < 750) {
        // A finger held down a while, then lifted or lost.
        const float px = x(), py = y();
        s_.press(px, py);
        s_.frames(below(90));
        if (below(5) == 0)
            s_.cancel(px, py);
        else
            s_.release(px, py);
    } else if (roll < 850) {
        // Two or three fingers at once, moving, lifted in any order.
        const int fingers = 2 + below(2);
        float px[3], py[3];
        for (int f = 0; f < fingers; ++f) s_.press(px[f] = x(), py[f] = y(), harness::Finger{f});
        for (int step = 0; step < 4; ++step)
            for (int f = 0; f < fingers; ++f)
                s_.move(px[f] += below(81) - 40, py[f] += below(81) - 40, harness::Finger{f});
        for (int f = fingers - 1; f >= 0; --f) s_.release(px[f], py[f], harness::Finger{f});
    } else if (roll < 870) {
        s_.back();
    } else if (roll < 880) {
        s_.enterBackground();
        s_.frames(below(60));
        s_.enterForeground();
    } else if (roll < 886) {
        hostRequest();
    } else {
        s_.frames(1 + below(120));  // the child watches
    }
    s_.frames(1 + below(12));
}

void SoakPlayer::measure() {
    size_t nodes = 0;
    s_.visit([&](stage::Node*) { ++nodes; });
    figures_.peakNodes = std::max(figures_.peakNodes, nodes);
    figures_.peakTextures = std::max(figures_.peakTextures, stage::TextureCache::liveCount());
    figures_.peakTextureBytes =
        std::max(figures_.peakTextureBytes, stage::TextureCache::liveBytes());
}

bool SoakPlayer::play(double minutes) {
    startFrame_ = s_.frameCount();
    const unsigned end = startFrame_ + static_cast<unsigned>(minutes * 60 * 60);
    unsigned nextMeasure = 0;
    while (s_.frameCount() < end) {
        if (!onTarget()) {
            if (!settle()) {
                failure_ = "the game did not settle on a scene after leaving the scene";
                return false;
            }
            if (!open()) {
                failure_ = "the scene did not come on stage again";
                return false;
            }
        }
        oneEvent();
        if (!s_.runningScene()) {
            failure_ = "nothing on stage";
            return false;
        }
        if (s_.frameCount() >= nextMeasure) {
            measure();
            nextMeasure = s_.frameCount() + 30;
        }
        if (s_.audio().size() > 5000) s_.clearAudio();
        if (figures_.events % 500 == 0) s_.host().clear();
    }
    figures_.simulatedMinutes = (s_.frameCount() - startFrame_) / 3600.0;
    return true;
}

}  // namespace soak
