// The cheapest OpenGL ES 2 program that draws a backdrop and sprites in painter's order: every
// vertex in one static buffer made once, one unblended draw for the backdrop and one blended draw
// for all sprites from one sheet, the fragment shader texture × colour. What a renderer costs
// beyond it is the renderer's own. Header only, as each bench/*.cpp is its own program.
#pragma once

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "stage/render/Image.h"

namespace bench {

class FloorScene {
  public:
    // One sprite: its picture's rectangle in the sheet (texels), centre, clockwise turn in
    // degrees and colour (straight alpha).
    struct Sprite {
        int sx, sy, size;
        float x, y, angle;
        uint8_t r, g, b, a;
    };

    // `backdrop` fills the w x h target; the sprites are cut from `sheet`. Needs a current
    // context; false when the program or the target cannot be made.
    bool open(int w, int h, const stage::Image& backdrop, const stage::Image& sheet,
              const std::vector<Sprite>& sprites) {
        w_ = w, h_ = h;
        program_ = link();
        if (!program_) return false;
        back_ = upload(backdrop);
        sheet_ = upload(sheet);
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;

        std::vector<Vertex> v;
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        v.push_back({0, 0, 0, 1, 0xffffffffu});
        v.push_back({fw, 0, 1, 1, 0xffffffffu});
        v.push_back({0, fh, 0, 0, 0xffffffffu});
        v.push_back({fw, fh, 1, 0, 0xffffffffu});
        const float tw = static_cast<float>(sheet.width), th = static_cast<float>(sheet.height);
        for (const Sprite& s : sprites) {
            const float a = s.a / 255.f;
            const uint32_t rgba =
                static_cast<uint32_t>(s.r * a + 0.5f) | static_cast<uint32_t>(s.g * a + 0.5f) << 8 |
                static_cast<uint32_t>(s.b * a + 0.5f) << 16 | static_cast<uint32_t>(s.a) << 24;
            const float rad = s.angle * 3.14159265f / 180.f, c = std::cos(rad), sn = std::sin(rad),
                        half = s.size / 2.f;
            for (int k = 0; k < 4; ++k) {
                const float lx = (k & 1) ? half : -half, ly = (k & 2) ? half : -half;
                const float u = (s.sx + ((k & 1) ? s.size : 0)) / tw;
                const float t = (s.sy + ((k & 2) ? 0 : s.size)) / th;  // rows from the top
                v.push_back({s.x + lx * c + ly * sn, s.y - lx * sn + ly * c, u, t, rgba});
            }
        }
        std::vector<uint16_t> idx;
        for (size_t q = 0; q < v.size() / 4; ++q)
            for (int k : {0, 1, 2, 1, 3, 2}) idx.push_back(static_cast<uint16_t>(q * 4 + k));
        spriteIndices_ = static_cast<GLsizei>(idx.size() - 6);
        glGenBuffers(1, &vbo_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(),
                     GL_STATIC_DRAW);
        glGenBuffers(1, &ibo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 2), idx.data(),
                     GL_STATIC_DRAW);
        return back_ && sheet_;
    }

    // One frame, GPU work included. The state is set anew each time: the context is shared.
    void frame() {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, w_, h_);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glUseProgram(program_);
        glUniform2f(scale_, 2.f / static_cast<float>(w_), 2.f / static_cast<float>(h_));
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(16));
        glActiveTexture(GL_TEXTURE0);
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, back_);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, sheet_);
        glDrawElements(GL_TRIANGLES, spriteIndices_, GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(6 * sizeof(uint16_t)));
        glFinish();
    }

    // The target's pixels, rows from the top.
    std::vector<uint8_t> pixels() const {
        std::vector<uint8_t> up(static_cast<size_t>(w_) * h_ * 4), down(up.size());
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w_, h_, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
        const size_t row = static_cast<size_t>(w_) * 4;
        for (int y = 0; y < h_; ++y)
            std::copy_n(&up[static_cast<size_t>(h_ - 1 - y) * row], row, &down[y * row]);
        return down;
    }

    ~FloorScene() {
        const GLuint textures[3] = {back_, sheet_, colour_};
        glDeleteTextures(3, textures);
        if (fbo_) glDeleteFramebuffers(1, &fbo_);
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (ibo_) glDeleteBuffers(1, &ibo_);
        if (program_) glDeleteProgram(program_);
    }

  private:
    struct Vertex {
        float x, y, u, v;
        uint32_t rgba;  // premultiplied
    };

    // Compiled and attached; deleted with the program.
    static void attach(GLuint program, GLenum kind, const char* source) {
        const GLuint s = glCreateShader(kind);
        glShaderSource(s, 1, &source, nullptr);
        glCompileShader(s);
        glAttachShader(program, s);
        glDeleteShader(s);
    }

    GLuint link() {
        const GLuint p = glCreateProgram();
        attach(p, GL_VERTEX_SHADER,
               "attribute vec2 pos; attribute vec2 uv; attribute vec4 colour;\n"
               "uniform vec2 scale; varying vec2 t; varying vec4 c;\n"
               "void main() { t = uv; c = colour;\n"
               "  gl_Position = vec4(pos * scale - 1.0, 0.0, 1.0); }\n");
        attach(p, GL_FRAGMENT_SHADER,
               "precision mediump float; uniform sampler2D tex;\n"
               "varying vec2 t; varying vec4 c;\n"
               "void main() { gl_FragColor = texture2D(tex, t) * c; }\n");
        glBindAttribLocation(p, 0, "pos");
        glBindAttribLocation(p, 1, "uv");
        glBindAttribLocation(p, 2, "colour");
        glLinkProgram(p);
        GLint ok = 0;
        glGetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) return 0;
        scale_ = glGetUniformLocation(p, "scale");
        return p;
    }

    // Premultiplied, filtered bilinearly, clamped.
    static GLuint upload(const stage::Image& img) {
        std::vector<uint8_t> px = img.rgba;
        for (size_t i = 0; i < px.size(); i += 4)
            for (int k = 0; k < 3; ++k)
                px[i + k] = static_cast<uint8_t>(px[i + k] * px[i + 3] / 255);
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     px.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return t;
    }

    int w_ = 0, h_ = 0;
    GLuint program_ = 0, back_ = 0, sheet_ = 0, colour_ = 0, fbo_ = 0, vbo_ = 0, ibo_ = 0;
    GLint scale_ = -1;
    GLsizei spriteIndices_ = 0;
};

}  // namespace bench
