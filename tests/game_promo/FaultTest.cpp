// The promotion board against a server that misbehaves: a connection closed half-way through an
// icon, an answer that takes its time, an icon that is not a picture.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "LocalHttpServer.h"
#include "OversizedPng.h"
#include "PromoFixtures.h"
#include "stage/base/Log.h"

using harness::Scenario;
using seaside::test::LocalHttpServer;
using namespace promotest;

namespace {

constexpr const char* kOcean = "moreapp/server/app1_ocean.png";
constexpr const char* kFarm = "moreapp/server/app2_farm.png";

// A catalogue listing the server's icons of these names, in order.
std::string catalogue(const LocalHttpServer& server, const std::vector<std::string>& icons) {
    // Commas go before every entry but the first, so {"cut.png", "farm.png"} gives two objects
    // with one comma between them. The names go into the JSON unescaped and must hold no quotes or
    // backslashes.
    std::string list;
    for (const std::string& icon : icons)
        list += (list.empty() ? "" : ",") + std::string(R"({"image_path":")") +
                server.url("/icons/" + icon) + "\"}";
    return R"({"code":"0","obj":{"7:新品上线":[)" + list + "]}}";
}

TEST(PromotionFaults, IconCutOffHalfWayIsNeitherCachedNorShownAndTheNextStillComes) {
    Scenario s;
    LocalHttpServer server;
    const std::string ocean = readFile(s.assetRoot() + "/" + kOcean);
    server.on("/icons/cut.png", [&](const LocalHttpServer::Request&) {
        LocalHttpServer::Response r;
        r.body = ocean;
        // Half the real file is sent before the connection drops, so the client is left with the
        // beginning of a PNG and not with an empty answer.
        r.dropAfterBodyBytes = ocean.size() / 2;
        return r;
    });
    server.onStatic("/icons/farm.png", 200, readFile(s.assetRoot() + "/" + kFarm));
    server.onStatic("/goods/goodsinfo", 200, catalogue(server, {"cut.png", "farm.png"}));
    ZQHttpSingleton::setServerAddress(server.url(""));
    setNetwork(s, true);
    ZQMoreIconLayer* board = showBoard(s);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(pumpUntilIdle(s));

    const std::string cut = iconName(server.url("/icons/cut.png"));
    const std::string farm = iconName(server.url("/icons/farm.png"));
    // The broken download is first in the catalogue, so finding the farm icon here also shows that
    // one failure does not end the queue.
    EXPECT_EQ(ZQHttpSingleton::getInstance()->getIconsArray(), std::vector<std::string>{farm});
    EXPECT_FALSE(ZQHttpSingleton::getInstance()->isFileExist(cut));
    // The folder itself is read as well, since a partial or temporary file could lie there without
    // being in the icon list. readdir also hands out "." and "..".
    for (const std::string& name : directoryOrder(cacheDir(s)))
        EXPECT_TRUE(name == "." || name == ".." || name == farm) << name;
    // The pump ran an unknown number of frames, and their time counts towards the 17.2 s at which
    // the board has changed its picture. After 120 frames at 60 a second, 15.2 s are left to run.
    s.advance(17.2 - s.frameCount() * Scenario::kFrame);
    EXPECT_EQ(shown(board), farm);
}

// The server holds its answer until the test lets it go: if anything on the rendering thread
// waited for the network, the frames below would never run.
TEST(PromotionFaults, ASlowServerHoldsUpNeitherTheFramesNorTheBoard) {
    Scenario s;
    LocalHttpServer server;
    std::mutex mutex;
    std::condition_variable changed;
    bool letGo = false;
    server.on("/goods/goodsinfo", [&](const LocalHttpServer::Request&) {
        std::unique_lock<std::mutex> lock(mutex);
        // The handler waits on a thread other than the test's. The wait gives up the mutex
        // meanwhile, and the predicate covers both a wake-up without cause and a release that came
        // before the wait began.
        changed.wait(lock, [&] { return letGo; });
        LocalHttpServer::Response r;
        r.body = catalogue(server, {"farm.png"});
        return r;
    });
    server.onStatic("/icons/farm.png", 200, readFile(s.assetRoot() + "/" + kFarm));
    ZQHttpSingleton::setServerAddress(server.url(""));
    setNetwork(s, true);
    ZQMoreIconLayer* board = showBoard(s);
    ASSERT_NE(board, nullptr);
    // The frames count for something only while a request is outstanding, so the test first makes
    // sure that the server has received it.
    ASSERT_TRUE(server.waitForRequests(1, std::chrono::seconds(10)));

    s.advance(3.0);
    EXPECT_GE(s.frameCount(), 180u);
    EXPECT_EQ(board->board()->getPosition(), board->shownPosition());  // came down on time
    EXPECT_EQ(shown(board), "");
    // Still busy with one request pending: the answer was held back during all the frames above,
    // and no icon has been asked for yet.
    EXPECT_TRUE(ZQHttpSingleton::getInstance()->isBusy());
    EXPECT_EQ(stage::HttpClient::getInstance()->pending(), 1u);

    {
        // The flag changes under the mutex so that the handler cannot miss it between testing the
        // predicate and going to sleep. The block ends before the notify, so the woken handler
        // finds the mutex free.
        std::lock_guard<std::mutex> lock(mutex);
        letGo = true;
    }
    changed.notify_all();
    ASSERT_TRUE(pumpUntilIdle(s));
    EXPECT_EQ(ZQHttpSingleton::getInstance()->getIconsArray(),
              std::vector<std::string>{iconName(server.url("/icons/farm.png"))});
}

TEST(PromotionFaults, AnIconThatIsNotAPictureLeavesTheBoardShowingWhatItHad) {
    Scenario s;
    LocalHttpServer server;
    server.onStatic("/icons/farm.png", 200, readFile(s.assetRoot() + "/" + kFarm));
    // With status 200 the download itself succeeds, so the page is cached under a .png name and
    // takes its place in the list. It fails only when the board tries to show it.
    server.onStatic("/icons/page.png", 200, "<html><body>Not here</body></html>");
    server.onStatic("/goods/goodsinfo", 200, catalogue(server, {"farm.png", "page.png"}));
    ZQHttpSingleton::setServerAddress(server.url(""));
    setNetwork(s, true);
    ZQMoreIconLayer* board = showBoard(s);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(pumpUntilIdle(s));
    const std::string farm = iconName(server.url("/icons/farm.png"));
    const std::string page = iconName(server.url("/icons/page.png"));
    ASSERT_EQ(ZQHttpSingleton::getInstance()->getIconsArray(),
              (std::vector<std::string>{farm, page}));

    s.advance(17.2 - s.frameCount() * Scenario::kFrame);
    ASSERT_EQ(shown(board), farm);
    // Emptied here so that a match for the page's name can come only from its own turn.
    stage::Log::clear();
    s.advance(ZQMoreIconLayer::kCycleSeconds + 1.5);  // the board's next trip: the page's turn
    EXPECT_EQ(shown(board), farm);
    EXPECT_TRUE(stage::Log::contains(page)) << "the log names the file that is not a picture";
    s.advance(ZQMoreIconLayer::kCycleSeconds);  // and the rotation goes on
    EXPECT_EQ(shown(board), farm);
    EXPECT_NE(s.runningScene(), nullptr);
}

// Icons served far bigger than the board's (small files of huge pictures) are refused from their
// header, with a log line, and never reach the texture cache; one at the limit still shows.
TEST(PromotionFaults, AnIconFarBiggerThanTheBoardsIsRefusedBeforeDecoding) {
    Scenario s;
    LocalHttpServer server;
    constexpr int kMost = ZQMoreIconLayer::kMostIconScale * 160;  // the default icon's side
    server.onStatic("/icons/farm.png", 200, readFile(s.assetRoot() + "/" + kFarm));
    // 4096 is still within the texture limit that applies without a GL context, so it is the
    // board's own, smaller limit that refuses this one.
    server.onStatic("/icons/huge.png", 200, seaside::test::oversizedPng(4096, 4096));
    // One pixel too wide and only one high: a single side over the limit is enough, however small
    // the area.
    server.onStatic("/icons/wide.png", 200, seaside::test::oversizedPng(kMost + 1, 1));
    server.onStatic("/icons/edge.png", 200, seaside::test::oversizedPng(kMost, kMost));
    server.onStatic("/goods/goodsinfo", 200,
                    catalogue(server, {"farm.png", "huge.png", "wide.png", "edge.png"}));
    ZQHttpSingleton::setServerAddress(server.url(""));
    setNetwork(s, true);
    ZQMoreIconLayer* board = showBoard(s);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(pumpUntilIdle(s));
    ZQHttpSingleton* http = ZQHttpSingleton::getInstance();
    // All four are cached and listed, as size plays no part in the download. The refusal comes
    // when the board reaches the icon.
    ASSERT_EQ(http->getIconsArray().size(), 4u);
    const std::string farm = iconName(server.url("/icons/farm.png"));
    s.advance(17.2 - s.frameCount() * Scenario::kFrame);
    ASSERT_EQ(shown(board), farm);

    // The order follows the catalogue, because each cycle tries one icon and a refused one uses up
    // its turn.
    for (const char* refused : {"/icons/huge.png", "/icons/wide.png"}) {
        SCOPED_TRACE(refused);
        const std::string path = http->getImageIconFullPath(iconName(server.url(refused)));
        // Cleared on each pass, or the line about the first icon would satisfy the "skipped" check
        // for the second.
        stage::Log::clear();
        s.advance(ZQMoreIconLayer::kCycleSeconds + 1.1);
        EXPECT_EQ(shown(board), farm);
        EXPECT_TRUE(stage::Log::contains(path + " is "));
        EXPECT_TRUE(stage::Log::contains("skipped"));
        EXPECT_EQ(stage::TextureCache::getInstance()->textureForKey(path), nullptr);
    }
    s.advance(ZQMoreIconLayer::kCycleSeconds + 1.1);
    // Both sides equal the limit, so the limit itself is allowed, and two refusals in a row have
    // not stopped the rotation.
    EXPECT_EQ(shown(board), iconName(server.url("/icons/edge.png")));
}

}  // namespace
