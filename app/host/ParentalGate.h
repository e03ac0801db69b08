#pragma once

#include <array>
#include <string>

#include "host/GateCode.h"
#include "stage/stage.h"

namespace desktop {

// The grown-ups' check in front of anything that leaves the game for outside content: a
// three-digit number written in words ("three hundred and twelve"), typed on a keypad and
// confirmed. Reading the words is the check. A wrong number locks the keypad for kLockSeconds,
// counted down on screen, and brings a new number; random taps almost never get through.
// Keys are at least kKeyMillimetres on the screen, whatever its density and size.
class ParentalGate : public stage::LayerColor {
  public:
    static constexpr int kLockSeconds = 5;
    static constexpr float kKeyMillimetres = 9.0f;

    // Keys: the digits 0..9, then these.
    enum Key { kKeyErase = 10, kKeyEnter = 11, kKeyClose = 12, kKeyCount = 13, kNoKey = -1 };
    static constexpr int kTagHeading = 9;
    static constexpr int kTagWords = 10;      // the number in words
    static constexpr int kTagEntry = 11;      // one box per digit, tagged 0.., while unlocked
    static constexpr int kTagCountdown = 12;  // the lock's seconds, while locked
    static constexpr int kTagKeypad = 13;     // holds the keys but Close
    static constexpr int kTagKeyFirst = 20;   // key k is tagged kTagKeyFirst + k

    // What a key press did, for the overlay to act on.
    enum class Outcome { None, Passed, Closed };

    // Draws the number from the random source.
    static stage::Ptr<ParentalGate> create();
    bool init() override;
    // Shown again: a new number, an empty entry, no lock.
    void restart();
    // False once the screen's size or density asks for other keys (build a new gate then).
    bool fitsScreen() const;

    int answer() const { return code_.answer(); }
    const std::string& entered() const { return code_.entered(); }
    bool isLocked() const { return lockLeft_ > 0; }
    int lockSecondsLeft() const { return lockLeft_; }

    // The key under a world point, or kNoKey.
    int keyAt(stage::Vec2 world) const;
    stage::Node* keyNode(int key) const;
    // While locked only Close acts.
    Outcome press(int key);

  private:
    void build();
    void showNumber();
    void showEntry();
    void lock();
    void tickLock();

    GateCode code_;
    int lockLeft_ = 0;
    stage::Size keySize_;
    // Drawn once: a box per digit and the empty box (last), the countdown's seconds.
    std::array<stage::Ptr<stage::Texture2D>, 11> digitPictures_;
    std::array<stage::Ptr<stage::Texture2D>, kLockSeconds + 1> countdownPictures_;
};

}  // namespace desktop
