/*
 * Drives the game without a window, one frame at a time, against a recording host, recorded sound,
 * a set clock and seeded random draws, so a run can be repeated. The constructor clears the
 * engine's global state and sets these up; the destructor takes them down again. Input, scene
 * changes and delivered entry points all end in step(), the one place where a frame passes and is
 * counted, so their effects can be checked right after the call. The lookups only read the running
 * scene and the host and audio logs. As that engine state is global, building a second Scenario
 * wipes the scenes and singletons of the first.
 */
#include "harness/Scenario.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "AppDelegate.h"
#include "HostEntryPoints.h"
#include "ZQHttpSingleton.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"
#include "stage/base/Singletons.h"
#include "stage/core/Director.h"
#include "stage/core/Node.h"
#include "stage/core/Scene.h"
#include "stage/host/Host.h"
#include "stage/io/FileUtils.h"
#include "stage/platform/HeadlessRunner.h"

#ifndef SEASIDE_ASSET_ROOT
#define SEASIDE_ASSET_ROOT ""
#endif

namespace harness {

namespace {

// A loopback port that is taken but refuses every connection: the game's built-in promotion
// address may have a real server behind it on this machine (a player's ./seaside play), and a
// test reaches only the servers it starts itself.
int refusingPort(int* socketOut) {
    *socketOut = socket(AF_INET, SOCK_STREAM, 0);
    // The socket stays at -1 here, which the destructor takes as nothing to close.
    if (*socketOut < 0) return 0;
    // The port is left at zero, so the system picks a free one and getsockname() reads back which.
    // There is no listen(), and that is what makes connections to it fail. On an error the socket
    // stays with the caller, to be closed later.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(*socketOut, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(*socketOut, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return 0;
    return ntohs(address.sin_port);
}

std::string makeTempDir() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "seaside-scenario-XXXXXX").string();
    // mkdtemp() writes the chosen name over the X's in place, so `pattern` is the real folder from
    // here on.
    if (!mkdtemp(pattern.data())) {
        stage::log("Scenario: cannot make a temporary folder under %s", base.c_str());
        return "";
    }
    // The closing slash lets callers append a file name directly, as fileExists() does.
    return pattern + "/";
}

// Depth first, each parent before its children. The starting node itself is not handed to `fn`.
void collect(stage::Node* node, const std::function<void(stage::Node*)>& fn) {
    for (const stage::Ptr<stage::Node>& child : node->getChildren()) {
        fn(child.get());
        collect(child.get(), fn);
    }
}

}  // namespace

Scenario::Scenario() : Scenario(Options()) {}

Scenario::Scenario(Options options) : options_(std::move(options)) {
    // Scenes go before the singletons, since their destructors still use the caches; all of it
    // happens before the getInstance() calls below create fresh ones.
    stage::Director::reset();
    stage::resetAllSingletons();
    assets_ = options_.assets.empty() ? std::string(SEASIDE_ASSET_ROOT) : options_.assets;
    writable_ = makeTempDir();
    stage::FileUtils* files = stage::FileUtils::getInstance();
    files->setAssetRoot(assets_);
    // Without a temporary folder the default writable path is kept.
    if (!writable_.empty()) files->setWritablePath(writable_);
    stage::Random::seed(options_.seed);
    stage::Clock::set(options_.clock);
    host_ = std::make_shared<stage::host::RecordingHost>();
    host_->implementAll(options_.hostImplementsAll);
    stage::host::Host::useRecording(host_);
    stage::AudioEngine::setRecording(true);
    runner_ = std::make_unique<stage::HeadlessRunner>();
    if (options_.draw) runner_->setDrawEveryFrame(true);
    // Port 0 means that no port could be reserved; the server address is then left as it was.
    if (const int port = refusingPort(&refusingSocket_))
        ZQHttpSingleton::setServerAddress("http://127.0.0.1:" + std::to_string(port));
}

