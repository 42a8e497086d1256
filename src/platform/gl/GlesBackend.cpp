#include "platform/gl/GlesBackend.h"

#include "platform/Pixels.h"

#include <GLES2/gl2.h>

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

struct GlesBackend::Command {
    enum Kind : std::uint8_t { Draw, Scissor, Stencil } kind;
    Blend blend = Blend::None;
    StencilMode stencil = StencilMode::Off;
    bool minified = false;
    bool tinted = false;
    bool scissorOn = false;
    int level = 0;
    TextureHandle texture = 0;
    std::size_t segment = 0, firstIndex = 0; // vertex where the segment starts; index into the frame
    int indexCount = 0;
    GLint box[4] = {};
};

struct GlesBackend::State {
    struct TextureInfo {
        int width, height;
        bool smooth, canMipmap;
        bool mipmapped = false; // mipmaps exist and are current
        GLint minFilter;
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

    ~State() {
        for (auto& [handle, info] : textures) glDeleteTextures(1, &handle);
        for (GLuint p : programs)
            if (p) glDeleteProgram(p);
        if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
        if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
    }

    // The pixels as the texture format wants them.
    const std::uint8_t* pixels(const std::uint8_t* rgba, int w, int h) {
        if (textureFormat == GL_RGBA || !rgba) return rgba;
        const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
        swizzled.resize(bytes);
        swapRedBlue(rgba, swizzled.data(), std::size_t(w) * std::size_t(h));
        return swizzled.data();
    }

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
    void prepareFilter(TextureInfo& info, bool minified) {
        GLint wanted = GL_NEAREST;
        if (info.smooth) wanted = minified && info.canMipmap ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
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
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format, GL_UNSIGNED_BYTE,
                 s_->pixels(rgba, width, height));
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &t);
        s_->boundTexture = ~0u;
        return 0;
    }
    const bool canMipmap = s_->npotMipmaps || (isPowerOfTwo(width) && isPowerOfTwo(height));
    s_->textures[t] = {width, height, smooth, canMipmap, false, filter};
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
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, s_->textureFormat, GL_UNSIGNED_BYTE,
                    s_->pixels(rgba, width, height));
    it->second.mipmapped = false;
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
}

void GlesBackend::drawTriangles(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
                                TextureHandle texture, Blend blend) {
    if (!s_->inFrame || vertexCount <= 0 || indexCount <= 0) return;
    vertexCount = std::min(vertexCount, 65536);
    if (std::any_of(indices, indices + indexCount, [&](std::uint16_t i) { return i >= vertexCount; })) return;
    Command c{Command::Draw};
    c.blend = blend;
    c.texture = s_->textures.contains(texture) ? texture : 0;
    float texels = 0; // of a texture that may be read through its mipmaps, else 0
    if (c.texture) {
        c.tinted =
            std::any_of(vertices, vertices + vertexCount, [](const Vertex& v) { return v.color != 0xffffffffu; });
        const auto& info = s_->textures.at(c.texture);
        if (info.smooth && info.canMipmap) texels = float(info.width) * float(info.height);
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
    // with: one drawn at under half size reads the mipmaps.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &d = vertices[indices[i + 2]];
        if (texels > 0) {
            const float pixels = std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y));
            const float area = std::abs((b.u - a.u) * (d.v - a.v) - (d.u - a.u) * (b.v - a.v)) * texels;
            c.minified = area > pixels * kMinifiedAreaRatio;
        }
        c.firstIndex = s.indices.size();
        for (int k = 0; k < 3; ++k) s.indices.push_back(std::uint16_t(indices[i + k] + shift));
        if (!s.commands.empty()) {
            Command& last = s.commands.back();
            if (last.kind == Command::Draw && last.texture == c.texture && last.blend == c.blend &&
                last.minified == c.minified && last.tinted == c.tinted && last.segment == c.segment &&
                last.firstIndex + last.indexCount == c.firstIndex) {
                last.indexCount += 3;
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

void GlesBackend::flush() {
    State& s = *s_;
    if (s.clearPending) {
        s.clearPending = false;
        if (s.viewWidth != s.width || s.viewHeight != s.height) {
            glViewport(0, 0, s.width, s.height);
            s.viewWidth = s.width;
            s.viewHeight = s.height;
            const GLfloat view[4] = {2.f / float(s.width), -2.f / float(s.height), -1.f, 1.f};
            for (int i = 0; i < kProgramCount; ++i) {
                glUseProgram(s.programs[i]);
                glUniform4fv(s.viewUniform[i], 1, view);
            }
            s.program = -1;
        }
        GLbitfield mask = s.clearHidden ? 0 : GL_COLOR_BUFFER_BIT;
        // The stencil is cleared only in frames that mask.
        if (std::any_of(s.commands.begin(), s.commands.end(),
                        [](const Command& c) { return c.kind == Command::Stencil && c.stencil != StencilMode::Off; })) {
            mask |= GL_STENCIL_BUFFER_BIT;
            glStencilMask(0xff);
            glClearStencil(0);
        }
        s.applyScissor(false, nullptr);
        s.applyStencil(StencilMode::Off, 0);
        const eng::Color c = s.clearColor;
        glClearColor(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f);
        if (mask) glClear(mask);
        s.calls += 2;
    }

    s.upload(GL_ARRAY_BUFFER, s.vertexCapacity, s.vertices.data(), s.vertices.size() * sizeof(Vertex));
    s.upload(GL_ELEMENT_ARRAY_BUFFER, s.indexCapacity, s.indices.data(), s.indices.size() * sizeof(std::uint16_t));
    s.attribOffset = ~std::size_t(0);

    StencilMode mode = StencilMode::Off;
    for (const Command& c : s.commands) {
        switch (c.kind) {
        case Command::Scissor:
            s.applyScissor(c.scissorOn, c.box);
            break;
        case Command::Stencil:
            mode = c.stencil;
            s.applyStencil(c.stencil, c.level);
            break;
        case Command::Draw: {
            const bool masking = mode == StencilMode::Write || mode == StencilMode::Erase;
            if (c.texture) {
                s.useProgram(masking ? kMask : c.tinted ? kTextured : kPlain);
                s.bindTexture(c.texture);
                s.prepareFilter(s.textures.at(c.texture), c.minified);
            } else {
                s.useProgram(kColoured);
            }
            s.setBlend(masking ? Blend::None : c.blend);
            const std::size_t offset = c.segment * sizeof(Vertex);
            if (offset != s.attribOffset) {
                const auto* base = reinterpret_cast<const std::uint8_t*>(offset);
                glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, x));
                glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, u));
                glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                                      base + offsetof(Vertex, color));
                s.attribOffset = offset;
                s.calls += 3;
            }
            glDrawElements(GL_TRIANGLES, c.indexCount, GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(c.firstIndex * sizeof(std::uint16_t)));
            ++s.calls;
            break;
        }
        }
    }
    s.vertices.clear();
    s.indices.clear();
    s.segmentBase = 0;
    s.commands.clear();
    for (TextureHandle t : s.releaseAfterFlush) releaseTexture(t);
    s.releaseAfterFlush.clear();
}

void GlesBackend::endFrame() {
    if (!s_->inFrame) return;
    flush();
    s_->inFrame = false;
    lastFrameCalls_ = s_->calls;
}

bool GlesBackend::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (s_->width <= 0 || s_->height <= 0) return false;
    width = s_->width;
    height = s_->height;
    const std::size_t row = std::size_t(width) * 4;
    rgba.resize(row * std::size_t(height));
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() != GL_NO_ERROR) return false;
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
