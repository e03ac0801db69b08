// tools/promo-server: its catalogue has the shape the game reads, the game caches its icons, and
// a browser build served beside it stays inside its folder.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>

#include "PromoFixtures.h"
#include "PromoHttpServer.h"

using harness::Scenario;
using namespace promotest;

namespace {

TEST(PromoServer, ServesACatalogueTheGameCaches) {
    Scenario s;
    promo::PromoHttpServer server;
    std::string error;
    // Port 0 lets the system choose a free port, so the address is known only after the start.
    ASSERT_TRUE(server.start(0, s.assetRoot() + "/moreapp/server", &error)) << error;
    ASSERT_EQ(server.icons().size(), 3u);
    ZQHttpSingleton::setServerAddress(server.address());
    setNetwork(s, true);
    // Address and network answer are set before the instance is taken. No board is made here, and
    // pumpUntilIdle returns at once if nothing is pending, so the request must be under way by
    // then.
    ZQHttpSingleton* http = ZQHttpSingleton::getInstance();
    ASSERT_TRUE(pumpUntilIdle(s));
    std::vector<std::string> expected;
    for (const std::string& icon : server.icons())
        expected.push_back(iconName(server.address() + "/icons/" + icon));
    EXPECT_EQ(http->getIconsArray(), expected);
    // Comparing the bytes index by index also catches two icons stored under each other's names.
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
    // The dot-dot path would lead back to an existing picture if the name were simply joined to
    // the icon folder, so its 404 shows that it is not. "/" is refused too, because this server
    // was given no web root.
    const std::string elsewhere[] = {"/icons/none.png",
                                     "/icons/../server/" + icon,
                                     "/icons/..%2F" + icon,
                                     "/icons/",
                                     "/goods",
                                     "/"};
    for (const std::string& target : elsewhere) {
        SCOPED_TRACE(target);
        const auto missing = client.Get(target);
        // A 404 is still a result. This fails only when no answer came at all, and it has to stand
        // before the status is read.
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->status, 404);
    }
}

// A browser build beside the catalogue: a web root with a file outside it and links leading out.
struct WebCase {
    std::string root;
    promo::PromoHttpServer server;

    explicit WebCase(const Scenario& s) : root(s.writablePath() + "web/root") {
        namespace fs = std::filesystem;
        // Lands in web/, next to the root but still within the scenario's writable folder. It
        // shares the word "secret" with .settings, so one search of a body finds either file.
        writeFile(root + "/../outside.txt", "secret");
        writeFile(root + "/index.html", "<canvas id=canvas>");
        writeFile(root + "/seaside.js", "var Module;");
        // The length is given because the text starts with a zero byte. Without it the string
        // would end there and the file would be empty.
        writeFile(root + "/seaside.wasm", std::string("\0asm\1\0\0\0", 8));
        writeFile(root + "/seaside.data", "pack");
        writeFile(root + "/games/index.html", "games");
        writeFile(root + "/.settings", "secret");
        // A relative target counts from the folder holding the link, so this one reaches
        // web/outside.txt.
        fs::create_symlink("../outside.txt", root + "/leak.txt");
        // Leads to web/ itself, which makes the outside file reachable as /up/outside.txt with no
        // dot-dot in the request.
        fs::create_directory_symlink("..", root + "/up");
    }

    // The web root and the catalogue on one server, on a free port.
    testing::AssertionResult serve(const Scenario& s) {
        std::string error;
        // The web root is set before the server starts, and a refused root means no start at all.
        // Whichever call fails leaves its reason in the error text.
        if (!server.serveWebRoot(root, &error) ||
            !server.start(0, s.assetRoot() + "/moreapp/server", &error))
            return testing::AssertionFailure() << error;
        return testing::AssertionSuccess();
    }
};

TEST(PromoServer, ServesTheWebRootWithItsMediaTypesBesideTheCatalogue) {
    Scenario s;
    WebCase web(s);
    ASSERT_TRUE(web.serve(s));
    httplib::Client client("127.0.0.1", web.server.port());
    // Each row gives a request, the media type expected and the file whose bytes must come back. A
    // folder answers with its index.html, with or without the closing slash, and a doubled slash
    // at the front changes nothing.
    const struct {
        const char* path;
        const char* type;
        const char* file;
    } served[] = {
        {"/", "text/html; charset=utf-8", "index.html"},
        {"/index.html", "text/html; charset=utf-8", "index.html"},
        {"/seaside.js", "text/javascript; charset=utf-8", "seaside.js"},
        {"/seaside.wasm", "application/wasm", "seaside.wasm"},
        {"/seaside.data", "application/octet-stream", "seaside.data"},
        {"/games", "text/html; charset=utf-8", "games/index.html"},
        {"//games/", "text/html; charset=utf-8", "games/index.html"},
    };
    for (const auto& c : served) {
        SCOPED_TRACE(c.path);
        const auto res = client.Get(c.path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->get_header_value("Content-Type"), c.type);
        EXPECT_EQ(res->body, readFile(web.root + "/" + c.file));
    }
    // The catalogue and the icons must keep their own addresses when a web root is served as well.
    const auto catalogue = client.Get("/goods/goodsinfo?platform=2");
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->body, web.server.catalogue());
    const auto icon = client.Get("/icons/" + web.server.icons().front());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->get_header_value("Content-Type"), "image/png");
}

