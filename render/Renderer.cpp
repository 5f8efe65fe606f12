/*
 * Draws a frame of the world into the window and can read its pixels back. Draw scans the world,
 * advances the particles and static batches, and then renders the cameras one after another into
 * an offscreen picture, which a final pass scales to the window before the UI goes on top. Each
 * camera runs its passes in a fixed order: shadows, opaque meshes, sky, see-through meshes,
 * effects, lamp glows. Later passes test against the depth and blend over the colours that earlier
 * ones left, and they share GL state and the frame's lists, so their order matters.
 */
#include "render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <utility>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/graphics/LensFlare.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "render/EffectBuffer.h"
#include "render/GlProgram.h"
#include "render/GpuMesh.h"
#include "render/MeshLibrary.h"
#include "render/ParticleSimulation.h"
#include "render/SceneScan.h"
#include "render/Shaders.h"
#include "render/ShadowMap.h"
#include "render/StaticBatches.h"
#include "render/UiRenderer.h"

namespace trackside::render {

namespace {

constexpr int kShadowResolution = 2048;
// Software GL pays for every shadow texel it fills: half the resolution over a shorter reach.
constexpr int kSoftwareShadowResolution = 1024;
// Shadows are fitted to this much of the view ahead of the camera, or to the far plane where that
// is nearer.
constexpr float kShadowDistance = 80.0f;
constexpr float kSoftwareShadowDistance = 50.0f;
// On software GL the 3D scene is drawn at this share of the window's size and scaled up, with
// edge smoothing, by the final pass; the UI is drawn at full size over it.
constexpr float kSoftwareRenderScale = 0.75f;
// Static batches whose nearest point lies farther than this from the camera are drawn from
// their far meshes; the fog begins about here.
constexpr float kFarDetailDistance = 100.0f;
constexpr float kSpecular = 0.25f;
// The three texture units differ so that the scene picture, the shadow map and the depth copy do
// not displace each other. The constructor points the samplers at them once.
constexpr int kSceneUnit = 0;
// How many views' worth of pixels the smoke may cover in one frame, all puffs together.
constexpr float kSmokeScreens = 1.5f;
// With more point lights than this, each camera keeps those nearest to it and leaves out the rest.
constexpr int kMaxPointLights = 8;
// A lamp glow's size on screen, as a share of the viewport's height at brightness 1.
constexpr float kFlareScreenShare = 0.08f;
constexpr int kShadowUnit = 1;
constexpr int kDepthUnit = 2;

// The default sun, for scenes without a directional light: high, from behind the left shoulder.
const glm::vec3 kDefaultTowardSun = glm::normalize(glm::vec3(-0.35f, 0.8f, -0.5f));
const glm::vec3 kDefaultSunColor(1.0f, 0.96f, 0.88f);

// The first three columns are the model's axes after scaling, so their lengths are its scales.
// Taking the greatest keeps a bounding sphere large enough when the scale is uneven: (1, 3, 2)
// gives 3.
float MaxScale(const glm::mat4& m) {
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

}  // namespace

// Everything the renderer keeps between frames: GL programs and buffers, the scene scan and
// the frame's lists, kept out of the header so that its users compile none of it.
class Renderer::Impl {
  public:
    Impl();
    ~Impl();
    void Draw(engine::World& world, glm::ivec2 size);
    void ReadPixels(glm::ivec2 size, std::vector<std::uint8_t>& rgba) const;
    const StaticBatches& staticBatches() const { return statics_; }
    const FrameStats& lastFrame() const { return stats_; }

  private:
    struct MeshUniforms;
    struct EffectUniforms;
    struct SkyUniforms;
    struct Target;
    // The planes' normals point inwards: a point is on the inner side when dot(xyz, point) + w is
    // not negative.
    struct Frustum {
        glm::vec4 planes[6];
        bool Sees(const glm::vec3& centre, float radius) const;
    };
    struct CameraView;
    // In the frustum and not wholly lost in the fog.
    static bool Visible(const CameraView& view, const glm::vec3& centre, float radius);
    // What the passes need to know of one camera. DrawCamera fills it and hands it on unchanged.
    struct CameraView {
        glm::mat4 view{1.0f};
        glm::mat4 projection{1.0f};
        glm::mat4 viewProjection{1.0f};
        glm::vec3 position{0.0f};
        glm::vec3 right{1, 0, 0};
        glm::vec3 up{0, 1, 0};
        glm::vec3 forward{0, 0, 1};
        glm::ivec4 viewport{0};
        float nearPlane = 0.3f;
        float farPlane = 1000.0f;
        // Start and end distance. Both stay zero without fog, which Visible recognises by the end
        // not lying beyond the start.
        glm::vec2 fog{0.0f};
        Frustum frustum;
    };
    struct DrawMesh {
        // Borrowed from the mesh library or a static batch. The library's maps do not move their
        // elements when they grow, so the pointer survives further lookups, but not the removal of
        // its entry in Collect.
        const GpuMesh* mesh = nullptr;
        glm::mat4 model{1.0f};
        float turn = 0.0f;
        glm::vec3 Centre() const;
        float Radius() const;
    };
    // A see-through mesh waiting to be sorted. DrawOpaque queues the dynamic ones and
    // DrawTransparent adds the static ones.
    struct Transparent {
        float distance;
        const engine::Material* material;
        const GpuMesh* mesh;
        glm::mat4 model;
        float turn;
    };

    void EnsureTarget(glm::ivec2 size);
    void DrawCamera(const engine::Camera& camera, engine::World& world, glm::ivec2 size);
    void DrawShadows(const glm::mat4& shadowViewProjection);
    void DrawSky(const CameraView& view);
    void DrawOpaque(const CameraView& view, bool shadows, const glm::mat4& shadowViewProjection,
                    bool vertexLit);
    void DrawTransparent(const CameraView& view);
    void DrawFinal(glm::ivec2 size);
    void UseEffectProgram(const CameraView& view, int shape);
    void DrawEffects(const CameraView& view);
    void DrawFlares(const CameraView& view);
    static std::unique_ptr<MeshUniforms> MeshUniformsOf(const GlProgram& program);
    // The uniforms both mesh programs share for a camera's frame.
    void SetMeshFrame(const MeshUniforms& u, const CameraView& view, bool shadows,
                      const glm::mat4& shadowViewProjection, float specular);
    void UseMeshProgram(bool vertexLit);
    void SetMaterial(const engine::Material* material);
    void SetModel(const glm::mat4& model, float turn = 0.0f);
    // The meshes a dynamic renderer draws, with their matrices; returns how many.
    int MeshesOf(const engine::MeshRenderer& r, DrawMesh (&out)[MeshLibrary::kMaxSources]);
    static Frustum FrustumOf(const glm::mat4& viewProjection);
    void DrawCounted(const GpuMesh& mesh);
    // A draw that is not a mesh (sky, effects, the final pass).
    void CountDraw(int triangles) {
        ++stats_.drawCalls;
        stats_.triangles += triangles;
    }

