/*
 * Guards the look of key screens by shrinking their screenshots to small thumbnails and comparing
 * these with stored ones. check and accept walk the same list of screen names and make thumbnails
 * the same way, so a reference and a fresh picture differ only if the screenshots did. Both look a
 * screen up by name among the tour's shots and pass over those that were not taken, which lets a
 * partial tour be checked. Problems are printed and turn the result false, but the walk goes on to
 * the remaining screens.
 */
#include "tour/ReferencePictures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tour {

namespace {

// A file that cannot be opened gives an empty image; callers test empty() instead of catching an
// error.
stage::Image readPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    return stage::Image::decode(bytes, path);
}

// The pointer refers into `shots`, so it is good only while that vector stays unchanged. With
// duplicate names the first entry wins.
const ContactSheet::Entry* shotOf(const std::vector<ContactSheet::Entry>& shots,
                                  const std::string& name) {
    for (const auto& s : shots)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace

// These must equal the names given to the tour's shot steps. A name that matches no shot is
// skipped without a message, so renaming a shot silently ends its comparison.
const std::vector<std::string>& ReferencePictures::screens() {
    // None that shows what others are expected to redraw soon: a downloaded icon, the map's
    // houses, the ice-cream customers' wishes.
    static const std::vector<std::string> names = {
        "home",           "loading-backdrop", "dressup-wardrobe",   "pool",
        "icecream-cones", "juice-juicer",     "spider-web-insects", "supermarket-shelves",
        "beach-buried",   "quiz-question",    "quiz-reward",        "home-gate-digits",
        "corner"};
    return names;
}

stage::Image ReferencePictures::thumbnail(const stage::Image& shot) {
    stage::Image t;
    if (shot.empty()) return t;
    t.width = kWidth, t.height = kHeight;
    t.rgba.assign(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    for (int ty = 0; ty < kHeight; ++ty) {
        // Integer block bounds: a 1280x768 shot gives 8x8 blocks, and for other sizes neighbouring
        // blocks still meet without a gap, as one ends where the next begins.
        const int y0 = ty * shot.height / kHeight;
        // At least one row, and below one column, even when the shot is smaller than the
        // thumbnail; otherwise n would be 0 and the division would fail.
        const int y1 = std::max(y0 + 1, (ty + 1) * shot.height / kHeight);
        for (int tx = 0; tx < kWidth; ++tx) {
            const int x0 = tx * shot.width / kWidth;
            const int x1 = std::max(x0 + 1, (tx + 1) * shot.width / kWidth);
            unsigned long sum[4] = {0, 0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4 + c];
            const unsigned long n = static_cast<unsigned long>(y1 - y0) * (x1 - x0);
            // Adding n / 2 rounds to the nearest value: a sum of 100 over 64 pixels is 1.56 and
            // becomes 2, where plain division would give 1.
            for (int c = 0; c < 4; ++c)
                t.rgba[(static_cast<size_t>(ty) * kWidth + tx) * 4 + c] =
                    static_cast<uint8_t>((sum[c] + n / 2) / n);
        }
    }
    return t;
}

ReferencePictures::Difference ReferencePictures::compare(const stage::Image& a,
                                                         const stage::Image& b) {
    Difference d;
    // Pictures that cannot be compared get the largest possible difference, so moved() is true for
    // them. Matching sizes are also what makes the shared index below valid.
    if (a.width != b.width || a.height != b.height || a.empty()) {
        d.mean = 255, d.changedShare = 1;
        return d;
    }
    const size_t pixels = static_cast<size_t>(a.width) * a.height;
    unsigned long total = 0;
    size_t changed = 0;
    for (size_t i = 0; i < pixels; ++i) {
        // The largest channel difference decides whether the pixel counts as changed, while all
        // three go into the mean. Differences of 10, 20 and 0 add 30 to the total and one changed
        // pixel, since 20 exceeds kChangedBy.
        int most = 0;
        for (int c = 0; c < 3; ++c) {
            const int diff = std::abs(a.rgba[i * 4 + c] - b.rgba[i * 4 + c]);
            total += static_cast<unsigned long>(diff);
            most = std::max(most, diff);
        }
        if (most > kChangedBy) ++changed;
    }
    d.mean = static_cast<double>(total) / static_cast<double>(pixels * 3);
    d.changedShare = static_cast<double>(changed) / static_cast<double>(pixels);
    return d;
}

bool ReferencePictures::check(const std::vector<ContactSheet::Entry>& shots,
                              const std::string& folder, const std::string& out) {
    const std::string fresh = out + "/reference";
    std::error_code ec;
    std::filesystem::create_directories(fresh, ec);
    bool same = true;
    for (const std::string& name : screens()) {
        const ContactSheet::Entry* shot = shotOf(shots, name);
        if (!shot) continue;  // its section did not run
        const stage::Image now = thumbnail(readPng(shot->pngPath));
        if (now.empty()) {
            std::fprintf(stderr, "seaside: cannot read the screenshot %s\n", shot->pngPath.c_str());
            same = false;
            continue;
        }
        // Written before the reference is read, so there is a picture to look at even when the
        // reference is missing.
        now.savePng(fresh + "/" + name + ".png");
        const std::string refPath = folder + "/" + name + ".png";
        const stage::Image ref = readPng(refPath);
        if (ref.empty()) {
            std::fprintf(stderr,
                         "seaside: no reference picture %s; ./seaside tour --accept writes it\n",
                         refPath.c_str());
            same = false;
            continue;
        }
        const Difference d = compare(now, ref);
        // A thumbnail has 15360 pixels, so 15 changed ones (0.00098) stay within kMostChangedShare
        // and 16 (0.00104) exceed it. The mean is tested separately and catches a faint shift of
        // the whole screen.
        if (!moved(d)) continue;
        std::fprintf(stderr,
                     "seaside: the screen '%s' moved: %.1f%% of its %dx%d thumbnail changed (a "
                     "colour off by more than %d; at most %.2f%%), mean difference %.2f (at "
                     "most %.2f); compare %s with %s/%s.png; after a deliberate change: "
                     "./seaside tour --accept\n",
                     name.c_str(), d.changedShare * 100, kWidth, kHeight, kChangedBy,
                     kMostChangedShare * 100, d.mean, kMostMean, refPath.c_str(), fresh.c_str(),
                     name.c_str());
        same = false;
    }
    return same;
}

// Replaces references without comparing them first. Screens that have no shot in this run keep the
// file they had, so accepting after a partial tour updates just its part.
bool ReferencePictures::accept(const std::vector<ContactSheet::Entry>& shots,
                               const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    bool ok = true;
    for (const std::string& name : screens()) {
        const ContactSheet::Entry* shot = shotOf(shots, name);
        if (!shot) continue;
        const stage::Image now = thumbnail(readPng(shot->pngPath));
        if (now.empty() || !now.savePng(folder + "/" + name + ".png")) {
            std::fprintf(stderr, "seaside: cannot make the reference picture of '%s'\n",
                         name.c_str());
            ok = false;
            continue;
        }
        std::printf("seaside: accepted the look of '%s'\n", name.c_str());
    }
    return ok;
}

}  // namespace tour