Scenario::~Scenario() {
    // Scenes first (their destructors still use the caches), then every singleton, then GL.
    stage::Director::reset();
    stage::resetAllSingletons();
    app_.reset();
    runner_.reset();
    stage::host::Host::reset();
    stage::AudioEngine::setRecording(false);
    if (refusingSocket_ >= 0) close(refusingSocket_);
    if (!writable_.empty()) {
        std::error_code ec;
        // The error_code form does not throw on a file system error, which inside a destructor
        // would end the whole test program.
        std::filesystem::remove_all(writable_, ec);
    }
}

// Launches the app but steps no frame and does not report the end of the video, so a test can look
// at the state in between; boot() goes on from there.
bool Scenario::bootWithoutVideoEnd() {
    app_ = std::make_unique<AppDelegate>();
    return app_->applicationDidFinishLaunching();
}

bool Scenario::boot() {
    if (!bootWithoutVideoEnd()) return false;
    deliver(&nativePlayMovieEnd);
    return true;
}

// The first scene has to be started and later ones replace it. The frame that follows lets the
// change take effect before the caller looks for its layer.
void Scenario::run(const stage::Ptr<stage::Scene>& scene) {
    stage::Director* director = stage::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    step();
}

// Queues the call for the main thread, the way the platform would send it, then gives the queue a
// frame to run it.
void Scenario::deliver(std::function<void()> entryPoint) {
    stage::Director::getInstance()->runOnMainThread(std::move(entryPoint));
    step();
}

void Scenario::enterBackground() {
    // A test that ran a scene directly has no app yet; one is made just to receive the event and
    // is not launched.
    if (!app_) app_ = std::make_unique<AppDelegate>();
    app_->applicationDidEnterBackground();
    step();
}

void Scenario::enterForeground() {
    if (!app_) app_ = std::make_unique<AppDelegate>();
    app_->applicationWillEnterForeground();
    step();
}

void Scenario::step() {
    runner_->step(1);
    ++frames_;
}

void Scenario::down(stage::Vec2 at, Pointer by) {
    if (by.mouse)
        pointers_.mouseDown(at, false, inputMs());
    else
        pointers_.fingerDown(by.finger.number, at, inputMs());
}

void Scenario::up(stage::Vec2 at, Pointer by) {
    if (by.mouse)
        pointers_.mouseUp(at, false);
    else
        pointers_.fingerUp(by.finger.number, at, inputMs());
}

// Down and up come with no frame between them. For a touch that is held, use press() and
// release(), which step a frame each.
void Scenario::tap(float x, float y, Pointer by) {
    down(stage::Vec2(x, y), by);
    up(stage::Vec2(x, y), by);
    step();
}

void Scenario::press(float x, float y, Pointer by) {
    down(stage::Vec2(x, y), by);
    step();
}

void Scenario::move(float x, float y, Pointer by) {
    if (by.mouse)
        pointers_.mouseMoved(stage::Vec2(x, y), false);
    else
        pointers_.fingerMoved(by.finger.number, stage::Vec2(x, y));
    step();
}

void Scenario::release(float x, float y, Pointer by) {
    up(stage::Vec2(x, y), by);
    step();
}

// Takes a Finger and not a Pointer, as only touches can be cancelled here, not the mouse.
void Scenario::cancel(float x, float y, Finger finger) {
    pointers_.fingerCancelled(finger.number, stage::Vec2(x, y), inputMs());
    step();
}

// Costs one frame for the press, one for each move and one for the release: 6 steps take 8 frames.
// A count of zero or less becomes one move straight to the end. With 4 steps the moves stop at
// 1/4, 1/2, 3/4 and the full way.
void Scenario::drag(stage::Vec2 from, stage::Vec2 to, int steps, Pointer by) {
    press(from.x, from.y, by);
    const int n = steps > 0 ? steps : 1;
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, by);
    }
    release(to.x, to.y, by);
}

void Scenario::back() {
    stage::Director::getInstance()->dispatchBackKey();
    step();
}

void Scenario::advance(double seconds) {
    // Rounded, not cut off, so that a quotient such as 11.9999 still gives 12 frames. Each call
    // rounds by itself, and zero or negative times step nothing.
    frames(seconds > 0 ? static_cast<int>(std::lround(seconds / kFrame)) : 0);
}

void Scenario::frames(int n) {
    for (int i = 0; i < n; ++i) step();
}

