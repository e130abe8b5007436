// Writes the event-mapper files' binary forms, little-endian, no header: the
// keyed form (key blocks of name blocks of trigger ids), the name-list form
// (name blocks only) and the follow-link form (per quest two id lists).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vyr_trigger {

class CEvtMapperWriter
{
public:
    using NAMES = std::map<std::string, std::vector<std::uint16_t>>;
    using TABLE = std::map<std::uint32_t, NAMES>;
    struct sFLINK {
        std::vector<std::uint16_t> first;
        std::vector<std::uint16_t> second;
    };
    using FLINKS = std::map<std::uint16_t, sFLINK>;

    static std::string Write(const TABLE& table);
    static std::string WriteNameList(const NAMES& names);
    static std::string WriteFLinks(const FLINKS& links);

    // The pieces, for blocks out of order, repeated or cut short.
    static void Int32(std::string& out, std::int32_t value);
    static void UInt32(std::string& out, std::uint32_t value);
    static void UInt16(std::string& out, std::uint16_t value);
    static void Name(std::string& out, const std::string& name);
    static void Ids(std::string& out, const std::vector<std::uint16_t>& ids);
};

} // namespace vyr_trigger
