// The login road as the scripted peer speaks it: the client's requests are
// parsed byte for byte from this file's own table of layouts, and the
// replies written field by field (little-endian, packed). Bodies whose
// inside is not the road's concern are zero-filled at their stated sizes.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace vyr::netpeer {

struct ParsedRequest {
    std::string name;
    std::map<std::string, Bytes> fields;

    std::uint32_t Number(const std::string& field) const;
};

// Nothing when the opcode is not one of the road's or the size is not its own.
std::optional<ParsedRequest> ParseRoadRequest(const Bytes& body);

struct CharServerEntry {
    std::string address;
    std::uint16_t port = 0;
    std::uint32_t value = 0;
};

Bytes LoginRes(std::uint16_t result, const std::u16string& user, const Bytes& key16, std::uint32_t account,
               std::uint8_t lastFarm, const std::vector<CharServerEntry>& entries);
Bytes SessionTokenRes(std::uint16_t result, const Bytes& token32, std::uint32_t lifetime);
Bytes CharSelectRes(std::uint16_t result, const Bytes& key16, const std::string& address, std::uint16_t port);
Bytes GameEnterRes(std::uint16_t result, const std::string& chatAddress, std::uint16_t chatPort, std::int64_t time);
Bytes AuthKeyCommunityServerRes(std::uint16_t result, const Bytes& key16);
Bytes ChatEnterRes(std::uint16_t result);
Bytes GameAvatarCharInfo(std::uint32_t handle, std::uint16_t stateLength);
Bytes GameAvatarInfoEnd();
Bytes GameAvatarWorldInfo();
Bytes GameEnterWorldComplete();

} // namespace vyr::netpeer
