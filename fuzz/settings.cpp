// The settings file as a crash, a full disk or a curious adult might leave it, read at start.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    static const fuzz::TempFolder folder;
    folder.clear();
    stage::FileUtils::getInstance()->setWritablePath(folder.path());
    std::ofstream(stage::UserDefault::filePath(), std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    stage::UserDefault::reset();
    stage::UserDefault* settings = stage::UserDefault::getInstance();
    (void)settings->getFloatForKey("scrollviewOffset");
    (void)settings->getIntegerForKey("gameLanguage");
    (void)settings->getBoolForKey("muted");
    (void)settings->getDoubleForKey("volume");
    (void)settings->getStringForKey("name");
    stage::UserDefault::reset();
    return 0;
}