    SceneScan scan_;
    StaticBatches statics_;
    ParticleSimulation particles_;
    std::unique_ptr<MeshLibrary> meshes_;
    std::unique_ptr<ShadowMap> shadowMap_;
    std::unique_ptr<EffectBuffer> effects_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<GlProgram> meshProgram_, vertexLitProgram_, depthProgram_, skyProgram_,
        effectProgram_, finalProgram_;
    std::unique_ptr<MeshUniforms> mesh_, vertexLit_;
    // The program meshes are drawn with now, and its uniforms.
    const MeshUniforms* meshUniforms_ = nullptr;
    std::unique_ptr<EffectUniforms> effect_;
    std::unique_ptr<SkyUniforms> sky_;
    std::unique_ptr<Target> target_;
    unsigned emptyVao_ = 0;
    int finalSourceTexel_ = -1;
    // This and the next two fields keep the values for hardware GL unless the constructor finds a
    // software rasteriser.
    float renderScale_ = 1.0f;
    bool farVertexLit_ = false;
    float shadowDistance_ = kShadowDistance;

    // What the frame's scene looks like.
    engine::RenderSettings defaultSettings_;
    engine::Material defaultMaterial_;
    engine::Material defaultSky_;
    // Points at the scene's settings or at defaultSettings_. Draw sets it anew each frame, before
    // the passes that read it.
    const engine::RenderSettings* settings_ = nullptr;
    // Points from the scene to the sun, against the way its light travels.
    glm::vec3 towardSun_{0.0f, 1.0f, 0.0f};
    glm::vec3 sunColor_{1.0f};

    // Entries from drawnViewports_ on are left over from earlier frames and must not be read.
    std::array<glm::ivec4, 8> drawn_{};  // viewports drawn this frame
    int drawnViewports_ = 0;
    FrameStats stats_;
    std::vector<Transparent> transparent_;
    // The frame's opaque static batches in view, by the distance to their nearest point.
    std::vector<std::pair<float, const StaticBatches::Batch*>> nearestStatics_;
    // The chosen point lights belong to the camera being drawn; DrawOpaque picks them afresh for
    // each one.
    int pointCount_ = 0;
    glm::vec4 pointPositions_[kMaxPointLights];
    glm::vec3 pointColours_[kMaxPointLights];
    std::vector<EffectVertex> effectVertices_;
    std::vector<glm::vec3> linePoints_;
};

glm::vec3 Renderer::Impl::DrawMesh::Centre() const {
    return glm::vec3(model * glm::vec4(mesh->bounds().centre, 1.0f));
}
float Renderer::Impl::DrawMesh::Radius() const {
    return mesh->bounds().radius * MaxScale(model);
}

// MeshUniformsOf fills these fields by position. Since they are all ints, a changed order would
// still compile and send values to the wrong uniforms, so both lists must change together.
struct Renderer::Impl::MeshUniforms {
    int model, normalMatrix, turn, viewProjection, shadowViewProjection;
    int color, pattern, textureScale, textureOffset;
    int towardSun, sunColor, ambient, shadows, shadowTexel, specular;
    int cameraPosition, fogColor, fog;
    int pointCount, pointPositionRange, pointColor;
};

// Filled by position in the constructor, so the order must match there as well.
struct Renderer::Impl::EffectUniforms {
    int viewProjection, cameraPosition, fog, fogColor, shape, viewport, nearFar;
};

// Also filled by position in the constructor.
struct Renderer::Impl::SkyUniforms {
    int inverseViewProjection, cameraPosition, top, horizon, towardSun, sunColor, clouds,
        cloudScale, cloudOffset;
};

// The scene picture all cameras draw into, and the copy of its depth that lamp glows read.
struct Renderer::Impl::Target {
    glm::ivec2 size{0};
    GLuint framebuffer = 0, color = 0, depth = 0;
    GLuint depthCopyFramebuffer = 0, depthCopy = 0;

    // OpenGL ignores the name 0 when deleting, so this may run before anything was made. Setting
    // the names back to 0 allows it to run twice and makes EnsureTarget build anew.
    void Release() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteFramebuffers(1, &depthCopyFramebuffer);
        const GLuint textures[] = {color, depth, depthCopy};
        glDeleteTextures(3, textures);
        framebuffer = color = depth = depthCopyFramebuffer = depthCopy = 0;
    }
};

namespace {

// Allocates storage without contents and leaves the new texture bound to the active unit. The
// caller owns the returned name.
GLuint MakeTexture(GLint format, glm::ivec2 size, GLenum layout, GLenum type,
                   GLint filter = GL_NEAREST) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, layout, type, nullptr);
    // OpenGL's default minifying filter expects mipmaps. This texture has none and would be
    // incomplete with it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// Mesa's software rasterisers name themselves in the renderer string.
bool IsSoftwareGl() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Without a name the driver is treated as hardware.
    if (!name) return false;
    const std::string_view n(name);
    return n.find("llvmpipe") != std::string_view::npos ||
           n.find("softpipe") != std::string_view::npos ||
           n.find("Software") != std::string_view::npos;
}

}  // namespace

// Both mesh programs are asked for the same names, so SetModel and SetMaterial can serve either
// one through meshUniforms_.
std::unique_ptr<Renderer::Impl::MeshUniforms> Renderer::Impl::MeshUniformsOf(const GlProgram& m) {
    return std::make_unique<MeshUniforms>(MeshUniforms{m.Uniform("uModel"),
                                                       m.Uniform("uNormalMatrix"),
                                                       m.Uniform("uTurn"),
                                                       m.Uniform("uViewProjection"),
                                                       m.Uniform("uShadowViewProjection"),
                                                       m.Uniform("uColor"),
                                                       m.Uniform("uPattern"),
                                                       m.Uniform("uTextureScale"),
                                                       m.Uniform("uTextureOffset"),
                                                       m.Uniform("uTowardSun"),
                                                       m.Uniform("uSunColor"),
                                                       m.Uniform("uAmbient"),
                                                       m.Uniform("uShadows"),
                                                       m.Uniform("uShadowTexel"),
                                                       m.Uniform("uSpecular"),
                                                       m.Uniform("uCameraPosition"),
                                                       m.Uniform("uFogColor"),
                                                       m.Uniform("uFog"),
                                                       m.Uniform("uPointCount"),
                                                       m.Uniform("uPointPositionRange"),
                                                       m.Uniform("uPointColor")});
}

