#include "platform/gl/GlesBackend.h"

#include "platform/Pixels.h"
#include "platform/Window.h"

#include <GLES2/gl2.h>
#ifndef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <unordered_map>

namespace platform {

using eng::Blend;
using eng::StencilMode;
using eng::TextureHandle;
using eng::Vertex;

namespace {

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_view;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position * u_view.xy + u_view.zw, 0.0, 1.0);
}
)";

constexpr const char* kTexturedShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; }
)";

// Untinted and fully opaque colour: the picture as it is, which the software rasteriser copies fastest.
constexpr const char* kPlainShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
void main() { gl_FragColor = texture2D(u_texture, v_uv); }
)";

constexpr const char* kColouredShader = R"(
precision mediump float;
varying vec4 v_color;
void main() { gl_FragColor = v_color; }
)";

// Writes the stencil only where the picture is at least as opaque as the threshold in the colour's alpha.
constexpr const char* kMaskShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    float a = texture2D(u_texture, v_uv).a;
    if (a < max(v_color.a, 1.0 / 255.0)) discard;
    gl_FragColor = vec4(1.0);
}
)";

constexpr GLenum kBgra = 0x80E1; // GL_BGRA_EXT

enum Attribute : GLuint { kPosition, kUv, kColor };
enum ProgramKind { kTextured, kPlain, kColoured, kMask, kProgramCount };

// Down to half size, bilinear filtering still reads every texel; smaller than that (a 2x atlas in a
// small window) it would skip some, so mipmaps take over. They cost the software rasteriser about a
// fifth more per pixel, so a 2x atlas at its design size does without.
constexpr float kMinifiedAreaRatio = 4.5f;

// How far from a texel's centre a pixel may sample for both filters to give the same colour: far
// below the step of the weights that filtering mixes texels by.
constexpr float kTexelSlack = 1.f / 1024;

// Whether the triangle shows its texels one to one, each pixel's centre on a texel's centre: a
// translation by whole pixels, where the nearest texel is what bilinear filtering gives, read once
// instead of four times.
bool texelExact(const Vertex& a, const Vertex& b, const Vertex& c, float texWidth, float texHeight) {
    const float dx = a.u * texWidth - a.x, dy = a.v * texHeight - a.y;
    if (std::abs(dx - std::round(dx)) > kTexelSlack || std::abs(dy - std::round(dy)) > kTexelSlack) return false;
    for (const Vertex* v : {&b, &c})
        if (std::abs(v->u * texWidth - v->x - dx) > kTexelSlack || std::abs(v->v * texHeight - v->y - dy) > kTexelSlack)
            return false;
    return true;
}

GLuint compile(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// Whether the first two triangles split an upright rectangle that holds the whole frame along a diagonal.
bool coversFrame(const Vertex* vertices, const std::uint16_t* indices, int indexCount, int width, int height) {
    if (indexCount < 6) return false;
    float left = vertices[indices[0]].x, right = left, top = vertices[indices[0]].y, bottom = top;
    for (int i = 1; i < 6; ++i) {
        const Vertex& v = vertices[indices[i]];
        left = std::min(left, v.x), right = std::max(right, v.x);
        top = std::min(top, v.y), bottom = std::max(bottom, v.y);
    }
    if (left > 0 || top > 0 || right < float(width) || bottom < float(height)) return false;
    unsigned corners[2] = {0, 0}; // per triangle, a bit for each corner it has
    for (int i = 0; i < 6; ++i) {
        const Vertex& v = vertices[indices[i]];
        if ((v.x != left && v.x != right) || (v.y != top && v.y != bottom)) return false;
        corners[i / 3] |= 1u << ((v.x == right) | (v.y == bottom) << 1);
    }
    const unsigned shared = corners[0] & corners[1];
    return (corners[0] | corners[1]) == 0xf && (shared == 0b1001 || shared == 0b0110);
}

} // namespace

