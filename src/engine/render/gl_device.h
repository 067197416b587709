#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/gl_textures.h"

namespace engine {

/// Carries out draw lists with OpenGL ES 2. The context must be current whenever it is made or used.
class GlDevice {
public:
    /// Throws a FatalError if there is no context.
    GlDevice();
    ~GlDevice();

    void DrawToWindow(const DrawList& list);
    Bitmap DrawToBitmap(const DrawList& list);

    void ReleaseUnusedTextures() { textures.ReleaseUnused(); }
    size_t TextureBytes() const { return textures.ResidentBytes(); }

private:
    /// A shader for each mix of features, so that no pixel pays for one it does not use.
    struct Program {
        unsigned name = 0;
        int projection = 0;
    };

    static Program Link(bool textured, bool effects);
    const Program& ProgramFor(const DrawList::Batch& batch);
    /// `flipped` puts the top row first, as a bitmap has it.
    void Draw(const DrawList& list, unsigned framebuffer, bool flipped);

    GlTextures textures;
    std::array<Program, 4> programs;
    unsigned vertexBuffer = 0;
};

}  // namespace engine
