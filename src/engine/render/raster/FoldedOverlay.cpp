/*
 * Draws batches straight through the GL with a shader that mixes an overlay into each fragment, so
 * the overlay needs no pass of its own over them. It works inside the context of SDL's renderer,
 * so the renderer's queue is flushed before the GL is touched, and the state that drawing changes
 * is noted first and put back when the function ends. An instance is handed out only if the
 * renderer runs on desktop GL, the functions load and the program links; otherwise the caller gets
 * null.
 */
#include "engine/render/raster/FoldedOverlay.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/render/raster/Gl.h"

namespace engine {
namespace {

/// The renderer's own way of placing its vertices, and its colours, texture coordinates and blending. The overlay is
/// read at the pixel's own place.
constexpr const char* kVertexShader = R"(#version 110
uniform vec2 target, texelScale, overlayScale;
varying vec4 colour;
varying vec2 texel, overlayTexel;
void main() {
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    colour = gl_Color;
    texel = gl_MultiTexCoord0.xy * texelScale;
    overlayTexel = gl_Vertex.xy / target * overlayScale;
})";
// The overlay's colours count as multiplied by their alpha: an own colour of 0.8 under an overlay
// of 0.1 with alpha 0.5 gives 0.8 * 0.5 + 0.1 = 0.5. The fragment keeps its own alpha for
// blending. If what lies under it already has the overlay mixed in, the blended result equals
// laying the overlay over the finished picture, since the overlay's share is then own alpha plus
// the rest, which is one.
constexpr const char* kFragmentShader = R"(#version 110
uniform sampler2D picture, overlay;
uniform float textured;
varying vec4 colour;
varying vec2 texel, overlayTexel;
void main() {
    vec4 own = textured > 0.5 ? texture2D(picture, texel) * colour : colour;
    vec4 over = texture2D(overlay, overlayTexel);
    gl_FragColor = vec4(own.rgb * (1.0 - over.a) + over.rgb, own.a);
})";

// The samplers are set to 0 and 1 in the constructor, which must stay in step with these.
constexpr GLenum kPictureUnit = GL_TEXTURE0, kOverlayUnit = GL_TEXTURE1;

}  // namespace

/// What is called of the GL, which SDL has loaded.
struct FoldedOverlay::Gl : GlBasics {
    // `decltype` takes only the type of the header's declaration, so naming the function here does
    // not call for linking against it.
    decltype(&::glEnableClientState) enableClientState;
    decltype(&::glDisableClientState) disableClientState;
    decltype(&::glVertexPointer) vertexPointer;
    decltype(&::glColorPointer) colorPointer;
    decltype(&::glTexCoordPointer) texCoordPointer;
    decltype(&::glDrawElements) drawElements;
    PFNGLACTIVETEXTUREPROC activeTexture;
    PFNGLBLENDFUNCSEPARATEPROC blendFuncSeparate;
    PFNGLBLENDEQUATIONSEPARATEPROC blendEquationSeparate;
    PFNGLBINDBUFFERPROC bindBuffer;
    PFNGLCREATESHADERPROC createShader;
    PFNGLSHADERSOURCEPROC shaderSource;
    PFNGLCOMPILESHADERPROC compileShader;
    PFNGLGETSHADERIVPROC getShaderiv;
    PFNGLDELETESHADERPROC deleteShader;
    PFNGLCREATEPROGRAMPROC createProgram;
    PFNGLATTACHSHADERPROC attachShader;
    PFNGLLINKPROGRAMPROC linkProgram;
    PFNGLGETPROGRAMIVPROC getProgramiv;
    PFNGLDELETEPROGRAMPROC deleteProgram;
    PFNGLUSEPROGRAMPROC useProgram;
    PFNGLGETUNIFORMLOCATIONPROC getUniformLocation;
    PFNGLUNIFORM1IPROC uniform1i;
    PFNGLUNIFORM1FPROC uniform1f;
    PFNGLUNIFORM2FPROC uniform2f;

