#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "stage/host/HostBackend.h"

namespace stage::host {

// The host for tests: implements a chosen set of (class path, method) pairs and records every
// call in order, also those it lacks (marked skipped). "()Z"-style calls are answered with a
// configurable value.
class RecordingHost : public HostBackend {
  public:
    struct Call {
        std::string classPath;
        std::string method;
        std::string signature;
        std::vector<std::string> args;  // as argText() writes them
        bool skipped = false;
    };
    using Reaction = std::function<void(const HostCall&)>;

    void implement(const std::string& classPath, const std::string& method);
    // Every method of every class counts as implemented.
    void implementAll(bool all = true);
    // Answer of implemented bool methods (default false); per method overrides the default.
    void setBoolAnswer(bool answer);
    void setBoolAnswer(const std::string& classPath, const std::string& method, bool answer);
    // Run after an implemented method was recorded, e.g. to answer through an entry point.
    void onCall(const std::string& classPath, const std::string& method, Reaction reaction);

    std::vector<Call> calls() const;
    // Calls of `method` (any class) that were not skipped.
    size_t count(const std::string& method) const;
    void clear();

    void callVoid(const HostCall& call) override;
    bool callBool(const HostCall& call) override;

  private:
    bool record(const HostCall& call, char returnType, bool* answer);

    using Key = std::pair<std::string, std::string>;
    mutable std::mutex mutex_;
    std::set<Key> implemented_;
    bool all_ = false;
    bool defaultAnswer_ = false;
    std::map<Key, bool> answers_;
    std::map<Key, Reaction> reactions_;
    std::vector<Call> calls_;
};

}  // namespace stage::host
