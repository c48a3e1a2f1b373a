/*
 * Wraps ImGui in the editor's look and offers the widgets that its sections share. Draw runs one
 * frame: it feeds the queued events, starts the frame, calls the given layout and renders the
 * result. The widgets may only be used inside that call. Those with pictures or coloured discs are
 * invisible buttons, which handle the mouse, with shapes drawn over them. Named widgets leave
 * their middle in `_places`, which is emptied at the start of each layout, so it describes the
 * latest frame.
 */
#include "editor/gui.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <SDL_mouse.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <fmt/format.h>

#include "content/kit/style.h"
#include "content/palette.h"
#include "engine/core/assets.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture.h"
#include "foundation/text_utils.h"

namespace tindrel {
namespace {

constexpr float FONT_SIZE = 19;
constexpr float ROUNDING = 7;
constexpr float RING_WIDTH = 2;
constexpr float CAPTION_WIDTH = 88;
constexpr float NARROW_GAP = 3;
constexpr float TIP_WIDTH = 340;
constexpr std::string_view ELLIPSIS = "...";

constexpr Vec2 TILE_SIZE{75, 72};
constexpr float ICON_SIDE = 44;
// Twice ICON_SIDE, which leaves detail for a display with a scale of 2.
constexpr int ICON_PIXELS = 88;

constexpr Rgba PANEL = Hex(0x1B1940);
constexpr Rgba CONTROL = Hex(0x353A80);
constexpr Rgba CHOSEN = Hex(0x6872DE);

ImVec4 Tint(Rgba color) {
    return {color.r, color.g, color.b, color.a};
}

Rgba Lit(Rgba color) {
    return Lerp(color, WHITE, 0.15f);
}

void SetStyle(ImGuiStyle& style) {
    style.WindowPadding = {16, 12};
    style.FramePadding = {10, 5};
    style.ItemSpacing = {8, 6};
    style.WindowBorderSize = 0;
    style.FrameRounding = style.GrabRounding = style.PopupRounding = style.ChildRounding = ROUNDING;

    // Parts that are not listed below keep ImGui's own colours.
    const auto paint = [&style](Rgba color, std::initializer_list<ImGuiCol> parts) {
        for (const ImGuiCol part : parts) style.Colors[part] = Tint(color);
    };
    paint(PANEL, {ImGuiCol_WindowBg, ImGuiCol_ScrollbarBg});
    paint(Kit::NAVY, {ImGuiCol_PopupBg});
    paint(Kit::NIGHT, {ImGuiCol_FrameBg});
    paint(CONTROL, {ImGuiCol_Button, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive, ImGuiCol_Header, ImGuiCol_Border,
                    ImGuiCol_Separator, ImGuiCol_ScrollbarGrab, ImGuiCol_TitleBgActive});
    paint(Lit(CONTROL), {ImGuiCol_ButtonHovered, ImGuiCol_HeaderHovered});
    paint(CHOSEN, {ImGuiCol_ButtonActive, ImGuiCol_HeaderActive, ImGuiCol_SliderGrab, ImGuiCol_SliderGrabActive});
    paint(Gui::ACCENT, {ImGuiCol_CheckMark, ImGuiCol_DragDropTarget});
    paint(Gui::FAINT, {ImGuiCol_TextDisabled});
    paint(Kit::NIGHT.WithAlpha(0.6f), {ImGuiCol_ModalWindowDimBg});
}

/// The start of the letter of UTF-8 that holds that byte.
std::size_t LetterAt(std::string_view text, std::size_t at) {
    // In UTF-8 each byte of a letter after the first has 10 as its top bits. In "aé", the bytes 61
    // C3 A9, index 2 is such a follower and steps back to 1. Index 0 and the end of the text are
    // returned as they are.
    constexpr unsigned char FOLLOWER_MASK = 0xC0;
    constexpr unsigned char FOLLOWER = 0x80;
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & FOLLOWER_MASK) == FOLLOWER) --at;
    return at;
}

