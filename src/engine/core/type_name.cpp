/*
 * Demangles a type's name and keeps what follows the last colon.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace tindrel {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string_view name = full ? full.get() : type.name();
    // Without a colon, npos + 1 wraps to 0 and the whole name stays.
    return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace tindrel
