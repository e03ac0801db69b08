/*
 * Turns key names into changes of one volume level shared by music and effects. A key goes from
 * keyPressed() to change(), which stores the new state, applies it to the audio engine, saves it
 * and then shows it. The constructor only loads the saved state, so nothing is heard of it until
 * apply() is called.
 */
#include "host/VolumeControl.h"

#include <algorithm>

#include "host/HostOverlay.h"
#include "stage/audio/AudioEngine.h"
#include "stage/io/UserDefault.h"

namespace desktop {

namespace {
enum class Key { None, Mute, Up, Down };

struct KeyName {
    const char* name;
    Key key;
};
// "=" is + without shift on most keyboards.
constexpr KeyName kKeys[] = {
    {"M", Key::Mute},         {"+", Key::Up},        {"=", Key::Up},
    {"Keypad +", Key::Up},    {"-", Key::Down},      {"Keypad -", Key::Down},
    {"AudioMute", Key::Mute}, {"VolumeUp", Key::Up}, {"VolumeDown", Key::Down}};

// The match is exact and respects case: "M" is found, "m" is not.
Key keyFor(const std::string& name) {
    for (const KeyName& k : kKeys)
        if (name == k.name) return k.key;
    return Key::None;
}
}  // namespace

VolumeControl::VolumeControl(HostOverlay* overlay) : overlay_(overlay) {
    stage::UserDefault* settings = stage::UserDefault::getInstance();
    // A first run starts at full volume, and a stored value out of range is pulled back in: 37
    // becomes 10, -2 becomes 0.
    level_ = std::clamp(settings->getIntegerForKey(kLevelKey, kSteps), 0, kSteps);
    muted_ = settings->getBoolForKey(kMutedKey, false);
}

void VolumeControl::apply() const {
    // Level 7 gives 0.7; the cast prevents an integer division. Muting leaves level_ alone, so
    // unmuting returns to the same loudness.
    const float volume = muted_ ? 0.0f : static_cast<float>(level_) / kSteps;
    stage::AudioEngine* audio = stage::AudioEngine::getInstance();
    audio->setBackgroundMusicVolume(volume);
    audio->setEffectsVolume(volume);
}

bool VolumeControl::keyPressed(const std::string& name) {
    switch (keyFor(name)) {
        case Key::Mute:
            change(level_, !muted_);
            return true;
        case Key::Up:
            // Stepping also unmutes, even when the level is already at its limit.
            change(std::min(level_ + 1, kSteps), false);
            return true;
        case Key::Down:
            change(std::max(level_ - 1, 0), false);
            return true;
        case Key::None:
            break;
    }
    return false;
}

void VolumeControl::change(int level, bool muted) {
    level_ = level;
    muted_ = muted;
    apply();
    stage::UserDefault* settings = stage::UserDefault::getInstance();
    settings->setIntegerForKey(kLevelKey, level_);
    settings->setBoolForKey(kMutedKey, muted_);
    // The overlay may be null; by now the change is already applied and saved.
    if (!overlay_) return;
    if (muted_ || level_ == 0)
        overlay_->showIndicator("Sound off");
    else
        overlay_->showIndicator("Sound " + std::to_string(level_) + " / " + std::to_string(kSteps));
}

}  // namespace desktop
