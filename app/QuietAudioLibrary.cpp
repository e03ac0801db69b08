#include "QuietAudioLibrary.h"

#include <alsa/asoundlib.h>

namespace {

void ignore(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAudioLibrary() {
    // SDL loads the same libasound, so the handler covers its look-ups too.
    snd_lib_error_set_handler(ignore);
}
