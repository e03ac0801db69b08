#include "stage/base/Singletons.h"

#include <mutex>
#include <vector>

namespace stage {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::function<void()>> resets;
};

Registry& registry() {
    static Registry* r = new Registry;  // outlives every static that registers
    return *r;
}

}  // namespace

void registerSingletonReset(std::function<void()> reset) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.resets.push_back(std::move(reset));
}

void resetAllSingletons() {
    std::vector<std::function<void()>> resets;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        resets = r.resets;
    }
    // Later singletons may lean on earlier ones (a client posting to the director), so they go
    // first.
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace stage
