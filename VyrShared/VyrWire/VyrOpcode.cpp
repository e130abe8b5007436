/*
 * Expands the opcode list into a table in list order and looks lines up by number through a
 * separate index of pointers. The table itself is never reordered, so Vyr_OpcodeTable keeps the
 * list's order.
 */
#include "VyrShared/VyrWire/VyrOpcode.h"

#include <algorithm>
#include <array>

namespace {

constexpr SVyrOpcodeInfo kOpcodes[] = {
#define VYR_OPCODE(Name, Number, Direction, Server)                                                                    \
    {Number, #Name, eVyrWireDirection::Direction, eVyrWireServer::Server},
#include "VyrShared/VyrWire/VyrOpcodeList.h"
#undef VYR_OPCODE
};

// Numbers never repeat across directions (each server's two bands are apart),
// so one sorted index serves every lookup.
const std::array<const SVyrOpcodeInfo*, std::size(kOpcodes)>& ByNumber()
{
    // Built on the first call and kept; the language makes this initialisation run once even when
    // threads race to it.
    static const auto index = [] {
        std::array<const SVyrOpcodeInfo*, std::size(kOpcodes)> sorted{};
        for (std::size_t i = 0; i < std::size(kOpcodes); ++i)
            sorted[i] = &kOpcodes[i];
        std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->number < b->number; });
        return sorted;
    }();
    return index;
}

} // namespace

std::span<const SVyrOpcodeInfo> Vyr_OpcodeTable()
{
    return kOpcodes;
}

const SVyrOpcodeInfo* Vyr_FindOpcode(std::uint16_t number)
{
    const auto& index = ByNumber();
    const auto it = std::lower_bound(index.begin(), index.end(), number,
                                     [](const SVyrOpcodeInfo* info, std::uint16_t n) { return info->number < n; });
    // lower_bound gives the first number not below the one sought, so with 2012 and 3001 adjacent,
    // a search for 2500 lands on 3001 and must be rejected here.
    return it != index.end() && (*it)->number == number ? *it : nullptr;
}

const char* Vyr_OpcodeName(std::uint16_t number)
{
    const SVyrOpcodeInfo* info = Vyr_FindOpcode(number);
    return info ? info->name : "?";
}
