/*
 * Draws batches of triangles through four programs that share one vertex shader and differ in
 * their fragment shader. Each drawTriangles call picks a program and sets blending, scissor and
 * stencil from its DrawState. A frame must start with beginFrame: it stores the projection that
 * the programs receive, and it leaves the scissor test on, which clearStencil and drawTriangles
 * count on. The write masks stay as the last call left them, so whatever clears a buffer sets the
 * masks it needs first.
 */
#include "Engine/Backend/GlDevice.h"

#include <algorithm>
#include <cstring>

#include "Engine/Base/Log.h"

namespace engine {
namespace {

constexpr unsigned kAllBits = ~0U;

constexpr const char* kVertexShader = R"(
uniform mat4 u_projection;
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute vec4 a_colorOffset;
varying vec4 v_color;
varying vec2 v_texCoord;
varying vec4 v_colorOffset;
void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_colorOffset = a_colorOffset;
})";

// Medium precision cannot address every texel of a large atlas, and software renderers emulate it slowly.
std::string fragmentShader(const char* body) {
    return std::string(R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec4 v_color;
varying vec2 v_texCoord;
varying vec4 v_colorOffset;
void main() {)") +
           body + "}";
}

constexpr const char* kSolid = "gl_FragColor = v_color + v_colorOffset;";
constexpr const char* kTextured = "gl_FragColor = v_color * texture2D(u_texture, v_texCoord);";
// The offset is scaled by the texel's alpha, so it adds nothing where the picture is transparent.
constexpr const char* kTexturedWithOffset = R"(
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = v_color * texel + v_colorOffset * texel.a;)";
// A discarded fragment leaves the stencil alone too, so a mask takes the shape of the picture.
// With a threshold of 0.5 an alpha of 0.5 is dropped and 0.6 is kept.
constexpr const char* kAlphaTested = R"(
    if (v_color.a * texture2D(u_texture, v_texCoord).a <= u_alphaThreshold) discard;
    gl_FragColor = v_color;)";

bool hasOffset(const DeviceVertex& vertex) {
    return vertex.redOffset != 0 || vertex.greenOffset != 0 || vertex.blueOffset != 0 ||
           vertex.alphaOffset != 0;
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void setScissor(const PixelRect& area) {
    glScissor(area.x, area.y, area.width, area.height);
}

// Write bits mean that a mask is drawn: colour is switched off and those stencil bits become 1,
// the others staying as they are. Write bits of 4 turn a stencil value of 3 into 7.
void setStencil(const StencilState& stencil) {
    const bool paints = stencil.writeBits == 0;
    // Needed for writing as well, because GL leaves the stencil unchanged while the test is off.
    setEnabled(GL_STENCIL_TEST, !paints || stencil.testBits != 0);
    glColorMask(paints, paints, paints, paints);
    glStencilMask(stencil.writeBits);
    // When painting, only the test bits are compared. With test bits 3 and expected bits 1, a
    // stencil value of 5 passes, as 5 & 3 is 1, and 2 fails.
    if (paints)
        glStencilFunc(GL_EQUAL, static_cast<GLint>(stencil.expectedBits), stencil.testBits);
    else
        glStencilFunc(GL_ALWAYS, static_cast<GLint>(stencil.writeBits), kAllBits);
}

}  // namespace