/// The width of each of that many widgets that share the rest of the line.
float ShareOfLine(int count) {
    // With one gap added, the line holds `count` equal pairs of widget and gap. A room of 297 for
    // 10 widgets gives 300 / 10 - 3 = 27 each, and 10 * 27 + 9 * 3 is 297 again.
    return std::floor((ImGui::GetContentRegionAvail().x + NARROW_GAP) / static_cast<float>(count)) - NARROW_GAP;
}

}  // namespace

// Needs a current OpenGL context. The ImGui context comes first, since the back ends keep their
// state in it.
Gui::Gui(SDL_Window* window) {
    ImGui::CreateContext();
    if (!ImGui_ImplOpenGL3_Init("#version 300 es")) {
        // The destructor does not run when a constructor throws, so the context is removed here.
        ImGui::DestroyContext();
        throw std::runtime_error("The editor's widgets need the OpenGL library, libGL.so.1.");
    }
    ImGui_ImplSDL2_InitForOpenGL(window, SDL_GL_GetCurrentContext());
    // Stops ImGui from keeping window places in a file of its own.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().Fonts->AddFontFromFileTTF((Assets::PackagedFolder() / "fonts/Dosis-ExtraBold.otf").c_str(),
                                             FONT_SIZE);
    SetStyle(ImGui::GetStyle());
}

Gui::~Gui() {
    // The back ends go before the context that they were set up in.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

/// ImGui only sees which keys are down when a frame begins, so a release waits if a key has just been pressed.
void Gui::FeedEvents() {
    for (bool hasPress = false; !_events.empty(); _events.pop_front()) {
        const SDL_Event& event = _events.front();
        // A release that waits also holds back all that follows it, so the order is kept. From "A
        // down, A up, B down" this frame gets A down, and the next one the other two.
        if (event.type == SDL_KEYUP && hasPress) return;
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type != SDL_KEYDOWN) continue;
        hasPress = true;
        // Taken from the event itself, since Ctrl may already be up again when a queued press is
        // handled.
        ImGui::GetIO().KeyCtrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
    }
}

void Gui::Draw(const std::function<void()>& layOut) {
    FeedEvents();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The back end asks for the pointer's place on the desktop, which SDL does not renew when a program moves it.
    if (glm::ivec2 pointer{}; SDL_GetMouseFocus()) {
        // Has to stand between the two kinds of NewFrame: the back end's would overwrite the
        // place, and ImGui's reads it.
        SDL_GetMouseState(&pointer.x, &pointer.y);
        ImGui::GetIO().MousePos = Im(pointer);
    }
    ImGui::NewFrame();
    _places.clear();
    layOut();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

ImU32 Gui::Ink(Rgba color) {
    // GetColorU32 also applies the style's opacity, so shapes drawn by hand fade with a disabled
    // section.
    return ImGui::GetColorU32(Tint(color));
}

ImU32 Gui::Ink(Configs::COLOR color) {
    return Ink(Palette::COLORS.at(static_cast<std::size_t>(color)));
}

void Gui::Heading(const char* text) {
    ImGui::Spacing();
    ImGui::TextColored(Tint(ACCENT), "%s", text);
}

void Gui::Paragraph(Rgba color, std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, Tint(color));
    // The copy adds the ending null that a view may lack, and "%s" keeps percent signs in the text
    // from being read as a format.
    ImGui::TextWrapped("%s", std::string(text).c_str());
    ImGui::PopStyleColor();
}

void Gui::FittedParagraph(Rgba color, std::string_view text) {
    const Vec2 room = FromIm(ImGui::GetContentRegionAvail());
    const float lines = std::floor((room.y + ImGui::GetStyle().ItemSpacing.y) / ImGui::GetTextLineHeightWithSpacing());
    // Asks for one line at least, even where there is no room left.
    Paragraph(color, Shortened(text, room.x, std::max(static_cast<int>(lines), 1)));
}

