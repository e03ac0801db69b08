/*
 * Exercises the node tree: child order, parent rules, transforms, colour cascading, drawing order
 * and the enter, exit and cleanup calls. Nodes under test write their names or events to a vector
 * owned by the test, which is compared as a whole, so a missing, extra or misplaced call shows up.
 * Drawing is observed by giving the director a recording renderer or nodes that log their draw,
 * and then running a frame.
 */
#include <cmath>
#include <functional>

#include "CoreFixture.h"

namespace stage::test {
namespace {

using SceneGraphTest = CoreTest;

// Draws by recording its name, so that visit order can be checked.
class NamedNode : public Node {
  public:
    NamedNode(std::string n, std::vector<std::string>* log) : name(std::move(n)), out(log) {}
    void draw(Renderer&, const AffineTransform&) override { out->push_back(name); }
    std::string name;
    std::vector<std::string>* out;
};

// Marks where the effect opens and closes around its node, so the log shows which draws fall in
// between.
class RecordingGrid : public GridEffect {
  public:
    explicit RecordingGrid(std::vector<std::string>* log) : out(log) {}
    void beforeDraw(Renderer&, Node&, const AffineTransform&) override {
        out->push_back("grid-before");
    }
    void afterDraw(Renderer&, Node&, const AffineTransform&) override {
        out->push_back("grid-after");
    }
    std::vector<std::string>* out;
};

TEST_F(SceneGraphTest, ChildrenSortByZThenArrivalAndReorderMovesToEnd) {
    auto parent = addNode();
    std::vector<Ptr<Node>> kids;
    // Tags 10 to 13 follow the order of arrival, not z: -1 belongs to 11, 0 to 13, and the two
    // fives to 10 and 12, which must keep that order.
    const int zs[] = {5, -1, 5, 0};
    for (int i = 0; i < 4; ++i) {
        kids.push_back(Node::create());
        parent->addChild(kids.back(), zs[i], 10 + i);
    }
    auto tags = [&] {
        std::vector<int> t;
        for (auto& c : parent->getChildren()) t.push_back(c->getTag());
        return t;
    };
    EXPECT_EQ(tags(), (std::vector<int>{11, 13, 10, 12}));
    parent->reorderChild(kids[0], 5);  // re-arrives after its equal
    EXPECT_EQ(tags(), (std::vector<int>{11, 13, 12, 10}));
    EXPECT_EQ(parent->getChildByTag(12), kids[2].get());
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    parent->removeChildByTag(11);
    EXPECT_EQ(tags(), (std::vector<int>{13, 12, 10}));
    // The test still owns the removed child, so it can check that its link to the parent was
    // cleared.
    EXPECT_EQ(kids[1]->getParent(), nullptr);
}

TEST_F(SceneGraphTest, AddChildRefusesSecondParentAndCycles) {
    auto a = addNode();
    auto b = Node::create();
    a->addChild(b);
    // `b` already has a parent, so the call is ignored; it does not move `b` over.
    scene->addChild(b);
    EXPECT_EQ(b->getParent(), a.get());
    EXPECT_EQ(scene->getChildrenCount(), 1u);

    auto x = Node::create();
    auto y = Node::create();
    x->addChild(y);
    // `x` is already the parent of `y`, so accepting this would close a loop and a walk through
    // the tree would never end.
    y->addChild(x);
    EXPECT_EQ(x->getParent(), nullptr);
    EXPECT_EQ(y->getChildrenCount(), 0u);
}

TEST_F(SceneGraphTest, TransformPlacesAnchorRotatesClockwiseAndConvertsBack) {
    auto n = addNode(Vec2(100, 50));
    n->setContentSize(Size(40, 20));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Local anchor point sits on the position.
    EXPECT_TRUE(n->convertToWorldSpace(Vec2(20, 10)).equals(Vec2(100, 50)));
    n->setRotation(90);
    // The local +x axis turns clockwise: it points down on screen.
    Vec2 right = n->convertToWorldSpace(Vec2(30, 10));
    // The point is 10 to the right of the anchor at (20, 10); a clockwise quarter turn makes that
    // 10 downwards, so (100, 50) becomes (100, 40).
    EXPECT_TRUE(right.equals(Vec2(100, 40)));
    n->setScale(2);
    Rect box = n->boundingBox();
    // Scaling makes 40 x 20 into 80 x 40, and the quarter turn swaps the sides. The centre stays
    // put because it is the anchor.
    EXPECT_NEAR(box.size.width, 40, 1e-3);
    EXPECT_NEAR(box.size.height, 80, 1e-3);
    EXPECT_NEAR(box.getMidX(), 100, 1e-3);
    Vec2 local = n->convertToNodeSpace(Vec2(123, 45));
    EXPECT_TRUE(n->convertToWorldSpace(local).equals(Vec2(123, 45), 1e-3f));
    // This variant measures from the anchor, so the node's own position comes out as zero.
    EXPECT_TRUE(n->convertToNodeSpaceAR(Vec2(100, 50)).equals(Vec2()));

    // Nested: the child's world point goes through the parent.
    auto child = Node::create();
    child->setPosition(Vec2(30, 10));
    n->addChild(child);
    EXPECT_TRUE(child->convertToWorldSpace(Vec2()).equals(n->convertToWorldSpace(Vec2(30, 10))));
}

TEST_F(SceneGraphTest, LayerAndSceneIgnoreAnchorAndFillTheDesignSpace) {
    auto layer = Layer::create();
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->getContentSize(), Size(1280, 768));
    EXPECT_EQ(layer->getAnchorPoint(), Vec2());
    // If the anchor counted, it would shift the layer by half its size, (-640, -384).
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer->setPosition(Vec2(10, 20));
    // With the anchor ignored, the position is the bottom-left corner.
    EXPECT_TRUE(layer->convertToWorldSpace(Vec2()).equals(Vec2(10, 20)));
    EXPECT_EQ(scene->getContentSize(), Size(1280, 768));
}

TEST_F(SceneGraphTest, DisplayedOpacityAndColourCascadeOnlyWhereEnabled) {
    auto parent = addNode();
    auto child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(200);
    parent->setColor(Color3B(255, 64, 128));
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Integer arithmetic: 25600 / 255 gives 100. The child's own opacity stays 200; only the
    // displayed value is scaled.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 64, 128));
}

TEST_F(SceneGraphTest, VisitDrawsNegativeZFirstSkipsHiddenAndWrapsGrid) {
    std::vector<std::string> drawn;
    auto root = std::make_shared<NamedNode>("root", &drawn);
    scene->addChild(root);
    // Added in a different order from the one expected, so the result has to come from z and not
    // from arrival.
    root->addChild(std::make_shared<NamedNode>("front", &drawn), 1);
    root->addChild(std::make_shared<NamedNode>("back", &drawn), -1);
    auto hidden = std::make_shared<NamedNode>("hidden", &drawn);
    hidden->addChild(std::make_shared<NamedNode>("under-hidden", &drawn));
    // Hiding a node takes its whole subtree out of the drawing, so neither name may appear.
    hidden->setVisible(false);
    root->addChild(hidden, 0);
    root->setGrid(std::make_shared<RecordingGrid>(&drawn));

    RecordingRenderer r;
    director()->setRenderer(&r);
    director()->drawScene();
    // Children with negative z come before their parent's own draw and the others after it, all
    // inside the grid's two marks.
    EXPECT_EQ(drawn,
              (std::vector<std::string>{"grid-before", "back", "root", "front", "grid-after"}));
}

TEST_F(SceneGraphTest, LayerColorFillsItsRectangleWithDisplayedColour) {
    auto layer = LayerColor::create(Color4B(10, 20, 30, 40), 100, 50);
    layer->setPosition(Vec2(5, 6));
    scene->addChild(layer);
    RecordingRenderer r;
    director()->setRenderer(&r);
    frames(1);
    ASSERT_EQ(r.rects.size(), 1u);
    EXPECT_EQ(r.rects[0].local, Rect(0, 0, 100, 50));
    EXPECT_EQ(r.rects[0].color, Color4B(10, 20, 30, 40));
    // The recorded transform takes the layer's local corner to its position.
    EXPECT_EQ(r.rects[0].world.apply(Vec2()), Vec2(5, 6));
    director()->setDrawingEnabled(false);
    frames(1);
    // The renderer is still set, but a frame with drawing turned off adds no rectangle to the one
    // recorded before.
    EXPECT_EQ(r.rects.size(), 1u);
}

// Enter/exit reach the whole subtree; removal with cleanup stops actions for good.
class LifeNode : public Node {
  public:
    explicit LifeNode(std::vector<std::string>* log) : out(log) {}
    void onEnter() override {
        Node::onEnter();
        out->push_back("enter");
    }
    void onExit() override {
        out->push_back("exit");
        Node::onExit();
    }
    void cleanup() override {
        out->push_back("cleanup");
        Node::cleanup();
    }
    std::vector<std::string>* out;
};

TEST_F(SceneGraphTest, EnterExitAndCleanupFollowTheStage) {
    std::vector<std::string> events;
    auto holder = Node::create();
    auto n = std::make_shared<LifeNode>(&events);
    holder->addChild(n);
    // Having a parent is not enough: the holder itself is not on stage yet.
    EXPECT_FALSE(n->isRunning());
    scene->addChild(holder);
    EXPECT_TRUE(n->isRunning());
    // Passing false takes the subtree off stage without cleanup, so it can come back; the plain
    // removeFromParent below does clean up, hence the single "cleanup" at the end of the log.
    holder->removeFromParentAndCleanup(false);
    EXPECT_FALSE(n->isRunning());
    scene->addChild(holder);
    holder->removeFromParent();
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit", "enter", "exit", "cleanup"}));
}

TEST_F(SceneGraphTest, AChildRemovedByItsSiblingAsTheSceneSettlesIsNotToldItSettled) {
    struct Settling : Node {
        void onEnterTransitionDidFinish() override {
            Node::onEnterTransitionDidFinish();
            ++settled;
            // Runs the hook in the middle of the scene's walk over its children, after this node
            // has been counted.
            if (onSettled) onSettled();
        }
        int settled = 0;
        std::function<void()> onSettled;
    };
    auto next = Scene::create();
    auto first = std::make_shared<Settling>(), second = std::make_shared<Settling>();
    next->addChild(first);
    next->addChild(second);
    // `second` leaves after `first` was told and before its own turn; the test keeps it alive so
    // its count can still be read.
    first->onSettled = [&] { second->removeFromParent(); };
    director()->replaceScene(next);
    frames(1);
    EXPECT_EQ(first->settled, 1);
    EXPECT_EQ(second->settled, 0);
}

}  // namespace
}  // namespace stage::test
