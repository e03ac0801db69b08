// Scenario tests of the restaurant quiz: the two passes, answering right and wrong, the stars, the
// lion, the end with the reward overlay, continue, leaving for the home screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Game/restaurant/Restanrant_TestLayer.h"
#include "SKLoading.h"
#include "WinLayer.h"
#include "ZQMainLayer.h"
#include "harness/Scenario.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/sprite/Sprite.h"
#include "stage/stage.h"

using harness::Scenario;
using stage::Node;
using stage::Vec2;

namespace {

// Word number n says kClips[n - 1].
const char* const kClips[17] = {
    "Word/pubbee.mp3",    "Word/pubbucket.mp3",   "Word/pubbutterfly.mp3", "Word/pubcola.mp3",
    "Word/pubfan.mp3",    "Word/pubhat.mp3",      "Word/pubjuice.mp3",     "Word/pubmosquito.mp3",
    "Word/pubpants.mp3",  "Word/pubsandals.mp3",  "Word/pubshell.mp3",     "Word/pubshoes.mp3",
    "Word/pubspider.mp3", "Word/pubtrousers.mp3", "Word/pubumbrella.mp3",  "Word/pubvest.mp3",
    "Word/pubwater.mp3",
};

// The pattern must hold exactly one int conversion: "u15Img%04d.png" with 7 gives
// "u15Img0007.png". A result over 63 characters would be cut to fit.
std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// False for a null node, for a node that is no sprite and for a frame whose sheet is not loaded.
// hasFrame() is asked first so that the lookup is made only for a frame the cache holds.
bool shows(Node* node, const std::string& frame) {
    auto* sprite = dynamic_cast<stage::Sprite*>(node);
    auto* cache = stage::SpriteFrameCache::getInstance();
    return sprite && cache->hasFrame(frame) &&
           sprite->isFrameDisplayed(cache->spriteFrameByName(frame));
}

// A long list of scripted draws that looks random enough to vary scenes and answers.
std::vector<uint32_t> scripted(size_t n, uint32_t salt = 0) {
    std::vector<uint32_t> values;
    // The product keeps its low 32 bits, so without salt the list begins 0, 2654435761,
    // 1013904226. The first draw equals the salt itself, and the same arguments give the same quiz
    // on each run.
    for (size_t i = 0; i < n; ++i) values.push_back(static_cast<uint32_t>(i * 2654435761u) ^ salt);
    return values;
}

// Plays the quiz from outside: the helpers learn the word from the recorded clip, find its picture
// by the displayed frame and tap where it stands. They therefore need a word to have been said,
// which waitForOpen() ensures. The layer is looked up again on each call, so after a restart the
// same helpers work on the new quiz.
class Quiz : public ::testing::Test {
  protected:
    void open(const std::vector<uint32_t>& script) {
        // The script goes in before the scene is built, so that draws made during construction
        // come from it as well.
        s.scriptRandom(script);
        s.run(Restanrant_TestLayer::scene());
        ASSERT_NE(quiz(), nullptr);
    }
    Restanrant_TestLayer* quiz() const { return s.first<Restanrant_TestLayer>(); }
    // Tags tell the two containers apart: 2 holds the answer pictures, 1 the board with picture
    // and word. Both lookups need a running quiz, as quiz() is not checked for null here.
    Node* answers() const { return quiz()->getChildByTag(2); }
    Node* board() const { return quiz()->getChildByTag(1); }
    WinLayer* reward() const { return s.first<WinLayer>(); }

