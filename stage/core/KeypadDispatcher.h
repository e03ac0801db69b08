#pragma once

#include <cstddef>
#include <vector>

namespace stage {

class KeypadDelegate {
  public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

// Delivers the back key to every registered delegate, in order of registration. Changes made
// during a dispatch apply after it; a delegate removed during it is not called.
class KeypadDispatcher {
  public:
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    bool isRegistered(const KeypadDelegate* delegate) const;
    size_t delegateCount() const;
    void dispatchBackClicked();
    void dispatchMenuClicked();
    void reset();

  private:
    template <class F>
    void dispatch(F call);
    struct Entry {
        KeypadDelegate* delegate;
        bool removed;
    };
    std::vector<Entry> delegates_;
    std::vector<KeypadDelegate*> pendingAdds_;
    int dispatching_ = 0;
};

}  // namespace stage
