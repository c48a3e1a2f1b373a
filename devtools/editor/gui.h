#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <SDL_events.h>
#include <imgui.h>

#include "engine/core/math.h"
#include "engine/core/rgba.h"
#include "engine/render/gl.h"
#include "foundation/configs.h"

namespace tindrel {

/// Dear ImGui on a window, in the game's colours, with the few widgets that the editor adds to it. Places are window
/// points from the top left.
class Gui {
public:
    static constexpr Rgba GOOD = Hex(0x8BEA5E);
    static constexpr Rgba BAD = Hex(0xFF8A80);
    static constexpr Rgba ACCENT = Hex(0xFFC81F);
    static constexpr Rgba FAINT = Hex(0x9EA3D6);

    explicit Gui(SDL_Window* window);
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;
    ~Gui();

    void Post(const SDL_Event& event) { _events.push_back(event); }

    /// Lays the widgets out and draws them over what the window holds.
    void Draw(const std::function<void()>& layOut);

    static ImU32 Ink(Rgba color);
    static ImU32 Ink(Configs::COLOR color);
    static void Heading(const char* text);
    static void Paragraph(Rgba color, std::string_view text);

    /// A paragraph of what fits of the text in the lines that the window has left, and at least one. For a text that
    /// can hold anything, such as the words of a file: ImGui draws every letter of a wrapped text, seen or not, and
    /// aborts once a window has more corners than its 16-bit indices can count.
    static void FittedParagraph(Rgba color, std::string_view text);

    /// The text, or its start and its end joined by "...", such that it takes at most `lines` lines when it is wrapped
    /// at `width` points. A letter of UTF-8 is never cut.
    static std::string Shortened(std::string_view text, float width, int lines);

    /// For the widget before it.
    static void Tip(std::string_view text);

    /// Starts a row whose widget fills what the caption leaves.
    static void Caption(const char* text);

    /// These return true when they are clicked.
    bool Button(const char* label, float width = 0, std::optional<Rgba> color = {});
    bool Choice(const char* label, bool isChosen, float width);
    bool Tile(const char* label, const char* picture, bool isChosen);
    static bool Chip(ImU32 ink, float side, bool isChosen, const char* mark = "");

    /// A chip for each colour; returns the one that is clicked.
    std::optional<Configs::COLOR> Colors(const char* id, const std::function<bool(Configs::COLOR)>& isChosen);

    /// A row of buttons, one for each number. True when the value changes.
    bool Numbers(const char* caption, int& value, int min, int max);

    /// Notes where the widget before it stands. The ones above do so themselves, by their label; a colour is
    /// "id.RED" and a number "caption.3".
    void Name(std::string name);

    /// The middle of a widget of the last frame, for whoever works the editor from outside.
    Vec2 PlaceOf(const std::string& name) const { return _places.at(name); }

private:
    void FeedEvents();
    ImTextureID TextureOf(const std::string& picture);

    std::deque<SDL_Event> _events;
    std::map<std::string, GlTexture> _textures;
    std::map<std::string, Vec2> _places;
};

inline ImVec2 Im(Vec2 point) {
    return {point.x, point.y};
}

inline Vec2 FromIm(ImVec2 point) {
    return {point.x, point.y};
}

}  // namespace tindrel
