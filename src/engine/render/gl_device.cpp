/*
 * Turns a finished draw list into OpenGL ES 2 calls, either for the window or for a texture whose
 * pixels are read back as a bitmap. Both routes end in Draw, which prepares the textures, clears
 * the framebuffer, uploads the vertices of the whole list into one buffer and then issues one draw
 * call per batch. Shader programs are linked when a batch first needs them and kept as long as the
 * device. The order within Draw matters, because preparing a texture may itself draw with GL and
 * change its state.
 */
#include "engine/render/gl_device.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
uniform vec4 projection;
attribute vec2 position, uv, effects;
attribute vec4 color;
varying vec2 vUv, vEffects;
varying vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    vEffects = effects;
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
})";

// The bias keeps a mipmap level until it is halved on the screen, which is where bilinear sampling starts to skip
// texels.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D page;
varying vec2 vUv, vEffects;
varying vec4 vColor;
void main() {
    vec4 color = vColor;
#if TEXTURED
    color *= texture2D(page, vUv, -0.5);
#endif
#if EFFECTS
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vEffects.x);
    color.rgb = mix(color.rgb, max(color.rgb, color.a), vEffects.y);
#endif
    gl_FragColor = color;
})";

struct VertexAttribute {
    const char* name;
    GLint count;
    GLenum type;
    size_t offset;
};

// A row's place in this table is its attribute location, in Link as in UploadVertices, which keeps
// the two in step. The effects row reads two bytes from the offset of grey, so flash must follow
// it directly in the vertex.
constexpr VertexAttribute kAttributes[] = {
    {"position", 2, GL_FLOAT, offsetof(DrawList::Vertex, position)},
    {"uv", 2, GL_FLOAT, offsetof(DrawList::Vertex, uv)},
    {"color", 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color)},
    {"effects", 2, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, grey)},
};

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives on until its program is deleted.
    glDeleteShader(shader);
}

// Packs the batches back to back in list order, so that a batch starts at the number of vertices
// before it: batches of 6 and 3 vertices start at 0 and 6. Draw counts along in the same way.
void UploadVertices(GLuint buffer, std::span<const DrawList::Batch> batches) {
    const auto bytesOf = [](const DrawList::Batch& batch) { return std::span(batch.triangles).size_bytes(); };
    size_t total = 0;
    for (const DrawList::Batch& batch : batches) total += bytesOf(batch);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_STREAM_DRAW);

    size_t offset = 0;
    for (const DrawList::Batch& batch : batches) {
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytesOf(batch), batch.triangles.data());
        offset += bytesOf(batch);
    }
    for (GLuint index = 0; const VertexAttribute& attribute : kAttributes) {
        glEnableVertexAttribArray(index);
        // Bytes are normalised, so 255 reaches the shader as 1, while positions and uv pass
        // unchanged.
        glVertexAttribPointer(index++, attribute.count, attribute.type, attribute.type == GL_UNSIGNED_BYTE,
                              sizeof(DrawList::Vertex), reinterpret_cast<const void*>(attribute.offset));
    }
}

/// A framebuffer off the screen, for as long as it is in scope.
class Target {
public:
    Target(int width, int height) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }

    GLuint Framebuffer() const { return framebuffer; }

private:
    GLuint texture = 0, framebuffer = 0;
};

}  // namespace

GlDevice::GlDevice() {
    if (!glGetString(GL_VERSION)) throw FatalError("There is no OpenGL ES 2 context to draw with.");
    glGenBuffers(1, &vertexBuffer);
    // Colours are premultiplied, so the source is added whole and only what lies behind is scaled
    // down. At alpha 0 nothing behind is hidden and the colour is purely added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    // A program that was never linked has the name 0, which GL ignores.
    for (const Program& program : programs) glDeleteProgram(program.name);
    glDeleteBuffers(1, &vertexBuffer);
}

void GlDevice::DrawToWindow(const DrawList& list) { Draw(list, 0, false); }

Bitmap GlDevice::DrawToBitmap(const DrawList& list) {
    Bitmap bitmap = Bitmap::Blank(RoundToInt(list.Size().x), RoundToInt(list.Size().y));
    const Target target(bitmap.width, bitmap.height);
    // Throwing here still frees the texture and the framebuffer, through the destructor of the
    // target.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("cannot draw a picture of {} x {}", bitmap.width, bitmap.height));
    Draw(list, target.Framebuffer(), true);
    // Draw leaves the target's framebuffer bound, so this reads what it has just drawn.
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

GlDevice::Program GlDevice::Link(bool textured, bool effects) {
    const GLuint name = glCreateProgram();
    AttachShader(name, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(name, GL_FRAGMENT_SHADER,
                 fmt::format("#define TEXTURED {:d}\n#define EFFECTS {:d}\n{}", textured, effects, kFragmentShader));
    // Locations take effect only at the next link, so they must be bound before it.
    for (GLuint index = 0; const VertexAttribute& attribute : kAttributes)
        glBindAttribLocation(name, index++, attribute.name);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // A shader that failed to compile ends up here too, since its program cannot link.
    if (!linked) throw FatalError("The graphics driver cannot run the game's shaders.");
    return {name, glGetUniformLocation(name, "projection")};
}

const GlDevice::Program& GlDevice::ProgramFor(const DrawList::Batch& batch) {
    const bool textured = static_cast<bool>(batch.texture);
    // The index runs from 0 to 3: a textured batch without effects takes 2, one with both takes 3.
    Program& program = programs[2 * textured + batch.hasEffects];
    if (!program.name) program = Link(textured, batch.hasEffects);
    return program;
}

void GlDevice::Draw(const DrawList& list, unsigned framebuffer, bool flipped) {
    // Textures come first: a captured one is itself drawn when it is first needed.
    std::vector<GLuint> textureNames;
    for (const DrawList::Batch& batch : list.Batches())
        textureNames.push_back(batch.texture ? textures.Prepare(batch.texture) : 0);

    const Vec2 size = list.Size();
    // A texture's source may have bound another framebuffer or refilled the vertex buffer, so both
    // are set only after the textures are ready.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, RoundToInt(size.x), RoundToInt(size.y));
    glClearColor(list.Background().r, list.Background().g, list.Background().b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    UploadVertices(vertexBuffer, list.Batches());

    const float up = flipped ? -1 : 1;
    GLint first = 0;
    for (size_t index = 0; const DrawList::Batch& batch : list.Batches()) {
        const Program& program = ProgramFor(batch);
        glUseProgram(program.name);
        // Maps pixels from 0 to the size onto GL's -1 to 1. At a height of 100, y = 100 gives 2 -
        // 1 = 1; flipped it gives -2 + 1 = -1, the row that glReadPixels returns first.
        glUniform4f(program.projection, 2 / size.x, up * 2 / size.y, -1, -up);
        glBindTexture(GL_TEXTURE_2D, textureNames[index++]);
        // Blending two mipmap levels would double the work of a software renderer, and choosing one adds half.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        batch.needsMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        (batch.blended ? glEnable : glDisable)(GL_BLEND);
        const auto count = static_cast<GLsizei>(batch.triangles.size());
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
    }
}

}  // namespace engine
