/*
 * Holds the GLSL 3.30 source of the render programs as string constants, in vertex and fragment
 * pairs whose out and in variables must agree in name and type. The macros are pieces of GLSL
 * joined into those strings, so their order counts: the noise functions and the vUv and vColor
 * inputs have to stand before the surface piece that uses them. Mesh and depth vertices share one
 * turning function, which keeps a moving part and its shadow in step. Mesh, sky and effect colours
 * form the scene, the final pass reads a scene texture and smooths its edges, and the UI pair
 * works straight in window pixels.
 */
#include "render/Shaders.h"

// Value noise shared by the material patterns and the clouds.
#define TRACKSIDE_NOISE_GLSL                                                                      \
    "float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }\n"        \
    "float valueNoise(vec2 p) {\n"                                                                \
    "    vec2 i = floor(p); vec2 f = fract(p); vec2 u = f * f * (3.0 - 2.0 * f);\n"               \
    "    return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + " \
    "vec2(1, 1)), u.x), u.y);\n"                                                                  \
    "}\n"                                                                                         \
    "float fbm(vec2 p) { return 0.5 * valueNoise(p) + 0.25 * valueNoise(p * 2.03) + 0.125 * "     \
    "valueNoise(p * 4.01) + 0.0625 * valueNoise(p * 8.07); }\n"

// Wheels turn about their axle (along X), coupling rods go round their crank, level.
#define TRACKSIDE_TURN_GLSL                                                                       \
    "vec3 Turned(vec3 p, vec4 turn, float angle) {\n"                                             \
    "    float c = cos(angle), s = sin(angle);\n"                                                 \
    "    if (turn.w < 0.0) { vec3 d = p - turn.xyz; return turn.xyz + vec3(d.x, d.y * c - d.z * " \
    "s, d.y * s + d.z * c); }\n"                                                                  \
    "    if (turn.w > 0.0) return p + vec3(0.0, -s, c - 1.0) * turn.w;\n"                         \
    "    return p;\n"                                                                             \
    "}\n"                                                                                         \
    "vec3 TurnedNormal(vec3 n, vec4 turn, float angle) {\n"                                       \
    "    if (turn.w >= 0.0) return n;\n"                                                          \
    "    float c = cos(angle), s = sin(angle);\n"                                                 \
    "    return vec3(n.x, n.y * c - n.z * s, n.y * s + n.z * c);\n"                               \
    "}\n"

// A material's surface colour: its pattern, or for the terrain grass, dirt and rock by slope.
#define TRACKSIDE_SURFACE_GLSL                                                                     \
    "uniform vec4 uColor;\n"                                                                       \
    "uniform int uPattern;\n"                                                                      \
    "uniform vec2 uTextureScale;\n"                                                                \
    "uniform vec2 uTextureOffset;\n"                                                               \
    "float Pattern(vec2 uv) {\n"                                                                   \
    "    if (uPattern == 1) { vec2 c = floor(uv); return mod(c.x + c.y, 2.0) < 0.5 ? 1.0 : 0.72; " \
    "}\n"                                                                                          \
    "    if (uPattern == 2) { return fract(uv.x) < 0.5 ? 1.0 : 0.72; }\n"                          \
    "    if (uPattern == 3) { return 0.72 + 0.28 * fbm(uv * 4.0); }\n"                             \
    "    return 1.0;\n"                                                                            \
    "}\n"                                                                                          \
    "\n"                                                                                           \
    "// Grass where the ground is level, dirt on slopes, rock on the steep parts; one noise "      \
    "breaks\n"                                                                                     \
    "// up both the colours and the borders between them.\n"                                       \
    "vec3 Terrain(vec3 grass, vec3 n, vec2 uv) {\n"                                                \
    "    // Two octaves: the ground covers most of the screen, and software GL pays per octave.\n" \
    "    float noise = 0.62 * valueNoise(uv * 4.0) + 0.38 * valueNoise(uv * 8.06);\n"              \
    "    float slope = 1.0 - clamp(n.y, 0.0, 1.0) + 0.2 * (noise - 0.5);\n"                        \
    "    vec3 c = grass * (0.72 + 0.28 * noise);\n"                                                \
    "    c = mix(c, vec3(0.46, 0.37, 0.26) * (0.8 + 0.4 * noise), smoothstep(0.3, 0.42, "          \
    "slope));\n"                                                                                   \
    "    return mix(c, vec3(0.5, 0.49, 0.47) * (0.75 + 0.5 * noise), smoothstep(0.52, 0.64, "      \
    "slope));\n"                                                                                   \
    "}\n"                                                                                          \
    "vec3 Surface(vec3 n) {\n"                                                                     \
    "    vec2 uv = vUv * uTextureScale + uTextureOffset;\n"                                        \
    "    vec3 base = uColor.rgb * vColor.rgb;\n"                                                   \
    "    return uPattern == 4 ? Terrain(base, n, uv) : base * Pattern(uv);\n"                      \
    "}\n"

