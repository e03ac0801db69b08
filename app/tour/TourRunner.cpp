/*
 * Carries out tour steps against the headless game: inputs go in through the pointer layer, frames
 * are run, and the outcome is logged. Time is counted in frames run, not read from a clock, so log
 * times and input times follow the game. Steps may produce further steps, which are played in
 * place before the next one. A step that fails sets a flag and the tour continues; finish()
 * reports it at the end. When a record is attached, inputs are noted before they are delivered,
 * with the scene and frame they meet.
 */
#include "tour/TourRunner.h"

#include <cmath>
#include <cstdio>

#include "host/HostOverlay.h"
#include "stage/audio/AudioEngine.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"
#include "stage/core/Director.h"
#include "stage/io/UserDefault.h"
#include "stage/platform/HeadlessRunner.h"
#include "tour/WebJourney.h"

namespace tour {

namespace {
// The shown picture of the host's overlay whose text is `text`, depth first.
stage::Node* hostPicture(stage::Node* node, const std::string& text) {
    // A hidden node ends the search of its whole branch, so text on a closed part of the overlay
    // cannot be found.
    if (!node || !node->isVisible()) return nullptr;
    if (node->getName() == text) return node;
    for (const auto& child : node->getChildren())
        if (stage::Node* found = hostPicture(child.get(), text)) return found;
    return nullptr;
}

std::string point(const Step& s) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g) finger %d", s.x, s.y, s.id);
    return text;
}
}  // namespace

TourRunner::TourRunner(stage::HeadlessRunner& runner, EventLog& events, std::string outDir)
    : runner_(runner), events_(events), outDir_(std::move(outDir)) {
    stage::AudioEngine::setRecording(true);  // the event log and the browser walk read the calls
}

void TourRunner::frames(int n) {
    for (int i = 0; i < n; ++i) {
        // One frame at a time, with the time set before the audio is collected, so that a sound is
        // logged at the frame in which it was picked up and not at the end of a long wait.
        runner_.step(1);
        events_.setTime(runner_.framesRun() * static_cast<double>(stage::HeadlessRunner::kStep));
        events_.collectAudio();
        if (record_) record_->collectEffects();
    }
}

double TourRunner::inputMs() const {
    return runner_.framesRun() * 1000.0 * stage::HeadlessRunner::kStep;
}

void TourRunner::markScene() {
    const std::string scene = sceneName();
    if (!record_ || scene == markedScene_) return;
    // Set before the screenshot is played. That shot comes back through note(), which does not
    // call markScene() for shots, so the two do not call each other endlessly.
    markedScene_ = scene;
    char name[96];
    std::snprintf(name, sizeof name, "%02d-%s", ++marks_, scene.c_str());
    play(shot(name));
}

void TourRunner::note(const Step& step) {
    if (!record_) return;
    // The scene's picture is taken here, before the input is delivered, and so shows the scene
    // untouched. Shots and reloads are excluded: a shot would recurse.
    if (step.kind != Step::Kind::Shot && step.kind != Step::Kind::Reload) markScene();
    // Frames are counted from the last reload, so each page load has its own count from zero.
    record_->add(step, static_cast<long>(runner_.framesRun()) - frameBase_, sceneName());
}

void TourRunner::run(const std::vector<Step>& steps) {
    for (const Step& step : steps) play(step);
}

