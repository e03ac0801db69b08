#include "tour/WebJourney.h"

#include <cxxabi.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <typeinfo>

#include "SceneNumbers.h"
#include "ZQMainLayer.h"
#include "ZQMarvoChooseLayerData.h"
#include "stage/stage.h"
#include "tour/Journeys.h"

namespace tour {

std::vector<Step> webJourney() {
    std::vector<Step> steps;
    for (const marvomap::House& house : marvomap::kHouses) {
        append(steps, openHouse(house.scene));
        append(steps, comeHome());
    }
    // The last house lies furthest along the map, so its saved offset is far from the start.
    append(steps, openHouse(std::end(marvomap::kHouses)[-1].scene));
    steps.push_back(reload([] {
        stage::Director::getInstance()->replaceScene(ZQMainLayer::scene(false));
        return std::vector<Step>{wait(kIntroSeconds)};
    }));
    append(steps, openMap());
    append(steps, leaveMap());
    return steps;
}

std::string sceneName() {
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return "";
    const stage::Node& first = *scene->getChildren().front();
    int status = 0;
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
    steps_ += (steps_.empty() ? "\n  " : ",\n  ") + std::string(buffer.GetString());
}

void StepRecord::collectEffects() {
    const std::vector<stage::AudioCall>& calls = stage::AudioEngine::getInstance()->log();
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
    out.close();
    return static_cast<bool>(out);
}

}  // namespace tour
