#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tindrel {

/// One member of an enumeration, with the text that stands for it in keys, reports and data files.
///
/// An enumeration gets `ToString` and `ParseEnum` by declaring, in its own namespace,
///
///     std::span<const EnumName<Fruit>> EnumNames(Fruit);
template <typename Enum>
struct EnumName {
    Enum value;
    std::string_view name;
};

template <typename Enum>
concept NamedEnum = requires(Enum value) {
    EnumNames(value);
};

/// The member's name; empty for a value that is no member.
template <NamedEnum Enum>
std::string_view ToString(Enum value) {
    for (const EnumName<Enum>& entry : EnumNames(value)) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

/// The member with exactly that name.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const EnumName<Enum>& entry : EnumNames(Enum{})) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace tindrel
