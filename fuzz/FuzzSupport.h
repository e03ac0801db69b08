#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "stage/base/Log.h"

namespace fuzz {

// Log lines are expected for broken input; echoing each one would slow the run to a crawl.
inline void quietLog() {
    static const bool once = [] {
        stage::Log::setEcho(false);
        return true;
    }();
    (void)once;
}

// A scratch folder for one run, removed at exit.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "seaside-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern + "/";
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    void clear() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(path_, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }

  private:
    std::string path_;
};

}  // namespace fuzz