// The page's big files go out compressed when the browser takes it (copies the build made
// beside them, never one older than the file), and a file the browser already has costs a 304.
TEST(PromoServer, SendsCompressedCopiesAndValidators) {
    namespace fs = std::filesystem;
    Scenario s;
    WebCase web(s);
    // The copies hold plain marker texts instead of compressed data, so the body alone tells which
    // file was sent.
    writeFile(web.root + "/seaside.wasm.br", "wasm in brotli");
    writeFile(web.root + "/seaside.wasm.gz", "wasm in gzip");
    writeFile(web.root + "/index.html.br", "page in brotli");
    writeFile(web.root + "/seaside.data.br", "stale");
    // Files written in quick succession can carry the same time, so the copy is set a full hour
    // back to be clearly older than its original.
    fs::last_write_time(web.root + "/seaside.data.br",
                        fs::last_write_time(web.root + "/seaside.data") - std::chrono::hours(1));
    ASSERT_TRUE(web.serve(s));
    httplib::Client client("127.0.0.1", web.server.port());
    // The client must hand over the bodies as sent, since the marker texts could not be
    // decompressed.
    client.set_decompress(false);
    // Brotli wins although gzip is listed first, and "br;q=0" rules it out, leaving gzip. The page
    // has only a brotli copy, and the data file's copy is stale, so "pack" goes out as it is. An
    // empty encoding stands for a missing header.
    const struct {
        const char* path;
        const char* accept;
        const char* encoding;
        // A std::string and not a pointer like the others, because the uncompressed wasm body
        // contains zero bytes.
        std::string body;
    } cases[] = {
        {"/seaside.wasm", "gzip, deflate, br", "br", "wasm in brotli"},
        {"/seaside.wasm", "gzip", "gzip", "wasm in gzip"},
        {"/seaside.wasm", "br;q=0, gzip", "gzip", "wasm in gzip"},
        {"/seaside.wasm", "", "", std::string("\0asm\1\0\0\0", 8)},
        {"/index.html", "br", "br", "page in brotli"},
        {"/seaside.data", "br", "", "pack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " for " + c.accept);
        const auto res = client.Get(c.path, {{"Accept-Encoding", c.accept}});
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->get_header_value("Content-Encoding"), c.encoding);
        EXPECT_EQ(res->body, c.body);
    }

    const auto first = client.Get("/seaside.data");
    ASSERT_TRUE(first);
    const std::string tag = first->get_header_value("ETag");
    ASSERT_FALSE(tag.empty());
    const auto again = client.Get("/seaside.data", {{"If-None-Match", tag}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    EXPECT_TRUE(again->body.empty());
    // The tag belongs to the data file, so sending it for the wasm file must bring the full answer
    // and not a 304.
    const auto zipped =
        client.Get("/seaside.wasm", {{"If-None-Match", tag}, {"Accept-Encoding", "br"}});
    ASSERT_TRUE(zipped);
    EXPECT_EQ(zipped->status, 200);
    // The file changes while the server runs. The old tag must stop matching and the new bytes
    // must come, so neither may be kept from an earlier request.
    writeFile(web.root + "/seaside.data", "a new pack");
    const auto changed = client.Get("/seaside.data", {{"If-None-Match", tag}});
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->status, 200);
    EXPECT_EQ(changed->body, "a new pack");
}

TEST(PromoServer, NeverServesAFileOutsideTheWebRoot) {
    Scenario s;
    WebCase web(s);
    ASSERT_TRUE(web.serve(s));
    httplib::Client client("127.0.0.1", web.server.port());
    client.set_url_encode(false);  // the paths go out exactly as written here
    // These climb out by dot-dot, plain or percent-encoded, or by the two links. From /games two
    // steps up are needed: the first only reaches the root. The last one decodes to a zero byte
    // after index.html, and must not be cut short there and answered with the page.
    const char* refused[] = {"/../outside.txt",
                             "/%2e%2e/outside.txt",
                             "/games/../../outside.txt",
                             "/..%2Foutside.txt",
                             "/games/%2E%2E/%2E%2E/outside.txt",
                             "/leak.txt",
                             "/up/outside.txt",
                             "/.settings",
                             "/missing.js",
                             "/index.html%00.js"};
    for (const char* target : refused) {
        SCOPED_TRACE(target);
        const auto res = client.Get(target);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404);
        // The status alone would not show a file's text sent along with the 404.
        EXPECT_EQ(res->body.find("secret"), std::string::npos);
    }

    promo::PromoHttpServer bare;
    std::string error;
    // This folder was never made, so the root is refused when it is set, before any start, and the
    // message says what was looked for.
    EXPECT_FALSE(bare.serveWebRoot(web.root + "/games/none", &error));
    EXPECT_NE(error.find("no index.html in"), std::string::npos) << error;
}

}  // namespace
