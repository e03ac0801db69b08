#pragma once

#include <vector>

#include "AssetNames.h"
#include "stage/stage.h"

namespace stage {
class Sprite;
class FiniteTimeAction;
}  // namespace stage

// The restaurant quiz: the lion says a word and the child touches its picture among three or
// four on a table. Six words drawn from seventeen are asked twice (the first pass also shows
// the word on a board), one star per right answer, then the reward overlay shows the score.
class Restanrant_TestLayer : public stage::Layer {
  public:
    static stage::Ptr<stage::Scene> scene();
    static stage::Ptr<Restanrant_TestLayer> create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    ~Restanrant_TestLayer() override;

    bool ccTouchBegan(stage::Touch* touch) override;
    void ccTouchMoved(stage::Touch*) override {}
    void ccTouchEnded(stage::Touch*) override {}

    // The home button (tag 1): a click, then the same as the back key.
    void menuItemSelected(stage::Node* item);

    // Quiz steps.
    void addAnswers();
    void randomStyle(int style);
    void lionSayWordAnimation();
    void addQuestion();
    void ResetVisible();
    void mySetTouchEnabled();
    void addStar();
    void next();
    // Shuffles in place: element i swaps with element i + random mod (n - i).
    static void randomlySort(std::vector<int>& list);

    // Lion animations; each stops what the lion was running.
    void lionWaitAnimation();
    void lionPointAnimation();
    void lionHappyAnimation();
    void lionNoNoNoAnimation();
    void lionSadAnimation();

    // End of the quiz.
    void replaceWinScene();
    void createTheWinLayer();
    void buttonClickedTheWinLayer(int type);

    // State, for the scenario tests and the tour.
    const std::vector<int>& getQuestionWords() const { return questionWords_; }
    int getQuestionIndex() const { return questionIndex_; }
    bool isSecondPass() const { return secondPass_; }
    int getQuestionNumber() const { return questionNumber_; }
    int getRightAnswer() const { return rightAnswer_; }
    int getWrongTries() const { return wrongTries_; }
    int getScore() const { return score_; }
    bool areAnswersOpen() const { return answersOpen_; }
    stage::Sprite* getLion() const { return lion_; }

  private:
    bool isLastQuestion() const;
    int askedWord() const;
    void answerRight(stage::Node* answer);
    void answerWrong();
    void clearBoard();
    // The frame animation of `prefix` over `numbers`, 0.1 s a frame.
    // The frames of a run in order.
    stage::Ptr<stage::FiniteTimeAction> lionFrames(const assets::FrameRun& run) const;
    stage::Ptr<stage::FiniteTimeAction> lionFrames(const char* prefix,
                                                   const std::vector<int>& numbers) const;
    // Runs `frames` on the lion after stopping its actions, then `then` (may be empty).
    void runLion(const stage::Ptr<stage::FiniteTimeAction>& frames,
                 const stage::Ptr<stage::FiniteTimeAction>& then);

    std::vector<int> questionWords_;
    int questionIndex_ = 0;
    bool secondPass_ = false;
    int questionNumber_ = -1;
    int rightAnswer_ = 0;
    int wrongTries_ = 0;
    int score_ = 0;
    bool answersOpen_ = false;
    stage::Sprite* lion_ = nullptr;
    std::vector<stage::Ptr<stage::Texture2D>> rewardPictures_;  // ready for the overlay
};
