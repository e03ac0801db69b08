#pragma once

#include <vector>

#include "stage/base/Ptr.h"
#include "stage/core/Layer.h"
#include "stage/sprite/MenuItem.h"

namespace stage {

// A layer of menu items. It takes touches one by one at priority -128 and swallows those it
// claims (a touch that begins on an enabled, visible item): the item is selected while held and
// activated when the touch ends over it. Opacity and colour cascade to the items. Placed at the
// centre of the design space, ignoring its anchor point, so that items are positioned by their
// offsets from the screen's centre.
class Menu : public Layer {
  public:
    static constexpr int kHandlerPriority = -128;

    static Ptr<Menu> create();
    static Ptr<Menu> create(const Ptr<MenuItem>& item);
    template <class... Items>
    static Ptr<Menu> create(const Ptr<MenuItem>& first, const Items&... rest) {
        return createWithArray({first, rest...});
    }
    static Ptr<Menu> createWithArray(const std::vector<Ptr<MenuItem>>& items);

    Menu();
    bool init() override;

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    // Lines the items up through the centre of the menu, `padding` points apart.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;
    void onExit() override;

  private:
    MenuItem* itemForTouch(const Touch* touch) const;
    void releaseSelection();

    bool enabled_ = true;
    WeakPtr<Node> selected_;
    bool tracking_ = false;
};

}  // namespace stage