// The damage of a frame. Named, since the back end's own structs hold them.
namespace gles {

// A rectangle of whole pixels in the GL's window space (rows counted from the bottom), from x0, y0
// up to x1, y1, which it does not include.
struct Box {
    GLint x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    friend bool operator==(const Box&, const Box&) = default;
    [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
    [[nodiscard]] long area() const { return empty() ? 0 : long(x1 - x0) * long(y1 - y0); }
    [[nodiscard]] Box united(const Box& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    [[nodiscard]] Box intersected(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    // As glScissor takes it.
    void toScissor(GLint* box) const {
        box[0] = x0, box[1] = y0, box[2] = std::max(0, x1 - x0), box[3] = std::max(0, y1 - y0);
    }
    static Box ofScissor(const GLint* box) { return {box[0], box[1], box[0] + box[2], box[1] + box[3]}; }
};

// Vertex positions seen so far, in window pixels (rows counted from the top).
struct Extent {
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;

    void add(const Vertex& v) {
        left = std::min(left, v.x), right = std::max(right, v.x);
        top = std::min(top, v.y), bottom = std::max(bottom, v.y);
    }
    // The pixels it may touch in a frame `height` rows high, with one to spare on each side for
    // rounding; empty when nothing was added or it lies outside the frame.
    [[nodiscard]] Box box(int width, int height) const {
        if (!(left <= right && top <= bottom)) return {};
        const auto clampTo = [](float v, int most) { return v > float(most) ? most + 1 : v >= 0 ? GLint(v) : -1; };
        const Box b{clampTo(std::floor(left) - 1, width), clampTo(float(height) - std::ceil(bottom) - 1, height),
                    clampTo(std::ceil(right) + 1, width), clampTo(float(height) - std::floor(top) + 1, height)};
        return b.intersected({0, 0, width, height});
    }
};

// What a frame must draw again: a few rectangles, joined where little lies between, or all of it.
class Damage {
public:
    static constexpr int kMost = 4;

    void reset() { count_ = 0, whole_ = false; }
    void setWhole() { whole_ = true; }
    [[nodiscard]] bool whole() const { return whole_; }
    [[nodiscard]] bool none() const { return !whole_ && count_ == 0; }
    [[nodiscard]] int count() const { return count_; }
    [[nodiscard]] const Box& operator[](int i) const { return boxes_[i]; }
    [[nodiscard]] long area() const {
        long a = 0;
        for (int i = 0; i < count_; ++i) a += boxes_[i].area();
        return a;
    }

    void add(Box b) {
        if (whole_ || b.empty()) return;
        for (int i = 0; i < count_;) {
            if (const Box u = b.united(boxes_[i]); u.area() <= b.area() + boxes_[i].area() + kJoinSlack) {
                b = b.united(boxes_[i]);
                boxes_[i] = boxes_[--count_];
                i = 0;
            } else {
                ++i;
            }
        }
        if (count_ == kMost) {
            // Full: it joins the one that grows least for it.
            int best = 0;
            long least = -1;
            for (int i = 0; i < count_; ++i)
                if (const long growth = boxes_[i].united(b).area() - boxes_[i].area(); least < 0 || growth < least)
                    best = i, least = growth;
            b = b.united(boxes_[best]);
            boxes_[best] = boxes_[--count_];
            add(b);
            return;
        }
        boxes_[count_++] = b;
    }

private:
    // Rectangles are drawn as one when that adds no more pixels than this: a second pass of the
    // frame's calls costs about as much.
    static constexpr long kJoinSlack = 64 * 64;
    Box boxes_[kMost];
    int count_ = 0;
    bool whole_ = false;
};

} // namespace gles

namespace {

using gles::Box;
using gles::Damage;
using gles::Extent;

// A frame that must draw more of the window again than this takes the direct path: drawing all of
// it costs less than drawing that much and then copying the canvas.
constexpr double kPartialShare = 0.5;

// Renderbuffer formats of a packed depth and stencil buffer, for contexts that take no stencil alone.
#ifdef __EMSCRIPTEN__
constexpr GLenum kPackedStencilFormat = 0x84F9;     // DEPTH_STENCIL
constexpr GLenum kPackedStencilAttachment = 0x821A; // DEPTH_STENCIL_ATTACHMENT
#else
constexpr GLenum kPackedStencilFormat = 0x88F0; // GL_DEPTH24_STENCIL8_OES
#endif

} // namespace

struct GlesBackend::Command {
    enum Kind : std::uint8_t { Draw, Scissor, Stencil } kind;
    Blend blend = Blend::None;
    StencilMode stencil = StencilMode::Off;
    bool minified = false;
    bool exact = false; // every triangle maps texels to pixels one to one (texelExact)
    bool tinted = false;
    bool scissorOn = false;
    int level = 0;
    TextureHandle texture = 0;
    std::size_t segment = 0, firstIndex = 0; // vertex where the segment starts; index into the frame
    int indexCount = 0;
    std::uint32_t version = 0; // of the texture's content
    GLint box[4] = {};         // of a scissor, as glScissor takes it
    Box bounds, clip;          // of a draw's triangles, and the scissor it is under, with partial redraw
};

struct GlesBackend::State {
    struct TextureInfo {
        int width, height;
        bool smooth, canMipmap;
        bool mipmapped = false; // mipmaps exist and are current
        GLint minFilter, magFilter;
        std::uint32_t version; // changes with the content
    };

    GLuint programs[kProgramCount] = {};
    GLint viewUniform[kProgramCount] = {};
    GLuint vertexBuffer = 0, indexBuffer = 0;
    std::size_t vertexCapacity = 0, indexCapacity = 0; // bytes
    bool npotMipmaps = false;
    // Textures in the order of the window's pixels, which the software rasteriser copies fastest.
    GLenum textureFormat = GL_RGBA;
    std::vector<std::uint8_t> swizzled;
    std::unordered_map<TextureHandle, TextureInfo> textures;

    // The frame being recorded.
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<Command> commands;
    std::vector<TextureHandle> releaseAfterFlush;
    bool inFrame = false, clearPending = false;
    bool clearHidden = false; // the frame's first draw replaces every pixel, so clearing is wasted
    eng::Color clearColor;
    int width = 0, height = 0;
    int viewWidth = -1, viewHeight = -1;
    std::size_t segmentBase = 0;

    // What the GPU has, so that no call repeats it.
    int program = -1;
    TextureHandle boundTexture = ~0u;
    int blend = -1;
    bool gpuScissor = false, gpuStencil = false, colorWrites = true;
    GLint gpuBox[4] = {-1, -1, -1, -1};
    StencilMode gpuStencilMode = StencilMode::Off;
    int gpuLevel = -1;
    std::size_t attribOffset = ~std::size_t(0);
    int calls = 0;

    // Partial redraw: the canvas that keeps the last frame, and that frame's calls to compare with.
    bool partial = false;
    bool split = false; // a texture changed under draws of this frame, which went out before its end
    GLuint windowFramebuffer = 0;
    bool windowAlpha = true; // the window keeps alpha; without, it reads back as opaque
    GLuint canvasFramebuffer = 0, canvasTexture = 0, canvasStencil = 0;
    int canvasWidth = 0, canvasHeight = 0;
    bool canvasFailed = false;          // the context cannot make it
    bool canvasCurrent = false;         // it holds the last frame
    bool busy = false;                  // the last frame changed over much of the window
    bool blits = false;                 // the canvas reaches the window by a framebuffer blit, not a quad
    platform::Window* shower = nullptr; // shows rectangles of the window's back buffer, in place of the canvas
    bool backCurrent = false;           // the window's back buffer holds the last frame
    std::vector<Vertex> lastVertices;
    std::vector<std::uint16_t> lastIndices;
    std::vector<Command> lastCommands;
    bool lastValid = false, lastClearHidden = false;
    int lastWidth = 0, lastHeight = 0;
    eng::Color lastClearColor;
    std::uint32_t nextVersion = 1;
    Damage damage;
    // Per rectangle of the damage and command of the frame, the indices that a draw sends there.
    struct Range {
        std::size_t first;
        int count;
    };
    std::vector<Range> culled;
    int sentDraws = 0, sentTriangles = 0;

    ~State() {
        releaseCanvas();
        for (auto& [handle, info] : textures) glDeleteTextures(1, &handle);
        for (GLuint p : programs)
            if (p) glDeleteProgram(p);
        if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
        if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
    }

    // Uploads `rgba` (w x h, rows packed) into the bound texture at (x, y). When the texture format
    // wants red and blue swapped, the rows go through a strip of at most kStripBytes, so that a big
    // atlas does not need a second whole copy of its pixels, while it loads or after.
    void upload(int x, int y, int w, int h, const std::uint8_t* rgba) {
        const GLenum format = textureFormat;
        if (format == GL_RGBA || !rgba) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, format, GL_UNSIGNED_BYTE, rgba);
            return;
        }
        const std::size_t rowBytes = std::size_t(w) * 4;
        const int rows = int(std::max<std::size_t>(1, kStripBytes / rowBytes));
        swizzled.resize(std::size_t(std::min(rows, h)) * rowBytes);
        for (int row = 0; row < h; row += rows) {
            const int count = std::min(rows, h - row);
            swapRedBlue(rgba + std::size_t(row) * rowBytes, swizzled.data(), std::size_t(w) * std::size_t(count));
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + row, w, count, format, GL_UNSIGNED_BYTE, swizzled.data());
        }
    }
    static constexpr std::size_t kStripBytes = std::size_t(256) * 1024;

