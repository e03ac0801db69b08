#pragma once

#include "stage/base/Ptr.h"
#include "stage/sprite/MenuItem.h"

namespace stage {

// A menu item showing one node normally, another while pressed and an optional third while
// disabled. The pictures are children of the item, anchored at (0, 0) at its origin; the
// item's size is the normal picture's.
class MenuItemSprite : public MenuItem {
  public:
    enum Tag { kNormalTag = 0x8001, kSelectedTag = 0x8002, kDisabledTag = 0x8003 };

    // nullptr (logged) without a normal picture.
    static Ptr<MenuItemSprite> create(const Ptr<Node>& normal, const Ptr<Node>& selected,
                                      Callback callback = nullptr);
    static Ptr<MenuItemSprite> create(const Ptr<Node>& normal, const Ptr<Node>& selected,
                                      const Ptr<Node>& disabled, Callback callback);

    void setNormalImage(const Ptr<Node>& image);
    void setSelectedImage(const Ptr<Node>& image);
    void setDisabledImage(const Ptr<Node>& image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selected_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;

  private:
    void replaceImage(Ptr<Node>& slot, const Ptr<Node>& image, int tag);
    void updateImages();

    Ptr<Node> normal_, selected_, disabled_;
};

}  // namespace stage
