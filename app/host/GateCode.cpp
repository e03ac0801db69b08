/*
 * Keeps one round of the gate: a drawn number and the digits typed so far, compared as text.
 */
#include "host/GateCode.h"

#include "stage/base/Random.h"

namespace desktop {

void GateCode::drawNumber() {
    // The remainder is 0 to 899, so the answer is 100 to 999 and never needs a leading zero.
    answer_ = 100 + static_cast<int>(stage::arc4random() % 900);
    entered_.clear();
}

bool GateCode::type(int digit) {
    if (digit < 0 || digit > 9 || entered_.size() >= kDigits) return false;
    entered_ += static_cast<char>('0' + digit);
    return true;
}

void GateCode::erase() {
    if (!entered_.empty()) entered_.pop_back();
}

GateCode::Check GateCode::check() const {
    if (entered_.empty()) return Check::Empty;
    return entered_ == std::to_string(answer_) ? Check::Right : Check::Wrong;
}

}  // namespace desktop
