#include "HomePromotionIcon.h"

// Until the promotion board lands, an empty node holds its place on the home screen.
stage::Ptr<stage::Node> createHomePromotionIcon() {
    return stage::Node::create();
}