std::string Gui::Shortened(std::string_view text, float width, int lines) {
    // The half point absorbs rounding in the measured height.
    const float room = ImGui::GetTextLineHeight() * static_cast<float>(lines) + 0.5f;
    const auto fits = [width, room](std::string_view shown) {
        return ImGui::CalcTextSize(shown.data(), shown.data() + shown.size(), false, width).y <= room;
    };
    if (fits(text)) return std::string(text);

    // Half of what is kept comes from each end.
    const auto keep = [text](std::size_t count) {
        // Both cuts move back to the start of a letter, so none is split: the front part may lose
        // a few bytes and the back part may gain some. A count of 7 takes 3 bytes from the front
        // and 4 from the back.
        const std::size_t end = LetterAt(text, count / 2);
        const std::size_t start = LetterAt(text, text.size() - (count - count / 2));
        return fmt::format("{}{}{}", text.substr(0, end), ELLIPSIS, text.substr(start));
    };
    std::size_t fitting = 0;
    // Halves the range between a count taken to fit and one known not to, until they are
    // neighbours. For 100 bytes it tries 50, then 25 or 75. The count 0 is never tested, so in the
    // narrowest room the ellipsis alone is returned.
    for (std::size_t tooMany = text.size(); tooMany - fitting > 1;) {
        const std::size_t count = std::midpoint(fitting, tooMany);
        (fits(keep(count)) ? fitting : tooMany) = count;
    }
    return keep(fitting);
}

void Gui::Tip(std::string_view text) {
    // Speaks of the widget laid out just before, so Tip must directly follow it.
    if (!ImGui::IsItemHovered() || ImGui::IsAnyMouseDown()) return;
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(TIP_WIDTH);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

void Gui::Caption(const char* text) {
    const float start = ImGui::GetCursorPosX();
    ImGui::AlignTextToFramePadding();
    ImGui::TextDisabled("%s", text);
    ImGui::SameLine();
    // Measured from where the line began, so widgets under each other line up whatever the length
    // of their captions.
    ImGui::SetCursorPosX(start + CAPTION_WIDTH);
    // Lets the next widget reach to the right edge.
    ImGui::SetNextItemWidth(-FLT_MIN);
}

bool Gui::Button(const char* label, float width, std::optional<Rgba> color) {
    ImGui::PushStyleColor(ImGuiCol_Button, Tint(color.value_or(CONTROL)));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Tint(Lit(color.value_or(CONTROL))));
    const bool isClicked = ImGui::Button(label, {width, 0});
    ImGui::PopStyleColor(2);
    // Name reads the rectangle of the last item, so it has to come before any other widget.
    Name(label);
    return isClicked;
}

bool Gui::Choice(const char* label, bool isChosen, float width) {
    return Button(label, width, isChosen ? CHOSEN : Kit::NIGHT);
}

bool Gui::Tile(const char* label, const char* picture, bool isChosen) {
    // Noted before the button, which moves the cursor on.
    const Vec2 corner = FromIm(ImGui::GetCursorScreenPos());
    const bool isClicked = ImGui::InvisibleButton(label, Im(TILE_SIZE));
    Name(label);

    ImDrawList& list = *ImGui::GetWindowDrawList();
    const Rgba ground = isChosen ? CHOSEN : CONTROL;
    // Drawing adds no item, so the hover test still means the button above.
    list.AddRectFilled(Im(corner), Im(corner + TILE_SIZE), Ink(ImGui::IsItemHovered() ? Lit(ground) : ground),
                       ROUNDING);
    if (isChosen) list.AddRect(Im(corner + 1.0f), Im(corner + TILE_SIZE - 1.0f), Ink(ACCENT), ROUNDING, 0, RING_WIDTH);

    const Vec2 native = Picture(picture).NativeSize();
    // The longer side becomes ICON_SIDE and the ratio is kept: a picture of 200 by 100 gets half
    // sizes of 22 and 11. The 1 avoids a division by zero for a picture without a size.
    const Vec2 half = native / std::max({native.x, native.y, 1.0f}) * (ICON_SIDE / 2);
    const Vec2 middle = corner + Vec2(TILE_SIZE.x / 2, ICON_SIDE / 2 + NARROW_GAP);
    list.AddImage(TextureOf(picture), Im(middle - half), Im(middle + half));
    // The label is centred under the icon. The middle lies 22 + 3 = 25 below the corner and the
    // text starts 23 lower, at 48 of the tile's 72.
    list.AddText(Im(middle + Vec2(-ImGui::CalcTextSize(label).x, ICON_SIDE + 2) / 2.0f), Ink(WHITE), label);
    return isClicked;
}

