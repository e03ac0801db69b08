/*
 * Builds the shader programs that batches are drawn with and picks one by shade and by whether a
 * texture is read. init() compiles and links them in the current context, use() makes one current
 * with its projection, and release() deletes them while that context is still current. The
 * programs share attribute locations, so the vertex set-up does not depend on the one in use.
 */
#include "stage/render/GlPrograms.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "stage/base/Log.h"

namespace stage {

namespace {

// Colour arrives straight and leaves premultiplied.
const char* const kSmoothVertex = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_texCoord = a_texCoord;
}
)";

const char* const kSmoothFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// `#version` must come first in the source, so the string starts right after its delimiter. A
// `flat` output takes the colour of one vertex of the triangle, which is right only where all
// three agree.
const char* const kFlatVertex = R"(#version 300 es
in vec2 a_position;
in vec4 a_color;
in vec2 a_texCoord;
uniform vec4 u_projection;
flat out vec4 v_color;
out vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_texCoord = a_texCoord;
}
)";

const char* const kFlatFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
flat in vec4 v_color;
in vec2 v_texCoord;
out vec4 fragColor;
void main() {
    fragColor = texture(u_texture, v_texCoord) * v_color;
}
)";

const char* const kUntintedVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
}
)";

const char* const kUntintedFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

// Batches of the plain white texel (solid rectangles): its texel is exactly 1, so the colour
// alone gives the same fragment without a texture read.
const char* const kPlainVertex = R"(
attribute vec2 a_position;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
}
)";

const char* const kPlainFragment = R"(
precision mediump float;
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

const char* const kPlainFlatVertex = R"(#version 300 es
in vec2 a_position;
in vec4 a_color;
uniform vec4 u_projection;
flat out vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
}
)";

const char* const kPlainFlatFragment = R"(#version 300 es
precision mediump float;
flat in vec4 v_color;
out vec4 fragColor;
void main() {
    fragColor = v_color;
}
)";

// Gives 0 on failure, after logging up to 511 characters of the driver's message.
GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        log("GlRenderer: shader does not compile: %s", info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool GlPrograms::isEs3Context() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // For "OpenGL ES 3.2" the character at index 10 is '3'; for "OpenGL ES 2.0" it is '2', which
    // compares lower. The string is null without a context.
    return version && std::strncmp(version, "OpenGL ES ", 10) == 0 && version[10] >= '3';
}

GlPrograms::Program GlPrograms::build(const char* vertex, const char* fragment) {
    Program p;
    GLuint vs = compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return p;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Locations take effect at link time, so they are bound before it. Names a shader lacks, such
    // as a_texCoord in the plain ones, are ignored.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);
    // An attached shader is only marked here and goes when its program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        log("GlRenderer: shader program does not link");
        glDeleteProgram(program);
        return p;
    }
    p.name = program;
    p.projection = glGetUniformLocation(program, "u_projection");
    // glUniform1i writes to the program in use. The plain programs have no u_texture: the location
    // is then -1, which GL ignores.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    return p;
}

bool GlPrograms::init() {
    // Slots follow Shade's values: 0 Untinted, 1 Flat, 2 Smooth. Without ES 3 slot 1 keeps name 0,
    // which hasFlat() reports.
    programs_[0] = build(kUntintedVertex, kUntintedFragment);
    if (isEs3Context()) programs_[1] = build(kFlatVertex, kFlatFragment);
    programs_[2] = build(kSmoothVertex, kSmoothFragment);
    if (isEs3Context()) plain_[1] = build(kPlainFlatVertex, kPlainFlatFragment);
    plain_[2] = build(kPlainVertex, kPlainFragment);
    plain_[0] = plain_[2];  // white vertices: the colour is white
    return programs_[0].name && programs_[2].name && plain_[2].name;
}

void GlPrograms::release() {
    for (Program& p : programs_) {
        if (p.name) glDeleteProgram(p.name);
        p = Program();
    }
    // plain_[0] is a copy of plain_[2], so it is left out here: its name would otherwise be
    // deleted twice.
    for (Program* p : {&plain_[1], &plain_[2]})
        if (p->name) glDeleteProgram(p->name);
    for (Program& p : plain_) p = Program();
}

void GlPrograms::use(Shade shade, bool textured, float sx, float sy, float ox, float oy) {
    // Smooth gives the same picture for a flat batch, as interpolating three equal colours returns
    // that colour.
    if (shade == Shade::Flat && !hasFlat()) shade = Shade::Smooth;
    const Program& p = (textured ? programs_ : plain_)[static_cast<int>(shade)];
    glUseProgram(p.name);
    glUniform4f(p.projection, sx, sy, ox, oy);
}

}  // namespace stage
