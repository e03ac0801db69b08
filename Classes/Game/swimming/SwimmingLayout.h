#pragma once

#include <string>

#include "stage/stage.h"

// Layout-file entries made into sprites, for the pool and its word boards.
namespace swimming {

// One sprite from a layout entry ("name", "x", "y", "flipx", "flipy", "hidden", "scalex",
// "scaley", "tag", "z") added to `parent`; null (logged) when its frame is not loaded.
stage::Sprite* addLayoutSprite(const stage::Dictionary& entry, stage::Node* parent);
// Every entry of the list `listKey` of `file`; returns the number of entries.
int addLayoutList(const std::string& file, const std::string& listKey, stage::Node* parent);

}  // namespace swimming
