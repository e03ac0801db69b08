#pragma once

#include "stage/stage.h"

// The promotion sign of the home screen, or null while the promotion board is not built.
// The promotion board fills this in with ZQMoreIconLayer::createTheMoreIcon().
stage::Ptr<stage::Node> createHomePromotionIcon();
