#pragma once

#include <map>
#include <set>

namespace stage {

// Touch ids for the platform's pointers, as Android numbers its fingers: each new pointer gets
// the lowest id not in use, from 0, and gives it back when lifted. Scenes that follow only the
// first finger (touch 0) then work on every screen.
class FingerIds {
  public:
    // The pointer's id, taking the lowest free one for a pointer not yet down.
    int down(long long pointer) {
        const auto it = ids_.find(pointer);
        if (it != ids_.end()) return it->second;
        int id = 0;
        while (inUse_.count(id)) ++id;
        inUse_.insert(id);
        return ids_[pointer] = id;
    }
    // The id of a pointer that is down, or -1.
    int idOf(long long pointer) const {
        const auto it = ids_.find(pointer);
        return it == ids_.end() ? -1 : it->second;
    }
    // Frees the pointer's id; returns it, or -1 when the pointer was not down.
    int lifted(long long pointer) {
        const auto it = ids_.find(pointer);
        if (it == ids_.end()) return -1;
        const int id = it->second;
        inUse_.erase(id);
        ids_.erase(it);
        return id;
    }
    bool empty() const { return ids_.empty(); }

  private:
    std::map<long long, int> ids_;
    std::set<int> inUse_;
};

}  // namespace stage
