// The tour's key screens against their reference pictures: the same look passes, a moved part
// fails naming the screen, a missing reference fails saying how to make it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../stage_io/TempDir.h"
#include "stage/render/Image.h"
#include "tour/ReferencePictures.h"

namespace {

using tour::ReferencePictures;

// A screen-sized grey picture with a red square at (x, 300) of side 60, saved as NAME.png.
tour::ContactSheet::Entry screen(const TempDir& dir, const std::string& name, int x) {
    stage::Image img;
    img.width = 1280, img.height = 768;
    img.rgba.assign(static_cast<size_t>(img.width) * img.height * 4, 255);
    for (int py = 0; py < img.height; ++py)
        for (int px = 0; px < img.width; ++px) {
            uint8_t* p = &img.rgba[(static_cast<size_t>(py) * img.width + px) * 4];
            const bool square = px >= x && px < x + 60 && py >= 300 && py < 360;
            p[0] = square ? 220 : 128, p[1] = square ? 30 : 128, p[2] = square ? 30 : 128;
        }
    const std::string path = dir.file(name + ".png");
    EXPECT_TRUE(img.savePng(path));
    return {name, path};
}

TEST(ReferencePictures, AMovedPartFailsNamingTheScreenAndTheChange) {
    TempDir dir;
    const std::string refs = dir.file("refs");
    const std::string pool = ReferencePictures::screens().at(3);
    ASSERT_TRUE(ReferencePictures::accept({screen(dir, pool, 400)}, refs));

    testing::internal::CaptureStderr();
    EXPECT_TRUE(ReferencePictures::check({screen(dir, pool, 400)}, refs, dir.path()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // The square a third of its side to the right.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ReferencePictures::check({screen(dir, pool, 420)}, refs, dir.path()));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the screen '" + pool + "' moved: 0.3% of its 160x96 thumbnail changed"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("./seaside tour --accept"), std::string::npos);

    testing::internal::CaptureStderr();
    const std::string home = ReferencePictures::screens().at(0);
    EXPECT_FALSE(ReferencePictures::check({screen(dir, home, 400)}, refs, dir.path()));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no reference picture " + refs + "/" +
                                                          home + ".png"),
              std::string::npos);
}

}  // namespace
