#include "HomePromotionIcon.h"

// Stub until the promotion board lands: the home screen then shows no sign.
stage::Ptr<stage::Node> createHomePromotionIcon() {
    return nullptr;
}