    // The word of the last "Word/" clip played (0 when none).
    int lastWord() const {
        // Searching from the end passes over the lion's and the right or wrong sounds played
        // since, so the most recent word is still found after a tap.
        std::vector<std::string> played = s.effectsPlayed();
        for (auto it = played.rbegin(); it != played.rend(); ++it)
            for (int n = 1; n <= 17; ++n)
                if (*it == kClips[n - 1]) return n;
        return 0;
    }
    // The answer picture showing `word`.
    Node* pictureOf(int word) const {
        for (const auto& child : answers()->getChildren())
            if (shows(child.get(), numbered("u15Img%04d.png", word))) return child.get();
        return nullptr;
    }
    Vec2 rightPoint() const {
        Node* picture = pictureOf(lastWord());
        EXPECT_NE(picture, nullptr) << "no picture of the word said";
        // Without a picture the failure is already recorded; the point at negative coordinates
        // lets the test go on without touching a null node.
        return picture ? Scenario::worldPosition(picture) : Vec2(-100, -100);
    }
    // The k-th answer picture that is not the word said.
    Vec2 wrongPoint(size_t k) const {
        // k counts down only on wrong pictures, because the right one fails the first half of the
        // condition. With the right picture second of three and k = 1, the first lowers k to 0,
        // the second is passed over and the third is returned.
        Node* right = pictureOf(lastWord());
        for (const auto& child : answers()->getChildren())
            if (child.get() != right && k-- == 0) return Scenario::worldPosition(child.get());
        ADD_FAILURE() << "not enough wrong answers";
        return Vec2(-100, -100);
    }
    void waitForOpen() {
        // The state is tested before each frame, so a question already open costs no time and the
        // advances that follow start close to the opening. The 600 frames bound the wait if a
        // question never opens. A failed ASSERT leaves this helper alone, not the calling test.
        for (int i = 0; i < 600 && !quiz()->areAnswersOpen(); ++i) s.frames(1);
        ASSERT_TRUE(quiz()->areAnswersOpen());
    }
    void answerRight() {
        waitForOpen();
        s.tap(rightPoint());
    }
    void answerWrongTwice() {
        // The question has to stay open after the first try, since the second point is looked up
        // only then, with index 1 to reach a different wrong picture.
        waitForOpen();
        s.tap(wrongPoint(0));
        s.tap(wrongPoint(1));
    }
    std::vector<Node*> fullStars() const {
        // Full stars are recognised by their texture's name, so sprites without a texture are
        // ruled out before the name is read.
        return s.findAll([](Node* n) {
            auto* sprite = dynamic_cast<stage::Sprite*>(n);
            return sprite && sprite->getTexture() &&
                   sprite->getTexture()->name() == "Restaurant/star_2.png";
        });
    }
    size_t count(const std::string& effect) const {
        std::vector<std::string> played = s.effectsPlayed();
        return static_cast<size_t>(std::count(played.begin(), played.end(), effect));
    }
    bool audioCall(const std::string& op) const {
        for (const stage::AudioCall& call : s.audio())
            if (call.op == op) return true;
        return false;
    }

