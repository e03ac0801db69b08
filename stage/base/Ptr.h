#pragma once

#include <memory>

namespace stage {

// Nodes and actions are shared-owned; parents hold children, the action manager holds actions.
template <class T>
using Ptr = std::shared_ptr<T>;
template <class T>
using WeakPtr = std::weak_ptr<T>;

}  // namespace stage