    // The names are looked up at run time, so the compiler cannot notice one that does not match
    // its member's type.
    void LoadOwn(GlLoader& load) {
        load(enableClientState, "glEnableClientState");
        load(disableClientState, "glDisableClientState");
        load(vertexPointer, "glVertexPointer");
        load(colorPointer, "glColorPointer");
        load(texCoordPointer, "glTexCoordPointer");
        load(drawElements, "glDrawElements");
        load(activeTexture, "glActiveTexture");
        load(blendFuncSeparate, "glBlendFuncSeparate");
        load(blendEquationSeparate, "glBlendEquationSeparate");
        load(bindBuffer, "glBindBuffer");
        load(createShader, "glCreateShader");
        load(shaderSource, "glShaderSource");
        load(compileShader, "glCompileShader");
        load(getShaderiv, "glGetShaderiv");
        load(deleteShader, "glDeleteShader");
        load(createProgram, "glCreateProgram");
        load(attachShader, "glAttachShader");
        load(linkProgram, "glLinkProgram");
        load(getProgramiv, "glGetProgramiv");
        load(deleteProgram, "glDeleteProgram");
        load(useProgram, "glUseProgram");
        load(getUniformLocation, "glGetUniformLocation");
        load(uniform1i, "glUniform1i");
        load(uniform1f, "glUniform1f");
        load(uniform2f, "glUniform2f");
    }

    // Gives 0, which is never a shader's name, if the source does not compile; the failed shader
    // is deleted here, so the caller has nothing to free.
    GLuint Compiled(GLenum kind, const char* source) const {
        const GLuint shader = createShader(kind);
        shaderSource(shader, 1, &source, nullptr);
        compileShader(shader);
        GLint compiled = GL_FALSE;
        getShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (compiled == GL_TRUE) return shader;
        deleteShader(shader);
        return 0;
    }

    // The captures are read when the guard is made, so it has to be made before the state is
    // changed. It holds a pointer to this table, which must outlive it.
    auto KeepProgram() const {
        return Kept{[this, was = Integer(GL_CURRENT_PROGRAM)] { useProgram(static_cast<GLuint>(was)); }};
    }
    // Colour and alpha have factors and equations of their own, and restoring one for both would
    // lose a mode in which they differ.
    auto KeepBlending() const {
        return Kept{[this, wasEnabled = isEnabled(GL_BLEND),
                     factors = std::array{Integer(GL_BLEND_SRC_RGB), Integer(GL_BLEND_DST_RGB),
                                          Integer(GL_BLEND_SRC_ALPHA), Integer(GL_BLEND_DST_ALPHA)},
                     equations = std::array{Integer(GL_BLEND_EQUATION_RGB), Integer(GL_BLEND_EQUATION_ALPHA)}] {
            blendFuncSeparate(static_cast<GLenum>(factors[0]), static_cast<GLenum>(factors[1]),
                              static_cast<GLenum>(factors[2]), static_cast<GLenum>(factors[3]));
            blendEquationSeparate(static_cast<GLenum>(equations[0]), static_cast<GLenum>(equations[1]));
            (wasEnabled ? enable : disable)(GL_BLEND);
        }};
    }
    /// The texture bound on a unit, and whether texturing is on there; it leaves that unit active.
    auto KeepUnit(GLenum unit) const {
        // The binding and the switch belong to the active unit, so the unit is made active before
        // they are read, and again before they are put back.
        activeTexture(unit);
        return Kept{[this, unit, bound = Integer(GL_TEXTURE_BINDING_2D), wasEnabled = isEnabled(GL_TEXTURE_2D)] {
            activeTexture(unit);
            bindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
            (wasEnabled ? enable : disable)(GL_TEXTURE_2D);
        }};
    }
    // To be made before the guards of single units, which change the active one. Being destroyed
    // after them, it has the last word.
    auto KeepActiveUnit() const {
        return Kept{[this, was = Integer(GL_ACTIVE_TEXTURE)] { activeTexture(static_cast<GLenum>(was)); }};
    }
    auto KeepArrays() const {
        return Kept{
            [this, buffers = std::array{Integer(GL_ARRAY_BUFFER_BINDING), Integer(GL_ELEMENT_ARRAY_BUFFER_BINDING)},
             enabled =
                 std::array{isEnabled(GL_VERTEX_ARRAY), isEnabled(GL_COLOR_ARRAY), isEnabled(GL_TEXTURE_COORD_ARRAY)}] {
                bindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(buffers[0]));
                bindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(buffers[1]));
                const std::array arrays{GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY};
                for (size_t i = 0; i < arrays.size(); ++i)
                    (enabled[i] ? enableClientState : disableClientState)(arrays[i]);
            }};
    }
};