GlDevice::GlDevice()
    : solid_(kVertexShader, fragmentShader(kSolid)),
      textured_(kVertexShader, fragmentShader(kTextured)),
      texturedWithOffset_(kVertexShader, fragmentShader(kTexturedWithOffset)),
      alphaTested_(kVertexShader, fragmentShader(kAlphaTested)) {
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits_);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Stores the reference value given in setStencil, through the stencil mask. While painting
    // that mask is 0, so nothing is stored.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glClearColor(0, 0, 0, 1);
    // These stay enabled for good; drawTriangles only points them at new data.
    for (const GLuint attribute :
         {GlProgram::kPosition, GlProgram::kColor, GlProgram::kTexCoord, GlProgram::kColorOffset})
        glEnableVertexAttribArray(attribute);
    logInfo("Drawing with %s", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

// All four must be valid, as useProgram picks one without checking it.
bool GlDevice::isUsable() const {
    return solid_.isValid() && textured_.isValid() && texturedWithOffset_.isValid() && alphaTested_.isValid();
}

void GlDevice::beginFrame(const PixelRect& viewport, float worldWidth, float worldHeight) {
    // Asked once a frame only, because the question makes some drivers wait.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) logError("OpenGL error 0x%04X", error);

    // Listed column by column, so the last four numbers are the shift. In a world 960 wide, x = 0
    // goes to -1, 480 to 0 and 960 to 1.
    projection_ = {2 / worldWidth, 0, 0, 0, 0, 2 / worldHeight, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // glClear obeys the scissor and the write masks but not the viewport. With all of them open it
    // also blackens the bars around the picture.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(kAllBits);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

// Sets just these bits to 0, and only inside the area; masks kept in other bits survive.
void GlDevice::clearStencil(unsigned bits, const PixelRect& area) {
    setScissor(area);
    glStencilMask(bits);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void GlDevice::drawTriangles(const DrawState& state, std::span<const DeviceVertex> vertices,
                             std::span<const std::uint16_t> indices) {
    useProgram(state, vertices);
    // The sampler u_texture keeps its initial value 0, which is GL's default texture unit.
    glBindTexture(GL_TEXTURE_2D, state.texture);
    // The frame's own alpha stays at 1, or a compositor would let the desktop shine through.
    glBlendFuncSeparate(static_cast<GLenum>(state.blend.source), static_cast<GLenum>(state.blend.destination),
                        GL_ZERO, GL_ONE);
    setScissor(state.scissor);
    setStencil(state.stencil);

    // Attributes are read from the caller's own array, one DeviceVertex apart, starting at the
    // given field. The fields of one attribute must therefore be floats that lie side by side.
    // There must be at least one vertex, since vertices[0] is read in any case.
    const auto feed = [](GLuint attribute, GLint count, const float& first) {
        glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, sizeof(DeviceVertex), &first);
    };
    // GL fills in z = 0 and w = 1; the projection's shift depends on that w.
    feed(GlProgram::kPosition, 2, vertices[0].x);
    feed(GlProgram::kTexCoord, 2, vertices[0].u);
    feed(GlProgram::kColor, 4, vertices[0].red);
    feed(GlProgram::kColorOffset, 4, vertices[0].redOffset);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
}

// The alpha test comes first and ignores colour offsets; a threshold of 1 or more means no test.
// One vertex with an offset is enough to move the whole batch to the program with offsets.
void GlDevice::useProgram(const DrawState& state, std::span<const DeviceVertex> vertices) {
    if (state.texture != 0 && state.stencil.alphaThreshold < 1) {
        alphaTested_.use(projection_);
        // Must follow use(), because glUniform acts on the current program.
        glUniform1f(alphaTested_.uniform("u_alphaThreshold"), state.stencil.alphaThreshold);
    } else if (state.texture == 0) {
        solid_.use(projection_);
    } else {
        (std::ranges::any_of(vertices, hasOffset) ? texturedWithOffset_ : textured_).use(projection_);
    }
}

// GL delivers the bottom row first and the image holds the top row first, so the rows are turned
// over: of three rows, row 0 is copied from row 2.
Image GlDevice::readPixels(const PixelRect& area) {
    const std::size_t pitch = static_cast<std::size_t>(area.width) * Image::kBytesPerPixel;
    std::vector<std::uint8_t> bottomUp(pitch * area.height);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    Image image{area.width, area.height, std::vector<std::uint8_t>(bottomUp.size())};
    for (int row = 0; row < area.height; ++row)
        std::memcpy(&image.rgba[row * pitch], &bottomUp[(area.height - 1 - row) * pitch], pitch);
    return image;
}

namespace {

// Leaves the new texture bound. GL's default filter expects mipmaps, which are not made here, so
// setTextureSmooth must be called before the texture can be sampled.
GLuint makeTexture(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // OpenGL ES 2.0 samples textures whose sides are not powers of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

}  // namespace

unsigned GlDevice::createTexture(const Image& image) {
    return makeTexture(image.width, image.height, image.rgba.data());
}

// Only reserves the memory: the texels are undefined until writeTextureRows has filled them.
unsigned GlDevice::createBlankTexture(int width, int height) {
    return makeTexture(width, height, nullptr);
}

// Rows count from the first one in an image's data. They must lie within the texture, or GL writes
// nothing and the error shows up in the log at the next beginFrame.
void GlDevice::writeTextureRows(unsigned texture, int firstRow, const Image& rows) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.rgba.data());
}

void GlDevice::setTextureSmooth(unsigned texture, bool smooth) {
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void GlDevice::deleteTexture(unsigned texture) {
    glDeleteTextures(1, &texture);
}

}  // namespace engine
