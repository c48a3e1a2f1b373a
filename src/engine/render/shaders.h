/*
 * Holds GLSL sources in pairs, where the `out` names of a vertex shader must match the `in` names
 * of its fragment shader. Balls and quads get one record for a whole shape and find its corners
 * from gl_VertexID, while triangles come vertex by vertex. The strings begin without a #version
 * line or a default float precision, which GLSL ES 3.00 asks for, so both must be put in front.
 */
#pragma once

/// The programs that draw everything. They take screen pixels and give premultiplied colours.

#include <string_view>

namespace tindrel::shaders {

// Needs no attributes: vertices 0 to 3 land in the corners of the screen, with colors[0] along the
// bottom and colors[1] along the top.
inline constexpr std::string_view BACKDROP_VERTEX = R"(
uniform vec4 colors[2];
out vec3 color;

void main() {
    color = colors[gl_VertexID >> 1].rgb;
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0, 0.0, 1.0);
})";

inline constexpr std::string_view BACKDROP_FRAGMENT = R"(
in vec3 color;
out vec4 pixel;

void main() {
    pixel = vec4(color, 1.0);
})";

// On a screen 1000 pixels wide, x = 250 becomes 0.25 * 2 - 1 = -0.5.
inline constexpr std::string_view TRIANGLE_VERTEX = R"(
layout(location = 0) in vec3 positionAndEdge;
layout(location = 1) in vec4 vertexColor;
uniform vec2 screenSize;
out float edge;
out vec4 color;

void main() {
    edge = positionAndEdge.z;
    color = vertexColor;
    gl_Position = vec4(positionAndEdge.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// `edge` is 1 or -1 on a soft border, and dividing by its slope turns what is left into pixels: at
// 0.95, changing by 0.1 a pixel, 0.05 / 0.1 gives half opacity. Where `edge` is constant the slope
// is 0, and the tiny term keeps the division finite.
inline constexpr std::string_view TRIANGLE_FRAGMENT = R"(
in float edge;
in vec4 color;
out vec4 pixel;

void main() {
    vec2 slope = vec2(dFdx(edge), dFdy(edge));
    pixel = color * clamp((1.0 - abs(edge)) * inversesqrt(dot(slope, slope) + 1e-12), 0.0, 1.0);
})";

// An axis of 10 pixels gives a reach of 1.05, so the quad ends 10.5 pixels from the centre. The
// axes must span an area, since their matrix is inverted.
inline constexpr std::string_view BALL_VERTEX = R"(
layout(location = 0) in vec4 centerGlossAndRim;
layout(location = 1) in vec4 axes;
layout(location = 2) in vec4 ballColor;
uniform vec2 screenSize;
out vec4 pointAndSlope;
flat out vec4 color;
flat out vec2 glossAndRim;

void main() {
    // Half a pixel more all round leaves room for the fading edge.
    vec2 reach = 1.0 + 0.5 / vec2(length(axes.xy), length(axes.zw));
    vec2 point = (vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0) * reach;
    mat2 toPixels = mat2(axes.xy, axes.zw);

    // The slope is half the change of dot(point, point) from pixel to pixel.
    pointAndSlope = vec4(point, point * inverse(toPixels));
    color = ballColor;
    glossAndRim = centerGlossAndRim.zw;
    gl_Position = vec4((centerGlossAndRim.xy + toPixels * point) / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// `pixelsInside` estimates the distance to the outline: with a radius of 10 pixels, a point at
// 0.95 gives 0.04875 / 0.095, about 0.5. Opacity is a half on the outline itself and 0 half a
// pixel outside, where the quad ends. `rim` is a width in pixels, and one below 1 is drawn
// fainter, not thinner.
inline constexpr std::string_view BALL_FRAGMENT = R"(
in vec4 pointAndSlope;
flat in vec4 color;
flat in vec2 glossAndRim;
out vec4 pixel;

const vec2 LIGHT = vec2(-0.3, 0.4);
const vec2 GLINT = vec2(-0.36, 0.5);

void main() {
    vec2 point = pointAndSlope.xy;
    vec2 slope = pointAndSlope.zw;
    float gloss = glossAndRim.x;
    float rim = glossAndRim.y;

    float pixelsInside = (0.5 - 0.5 * dot(point, point)) * inversesqrt(dot(slope, slope) + 1e-12);
    float away = dot(point - LIGHT, point - LIGHT);
    float onRim = min(rim, 1.0) * clamp(rim + 0.5 - pixelsInside, 0.0, 1.0);
    float dark = max(away * away * (0.07 + 0.1 * gloss), onRim * 1.15);
    float sheen = max(1.0 - away * 1.5, 0.0);
    float glint = clamp(1.5 - dot(point - GLINT, point - GLINT) * 26.0, 0.0, 1.0);

    // Squaring deepens a colour without greying it.
    vec3 deep = color.rgb * (color.rgb * vec3(0.3, 0.24, 0.26) + vec3(0.24, 0.22, 0.32));
    vec3 lit = mix(mix(color.rgb, deep, dark), vec3(1.0), gloss * (sheen * sheen * 0.36 + glint * 0.42));
    pixel = vec4(lit, 1.0) * (color.a * clamp(pixelsInside + 0.5, 0.0, 1.0));
})";

inline constexpr std::string_view QUAD_VERTEX = R"(
layout(location = 0) in vec4 centerAndContrast;
layout(location = 1) in vec4 axes;
layout(location = 2) in vec4 source;
layout(location = 3) in vec4 grey;
layout(location = 4) in vec3 white;
layout(location = 5) in vec4 quadClip;
uniform vec2 screenSize;
out vec2 place;
flat out vec2 contrast;
flat out vec4 toGrey;
flat out vec3 toWhite;
flat out vec4 clip;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    place = mix(source.xy, source.zw, corner);
    contrast = centerAndContrast.zw;
    toGrey = grey;
    toWhite = white - grey.rgb;
    clip = quadClip;
    vec2 position = centerAndContrast.xy + mat2(axes.xy, axes.zw) * (corner * 2.0 - 1.0);
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Black stays black, middle grey becomes `toGrey` and white becomes `white`, with straight blends
// between. When `white` is twice `grey`, this is a plain multiplication by `white`. The minimum
// with texel.a puts middle grey at the right place in premultiplied texels that are partly clear.
inline constexpr std::string_view QUAD_FRAGMENT = R"(
in vec2 place;
flat in vec2 contrast;
flat in vec4 toGrey;
flat in vec3 toWhite;
flat in vec4 clip;
uniform sampler2D atlas;
out vec4 pixel;

void main() {
    vec4 texel = clamp(texture(atlas, place) * contrast.x + contrast.y, 0.0, 1.0);
    vec3 twice = texel.rgb * 2.0;
    vec3 darks = min(twice, texel.a);
    vec2 within = min(gl_FragCoord.xy - clip.xy, clip.zw - gl_FragCoord.xy);
    float opacity = min(within.x, within.y) < 0.0 ? 0.0 : toGrey.a;
    pixel = vec4(toGrey.rgb * darks + toWhite * (twice - darks), texel.a) * opacity;
})";

}  // namespace tindrel::shaders
