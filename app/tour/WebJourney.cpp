/*
 * Lays out the browser walk as a list of steps and turns the played walk into JSON. webJourney
 * only builds steps; what depends on the stage at that moment sits in lambdas that run when their
 * step is reached. StepRecord gathers its text while the walk is played: add appends one finished
 * JSON object per step, and collectEffects reads on in the audio log from where it last stopped.
 * write takes in only what these two have gathered, so collectEffects has to run once more after
 * the last sound and before write.
 */
#include "tour/WebJourney.h"

#include <cxxabi.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <typeinfo>

#include "Game/swimming/CZQSCSwimming.h"
#include "Game/swimming/CZQSCSwimmingData.h"
#include "SceneNumbers.h"
#include "ZQMainLayer.h"
#include "ZQMarvoChooseLayerData.h"
#include "stage/stage.h"
#include "tour/Journeys.h"

namespace tour {

namespace {

// The swimming pool's first cabin door opened, and a screenshot `name` with the middle of the
// word board it shows as its point (where the browser compares the board's words).
std::vector<Step> poolBoard(const std::string& name) {
    std::vector<Step> steps = openHouse(scenes::kSwimming);
    append(steps,
           {wait(1.0), tap(swimming::kRoomPoints[0].x, 690), wait(1.0), then([name] {
                // The name is captured by value because this runs long after poolBoard has
                // returned.
                Step s = shot(name);
                stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
                auto* pool = scene && !scene->getChildren().empty()
                                 ? dynamic_cast<CZQSCSwimming*>(scene->getChildren().front().get())
                                 : nullptr;
                // Without a running pool the batch is null, the loop gets an empty list, and the
                // shot is still taken, with its point left at 0, 0.
                stage::SpriteBatchNode* boards = pool ? pool->getBoardBatch() : nullptr;
                for (const auto& board :
                     boards ? boards->getChildren() : std::vector<stage::Ptr<stage::Node>>{})
                    if (board->isVisible()) {
                        // The box is in the batch's space, so the batch converts its middle to
                        // world space. With several visible boards the last one sets the point.
                        const stage::Rect box = board->boundingBox();
                        const stage::Vec2 mid =
                            boards->convertToWorldSpace(stage::Vec2(box.getMidX(), box.getMidY()));
                        s.x = mid.x;
                        s.y = mid.y;
                    }
                return std::vector<Step>{s};
            }),
            wait(1.0)});
    append(steps, comeHome());
    return steps;
}

}  // namespace

std::vector<Step> webJourney() {
    std::vector<Step> steps;
    for (const marvomap::House& house : marvomap::kHouses) {
        append(steps, openHouse(house.scene));
        append(steps, comeHome());
    }
    // The pool's boards in Chinese; then the grown-ups' corner switches them to English, which
    // the pool shows after the reload.
    append(steps, poolBoard("pool-board-chinese"));
    append(steps, {tapHomeButton(ZQMainLayer::kTagParents), wait(0.5), answerGate(), wait(0.5),
                   shot("corner"), hostTap("English"), wait(0.3), hostTap("Close"), wait(0.5)});
    // The last house lies furthest along the map, so its saved offset is far from the start.
    append(steps, openHouse(std::end(marvomap::kHouses)[-1].scene));
    steps.push_back(reload([] {
        stage::Director::getInstance()->replaceScene(ZQMainLayer::scene(false));
        // Holds back the steps that follow until the new home screen takes input.
        return std::vector<Step>{wait(kIntroSeconds)};
    }));
    append(steps, openMap());
    append(steps, leaveMap());
    append(steps, poolBoard("pool-board-english"));
    return steps;
}

std::string sceneName() {
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return "";
    // Held by reference so that typeid gives the child's actual class, not stage::Node.
    const stage::Node& first = *scene->getChildren().front();
    int status = 0;
    // The demangled name is allocated with malloc, hence free as deleter. On failure the mangled
    // name is returned instead.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(first).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : typeid(first).name();
}

void StepRecord::add(const Step& step, long frame, const std::string& scene) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("frame");
    w.Int64(frame);
    w.Key("kind");
    w.String(kindName(step.kind));
    w.Key("x");
    w.Double(step.x);
    w.Key("y");
    w.Double(step.y);
    w.Key("scene");
    w.String(scene.c_str());
    w.Key("name");
    w.String(step.name.c_str());
    w.EndObject();
    // The comma goes before each object except the first, so the list never ends in one.
    steps_ += (steps_.empty() ? "\n  " : ",\n  ") + std::string(buffer.GetString());
}

void StepRecord::collectEffects() {
    const std::vector<stage::AudioCall>& calls = stage::AudioEngine::getInstance()->log();
    // For example, with 10 calls seen and a log of 4, reading restarts at 0 and takes in all 4.
    if (audioSeen_ > calls.size()) audioSeen_ = 0;  // the log was cleared
    for (; audioSeen_ < calls.size(); ++audioSeen_)
        if (calls[audioSeen_].op == "playEffect" && calls[audioSeen_].handle != 0)
            effects_.push_back(calls[audioSeen_].path);
}

bool StepRecord::write(const std::string& path) const {
    rapidjson::StringBuffer effects;
    rapidjson::Writer<rapidjson::StringBuffer> w(effects);
    w.StartArray();
    for (const std::string& e : effects_) w.String(e.c_str());
    w.EndArray();
    std::ofstream out(path);
    const stage::Size& design = stage::Director::getInstance()->getWinSize();
    out << "{\"design\": {\"width\": " << design.width << ", \"height\": " << design.height
        << "},\n\"steps\": [" << steps_ << "\n],\n\"effects\": " << effects.GetString() << "}\n";
    // Closing flushes the buffered text, so the result below also covers a failed last write, as
    // well as a file that did not open.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace tour
