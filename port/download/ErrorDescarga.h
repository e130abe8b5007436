// The one exception type of the data download; it never leaves the engine.
#pragma once
#include <stdexcept>
#include <string>

namespace vyr {

class ErrorDescarga : public std::runtime_error {
public:
    explicit ErrorDescarga(const std::string& mensaje) : std::runtime_error(mensaje) {}
};

} // namespace vyr
