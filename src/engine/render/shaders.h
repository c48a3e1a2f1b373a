#pragma once

/// The two programs that draw everything. Both take screen pixels and give premultiplied colours.

#include <string_view>

namespace tindrel::shaders {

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

inline constexpr std::string_view TRIANGLE_FRAGMENT = R"(
in float edge;
in vec4 color;
out vec4 pixel;

void main() {
    vec2 slope = vec2(dFdx(edge), dFdy(edge));
    pixel = color * clamp((1.0 - abs(edge)) * inversesqrt(dot(slope, slope) + 1e-12), 0.0, 1.0);
})";

inline constexpr std::string_view QUAD_VERTEX = R"(
layout(location = 0) in vec2 center;
layout(location = 1) in int quadKind;
layout(location = 2) in vec4 axes;
layout(location = 3) in vec4 source;
layout(location = 4) in vec4 quadColor;
layout(location = 5) in vec2 quadDetail;
layout(location = 6) in vec4 quadClip;
uniform vec2 screenSize;
out vec4 place;
flat out vec4 color;
flat out vec3 detail;
flat out vec4 clip;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vec2 point = mix(source.xy, source.zw, corner);

    // For a ball: half the change, from pixel to pixel, of the squared distance from its middle.
    mat2 toPixels = mat2(axes.xy, axes.zw);
    place = vec4(point, quadKind == 3 ? (point * source.zw) * inverse(toPixels) : vec2(0.0));
    color = vec4(quadColor.rgb, min(quadColor.a, 1.0));
    detail = vec3(quadDetail, quadKind);
    clip = quadClip;
    gl_Position = vec4((center + toPixels * (corner * 2.0 - 1.0)) / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

inline constexpr std::string_view QUAD_FRAGMENT = R"(
in vec4 place;
flat in vec4 color;
flat in vec3 detail;
flat in vec4 clip;
uniform sampler2D atlas;
out vec4 pixel;

const vec2 LIGHT = vec2(-0.3, 0.4);
const vec2 GLINT = vec2(-0.36, 0.5);

vec4 ball(vec2 point, vec2 slope, float gloss, float rim) {
    float pixelsInside = (0.5 - 0.5 * dot(point, point)) * inversesqrt(dot(slope, slope) + 1e-12);
    vec2 fromLight = point - LIGHT;
    vec2 fromGlint = point - GLINT;
    float away = dot(fromLight, fromLight);

    float onRim = min(rim, 1.0) * clamp(rim + 0.5 - pixelsInside, 0.0, 1.0);
    float dark = max(away * away * (0.07 + 0.1 * gloss), onRim * 1.15);
    float sheen = max(1.0 - away * 1.5, 0.0);
    float glint = clamp(1.5 - dot(fromGlint, fromGlint) * 26.0, 0.0, 1.0);

    // Squaring deepens a colour without greying it.
    vec3 deep = color.rgb * (color.rgb * vec3(0.3, 0.24, 0.26) + vec3(0.24, 0.22, 0.32));
    vec3 lit = mix(mix(color.rgb, deep, dark), vec3(1.0), gloss * (sheen * sheen * 0.36 + glint * 0.42));
    return vec4(lit, 1.0) * clamp(pixelsInside + 0.5, 0.0, 1.0);
}

vec4 shadedPicture(vec4 texel) {
    vec3 twice = texel.rgb * 2.0;
    return vec4(color.rgb * min(twice, texel.a) + (1.0 - color.rgb) * max(twice - texel.a, 0.0), texel.a);
}

void main() {
    vec4 texel = texture(atlas, place.xy);
    vec4 shape;
    if (detail.z > 2.5) {
        shape = ball(place.xy, place.zw, detail.x, detail.y);
    } else if (detail.z > 1.5) {
        shape = vec4(color.rgb, 1.0) * clamp(texel.a * detail.x + detail.y, 0.0, 1.0);
    } else if (detail.z > 0.5) {
        shape = shadedPicture(texel);
    } else {
        shape = texel * vec4(color.rgb, 1.0);
    }
    vec2 within = min(gl_FragCoord.xy - clip.xy, clip.zw - gl_FragCoord.xy);
    pixel = shape * (min(within.x, within.y) < 0.0 ? 0.0 : color.a);
})";

}  // namespace tindrel::shaders
