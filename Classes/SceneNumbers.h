#pragma once

// The scene numbers of the loading screen (SKLoading.cpp builds the scene of each). Every scene
// number in the game is written with these names.
namespace scenes {

constexpr int kHome = 2;
constexpr int kBeach = 3;
constexpr int kLevelMap = 4;
constexpr int kDressUp = 5;
constexpr int kSupermarket = 6;
constexpr int kIcecream = 7;
constexpr int kSwimming = 8;
constexpr int kSpider = 9;
constexpr int kQuiz = 11;

}  // namespace scenes
