#pragma once

#include <string>
#include <vector>

#include "stage/host/HostCall.h"

namespace stage::host {

// The parts of a JVM method signature that host calls may use: parameters of "I", "Z", "F" and
// "Ljava/lang/String;", and a return type "V" or "Z". Anything else makes it invalid, so that a
// call whose arguments do not fit is skipped instead of passing the VM garbage.
class MethodSignature {
  public:
    static MethodSignature parse(const std::string& signature);

    bool valid() const { return valid_; }
    char returnType() const { return returnType_; }
    // Parameter kinds: 'I', 'Z', 'F', or 'S' for a string.
    const std::vector<char>& params() const { return params_; }
    // True when the signature is valid, returns `returnType` and takes exactly these arguments.
    bool fits(const std::vector<HostArg>& args, char returnType) const;

  private:
    bool valid_ = false;
    char returnType_ = 0;
    std::vector<char> params_;
};

}  // namespace stage::host
