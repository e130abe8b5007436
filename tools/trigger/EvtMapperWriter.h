// Writes the event-mapper file's binary form: key blocks of name blocks of
// trigger ids, little-endian, no header.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vyr_trigger {

class CEvtMapperWriter
{
public:
    using TABLE = std::map<std::uint32_t, std::map<std::string, std::vector<std::uint16_t>>>;

    static std::string Write(const TABLE& table);

    // The pieces, for blocks out of order, repeated or cut short.
    static void Int32(std::string& out, std::int32_t value);
    static void UInt32(std::string& out, std::uint32_t value);
    static void Name(std::string& out, const std::string& name);
    static void Ids(std::string& out, const std::vector<std::uint16_t>& ids);
};

} // namespace vyr_trigger
