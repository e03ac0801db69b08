#pragma once

#include <string>
#include <vector>

namespace tour {

// One PNG of all screenshots as thumbnails, each captioned with its name.
class ContactSheet {
  public:
    struct Entry {
        std::string name;
        std::string pngPath;
    };
    static constexpr int kThumbWidth = 320;
    static constexpr int kThumbHeight = 192;
    static constexpr int kColumns = 4;

    // False (logged) when nothing could be written; an unreadable screenshot leaves a grey
    // thumbnail with its caption.
    static bool write(const std::string& path, const std::vector<Entry>& entries);
};

}  // namespace tour
