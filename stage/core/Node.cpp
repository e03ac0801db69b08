/*
 * Implements the tree of nodes that a scene is made of: parents own their children, while a child
 * keeps a plain parent_ pointer. Enter, exit and cleanup calls walk down the tree and resume,
 * pause or drop each node's actions and schedules, which live in the director's managers under the
 * node's address. Changes to geometry or child order only mark them stale, and the matrix or the
 * sort is redone when next needed. visit walks the visible tree and draws it.
 */
#include "stage/core/Node.h"

#include <algorithm>
#include <cmath>

#include "stage/base/Log.h"
#include "stage/core/ActionManager.h"
#include "stage/core/Director.h"
#include "stage/core/Scheduler.h"
#include "stage/core/Touch.h"
#include "stage/render/GridEffect.h"

namespace stage {
namespace {

// Shared by all parents, so of two siblings the one added or reordered later has the larger
// number.
unsigned nextOrderOfArrival = 1;

ActionManager* actions() {
    return Director::getInstance()->getActionManager();
}
Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}

}  // namespace

Ptr<Node> Node::create() {
    auto n = std::make_shared<Node>();
    return n->init() ? n : nullptr;
}

Node::Node() = default;

// The managers know this node by its raw address, so its entries must go before the memory does.
// Children held elsewhere survive, and clearing parent_ keeps them from pointing at a dead parent.
Node::~Node() {
    actions()->removeAllActionsFromTarget(this);
    scheduler()->unscheduleAllForTarget(this);
    for (auto& c : children_) c->parent_ = nullptr;
}

// ---- geometry ----

void Node::setPosition(const Vec2& p) {
    position_ = p;
    transformDirty_ = true;
}

void Node::setAnchorPoint(const Vec2& a) {
    anchor_ = a;
    transformDirty_ = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
}

void Node::setContentSize(const Size& s) {
    contentSize_ = s;
    // The size enters the matrix through the anchor point in points.
    transformDirty_ = true;
}

void Node::setScale(float s) {
    scaleX_ = scaleY_ = s;
    transformDirty_ = true;
}

void Node::setScale(float sx, float sy) {
    setScaleX(sx);
    setScaleY(sy);
}

void Node::setScaleX(float s) {
    scaleX_ = s;
    transformDirty_ = true;
}

void Node::setScaleY(float s) {
    scaleY_ = s;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}

// Multiplies up the tree until a parent does not cascade. Opacity 200 under a displayed 100 gives
// 200 * 100 / 255 = 78, rounded down.
uint8_t Node::getDisplayedOpacity() const {
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    Color3B p = parent_->getDisplayedColor();
    return Color3B(static_cast<uint8_t>(color_.r * p.r / 255),
                   static_cast<uint8_t>(color_.g * p.g / 255),
                   static_cast<uint8_t>(color_.b * p.b / 255));
}

void Node::setZOrder(int z) {
    if (parent_)
        parent_->reorderChild(this, z);
    else
        zOrder_ = z;
}

// ---- hierarchy ----

