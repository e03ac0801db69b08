/*
 * Declares the scene-tree element that stage objects derive from, together with the factory that
 * makes one. A node owns its children through shared pointers and knows its parent by a plain
 * pointer; its geometry feeds a local transform cached beside a dirty flag. Drawing runs down the
 * tree through visit, which is handed the parent's world transform, and the life-cycle calls tell
 * a node when it goes on or off stage. Schedules given as member functions are turned here into a
 * callback plus a string key, and that key is what finds them again later.
 */
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "stage/base/Ptr.h"
#include "stage/base/Types.h"
#include "stage/core/Action.h"

namespace stage {

class Renderer;
class GridEffect;
class Touch;
class Scheduler;
class ActionManager;

// A copy would share the children without being the parent they point back to, so copying is
// deleted. self() gives null inside a constructor and for a node that no shared pointer owns, so
// code that needs it belongs in init or later.
class Node : public std::enable_shared_from_this<Node> {
  public:
    static constexpr int kTagInvalid = -1;
    // Same value as Scheduler::kRepeatForever, which the scheduler compares against to recognise a
    // timer without a last firing; the two constants have to stay equal.
    static constexpr unsigned kRepeatForever = 0xfffffffeu;

    static Ptr<Node> create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Returning false from an override makes createNode drop the node and hand back null.
    virtual bool init() { return true; }

    // Geometry
    virtual void setPosition(const Vec2& p);
    // The float setters go through the virtual Vec2 version, so a subclass overriding that one
    // also sees moves made with setPosition(x, y), setPositionX and setPositionY.
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float s);
    void setScale(float sx, float sy);
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    // Reports the x factor alone: after setScale(2, 3) it gives 2, so read getScaleX and getScaleY
    // when the axes may differ.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise on screen.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    // Appearance
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    // Own opacity times the parent's displayed opacity when the parent cascades.
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    const Color3B& getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Data only; textured nodes mirror their picture when drawing.
    virtual void setFlipX(bool f) { flipX_ = f; }
    virtual void setFlipY(bool f) { flipY_ = f; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    // Identity
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setZOrder(int z);
    int getZOrder() const { return zOrder_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }

    // Hierarchy
    virtual void addChild(const Ptr<Node>& child);
    virtual void addChild(const Ptr<Node>& child, int zOrder);
    virtual void addChild(const Ptr<Node>& child, int zOrder, int tag);
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const {
        // Gives null when the child found under the tag is not a T, so a null result does not
        // prove that the tag is unused.
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    // Sorted by (z-order, order of arrival).
    const std::vector<Ptr<Node>>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    // Forwards to the virtual overload, the one to override. A subclass that declares its own
    // removeChild hides this version for calls through the subclass type, unless it adds a using
    // declaration.
    void removeChild(const Ptr<Node>& child, bool cleanup = true) {
        removeChild(child.get(), cleanup);
    }
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int zOrder);
    void reorderChild(const Ptr<Node>& child, int zOrder) { reorderChild(child.get(), zOrder); }
    // Shared pointer to this node (nullptr if it is not shared-owned).
    Ptr<Node> self() { return weak_from_this().lock(); }

    // Life cycle; overrides call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules for good, recursively.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Transforms
    const AffineTransform& nodeToParentTransform() const;
    // The inverse is worked out afresh on each call, so keep the result when converting many
    // points.
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // Relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle in the parent's space.
    Rect boundingBox() const;
    Rect getBoundingBox() const { return boundingBox(); }

    // Actions (run by the director's action manager, paused while off stage)
    ActionHandle runAction(const Ptr<Action>& action);
    void stopAction(const ActionHandle& handle);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    void stopAllActions();
    size_t numberOfRunningActions() const;

    // Schedules (paused while off stage)
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float) {}
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        // The cast is unchecked: the method must belong to a class this object really is. The
        // lambda keeps the plain pointer and does not keep the node alive, so the schedule has to
        // be gone before the node is.
        T* target = static_cast<T*>(this);
        schedule([target, method](float dt) { (target->*method)(dt); }, interval, repeat, delay,
                 memberKey(method));
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        // A repeat of 0 means no firings after the first, so the callback runs once, when the
        // delay has passed.
        schedule(method, 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        // Rebuilds the key from the method pointer, so it matches a schedule made with the same
        // method and not one made under a key the caller chose.
        unschedule(memberKey(method));
    }
    template <class T>
    bool isScheduled(void (T::*method)(float)) const {
        return isScheduled(memberKey(method));
    }
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Drawing
    virtual void visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentDirty);
    virtual void draw(Renderer&, const AffineTransform&) {}
    void setGrid(const Ptr<GridEffect>& grid) { grid_ = grid; }
    const Ptr<GridEffect>& getGrid() const { return grid_; }

    unsigned getOrderOfArrival() const { return orderOfArrival_; }

  protected:
    // For subclasses that write position_, anchor_ or contentSize_ directly instead of through the
    // setters; without it the cached transform would still count as current.
    void markTransformDirty() { transformDirty_ = true; }
    // Called by visit with the world transform; sorts children if needed.
    void sortChildren() const;
    // Defaults differ for Layer/Scene.
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;

  private:
    template <class M>
    static std::string memberKey(M method) {
        // The leading control character keeps method keys apart from ordinary readable keys. Where
        // a member pointer takes 16 bytes, the key is 17 characters long.
        std::string key(1, '\x01');
        char raw[sizeof method];
        std::memcpy(raw, &method, sizeof method);
        // The length is passed explicitly because the raw bytes may contain zeros, which would cut
        // the key short if it were read as a C string.
        key.append(raw, sizeof method);
        return key;
    }
    void insertChild(const Ptr<Node>& child, int zOrder);
    void detachChild(size_t index, bool cleanup);

    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_ = Color3B::WHITE;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool flipX_ = false, flipY_ = false;
    int tag_ = kTagInvalid;
    int zOrder_ = 0;
    // Settles the order of siblings that share a z-order.
    unsigned orderOfArrival_ = 0;
    void* userData_ = nullptr;
    std::string name_;

    // Mutable, with the flag below, so that the const sortChildren can put the list in order when
    // it is next needed.
    mutable std::vector<Ptr<Node>> children_;
    mutable bool childrenSorted_ = true;
    // Not owning: a shared pointer here would form a cycle with the parent's children_, and
    // neither node would ever be freed.
    Node* parent_ = nullptr;
    bool running_ = false;

    // Mutable so that the const nodeToParentTransform can refresh it; it starts dirty because
    // nothing has been computed yet.
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
    AffineTransform lastWorld_;
    Ptr<GridEffect> grid_;
};

// The one way to make a node: construct, run `init` with the arguments, null when it fails.
//     static Ptr<SKLoading> create(int value) { return stage::createNode<SKLoading>(value); }
template <class T, class... Args>
Ptr<T> createNode(Args&&... args) {
    // The shared pointer exists before init runs, so self() already works inside init. T needs a
    // default constructor that is accessible here; the arguments go to init alone.
    auto node = std::make_shared<T>();
    // On failure the only owner goes out of scope here, so the half-built node is destroyed before
    // the caller gets null.
    if (!node->init(std::forward<Args>(args)...)) return nullptr;
    return node;
}

}  // namespace stage
