#pragma once

#include <stdexcept>
#include <string>

namespace tindrel {

/// A data file that cannot be used. `what()` reads "<file>: <reason>".
class DataError : public std::runtime_error {
public:
    DataError(const std::string& file, const std::string& reason) : std::runtime_error(file + ": " + reason) {}
};

}  // namespace tindrel
