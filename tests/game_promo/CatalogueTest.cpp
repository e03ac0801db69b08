// The promotion catalogue and icon cache against a real loopback server.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "LocalHttpServer.h"
#include "PromoFixtures.h"

using harness::Scenario;
using seaside::test::LocalHttpServer;
using namespace promotest;

namespace {

// The path without its query. The client asks with "?platform=2" added, and the server still gives
// the answer registered here.
constexpr const char* kCatalogue = "/goods/goodsinfo";
// The key of the list the icons are taken from. It holds UTF-8 text and must match the client's
// key byte for byte.
constexpr const char* kNewApps = "7:新品上线";

// Icon bodies with bytes that a text write would mangle.
std::string iconBody(const std::string& key) {
    // The zero byte is added as a string of length 1, because inside a literal it would end the
    // text early. The key makes each body different, so icons stored under each other's names
    // would be noticed.
    return std::string("\x89PNG\r\n\x1a\n", 8) + std::string(1, '\0') + "icon " + key + "\xff";
}

// Sets up a loopback server with good and bad icons and points the client at it. Create it before
// the first ZQHttpSingleton::getInstance(), which already asks for the catalogue when there is a
// network. It keeps a reference to the Scenario, which must therefore outlive it.
class Catalogue {
  public:
    explicit Catalogue(Scenario& s) : s_(s) {
        for (const char* key : {"a", "b", "c"})
            server_.onStatic(std::string("/icons/") + key + ".png", 200, iconBody(key));
        server_.onStatic("/icons/bad.png", 404, "gone");
        server_.onStatic("/icons/empty.png", 200, "");
        // Just 1024 bytes over the client's limit, enough to be refused for its size alone.
        server_.onStatic("/icons/big.png", 200,
                         std::string(stage::HttpClient::kMaxBodyBytes + 1024, 'x'));
        // Lies beside the cache folder, not in it. The "file" key points here, so a client that
        // followed such an address would leave a copy in the cache.
        writeFile(s.writablePath() + "secret.png", "not for the cache");
        ZQHttpSingleton::setServerAddress(server_.url(""));
    }

    std::string address(const std::string& key) const {
        if (key == "file") return "file://" + s_.writablePath() + "secret.png";
        // Uses the port of the test server, so an attempt to fetch it could reach that server and
        // be noticed there.
        if (key == "ftp") return "ftp://127.0.0.1:" + std::to_string(server_.port()) + "/x.png";
        return server_.url("/icons/" + key + ".png");
    }
    // The cache name is made from the whole address, port included, so it has to be worked out for
    // each server and cannot be a constant.
    std::string name(const std::string& key) const { return iconName(address(key)); }

    // Writes the entries in the order of the keys, and an unknown key simply becomes an address
    // with no answer set up. An empty list under another key comes first, so the client has to
    // pick the right one.
    std::string body(const std::vector<std::string>& keys) const {
        std::string list;
        for (const std::string& k : keys)
            list += (list.empty() ? "" : ",") + std::string("{\"title\":\"App ") + k +
                    "\",\"image_path\":\"" + address(k) + "\"}";
        return std::string("{\"code\":\"0\",\"msg\":\"ok\",\"obj\":{\"5:hot\":[],\"") + kNewApps +
               "\":[" + list + "]}}";
    }

    // May be called again during a test; the later answer replaces the earlier one.
    void serveCatalogue(int status, std::string body) {
        server_.onStatic(kCatalogue, status, body);
    }

    LocalHttpServer& server() { return server_; }

