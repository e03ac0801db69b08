// tools/promo-server: its catalogue has the shape the game reads, and the game caches its icons.
#include <gtest/gtest.h>

#include "PromoFixtures.h"
#include "PromoHttpServer.h"

using harness::Scenario;
using namespace promotest;

namespace {

TEST(PromoServer, ServesACatalogueTheGameCaches) {
    Scenario s;
    promo::PromoHttpServer server;
    std::string error;
    ASSERT_TRUE(server.start(0, s.assetRoot() + "/moreapp/server", &error)) << error;
    ASSERT_EQ(server.icons().size(), 3u);
    ZQHttpSingleton::setServerAddress(server.address());
    setNetwork(s, true);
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

}  // namespace