// A GL context must already be current, because the initialisers query the driver and create GL
// objects.
Renderer::Impl::Impl()
    : meshes_(std::make_unique<MeshLibrary>()),
      shadowMap_(std::make_unique<ShadowMap>(IsSoftwareGl() ? kSoftwareShadowResolution
                                                            : kShadowResolution)),
      effects_(std::make_unique<EffectBuffer>()),
      ui_(std::make_unique<UiRenderer>()),
      meshProgram_(
          std::make_unique<GlProgram>("mesh", shaders::kMeshVertex, shaders::kMeshFragment)),
      vertexLitProgram_(std::make_unique<GlProgram>("vertex-lit mesh", shaders::kVertexLitVertex,
                                                    shaders::kVertexLitFragment)),
      depthProgram_(
          std::make_unique<GlProgram>("depth", shaders::kDepthVertex, shaders::kDepthFragment)),
      skyProgram_(std::make_unique<GlProgram>("sky", shaders::kSkyVertex, shaders::kSkyFragment)),
      effectProgram_(
          std::make_unique<GlProgram>("effect", shaders::kEffectVertex, shaders::kEffectFragment)),
      finalProgram_(
          std::make_unique<GlProgram>("final", shaders::kFinalVertex, shaders::kFinalFragment)),
      target_(std::make_unique<Target>()) {
    mesh_ = MeshUniformsOf(*meshProgram_);
    vertexLit_ = MeshUniformsOf(*vertexLitProgram_);
    // glUniform writes to the program in use, so each program is made current before its samplers
    // are set. The values stay with the program, and once is enough.
    meshProgram_->Use();
    glUniform1i(meshProgram_->Uniform("uShadowMap"), kShadowUnit);
    glUniform1i(meshProgram_->Uniform("uWideShadowEdges"), IsSoftwareGl() ? 0 : 1);

    const GlProgram& e = *effectProgram_;
    effect_ = std::make_unique<EffectUniforms>(
        EffectUniforms{e.Uniform("uViewProjection"), e.Uniform("uCameraPosition"),
                       e.Uniform("uFog"), e.Uniform("uFogColor"), e.Uniform("uShape"),
                       e.Uniform("uViewport"), e.Uniform("uNearFar")});
    e.Use();
    glUniform1i(e.Uniform("uSceneDepth"), kDepthUnit);

    const GlProgram& s = *skyProgram_;
    sky_ = std::make_unique<SkyUniforms>(SkyUniforms{
        s.Uniform("uInverseViewProjection"), s.Uniform("uCameraPosition"), s.Uniform("uTop"),
        s.Uniform("uHorizon"), s.Uniform("uTowardSun"), s.Uniform("uSunColor"),
        s.Uniform("uClouds"), s.Uniform("uCloudScale"), s.Uniform("uCloudOffset")});
    // The sky and the final pass draw without vertex buffers, yet the core profile still wants a
    // vertex array bound.
    glGenVertexArrays(1, &emptyVao_);

    const GlProgram& f = *finalProgram_;
    f.Use();
    glUniform1i(f.Uniform("uScene"), kSceneUnit);
    finalSourceTexel_ = f.Uniform("uSourceTexel");
    if (IsSoftwareGl()) {
        // At 0.75 a window of 1920 by 1080 gets a scene of 1440 by 810, about 56% of the pixels.
        renderScale_ = kSoftwareRenderScale;
        farVertexLit_ = true;
        shadowDistance_ = kSoftwareShadowDistance;
    }

    defaultSky_.SetName("Default Sky");
    defaultSky_.color = {0.32f, 0.55f, 0.86f, 1.0f};
}

// Target does not free its GL objects by itself, so they are released here, while the context must
// still be current.
Renderer::Impl::~Impl() {
    target_->Release();
    glDeleteVertexArrays(1, &emptyVao_);
}