// What a mesh vertex brings and where it goes.
#define TRACKSIDE_MESH_INPUT_GLSL               \
    "layout(location = 0) in vec3 aPosition;\n" \
    "layout(location = 1) in vec3 aNormal;\n"   \
    "layout(location = 2) in vec2 aUv;\n"       \
    "layout(location = 3) in vec4 aColor;\n"    \
    "layout(location = 4) in vec4 aTurn;\n"     \
    "uniform mat4 uModel;\n"                    \
    "uniform mat3 uNormalMatrix;\n"             \
    "uniform float uTurn;\n"                    \
    "uniform mat4 uViewProjection;\n"

// Lamps near a point and the fog over the distance to the camera, per pixel or per vertex.
#define TRACKSIDE_LIGHTS_GLSL                                                                  \
    "uniform vec3 uCameraPosition;\n"                                                          \
    "uniform vec2 uFog;\n"                                                                     \
    "uniform int uPointCount;\n"                                                               \
    "uniform vec4 uPointPositionRange[8];\n"                                                   \
    "uniform vec3 uPointColor[8];\n"                                                           \
    "vec3 PointLight(vec3 n, vec3 p) {\n"                                                      \
    "    vec3 light = vec3(0.0);\n"                                                            \
    "    for (int i = 0; i < uPointCount; ++i) {\n"                                            \
    "        vec3 d = uPointPositionRange[i].xyz - p;\n"                                       \
    "        float dist = length(d);\n"                                                        \
    "        float fade = clamp(1.0 - dist / uPointPositionRange[i].w, 0.0, 1.0);\n"           \
    "        light += uPointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * fade * fade;\n" \
    "    }\n"                                                                                  \
    "    return light;\n"                                                                      \
    "}\n"                                                                                      \
    "float FogAt(vec3 p) {\n"                                                                  \
    "    return uFog.y > uFog.x ? clamp((distance(p, uCameraPosition) - uFog.x) / (uFog.y - "  \
    "uFog.x), 0.0, 1.0) : 0.0;\n"                                                              \
    "}\n"

namespace trackside::render::shaders {

// The turn is applied in model space, before uModel, and the sign of aTurn.w picks its kind:
// negative rotates about the point aTurn.xyz, positive shifts the vertex round a circle of radius
// w without tilting it, zero leaves it. With w = 0.5 and a quarter turn, c = 0 and s = 1, so the
// vertex moves by (0, -0.5, -0.5); at angle 0 it stays where it was modelled. vShadow is mapped
// from -1..1 to 0..1 and divided by w here, so its interpolation across a triangle is exact only
// while s.w is constant, as with an orthographic shadow matrix.
const char* const kMeshVertex =
    "#version 330 core\n" TRACKSIDE_TURN_GLSL TRACKSIDE_MESH_INPUT_GLSL R"(
uniform mat4 uShadowViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vShadow;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(Turned(aPosition, aTurn, uTurn), 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * TurnedNormal(aNormal, aTurn, uTurn);
    vUv = aUv;
    vColor = aColor;
    vec4 s = uShadowViewProjection * world;
    vShadow = s.xyz / s.w * 0.5 + 0.5;
    gl_Position = uViewProjection * world;
}
)";