void TourRunner::play(const Step& s) {
    stage::Director* director = stage::Director::getInstance();
    const stage::Vec2 p(s.x, s.y);
    switch (s.kind) {
        case Step::Kind::Tap:
            note(s);
            events_.add("step", "tap " + point(s));
            // Down and up arrive with the same time and no frame between them; the game handles
            // both in the frame that follows. A longer hold needs Press, Wait and Release.
            pointers_.fingerDown(s.id, p, inputMs());
            pointers_.fingerUp(s.id, p, inputMs());
            frames(1);
            break;
        case Step::Kind::Press:
            note(s);
            events_.add("step", "press " + point(s));
            pointers_.fingerDown(s.id, p, inputMs());
            frames(1);
            break;
        case Step::Kind::Move:
            note(s);
            pointers_.fingerMoved(s.id, p);
            frames(1);
            break;
        case Step::Kind::Release:
            note(s);
            events_.add("step", "release " + point(s));
            pointers_.fingerUp(s.id, p, inputMs());
            frames(1);
            break;
        case Step::Kind::Back:
            events_.add("step", "back");
            director->dispatchBackKey();
            frames(1);
            break;
        case Step::Kind::Seed:
            events_.add("step", "seed " + std::to_string(s.seed));
            stage::Random::seed(s.seed);
            break;
        case Step::Kind::Wait:
            // Rounded to whole frames at 60 per second: 0.2 s is 12 frames. Zero or negative
            // seconds run none.
            frames(s.seconds > 0 ? static_cast<int>(std::lround(s.seconds * 60)) : 0);
            break;
        case Step::Kind::Then:
            // The function is called now, not when the list was built, so it can look at what is
            // on stage. Its steps may contain further Then steps.
            if (s.then) run(s.then());
            break;
        case Step::Kind::Reload:
            events_.add("step", "reload");
            // Noted before the base moves, so the reload itself is counted from the old one. With
            // a reload at frame 500 from base 0, it is noted at 500 and an input at frame 560 at
            // 60.
            note(s);
            frameBase_ = static_cast<long>(runner_.framesRun());
            // Forgetting the scene makes the first input after the reload take a new picture, even
            // if the scene has the same name as before.
            markedScene_.clear();
            if (s.then) run(s.then());
            break;
        case Step::Kind::HostTap: {
            stage::Node* found = hostPicture(director->getNotificationNode(), s.name);
            if (!found) {
                stage::log("tour: nothing reads \"%s\" on the host's screen", s.name.c_str());
                failed_ = true;
                break;
            }
            // A node's position is in its parent's coordinates, so the parent does the conversion
            // to the screen point the finger needs.
            const stage::Vec2 w = found->getParent()->convertToWorldSpace(found->getPosition());
            note(s);
            events_.add("step", "host tap \"" + s.name + "\"");
            pointers_.fingerDown(0, w, inputMs());
            pointers_.fingerUp(0, w, inputMs());
            frames(1);
            break;
        }
        case Step::Kind::Gate: {
            auto* overlay = dynamic_cast<desktop::HostOverlay*>(director->getNotificationNode());
            if (!overlay || !overlay->gate()) {
                stage::log("tour: no grown-ups' gate to answer");
                failed_ = true;
                break;
            }
            note(s);
            events_.add("step", "gate answered");
            // The gate supplies its own answer, so the step works whatever question is shown.
            overlay->answerGate(overlay->gate()->answer());
            frames(1);
            break;
        }
        case Step::Kind::Setting:
            events_.add("step", "setting " + s.name + " = " + std::to_string(s.id));
            // The step's id field doubles as the integer to store.
            stage::UserDefault::getInstance()->setIntegerForKey(s.name, s.id);
            break;
        case Step::Kind::Random:
            events_.add("step", "random: " + std::to_string(s.values.size()) + " values queued");
            stage::Random::script(s.values);
            break;
        case Step::Kind::Shot: {
            const std::string path = outDir_ + "/" + s.name + ".png";
            note(s);
            if (runner_.screenshot(path)) {
                events_.add("shot", s.name + ".png");
                shots_.push_back({s.name, path});
            } else {
                events_.add("shot", s.name + ".png FAILED");
                stage::log("tour: screenshot %s failed", s.name.c_str());
                failed_ = true;
            }
            break;
        }
    }
}

// Both files are attempted even after an earlier failure, so a failed tour still leaves its
// contact sheet and log to examine.
bool TourRunner::finish() {
    bool ok = !failed_;
    if (!ContactSheet::write(outDir_ + "/" + kContactSheet, shots_)) ok = false;
    if (!events_.write(outDir_ + "/" + kEventLog)) ok = false;
    return ok;
}

}  // namespace tour
