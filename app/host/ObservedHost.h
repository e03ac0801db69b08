#pragma once

#include <functional>
#include <memory>

#include "stage/host/HostBackend.h"

namespace desktop {

// Passes every host call on to another backend and tells an observer about it first (the
// tour's event log).
class ObservedHost : public stage::host::HostBackend {
  public:
    using Observer = std::function<void(const stage::host::HostCall&)>;
    ObservedHost(std::shared_ptr<stage::host::HostBackend> inner, Observer observer)
        : inner_(std::move(inner)), observer_(std::move(observer)) {}

    void callVoid(const stage::host::HostCall& call) override {
        if (observer_) observer_(call);
        inner_->callVoid(call);
    }
    bool callBool(const stage::host::HostCall& call) override {
        if (observer_) observer_(call);
        return inner_->callBool(call);
    }

  private:
    std::shared_ptr<stage::host::HostBackend> inner_;
    Observer observer_;
};

}  // namespace desktop