// Sunlit gives full sun when shadows are off or the point lies outside the shadow map. Otherwise
// it pulls the compared depth toward the sun, by 1.5 texels on a surface facing the sun and up to
// 4.5 at a grazing angle, so that a surface does not shade itself; with uShadowTexel = 0.001 that
// is 0.0015 to 0.0045. Faces turned from the sun skip the lookup, and lit = 0 removes their
// highlight too. Shadow leaves ambient and lamp light alone. A lamp fades with the square, to a
// quarter at half its range, and uPointCount must not exceed the 8 array entries.
const char* const kMeshFragment = "#version 330 core\n" TRACKSIDE_NOISE_GLSL R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vShadow;
in vec4 vColor;
)" TRACKSIDE_SURFACE_GLSL R"(
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform bool uShadows;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform bool uWideShadowEdges;
uniform float uSpecular;
uniform vec3 uFogColor;
)" TRACKSIDE_LIGHTS_GLSL R"(
out vec4 fragColor;

float Sunlit(vec3 n) {
    if (!uShadows || any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
    float slope = 1.0 - clamp(dot(n, uTowardSun), 0.0, 1.0);
    float z = vShadow.z - uShadowTexel * (1.5 + 3.0 * slope);
    // One filtered tap on software GL: an edge one texel wide.
    if (!uWideShadowEdges) return texture(uShadowMap, vec3(vShadow.xy, z));
    // Four filtered taps: a soft edge about two texels wide.
    vec2 o = vec2(0.75 * uShadowTexel, 0.25 * uShadowTexel);
    return 0.25 * (texture(uShadowMap, vec3(vShadow.xy + o, z)) + texture(uShadowMap, vec3(vShadow.xy - o, z)) +
                   texture(uShadowMap, vec3(vShadow.xy + vec2(-o.y, o.x), z)) + texture(uShadowMap, vec3(vShadow.xy + vec2(o.y, -o.x), z)));
}

void main() {
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 base = Surface(n);
    vec3 toCamera = normalize(uCameraPosition - vWorld);
    float sun = max(dot(n, uTowardSun), 0.0);
    vec3 light = uAmbient * (0.75 + 0.25 * n.y);
    float lit = sun > 0.0 ? Sunlit(n) : 0.0;
    light += uSunColor * sun * lit;
    vec3 shine = uSunColor * uSpecular * lit * pow(max(dot(n, normalize(uTowardSun + toCamera)), 0.0), 32.0);
    light += PointLight(n, vWorld);
    vec3 colour = base * light + shine;
    fragColor = vec4(mix(colour, uFogColor, FogAt(vWorld)), uColor.a * vColor.a);
}
)";

// Does the lighting and fog of kMeshFragment once per vertex, without shadow or highlight, and
// lets the rasteriser blend the results. How well a lamp shows therefore depends on how finely the
// mesh is divided: one whose range reaches no vertex adds nothing, even over the middle of a large
// triangle. Facing is known only in the fragment stage, so vLight belongs to the side the normal
// points to.
const char* const kVertexLitVertex =
    "#version 330 core\n" TRACKSIDE_TURN_GLSL TRACKSIDE_MESH_INPUT_GLSL TRACKSIDE_LIGHTS_GLSL R"(
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vLight;
out float vFog;
void main() {
    vec4 world = uModel * vec4(Turned(aPosition, aTurn, uTurn), 1.0);
    vec3 n = normalize(uNormalMatrix * TurnedNormal(aNormal, aTurn, uTurn));
    vNormal = n;
    vUv = aUv;
    vColor = aColor;
    vLight = uAmbient * (0.75 + 0.25 * n.y) + uSunColor * max(dot(n, uTowardSun), 0.0) +
             PointLight(n, world.xyz);
    vFog = FogAt(world.xyz);
    gl_Position = uViewProjection * world;
}
)";