    bool build(std::string& error) {
        GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, error);
        if (!vs) return false;
        const char* sources[kProgramCount] = {kTexturedShader, kPlainShader, kColouredShader, kMaskShader};
        for (int i = 0; i < kProgramCount; ++i) {
            GLuint fs = compile(GL_FRAGMENT_SHADER, sources[i], error);
            if (!fs) break;
            GLuint p = glCreateProgram();
            glAttachShader(p, vs);
            glAttachShader(p, fs);
            glBindAttribLocation(p, kPosition, "a_position");
            glBindAttribLocation(p, kUv, "a_uv");
            glBindAttribLocation(p, kColor, "a_color");
            glLinkProgram(p);
            glDeleteShader(fs);
            GLint ok = 0;
            glGetProgramiv(p, GL_LINK_STATUS, &ok);
            if (!ok) {
                error = "shader program does not link";
                glDeleteProgram(p);
                break;
            }
            programs[i] = p;
            viewUniform[i] = glGetUniformLocation(p, "u_view");
            glUseProgram(p);
            if (GLint sampler = glGetUniformLocation(p, "u_texture"); sampler >= 0) glUniform1i(sampler, 0);
        }
        glDeleteShader(vs);
        if (!error.empty()) return false;

        const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        npotMipmaps = ext && std::strstr(ext, "GL_OES_texture_npot");
        if (ext && std::strstr(ext, "GL_EXT_texture_format_BGRA8888")) textureFormat = kBgra;
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        for (GLuint a : {kPosition, kUv, kColor}) glEnableVertexAttribArray(a);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DITHER);
        glDisable(GL_BLEND);
        glActiveTexture(GL_TEXTURE0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        windowFramebuffer = GLuint(bound);
        GLint alphaBits = 0;
        glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
        windowAlpha = alphaBits > 0;
#ifndef __EMSCRIPTEN__
        // OpenGL ES 3 copies between framebuffers itself, which a software rasteriser does as a
        // copy of memory rather than as a draw.
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        blits = version && std::strncmp(version, "OpenGL ES 3", 11) == 0;
#endif
        program = -1;
        return glGetError() == GL_NO_ERROR;
    }

    void useProgram(int kind) {
        if (program == kind) return;
        program = kind;
        glUseProgram(programs[kind]);
        ++calls;
    }

    void bindTexture(TextureHandle t) {
        if (boundTexture == t) return;
        boundTexture = t;
        glBindTexture(GL_TEXTURE_2D, t);
        ++calls;
    }

    void setBlend(Blend b) {
        if (blend == int(b)) return;
        if (b == Blend::None) {
            glDisable(GL_BLEND);
        } else {
            if (blend <= int(Blend::None)) glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, b == Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        }
        blend = int(b);
        ++calls;
    }

    void setColorWrites(bool on) {
        if (colorWrites == on) return;
        colorWrites = on;
        glColorMask(on, on, on, on);
        ++calls;
    }

    // Filters for this draw; mipmaps are made the first time a texture is drawn below half its size.
    // A draw whose texels meet pixels one to one reads the nearest texel, which is what filtering
    // would give there.
    void prepareFilter(TextureInfo& info, bool minified, bool exact) {
        const bool smooth = info.smooth && !exact;
        GLint wanted = GL_NEAREST;
        if (smooth) wanted = minified && info.canMipmap ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
        if (wanted == GL_LINEAR_MIPMAP_LINEAR && !info.mipmapped) {
            glGenerateMipmap(GL_TEXTURE_2D);
            info.mipmapped = true;
            ++calls;
        }
        if (info.minFilter != wanted) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, wanted);
            info.minFilter = wanted;
            ++calls;
        }
        if (const GLint mag = smooth ? GL_LINEAR : GL_NEAREST; info.magFilter != mag) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
            info.magFilter = mag;
            ++calls;
        }
    }

    void applyStencil(StencilMode mode, int level) {
        if (mode == gpuStencilMode && (mode == StencilMode::Off || level == gpuLevel)) return;
        gpuStencilMode = mode;
        gpuLevel = level;
        ++calls;
        if (mode == StencilMode::Off) {
            glDisable(GL_STENCIL_TEST);
            gpuStencil = false;
            setColorWrites(true);
            return;
        }
        if (!gpuStencil) glEnable(GL_STENCIL_TEST), gpuStencil = true;
        switch (mode) {
        case StencilMode::Write:
            glStencilFunc(GL_EQUAL, level - 1, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
            break;
        case StencilMode::Test:
            glStencilFunc(GL_EQUAL, level, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
        case StencilMode::Erase:
            glStencilFunc(GL_EQUAL, level, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
            break;
        case StencilMode::Off:
            break;
        }
        setColorWrites(mode == StencilMode::Test);
    }

    void applyScissor(bool on, const GLint* box) {
        if (on != gpuScissor) {
            on ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
            gpuScissor = on;
            ++calls;
        }
        if (on && !std::equal(box, box + 4, gpuBox)) {
            glScissor(box[0], box[1], box[2], box[3]);
            std::copy(box, box + 4, gpuBox);
            ++calls;
        }
    }

    void releaseCanvas() {
        if (canvasFramebuffer) glDeleteFramebuffers(1, &canvasFramebuffer);
        if (canvasStencil) glDeleteRenderbuffers(1, &canvasStencil);
        if (canvasTexture) glDeleteTextures(1, &canvasTexture);
        if (boundTexture == canvasTexture) boundTexture = ~0u;
        canvasFramebuffer = canvasStencil = canvasTexture = 0;
        canvasWidth = canvasHeight = 0;
        canvasCurrent = false;
    }

    // The canvas at the frame's size, made or remade as needed; false when the context cannot.
    bool ensureCanvas() {
        if (canvasFailed) return false;
        if (canvasFramebuffer && canvasWidth == width && canvasHeight == height) return true;
        releaseCanvas();
        glGenFramebuffers(1, &canvasFramebuffer);
        glGenTextures(1, &canvasTexture);
        glGenRenderbuffers(1, &canvasStencil);
        glBindFramebuffer(GL_FRAMEBUFFER, canvasFramebuffer);
        bool complete = false;
        // In the window's order of colours if the context draws into it, and a stencil of its own or
        // else one packed with depth.
        for (const GLenum format : {textureFormat, GLenum(GL_RGBA)}) {
            bindTexture(canvasTexture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvasTexture, 0);
            glBindRenderbuffer(GL_RENDERBUFFER, canvasStencil);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, canvasStencil);
            complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
            if (!complete) {
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
                glRenderbufferStorage(GL_RENDERBUFFER, kPackedStencilFormat, width, height);
#ifdef __EMSCRIPTEN__
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, kPackedStencilAttachment, GL_RENDERBUFFER, canvasStencil);
#else
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, canvasStencil);
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, canvasStencil);
#endif
                complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
            }
            if (complete) break;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
        while (glGetError() != GL_NO_ERROR) {
        }
        if (!complete) {
            releaseCanvas();
            canvasFailed = true;
            return false;
        }
        canvasWidth = width;
        canvasHeight = height;
        calls += 12;
        return true;
    }

    // The bounds of each draw of the frame, within the scissor it is drawn under.
    void measureDraws() {
        const Box frame{0, 0, width, height};
        Box clip = frame;
        for (Command& c : commands) {
            if (c.kind == Command::Scissor) clip = c.scissorOn ? Box::ofScissor(c.box).intersected(frame) : frame;
            if (c.kind != Command::Draw) continue;
            Extent e;
            const std::uint16_t* index = indices.data() + c.firstIndex;
            for (int i = 0; i < c.indexCount; ++i) e.add(vertices[c.segment + index[i]]);
            c.clip = clip;
            c.bounds = e.box(width, height).intersected(clip);
        }
    }

    // Whether two calls of consecutive frames are the same kind of step: the same state, or a draw
    // of the same texture and blend.
    static bool aligned(const Command& a, const Command& b) {
        if (a.kind != b.kind) return false;
        switch (a.kind) {
        case Command::Scissor:
            return a.scissorOn == b.scissorOn && (!a.scissorOn || std::equal(a.box, a.box + 4, b.box));
        case Command::Stencil:
            return a.stencil == b.stencil && a.level == b.level;
        case Command::Draw:
            return a.texture == b.texture && a.blend == b.blend;
        }
        return false;
    }

    // The pixels where two aligned draws differ. When the two draw from the same texture content in
    // the same way, their triangles are matched from the start and from the end, and those left
    // between count: the ones that moved or changed, or, when triangles were added or taken away
    // there, all of them. Otherwise all that the two cover counts.
    void compareDraws(const Command& now, const Command& then) {
        if (now.version != then.version || now.tinted != then.tinted || now.minified != then.minified ||
            !(now.clip == then.clip)) {
            damage.add(now.bounds);
            damage.add(then.bounds);
            return;
        }
        const std::uint16_t* a = indices.data() + now.firstIndex;
        const std::uint16_t* b = lastIndices.data() + then.firstIndex;
        const Vertex* va = vertices.data() + now.segment;
        const Vertex* vb = lastVertices.data() + then.segment;
        const auto same = [&](int i, int j) { // triangles i of this frame and j of the last
            // Bit for bit: a float that changes only its bits is drawn again, and there is no padding.
            static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(std::uint32_t));
            for (int k = 0; k < 3; ++k)
                // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
                if (std::memcmp(&va[a[i * 3 + k]], &vb[b[j * 3 + k]], sizeof(Vertex)) != 0) return false;
            return true;
        };
        const int n = now.indexCount / 3, m = then.indexCount / 3;
        int head = 0, tail = 0;
        while (head < n && head < m && same(head, head)) ++head;
        while (tail < n - head && tail < m - head && same(n - 1 - tail, m - 1 - tail)) ++tail;
        Extent movedNow, movedThen;
        for (int t = head; t < n - tail; ++t) {
            if (n == m && same(t, t)) continue;
            for (int k = 0; k < 3; ++k) movedNow.add(va[a[t * 3 + k]]);
        }
        for (int t = head; t < m - tail; ++t) {
            if (n == m && same(t, t)) continue;
            for (int k = 0; k < 3; ++k) movedThen.add(vb[b[t * 3 + k]]);
        }
        damage.add(movedNow.box(width, height).intersected(now.clip));
        damage.add(movedThen.box(width, height).intersected(then.clip));
    }

    // What differs from the last frame. The two lists of calls are matched from the start and from
    // the end; matched draws give the pixels where they differ, and the draws left between, added or
    // taken away or regrouped, all they cover. A change of size or clear colour, or a scissor or
    // stencil step among those left between, damages everything.
    void findDamage() {
        damage.reset();
        if (!lastValid || width != lastWidth || height != lastHeight || !(clearColor == lastClearColor) ||
            clearHidden != lastClearHidden)
            return damage.setWhole();
        const std::size_t n = commands.size(), m = lastCommands.size();
        std::size_t head = 0, tail = 0;
        while (head < n && head < m && aligned(commands[head], lastCommands[head])) ++head;
        while (tail < n - head && tail < m - head && aligned(commands[n - 1 - tail], lastCommands[m - 1 - tail]))
            ++tail;
        for (std::size_t i = 0; i < head; ++i)
            if (commands[i].kind == Command::Draw) compareDraws(commands[i], lastCommands[i]);
        for (std::size_t i = 0; i < tail; ++i)
            if (commands[n - 1 - i].kind == Command::Draw) compareDraws(commands[n - 1 - i], lastCommands[m - 1 - i]);
        for (const auto* list : {&commands, &lastCommands}) {
            const std::size_t end = list->size() - tail;
            for (std::size_t i = head; i < end; ++i) {
                const Command& c = (*list)[i];
                if (c.kind != Command::Draw) return damage.setWhole();
                damage.add(c.bounds);
            }
        }
    }

    // The frame's commands become the last frame's, to compare the next one with; the buffers trade
    // places so that both keep what they have grown to.
    void keepAsLast() {
        std::swap(vertices, lastVertices);
        std::swap(indices, lastIndices);
        std::swap(commands, lastCommands);
        lastValid = true;
        lastWidth = width;
        lastHeight = height;
        lastClearColor = clearColor;
        lastClearHidden = clearHidden;
    }

    // Viewport and projection for the frame's size.
    void setView() {
        if (viewWidth == width && viewHeight == height) return;
        glViewport(0, 0, width, height);
        viewWidth = width;
        viewHeight = height;
        const GLfloat view[4] = {2.f / float(width), -2.f / float(height), -1.f, 1.f};
        for (int i = 0; i < kProgramCount; ++i) {
            glUseProgram(programs[i]);
            glUniform4fv(viewUniform[i], 1, view);
        }
        program = -1;
    }

    [[nodiscard]] bool masks() const {
        return std::any_of(commands.begin(), commands.end(), [](const Command& c) {
            return c.kind == Command::Stencil && c.stencil != StencilMode::Off;
        });
    }

    // Clears the target, or what `clip` holds of it, to the frame's colour; the stencil only in frames
    // that mask.
    void clearTarget(const Box* clip) {
        GLbitfield mask = clearHidden ? 0 : GL_COLOR_BUFFER_BIT;
        if (masks()) {
            mask |= GL_STENCIL_BUFFER_BIT;
            glStencilMask(0xff);
            glClearStencil(0);
        }
        GLint box[4];
        if (clip) clip->toScissor(box);
        applyScissor(clip != nullptr, box);
        applyStencil(StencilMode::Off, 0);
        const eng::Color c = clearColor;
        glClearColor(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f);
        if (mask) glClear(mask);
        calls += 2;
    }

    void uploadFrame() {
        upload(GL_ARRAY_BUFFER, vertexCapacity, vertices.data(), vertices.size() * sizeof(Vertex));
        upload(GL_ELEMENT_ARRAY_BUFFER, indexCapacity, indices.data(), indices.size() * sizeof(std::uint16_t));
        attribOffset = ~std::size_t(0);
    }

    void pointAttributes(std::size_t segment) {
        const std::size_t offset = segment * sizeof(Vertex);
        if (offset == attribOffset) return;
        const auto* base = reinterpret_cast<const std::uint8_t*>(offset);
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, x));
        glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, u));
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), base + offsetof(Vertex, color));
        attribOffset = offset;
        calls += 3;
    }

    // For each of the damage's rectangles, what each draw has there under its scissor: nothing when
    // no triangle of it meets the rectangle, its own indices when every one does, and else the indices
    // of those that do, added after the frame's, so that what lies outside the damage stays here.
    void cullDraws() {
        const std::size_t n = commands.size();
        culled.resize(std::size_t(damage.count()) * n);
        for (int r = 0; r < damage.count(); ++r) {
            const Box& clip = damage[r];
            Box scissor = clip;
            for (std::size_t i = 0; i < n; ++i) {
                const Command& c = commands[i];
                Range& range = culled[std::size_t(r) * n + i];
                range = {c.firstIndex, c.indexCount};
                if (c.kind == Command::Scissor) scissor = c.scissorOn ? Box::ofScissor(c.box).intersected(clip) : clip;
                if (c.kind != Command::Draw) continue;
                const Box meets = c.bounds.intersected(scissor);
                if (meets.empty()) {
                    range.count = 0;
                    continue;
                }
                if (meets == c.bounds) continue;
                const std::size_t start = indices.size();
                for (int t = 0; t < c.indexCount; t += 3) {
                    const std::uint16_t a = indices[c.firstIndex + t], b = indices[c.firstIndex + t + 1],
                                        d = indices[c.firstIndex + t + 2];
                    Extent e;
                    for (const std::uint16_t k : {a, b, d}) e.add(vertices[c.segment + k]);
                    if (e.box(width, height).intersected(scissor).empty()) continue;
                    indices.insert(indices.end(), {a, b, d});
                }
                const int kept = int(indices.size() - start);
                if (kept == c.indexCount) {
                    indices.resize(start);
                    continue;
                }
                range = {start, kept};
            }
        }
    }

    // Sends the recorded commands; with `clip`, only within it: each scissor is cut to it, and draws
    // that miss what is left of it are not sent. With `ranges` (the culled ones of that rectangle), a
    // draw sends only its triangles that meet it.
    void replay(const Box* clip, const Range* ranges = nullptr) {
        StencilMode mode = StencilMode::Off;
        Box scissor = clip ? *clip : Box{};
        GLint box[4];
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const Command& c = commands[i];
            switch (c.kind) {
            case Command::Scissor:
                if (!clip) {
                    applyScissor(c.scissorOn, c.box);
                    break;
                }
                scissor = c.scissorOn ? Box::ofScissor(c.box).intersected(*clip) : *clip;
                scissor.toScissor(box);
                applyScissor(true, box);
                break;
            case Command::Stencil:
                mode = c.stencil;
                applyStencil(c.stencil, c.level);
                break;
            case Command::Draw: {
                if (clip && c.bounds.intersected(scissor).empty()) break;
                const Range range = ranges ? ranges[i] : Range{c.firstIndex, c.indexCount};
                if (range.count == 0) break;
                const bool masking = mode == StencilMode::Write || mode == StencilMode::Erase;
                if (c.texture) {
                    useProgram(masking ? kMask : c.tinted ? kTextured : kPlain);
                    bindTexture(c.texture);
                    prepareFilter(textures.at(c.texture), c.minified, c.exact);
                } else {
                    useProgram(kColoured);
                }
                setBlend(masking ? Blend::None : c.blend);
                pointAttributes(c.segment);
                glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_SHORT,
                               reinterpret_cast<const void*>(range.first * sizeof(std::uint16_t)));
                ++calls;
                ++sentDraws;
                sentTriangles += range.count / 3;
                break;
            }
            }
        }
    }

    // Draws what is recorded to the window as it comes, after the clear if it is still to come.
    void drawDirect() {
        if (clearPending) {
            clearPending = false;
            setView();
            clearTarget(nullptr);
        }
        uploadFrame();
        replay(nullptr);
        canvasCurrent = false;
    }

    // Draws the frame's damage into the window's back buffer, which holds the last frame, and shows
    // those rectangles of it; false when the window could not, and the frame is to be swapped.
    bool drawShown() {
        setView();
        cullDraws();
        uploadFrame();
        for (int i = 0; i < damage.count(); ++i) {
            clearTarget(&damage[i]);
            replay(&damage[i], culled.data() + std::size_t(i) * commands.size());
        }
        applyScissor(false, nullptr);
        applyStencil(StencilMode::Off, 0);
        for (int i = 0; i < damage.count(); ++i) {
            const Box& b = damage[i];
            if (!shower->showRegion(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0)) return false;
        }
        calls += damage.count();
        return true;
    }

    // Draws the frame's damage into the canvas and copies the canvas to the window: by a blit where
    // the context has one, else through a quad of its own at the end of the frame's vertices.
    void drawPartial() {
        const std::size_t quad = vertices.size(), firstIndex = indices.size();
        if (!blits) {
            const auto w = float(width), h = float(height);
            // The canvas's rows count from the bottom, the window's vertices from the top.
            const Vertex corners[4] = {{0, 0, 0, 1, ~0u}, {w, 0, 1, 1, ~0u}, {w, h, 1, 0, ~0u}, {0, h, 0, 0, ~0u}};
            vertices.insert(vertices.end(), corners, corners + 4);
            for (const std::uint16_t i : {0, 1, 2, 0, 2, 3}) indices.push_back(i);
        }

        glBindFramebuffer(GL_FRAMEBUFFER, canvasFramebuffer);
        setView();
        const bool whole = !canvasCurrent || damage.whole();
        if (!whole) cullDraws();
        uploadFrame();
        if (whole) {
            const Box all{0, 0, width, height};
            clearTarget(&all);
            replay(&all);
        } else {
            for (int i = 0; i < damage.count(); ++i) {
                clearTarget(&damage[i]);
                replay(&damage[i], culled.data() + std::size_t(i) * commands.size());
            }
        }
        applyScissor(false, nullptr);
        applyStencil(StencilMode::Off, 0);
        canvasCurrent = true;
#ifndef __EMSCRIPTEN__
        if (blits) {
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, windowFramebuffer);
            glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
            calls += 3;
            return;
        }
