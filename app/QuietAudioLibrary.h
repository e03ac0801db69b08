#pragma once

// Stops the sound library printing its own errors on stderr: without a sound card ALSA would
// report every step of its failed look-up, while the audio engine already says in one line that
// sound is off. Call before the first sound.
void quietAudioLibrary();
