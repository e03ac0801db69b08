#pragma once

#include "stage/stage.h"

// The promotion sign of the home screen (null: none).
// The promotion board fills this in with ZQMoreIconLayer::createTheMoreIcon().
stage::Ptr<stage::Node> createHomePromotionIcon();
