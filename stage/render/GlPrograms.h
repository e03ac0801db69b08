#pragma once

#include <cstdint>

namespace stage {

// How the fragment shader colours a batch. Each is exact for the batches it is chosen for, so
// the picture is the same whichever one draws it.
enum class Shade : uint8_t {
    Untinted,  // every vertex white and opaque: the texture alone
    Flat,      // one colour per triangle: the colour is not interpolated
    Smooth,    // colour interpolated across each triangle
};

// The renderer's shader programs, one per shade. Flat needs GLSL ES 3.00; without it (an
// OpenGL ES 2 context) flat batches are drawn smooth. Attribute locations are shared.
class GlPrograms {
  public:
    static constexpr unsigned kPosition = 0, kColor = 1, kTexCoord = 2;

    // True when the current context is OpenGL ES 3 or later (GLSL ES 3.00, framebuffer copies).
    static bool isEs3Context();
    // False (logged) when the programs every context needs do not build.
    bool init();
    void release();
    bool hasFlat() const { return programs_[1].name != 0; }
    // Makes the shade's program current with the projection (scale x, y, offset x, y);
    // untextured, one that gives the colour alone (for the white texel).
    void use(Shade shade, bool textured, float sx, float sy, float ox, float oy);

  private:
    struct Program {
        unsigned name = 0;
        int projection = -1;
    };
    static Program build(const char* vertex, const char* fragment);
    Program programs_[3];
    Program plain_[3];  // untextured, by shade (Untinted shares Smooth's)
};

}  // namespace stage
