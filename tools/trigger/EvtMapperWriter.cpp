/*
 * Turns maps of names and 16-bit ids into byte strings, putting a count or length ahead of
 * whatever repeats. The three Write methods assemble whole files from the small public pieces,
 * which append to a string the caller owns. No state is kept between calls, so the order of calls
 * is the order of bytes. The maps deliver their keys ascending and without duplicates, so equal
 * input gives equal output.
 */
#include "tools/trigger/EvtMapperWriter.h"

namespace vyr_trigger {

namespace {
template <class T>
void Append(std::string& out, T value)
{
    // The argument's type sets the width, so callers cast first: UInt16 appends two bytes, with
    // 0x0102 becoming 02 01.
    for (size_t i = 0; i < sizeof(T); ++i)
        out += static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF);
}
} // namespace

void CEvtMapperWriter::Int32(std::string& out, std::int32_t value)
{
    Append(out, static_cast<std::uint32_t>(value));
}

void CEvtMapperWriter::UInt32(std::string& out, std::uint32_t value)
{
    Append(out, value);
}

void CEvtMapperWriter::UInt16(std::string& out, std::uint16_t value)
{
    Append(out, value);
}

void CEvtMapperWriter::Name(std::string& out, const std::string& name)
{
    Int32(out, static_cast<std::int32_t>(name.size()));
    out += name;
}

// Ids keep their order and duplicates. Three ids take 4 + 6 = 10 bytes.
void CEvtMapperWriter::Ids(std::string& out, const std::vector<std::uint16_t>& ids)
{
    Int32(out, static_cast<std::int32_t>(ids.size()));
    for (std::uint16_t id : ids)
        Append(out, id);
}

std::string CEvtMapperWriter::Write(const TABLE& table)
{
    std::string out;
    Int32(out, static_cast<std::int32_t>(table.size()));
    for (const auto& [key, names] : table) {
        UInt32(out, key);
        Int32(out, static_cast<std::int32_t>(names.size()));
        for (const auto& [name, ids] : names) {
            Name(out, name);
            Ids(out, ids);
        }
    }
    return out;
}

std::string CEvtMapperWriter::WriteNameList(const NAMES& names)
{
    std::string out;
    Int32(out, static_cast<std::int32_t>(names.size()));
    for (const auto& [name, ids] : names) {
        Name(out, name);
        Ids(out, ids);
    }
    return out;
}

std::string CEvtMapperWriter::WriteFLinks(const FLINKS& links)
{
    std::string out;
    Int32(out, static_cast<std::int32_t>(links.size()));
    for (const auto& [questId, link] : links) {
        UInt16(out, questId);
        Ids(out, link.first);
        Ids(out, link.second);
    }
    return out;
}

} // namespace vyr_trigger
