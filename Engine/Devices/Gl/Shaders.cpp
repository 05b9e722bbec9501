/*
 * Holds the GLSL for surfaces, the sky, soft shadow discs and the final picture, and the defines
 * that cut the surface shader to one form. Program adds the version line, so no source here has
 * one. Shading is done in linear light: vertex colours come already decoded by Linear, and only
 * the present shader encodes to sRGB itself. The attribute locations and uniform names are a
 * contract with the code that fills them, so both sides must change together.
 */
#include "Engine/Devices/Gl/Shaders.h"

#include "Engine/Core/Text.h"

namespace tavik::gl {

// MODE picks how a pixel is coloured. 0 is lit; 2 takes coverage from the distance field in
// u_mainTex, whatever MAIN_TEX says; 3 shows the plain colour without brightness, emission or fog.
// Any other value is unlit but still gets those three. FOG therefore changes nothing in modes 2
// and 3, and GRIME nothing in mode 2.
std::string SurfaceForm::Defines() const {
    // The counts also size the light arrays, which must be filled in the same order: with 1 sun, 2
    // lamps and 1 spot, index 0 is the sun, 1 and 2 the lamps and 3 the spot. With no lights the
    // arrays are left out, since GLSL has none of length zero. The flags become 0 or 1 because #if
    // needs numbers. For a lamp of range 10, the fourth part of its colour is 0.01, and at a
    // distance of 5 it gives (1 - 0.25) squared, or 0.56 of its light.
    return Format(
        "#define MODE {}\n#define SUNS {}\n#define LAMPS {}\n#define SPOTS {}\n#define MAIN_TEX {}\n"
        "#define DETAIL_TEX {}\n#define FOG {}\n#define GRIME {}\n",
        mode, suns, lamps, spots, int{mainTexture}, int{detailTexture}, int{fog}, int{grime});
}

// Locations 0 to 3 are those that Meshes sets up. The model matrix comes as four columns and the
// normal matrix as three, in attributes rather than uniforms, so that each instance in a draw can
// have its own. The normal is not unit length here; the fragment shader normalises it after
// interpolation. A pinned vertex gets a depth of 0, halfway between the near and far planes at -1
// and 1, while its place on the screen stays the same.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_model0;
layout(location = 5) in vec4 a_model1;
layout(location = 6) in vec4 a_model2;
layout(location = 7) in vec4 a_model3;
layout(location = 8) in vec3 a_normal0;
layout(location = 9) in vec3 a_normal1;
layout(location = 10) in vec3 a_normal2;

uniform mat4 u_viewProjection;
// The screen overlay sits just in front of the eye; it is kept from being cut by the near plane.
uniform int u_pinned;

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;

void main() {
    vec4 world = mat4(a_model0, a_model1, a_model2, a_model3) * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = mat3(a_normal0, a_normal1, a_normal2) * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * world;
    if (u_pinned != 0 && gl_Position.w > 0.0) gl_Position.z = 0.0;
}
)";

// Its form (SurfaceForm) is defined in front of it: each program does only what its
// surfaces need, for a software rasterizer runs both sides of every branch and every turn of a loop that
// it can see the end of.
const char* const kSurfaceFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;

layout(location = 0) out vec4 o_color;

uniform int u_blended;
uniform vec4 u_color;
uniform sampler2D u_mainTex;
uniform vec4 u_mainST;
uniform sampler2D u_detailTex;
uniform vec4 u_detailST;
uniform vec3 u_emission;
uniform float u_brightness;
uniform float u_metallic;
uniform float u_smoothness;
uniform float u_fade;
uniform vec2 u_grime;  // the smudges' size in metres, and how far from the middle they reach

uniform vec3 u_eye;
uniform vec3 u_skyAmbient;
uniform vec3 u_groundAmbient;
uniform vec4 u_fog;

#define LIGHTS (SUNS + LAMPS + SPOTS)
#if LIGHTS > 0
// Suns, then lamps, then spots.
uniform vec4 u_lightPosition[LIGHTS];   // xyz
uniform vec4 u_lightDirection[LIGHTS];  // where it shines, cosine of the cone's half angle
uniform vec4 u_lightColor[LIGHTS];      // colour times intensity, 1 / range squared
#endif

struct Surface {
    vec3 n, v, diffuse, specular;
    float shininess;
};

vec3 Shine(Surface s, vec3 l, vec3 light) {
    float facing = max(dot(s.n, l), 0.0);
    float highlight = pow(max(dot(s.n, normalize(l + s.v)), 0.0), s.shininess) * (s.shininess + 8.0) / 25.0;
    return (s.diffuse + s.specular * highlight) * light * facing;
}

