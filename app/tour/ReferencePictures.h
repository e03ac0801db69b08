#pragma once

#include <string>
#include <vector>

#include "stage/render/Image.h"
#include "tour/ContactSheet.h"

namespace tour {

// Small pictures of the tour's key screens, kept in the repository: each tour shrinks its
// screenshots the same way and compares them, so that a change of look does not pass unseen.
class ReferencePictures {
  public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 96;

    // The screens compared: one or two of each scene, each showing what the scene is made of.
    static const std::vector<std::string>& screens();

    struct Difference {
        double mean = 0;          // of every colour value, 0 to 255
        double changedShare = 0;  // of the pixels, any colour off by more than kChangedBy
    };
    static constexpr int kChangedBy = 16;
    // What moves a screen: one part of it changed (a button moved by 8 points changes about 15
    // thumbnail pixels), or all of it a little. The tour is the same on every run, to the pixel.
    static constexpr double kMostChangedShare = 0.001;
    static constexpr double kMostMean = 0.5;

    // Each pixel of the thumbnail is the mean of its block of the screenshot; RGBA.
    static stage::Image thumbnail(const stage::Image& shot);
    // Of two thumbnails of one size (RGB compared; the screen is opaque).
    static Difference compare(const stage::Image& a, const stage::Image& b);
    static bool moved(const Difference& d) {
        return d.changedShare > kMostChangedShare || d.mean > kMostMean;
    }

    // The screens among `shots` compared with their references in `folder`; each one that
    // moved or has no reference is printed, and the result is false. Every thumbnail is also
    // written to `out`/reference/ to look at.
    static bool check(const std::vector<ContactSheet::Entry>& shots, const std::string& folder,
                      const std::string& out);
    // The thumbnails of the screens among `shots` written to `folder` as the new references.
    static bool accept(const std::vector<ContactSheet::Entry>& shots, const std::string& folder);
};

}  // namespace tour