// The pattern is still worked out per pixel, so it stays sharp however coarse the lighting is. The
// normal matters here only to the terrain, through slope = 1 - n.y, which the noise shifts by up
// to 0.1 either way. At middle noise, n.y = 0.8 gives 0.2 and stays grass, 0.64 gives 0.36 and is
// half dirt, and 0.3 gives 0.7, past the 0.64 where rock is complete.
const char* const kVertexLitFragment = "#version 330 core\n" TRACKSIDE_NOISE_GLSL R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vLight;
in float vFog;
)" TRACKSIDE_SURFACE_GLSL R"(
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec3 colour = Surface(gl_FrontFacing ? vNormal : -vNormal) * vLight;
    fragColor = vec4(mix(colour, uFogColor, vFog), uColor.a * vColor.a);
}
)";

// Reads position and turn from the same attribute locations as the mesh shaders, so the same
// vertex arrays serve both. When it fills the shadow map, uViewProjection has to be the matrix
// that kMeshVertex receives as uShadowViewProjection, or the lookups land in the wrong place. The
// matrices are multiplied in another grouping than in kMeshVertex, so depths from the two need not
// match to the last bit and an equal-depth test between them cannot be relied on.
const char* const kDepthVertex = "#version 330 core\n" TRACKSIDE_TURN_GLSL R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aTurn;
uniform mat4 uModel;
uniform float uTurn;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(Turned(aPosition, aTurn, uTurn), 1.0); }
)";

// The depth is written from gl_Position without any output here, so no colour target is needed.
// Nothing is discarded and no alpha is read: a see-through surface drawn with it leaves the same
// depth as a solid one.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// Builds one triangle from gl_VertexID, with corners (-1,-1), (3,-1) and (-1,3), which covers the
// viewport without a diagonal seam or any vertex attributes; the core profile still wants a vertex
// array bound. With z equal to w the depth is exactly 1, the far plane, so over a buffer cleared
// to 1 the depth test must let equal values pass.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = "#version 330 core\n" TRACKSIDE_NOISE_GLSL R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform bool uClouds;
uniform vec2 uCloudScale;
uniform vec2 uCloudOffset;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 sky = mix(uHorizon, uTop, pow(up, 0.6));
    if (dir.y < 0.0) sky = mix(uHorizon, uHorizon * 0.85, clamp(-dir.y * 4.0, 0.0, 1.0));
    float toSun = max(dot(dir, uTowardSun), 0.0);
    sky += uSunColor * (pow(toSun, 600.0) * 2.0 + pow(toSun, 12.0) * 0.15);
    if (uClouds && dir.y > 0.0) {
        vec2 uv = dir.xz / (dir.y + 0.12) * 0.35 * uCloudScale + uCloudOffset;
        float cover = smoothstep(0.45, 0.75, fbm(uv)) * smoothstep(0.0, 0.25, dir.y);
        sky = mix(sky, vec3(1.0), cover * 0.85);
    }
    fragColor = vec4(sky, 1.0);
}
)";

// For shape 2 the centre, not the corner, is tested against the scene's depth, so a quad whose
// vertices share aCentre appears or vanishes as a whole. EyeDepth turns window depth back into
// distance, giving uNearFar.x at 0 and uNearFar.y at 1, because the tolerance of 0.5 is in world
// units: a centre up to that far behind a surface still shows. The inside test keeps texelFetch
// within the viewport and rejects centres behind the camera. Fog fades the glow's alpha here since
// its fragment branch returns before the fog mix. A fog end not beyond its start means no fog.
const char* const kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aCentre;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uFog;
uniform int uShape;
uniform sampler2D uSceneDepth;
uniform vec4 uViewport;
uniform vec2 uNearFar;
out vec2 vUv;
out vec4 vColor;
out float vFog;

