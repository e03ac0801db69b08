/*
 * Gives a test a private folder in which it can write and read files by relative name.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder under the system temp dir, removed with everything in it at the end.
class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "seaside-io-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so afterwards pattern holds the real name;
        // on failure the path is empty.
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        // With an error code, a failed removal is not thrown out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // Two copies would share one folder, and the first to go would delete it for both.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& rel) const { return path_ + "/" + rel; }

    void write(const std::string& rel, const std::string& data) const {
        const std::filesystem::path p = file(rel);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << data;
    }
    std::string read(const std::string& rel) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(file(rel), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::string path_;
};
