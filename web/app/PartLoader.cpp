/*
 * Downloads the game's asset parts in the background and tells the engine when the folders it
 * needs are there. The script's state lives in Module.seasideParts: the list, which parts are in,
 * and which are wanted. The engine's requests mark parts as wanted, which moves them ahead in the
 * queue, and a part counts as in only after its files are written. Failed downloads are tried
 * again, so nothing is reported back as an error.
 */
#include "PartLoader.h"

#include <emscripten.h>

#include <string>

#include "stage/io/AssetParts.h"

// clang-format off
// The parts listed in parts.json (tools/assetgen/webpack.py), one download at a time in the
// list's order, a part someone waits for first; each part's files are written under the asset
// root as it arrives. While a waited-for part is coming, the page's status line shows its share.
EM_JS(void, seaside_parts_start, (const char* root), {
    var p = { root: UTF8ToString(root), list: null, state: {}, wanted: {}, busy: false, tries: 0,
              shown: "" };
    Module.seasideParts = p;
    var status = function(text) { if (Module.setStatus) Module.setStatus(text); };
    p.matching = function(folders) {
        // Matches by text prefix in both directions: a request for "res/a/b" needs the part
        // holding "res/a", and a request for "res" needs each part below it.
        return p.list.filter(function(part) {
            return folders.some(function(f) {
                return part.folder.indexOf(f) === 0 || f.indexOf(part.folder) === 0;
            });
        });
    };
    p.progress = function() {
        // Counts only wanted parts still to come: one of 100 bytes with 40 loaded and an untouched
        // one of 50 show (40/150). With none left the text is empty, which clears the status line.
        var done = 0, total = 0;
        p.list.forEach(function(part) {
            if (!p.wanted[part.name] || p.state[part.name] === 'in') return;
            total += part.size;
            done += part.loaded || 0;
        });
        var text = total > 0 ? 'Downloading data... (' + done + '/' + total + ')' : "";
        if (text !== p.shown) status(text);
        p.shown = text;
    };
    p.write = function(part, bytes) {
        // Each entry is path, offset and length within the part: offset 10 and length 5 take bytes
        // 10 to 14.
        part.files.forEach(function(f) {
            var path = p.root + '/' + f[0];
            FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
            FS.writeFile(path, bytes.subarray(f[1], f[1] + f[2]));
        });
    };
    p.next = function() {
        // Called from several places, so it must be harmless while a download runs or before the
        // list has come.
        if (p.busy || !p.list) return;
        var todo = p.list.filter(function(part) { return p.state[part.name] !== 'in'; });
        if (!todo.length) {
            // Later requests come through here again; the flag keeps the completion step to one
            // run.
            if (!p.complete) {
                p.complete = true;
                out('web: every asset part is in');
                if (Module.seasideOffline) Module.seasideOffline();
            }
            return;
        }
        var part = todo.find(function(x) { return p.wanted[x.name]; }) || todo[0];
        p.busy = true;
        // Starts from zero on each try, or the bytes of a broken attempt would be counted twice.
        part.loaded = 0;
        fetch(part.url).then(function(response) {
            if (!response.ok) throw new Error('HTTP ' + response.status);
            var reader = response.body.getReader(), chunks = [];
            var pump = function() {
                return reader.read().then(function(r) {
                    if (r.done) return;
                    chunks.push(r.value);
                    part.loaded += r.value.length;
                    if (p.wanted[part.name]) p.progress();
                    return pump();
                });
            };
            return pump().then(function() {
                var bytes = new Uint8Array(part.loaded), at = 0;
                chunks.forEach(function(c) { bytes.set(c, at); at += c.length; });
                // A body of the wrong length is treated as a failed download, before any of it is
                // written.
                if (bytes.length !== part.size) throw new Error(bytes.length + ' of ' + part.size + ' bytes');
                p.write(part, bytes);
            });
        }).then(function() {
            // Set after the files are written, because seaside_parts_ready() promises that they
            // can be opened.
            p.state[part.name] = 'in';
            p.tries = 0;
            out('web: asset part ' + part.name + ' in (' + part.size + ' bytes)');
        }, function(e) {
            // The line may come back: the same part again a little later.
            p.tries += 1;
            out('web: asset part ' + part.name + ' failed (' + e + '); trying again');
            if (p.wanted[part.name]) { p.shown = 'Waiting for the network...'; status(p.shown); }
        }).then(function() {
            p.busy = false;
            p.progress();
            // Waits 500 ms after the first failure, 1000 after the second, and at most 5000 from
            // the tenth on. After a success the delay is 0, which still gives the browser a turn
            // between parts.
            setTimeout(p.next, p.tries ? Math.min(5000, 500 * p.tries) : 0);
        });
    };
    var list = function() {
        // Nothing can be matched without the list, so it is asked for every two seconds until it
        // arrives.
        fetch('parts.json').then(function(r) {
            if (!r.ok) throw new Error('HTTP ' + r.status);
            return r.json();
        }).then(function(json) {
            p.list = json.parts;
            p.next();
        }, function(e) {
            out('web: the list of asset parts failed (' + e + '); trying again');
            setTimeout(list, 2000);
        });
    };
    list();
});

// Does nothing until the list has come, so a request made earlier has to be repeated. Marks are
// never removed; progress() passes over parts that are in.
EM_JS(void, seaside_parts_want, (const char* folders), {
    var p = Module.seasideParts;
    if (!p.list) return;
    p.matching(UTF8ToString(folders).split('\n')).forEach(function(part) { p.wanted[part.name] = true; });
    p.progress();
    p.next();
});

// Not ready while the list is missing. After that, folders that no part matches count as ready,
// since every() is true for an empty set.
EM_JS(int, seaside_parts_ready, (const char* folders), {
    var p = Module.seasideParts;
    if (!p.list) return 0;
    return p.matching(UTF8ToString(folders).split('\n')).every(function(part) {
        return p.state[part.name] === 'in';
    }) ? 1 : 0;
});
// clang-format on

namespace web {

namespace {

// Joins the folders with newlines, the separator the scripts split on, so that one string carries
// them all.
std::string lines(const std::vector<std::string>& folders) {
    std::string all;
    for (const std::string& f : folders) all += (all.empty() ? "" : "\n") + f;
    return all;
}

}  // namespace

void PartLoader::start(const char* assetRoot) {
    // Must come before setSource(): both callbacks use the state that this call creates.
    seaside_parts_start(assetRoot);
    stage::AssetParts::setSource({[](const std::vector<std::string>& folders) {
                                      seaside_parts_want(lines(folders).c_str());
                                  },
                                  [](const std::vector<std::string>& folders) {
                                      // Asked again each frame until true: the list may still be on
                                      // its way too.
                                      seaside_parts_want(lines(folders).c_str());
                                      return seaside_parts_ready(lines(folders).c_str()) != 0;
                                  }});
}

}  // namespace web
