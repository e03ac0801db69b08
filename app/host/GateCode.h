#pragma once

#include <string>

namespace desktop {

// The rules of the grown-ups' gate, apart from its screen: a three-digit number to be read in
// words and typed digit by digit, then checked as a whole.
class GateCode {
  public:
    static constexpr int kDigits = 3;
    enum class Check { Empty, Right, Wrong };

    // A new number from the random source (100..999); the entry is emptied.
    void drawNumber();
    int answer() const { return answer_; }
    const std::string& entered() const { return entered_; }

    // Adds a digit; false (and nothing changes) when the entry is full.
    bool type(int digit);
    // Takes back the last digit.
    void erase();
    // An empty entry is no answer; anything else is right only when it is the whole number.
    Check check() const;

  private:
    int answer_ = 0;
    std::string entered_;
};

}  // namespace desktop
