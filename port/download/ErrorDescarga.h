// The one exception type of the data download; it never leaves the engine.
#pragma once
#include <stdexcept>
#include <string>

namespace vyr {

class ErrorDescarga : public std::runtime_error
{
public:
    // local: the fault is this device's (a disk that refused a write), not the network's.
    explicit ErrorDescarga(const std::string& message, bool local = false)
        : std::runtime_error(message), message_(message), local_(local)
    {}
    // The whole message, NUL bytes of a path included.
    const std::string& Mensaje() const { return message_; }
    bool Local() const { return local_; }

private:
    std::string message_;
    bool local_ = false;
};

} // namespace vyr