#if LIGHTS > 0
// How much of a lamp's light reaches here, falling to nothing at its range; `l` is the way to it.
float Reach(int i, out vec3 l) {
    vec3 towards = u_lightPosition[i].xyz - v_world;
    float squared = dot(towards, towards);
    l = towards * inversesqrt(max(squared, 1e-8));
    float near = 1.0 - min(squared * u_lightColor[i].w, 1.0);
    return near * near;
}
#endif

vec3 Lit(vec3 base) {
    Surface s;
    s.n = normalize(v_normal);
    if (!gl_FrontFacing) s.n = -s.n;
    s.v = normalize(u_eye - v_world);
    s.diffuse = base * (1.0 - u_metallic);
    s.specular = mix(vec3(0.04), base, u_metallic);
    s.shininess = exp2(u_smoothness * 10.0 + 1.0);
    vec3 r = reflect(-s.v, s.n);
    vec3 color = s.diffuse * mix(u_groundAmbient, u_skyAmbient, s.n.y * 0.5 + 0.5) +
                 s.specular * mix(u_groundAmbient, u_skyAmbient, r.y * 0.5 + 0.5) * (0.25 + 0.75 * u_smoothness);
#if LIGHTS > 0
    vec3 l;
    for (int i = 0; i < SUNS; ++i) color += Shine(s, -u_lightDirection[i].xyz, u_lightColor[i].rgb);
    for (int i = SUNS; i < SUNS + LAMPS; ++i) {
        float reach = Reach(i, l);
        color += Shine(s, l, u_lightColor[i].rgb * reach);
    }
    for (int i = SUNS + LAMPS; i < LIGHTS; ++i) {
        float reach = Reach(i, l);
        float edge = u_lightDirection[i].w;
        reach *= smoothstep(edge, mix(edge, 1.0, 0.25), dot(-l, u_lightDirection[i].xyz));
        color += Shine(s, l, u_lightColor[i].rgb * reach);
    }
#endif
    return color;
}

#if GRIME
float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

// Smooth value noise from 0 to 1.
float Noise(vec3 p) {
    vec3 i = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float near = mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),
                     mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y);
    float far = mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                    mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y);
    return mix(near, far, f.z);
}

// How thick the grime lies here, from 0 to 1: smudges of three sizes within a ragged outline of broad
// blots, thinning to nothing at their reach.
float Grime(out float shade) {
    vec3 p = v_world / u_grime.x;
    float blot = Noise(p * 0.35 + 11.0);
    float n = 0.5 * Noise(p) + 0.3 * Noise(p * 2.3 + 7.1) + 0.2 * Noise(p * 5.7 + 3.4);
    shade = Noise(p * 9.0 + 1.7);
    float r = length(v_uv) / u_grime.y;
    float ragged = 1.0 - smoothstep(0.2, 0.95, r + (blot - 0.5) * 1.1 + (n - 0.5) * 0.3);
    float edge = ragged * (1.0 - smoothstep(0.7, 1.0, r));
    return clamp(edge * smoothstep(0.3, 0.8, n), 0.0, 1.0);
}
#endif

void main() {
#if MAIN_TEX
    vec4 picture = texture(u_mainTex, v_uv * u_mainST.xy + u_mainST.zw);
#else
    vec4 picture = vec4(1.0);
#endif
#if DETAIL_TEX
    picture *= texture(u_detailTex, v_uv * u_detailST.xy + u_detailST.zw);
#endif
#if MODE == 2
    // A distance field: 0.5 is the glyph's edge. The pixel's share of the glyph is the mean of four looks
    // at the quarters of the pixel, each blurred over half a pixel: one look at its middle misses a stroke
    // thinner than a pixel that lies off it, as small text's bars and stems do.
    vec2 uv = v_uv * u_mainST.xy + u_mainST.zw;
    vec2 across = dFdx(uv) * 0.25, down = dFdy(uv) * 0.25;
    float width = max(fwidth(picture.a) * 0.35, 1e-3);
    float coverage = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 at = uv + across * (i % 2 == 0 ? -1.0 : 1.0) + down * (i < 2 ? -1.0 : 1.0);
        coverage += 0.25 * smoothstep(0.5 - width, 0.5 + width, texture(u_mainTex, at).a);
    }
    o_color = vec4(u_color.rgb * v_color.rgb, clamp(u_color.a * v_color.a, 0.0, 1.0) * coverage * u_fade);