  private:
    Scenario& s_;
    LocalHttpServer server_;
};

// One catalogue run: the state at the start, what the server answers, and what must hold once the
// requests have stopped.
struct CacheRun {
    const char* what;
    bool network;
    std::vector<std::string> cached;   // keys whose icon files are in the cache at start
    std::vector<std::string> listed;   // keys of the catalogue, in order
    const char* body;                  // the catalogue body instead of `listed` ("@" = a's address)
    int status;                        // of the catalogue
    std::vector<std::string> fetched;  // icons asked of the server, in order
    std::vector<std::string> ready;    // keys of the ready list at the end
    std::vector<size_t> growth;        // sizes the ready list went through, frame by frame
    bool busy;                         // at the end
};

// The growth column shows how icons arrive. Cached ones are all added in one frame, {0, 3}, while
// downloads add one at a time, {0, 1, 2, 3}. For an address listed twice the cached copy gives the
// 1 and the second entry's download the 2.
const CacheRun kRuns[] = {
    {"first run fills the cache",
     true,
     {},
     {"a", "b", "c"},
     nullptr,
     200,
     {"a", "b", "c"},
     {"a", "b", "c"},
     {0, 1, 2, 3},
     false},
    {"second run downloads nothing",
     true,
     {"a", "b", "c"},
     {"a", "b", "c"},
     nullptr,
     200,
     {},
     {"a", "b", "c"},
     {0, 3},
     false},
    {"code 1 downloads nothing",
     true,
     {},
     {},
     R"({"code":"1","obj":{"7:新品上线":[{"image_path":"@"}]}})",
     200,
     {},
     {},
     {0},
     true},
    {"an address listed twice",
     true,
     {"a"},
     {"a", "a"},
     nullptr,
     200,
     {"a"},
     {"a", "a"},
     {0, 1, 2},
     false},
    {"a failed catalogue clears busy", true, {}, {"a"}, nullptr, 500, {}, {}, {0}, false},
    {"a catalogue answered other than 200 has failed",
     true,
     {},
     {"a"},
     nullptr,
     203,
     {},
     {},
     {0},
     false},
    {"a malformed catalogue leaves busy",
     true,
     {},
     {},
     R"({"code":"0","obj":{"7:新品上线":[)",
     200,
     {},
     {},
     {0},
     true},
    {"a failed icon is skipped",
     true,
     {},
     {"a", "bad", "c"},
     nullptr,
     200,
     {"a", "bad", "c"},
     {"a", "c"},
     {0, 1, 2},
     false},
    {"non-web addresses are never fetched",
     true,
     {},
     {"file", "a", "ftp", "c"},
     nullptr,
     200,
     {"a", "c"},
     {"a", "c"},
     {0, 1, 2},
     false},
    {"an empty body is a failed download",
     true,
     {},
     {"empty", "b"},
     nullptr,
     200,
     {"empty", "b"},
     {"b"},
     {0, 1},
     false},
    {"a body over the cap is a failed download",
     true,
     {},
     {"big", "b"},
     nullptr,
     200,
     {"big", "b"},
     {"b"},
     {0, 1},
     false},
};

TEST(PromotionCatalogue, Runs) {
    for (const CacheRun& run : kRuns) {
        SCOPED_TRACE(run.what);
        Scenario s;
        Catalogue cat(s);
        setNetwork(s, run.network);
        std::string body = run.body ? run.body : cat.body(run.listed);
        // The port is known only once the server runs, so the fixed bodies carry "@" where the
        // address belongs.
        if (auto at = body.find('@'); at != std::string::npos)
            body.replace(at, 1, cat.address("a"));
        cat.serveCatalogue(run.status, body);
        // The cache must be filled before getInstance below, which starts the run.
        for (const std::string& k : run.cached) writeFile(cacheDir(s) + cat.name(k), iconBody(k));

        ZQHttpSingleton* http = ZQHttpSingleton::getInstance();
        // Starts with the size right after creation, which is 0 in every row: with a network,
        // cached icons are not offered until the catalogue has come.
        std::vector<size_t> growth{http->getIconsArray().size()};
        size_t mostPending = stage::HttpClient::getInstance()->pending();
        // Idle means that no request is left, not that the busy flag is clear; the rows with code
        // 1 and the malformed body end here still busy.
        ASSERT_TRUE(pumpUntilIdle(s, [&] {
            mostPending = std::max(mostPending, stage::HttpClient::getInstance()->pending());
            if (http->getIconsArray().size() != growth.back())
                growth.push_back(http->getIconsArray().size());
        }));

        std::vector<std::string> targets{"/goods/goodsinfo?platform=2"};
        for (const std::string& k : run.fetched) targets.push_back("/icons/" + k + ".png");
        // Comparing the full list checks the order and also that nothing else was asked for, such
        // as a cached icon or a file address.
        EXPECT_EQ(cat.server().targets(), targets);
        // Seen from both sides: the client never has more than one request waiting, and the server
        // never handles two at once.
        EXPECT_LE(mostPending, 1u);  // one icon asked for at a time
        EXPECT_LE(cat.server().maxConcurrent(), 1);
        std::vector<std::string> ready;
        for (const std::string& k : run.ready) ready.push_back(cat.name(k));
        EXPECT_EQ(http->getIconsArray(), ready);
        EXPECT_EQ(growth, run.growth);
        EXPECT_EQ(http->isBusy(), run.busy);

        // The cache holds what was there plus every ready icon, each byte for byte.
        std::set<std::string> expected;
        for (const std::string& k : run.cached) expected.insert(cat.name(k));
        for (const std::string& k : run.ready) expected.insert(cat.name(k));
        std::set<std::string> found;
        for (const std::string& n : directoryOrder(cacheDir(s)))
            if (n != "." && n != "..") found.insert(n);
        // Equal sets also rule out leftovers, so a failed download may not leave an empty or
        // partial file behind.
        EXPECT_EQ(found, expected);
        for (const std::string& k : run.ready)
            EXPECT_EQ(readFile(cacheDir(s) + cat.name(k)), iconBody(k)) << k;
    }
}

// Without a network the cache folder itself is the list. Names longer than 10 characters are
// offered, even one without ".png"; "short.png" has 9 and is left out.
TEST(PromotionCatalogue, OfflineOffersTheCacheInDirectoryOrder) {
    Scenario s;
    Catalogue cat(s);
    setNetwork(s, false);
    for (const char* name : {"0123456789abcdef0123456789abcdef.png", "zz-left-by-an-old-catalogue",
                             "short.png", "0000000000aaaaaaaaaa.png"})
        writeFile(cacheDir(s) + name, "x");
    std::vector<std::string> expected;
    // Directory order depends on the file system, so it is read from the folder instead of being
    // written down as a sorted list.
    for (const std::string& n : directoryOrder(cacheDir(s)))
        if (n.size() > 10) expected.push_back(n);
    ASSERT_EQ(expected.size(), 3u);

    ZQHttpSingleton* http = ZQHttpSingleton::getInstance();
    EXPECT_EQ(http->getIconsArray(), expected);
    s.advance(0.5);
    EXPECT_EQ(cat.server().requestCount(), 0u);
    EXPECT_FALSE(http->isBusy());
    EXPECT_EQ(s.host().count("isNetWorkOk"), 1u);
}

TEST(PromotionCatalogue, CacheFolderAndNames) {
    Scenario s;
    setNetwork(s, false);
    // The folder must be missing first, so that its presence below shows that getInstance created
    // it.
    ASSERT_FALSE(ZQHttpSingleton::isDirectoryExist(cacheDir(s)));
    ZQHttpSingleton* http = ZQHttpSingleton::getInstance();
    EXPECT_TRUE(std::filesystem::is_directory(cacheDir(s)));
    EXPECT_EQ(http->getImageIconFullPath("x.png"), s.writablePath() + "imageCache/x.png");
    EXPECT_FALSE(http->isFileExist("x.png"));
    // An empty file is enough: the check is for existence, not for content.
    writeFile(cacheDir(s) + "x.png", "");
    EXPECT_TRUE(http->isFileExist("x.png"));
    // RFC 1321 test suite.
    EXPECT_EQ(ZQHttpSingleton::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ZQHttpSingleton::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ZQHttpSingleton::md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(PromotionCatalogue, AskedAgainOnlyAfterAFailure) {
    Scenario s;
    Catalogue cat(s);
    setNetwork(s, true);
    cat.serveCatalogue(503, "");
    ZQHttpSingleton* http = ZQHttpSingleton::getInstance();
    // The first request started with getInstance and is still under way, so this call has to be
    // dropped; the count of 1 below confirms it.
    http->downloadTheIcons();  // busy: not sent twice
    ASSERT_TRUE(pumpUntilIdle(s));
    EXPECT_EQ(cat.server().requestCount(), 1u);
    cat.serveCatalogue(200, cat.body({"a"}));
    http->downloadTheIcons();
    ASSERT_TRUE(pumpUntilIdle(s));
    EXPECT_EQ(http->getIconsArray(), std::vector<std::string>{cat.name("a")});
    // The failed catalogue, the second catalogue and one icon make 3.
    EXPECT_EQ(cat.server().requestCount(), 3u);
}

// Bodies that must neither crash the handler nor put a file anywhere but the cache folder.
TEST(PromotionCatalogue, SurvivesMalformedBodies) {
    const std::string valid = R"({"code":"0","obj":{"7:新品上线":[{"image_path":"@"}]}})";
    std::vector<std::string> corpus;
    // Cuts the text at awkward places. After 9 bytes it stops just inside the value of "code", and
    // after 30 it stops two bytes into a three-byte character.
    for (size_t cut : {size_t(0), size_t(1), size_t(9), size_t(30), valid.size() - 2})
        corpus.push_back(valid.substr(0, cut));
    for (
        const char* wrong :
        {R"([1,2,3])", R"("code")", R"({"code":0,"obj":{}})", R"({"code":"0","obj":[]})",
         R"({"code":"0","obj":{"7:新品上线":{}}})", R"({"code":"0","obj":{"7:新品上线":"x"}})",
         R"({"code":"0","obj":{"7:新品上线":[null,1,"s",[],{"image_path":5},{"image_path":null}]}})",
         R"({"code":"0","obj":{"7:新品上线":[{"image_path":"../../escape.png"},{"image_path":"/etc/passwd"}]}})",
         R"({"code":"0","obj":{"7:新品上线":[{"image_path":"@/../../../x"},{"image_path":""}]}})",
         "{\"code\":\"0\",\"obj\":{\"7:新品上线\":[{\"image_path\":\"@\\u0000/x\"}]}}"})
        corpus.push_back(wrong);
    // A valid list of 200,000 entries without an address, which tests size rather than form.
    std::string huge = R"({"code":"0","obj":{"7:新品上线":[)";
    for (int i = 0; i < 200000; ++i) huge += i ? ",{}" : "{}";
    corpus.push_back(huge + "]}}");
    // Half a million nested arrays would exhaust the stack of a parser that calls itself for each
    // level without a limit. The next body does the same with objects that are never closed.
    corpus.push_back(std::string(500000, '[') + std::string(500000, ']'));
    corpus.push_back(R"({"code":"0","obj":{"7:新品上线":[{"image_path":)" +
                     std::string(300000, '{'));
    corpus.push_back("{\"code\":\"0\",\"obj\":{\"7:\xe6\x96\xb0\xff\xfe\":[]}}");
    corpus.push_back(
        "{\"code\":\"0\",\"obj\":{\"7:新品上线\":[{\"image_path\":\"@\xc3\x28\xff\"}]}}");
    // The length of 6 is given because of the zero byte after the byte order mark; taken as plain
    // text the literal would end after 3 bytes.
    corpus.push_back(std::string("\xef\xbb\xbf\x00{}", 6));

    for (size_t i = 0; i < corpus.size(); ++i) {
        SCOPED_TRACE(i);
        Scenario s;
        Catalogue cat(s);
        setNetwork(s, true);
        std::string body = corpus[i];
        // Replaces every "@", since some bodies could hold several. It ends only because the
        // address put in has no "@" itself.
        for (size_t at; (at = body.find('@')) != std::string::npos;)
            body.replace(at, 1, cat.address("a"));
        cat.serveCatalogue(200, body);
        ZQHttpSingleton::getInstance();
        ASSERT_TRUE(pumpUntilIdle(s));
        // Searches the whole writable folder, not just the cache, so a path such as
        // "../../escape.png" that got through would be found within it.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(s.writablePath())) {
            const std::string path = entry.path().string();
            if (entry.is_directory() || path == s.writablePath() + "secret.png") continue;
            EXPECT_EQ(entry.path().parent_path().string() + "/", cacheDir(s)) << path;
            // 32 hexadecimal digits and ".png" make 36 characters, so a name taken from the
            // address instead of its digest would stand out.
            EXPECT_EQ(entry.path().filename().string().size(), 36u) << path;
        }
    }
}

}  // namespace
