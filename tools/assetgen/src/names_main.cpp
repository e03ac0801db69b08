// assetnames: writes the header of asset name constants from the manifests (AssetNames.h).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "NamesHeader.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 5 || std::string(argv[1]) != "--manifests" || std::string(argv[3]) != "--out") {
        std::fprintf(stderr, "usage: assetnames --manifests DIR --out FILE\n");
        return 2;
    }
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& de : fs::directory_iterator(argv[2], ec))
        if (de.path().extension() == ".txt") files.push_back(de.path());
    // A folder that cannot be opened makes the loop above run zero times; without this check it
    // would pass for a folder without manifests.
    if (ec) {
        std::fprintf(stderr, "assetnames: cannot read %s\n", argv[2]);
        return 1;
    }
    // Directory order is unspecified, so sorting keeps the header the same from one machine to the
    // next.
    std::sort(files.begin(), files.end());
    assetgen::ManifestResult parsed;
    for (const auto& f : files) {
        std::ifstream in(f);
        std::stringstream text;
        text << in.rdbuf();
        // Each call receives the same result object, so namesHeader sees the manifests together.
        parseManifest(text.str(), f.filename().string(), parsed);
    }
    std::vector<std::string> problems;
    const std::string header = assetgen::namesHeader(parsed, problems);
    // Problems are printed but do not hold back the header or change the exit status.
    for (const auto& p : problems) std::fprintf(stderr, "assetnames: error: %s\n", p.c_str());
    // Unchanged text keeps the file's time, so nothing that includes it is rebuilt.
    std::ifstream old(argv[4]);
    std::stringstream oldText;
    oldText << old.rdbuf();
    // If the old header could not be opened, the stream tests false and the header is written.
    if (old && oldText.str() == header) return 0;
    fs::create_directories(fs::path(argv[4]).parent_path(), ec);
    std::ofstream(argv[4]) << header;
    return 0;
}