void Node::addChild(const Ptr<Node>& child) {
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(const Ptr<Node>& child, int zOrder) {
    if (!child) {
        log("Node: addChild with no child ignored");
        return;
    }
    if (child->parent_) {
        log("Node: addChild of a node that already has a parent ignored");
        return;
    }
    // Climbs from this node to the root; meeting the child there, or the child being this node,
    // means it would become its own ancestor.
    for (Node* p = this; p; p = p->parent_) {
        if (p == child.get()) {
            log("Node: addChild would make a cycle; ignored");
            return;
        }
    }
    insertChild(child, zOrder);
    // On stage the child is entered at once; otherwise this node's own onEnter reaches it later.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(const Ptr<Node>& child, int zOrder, int tag) {
    // Set before adding, so the child's onEnter can already see its tag.
    if (child) child->tag_ = tag;
    addChild(child, zOrder);
}

// Does no checks: the child must be non-null and without a parent, as addChild ensures.
void Node::insertChild(const Ptr<Node>& child, int zOrder) {
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = nextOrderOfArrival++;
    children_.push_back(child);
    childrenSorted_ = false;
}

Node* Node::getChildByTag(int tag) const {
    if (tag == kTagInvalid) return nullptr;
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

// Orders by z, then by arrival. Children with (z, arrival) of (1, 5), (0, 7) and (1, 3) end up as
// (0, 7), (1, 3), (1, 5).
void Node::sortChildren() const {
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(),
                     [](const Ptr<Node>& a, const Ptr<Node>& b) {
                         if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
                         return a->orderOfArrival_ < b->orderOfArrival_;
                     });
    childrenSorted_ = true;
}

// The reference is to the live list, so a caller that adds or removes children while looping over
// it needs a copy.
const std::vector<Ptr<Node>>& Node::getChildren() const {
    sortChildren();
    return children_;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

// The child keeps its parent_ through the exit and cleanup calls, so its handlers can still reach
// the parent.
void Node::detachChild(size_t index, bool cleanup) {
    Ptr<Node> child = children_[index];  // alive until we are done with it
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The exit handlers may have reordered or removed children.
    auto it = std::find(children_.begin(), children_.end(), child);
    // If a handler already detached the child, its parent_ is left alone, since it may have been
    // given a new one.
    if (it != children_.end()) {
        child->parent_ = nullptr;
        children_.erase(it);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (!child) {
        log("Node: removeChildByTag(%d): no such child", tag);
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Ptr<Node>> old;
    // Handlers see an empty list, and children they add go into the new one and are kept.
    old.swap(children_);
    childrenSorted_ = true;
    for (auto& c : old) {
        if (running_) {
            c->onExitTransitionDidStart();
            c->onExit();
        }
        if (cleanup) c->cleanup();
        c->parent_ = nullptr;
    }
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // A fresh number even for an unchanged z, which moves the child behind its siblings of equal
    // z.
    child->orderOfArrival_ = nextOrderOfArrival++;
    childrenSorted_ = false;
}

// ---- life cycle ----

void Node::onEnter() {
    // Set before the children are entered: a child that a handler adds is then entered by
    // addChild, and the running_ test below keeps it from entering twice.
    running_ = true;
    resumeSchedulerAndActions();
    // The copy keeps the loop valid and the children alive while handlers change the list; the
    // parent_ test skips those removed meanwhile.
    std::vector<Ptr<Node>> copy = children_;
    for (auto& c : copy)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Ptr<Node>> copy = children_;
    for (auto& c : copy)
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<Ptr<Node>> copy = children_;
    for (auto& c : copy)
        if (c->parent_ == this) c->onExitTransitionDidStart();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added by one of their handlers is not entered
    // on a node that is leaving.
    running_ = false;
    std::vector<Ptr<Node>> copy = children_;
    for (auto& c : copy)
        if (c->parent_ == this && c->running_) c->onExit();
}

// Drops actions and schedules through the whole subtree. A node removed without cleanup keeps them
// paused by onExit, and they resume when it is entered again.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<Ptr<Node>> copy = children_;
    for (auto& c : copy) c->cleanup();
}

// ---- transforms ----

const AffineTransform& Node::nodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    Vec2 anchor = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    // Position means the lower left corner here. Adding the anchor cancels the shift below for an
    // unscaled, unrotated node, while scaling and rotation still turn about the anchor.
    if (ignoreAnchor_) {
        x += anchor.x;
        y += anchor.y;
    }
    float c = 1, s = 0;
    if (rotation_ != 0) {
        // Clockwise on screen with y up.
        float rad = -rotation_ * static_cast<float>(M_PI) / 180.f;
        // A rotation of 90 gives c near 0 and s near -1, so the node's x axis points down.
        c = std::cos(rad);
        s = std::sin(rad);
    }
    // Shifts the origin so that the anchor lands on the position. At (100, 100) with size 40x20,
    // anchor (0.5, 0.5) and scale 2, the anchor is (20, 10) and the origin becomes (60, 80).
    if (anchor.x != 0 || anchor.y != 0) {
        x += c * -anchor.x * scaleX_ + -s * -anchor.y * scaleY_;
        y += s * -anchor.x * scaleX_ + c * -anchor.y * scaleY_;
    }
    transform_ = AffineTransform(c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, x, y);
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Applied from the inside out: this node first, then each ancestor up to the root.
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->nodeToParentTransform());
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return worldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return nodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    // Measured from the anchor point instead of the lower left corner.
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    // A null touch gives a default Vec2 instead of a crash.
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

// The result is in the parent's space, not in world space.
Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// ---- actions ----

ActionHandle Node::runAction(const Ptr<Action>& action) {
    if (!action) {
        log("Node: runAction with no action ignored");
        return ActionHandle();
    }
    // Off stage the action is added paused, and onEnter resumes it.
    return actions()->addAction(action, this, !running_);
}

void Node::stopAction(const ActionHandle& handle) {
    Ptr<Action> a = handle.lock();
    // The handle may outlive its action, in which case lock gives null. A handle to an action
    // started on another node is ignored.
    if (a && a->getOriginalTarget() == this) actions()->removeAction(a.get());
}

void Node::stopAction(Action* action) {
    if (action) actions()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actions()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions()->getActionByTag(tag, this);
}

void Node::stopAllActions() {
    actions()->removeAllActionsFromTarget(this);
}

size_t Node::numberOfRunningActions() const {
    return actions()->numberOfRunningActionsInTarget(this);
}

// ---- schedules ----

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda holds a plain this pointer, which is why the destructor must unschedule the node.
    scheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !running_);
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    schedule(std::move(fn), interval, kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler()->schedule(std::move(fn), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    schedule(std::move(fn), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    scheduler()->unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler()->isScheduled(this, key);
}

void Node::unscheduleAllSelectors() {
    scheduler()->unscheduleAllForTarget(this);
}

void Node::pauseSchedulerAndActions() {
    scheduler()->pauseTarget(this);
    actions()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler()->resumeTarget(this);
    actions()->resumeTarget(this);
}

// ---- drawing ----

void Node::visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentDirty) {
    if (!visible_) return;
    // Read before nodeToParentTransform, which clears the flag.
    bool dirty = parentDirty || transformDirty_;
    // Recomputed every visit: a cached world transform would go stale under hidden ancestors.
    AffineTransform world = nodeToParentTransform().concat(parentWorld);
    lastWorld_ = world;
    sortChildren();
    // Held in a local so that beforeDraw and afterDraw go to the same effect, even if grid_ is
    // replaced or turns inactive while the children draw.
    Ptr<GridEffect> grid = grid_ && grid_->isActive() ? grid_ : nullptr;
    if (grid) grid->beforeDraw(renderer, *this, world);
    size_t i = 0;
    // The sort puts negative z first. Children at -1, 0 and 2 give the order -1, this node, 0, 2,
    // so only negative children lie behind their parent.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
        children_[i]->visit(renderer, world, dirty);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, dirty);
    if (grid) grid->afterDraw(renderer, *this, world);
}

}  // namespace stage