bool Gui::Chip(ImU32 ink, float side, bool isChosen, const char* mark) {
    const Vec2 size{side, std::max(side, ImGui::GetFrameHeight())};
    const Vec2 middle = FromIm(ImGui::GetCursorScreenPos()) + size / 2.0f;
    // The id is the same for each chip, so callers that show several must push an id of their own,
    // as Colors does.
    const bool isClicked = ImGui::InvisibleButton("chip", Im(size));

    ImDrawList& list = *ImGui::GetWindowDrawList();
    const float radius = side / 2 - 1;
    const bool isRinged = isChosen || ImGui::IsItemHovered();
    // A ringed disc shrinks to leave a gap: at a side of 30 the ring has radius 14 and the disc
    // 11.
    list.AddCircleFilled(Im(middle), isRinged ? radius - RING_WIDTH - 1 : radius, ink);
    if (isRinged) list.AddCircle(Im(middle), radius, Ink(isChosen ? WHITE : FAINT), 0, RING_WIDTH);
    if (*mark != '\0') {
        list.AddCircleFilled(Im(middle), side / 3, Ink(Kit::NAVY));
        list.AddText(Im(middle - FromIm(ImGui::CalcTextSize(mark)) / 2.0f), Ink(WHITE), mark);
    }
    return isClicked;
}

std::optional<Configs::COLOR> Gui::Colors(const char* id, const std::function<bool(Configs::COLOR)>& isChosen) {
    const float side = ShareOfLine(Configs::COLOR_COUNT);
    std::optional<Configs::COLOR> clicked;
    for (int index = 0; index < Configs::COLOR_COUNT; ++index) {
        const auto color = static_cast<Configs::COLOR>(index);
        const std::string name = fmt::format("{}.{}", id, ToString(color));
        if (index > 0) ImGui::SameLine(0, NARROW_GAP);
        ImGui::PushID(name.c_str());
        if (Chip(Ink(color), side, isChosen(color))) clicked = color;
        ImGui::PopID();
        Name(name);

        std::string words = Utils::ToLower(ToString(color));
        std::ranges::replace(words, '_', ' ');
        Tip(words);
    }
    return clicked;
}

bool Gui::Numbers(const char* caption, int& value, int min, int max) {
    // Choices are compared with the old value, so a click does not light up two numbers in one
    // frame. A click on the current number is no change and returns false.
    const int before = value;
    Caption(caption);
    const float width = ShareOfLine(max - min + 1);
    ImGui::PushID(caption);
    for (int number = min; number <= max; ++number) {
        if (number > min) ImGui::SameLine(0, NARROW_GAP);
        if (Choice(std::to_string(number).c_str(), number == before, width)) value = number;
        // Choice has already filed the bare number, which other rows may share; with the caption
        // the name is distinct.
        Name(fmt::format("{}.{}", caption, number));
    }
    ImGui::PopID();
    return value != before;
}

void Gui::Name(std::string name) {
    // A later widget of the same name in the same frame replaces the earlier one.
    _places[std::move(name)] = (FromIm(ImGui::GetItemRectMin()) + FromIm(ImGui::GetItemRectMax())) / 2.0f;
}

ImTextureID Gui::TextureOf(const std::string& picture) {
    const auto [entry, isNew] = _textures.try_emplace(picture);
    const GLuint texture = entry->second;
    // The picture is drawn and uploaded on its first use; later calls find the entry in the map.
    if (isNew) {
        const Bitmap icon = Picture(picture).Rasterize(glm::ivec2(ICON_PIXELS));
        glBindTexture(GL_TEXTURE_2D, texture);
        // OpenGL's default filter expects smaller copies of the texture, which are not made here,
        // and without them it could not be sampled properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, icon.size.x, icon.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     icon.pixels.data());
    }
    // The OpenGL back end expects the texture's number itself in place of a pointer.
    return reinterpret_cast<ImTextureID>(std::uintptr_t{texture});  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace tindrel
