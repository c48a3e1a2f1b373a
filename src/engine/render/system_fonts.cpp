#include "engine/render/system_fonts.h"

#include <fontconfig/fontconfig.h>

namespace tindrel {

/// Every font of the machine that adds characters to those before it, the best suited first.
struct SystemFonts::Ranking {
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcFontSet* fonts = nullptr;

    Ranking() {
        if (!config) return;
        FcPattern* wanted = FcPatternCreate();
        FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddInteger(wanted, FC_WEIGHT, FC_WEIGHT_BOLD);
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultMatch;
        fonts = FcFontSort(config, wanted, FcTrue, nullptr, &result);
        FcPatternDestroy(wanted);
    }

    ~Ranking() {
        if (fonts) FcFontSetDestroy(fonts);
        if (config) FcConfigDestroy(config);
    }

    Ranking(const Ranking&) = delete;
    Ranking& operator=(const Ranking&) = delete;
};

namespace {

/// A face whose glyphs are outlines, which can be drawn at any size. A colour font's are pictures of a few sizes.
bool IsOutlined(const FcPattern* font) {
    FcBool scalable = FcFalse;
    FcBool color = FcFalse;
    FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
    FcPatternGetBool(font, FC_COLOR, 0, &color);
    return scalable && !color;
}

}  // namespace

SystemFonts::SystemFonts() = default;

SystemFonts::~SystemFonts() = default;

std::optional<SystemFonts::Face> SystemFonts::With(char32_t code) {
    if (!_ranking) _ranking = std::make_unique<Ranking>();
    if (!_ranking->fonts) return std::nullopt;

    for (int i = 0; i < _ranking->fonts->nfont; ++i) {
        const FcPattern* font = _ranking->fonts->fonts[i];
        FcCharSet* characters = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
            !FcCharSetHasChar(characters, code) || !IsOutlined(font) ||
            FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) {
            continue;
        }
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        return Face{reinterpret_cast<const char*>(file), index};
    }
    return std::nullopt;
}

}  // namespace tindrel