std::unique_ptr<FoldedOverlay> FoldedOverlay::Make(SDL_Renderer& renderer) {
    // Zeroed, so that the name is null and the test below fails if SDL gives no information.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    // Of the GL that is loaded now: SDL loads it again for a later window, perhaps elsewhere.
    const std::optional<Gl> gl = info.name && std::string_view(info.name) == "opengl" ? LoadGl<Gl>() : std::nullopt;
    if (!gl) return nullptr;
    // What the renderer has queued is drawn before the constructor changes the program in use.
    SDL_RenderFlush(&renderer);
    std::unique_ptr<FoldedOverlay> made(new FoldedOverlay(renderer, *gl));
    // A program that did not build leaves `program` at 0, and the object is destroyed on return.
    return made->program ? std::move(made) : nullptr;
}

FoldedOverlay::FoldedOverlay(SDL_Renderer& renderer, const Gl& loaded)
    : renderer(&renderer), gl(std::make_unique<const Gl>(loaded)) {
    const GLuint vertex = gl->Compiled(GL_VERTEX_SHADER, kVertexShader),
                 fragment = gl->Compiled(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vertex && fragment) {
        const GLuint made = gl->createProgram();
        gl->attachShader(made, vertex);
        gl->attachShader(made, fragment);
        gl->linkProgram(made);
        GLint linked = GL_FALSE;
        gl->getProgramiv(made, GL_LINK_STATUS, &linked);
        if (linked == GL_TRUE) {
            program = made;
        } else {
            gl->deleteProgram(made);
        }
    }
    // Attached, they go with the program.
    if (vertex) gl->deleteShader(vertex);
    if (fragment) gl->deleteShader(fragment);
    if (!program) return;
    target = gl->getUniformLocation(program, "target");
    textured = gl->getUniformLocation(program, "textured");
    texelScale = gl->getUniformLocation(program, "texelScale");
    overlayTexels = gl->getUniformLocation(program, "overlayScale");
    // Uniforms are set on the program in use, so this one is put in use for a moment and the
    // renderer's own comes back at the end.
    const auto kept = gl->KeepProgram();
    gl->useProgram(program);
    // A sampler takes the number of a unit, not its GL_TEXTURE constant. The values stay with the
    // program, so once is enough.
    gl->uniform1i(gl->getUniformLocation(program, "picture"), 0);
    gl->uniform1i(gl->getUniformLocation(program, "overlay"), 1);
}

FoldedOverlay::~FoldedOverlay() {
    // The renderer is used here, so it has to outlive this object.
    SDL_RenderFlush(renderer);
    if (program) gl->deleteProgram(program);
}

