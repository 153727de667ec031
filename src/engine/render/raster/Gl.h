#pragma once

#include <optional>
#include <utility>

#include <SDL_opengl.h>

namespace engine {

/// Puts back a binding or a setting of the renderer's that is changed meanwhile, for what works behind its back.
template <class Restore>
class Kept {
public:
    explicit Kept(Restore restore) : restore(std::move(restore)) {}
    Kept(const Kept&) = delete;
    ~Kept() { restore(); }

private:
    Restore restore;
};

/// Takes functions of the GL by name, from the GL that is loaded now: SDL loads it again for a later window, perhaps
/// elsewhere.
struct GlLoader {
    template <class Function>
    void operator()(Function& function, const char* name) {
        function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
        found = found && function;
    }

    bool found = true;  ///< All that were asked for.
};

/// What all that works behind the renderer's back calls of the GL.
struct GlBasics {
    decltype(&::glGetIntegerv) getIntegerv;
    decltype(&::glIsEnabled) isEnabled;
    decltype(&::glEnable) enable;
    decltype(&::glDisable) disable;
    decltype(&::glBindTexture) bindTexture;

    void Load(GlLoader& load) {
        load(getIntegerv, "glGetIntegerv");
        load(isEnabled, "glIsEnabled");
        load(enable, "glEnable");
        load(disable, "glDisable");
        load(bindTexture, "glBindTexture");
    }
    GLint Integer(GLenum name) const {
        GLint value = 0;
        getIntegerv(name, &value);
        return value;
    }
    /// The texture bound on the active unit.
    auto KeepTexture() const {
        return Kept{
            [this, bound = Integer(GL_TEXTURE_BINDING_2D)] { bindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound)); }};
    }
};

/// What reads from a texture of its own, or copies between textures, calls of the GL besides: a framebuffer to attach
/// a texture to, and the errors since the last look.
struct GlFramebuffers : GlBasics {
    decltype(&::glGetError) getError;
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus;

    void LoadFramebuffers(GlLoader& load) {
        load(getError, "glGetError");
        load(genFramebuffers, "glGenFramebuffers");
        load(deleteFramebuffers, "glDeleteFramebuffers");
        load(bindFramebuffer, "glBindFramebuffer");
        load(framebufferTexture2D, "glFramebufferTexture2D");
        load(checkFramebufferStatus, "glCheckFramebufferStatus");
    }
    auto KeepReadFramebuffer() const {
        return Kept{[this, bound = Integer(GL_READ_FRAMEBUFFER_BINDING)] {
            bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
        }};
    }
    /// What went wrong before is not the next call's.
    void ClearErrors() const {
        while (getError() != GL_NO_ERROR) {
        }
    }
};

/// Loads a set of the GL's functions: a GlBasics with a LoadOwn(GlLoader&) for the rest. None unless all are found.
template <class Functions>
std::optional<Functions> LoadGl() {
    Functions gl{};
    GlLoader load;
    gl.GlBasics::Load(load);
    gl.LoadOwn(load);
    if (!load.found) return std::nullopt;
    return gl;
}

}  // namespace engine
