#include "engine/render/raster/WindowCopy.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/render/raster/Gl.h"

namespace engine {
namespace {

/// Bytes blue, green, red, alpha in memory, as `kFormat`.
constexpr GLenum kGlFormat = GL_BGRA, kGlType = GL_UNSIGNED_INT_8_8_8_8_REV;

}  // namespace

/// What is called of the GL, which SDL has loaded.
struct WindowCopy::Gl : GlFramebuffers {
    decltype(&::glPixelStorei) pixelStorei;
    decltype(&::glReadPixels) readPixels;
    decltype(&::glGenTextures) genTextures;
    decltype(&::glDeleteTextures) deleteTextures;
    decltype(&::glTexParameteri) texParameteri;
    decltype(&::glTexImage2D) texImage2D;
    decltype(&::glTexSubImage2D) texSubImage2D;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer;

    void LoadOwn(GlLoader& load) {
        LoadFramebuffers(load);
        load(pixelStorei, "glPixelStorei");
        load(readPixels, "glReadPixels");
        load(genTextures, "glGenTextures");
        load(deleteTextures, "glDeleteTextures");
        load(texParameteri, "glTexParameteri");
        load(texImage2D, "glTexImage2D");
        load(texSubImage2D, "glTexSubImage2D");
        load(blitFramebuffer, "glBlitFramebuffer");
    }

    /// The row length and alignment of pixels given to the GL, or of those read from it.
    auto KeepPixelStore(GLenum rowLengthName, GLenum alignmentName) const {
        const GLint rowLength = Integer(rowLengthName), alignment = Integer(alignmentName);
        return Kept{[this, rowLengthName, alignmentName, rowLength, alignment] {
            pixelStorei(rowLengthName, rowLength);
            pixelStorei(alignmentName, alignment);
        }};
    }
    auto KeepScissor() const {
        const bool wasEnabled = isEnabled(GL_SCISSOR_TEST);
        return Kept{[this, wasEnabled] {
            if (wasEnabled) enable(GL_SCISSOR_TEST);
        }};
    }
};

std::unique_ptr<WindowCopy> WindowCopy::Make(SDL_Renderer& renderer, glm::ivec2 size) {
    // Of the GL that is loaded now: SDL loads it again for a later window, perhaps elsewhere.
    const std::optional<Gl> gl = LoadGl<Gl>();
    if (!gl) return nullptr;
    // What the renderer has queued goes first.
    SDL_RenderFlush(&renderer);
    std::unique_ptr<WindowCopy> made(new WindowCopy(renderer, *gl, size));
    return made->framebuffer ? std::move(made) : nullptr;
}

WindowCopy::WindowCopy(SDL_Renderer& renderer, const Gl& loaded, glm::ivec2 size)
    : renderer(&renderer), gl(std::make_unique<const Gl>(loaded)) {
    {
        const auto kept = gl->KeepTexture();
        gl->genTextures(1, &texture);
        gl->bindTexture(GL_TEXTURE_2D, texture);
        gl->texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl->texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        // Unsized, so that the GL takes the format of the pixels given, and copies them as they are. A sized RGBA8, as
        // the renderer's own textures are, is kept as red first, which differs from the window's.
        gl->texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, kGlFormat, kGlType, nullptr);
    }
    const auto kept = gl->KeepReadFramebuffer();
    GLuint made = 0;
    gl->genFramebuffers(1, &made);
    gl->bindFramebuffer(GL_READ_FRAMEBUFFER, made);
    gl->framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (gl->checkFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        framebuffer = made;
    } else {
        gl->deleteFramebuffers(1, &made);
    }
}

WindowCopy::~WindowCopy() {
    SDL_RenderFlush(renderer);
    if (framebuffer) gl->deleteFramebuffers(1, &framebuffer);
    gl->deleteTextures(1, &texture);
}

bool WindowCopy::Read(const SDL_Rect& rect, Uint8* pixels, int pitch) {
    SDL_RenderFlush(renderer);
    int windowHeight = 0;
    SDL_GetRendererOutputSize(renderer, nullptr, &windowHeight);
    const auto keptPacking = gl->KeepPixelStore(GL_PACK_ROW_LENGTH, GL_PACK_ALIGNMENT);
    gl->pixelStorei(GL_PACK_ROW_LENGTH, pitch / SDL_BYTESPERPIXEL(kFormat));
    gl->pixelStorei(GL_PACK_ALIGNMENT, 1);
    gl->ClearErrors();
    gl->readPixels(rect.x, windowHeight - rect.y - rect.h, rect.w, rect.h, kGlFormat, kGlType, pixels);
    if (gl->getError() != GL_NO_ERROR) return false;
    // The window's rows count up from its bottom.
    const auto bytes = static_cast<size_t>(rect.w * SDL_BYTESPERPIXEL(kFormat));
    for (int top = 0, bottom = rect.h - 1; top < bottom; ++top, --bottom) {
        Uint8* upper = pixels + static_cast<ptrdiff_t>(top) * pitch;
        std::swap_ranges(upper, upper + bytes, pixels + static_cast<ptrdiff_t>(bottom) * pitch);
    }
    return true;
}

void WindowCopy::Update(const SDL_Rect& rect, const Uint8* pixels, int pitch) {
    SDL_RenderFlush(renderer);
    const auto keptTexture = gl->KeepTexture();
    const auto keptUnpacking = gl->KeepPixelStore(GL_UNPACK_ROW_LENGTH, GL_UNPACK_ALIGNMENT);
    gl->bindTexture(GL_TEXTURE_2D, texture);
    gl->pixelStorei(GL_UNPACK_ROW_LENGTH, pitch / SDL_BYTESPERPIXEL(kFormat));
    gl->pixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl->texSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.w, rect.h, kGlFormat, kGlType, pixels);
}

void WindowCopy::Show(std::span<const SDL_Rect> rectangles) {
    if (rectangles.empty()) return;
    SDL_RenderFlush(renderer);
    int windowHeight = 0;
    SDL_GetRendererOutputSize(renderer, nullptr, &windowHeight);
    const auto keptFramebuffer = gl->KeepReadFramebuffer();
    const auto keptScissor = gl->KeepScissor();
    gl->bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    gl->disable(GL_SCISSOR_TEST);
    for (const SDL_Rect& rect : rectangles) {
        // The window's rows count up from its bottom and the picture's down from its top, as it was given, so they are
        // turned over here; the software GL keeps the window top row first, so that this is a copy of whole rows.
        const int top = windowHeight - rect.y, bottom = windowHeight - rect.y - rect.h;
        gl->blitFramebuffer(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h, rect.x, top, rect.x + rect.w, bottom,
                            GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
}

}  // namespace engine
