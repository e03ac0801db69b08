/*
 * Keeps a folder of Emscripten's file system in step with IndexedDB. load() mounts it and reads it
 * in, after which the script calls back into C++ to run the stored callback; save() writes it out
 * asynchronously.
 */
#include "BrowserStorage.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, seaside_storage_load, (), {
    var done = function(what) {
        out(what);
        _seaside_storage_ready();
    };
    try {
        FS.mkdir("/persist");
        FS.mount(IDBFS, {}, "/persist");
    } catch (e) {
        done("web: settings kept for this visit only (" + e + ")");
        return;
    }
    FS.syncfs(true, function(err) {
        done(err ? "web: settings kept for this visit only (" + err + ")" : "web: settings loaded");
    });
});

// `busy` allows one copy at a time and `again` remembers that more was asked: three saves during a
// copy lead to a single further run, which picks up the newest files.
EM_JS(void, seaside_storage_save, (), {
    var s = Module.seasideStorage || (Module.seasideStorage = { busy: false, again: false });
    if (s.busy) { s.again = true; return; }
    s.busy = true;
    var run = function() {
        FS.syncfs(false, function(err) {
            out(err ? "web: settings not saved (" + err + ")" : "web: settings saved");
            if (s.again) { s.again = false; run(); } else { s.busy = false; }
        });
    };
    run();
});
// clang-format on

namespace {
void (*gReady)() = nullptr;
}  // namespace

// Called by the page once IndexedDB has been read.
extern "C" EMSCRIPTEN_KEEPALIVE void seaside_storage_ready() {
    if (gReady) gReady();
}

namespace web {

void BrowserStorage::load(void (*ready)()) {
    // Set before the script runs, since a failed mount reports ready at once, inside the call.
    gReady = ready;
    seaside_storage_load();
}

void BrowserStorage::save() {
    seaside_storage_save();
}

}  // namespace web
