#pragma once

#include <string>

namespace desktop {

class HostOverlay;

// The desktop's sound keys for parents: M mutes and unmutes everything, + and - step the music
// and the effects together. The level is kept in the settings between runs, and each change
// shows a small indicator for a second.
class VolumeControl {
  public:
    static constexpr int kSteps = 10;
    static constexpr const char* kLevelKey = "desktopVolume";
    static constexpr const char* kMutedKey = "desktopMuted";

    explicit VolumeControl(HostOverlay* overlay);

    // Applies the saved level to the audio engine (at start and after the engine was reset).
    void apply() const;
    // A key by its name as SDL spells it ("M", "+", "=", "-", "Keypad +", ...); true when it was
    // one of the sound keys.
    bool keyPressed(const std::string& key);

    int level() const { return level_; }
    bool muted() const { return muted_; }
    // Sets, applies and keeps the level (0 .. kSteps) and the mute, as the keys do.
    void change(int level, bool muted);

  private:
    HostOverlay* overlay_;
    int level_ = kSteps;
    bool muted_ = false;
};

}  // namespace desktop