// Does nothing while the size stays the same. Otherwise all textures and framebuffers are
// replaced, and the old picture is lost.
void Renderer::Impl::EnsureTarget(glm::ivec2 size) {
    Target& t = *target_;
    if (t.size == size && t.framebuffer) return;
    t.Release();
    t.size = size;
    t.color = MakeTexture(GL_RGBA8, size, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
    t.depth = MakeTexture(GL_DEPTH_COMPONENT24, size, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
    // Has the same size and format as the depth it is copied from: a depth blit demands equal
    // formats, and DrawFlares uses the same rectangle on both sides.
    t.depthCopy = MakeTexture(GL_DEPTH_COMPONENT24, size, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depth, 0);
    glGenFramebuffers(1, &t.depthCopyFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.depthCopyFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depthCopy, 0);
    // This framebuffer has no colour attachment. Turning off its draw and read buffers keeps it
    // complete on GL versions that would otherwise ask for one.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Tests a bounding sphere. With fog ending at 300, a mesh of radius 20 is dropped once its centre
// is more than 320 from the camera; without fog the frustum alone decides.
bool Renderer::Impl::Visible(const CameraView& v, const glm::vec3& centre, float radius) {
    // Past the fog's end a mesh is the fog's colour, as the horizon behind it.
    if (v.fog.y > v.fog.x && glm::distance(centre, v.position) - radius > v.fog.y) return false;
    return v.frustum.Sees(centre, radius);
}

// The sphere is rejected when it lies wholly outside a single plane. One just off a corner of the
// frustum can pass, which costs a draw but hides nothing that should be seen.
bool Renderer::Impl::Frustum::Sees(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

Renderer::Impl::Frustum Renderer::Impl::FrustumOf(const glm::mat4& m) {
    // Planes from the rows of the matrix, normalised so that distances are in metres.
    const glm::mat4 t = glm::transpose(m);
    Frustum f;
    // In clip space a point is inside when x, y and z all lie between -w and w. Each bound gives a
    // plane: w + x >= 0 is the fourth row plus the first. The near plane, planes[4], relies on
    // depth running from -1 to 1, as perspectiveLH_NO makes it.
    f.planes[0] = t[3] + t[0];
    f.planes[1] = t[3] - t[0];
    f.planes[2] = t[3] + t[1];
    f.planes[3] = t[3] - t[1];
    f.planes[4] = t[3] + t[2];
    f.planes[5] = t[3] - t[2];
    for (glm::vec4& p : f.planes) p /= glm::length(glm::vec3(p));
    return f;
}

void Renderer::Impl::Draw(engine::World& world, glm::ivec2 size) {
    // A window without area, such as a minimised one, is left alone, and lastFrame keeps the
    // previous numbers.
    if (size.x <= 0 || size.y <= 0) return;
    stats_ = {};
    scan_.Collect(world);
    // Comes before any mesh is looked up, because the frame's lists hold addresses of the
    // library's entries and removing one later would leave them dangling.
    meshes_->Collect();
    // Stepped once a frame rather than once per camera; otherwise a split screen would make the
    // smoke run faster.
    particles_.Step(scan_.particleSystems, world.time().deltaTime);
    statics_.Update(scan_.staticMeshes, *meshes_);

    settings_ = scan_.settings ? scan_.settings : &defaultSettings_;
    if (const engine::Light* sun = scan_.sun) {
        towardSun_ = -sun->transform().forward();
        sunColor_ = glm::vec3(sun->color) * sun->intensity;
    } else {
        towardSun_ = kDefaultTowardSun;
        sunColor_ = kDefaultSunColor;
    }

    // A 1280 by 721 window at 0.75 gives 960 by 541, the height being 540.75 before rounding. The
    // lower bound of 1 keeps the texture size valid.
    const glm::ivec2 scene =
        glm::max(glm::ivec2(1), glm::ivec2(glm::round(glm::vec2(size) * renderScale_)));
    EnsureTarget(scene);
    glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer);
    glViewport(0, 0, scene.x, scene.y);
    // glClear obeys both the scissor box and the depth mask, so leftovers of either would keep
    // parts of the target from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawnViewports_ = 0;
    // The order of the list matters: a later camera whose viewport overlaps an earlier one draws
    // over its picture.
    for (const engine::Camera* camera : scan_.cameras) DrawCamera(*camera, world, scene);
    glDisable(GL_SCISSOR_TEST);

    // Has to follow all cameras, and the UI has to follow it, since the final pass covers the
    // whole window.
    DrawFinal(size);
    ui_->Draw(scan_.rootCanvases, scan_.focused, size);
    scan_.Clear();
}

// Works out the camera's view and then runs the passes on it. `size` is that of the offscreen
// picture, not of the window.
void Renderer::Impl::DrawCamera(const engine::Camera& camera, engine::World& world,
                                glm::ivec2 size) {
    CameraView v;
    const glm::vec4 r = glm::clamp(camera.rect, glm::vec4(0.0f), glm::vec4(1.0f));
    // Edges are rounded rather than widths, so that neighbouring viewports meet. On a picture 1001
    // wide, a left half ends at 501 (500.5 rounded) and the right half starts at 501.
    const int x0 = static_cast<int>(std::lround(r.x * static_cast<float>(size.x)));
    const int y0 = static_cast<int>(std::lround(r.y * static_cast<float>(size.y)));
    const int x1 =
        static_cast<int>(std::lround(std::min(1.0f, r.x + r.z) * static_cast<float>(size.x)));
    const int y1 =
        static_cast<int>(std::lround(std::min(1.0f, r.y + r.w) * static_cast<float>(size.y)));
    // A viewport of no width or height has nothing to show, and a zero height would also break the
    // aspect ratio below.
    if (x1 <= x0 || y1 <= y0) return;
    v.viewport = {x0, y0, x1 - x0, y1 - y0};
    // Over a viewport an earlier camera drew, this one is an overlay: it keeps that picture
    // (clearing only depth) and draws its scene over it.
    bool overlay = false;
    for (int i = 0; i < drawnViewports_; ++i) {
        const glm::ivec4& d = drawn_[static_cast<size_t>(i)];
        // Strict comparisons mean that viewports sharing just an edge do not overlap, so each side
        // of a split screen gets its own sky.
        overlay = overlay || (x0 < d.x + d.z && d.x < x1 && y0 < d.y + d.w && d.y < y1);
    }
    if (drawnViewports_ < static_cast<int>(drawn_.size()))
        drawn_[static_cast<size_t>(drawnViewports_++)] = v.viewport;
    // A perspective projection needs a near plane above zero and a far plane beyond it; the limits
    // on the field of view likewise keep its tangent finite and positive.
    v.nearPlane = std::max(camera.nearClipPlane, 0.01f);
    v.farPlane = std::max(camera.farClipPlane, v.nearPlane + 0.01f);
    const float fov = std::clamp(camera.fieldOfView, 1.0f, 179.0f);
    const float aspect = static_cast<float>(v.viewport.z) / static_cast<float>(v.viewport.w);

    const engine::Transform& t = camera.transform();
    v.position = t.position();
    const glm::quat q = t.rotation();
    v.right = q * glm::vec3(1, 0, 0);
    v.up = q * glm::vec3(0, 1, 0);
    v.forward = q * glm::vec3(0, 0, 1);
    v.view = glm::lookAtLH(v.position, v.position + v.forward, v.up);
    v.projection = glm::perspectiveLH_NO(glm::radians(fov), aspect, v.nearPlane, v.farPlane);
    v.viewProjection = v.projection * v.view;
    v.frustum = FrustumOf(v.viewProjection);
    if (settings_->fog) {
        // The fog ends at the far plane at the latest, so that meshes fade out before they are cut
        // off. A fog end of 2000 with a far plane of 1000 becomes 1000, and the start is pulled in
        // if it lies beyond that.
        const float end = std::min(settings_->fogEndDistance, v.farPlane);
        v.fog = {std::min(settings_->fogStartDistance, end), end};
    }

    const engine::QualitySettings& quality = world.quality();
    const bool shadows = quality.level > 0 && quality.shadows != engine::ShadowQuality::Disable &&
                         camera.renderingPath != engine::RenderingPath::VertexLit;
    glm::mat4 shadowViewProjection(1.0f);
    if (shadows) {
        // The shadow map is fitted to this camera's view, so it is drawn again for each camera
        // that has shadows.
        ShadowView sv;
        sv.cameraToWorld = glm::inverse(v.view);
        sv.fieldOfView = fov;
        sv.aspect = aspect;
        sv.nearPlane = v.nearPlane;
        // Reaching beyond the far plane would spend shadow texels on ground that is not drawn.
        sv.distance = std::min(shadowDistance_, v.farPlane);
        shadowViewProjection = FitShadow(sv, towardSun_, shadowMap_->resolution());
        DrawShadows(shadowViewProjection);
    }

    // The shadow pass draws into its own map, so the picture and the camera's viewport are bound
    // again here.
    glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer);
    glViewport(v.viewport.x, v.viewport.y, v.viewport.z, v.viewport.w);
    // The viewport does not limit glClear, but the scissor box does: without it the clear below
    // would wipe the depth of other cameras.
    glEnable(GL_SCISSOR_TEST);
    glScissor(v.viewport.x, v.viewport.y, v.viewport.z, v.viewport.w);
    glDepthMask(GL_TRUE);
    // Colour is left as it is: an overlay needs the picture beneath it, and for other cameras the
    // sky fills what the meshes leave open.
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawOpaque(v, shadows, shadowViewProjection,
               camera.renderingPath == engine::RenderingPath::VertexLit);
    // After the opaque meshes, the sky shades only the pixels they left uncovered.
    if (!overlay) DrawSky(v);
    // See-through things come after the sky because they blend with whatever colour is already
    // there.
    DrawTransparent(v);
    DrawEffects(v);
    DrawFlares(v);
}

// The scene picture onto the window: scaled up with linear filtering and its edges smoothed.
void Renderer::Impl::DrawFinal(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    finalProgram_->Use();
    // The size of one texel in the scene picture, not in the window: a picture 1440 wide gives
    // 1/1440.
    glUniform2f(finalSourceTexel_, 1.0f / static_cast<float>(target_->size.x),
                1.0f / static_cast<float>(target_->size.y));
    glActiveTexture(GL_TEXTURE0 + kSceneUnit);
    glBindTexture(GL_TEXTURE_2D, target_->color);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(1);
    // The mask also governs clearing, so leaving it off would keep later depth clears from
    // working.
    glDepthMask(GL_TRUE);
}

// Counts each time a mesh is drawn, so one seen by two cameras and the shadow map adds up three
// times. A mesh of 36 indices counts as 12 triangles.
void Renderer::Impl::DrawCounted(const GpuMesh& mesh) {
    CountDraw(mesh.indexCount() / 3);
    mesh.Draw();
}

void Renderer::Impl::SetModel(const glm::mat4& model, float turn) {
    glUniformMatrix4fv(meshUniforms_->model, 1, GL_FALSE, glm::value_ptr(model));
    glUniform1f(meshUniforms_->turn, turn);
    // The inverse transpose keeps normals at right angles to their surface when the scale is
    // uneven: a scale of (2, 1, 1) halves a normal's x instead of doubling it. It needs a model
    // matrix that can be inverted.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(meshUniforms_->normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
}

// Writes to the program chosen by UseMeshProgram, so it must be called again after a switch.
// Without a material the default one is used.
void Renderer::Impl::SetMaterial(const engine::Material* material) {
    const engine::Material& m = material ? *material : defaultMaterial_;
    glUniform4fv(meshUniforms_->color, 1, glm::value_ptr(m.color));
    glUniform1i(meshUniforms_->pattern, static_cast<int>(m.pattern));
    glUniform2fv(meshUniforms_->textureScale, 1, glm::value_ptr(m.textureScale));
    glUniform2fv(meshUniforms_->textureOffset, 1, glm::value_ptr(m.textureOffset));
}

int Renderer::Impl::MeshesOf(const engine::MeshRenderer& r,
                             DrawMesh (&out)[MeshLibrary::kMaxSources]) {
    // A built-in shape is one mesh without turn; generators may give several, or none while they
    // have nothing to draw.
    if (r.mesh != engine::MeshShape::Generated) {
        out[0] = {&meshes_->Shape(r.mesh), r.transform().localToWorldMatrix()};
        return 1;
    }
    MeshLibrary::GeneratedMesh generated[MeshLibrary::kMaxSources];
    const int count = meshes_->Generated(r, generated);
    if (count == 0) return 0;
    // A mesh in world space already has its final positions, so it gets the identity below;
    // applying the object's matrix would move it twice.
    const glm::mat4 model = r.transform().localToWorldMatrix();
    for (int i = 0; i < count; ++i)
        out[i] = {generated[i].mesh, generated[i].worldSpace ? glm::mat4(1.0f) : model,
                  generated[i].turn};
    return count;
}

void Renderer::Impl::DrawShadows(const glm::mat4& shadowViewProjection) {
    shadowMap_->Begin();
    // Meshes are tested against the light's volume, not the camera's frustum, so that something
    // out of sight can still throw its shadow into view.
    const Frustum light = FrustumOf(shadowViewProjection);
    depthProgram_->Use();
    const int model = depthProgram_->Uniform("uModel");
    const int turn = depthProgram_->Uniform("uTurn");
    // Static batches do not turn. They are drawn before the dynamic meshes, which set this uniform
    // for themselves.
    glUniform1f(turn, 0.0f);
    glUniformMatrix4fv(depthProgram_->Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(shadowViewProjection));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Both faces cast: open shapes (planes, roads) cast too.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more so on steep surfaces, so that a lit
    // surface does not shadow itself in stripes.
    glPolygonOffset(1.5f, 3.0f);
    const glm::mat4 identity(1.0f);
    for (const StaticBatches::Batch& b : statics_.batches()) {
        if (!b.castShadows || !light.Sees(b.mesh.bounds().centre, b.mesh.bounds().radius)) continue;
        // Batches hold their vertices in world space and need no matrix of their own.
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(identity));
        DrawCounted(b.mesh);
    }
    for (const engine::MeshRenderer* r : scan_.dynamicMeshes) {
        if (!r->castShadows) continue;
        const engine::Material* material = r->material.Get();
        // See-through meshes cast no shadow, since the depth map could only record them as solid.
        if (material && material->transparent) continue;
        DrawMesh meshes[MeshLibrary::kMaxSources];
        const int count = MeshesOf(*r, meshes);
        for (int i = 0; i < count; ++i) {
            const DrawMesh& d = meshes[i];
            const float radius = d.Radius();
            // A dynamic mesh above the radius limit casts nothing, however close it is.
            if (radius > StaticBatches::kMaxCasterRadius || !light.Sees(d.Centre(), radius))
                continue;
            glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(d.model));
            glUniform1f(turn, d.turn);
            DrawCounted(*d.mesh);
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::Impl::DrawSky(const CameraView& v) {
    const engine::Material* skybox = settings_->skybox.Get();
    const engine::Material& sky = skybox ? *skybox : defaultSky_;
    glEnable(GL_DEPTH_TEST);
    // A sky drawn at the farthest depth, 1, still passes where the cleared depth is 1; GL_LESS
    // would reject it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    skyProgram_->Use();
    const glm::mat4 inverse = glm::inverse(v.viewProjection);
    glUniformMatrix4fv(sky_->inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(sky_->cameraPosition, 1, glm::value_ptr(v.position));
    glUniform3fv(sky_->top, 1, glm::value_ptr(glm::vec3(sky.color)));
    // The horizon takes the fog's colour, so that meshes Visible drops past the fog's end vanish
    // without an edge.
    glUniform3fv(sky_->horizon, 1, glm::value_ptr(glm::vec3(settings_->fogColor)));
    glUniform3fv(sky_->towardSun, 1, glm::value_ptr(towardSun_));
    glUniform3fv(sky_->sunColor, 1, glm::value_ptr(sunColor_));
    // The sky material's noise pattern switches the clouds on, and its texture scale and offset
    // then place them.
    glUniform1i(sky_->clouds, sky.pattern == engine::MaterialPattern::Noise ? 1 : 0);
    glUniform2fv(sky_->cloudScale, 1, glm::value_ptr(sky.textureScale));
    glUniform2fv(sky_->cloudOffset, 1, glm::value_ptr(sky.textureOffset));
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(1);
    glDepthMask(GL_TRUE);
}

// The program that `u` belongs to must be in use, because glUniform writes to the current program
// whatever `u` says.
void Renderer::Impl::SetMeshFrame(const MeshUniforms& u, const CameraView& v, bool shadows,
                                  const glm::mat4& shadowViewProjection, float specular) {
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(v.viewProjection));
    glUniformMatrix4fv(u.shadowViewProjection, 1, GL_FALSE, glm::value_ptr(shadowViewProjection));
    glUniform3fv(u.towardSun, 1, glm::value_ptr(towardSun_));
    glUniform3fv(u.sunColor, 1, glm::value_ptr(sunColor_));
    glUniform3fv(u.ambient, 1, glm::value_ptr(glm::vec3(settings_->ambientColor)));
    glUniform1i(u.shadows, shadows ? 1 : 0);
    glUniform1f(u.shadowTexel, 1.0f / static_cast<float>(shadowMap_->resolution()));
    glUniform1f(u.specular, specular);
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(v.position));
    glUniform3fv(u.fogColor, 1, glm::value_ptr(glm::vec3(settings_->fogColor)));
    glUniform2fv(u.fog, 1, glm::value_ptr(v.fog));
    glUniform1i(u.pointCount, pointCount_);
    // The arrays are sent from their first element on, and entries past the count are left over
    // from another camera.
    if (pointCount_ > 0) {
        glUniform4fv(u.pointPositionRange, pointCount_, glm::value_ptr(pointPositions_[0]));
        glUniform3fv(u.pointColor, pointCount_, glm::value_ptr(pointColours_[0]));
    }
}

void Renderer::Impl::UseMeshProgram(bool vertexLit) {
    (vertexLit ? vertexLitProgram_ : meshProgram_)->Use();
    // Program and uniform locations must change together. Each program keeps its own uniform
    // values, so what SetMeshFrame sent survives a switch, while model and material have to be
    // sent again.
    meshUniforms_ = vertexLit ? vertexLit_.get() : mesh_.get();
}

// Draws the solid meshes and queues the see-through dynamic ones for DrawTransparent. It also
// chooses the camera's point lights and prepares both mesh programs for the passes after it.
void Renderer::Impl::DrawOpaque(const CameraView& v, bool shadows,
                                const glm::mat4& shadowViewProjection, bool vertexLit) {
    // The point lights nearest the camera.
    const engine::Light* nearest[kMaxPointLights];
    float distances[kMaxPointLights];
    int count = 0;
    for (const engine::Light* l : scan_.pointLights) {
        // Measured to the edge of the light's reach, and negative inside it. A light 30 away with
        // range 25 scores 5 and goes before one 10 away with range 2, which scores 8.
        const float d = glm::distance(l->transform().position(), v.position) - l->range;
        // While there is room a light takes a new slot at the end. Once the list is full it must
        // beat the last entry, whose slot it then takes over.
        int at = count < kMaxPointLights ? count++ : kMaxPointLights;
        if (at == kMaxPointLights && d >= distances[kMaxPointLights - 1]) continue;
        if (at == kMaxPointLights) at = kMaxPointLights - 1;
        // Moves farther lights up to keep the list sorted: with 2, 5 and 9 present, a 4 shifts 9
        // and 5 and lands in slot 1.
        for (; at > 0 && distances[at - 1] > d; --at) {
            nearest[at] = nearest[at - 1];
            distances[at] = distances[at - 1];
        }
        nearest[at] = l;
        distances[at] = d;
    }
    pointCount_ = count;
    for (int i = 0; i < count; ++i) {
        // The range is kept above zero, so a light of range 0 is sent as 0.01.
        pointPositions_[i] =
            glm::vec4(nearest[i]->transform().position(), std::max(nearest[i]->range, 0.01f));
        pointColours_[i] = glm::vec3(nearest[i]->color) * nearest[i]->intensity;
    }
    // Both programs get the camera's values whichever draws first, as a frame can switch to the
    // vertex-lit one for far batches, and DrawTransparent uses the other even for a vertex-lit
    // camera.
    UseMeshProgram(true);
    SetMeshFrame(*vertexLit_, v, false, shadowViewProjection, 0.0f);
    UseMeshProgram(false);
    SetMeshFrame(*mesh_, v, shadows, shadowViewProjection, vertexLit ? 0.0f : kSpecular);
    shadowMap_->BindTexture(kShadowUnit);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Triangles are clockwise seen from their front.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    // Nearest first, so that the depth test spares the shading of what lies behind: the moving
    // meshes (the train the camera follows) first, then the scenery by distance.
    UseMeshProgram(vertexLit);
    transparent_.clear();
    for (const engine::MeshRenderer* r : scan_.dynamicMeshes) {
        const engine::Material* material = r->material.Get();
        const bool transparent = material && material->transparent;
        DrawMesh meshes[MeshLibrary::kMaxSources];
        const int count = MeshesOf(*r, meshes);
        for (int i = 0; i < count; ++i) {
            const DrawMesh& d = meshes[i];
            if (!Visible(v, d.Centre(), d.Radius())) continue;
            if (transparent) {
                // The material and matrix are stored along, because drawing happens later, in an
                // order not known yet.
                transparent_.push_back(
                    {glm::distance(d.Centre(), v.position), material, d.mesh, d.model, d.turn});
                continue;
            }
            SetMaterial(material);
            SetModel(d.model, d.turn);
            DrawCounted(*d.mesh);
        }
    }

    nearestStatics_.clear();
    for (const StaticBatches::Batch& b : statics_.batches()) {
        const engine::Material* material = b.hasMaterial ? b.material.Get() : nullptr;
        // A batch that had a material which no longer exists is skipped, whereas a batch that
        // never had one is drawn with the default.
        if (b.hasMaterial && !material) continue;
        if (material && material->transparent) continue;
        const Bounds& bounds = b.mesh.bounds();
        if (!Visible(v, bounds.centre, bounds.radius)) continue;
        // The distance to the near side of the bounding sphere; it is negative when the camera is
        // inside, which puts that batch first.
        nearestStatics_.push_back({glm::distance(v.position, bounds.centre) - bounds.radius, &b});
    }
    std::sort(nearestStatics_.begin(), nearestStatics_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    bool lodSwitched = false;
    // One identity matrix serves all batches, since their vertices are in world space.
    SetModel(glm::mat4(1.0f));
    for (const auto& [distance, batch] : nearestStatics_) {
        const bool far = distance > kFarDetailDistance;
        // Past the far distance software GL lights per vertex: no shadow reaches there.
        if (far && farVertexLit_ && !vertexLit && !lodSwitched) {
            // The list is sorted by distance, so once one batch is far the rest are too: one
            // switch is enough and there is no way back.
            lodSwitched = true;
            UseMeshProgram(true);
            // The vertex-lit program has a model uniform of its own, which the call before the
            // loop did not reach.
            SetModel(glm::mat4(1.0f));
        }
        SetMaterial(batch->hasMaterial ? batch->material.Get() : nullptr);
        // A batch without a far mesh is drawn in full at any distance.
        DrawCounted(far && !batch->far.empty() ? batch->far : batch->mesh);
    }
}

// Completes the list that DrawOpaque began, so it must run after it and for the same camera.
void Renderer::Impl::DrawTransparent(const CameraView& v) {
    // See-through meshes, farthest first.
    for (const StaticBatches::Batch& b : statics_.batches()) {
        const engine::Material* material = b.material.Get();
        if (material && material->transparent &&
            Visible(v, b.mesh.bounds().centre, b.mesh.bounds().radius))
            transparent_.push_back({glm::distance(b.mesh.bounds().centre, v.position), material,
                                    &b.mesh, glm::mat4(1.0f), 0.0f});
    }
    if (transparent_.empty()) return;
    // Makes the mesh program current again, since the sky or the far batches may have left another
    // one in use.
    UseMeshProgram(false);
    glEnable(GL_DEPTH_TEST);
    // The sky pass turned culling off. The winding set in DrawOpaque still holds.
    glEnable(GL_CULL_FACE);
    // Blending depends on order: a nearer pane must go over what is already behind it. Meshes are
    // ordered by their centres as a whole, not triangle by triangle.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Transparent& a, const Transparent& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    // Colour mixes by the source's alpha, while alpha itself adds up: 0.5 over a solid 1 gives 0.5
    // + 1 * 0.5 = 1. With the colour's factors it would sink to 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through meshes are hidden by solid ones but write no depth, so they cannot hide each
    // other or the effects drawn later.
    glDepthMask(GL_FALSE);
    for (const Transparent& t : transparent_) {
        SetMaterial(t.material);
        SetModel(t.model, t.turn);
        DrawCounted(*t.mesh);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// `shape` selects what is drawn: 0 for lines, 1 for particles, 2 for glows. The blend function,
// depth test and depth mask are left to the caller.
void Renderer::Impl::UseEffectProgram(const CameraView& v, int shape) {
    effectProgram_->Use();
    const EffectUniforms& u = *effect_;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(v.viewProjection));
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(v.position));
    glUniform2fv(u.fog, 1, glm::value_ptr(v.fog));
    glUniform3fv(u.fogColor, 1, glm::value_ptr(glm::vec3(settings_->fogColor)));
    glUniform1i(u.shape, shape);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

// Collects lines and particles in one vertex list, lines first, and draws the two parts with
// different shapes and depth writing.
void Renderer::Impl::DrawEffects(const CameraView& v) {
    effectVertices_.clear();
    for (const engine::LineRenderer* line : scan_.lines) {
        if (line->useWorldSpace) {
            AppendBand(effectVertices_, line->positions, line->width, line->color, v.position);
            continue;
        }
        // Points in the object's space are moved to world space first; the width is passed on as
        // it is, without the object's scale.
        const glm::mat4 m = line->transform().localToWorldMatrix();
        linePoints_.clear();
        for (const glm::vec3& p : line->positions)
            linePoints_.push_back(glm::vec3(m * glm::vec4(p, 1.0f)));
        AppendBand(effectVertices_, linePoints_, line->width, line->color, v.position);
    }
    const size_t lineEnd = effectVertices_.size();
    // projection[1][1] is one over the tangent of half the field of view. At 60 degrees the result
    // is 2 * 0.577, so 1.155 metres are visible one metre ahead.
    const float viewHeightPerMetre = 2.0f / v.projection[1][1];
    const float aspect = static_cast<float>(v.viewport.z) / static_cast<float>(v.viewport.w);
    // The smoke's puffs together cover at most kSmokeScreens views' worth of pixels: past it
    // every puff is drawn smaller by the same share, so that nothing flickers.
    float covered = 0.0f;
    for (const engine::ParticleSystem* system : scan_.particleSystems)
        for (const Particle& p : particles_.ParticlesOf(*system)) {
            const ParticleSprite s =
                SpriteInView(p, v.position, v.forward, viewHeightPerMetre, v.nearPlane);
            // The same limit stands in the second loop, so that the puffs counted here are the
            // ones drawn. It also drops those behind the near plane, which keeps the division
            // below from meeting a zero distance.
            if (!(s.alpha > 0.002f)) continue;
            const float share =
                s.size / (glm::dot(p.position - v.position, v.forward) * viewHeightPerMetre);
            // `share` is the puff's part of the view's height, and dividing by the aspect gives
            // its part of the width. A share of 0.1 at aspect 2 covers 0.01 / 2, or half a percent
            // of the view.
            covered += share * share / aspect;
        }
    // Area grows with the square of the size, hence the root: puffs covering 6 views get sqrt(1.5
    // / 6) = 0.5, which halves their size and quarters their area.
    const float shrink = covered > kSmokeScreens ? std::sqrt(kSmokeScreens / covered) : 1.0f;
    for (const engine::ParticleSystem* system : scan_.particleSystems)
        for (const Particle& p : particles_.ParticlesOf(*system)) {
            const ParticleSprite s =
                SpriteInView(p, v.position, v.forward, viewHeightPerMetre, v.nearPlane);
            if (s.alpha > 0.002f)
                AppendSprite(effectVertices_, p.position, s.size * shrink,
                             {glm::vec3(p.color), s.alpha}, v.right, v.up);
        }
    if (effectVertices_.empty()) return;

    const std::span<const EffectVertex> all(effectVertices_);
    glEnable(GL_DEPTH_TEST);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Lines go first and write depth, so that they hide the smoke behind them.
    if (lineEnd > 0) {
        UseEffectProgram(v, 0);
        effects_->Draw(all.first(lineEnd));
        CountDraw(static_cast<int>(lineEnd / 3));
    }
    if (all.size() > lineEnd) {
        // Particles blend over each other and write no depth.
        UseEffectProgram(v, 1);
        glDepthMask(GL_FALSE);
        effects_->Draw(all.subspan(lineEnd));
        CountDraw(static_cast<int>((all.size() - lineEnd) / 3));
        glDepthMask(GL_TRUE);
    }
    glDisable(GL_BLEND);
}

void Renderer::Impl::DrawFlares(const CameraView& v) {
    effectVertices_.clear();
    // A glow keeps its share of the screen at any distance: its size grows with the distance.
    const float perMetre = 2.0f / v.projection[1][1];
    for (const engine::LensFlare* flare : scan_.flares) {
        // Written as a negation so that a NaN brightness is skipped along with zero and negative
        // ones.
        if (!(flare->brightness > 0.0f)) continue;
        const glm::vec3 p = flare->transform().position();
        // Depth along the view direction rather than the straight distance, because that is what
        // perspective divides by.
        const float distance = glm::dot(p - v.position, v.forward);
        if (distance <= v.nearPlane) continue;
        // The glow's share of the view's height is 0.08 times its brightness: 16% at brightness 2,
        // and at most 80%, from brightness 10 on.
        const float size =
            kFlareScreenShare * std::min(flare->brightness, 10.0f) * distance * perMetre;
        // Below brightness 1 a glow fades as well as shrinks: at 0.5 it has half the alpha and 4%
        // of the height.
        AppendSprite(effectVertices_, p, size,
                     flare->color * glm::vec4(1, 1, 1, std::min(flare->brightness, 1.0f)), v.right,
                     v.up);
    }
    if (effectVertices_.empty()) return;

    // Glows read the scene's depth at their centre: copy it, since the target's own depth
    // cannot be read while it is drawn to.
    const glm::ivec4& vp = v.viewport;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_->depthCopyFramebuffer);
    // Copies just this camera's rectangle to the same place. Depth can only be blitted with
    // GL_NEAREST.
    glBlitFramebuffer(vp.x, vp.y, vp.x + vp.z, vp.y + vp.w, vp.x, vp.y, vp.x + vp.z, vp.y + vp.w,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // Both framebuffer bindings were changed for the copy, and the glows must land in the scene
    // picture.
    glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer);
    glActiveTexture(GL_TEXTURE0 + kDepthUnit);
    glBindTexture(GL_TEXTURE_2D, target_->depthCopy);

    UseEffectProgram(v, 2);
    glUniform4f(effect_->viewport, static_cast<float>(vp.x), static_cast<float>(vp.y),
                static_cast<float>(vp.z), static_cast<float>(vp.w));
    glUniform2f(effect_->nearFar, v.nearPlane, v.farPlane);
    // A glow is judged by the depth at its centre, so the depth test is off; otherwise nearby
    // geometry would cut pieces out of it.
    glDisable(GL_DEPTH_TEST);
    // Light is added to the picture, and as sums do not depend on order, the glows need no
    // sorting.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    effects_->Draw(effectVertices_);
    CountDraw(static_cast<int>(effectVertices_.size() / 3));
    glDisable(GL_BLEND);
}

// Reads the window's framebuffer, not the offscreen picture, so the UI is included. Call it after
// Draw and before the buffers are swapped, when the contents are still defined.
void Renderer::Impl::ReadPixels(glm::ivec2 size, std::vector<std::uint8_t>& rgba) const {
    const auto w = static_cast<size_t>(size.x), h = static_cast<size_t>(size.y);
    rgba.resize(w * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Rows then follow each other without padding, as the strides of w * 4 below assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // OpenGL's rows run from the bottom.
    std::vector<std::uint8_t> row(w * 4);
    // Swaps rows from the outside in. With a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places, and row 2 stays.
    for (size_t y = 0; y < h / 2; ++y) {
        std::uint8_t* a = &rgba[y * w * 4];
        std::uint8_t* b = &rgba[(h - 1 - y) * w * 4];
        std::memcpy(row.data(), a, w * 4);
        std::memcpy(a, b, w * 4);
        std::memcpy(b, row.data(), w * 4);
    }
}

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
// Defaulted here, where Impl is a complete type, because unique_ptr cannot delete an incomplete
// one.
Renderer::~Renderer() = default;

void Renderer::Draw(engine::World& world, glm::ivec2 size) {
    impl_->Draw(world, size);
}

void Renderer::ReadPixels(glm::ivec2 size, std::vector<std::uint8_t>& rgba) const {
    impl_->ReadPixels(size, rgba);
}

// The reference points into Impl and is good for as long as the Renderer lives; the next Draw
// updates what it refers to.
const StaticBatches& Renderer::staticBatches() const {
    return impl_->staticBatches();
}

const Renderer::FrameStats& Renderer::lastFrame() const {
    return impl_->lastFrame();
}

}  // namespace trackside::render
