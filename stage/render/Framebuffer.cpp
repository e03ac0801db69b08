/*
 * Pairs a colour texture with a GL framebuffer that is made when its name is first asked for. The
 * name is kept with the context generation it was made in; glName() builds a new one when that
 * generation is no longer live.
 */
#include "stage/render/Framebuffer.h"

#include <GLES2/gl2.h>

#include "stage/base/Log.h"
#include "stage/render/GlContext.h"

namespace stage {

Ptr<Framebuffer> Framebuffer::create(int width, int height) {
    auto tex = Texture2D::createRenderTarget(width, height);
    if (!tex) return nullptr;
    return Ptr<Framebuffer>(new Framebuffer(std::move(tex)));
}

Framebuffer::~Framebuffer() {
    // Under a newer context the same number may name another framebuffer, so a stale name is not
    // deleted.
    if (fbo_ && generation_ == GlContext::liveGeneration()) glDeleteFramebuffers(1, &fbo_);
}

unsigned Framebuffer::glName() {
    const unsigned live = GlContext::liveGeneration();
    if (live == 0) return 0;
    if (fbo_ && generation_ == live) return fbo_;
    fbo_ = 0;
    const unsigned tex = texture_->glName();
    if (!tex) return 0;
    GLint previous = 0;
    // The caller may be drawing into another target, so its binding is saved here and put back on
    // both ways out.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &fbo_);
    generation_ = live;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("Framebuffer: %dx%d target incomplete (0x%x)", width(), height(), status);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        glDeleteFramebuffers(1, &fbo_);
        fbo_ = 0;
        return 0;
    }
    // The scissor test also clips glClear; left on, it could leave part of the new texture
    // uncleared.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return fbo_;
}

}  // namespace stage