#endif
        glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
        setBlend(Blend::None);
        useProgram(kPlain);
        bindTexture(canvasTexture);
        pointAttributes(quad);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(std::uint16_t)));
        calls += 3;
    }

    // Grows a buffer only when the frame needs more than it has ever needed.
    void upload(GLenum target, std::size_t& capacity, const void* data, std::size_t bytes) {
        if (bytes == 0) return;
        if (bytes > capacity) {
            capacity = std::max(bytes, capacity * 2);
            glBufferData(target, GLsizeiptr(capacity), nullptr, GL_DYNAMIC_DRAW);
        }
        glBufferSubData(target, 0, GLsizeiptr(bytes), data);
        ++calls;
    }
};

std::unique_ptr<GlesBackend> GlesBackend::create(std::string& error) {
    if (!glGetString(GL_VERSION)) {
        error = "no OpenGL ES context is current";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    if (!state->build(error)) {
        if (error.empty()) error = "the OpenGL ES context refused the renderer's set-up";
        return nullptr;
    }
    return std::unique_ptr<GlesBackend>(new GlesBackend(std::move(state)));
}

GlesBackend::GlesBackend(std::unique_ptr<State> state) : s_(std::move(state)) {}

GlesBackend::~GlesBackend() = default;

TextureHandle GlesBackend::createTexture(int width, int height, const std::uint8_t* rgba, bool smooth) {
    if (width <= 0 || height <= 0) return 0;
    GLuint t = 0;
    glGenTextures(1, &t);
    s_->bindTexture(t);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLenum format = s_->textureFormat;
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    bool made = glGetError() == GL_NO_ERROR;
    if (made && rgba) {
        s_->upload(0, 0, width, height, rgba);
        made = glGetError() == GL_NO_ERROR;
    }
    if (!made) {
        glDeleteTextures(1, &t);
        s_->boundTexture = ~0u;
        return 0;
    }
    const bool canMipmap = s_->npotMipmaps || (isPowerOfTwo(width) && isPowerOfTwo(height));
    s_->textures[t] = {width, height, smooth, canMipmap, false, filter, filter, s_->nextVersion++};
    return t;
}

void GlesBackend::updateTexture(TextureHandle texture, int x, int y, int width, int height, const std::uint8_t* rgba) {
    auto it = s_->textures.find(texture);
    if (it == s_->textures.end() || width <= 0 || height <= 0) return;
    // Draws recorded earlier in this frame show the texture as it was.
    if (std::any_of(s_->commands.begin(), s_->commands.end(),
                    [&](const Command& c) { return c.kind == Command::Draw && c.texture == texture; }))
        flush();
    s_->bindTexture(texture);
    s_->upload(x, y, width, height, rgba);
    it->second.mipmapped = false;
    it->second.version = s_->nextVersion++;
    if (it->second.minFilter == GL_LINEAR_MIPMAP_LINEAR) {
        glGenerateMipmap(GL_TEXTURE_2D);
        it->second.mipmapped = true;
    }
}

void GlesBackend::releaseTexture(TextureHandle texture) {
    if (!s_->textures.contains(texture)) return;
    if (!s_->commands.empty()) {
        s_->releaseAfterFlush.push_back(texture);
        return;
    }
    s_->textures.erase(texture);
    glDeleteTextures(1, &texture);
    if (s_->boundTexture == texture) s_->boundTexture = ~0u;
}

void GlesBackend::beginFrame(int width, int height, eng::Color clear) {
    s_->inFrame = true;
    s_->clearPending = true;
    s_->clearColor = clear;
    s_->clearHidden = false;
    s_->width = std::max(1, width);
    s_->height = std::max(1, height);
    s_->calls = 0;
    s_->sentDraws = 0;
    s_->sentTriangles = 0;
}

void GlesBackend::drawTriangles(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
                                TextureHandle texture, Blend blend) {
    if (!s_->inFrame || vertexCount <= 0 || indexCount <= 0) return;
    vertexCount = std::min(vertexCount, 65536);
    if (std::any_of(indices, indices + indexCount, [&](std::uint16_t i) { return i >= vertexCount; })) return;
    Command c{Command::Draw};
    c.blend = blend;
    c.texture = s_->textures.contains(texture) ? texture : 0;
    float texels = 0;                  // of a texture that may be read through its mipmaps, else 0
    float texWidth = 0, texHeight = 0; // of a texture that is filtered, else 0
    if (c.texture) {
        c.tinted =
            std::any_of(vertices, vertices + vertexCount, [](const Vertex& v) { return v.color != 0xffffffffu; });
        const auto& info = s_->textures.at(c.texture);
        c.version = info.version;
        if (info.smooth && info.canMipmap) texels = float(info.width) * float(info.height);
        if (info.smooth) texWidth = float(info.width), texHeight = float(info.height);
    }
    // Indices count from the start of a segment of at most 65536 vertices, so that the vertex layout is
    // set once per segment and a draw in the same state as the one before joins it.
    State& s = *s_;
    if (s.commands.empty() && s.clearPending && blend == Blend::None)
        s.clearHidden = coversFrame(vertices, indices, indexCount, s.width, s.height);
    if (s.vertices.size() + std::size_t(vertexCount) - s.segmentBase > 65536) s.segmentBase = s.vertices.size();
    c.segment = s.segmentBase;
    const auto shift = std::uint16_t(s.vertices.size() - s.segmentBase);
    s.vertices.insert(s.vertices.end(), vertices, vertices + vertexCount);
    // Each triangle is filtered by its own scale, so that a shape looks the same whatever it is batched
    // with: one drawn at under half size reads the mipmaps. A run of triangles that all show their
    // texels one to one reads the nearest; one that is not makes its run filter, which gives the same
    // pixels, so that a text of glyphs at whole and at part pixels stays one draw.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &d = vertices[indices[i + 2]];
        if (texels > 0) {
            const float pixels = std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y));
            const float area = std::abs((b.u - a.u) * (d.v - a.v) - (d.u - a.u) * (b.v - a.v)) * texels;
            c.minified = area > pixels * kMinifiedAreaRatio;
        }
        c.exact = texWidth > 0 && texelExact(a, b, d, texWidth, texHeight);
        c.firstIndex = s.indices.size();
        for (int k = 0; k < 3; ++k) s.indices.push_back(std::uint16_t(indices[i + k] + shift));
        if (!s.commands.empty()) {
            Command& last = s.commands.back();
            if (last.kind == Command::Draw && last.texture == c.texture && last.blend == c.blend &&
                last.minified == c.minified && last.tinted == c.tinted && last.segment == c.segment &&
                last.firstIndex + last.indexCount == c.firstIndex) {
                last.indexCount += 3;
                last.exact = last.exact && c.exact;
                continue;
            }
        }
        c.indexCount = 3;
        s.commands.push_back(c);
    }
}