float EyeDepth(float windowDepth) {
    float z = windowDepth * 2.0 - 1.0;
    return 2.0 * uNearFar.x * uNearFar.y / (uNearFar.y + uNearFar.x - z * (uNearFar.y - uNearFar.x));
}

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    float dist = distance(aPosition, uCameraPosition);
    vFog = uFog.y > uFog.x ? clamp((dist - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) : 0.0;
    if (uShape == 2) {
        vec4 c = uViewProjection * vec4(aCentre, 1.0);
        vec3 ndc = c.xyz / c.w;
        bool inside = c.w > 0.0 && all(lessThan(abs(ndc.xy), vec2(1.0)));
        float visible = 0.0;
        if (inside) {
            ivec2 pixel = ivec2(uViewport.xy + (ndc.xy * 0.5 + 0.5) * uViewport.zw);
            float scene = EyeDepth(texelFetch(uSceneDepth, pixel, 0).r);
            visible = EyeDepth(ndc.z * 0.5 + 0.5) <= scene + 0.5 ? 1.0 : 0.0;
        }
        vColor.a *= visible * (1.0 - vFog);
    }
}
)";

// r is 0 at the quad's centre and 1 at the middle of its sides. A puff's alpha falls as the square
// of 1 - r * r, so at r = 0.5 it keeps 0.5625 and at the rim it is 0 with no visible edge. A glow
// adds a small bright core, gone by r = 0.14, to a wide halo, so its alpha can pass 1 before the
// target limits it. Other shapes keep the vertex colour as it is. Alpha up to 0.004, about one
// step of an 8-bit channel, is dropped.
const char* const kEffectFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vFog;
uniform int uShape;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    float r = length(vUv * 2.0 - 1.0);
    // Particles: a soft round puff, densest at its centre and gone at its rim.
    if (uShape == 1) {
        float fall = max(1.0 - r * r, 0.0);
        c.a *= fall * fall;
    }
    if (uShape == 2) {
        c.a *= exp(-r * r * 5.0) + 0.6 * (1.0 - smoothstep(0.08, 0.14, r));
        fragColor = c;
        return;
    }
    if (c.a <= 0.004) discard;
    fragColor = vec4(mix(c.rgb, uFogColor, vFog), c.a);
}
)";

// Uses the same oversized triangle as kSkyVertex, so vUv runs to 2 at the far corners but covers
// exactly 0 to 1 over the viewport. Its depth is in the middle of the range, not at the far plane,
// so a depth test against an already filled buffer would cut holes in the picture.
const char* const kFinalVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// uSourceTexel must be one over the size of uScene, which may differ from the target's size. With
// a width of 100 and vUv.x = 0.31, at.x is 30.5: texels 30 and 31 mix half and half. The clamp is
// needed because texelFetch ignores the wrap mode. An edge counts from a contrast of 0.1 at hi =
// 0.8, and never below 0.04. dir runs along the edge, at most 6 texels per axis, and reduce keeps
// its divisor above zero. The wider blend b is dropped for a when its brightness leaves the lo to
// hi range, a sign that it reached across something else.
const char* const kFinalFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uSourceTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    // The four texels around the pixel's centre, read once: the linear filter's colour and the
    // edge test both come from them (software GL pays for every filtered read).
    vec2 at = vUv / uSourceTexel - 0.5;
    ivec2 c = ivec2(floor(at));
    vec2 f = at - vec2(c);
    ivec2 last = textureSize(uScene, 0) - 1;
    vec3 nw = texelFetch(uScene, clamp(c, ivec2(0), last), 0).rgb;
    vec3 ne = texelFetch(uScene, clamp(c + ivec2(1, 0), ivec2(0), last), 0).rgb;
    vec3 sw = texelFetch(uScene, clamp(c + ivec2(0, 1), ivec2(0), last), 0).rgb;
    vec3 se = texelFetch(uScene, clamp(c + ivec2(1, 1), ivec2(0), last), 0).rgb;
    vec3 m = mix(mix(nw, ne, f.x), mix(sw, se, f.x), f.y);
    float lm = Luma(m), lnw = Luma(nw), lne = Luma(ne), lsw = Luma(sw), lse = Luma(se);
    float lo = min(lm, min(min(lnw, lne), min(lsw, lse)));
    float hi = max(lm, max(max(lnw, lne), max(lsw, lse)));
    // Flat areas keep their colour; only edges with contrast are smoothed.
    if (hi - lo < max(0.04, hi * 0.125)) { fragColor = vec4(m, 1.0); return; }
    vec2 dir = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
    float reduce = max((lnw + lne + lsw + lse) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -6.0, 6.0) * uSourceTexel;
    vec3 a = 0.5 * (texture(uScene, vUv - dir / 6.0).rgb + texture(uScene, vUv + dir / 6.0).rgb);
    vec3 b = 0.5 * a + 0.25 * (texture(uScene, vUv - dir * 0.5).rgb + texture(uScene, vUv + dir * 0.5).rgb);
    float lb = Luma(b);
    fragColor = vec4(lb < lo || lb > hi ? a : b, 1.0);
}
)";

