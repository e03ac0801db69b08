#pragma once

#include "stage/host/HostCall.h"

namespace stage::host {

// Where host calls go. A method the host lacks is skipped; callBool then answers false.
class HostBackend {
  public:
    virtual ~HostBackend() = default;
    virtual void callVoid(const HostCall& call) = 0;
    virtual bool callBool(const HostCall& call) = 0;
};

}  // namespace stage::host
