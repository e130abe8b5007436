// Writes the trigger archives: a zip of entries (folders end with "/"), and
// the enciphered envelope (the zip's length, then the zip under DES).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vyr_trigger {

class CTSArchiveWriter
{
public:
    using ENTRIES = std::vector<std::pair<std::string, std::string>>;

    // The zip's bytes; empty when it could not be written.
    static std::string Zip(const ENTRIES& entries);
    // The ".e" bytes of a zip under the key; empty on failure.
    static std::string Encipher(const std::string& zip, const std::string& key);
    static bool WriteFile(const std::string& path, const std::string& bytes);
};

} // namespace vyr_trigger