#else
    vec4 base = u_color * picture * v_color;
#if GRIME
    // Wiping thins the grime: the lightest of it goes first, and none is left at a fade of 0.
    float shade;
    float thick = Grime(shade);
    float wiped = 1.0 - u_fade;
    float alpha = clamp(base.a, 0.0, 1.0) * smoothstep(wiped, wiped + 0.3, thick) * u_fade * 0.9;
    base.rgb *= mix(0.65, 1.15, shade) * mix(1.2, 0.8, thick);
#else
    float alpha = clamp(base.a, 0.0, 1.0) * u_fade;
#endif
#if MODE == 0
    vec3 color = Lit(base.rgb);
#else
    vec3 color = base.rgb;
#endif
#if MODE != 3
    color = color * u_brightness + u_emission;
#if FOG
    float fog = u_fog.w * distance(v_world, u_eye);
    color = mix(u_fog.rgb, color, exp(-fog * fog));
#endif
#endif
    o_color = vec4(color, u_blended != 0 ? alpha : 1.0);
#endif
}
)";

// Makes one triangle that covers the screen from the vertex number alone: 0, 1 and 2 land on (-1,
// -1), (3, -1) and (-1, 3). It is drawn as three vertices with no attributes. Its depth is exactly
// that of the far plane, so a depth test of "less" against a buffer cleared to 1 would reject it,
// where "less or equal" lets it through.
const char* const kSkyVertex = R"(
out vec2 v_ndc;

void main() {
    v_ndc = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(v_ndc, 1.0, 1.0);
}
)";

// Finds the view direction by taking the pixel back to the world on the near and far planes, each
// with its own division by w, so the eye's position is not needed. Upwards the colour rises
// quickly from the horizon: at a height of 0.5 it is already 66% of the way to the zenith.
// Downwards it reaches u_below at -1/3, about 19 degrees under the horizon. Both sides start from
// u_horizon, so there is no seam.
const char* const kSkyFragment = R"(
in vec2 v_ndc;
layout(location = 0) out vec4 o_color;

uniform mat4 u_inverseViewProjection;
uniform vec3 u_horizon;
uniform vec3 u_zenith;
uniform vec3 u_below;

void main() {
    vec4 far = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
    vec4 near = u_inverseViewProjection * vec4(v_ndc, -1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - near.xyz / near.w);
    float up = direction.y;
    vec3 color = up >= 0.0 ? mix(u_horizon, u_zenith, pow(up, 0.6)) : mix(u_horizon, u_below, min(-up * 3.0, 1.0));
    o_color = vec4(color, 1.0);
}
)";

// The positions are already in the world, as no model matrix is applied. The disc's coordinates
// and darkness are only passed on, to be interpolated across the patch.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_disc;  // across the disc from -1 to 1, and its darkness

uniform mat4 u_viewProjection;
out vec3 v_disc;

void main() {
    v_disc = a_disc;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Halfway out, the shade is 0.75 squared, or 0.56 of the darkness at the middle. The limit on r
// matters in a patch's corners, where the length reaches 1.41: without it the formula would climb
// back to full shade there. The colour is black and the shade is in alpha, so this needs blending
// by alpha to darken the ground.
const char* const kShadowFragment = R"(
in vec3 v_disc;
layout(location = 0) out vec4 o_color;

void main() {
    // Falling off from the middle with no edge of its own, as the shade of a near thing does.
    float r = min(length(v_disc.xy), 1.0);
    float shade = (1.0 - r * r) * (1.0 - r * r);
    o_color = vec4(0.0, 0.0, 0.0, v_disc.z * shade);
}
)";

// Reads the v_ndc that kSkyVertex puts out and maps it from -1 to 1 onto texture coordinates from
// 0 to 1. Encode is the inverse of Linear, turning 0.214 back into about 0.5, so the target must
// not encode to sRGB a second time. Both curves are worked out and step picks one for each
// channel. The clamp comes first because pow is undefined for negative values.
const char* const kPresentFragment = R"(
in vec2 v_ndc;
layout(location = 0) out vec4 o_color;

uniform sampler2D u_picture;

vec3 Encode(vec3 linear) {
    return mix(linear * 12.92, 1.055 * pow(linear, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), linear));
}

void main() {
    o_color = vec4(Encode(clamp(texture(u_picture, v_ndc * 0.5 + 0.5).rgb, 0.0, 1.0)), 1.0);
}
)";

}  // namespace tavik::gl
