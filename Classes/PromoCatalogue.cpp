/*
 * Turns a response body into icon addresses by walking one fixed path: the root object, "code",
 * "obj", the new-apps array, then "image_path" in each element. A wrong shape on the way down
 * gives nullopt, but an unusable element is only skipped, so a catalogue without usable elements
 * gives an empty vector.
 */
#include "PromoCatalogue.h"

#include <rapidjson/document.h>

#include "stage/base/Log.h"

namespace {

// UTF-8 of the catalogue's list of new apps.
constexpr const char* kNewAppsKey = "7:\xe6\x96\xb0\xe5\x93\x81\xe4\xb8\x8a\xe7\xba\xbf";

}  // namespace

std::optional<std::vector<std::string>> readPromoCatalogue(const char* body, size_t size) {
    rapidjson::Document doc;
    // Iterative: a deeply nested body must not exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(body, size);
    if (doc.HasParseError() || !doc.IsObject()) {
        stage::log("ZQHttpSingleton: the catalogue is not a JSON object");
        return std::nullopt;
    }
    auto code = doc.FindMember("code");
    // The code must be the JSON string "0"; a number 0 fails IsString(). The member test comes
    // first because the end iterator must not be dereferenced.
    if (code == doc.MemberEnd() || !code->value.IsString() ||
        std::string(code->value.GetString(), code->value.GetStringLength()) != "0") {
        stage::log("ZQHttpSingleton: the catalogue's code is not \"0\"");
        return std::nullopt;
    }
    auto obj = doc.FindMember("obj");
    if (obj == doc.MemberEnd() || !obj->value.IsObject()) {
        stage::log("ZQHttpSingleton: the catalogue has no object \"obj\"");
        return std::nullopt;
    }
    auto apps = obj->value.FindMember(kNewAppsKey);
    if (apps == obj->value.MemberEnd() || !apps->value.IsArray()) {
        stage::log("ZQHttpSingleton: the catalogue has no list of new apps");
        return std::nullopt;
    }
    std::vector<std::string> addresses;
    for (const rapidjson::Value& app : apps->value.GetArray()) {
        if (!app.IsObject()) continue;
        auto path = app.FindMember("image_path");
        if (path == app.MemberEnd() || !path->value.IsString()) continue;
        // Copied out, because the parsed strings die with doc.
        addresses.emplace_back(path->value.GetString(), path->value.GetStringLength());
    }
    return addresses;
}
