/*
 * Reads SVG files, checks them and draws them at a requested pixel size. FileOf keeps the result
 * of each Read under the picture's name, failures included, so a bad file is not read and reported
 * again on each use. A failure is stored as an empty PictureFile, from which follow a zero size,
 * zero borders and an empty bitmap.
 */
#include "engine/render/picture.h"

#include <sstream>
#include <unordered_map>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/core/per_run.h"
#include "engine/render/surface.h"

namespace tindrel {

namespace {

struct PictureFile {
    std::string svg;
    Vec2 size{};
    Picture::Slices borders;
};

const PerRun<std::unordered_map<std::string, PictureFile>> FILES;

/// The value of an attribute of the root, as a view into the text. Empty when there is none.
std::string_view RootAttribute(std::string_view svg, std::string_view name) {
    const std::size_t root = svg.find("<svg");
    if (root == svg.npos) return {};
    // If the tag never closes, the count is far too large and substr simply stops at the end of
    // the text.
    const std::string_view tag = svg.substr(root, svg.find('>', root) - root);

    const std::string opening = fmt::format("{}=\"", name);
    for (std::size_t at = tag.find(opening); at != tag.npos; at = tag.find(opening, at + 1)) {
        // Only whitespace before the name makes it a whole attribute; otherwise `width` would also
        // match inside `stroke-width`. A match is never at 0, because the tag starts with "<svg".
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        const std::string_view rest = tag.substr(at + opening.size());
        return rest.substr(0, rest.find('"'));
    }
    return {};
}

template <class... Floats>
void ReadNumbers(std::string_view text, Floats&... numbers) {
    // Numbers are parted by whitespace. Reading stops at the first that fails, and those after it
    // keep the zeros they started with.
    std::istringstream stream{std::string(text)};
    (stream >> ... >> numbers);
}

std::string AssetName(const std::string& picture) {
    return fmt::format("art/{}.svg", picture);
}

/// Whether the document closes its root last, as one that was cut short does not.
bool EndsWithRoot(std::string_view svg) {
    const std::size_t last = svg.find_last_not_of(" \t\r\n");
    return last != svg.npos && svg.substr(0, last + 1).ends_with("</svg>");
}

PictureFile Read(const std::string& name) {
    if (name.empty()) return {};
    auto svg = Assets::Read(AssetName(name));
    if (!svg) return {};

    PictureFile file{.svg = std::move(*svg)};
    ReadNumbers(RootAttribute(file.svg, "width"), file.size.x);
    ReadNumbers(RootAttribute(file.svg, "height"), file.size.y);
    ReadNumbers(RootAttribute(file.svg, "data-slice"), file.borders.left, file.borders.top, file.borders.right,
                file.borders.bottom);
    // The viewBox is required because Rasterize rewrites width and height; without one the drawing
    // would not scale with them. The negated comparison also catches sizes that are missing.
    if (!(file.size.x > 0 && file.size.y > 0 && !RootAttribute(file.svg, "viewBox").empty())) {
        Assets::Report(AssetName(name), "is not a picture with a width, a height and a viewBox");
    } else if (!EndsWithRoot(file.svg)) {
        Assets::Report(AssetName(name), "is cut short: it does not end with </svg>");
    } else {
        return file;
    }
    return {};
}

const PictureFile& FileOf(const std::string& name) {
    const auto known = FILES->find(name);
    // References into an unordered_map survive later insertions, so a caller's reference stays
    // good while other pictures are read.
    return known != FILES->end() ? known->second : FILES->emplace(name, Read(name)).first->second;
}

void SetRootAttribute(std::string& svg, std::string_view name, int value) {
    // The attribute must exist, which Read has checked for width and height. The view points into
    // `svg` itself, so its distance from the start is the place to replace, and it is stale after
    // that.
    const std::string_view old = RootAttribute(svg, name);
    svg.replace(static_cast<std::size_t>(old.data() - svg.data()), old.size(), std::to_string(value));
}

}  // namespace

Vec2 Picture::NativeSize() const {
    return FileOf(_name).size;
}

Picture::Slices Picture::Borders() const {
    return FileOf(_name).borders;
}

Bitmap Picture::Rasterize(glm::ivec2 pixels) const {
    std::string svg = FileOf(_name).svg;
    if (svg.empty()) return {};

    // Asking the loader for a size would keep the proportions and leave the last row or column half covered.
    SetRootAttribute(svg, "width", pixels.x);
    SetRootAttribute(svg, "height", pixels.y);
    // The stream reads straight from `svg` without copying it, so the string must stay unchanged
    // until the stream is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    if (!surface) Assets::Report(AssetName(_name), fmt::format("cannot be drawn ({})", IMG_GetError()));
    return ToBitmap(surface);
}

}  // namespace tindrel
