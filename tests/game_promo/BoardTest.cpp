// The promotion board: its motion cycle, the icon rotation, the tap, and its place at home.
#include <gtest/gtest.h>

#include "LocalHttpServer.h"
#include "OversizedPng.h"
#include "PromoFixtures.h"
#include "ZQMainLayer.h"
#include "ZQMoreIconLayer.h"
#include "stage/stage.h"

using harness::Scenario;
using namespace promotest;

namespace {

constexpr const char* kServerIcons[] = {"moreapp/server/app1_ocean.png",
                                        "moreapp/server/app2_farm.png",
                                        "moreapp/server/app3_space.png"};

// Fills the cache with real pictures under made-up digest names; returns them in ready order.
std::vector<std::string> cacheIcons(Scenario& s, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const std::string data = readFile(s.assetRoot() + "/" + kServerIcons[i]);
        writeFile(cacheDir(s) + ZQHttpSingleton::md5Hex(kServerIcons[i]) + ".png", data);
    }
    return ZQHttpSingleton::getInstance()->getIconsArray();
}

TEST(PromotionBoard, ComesDownAfterAPauseWithTheDefaultIconAndSwings) {
    Scenario s;
    ZQMoreIconLayer* board = showBoard(s);
    ASSERT_NE(board, nullptr);
    stage::Sprite* sign = board->board();
    ASSERT_EQ(board->getChildByTag(ZQMoreIconLayer::kTagBoard), sign);
    EXPECT_EQ(sign->getZOrder(), 1);
    EXPECT_EQ(sign->getAnchorPoint(), stage::Vec2(0.52f, 0.67f));
    EXPECT_FLOAT_EQ(sign->getScale(), 0.5f);
    stage::Node* menu = sign->getChildByTag(ZQMoreIconLayer::kTagMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChildByTag(ZQMoreIconLayer::kTagIcon), board->icon());
    EXPECT_EQ(board->icon()->getPosition(), stage::Vec2(120, 130));
    EXPECT_EQ(board->icon()->getSelectedImage()->getColor(), stage::Color3B(166, 166, 166));
    EXPECT_EQ(shown(board), "");

    const stage::Vec2 hidden(100, 968), down(100, 798);
    s.advance(0.28);
    EXPECT_EQ(sign->getPosition(), hidden);
    s.advance(0.1);
    EXPECT_GT(hidden.y - sign->getPosition().y, 1);
    s.advance(0.6);
    EXPECT_NEAR(sign->getPosition().y, down.y, 0.01);
    EXPECT_FLOAT_EQ(sign->getRotation(), 0);
    s.advance(1.3);
    EXPECT_GT(sign->getRotation(), 3);  // swinging towards 12 degrees
    s.advance(2);
    EXPECT_LT(sign->getRotation(), 0);
    EXPECT_GE(sign->getRotation(), -12.01f);

    // No icon ready: after 16 s the board stays down with its picture.
    s.advance(14);
    EXPECT_NEAR(sign->getPosition().y, down.y, 0.01);
    EXPECT_EQ(shown(board), "");
}

TEST(PromotionBoard, ShowsReadyIconsInListOrderThenTheFirstAgain) {
    Scenario s;
    const std::vector<std::string> icons = cacheIcons(s, 3);
    ASSERT_EQ(icons.size(), 3u);
    ZQMoreIconLayer* board = showBoard(s);
    ASSERT_NE(board, nullptr);
    const stage::Size iconSize = board->icon()->getContentSize();
    EXPECT_EQ(shown(board), icons[0]);

    s.advance(16.5);  // pulled up: straightened and rising
    EXPECT_FLOAT_EQ(board->board()->getRotation(), 0);
    EXPECT_EQ(shown(board), icons[0]);
    const std::vector<std::pair<double, size_t>> kSteps = {{0.7, 1}, {17.1, 2}, {17.1, 0}};
    for (const auto& [wait, expected] : kSteps) {
        s.advance(wait);
        EXPECT_EQ(shown(board), icons[expected]) << expected;
    }
    EXPECT_EQ(board->icon()->getContentSize(), iconSize);
    s.advance(1.2);
    EXPECT_NEAR(board->board()->getPosition().y, 798, 0.01);
}

TEST(PromotionBoard, SkipsVanishedIconFiles) {
    Scenario s;
    const std::vector<std::string> icons = cacheIcons(s, 3);
    ASSERT_EQ(icons.size(), 3u);
    ZQMoreIconLayer* board = showBoard(s);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(shown(board), icons[0]);
    std::filesystem::remove(cacheDir(s) + icons[1]);
    s.advance(17.2);
    EXPECT_EQ(shown(board), icons[2]);
    // Only the one on show left, and then that one gone too: the picture stays.
    std::filesystem::remove(cacheDir(s) + icons[0]);
    s.advance(17.1);
    EXPECT_EQ(shown(board), icons[2]);
    std::filesystem::remove(cacheDir(s) + icons[2]);
    s.advance(17.1);
    EXPECT_EQ(shown(board), icons[2]);
}

TEST(PromotionBoard, NextBoardCarriesOnTheRotation) {
    Scenario s;
    const std::vector<std::string> icons = cacheIcons(s, 3);
    ASSERT_EQ(icons.size(), 3u);
    ZQMoreIconLayer* first = showBoard(s);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(shown(first), icons[0]);
    ZQMoreIconLayer* second = showBoard(s);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(shown(second), icons[1]);
}

