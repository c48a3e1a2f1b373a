#pragma once

#include <cstddef>
#include <functional>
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

/// Whether each row of a table stands at the place of its member: the row at index i holds the member of value i.
template <typename Rows, typename Member>
constexpr bool IsInEnumOrder(const Rows& rows, Member member) {
    std::size_t index = 0;
    for (const auto& row : rows) {
        if (static_cast<std::size_t>(std::invoke(member, row)) != index++) return false;
    }
    return true;
}

}  // namespace tindrel
