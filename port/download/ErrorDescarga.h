// The one exception type of the data download; it never leaves the engine.
#pragma once
#include <stdexcept>
#include <string>

namespace vyr {

class ErrorDescarga : public std::runtime_error {
public:
    explicit ErrorDescarga(const std::string& mensaje) : std::runtime_error(mensaje), mensaje_(mensaje) {}
    // The whole message, NUL bytes of a path included.
    const std::string& Mensaje() const { return mensaje_; }

private:
    std::string mensaje_;
};

} // namespace vyr