// Positions are window pixels counted from the bottom left: at a width of 800, x = 200 becomes
// -0.5. Depth is constant, so what overlaps is settled by drawing order. aKind arrives as floats;
// adding 0.5 before the cut to integers makes 1.9999 a 2. As vKind is flat, it comes from one
// vertex of the triangle, so the vertices of a quad must carry the same kind.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aSize;
layout(location = 5) in vec2 aKind;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec2 vSize;
flat out ivec2 vKind;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vSize = aSize;
    vKind = ivec2(aKind + 0.5);
}
)";

// vKind.x = 1 takes coverage from the atlas's red channel; otherwise vKind.y picks a shape, and an
// unlisted number fills the rectangle. Distances are in units of vSize, so edges are one pixel
// soft only if vSize is the drawn size in pixels. For a rounded 40 by 20 box, r is 3.5: the middle
// of the right side has distance 0 and coverage 0.5, while the corner lies 1.45 outside and is
// discarded. Shape 3 cuts an inner ellipse from shape 1, leaving a ring 30 percent of the smaller
// half axis wide. For shape 4, vLocal.y = 1 is the tip.
const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec2 vSize;
flat in ivec2 vKind;
uniform sampler2D uAtlas;
out vec4 fragColor;

// Coverage of a shape over the rectangle, from its distance to the edge in pixels.
float Edge(float pixels) { return clamp(0.5 - pixels, 0.0, 1.0); }

float Shape(int shape) {
    vec2 p = (vLocal - 0.5) * vSize;
    vec2 halfSize = vSize * 0.5;
    if (shape == 1 || shape == 3) {
        // An ellipse filling the rectangle: distance scaled by the smaller half axis.
        float d = (length(p / halfSize) - 1.0) * min(halfSize.x, halfSize.y);
        float outer = Edge(d);
        return shape == 1 ? outer : outer * (1.0 - Edge(d + min(halfSize.x, halfSize.y) * 0.3));
    }
    if (shape == 2) {
        float r = min(halfSize.x, halfSize.y) * 0.35;
        vec2 q = abs(p) - halfSize + r;
        return Edge(length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r);
    }
    if (shape == 4) {
        // Pointing up: the sides run from the bottom corners to the top middle.
        vec2 n = normalize(vec2(vSize.y, vSize.x * 0.5));
        float side = dot(vec2(abs(p.x), p.y - halfSize.y), n);
        return Edge(max(side, -p.y - halfSize.y));
    }
    return 1.0;
}

void main() {
    float a = vKind.x == 1 ? texture(uAtlas, vUv).r : Shape(vKind.y);
    if (a <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

}  // namespace trackside::render::shaders