    // GoogleTest builds a new fixture for every test, so no sounds, analytics or scripted draws
    // carry over from one to the next.
    Scenario s;
};

TEST_F(Quiz, AWholeQuizAnsweredRightScoresTwelve) {
    open(scripted(5000));
    std::vector<int> asked;
    // Twelve questions are two passes over six words: q = 0 to 5 is the first pass, 6 to 11 the
    // second.
    for (int q = 0; q < 12; ++q) {
        SCOPED_TRACE(q);
        waitForOpen();
        EXPECT_EQ(quiz()->getQuestionNumber(), q);
        asked.push_back(lastWord());
        // Each pass starts with the three-answer scene 5, then four-answer scenes 1 to 4.
        if (q % 6 == 0) {
            EXPECT_TRUE(shows(answers(), "s116scene5.png"));
            EXPECT_EQ(answers()->getChildrenCount(), 3u);
        } else {
            bool fourAnswerScene = false;
            // The layout is drawn at random, so any of the four backgrounds is accepted; the test
            // with the all-zero draws pins down a particular one.
            for (int style = 1; style <= 4; ++style)
                fourAnswerScene |= shows(answers(), numbered("s116scene%d.png", style));
            EXPECT_TRUE(fourAnswerScene);
            EXPECT_EQ(answers()->getChildrenCount(), 4u);
        }
        // The board with the picture and word shows 1.5 s after asking, in the first pass only.
        s.advance(0.45);
        EXPECT_EQ(Scenario::isShown(board()), q < 6);
        EXPECT_EQ(board()->getChildrenCount(), q < 6 ? 2u : 0u);
        s.tap(rightPoint());
        EXPECT_TRUE(s.playedEffect("Restaurant/s65right.mp3"));
        EXPECT_FALSE(quiz()->areAnswersOpen());
        EXPECT_FALSE(Scenario::isShown(board()));
        EXPECT_EQ(board()->getChildrenCount(), 0u);
        std::vector<Node*> stars = fullStars();
        ASSERT_EQ(stars.size(), static_cast<size_t>(q + 1));
        // Stars stand 85 apart: question 0 puts its star at x = 220 and question 11 at 220 + 935 =
        // 1155. The newest star is expected last in the search order.
        EXPECT_EQ(Scenario::worldPosition(stars.back()), Vec2(220 + 85 * q, 704));
    }
    // Six different words, asked again in the same order in the second pass.
    EXPECT_EQ(std::set<int>(asked.begin(), asked.begin() + 6).size(), 6u);
    EXPECT_EQ(std::vector<int>(asked.begin(), asked.begin() + 6),
              std::vector<int>(asked.begin() + 6, asked.end()));
    EXPECT_EQ(quiz()->getScore(), 12);

    // The happy lion (1 s), then 0.5 s, then the reward overlay with the score.
    s.advance(1.4);
    EXPECT_EQ(reward(), nullptr);
    s.advance(0.2);
    ASSERT_NE(reward(), nullptr);
    EXPECT_EQ(reward()->getScore(), 12);
    EXPECT_EQ(reward()->getZOrder(), 300);
    EXPECT_TRUE(audioCall("stopAllEffects"));
    EXPECT_TRUE(audioCall("stopMusic"));
}

TEST_F(Quiz, TwoWrongTriesGiveNoStarAndMoveOn) {
    open(scripted(3000, 77));
    waitForOpen();
    const int firstWord = lastWord();
    // Both points are taken before clearAudio(), because wrongPoint() identifies the right picture
    // through the recorded word clip.
    const Vec2 wrong[2] = {wrongPoint(0), wrongPoint(1)};
    s.clearAudio();
    s.tap(wrong[0]);
    EXPECT_EQ(count("Restaurant/s65wrong.mp3"), 1u);
    // A wrong try is accompanied by one of two lion sounds, so their counts are added: exactly one
    // of them must have played, whichever it was.
    EXPECT_EQ(count("Restaurant/s65nonono.mp3") + count("Restaurant/s65aoh.mp3"), 1u);
    EXPECT_TRUE(quiz()->areAnswersOpen());  // one wrong try leaves the question open
    s.tap(wrong[1]);
    EXPECT_EQ(count("Restaurant/s65wrong.mp3"), 2u);
    EXPECT_FALSE(quiz()->areAnswersOpen());
    s.advance(0.45);
    EXPECT_TRUE(shows(quiz()->getLion(), "s65sad1.png"));  // the no-no-no, then the sad lion
    EXPECT_EQ(quiz()->getQuestionNumber(), 0);
    s.advance(0.9);  // sad 0.4 s, then 0.5 s: the next question
    EXPECT_EQ(quiz()->getQuestionNumber(), 1);
    // The tries belong to a single question; left at 2, they would spoil the count for the next
    // one.
    EXPECT_EQ(quiz()->getWrongTries(), 0);
    EXPECT_TRUE(fullStars().empty());
    EXPECT_EQ(quiz()->getScore(), 0);
    EXPECT_FALSE(Scenario::isShown(board()));
    EXPECT_EQ(board()->getChildrenCount(), 0u);
    // The next word is asked 1 s after its layout; the star of question 2 sits in place 2.
    waitForOpen();
    EXPECT_EQ(lastWord(), quiz()->getQuestionWords()[1]);
    EXPECT_NE(lastWord(), firstWord);
    s.tap(rightPoint());
    ASSERT_EQ(fullStars().size(), 1u);
    EXPECT_EQ(Scenario::worldPosition(fullStars()[0]), Vec2(220 + 85, 704));
}

TEST_F(Quiz, TheLastQuestionEndsTheQuizAfterTwoWrongTries) {
    open(scripted(5000, 5));
    // Eleven right answers use up questions 0 to 10 and leave number 11, the last, for the two
    // wrong tries.
    for (int q = 0; q < 11; ++q) answerRight();
    answerWrongTwice();
    EXPECT_EQ(quiz()->getScore(), 11);
    // The no-no-no and the sad lion take about 0.4 s each and the pause 0.5 s, 1.3 s in all: at
    // 1.2 s the overlay must be absent, at 1.4 s present.
    s.advance(0.4 + 0.4 + 0.4);
    EXPECT_EQ(reward(), nullptr);
    s.advance(0.2);
    ASSERT_NE(reward(), nullptr);
    EXPECT_EQ(reward()->getScore(), 11);  // right answers only
    EXPECT_EQ(fullStars().size(), 11u);
    EXPECT_EQ(quiz()->getQuestionNumber(), 11);  // no further question
}

TEST_F(Quiz, TouchesBeforeTheWordIsSaidDoNothing) {
    open(scripted(3000, 9));
    s.advance(0.5);  // laid out, not yet asked
    Node* first = answers()->getChildByTag(1);
    const Vec2 anyAnswer = Scenario::worldPosition(first);
    s.tap(anyAnswer);
    s.tap(119, 110);  // the lion
    s.advance(0.9);   // the lion is saying the word
    // A known word is required here: the two taps below find their targets through it, and without
    // it they would not land on the intended pictures.
    EXPECT_NE(lastWord(), 0);
    s.tap(rightPoint());
    s.tap(wrongPoint(0));
    for (const char* effect :
         {"Restaurant/s65right.mp3", "Restaurant/s65wrong.mp3", "Restaurant/s65pointlion.mp3"})
        EXPECT_FALSE(s.playedEffect(effect)) << effect;
    EXPECT_EQ(quiz()->getScore(), 0);
    EXPECT_EQ(quiz()->getWrongTries(), 0);
    // Once the question opens, a single tap scores exactly one, which shows that the earlier taps
    // were dropped and not stored up.
    waitForOpen();
    s.tap(rightPoint());
    EXPECT_EQ(quiz()->getScore(), 1);
}

TEST_F(Quiz, TheLionsBoxPointsAndDoesNotAnswer) {
    open(scripted(3000, 3));
    waitForOpen();
    s.tap(119, 110);
    EXPECT_TRUE(s.playedEffect("Restaurant/s65pointlion.mp3"));
    EXPECT_TRUE(shows(quiz()->getLion(), "s65point1.png"));
    EXPECT_TRUE(quiz()->areAnswersOpen());
    EXPECT_EQ(quiz()->getWrongTries(), 0);
    EXPECT_EQ(quiz()->getScore(), 0);
    s.advance(0.85);  // eight frames, then waiting again
    // The waiting lion alternates between two frames, and either may be up at this moment.
    EXPECT_TRUE(shows(quiz()->getLion(), "u13wait1.png") ||
                shows(quiz()->getLion(), "u13wait2.png"));
}

TEST_F(Quiz, WordsAreDrawnByTheShuffleAndShownAtTheirScales) {
    // Draw 0 swaps word 1 with word 13 (0 + 12 mod 17); every later draw is 0.
    std::vector<uint32_t> script(400, 0);
    script[0] = 12;
    open(script);
    // A draw of 0 leaves each later place with its own word, so 2 to 6 follow. Word 1 has moved to
    // place 13, outside the six that are asked, yet it can still serve as a wrong answer.
    EXPECT_EQ(quiz()->getQuestionWords(), (std::vector<int>{13, 2, 3, 4, 5, 6}));
    waitForOpen();
    EXPECT_EQ(lastWord(), 13);
    // Scene 5: the asked word, then the two lowest others; word 13 at 0.6, the rest at 0.8.
    const float sceneFive[][2] = {{13, 0.6f}, {1, 0.8f}, {2, 0.8f}};
    for (int tag = 1; tag <= 3; ++tag) {
        Node* answer = answers()->getChildByTag(tag);
        ASSERT_NE(answer, nullptr);
        // The table keeps word numbers and scales together as floats, hence the cast back to int
        // for the frame name.
        EXPECT_TRUE(shows(answer, numbered("u15Img%04d.png", int(sceneFive[tag - 1][0]))));
        EXPECT_FLOAT_EQ(answer->getScale(), sceneFive[tag - 1][1]);
    }
    const Vec2 sceneFivePlaces[] = {{164, 501}, {216, 299}, {122, 118}};
    for (int tag = 1; tag <= 3; ++tag)
        EXPECT_EQ(answers()->getChildByTag(tag)->getPosition(), sceneFivePlaces[tag - 1]);
    ASSERT_EQ(board()->getChildrenCount(), 2u);
    // The board is already filled when the answers open, even though it becomes visible later. It
    // has scales of its own: word 2 is 0.9 there, further down, but 1.0 among the answers of scene
    // 1.
    EXPECT_FLOAT_EQ(board()->getChildren()[0]->getScale(), 0.6f);
    EXPECT_EQ(board()->getChildren()[0]->getPosition(), Vec2(127.5f, 160));
    EXPECT_TRUE(shows(board()->getChildren()[1].get(), "u15Word0013.png"));
    EXPECT_EQ(board()->getChildren()[1]->getPosition(), Vec2(127.5f, 80));

    s.tap(rightPoint());
    EXPECT_TRUE(s.playedEffect("Restaurant/s65good.mp3"));  // 0 mod 17 is below 10
    waitForOpen();
    // Question 2: scene 1 (1 + 0 mod 4), word 2 with 1, 3, 4; word 3 at 0.8, the rest at 1.0.
    EXPECT_TRUE(shows(answers(), "s116scene1.png"));
    const float sceneOne[][2] = {{2, 1.0f}, {1, 1.0f}, {3, 0.8f}, {4, 1.0f}};
    for (int tag = 1; tag <= 4; ++tag) {
        Node* answer = answers()->getChildByTag(tag);
        EXPECT_TRUE(shows(answer, numbered("u15Img%04d.png", int(sceneOne[tag - 1][0]))));
        EXPECT_FLOAT_EQ(answer->getScale(), sceneOne[tag - 1][1]);
    }
    EXPECT_FLOAT_EQ(board()->getChildren()[0]->getScale(), 0.9f);
    // The value 1 agrees with the asked word, 2, standing at tag 1 in the table above.
    EXPECT_EQ(quiz()->getRightAnswer(), 1);
}

TEST_F(Quiz, ContinueOnTheRewardStartsAFreshQuiz) {
    open(scripted(5000, 11));
    for (int q = 0; q < 12; ++q) answerRight();
    s.advance(1.6);
    ASSERT_NE(reward(), nullptr);
    s.tap(500, 120);
    // The overlay is gone and quiz() now finds the new layer, so score and question number are
    // read from the fresh quiz.
    ASSERT_NE(quiz(), nullptr);
    EXPECT_EQ(reward(), nullptr);
    EXPECT_EQ(quiz()->getScore(), 0);
    EXPECT_EQ(quiz()->getQuestionNumber(), 0);
    std::vector<std::string> pages = s.analytics();
    // Entering the quiz reports "Fruits_Test:1" and leaving it "Fruits_Test:2": two entries and
    // one departure make 2 and 1.
    EXPECT_EQ(std::count(pages.begin(), pages.end(), "Fruits_Test:1"), 2);
    EXPECT_EQ(std::count(pages.begin(), pages.end(), "Fruits_Test:2"), 1);
    // The fresh quiz has its sheets: the lion says the word and the answer counts.
    answerRight();
    EXPECT_EQ(quiz()->getScore(), 1);
    EXPECT_TRUE(shows(quiz()->getLion(), "s65happy1.png"));
}

TEST_F(Quiz, HomeButtonAndBackKeyLeadToTheHomeScreen) {
    for (bool button : {true, false}) {
        SCOPED_TRACE(button ? "home button" : "back key");
        // Each way out gets its own Scenario, so the click sound and analytics of the first pass
        // cannot satisfy the checks of the second.
        Scenario scenario;
        scenario.run(Restanrant_TestLayer::scene());
        scenario.advance(0.5);
        if (button)
            scenario.tap(77, 691);
        else
            scenario.back();
        // Compared with the flag itself: the click must be heard for the button and must not be
        // heard for the back key.
        EXPECT_EQ(scenario.playedEffect("publicAudio/pubclick.mp3"), button);
        ASSERT_NE(scenario.first<SKLoading>(), nullptr);  // no fade
        EXPECT_EQ(scenario.first<SKLoading>()->getSceneValue(), 2);
        std::vector<std::string> pages = scenario.analytics();
        EXPECT_NE(std::find(pages.begin(), pages.end(), "Fruits_Test:2"), pages.end());
        scenario.advance(1.6);
        EXPECT_NE(scenario.first<ZQMainLayer>(), nullptr);
    }
}

TEST_F(Quiz, TheStarfishOpensTheQuizThroughTheLoadingScreen) {
    ASSERT_TRUE(s.boot());
    s.tap(1050, 300);
    // The quiz must still be absent after 2.4 s and present by 2.7 s, which brackets the time
    // spent on the loading screen.
    s.advance(2.4);
    EXPECT_EQ(quiz(), nullptr);
    s.advance(0.3);
    ASSERT_NE(quiz(), nullptr);
    std::vector<std::string> music = s.musicPlayed();
    // Music from the screens passed on the way may be in the list too, so only the last entry is
    // compared.
    EXPECT_EQ(music.back(), "Restaurant/s65backgroundmusic.ogg");
    std::vector<std::string> pages = s.analytics();
    EXPECT_NE(std::find(pages.begin(), pages.end(), "Fruits_Test:1"), pages.end());
}

}  // namespace
