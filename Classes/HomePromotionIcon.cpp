/*
 * Passes on the icon built by ZQMoreIconLayer, ownership included.
 */
#include "HomePromotionIcon.h"

#include "ZQMoreIconLayer.h"

stage::Ptr<stage::Node> createHomePromotionIcon() {
    return ZQMoreIconLayer::createTheMoreIcon();
}
