#pragma once
// The GLSL sources of the renderer's programs (GLSL 3.30 core).
namespace trackside::render::shaders {

// Lit meshes: the sun with its shadow map, point lights, ambient light, material patterns, fog.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// The same meshes lit per vertex, without shadows or shine: far meshes on software GL and
// cameras on the vertex-lit path.
extern const char* const kVertexLitVertex;
extern const char* const kVertexLitFragment;
// Shadow casters: depth only.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// The sky behind everything: a gradient, the sun's glow and noise clouds.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Unlit camera-facing effects: line bands, particles (soft discs), lamp glows (hidden by
// scenery in front of their centre).
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
// The scene picture onto the window: scaled to the window's size (linear filtering) with its
// edges smoothed by a luminance edge filter, in place of multisampling.
extern const char* const kFinalVertex;
extern const char* const kFinalFragment;
// The UI in screen pixels: shapes, fills and text.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace trackside::render::shaders
