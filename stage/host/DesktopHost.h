#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "stage/host/HostBackend.h"

namespace stage::host {

// The host of the desktop runner: one in-process answer per (class path, method, signature).
// A call without an answer is skipped with a log line. An answer's result is what a bool
// call returns; void calls ignore it.
class DesktopHost : public HostBackend {
  public:
    using Answer = std::function<bool(const HostCall&)>;

    void on(const std::string& classPath, const std::string& method, const std::string& signature,
            Answer answer);
    bool handles(const std::string& classPath, const std::string& method,
                 const std::string& signature) const;

    void callVoid(const HostCall& call) override;
    bool callBool(const HostCall& call) override;

  private:
    bool dispatch(const HostCall& call, char returnType);

    using Key = std::tuple<std::string, std::string, std::string>;
    mutable std::mutex mutex_;
    std::map<Key, Answer> answers_;
};

}  // namespace stage::host