stage::Scene* Scenario::runningScene() const {
    return stage::Director::getInstance()->getRunningScene();
}

stage::Node* Scenario::findPath(std::initializer_list<int> tags) const {
    return findPath(std::vector<int>(tags));
}

// The first tag is looked up among the running scene's children, the next among that node's, and
// so on. Gives null when there is no scene or a tag is not found, and the scene itself for an
// empty list.
stage::Node* Scenario::findPath(const std::vector<int>& tags) const {
    stage::Node* node = runningScene();
    for (int tag : tags) {
        if (!node) return nullptr;
        node = node->getChildByTag(tag);
    }
    return node;
}

void Scenario::visit(const std::function<void(stage::Node*)>& fn) const {
    if (stage::Scene* scene = runningScene()) collect(scene, fn);
}

std::vector<stage::Node*> Scenario::findAll(const std::function<bool(stage::Node*)>& pred) const {
    std::vector<stage::Node*> found;
    visit([&](stage::Node* n) {
        if (pred(n)) found.push_back(n);
    });
    return found;
}

std::vector<stage::Node*> Scenario::findAllByTag(int tag) const {
    return findAll([tag](stage::Node* n) { return n->getTag() == tag; });
}

// A node's position is in its parent's space, so it is the parent that converts it. The result can
// be passed to tap() as it is.
stage::Vec2 Scenario::worldPosition(const stage::Node* node) {
    if (!node) return stage::Vec2();
    const stage::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// One hidden ancestor is enough to hide a node. A null node gives true, so look for the node
// first.
bool Scenario::isShown(const stage::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

std::vector<std::string> Scenario::hostMethods() const {
    std::vector<std::string> methods;
    for (const auto& call : host_->calls()) methods.push_back(call.method);
    return methods;
}

// Keeps the calls that were carried out with exactly two arguments, joined by a colon: "a" and "b"
// become "a:b".
std::vector<std::string> Scenario::analytics() const {
    std::vector<std::string> messages;
    for (const auto& call : host_->calls()) {
        if (call.method != "sendMSG_UmengAnalytics" || call.skipped || call.args.size() != 2)
            continue;
        messages.push_back(call.args[0] + ":" + call.args[1]);
    }
    return messages;
}

const std::vector<stage::AudioCall>& Scenario::audio() const {
    return stage::AudioEngine::getInstance()->log();
}

void Scenario::clearAudio() {
    stage::AudioEngine::getInstance()->clearLog();
}

// In playing order and with repeats, so callers can count how often a clip was played;
// clearAudio() starts the list afresh.
std::vector<std::string> Scenario::effectsPlayed() const {
    std::vector<std::string> paths;
    for (const auto& call : audio())
        if (call.op == "playEffect") paths.push_back(call.path);
    return paths;
}

std::vector<std::string> Scenario::musicPlayed() const {
    std::vector<std::string> paths;
    for (const auto& call : audio())
        if (call.op == "playMusic") paths.push_back(call.path);
    return paths;
}

bool Scenario::playedEffect(const std::string& path) const {
    for (const auto& call : audio())
        if (call.op == "playEffect" && call.path == path) return true;
    return false;
}

void Scenario::scriptRandom(const std::vector<uint32_t>& values) {
    stage::Random::script(values);
}

void Scenario::seedRandom(uint32_t seed) {
    stage::Random::seed(seed);
}

void Scenario::setClock(std::time_t t) {
    stage::Clock::set(t);
}

bool Scenario::fileExists(const std::string& pathInWritable) const {
    // With an error code a missing file is simply false, not an exception. A folder does not count
    // as a file.
    std::error_code ec;
    return std::filesystem::is_regular_file(writable_ + pathInWritable, ec);
}

// Graphics are set up on request; a test that depends on pixels asks here first and can stop if
// there are none.
bool Scenario::canDraw() {
    return runner_->initGraphics();
}

stage::Color4B Scenario::pixel(float x, float y) {
    return runner_->pixel(x, y);
}

bool Scenario::screenshot(const std::string& path) {
    return runner_->screenshot(path);
}

}  // namespace harness
