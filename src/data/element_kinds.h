#pragma once

/// The one table of the kinds of element that a board cell can hold. Level files, the notation, the editor, the
/// authoring tool and the tools that read and write levels take what they know of a kind from its row here; how a kind
/// plays is its class under gameplay/board, and how it looks its template under content/board.

#include <span>
#include <string_view>

#include "foundation/enum_names.h"

namespace tindrel {

/// In the order of the table's rows. A new kind goes at the end: the build then stops at its missing row and at each
/// switch that must know it.
enum class ElementKind { NORMAL, WALL, TUNNEL, HIDDEN, ICE, BOX, CHAIN, ZIP, RAINBOW };
std::span<const EnumName<ElementKind>> EnumNames(ElementKind);

/// What a kind carries beside its cell and colour, and so how the notation writes it and the editor sets it.
enum class KindSetting {
    NONE,
    COUNT,         ///< `LevelElement::count`: "Re:ice=100".
    CHAIN_COLOR,   ///< `LevelElement::chainColor`: "Re:chain=Ye".
    OPEN_OR_SHUT,  ///< `LevelElement::isUnzipped`: "Re:zip=open".
    QUEUE,         ///< A tunnel's direction and queue: "up:Re,Ye".
};

/// How the level editor offers a kind: the tile of its brush.
struct KindBrush {
    const char* label;
    const char* picture;  ///< Also what the kind looks like in the editor's lists.
    const char* hint;
};

struct ElementKindRow {
    ElementKind kind;
    /// In level files and in the notation, and the name of the tools' feature of a level that holds the kind.
    std::string_view name;
    bool isShooter = true;
    /// A shooter that may be one end of a linked pair or of a key and lock.
    bool takesTies = true;
    KindSetting setting = KindSetting::NONE;
    KindBrush brush;
    /// COUNT: what the editor calls the count, what a new one starts with and the step of its field.
    const char* countCaption = "";
    int newCount = 0;
    int countStep = 1;
    /// What the authoring tool puts before the colour in a dealt shooter's name; empty where it keeps its name.
    std::string_view dealtNamePrefix = {};
};

/// Every kind, in the order of `ElementKind`.
std::span<const ElementKindRow> ElementKinds();
/// Throws `std::logic_error` for a kind that has been given no row.
const ElementKindRow& RowOf(ElementKind kind);

}  // namespace tindrel
