/*
 * Runs the audio engine on real sound files and checks it from two sides: what it answers about
 * handles and playback, and the list of calls it records. The fixtures are made once in a
 * temporary folder, and each test then begins with a reset engine, recording on, the asset root at
 * that folder and an empty log. If the folder or a tool is missing, the tests skip instead of
 * failing. The engine is one shared instance, so a pointer or log reference taken before a reset
 * must not be used after it.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "stage/audio/AudioEngine.h"
#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"

using stage::AudioCall;
using stage::AudioEngine;
using stage::FileUtils;

namespace {

// The shell's exit status is the answer, and the name goes in unquoted, so it has to be a plain
// word.
bool haveTool(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// The redirection is appended at the end, so it covers a single command; in a chain it would
// silence only the last one.
bool run(const std::string& cmd) {
    return std::system((cmd + " >/dev/null 2>&1").c_str()) == 0;
}

int logLinesWith(const std::string& text) {
    int n = 0;
    // The comparison adds 0 or 1, so a line that holds the text twice still counts once.
    for (const std::string& line : stage::Log::lines()) n += line.find(text) != std::string::npos;
    return n;
}

// Sound fixtures made once per run: a synthesised tone converted to MP3 and Ogg.
class AudioEngineTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "seaside-audio-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer. If it fails, root_
        // stays null and SetUp skips every test.
        if (!::mkdtemp(pattern.data())) return;
        root_ = new std::string(pattern);
        for (const char* tool : {"sox", "lame", "oggenc"}) {
            if (!haveTool(tool)) {
                // The pointer is to a string literal, so it stays valid after the loop. The first
                // missing tool ends the set-up before any sound is made.
                missing_ = tool;
                return;
            }
        }
        const std::string dir = *root_ + "/snd";
        std::filesystem::create_directories(dir);
        // Long enough that nothing ends by itself during a test.
        const bool made = run("sox -n -r 22050 -c 1 -b 16 " + dir + "/tone.wav synth 6 sine 440") &&
                          run("lame --quiet " + dir + "/tone.wav " + dir + "/tone.mp3") &&
                          run("oggenc -Q -o " + dir + "/tone.ogg " + dir + "/tone.wav");
        // The chain stops at its first failure, and sox has to come first because both encoders
        // read its tone.wav.
        if (!made) missing_ = "a working sox/lame/oggenc";
        // This file exists but cannot be decoded, which is a different failure from a path with no
        // file behind it.
        std::ofstream(dir + "/broken.ogg") << "this is not an ogg stream";
    }
    static void TearDownTestSuite() {
        if (root_) std::filesystem::remove_all(*root_);
        delete root_;
        root_ = nullptr;
    }

    void SetUp() override {
        // A skip here leaves out the test body, but TearDown still runs, so it must cope with an
        // engine that was not prepared.
        if (!root_) GTEST_SKIP() << "no temporary folder";
        if (missing_) GTEST_SKIP() << "skipped: " << missing_ << " is not installed";
        AudioEngine::reset();
        AudioEngine::setRecording(true);
        FileUtils::reset();
        FileUtils::getInstance()->setAssetRoot(*root_);
        // Cleared last, so that lines written by the resets above don't enter the counts of
        // logLinesWith.
        stage::Log::clear();
    }
    void TearDown() override {
        AudioEngine::reset();
        AudioEngine::setRecording(false);
        FileUtils::reset();
    }
    static AudioEngine* audio() { return AudioEngine::getInstance(); }

    static std::string* root_;
    static const char* missing_;
};

std::string* AudioEngineTest::root_ = nullptr;
const char* AudioEngineTest::missing_ = nullptr;

}  // namespace

// Walks through one full session, then compares the record entry by entry. Queries such as
// isEffectPlaying are made in between and must leave no entry.
TEST_F(AudioEngineTest, PlaysMp3AndOggThroughTheDummyDriverAndRecordsEveryCall) {
    ASSERT_TRUE(audio()->hasDevice());
    audio()->preloadBackgroundMusic("snd/tone.ogg");
    audio()->playBackgroundMusic("snd/tone.ogg", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->preloadEffect("snd/tone.mp3");
    const unsigned mp3 = audio()->playEffect("snd/tone.mp3");
    const unsigned ogg = audio()->playEffect("snd/tone.ogg", true);
    EXPECT_NE(mp3, 0u);
    EXPECT_NE(ogg, 0u);
    EXPECT_NE(mp3, ogg);
    EXPECT_TRUE(audio()->isEffectPlaying(mp3));
    EXPECT_TRUE(audio()->isEffectPlaying(ogg));

    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->stopAllEffects();
    EXPECT_FALSE(audio()->isEffectPlaying(mp3));
    EXPECT_FALSE(audio()->isEffectPlaying(ogg));
    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    // The two handles are taken from the calls above because their values aren't fixed in advance;
    // calls that yield no handle are recorded with 0.
    const std::vector<AudioCall> expected = {
        {"preloadMusic", "snd/tone.ogg", 0, false},
        {"playMusic", "snd/tone.ogg", 0, true},
        {"preloadEffect", "snd/tone.mp3", 0, false},
        {"playEffect", "snd/tone.mp3", mp3, false},
        {"playEffect", "snd/tone.ogg", ogg, true},
        {"pauseMusic", "", 0, false},
        {"resumeMusic", "", 0, false},
        {"stopAllEffects", "", 0, false},
        {"stopMusic", "", 0, false},
    };
    const std::vector<AudioCall>& log = audio()->log();
    // Fatal on a mismatch, because the loop indexes the log by the expected size.
    ASSERT_EQ(log.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].op, expected[i].op);
        EXPECT_EQ(log[i].path, expected[i].path);
        EXPECT_EQ(log[i].handle, expected[i].handle);
        EXPECT_EQ(log[i].loop, expected[i].loop);
    }
    audio()->clearLog();
    EXPECT_TRUE(audio()->log().empty());
}

// A game played for an hour keeps no record of its calls: only a test or the tour switches it
// on, and the switch outlives the engine's reset, as the harness resets between scenes.
TEST_F(AudioEngineTest, KeepsNoCallRecordUnlessRecordingIsOn) {
    AudioEngine::setRecording(false);
    AudioEngine::reset();
    for (int i = 0; i < 100; ++i) {
        // Each effect is stopped at once, so a hundred rounds don't pile up playing channels.
        audio()->stopEffect(audio()->playEffect("snd/tone.ogg"));
        audio()->playBackgroundMusic("snd/tone.ogg", true);
    }
    EXPECT_TRUE(audio()->log().empty());

    AudioEngine::setRecording(true);
    AudioEngine::reset();
    audio()->playEffect("snd/tone.ogg");
    // Exactly one entry also shows that nothing from the unrecorded rounds turned up later.
    ASSERT_EQ(audio()->log().size(), 1u);
    EXPECT_EQ(audio()->log()[0].op, "playEffect");
}

// Preloads decode on a worker; the first play or unload collects them, and a reset with one
// still decoding neither hangs nor leaks.
TEST_F(AudioEngineTest, PreloadedEffectsAreCollectedByTheirFirstUse) {
    // The MP3 is asked for twice on purpose: a repeated preload must be harmless, yet it is still
    // recorded.
    for (const char* path : {"snd/tone.mp3", "snd/tone.ogg", "snd/tone.mp3"})
        audio()->preloadEffect(path);
    const unsigned mp3 = audio()->playEffect("snd/tone.mp3");
    EXPECT_NE(mp3, 0u);
    EXPECT_TRUE(audio()->isEffectPlaying(mp3));
    audio()->unloadEffect("snd/tone.ogg");  // decoding or decoded: either way it goes
    const unsigned ogg = audio()->playEffect("snd/tone.ogg");
    EXPECT_NE(ogg, 0u);
    EXPECT_TRUE(audio()->isEffectPlaying(ogg));
    // Three preloads, two plays and one unload make six.
    EXPECT_EQ(audio()->log().size(), 6u);

    // The WAV has not been used before, so the reset follows right behind a fresh decode. The play
    // after it runs on a new engine, which has to load the file itself.
    audio()->preloadEffect("snd/tone.wav");
    AudioEngine::reset();
    EXPECT_NE(audio()->playEffect("snd/tone.wav"), 0u);
}

TEST_F(AudioEngineTest, OpenedInTheBackgroundItAppliesTheVolumesSetMeanwhile) {
    AudioEngine::reset();
    AudioEngine::openInBackground();
    AudioEngine* engine = audio();
    // The volumes are set before anything asks for the device, so they may arrive while it is
    // still opening and have to be kept until then.
    engine->setEffectsVolume(0.25f);
    engine->setBackgroundMusicVolume(0.5f);
    AudioEngine::openInBackground();  // one instance: this changes nothing
    ASSERT_EQ(audio(), engine);
    ASSERT_TRUE(engine->hasDevice());
    // A volume of -1 asks the mixer for its setting without changing it, and channel -1 gives the
    // average over all channels. With a maximum of 128, 0.25 becomes 32 and 0.5 becomes 64.
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_NE(engine->playEffect("snd/tone.ogg"), 0u);
}

// Handles a and c play the MP3, b and d the Ogg. That split lets the unload below end c while b
// and d go on.
TEST_F(AudioEngineTest, StoppingOneHandleLeavesTheOthersPlaying) {
    const unsigned a = audio()->playEffect("snd/tone.mp3", true);
    const unsigned b = audio()->playEffect("snd/tone.ogg", true);
    const unsigned c = audio()->playEffect("snd/tone.mp3");
    audio()->stopEffect(a);
    EXPECT_FALSE(audio()->isEffectPlaying(a));
    EXPECT_TRUE(audio()->isEffectPlaying(b));
    EXPECT_TRUE(audio()->isEffectPlaying(c));

    // A new effect may reuse the freed channel; the old handle must not reach it.
    const unsigned d = audio()->playEffect("snd/tone.ogg");
    audio()->stopEffect(a);
    audio()->pauseEffect(a);
    EXPECT_TRUE(audio()->isEffectPlaying(d));
    EXPECT_FALSE(audio()->isEffectPlaying(a));

    // Unloading a sound silences the effects playing it, and only those.
    audio()->unloadEffect("snd/tone.mp3");
    EXPECT_FALSE(audio()->isEffectPlaying(c));
    EXPECT_TRUE(audio()->isEffectPlaying(b));
    EXPECT_TRUE(audio()->isEffectPlaying(d));
    EXPECT_NE(audio()->playEffect("snd/tone.mp3"), 0u);  // loads again on demand
}

TEST_F(AudioEngineTest, ManyEffectsAtOnceAllGetChannels) {
    std::vector<unsigned> handles;
    // SDL_mixer starts with 8 channels, so 40 effects need more to be allocated. They loop so that
    // none can end and hand its channel to a later one.
    for (int i = 0; i < 40; ++i) handles.push_back(audio()->playEffect("snd/tone.ogg", true));
    for (unsigned h : handles) {
        ASSERT_NE(h, 0u);
        EXPECT_TRUE(audio()->isEffectPlaying(h));
    }
}

TEST_F(AudioEngineTest, MissingOrUndecodableFilesAreLoggedOnceAndSkipped) {
    for (const char* path : {"snd/none.mp3", "snd/broken.ogg"}) {
        SCOPED_TRACE(path);
        stage::Log::clear();
        audio()->preloadEffect(path);
        EXPECT_EQ(audio()->playEffect(path), 0u);
        EXPECT_EQ(audio()->playEffect(path, true), 0u);
        audio()->playBackgroundMusic(path, true);
        EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
        // One line for four attempts: the failed preload, both plays and the music call share a
        // single report per path.
        EXPECT_EQ(logLinesWith(path), 1);
    }
    // The calls are still recorded, with no handle.
    const std::vector<AudioCall>& log = audio()->log();
    // Only the log lines are cleared between the paths, not the record, so two paths with four
    // calls each give eight. Entry 1 is the first play of the missing file and entry 2 its looping
    // play.
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[1].op, "playEffect");
    EXPECT_EQ(log[1].path, "snd/none.mp3");
    EXPECT_EQ(log[1].handle, 0u);
    EXPECT_TRUE(log[2].loop);
    // A good file still plays afterwards.
    EXPECT_NE(audio()->playEffect("snd/tone.ogg"), 0u);
}

TEST_F(AudioEngineTest, CallsAreRecordedWhenNoDeviceOpens) {
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // Copied because the text getenv points to may change once setenv runs.
    const std::string previous = saved ? saved : "";
    AudioEngine::reset();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioEngine* engine = AudioEngine::getInstance();
    // The environment is put back before the first assertion, so a fatal failure can't leave later
    // tests without a device.
    if (saved) {
        setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    ASSERT_FALSE(engine->hasDevice());
    EXPECT_EQ(logLinesWith("no audio device; sound is off"), 1);

    engine->playBackgroundMusic("snd/tone.ogg", true);
    // Without a device the engine answers from its own bookkeeping: music counts as playing until
    // it is paused.
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());
    const unsigned h = engine->playEffect("snd/tone.mp3");
    EXPECT_NE(h, 0u);
    // A missing file gives 0 even with the sound off, so callers see the same result with or
    // without a device.
    EXPECT_EQ(engine->playEffect("snd/none.mp3"), 0u);
    engine->stopEffect(h);
    engine->pauseBackgroundMusic();
    EXPECT_FALSE(engine->isBackgroundMusicPlaying());
    // The failed play is recorded too, at index 2, which puts stopEffect at index 3.
    ASSERT_EQ(engine->log().size(), 5u);
    EXPECT_EQ(engine->log()[1].handle, h);
    EXPECT_EQ(engine->log()[3].op, "stopEffect");
    EXPECT_EQ(engine->log()[3].handle, h);
}