void GlesBackend::setScissor(const eng::Rect* rect) {
    if (!s_->inFrame) return;
    Command c{Command::Scissor};
    c.scissorOn = rect != nullptr;
    if (rect) {
        const auto left = GLint(std::lround(rect->x)), right = GLint(std::lround(rect->right()));
        const auto top = GLint(std::lround(rect->y)), bottom = GLint(std::lround(rect->bottom()));
        c.box[0] = left;
        c.box[1] = s_->height - bottom;
        c.box[2] = std::max(0, right - left);
        c.box[3] = std::max(0, bottom - top);
    }
    s_->commands.push_back(c);
}

void GlesBackend::setStencil(StencilMode mode, int level) {
    if (!s_->inFrame) return;
    Command c{Command::Stencil};
    c.stencil = mode;
    c.level = std::clamp(level, 0, 255);
    s_->commands.push_back(c);
}

void GlesBackend::showThrough(Window* window) {
    State& s = *s_;
    s.shower = window && window->showsRegions() ? window : nullptr;
    s.backCurrent = false;
    s.lastValid = false;
    s.releaseCanvas();
}

void GlesBackend::windowLost() {
    s_->lastValid = false;
    s_->backCurrent = false;
}

void GlesBackend::setPartialRedraw(bool on) {
    State& s = *s_;
    if (s.partial == on) return;
    s.partial = on;
    s.lastValid = false;
    if (!on) s.releaseCanvas();
}

