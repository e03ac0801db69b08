#pragma once
#include <string>
#include <vector>

#include "Builders.h"

namespace assetgen {

struct GeneratorOptions {
    std::string manifestDir;  // *.txt manifests
    std::string filesDir;     // sources of "copy" entries
    std::string outRoot;      // the asset pack
    std::string stampDir;     // one stamp per entry: the hash it was made from
    int threads = 0;          // 0 = one per core
    bool force = false;       // remake everything
};

struct GeneratorReport {
    int made = 0, upToDate = 0, failed = 0;
    std::vector<std::string> errors;
    std::vector<std::string> outputs;  // every file the manifests name, relative to the pack
};

// Reads every manifest and makes the entries whose stamp does not match, in parallel.
GeneratorReport generatePack(const GeneratorOptions& options);

}  // namespace assetgen
