/*
 * Publishes the named, visible nodes of the director's notification overlay to the page as JSON.
 * Each frame rebuilds the text, but only a changed one crosses into JavaScript.
 */
#include "HostTexts.h"

#include <emscripten.h>

#include <cstdio>

#include "stage/core/Director.h"
#include "stage/core/Node.h"

// clang-format off
EM_JS(void, seaside_host_texts, (const char* json), {
    window.seasideHost = JSON.parse(UTF8ToString(json));
});
// clang-format on

namespace web {

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// A hidden node hides its whole subtree. Positions are relative to the parent, so the parent
// converts them, and a node without one is not listed.
void collect(const stage::Node* node, std::string* json) {
    if (!node->isVisible()) return;
    if (!node->getName().empty() && node->getParent()) {
        const stage::Vec2 p = node->getParent()->convertToWorldSpace(node->getPosition());
        char at[64];
        std::snprintf(at, sizeof at, ",\"x\":%.1f,\"y\":%.1f}", p.x, p.y);
        *json += (json->size() > 1 ? "," : "") + std::string("{\"text\":") +
                 quoted(node->getName()) + at;
    }
    for (const auto& child : node->getChildren()) collect(child.get(), json);
}

}  // namespace

void HostTexts::frameDone() {
    std::string json = "[";
    if (const stage::Node* overlay = stage::Director::getInstance()->getNotificationNode())
        collect(overlay, &json);
    json += "]";
    // An absent or empty overlay gives "[]", so texts that vanish are cleared from the page too.
    if (json == last_) return;
    last_ = json;
    seaside_host_texts(json.c_str());
}

}  // namespace web
