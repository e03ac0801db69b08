#pragma once

#include <map>

namespace stage {

// The platform's finger identifiers to touch ids from 1 (touch 0 is the mouse), so the two never
// collide and ids stay small.
class FingerIds {
  public:
    int idFor(long long finger) {
        const auto it = ids_.find(finger);
        if (it != ids_.end()) return it->second;
        return ids_[finger] = next_++;
    }
    void lifted(long long finger) { ids_.erase(finger); }

  private:
    std::map<long long, int> ids_;
    int next_ = 1;
};

}  // namespace stage
