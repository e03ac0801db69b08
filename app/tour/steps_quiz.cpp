// The restaurant quiz from the home screen's starfish: a question, the word board, a whole quiz
// played to the reward screen, then the home button back to the home screen.
#include "ZQMainLayer.h"
#include "tour/Journeys.h"
#include "tour/TourScript.h"

namespace {

using namespace tour;

// A point inside every answer picture of the five answer scenes, wherever the draws put the
// asked word. Taps while the answers are closed do nothing, so a burst over all of them answers
// the open question whatever its scene (right, or wrong twice). None lies on the lion, the home
// button or the reward screen's continue button.
constexpr float kAnswerPoints[][2] = {
    {375, 605}, {754, 603}, {522, 449}, {924, 455},   // scene 1
    {393, 562}, {855, 565}, {507, 344}, {1025, 370},  // scene 2
    {374, 496}, {763, 526}, {538, 292}, {978, 346},   // scene 3
    {606, 558}, {813, 484}, {740, 304}, {513, 370},   // scene 4
    {658, 543}, {710, 341}, {640, 190},               // scene 5
};

tour::Section quiz(800, "quiz", [] {
    std::vector<Step> steps{
        tapHomeButton(ZQMainLayer::kTagStarfish),
        wait(2.6),  // the fade and the loading backdrop
        wait(1.5),
        shot("quiz-question"),  // the lion says the first word
        wait(1.2),
        shot("quiz-board"),  // the board with the picture and the written word
    };
    // Twelve questions take at most 3.5 s each from one opening of the answers to the next.
    for (int burst = 0; burst < 75; ++burst) {
        for (const auto& p : kAnswerPoints) steps.push_back(tap(p[0], p[1]));
        steps.push_back(wait(0.3));
    }
    steps.push_back(wait(1.0));
    steps.push_back(shot("quiz-reward"));
    steps.push_back(tap(77, 691));  // home button: the loading screen, no fade
    steps.push_back(wait(1.7));
    return steps;
});

}  // namespace
