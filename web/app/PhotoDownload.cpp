/*
 * Copies a file out of Emscripten's file system into a Blob and clicks a temporary link to it, so
 * that the browser saves it under the path's last component. A file that cannot be read is only
 * logged.
 */
#include "PhotoDownload.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, seaside_photo_download, (const char* file), {
    var path = UTF8ToString(file);
    var bytes;
    try {
        // readFile throws for a missing file, before a link or URL exists that would need
        // removing.
        bytes = FS.readFile(path);
    } catch (e) {
        out("web: no photo to download at " + path + " (" + e + ")");
        return;
    }
    var url = URL.createObjectURL(new Blob([bytes], { type: "image/png" }));
    var link = document.createElement("a");
    link.href = url;
    link.download = path.substring(path.lastIndexOf("/") + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
    out("web: photo download " + link.download);
});
// clang-format on

namespace web {

void PhotoDownload::start(const std::string& path) {
    seaside_photo_download(path.c_str());
}

}  // namespace web