TEST(PromotionBoard, TapWhileSwingingPlaysTheSoundAndCallsTheHostOnce) {
    Scenario s;
    ZQMoreIconLayer* board = showBoard(s);
    ASSERT_NE(board, nullptr);
    s.advance(2.5);
    ASSERT_GT(std::abs(board->board()->getRotation()), 1);
    s.tap(Scenario::worldPosition(board->icon()));
    EXPECT_EQ(s.effectsPlayed(), std::vector<std::string>{"moreapp/more.mp3"});
    EXPECT_EQ(s.host().count("sendMSG_toMore"), 1u);
}

// First start with network and an empty cache: the default icon first, the downloaded one
// after the board's first trip up.
TEST(PromotionBoard, FirstDownloadedIconComesDownAfterTheFirstCycle) {
    Scenario s;
    seaside::test::LocalHttpServer server;
    server.onStatic("/icons/ocean.png", 200, readFile(s.assetRoot() + "/" + kServerIcons[0]));
    server.onStatic("/goods/goodsinfo", 200,
                    R"({"code":"0","obj":{"7:新品上线":[{"image_path":")" +
                        server.url("/icons/ocean.png") + "\"}]}}");
    ZQHttpSingleton::setServerAddress(server.url("/"));
    setNetwork(s, true);
    ZQMoreIconLayer* board = showBoard(s);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(shown(board), "");
    ASSERT_TRUE(pumpUntilIdle(s));
    ASSERT_LT(s.frameCount(), 16u * 60u);
    const std::string name = iconName(server.url("/icons/ocean.png"));
    ASSERT_EQ(ZQHttpSingleton::getInstance()->getIconsArray(), std::vector<std::string>{name});
    EXPECT_EQ(shown(board), "");
    s.advance(17.2 - s.frameCount() * Scenario::kFrame);
    EXPECT_EQ(shown(board), name);
}

// An icon downloaded again under its old name shows its new picture, not the one the texture
// cache held for that path.
TEST(PromotionBoard, IconReplacedByADownloadShowsItsNewPicture) {
    Scenario s;
    seaside::test::LocalHttpServer server;
    const std::string address = server.url("/icons/ocean.png");
    const std::string name = iconName(address);
    writeFile(cacheDir(s) + name, readFile(s.assetRoot() + "/" + kServerIcons[0]));
    server.onStatic("/icons/ocean.png", 200, readFile(s.assetRoot() + "/" + kServerIcons[1]));
    // Listed twice: the second is downloaded although the first was found in the cache.
    server.onStatic("/goods/goodsinfo", 200,
                    R"({"code":"0","obj":{"7:新品上线":[{"image_path":")" + address +
                        R"("},{"image_path":")" + address + R"("}]}})");
    ZQHttpSingleton::setServerAddress(server.url("/"));
    setNetwork(s, true);
    ZQMoreIconLayer* board = showBoard(s);
    ASSERT_NE(board, nullptr);
    const std::string path = ZQHttpSingleton::getInstance()->getImageIconFullPath(name);
    const stage::Ptr<stage::Texture2D> before = stage::TextureCache::getInstance()->addImage(path);
    ASSERT_NE(before, nullptr);
    ASSERT_TRUE(pumpUntilIdle(s));
    ASSERT_EQ(ZQHttpSingleton::getInstance()->getIconsArray(),
              (std::vector<std::string>{name, name}));
    s.advance(17.2 - s.frameCount() * Scenario::kFrame);
    EXPECT_EQ(shown(board), name);
    auto* normal = dynamic_cast<stage::Sprite*>(board->icon()->getNormalImage());
    EXPECT_NE(normal->getTexture().get(), before.get());
}

// A downloaded icon of 20,000 x 20,000 pixels (a small file) is refused from its header: the
// board keeps its picture and the next icon still shows. No GL context here: the limit is 4096.
TEST(PromotionBoard, OversizedIconIsRefusedAndSkipped) {
    Scenario s;
    writeFile(cacheDir(s) + ZQHttpSingleton::md5Hex("huge") + ".png",
              seaside::test::oversizedPng(20000, 20000));
    writeFile(cacheDir(s) + ZQHttpSingleton::md5Hex("wide") + ".png",
              seaside::test::oversizedPng(4097, 1));
    const std::vector<std::string> icons = ZQHttpSingleton::getInstance()->getIconsArray();
    ASSERT_EQ(icons.size(), 2u);
    stage::Log::clear();
    ZQMoreIconLayer* board = showBoard(s);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(shown(board), "");
    EXPECT_TRUE(stage::Log::contains(icons[0]));
    EXPECT_TRUE(stage::Log::contains("largest texture"));
    s.advance(17.2);
    EXPECT_EQ(shown(board), "");
}

TEST(PromotionBoard, HomeScreenHangsItUp) {
    Scenario s;
    ASSERT_TRUE(s.boot());
    auto signs = s.findAllByTag(ZQMainLayer::kTagMoreIcon);
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_NE(dynamic_cast<ZQMoreIconLayer*>(signs[0]), nullptr);
    EXPECT_EQ(signs[0]->getZOrder(), 100);
}

}  // namespace