void FoldedOverlay::Draw(const Batches& batches, size_t from, size_t to, SDL_Texture& overlay,
                         glm::ivec2 pixels) const {
    to = std::min(to, batches.batches.size());
    if (from >= to) return;
    // SDL queues what it draws; without this, earlier shapes would land on top of these batches.
    SDL_RenderFlush(renderer);
    // The guards go in reverse order, so the active unit is restored last. The picture's unit is
    // kept after the overlay's because that leaves it active, as the first call of `bind` needs.
    const auto keptActiveUnit = gl->KeepActiveUnit();
    const auto keptOverlayUnit = gl->KeepUnit(kOverlayUnit);
    const auto keptPictureUnit = gl->KeepUnit(kPictureUnit);
    const auto keptProgram = gl->KeepProgram();
    const auto keptBlending = gl->KeepBlending();
    const auto keptArrays = gl->KeepArrays();
    // The renderer binds a texture on the unit that is active, and forgets it once told that it is unbound, so that it
    // binds its next one again.
    const auto bind = [&](SDL_Texture& texture, GLenum unit) {
        // SDL sets this to the share of the GL texture that the picture fills. It is below 1 where
        // the texture is padded: 300 of 512 texels give about 0.59. The shader multiplies
        // coordinates by it.
        Vec2 scale(1);
        SDL_GL_BindTexture(&texture, &scale.x, &scale.y);
        // SDL gives no name for its texture, so it is read from the binding that SDL has just
        // made, and then bound again by hand on the unit wanted.
        const GLint name = gl->Integer(GL_TEXTURE_BINDING_2D);
        SDL_GL_UnbindTexture(&texture);
        gl->activeTexture(unit);
        gl->bindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
        // The next call has SDL bind on the active unit, which must not be the overlay's, or the
        // overlay would be replaced there.
        gl->activeTexture(kPictureUnit);
        return scale;
    };
    const Vec2 overlayScale = bind(overlay, kOverlayUnit);

    gl->useProgram(program);
    gl->uniform2f(target, static_cast<float>(pixels.x), static_cast<float>(pixels.y));
    gl->uniform2f(overlayTexels, overlayScale.x, overlayScale.y);
    // With a buffer bound, the GL would take the pointers below as offsets into it and not as
    // addresses in memory.
    gl->bindBuffer(GL_ARRAY_BUFFER, 0);
    gl->bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    gl->enableClientState(GL_VERTEX_ARRAY);
    gl->enableClientState(GL_COLOR_ARRAY);
    gl->enableClientState(GL_TEXTURE_COORD_ARRAY);
    gl->blendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
    for (size_t b = from; b < to; ++b) {
        const Batches::Batch& batch = batches.batches[b];
        const size_t indexCount = batches.IndexEnd(b) - batch.firstIndex;
        // An empty batch at the end may begin just past the last vertex, where there is no element
        // to point at.
        if (indexCount == 0) continue;
        const Vec2 scale = batch.texture ? bind(*batch.texture, kPictureUnit) : Vec2(1);
        gl->uniform1f(textured, batch.texture ? 1.f : 0.f);
        gl->uniform2f(texelScale, scale.x, scale.y);
        // Only a textured batch can go unblended; a plain one is blended whatever its flag says.
        if (batch.isOpaque && batch.texture) {
            gl->disable(GL_BLEND);
        } else {
            gl->enable(GL_BLEND);
            // The factors of SDL_BLENDMODE_BLEND. Alpha adds up on its own: 0.5 over 0.5 gives 0.5
            // + 0.5 * 0.5 = 0.75.
            gl->blendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        // A batch's indices count from its own first vertex, as they do for SDL_RenderGeometry, so
        // the arrays start there and not at the first vertex of all.
        const SDL_Vertex* first = &batches.vertices[batch.firstVertex];
        constexpr auto kStride = static_cast<GLsizei>(sizeof(SDL_Vertex));
        gl->vertexPointer(2, GL_FLOAT, kStride, &first->position);
        gl->colorPointer(4, GL_UNSIGNED_BYTE, kStride, &first->color);
        gl->texCoordPointer(2, GL_FLOAT, kStride, &first->tex_coord);
        // The vertices are read from memory during this call, through the pointers just set. The
        // indices are stored as signed numbers, but none is negative, so they read the same
        // unsigned.
        gl->drawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                         &batches.indices[batch.firstIndex]);
    }
}

}  // namespace engine