// Draws what is recorded straight to the window. Within a frame that redraws in part, an earlier
// flush (a texture changing under the frame's draws) takes the whole frame to this path.
void GlesBackend::flush() {
    State& s = *s_;
    if (s.inFrame && s.partial) s.split = true;
    s.drawDirect();
    s.vertices.clear();
    s.indices.clear();
    s.segmentBase = 0;
    s.commands.clear();
    for (TextureHandle t : s.releaseAfterFlush) releaseTexture(t);
    s.releaseAfterFlush.clear();
}

void GlesBackend::endFrame() {
    State& s = *s_;
    if (!s.inFrame) return;
    const long pixels = long(s.width) * long(s.height);
    lastPath_ = FramePath::Direct;
    lastDamage_ = pixels;
    if (!s.partial || s.split) {
        flush();
        s.lastValid = false;
        s.backCurrent = false;
    } else {
        s.measureDraws();
        s.findDamage();
        const long damaged = s.damage.whole() ? pixels : s.damage.area();
        const bool small = damaged <= long(kPartialShare * double(pixels));
        // A canvas that missed the last frame is drawn whole once; so is one that holds it when much
        // changes once (a blink), while frames that go on changing much go straight to the window.
        const bool inCanvas = small || (s.canvasCurrent && !s.busy);
        s.busy = !small;
        if (s.shower) {
            // The window shows the last frame; its back buffer holds it too unless it was swapped since.
            if (s.damage.none()) {
                lastPath_ = FramePath::Unchanged;
                lastDamage_ = 0;
            } else if (small && s.backCurrent) {
                lastPath_ = FramePath::Shown;
                lastDamage_ = damaged;
                if (!s.drawShown()) lastPath_ = FramePath::Direct;
            } else {
                // Drawn whole; a frame of little change is then shown from the back buffer, which keeps
                // it, and one of much change swapped.
                s.drawDirect();
                if (small && s.shower->showRegion(0, 0, s.width, s.height)) lastPath_ = FramePath::Shown;
            }
            s.backCurrent = lastPath_ != FramePath::Direct && (s.backCurrent || lastPath_ == FramePath::Shown);
        } else if (s.damage.none() && s.canvasCurrent) {
            lastPath_ = FramePath::Unchanged;
            lastDamage_ = 0;
        } else if (inCanvas && s.ensureCanvas()) {
            if (!small) s.damage.setWhole();
            lastPath_ = FramePath::Partial;
            lastDamage_ = s.canvasCurrent && small ? damaged : pixels;
            s.drawPartial();
        } else {
            s.drawDirect();
        }
        s.clearPending = false;
        s.keepAsLast();
        s.vertices.clear();
        s.indices.clear();
        s.commands.clear();
        s.segmentBase = 0;
        for (TextureHandle t : s.releaseAfterFlush) releaseTexture(t);
        s.releaseAfterFlush.clear();
    }
    s.split = false;
    s.inFrame = false;
    lastFrameCalls_ = s.calls;
    lastFrameSent_ = {s.sentDraws, s.sentTriangles};
}

bool GlesBackend::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (s_->width <= 0 || s_->height <= 0) return false;
    width = s_->width;
    height = s_->height;
    const std::size_t row = std::size_t(width) * 4;
    rgba.resize(row * std::size_t(height));
    // The canvas holds the frame even when it was not drawn, or the window has swapped since.
    const bool fromCanvas = s_->canvasCurrent;
    if (fromCanvas) glBindFramebuffer(GL_FRAMEBUFFER, s_->canvasFramebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (fromCanvas) glBindFramebuffer(GL_FRAMEBUFFER, s_->windowFramebuffer);
    if (glGetError() != GL_NO_ERROR) return false;
    // As the window shows it: without alpha of its own, opaque.
    if (fromCanvas && !s_->windowAlpha)
        for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = rgba.data() + std::size_t(y) * row;
        std::uint8_t* bottom = rgba.data() + std::size_t(height - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255 || a == 0) continue;
        for (int k = 0; k < 3; ++k) rgba[i + k] = std::uint8_t(std::min(255u, (rgba[i + k] * 255u + a / 2) / a));
    }
    return true;
}

} // namespace platform
