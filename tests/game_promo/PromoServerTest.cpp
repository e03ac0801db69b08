// tools/promo-server: its catalogue has the shape the game reads, and the game caches its icons.
#include <gtest/gtest.h>
#include <httplib.h>

#include "PromoFixtures.h"
#include "PromoHttpServer.h"

using harness::Scenario;
using namespace promotest;

namespace {

// Starts the promotion server on the game's own icon folder and examines it from both sides:
// through the game's client, whose cached files must equal the originals byte for byte, and
// through a plain HTTP client that looks at statuses and headers. Port 0 lets the system pick a
// free port, so address and port are read back after start().
TEST(PromoServer, ServesACatalogueTheGameCaches) {
    Scenario s;
    promo::PromoHttpServer server;
    std::string error;
    ASSERT_TRUE(server.start(0, s.assetRoot() + "/moreapp/server", &error)) << error;
    ASSERT_EQ(server.icons().size(), 3u);
    ZQHttpSingleton::setServerAddress(server.address());
    setNetwork(s, true);
    // No board is shown here, so this call has to set the download going: pumpUntilIdle() returns
    // at once when nothing is pending.
    ZQHttpSingleton* http = ZQHttpSingleton::getInstance();
    ASSERT_TRUE(pumpUntilIdle(s));
    std::vector<std::string> expected;
    for (const std::string& icon : server.icons())
        expected.push_back(iconName(server.address() + "/icons/" + icon));
    EXPECT_EQ(http->getIconsArray(), expected);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(readFile(cacheDir(s) + expected[i]),
                  readFile(s.assetRoot() + "/moreapp/server/" + server.icons()[i]));
}

TEST(PromoServer, AnswersOnlyForTheCatalogueAndItsPictures) {
    Scenario s;
    promo::PromoHttpServer server;
    std::string error;
    ASSERT_TRUE(server.start(0, s.assetRoot() + "/moreapp/server", &error)) << error;
    httplib::Client client("127.0.0.1", server.port());
    const auto catalogue = client.Get("/goods/goodsinfo?platform=2");
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->status, 200);
    EXPECT_EQ(catalogue->get_header_value("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(catalogue->body, server.catalogue());
    const std::string icon = server.icons().front();
    const auto picture = client.Get("/icons/" + icon);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->body, readFile(s.assetRoot() + "/moreapp/server/" + icon));
    // The second target leads out of the served folder and back to a picture that exists, so its
    // 404 must come from refusing the path and not from a missing file.
    const std::string elsewhere[] = {"/icons/none.png",
                                     "/icons/../server/" + icon,
                                     "/icons/..%2F" + icon,
                                     "/icons/",
                                     "/goods",
                                     "/"};
    for (const std::string& target : elsewhere) {
        SCOPED_TRACE(target);
        const auto missing = client.Get(target);
        // The result is false when no answer came at all, which keeps a lost connection apart from
        // a 404.
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->status, 404);
    }
}

}  // namespace
