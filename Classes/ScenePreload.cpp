#include "ScenePreload.h"

#include "SceneNumbers.h"
#include "stage/core/Director.h"
#include "stage/io/FileUtils.h"

namespace {

// Upload time a frame may spend: a quarter of the 1/60-s budget.
constexpr double kUploadBudgetSeconds = 0.004;

struct SceneFolders {
    int value;
    std::vector<std::string> folders;  // its pictures
    std::vector<std::string> others;   // the rest it reads: sounds, another game's lists
};

// The games share the base layer's pictures in publicImage/ (home button, word sheet) and the
// spoken words in publicAudio/; the pool and the supermarket borrow from the ice-cream shop.
const std::vector<SceneFolders>& table() {
    static const std::vector<SceneFolders> rows = {
        {scenes::kHome, {"mainScene/", "publicImage/"}, {}},
        {scenes::kBeach, {"s189sandbeach/", "publicImage/"}, {"publicAudio/"}},
        {scenes::kLevelMap, {"ChooseGameLayer/", "publicImage/"}, {}},
        {scenes::kDressUp, {"s184chooseClothes/", "publicImage/"}, {"publicAudio/"}},
        {scenes::kSupermarket,
         {"s188supermarket/", "publicImage/"},
         {"s186icecream/", "publicAudio/"}},
        {scenes::kIcecream, {"s186icecream/", "publicImage/"}, {"publicAudio/"}},
        {scenes::kSwimming, {"s185swimming/", "publicImage/"}, {"s186icecream/"}},
        {scenes::kSpider, {"s187spider/", "publicImage/"}, {"publicAudio/"}},
        {scenes::kQuiz, {"Restaurant/", "winGame/", "publicImage/"}, {"Word/", "publicAudio/"}},
    };
    return rows;
}

bool isPicture(const std::string& path) {
    auto endsWith = [&](const char* ext) {
        const std::string e(ext);
        return path.size() > e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0;
    };
    return endsWith(".png") || endsWith(".jpg");
}

std::shared_ptr<stage::TexturePreloader> pumped(std::shared_ptr<stage::TexturePreloader> p) {
    if (!p->done())
        stage::Director::getInstance()->addFrameTask([p] { return p->pump(kUploadBudgetSeconds); });
    return p;
}

}  // namespace

void ScenePreload::releaseAfterEntry(std::shared_ptr<stage::TexturePreloader> preload) {
    if (!preload) return;
    // Frame tasks run after the frame's scene switch, so the new scene has entered by then.
    stage::Director::getInstance()->addFrameTask([preload] {
        preload->releaseUnused();
        return true;
    });
}

std::vector<std::string> ScenePreload::foldersOf(int sceneValue) {
    for (const SceneFolders& row : table())
        if (row.value == sceneValue) return row.folders;
    return {};
}

std::vector<std::string> ScenePreload::allFoldersOf(int sceneValue) {
    for (const SceneFolders& row : table()) {
        if (row.value != sceneValue) continue;
        std::vector<std::string> all = row.folders;
        all.insert(all.end(), row.others.begin(), row.others.end());
        return all;
    }
    return {};
}

std::shared_ptr<stage::TexturePreloader> ScenePreload::start(int sceneValue) {
    std::vector<std::string> pictures;
    for (const std::string& folder : foldersOf(sceneValue))
        for (std::string& file : stage::FileUtils::getInstance()->listFiles(folder))
            if (isPicture(file)) pictures.push_back(std::move(file));
    return pumped(std::make_shared<stage::TexturePreloader>(std::move(pictures)));
}

std::shared_ptr<stage::TexturePreloader> ScenePreload::start(
    std::vector<stage::Ptr<stage::Texture2D>> textures) {
    return pumped(std::make_shared<stage::TexturePreloader>(std::move(textures)));
}
