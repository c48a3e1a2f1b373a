#pragma once

/// Names taken from the code itself, so that a registry key or a button's name cannot drift from what it names.

#include <string>
#include <string_view>
#include <typeinfo>

namespace tindrel {

/// Without its namespace: "WinView".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

/// Without its class: "OnClickClose".
template <auto Method>
std::string_view MethodName() {
    // The compiler's name for this function holds "Method = &Class::Name", followed by ';' or ']'.
    std::string_view name = __PRETTY_FUNCTION__;
    name = name.substr(0, name.find_first_of(";]"));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace tindrel
