#pragma once

#include <string>

namespace web {

// Hands a photo of the page's album to the browser as a download (a PNG named as in the album).
class PhotoDownload {
  public:
    static void start(const std::string& path);
};

}  // namespace web
