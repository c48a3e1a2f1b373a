/*
 * Holds one constant row for each kind of element and answers look-ups in that table. A row stands
 * at the index equal to its enumerator's value, so a look-up is a plain array access, and the list
 * of names is derived from the same rows at compile time. Static asserts stop the build when the
 * rows and the enumerators no longer match.
 */
#include "data/element_kinds.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

namespace tindrel {
namespace {

using enum ElementKind;

// A field left out takes its default from `ElementKindRow`: a shooter that takes ties and has no
// setting. So a kind that is no shooter must say so, and a box, which is a shooter, turns off only
// its ties.
constexpr ElementKindRow ROWS[] = {
    {.kind = NORMAL,
     .name = "normal",
     .brush = {"Piglet", "ui/piglet_pink", "Click or drag on the board. The right button erases."},
     .dealtNamePrefix = "Shooter_ "},
    {.kind = WALL,
     .name = "wall",
     .isShooter = false,
     .takesTies = false,
     .brush = {"Wall", "board/wall", "Piglets must find their way round it."}},
    {.kind = TUNNEL,
     .name = "tunnel",
     .isShooter = false,
     .takesTies = false,
     .setting = KindSetting::QUEUE,
     .brush = {"Tunnel", "ui/preview_tunnel", "Click it again to add a piglet to its queue."}},
    {.kind = HIDDEN,
     .name = "hidden",
     .brush = {"Hidden", "ui/preview_hidden", "Shows its colour when a neighbour leaves."},
     .dealtNamePrefix = "Hidden_ _"},
    {.kind = ICE,
     .name = "ice",
     .setting = KindSetting::COUNT,
     .brush = {"Ice", "ui/preview_ice", "Thaws as bullets are fired."},
     .countCaption = "Bullets",
     .newCount = 100,
     .countStep = 25,
     .dealtNamePrefix = "Ice _"},
    {.kind = BOX,
     .name = "box",
     .takesTies = false,
     .setting = KindSetting::COUNT,
     .brush = {"Box", "ui/preview_box", "Opens as other piglets are chosen."},
     .countCaption = "Choices",
     .newCount = 3,
     .countStep = 1,
     .dealtNamePrefix = "Block "},
    {.kind = CHAIN,
     .name = "chain",
     .setting = KindSetting::CHAIN_COLOR,
     .brush = {"Chain", "board/chain", "A piglet of the chain's colour frees it."},
     .dealtNamePrefix = "ChainShooter_ "},
    {.kind = ZIP,
     .name = "zip",
     .setting = KindSetting::OPEN_OR_SHUT,
     .brush = {"Zip bag", "ui/preview_zip_bag", "Opens or shuts on every tap."}},
    {.kind = RAINBOW,
     .name = "rainbow",
     .brush = {"Rainbow", "board/rainbow_coat", "Shows its colour only once it is chosen."},
     .dealtNamePrefix = "RainbowShooter_ "},
};

static_assert(IsInEnumOrder(ROWS, &ElementKindRow::kind), "a kind's row stands at the place of its enumerator");

/// Whether the value is an enumerator. The switch names them all, so that the compiler stops at a new one here.
constexpr bool IsKind(ElementKind kind) {
    switch (kind) {
        case NORMAL:
        case WALL:
        case TUNNEL:
        case HIDDEN:
        case ICE:
        case BOX:
        case CHAIN:
        case ZIP:
        case RAINBOW: return true;
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return false;
}
// Nine rows fill the values 0 to 8, so 9 must be no kind. A tenth enumerator, once named in the
// switch, makes this false until its row is added.
static_assert(!IsKind(static_cast<ElementKind>(std::size(ROWS))), "every kind has a row");

constexpr auto NAMES = [] {
    std::array<EnumName<ElementKind>, std::size(ROWS)> names{};
    for (std::size_t index = 0; index < std::size(ROWS); ++index) names[index] = {ROWS[index].kind, ROWS[index].name};
    return names;
}();

}  // namespace

// The argument's value is ignored; its type alone picks this overload.
std::span<const EnumName<ElementKind>> EnumNames(ElementKind) {
    return NAMES;
}

std::span<const ElementKindRow> ElementKinds() {
    return ROWS;
}

const ElementKindRow& RowOf(ElementKind kind) {
    // A negative value becomes a huge index here, so the one comparison below catches values on
    // either side of the table.
    const auto index = static_cast<std::size_t>(kind);
    if (index >= std::size(ROWS)) throw std::logic_error(fmt::format("element kind {} has no row", index));
    return ROWS[index];
}

}  // namespace tindrel
