// The login road as the scripted peer speaks it: the client's requests are
// parsed and the replies written through the same layouts the client reads
// and writes, so both sides agree by construction; the few game and chat
// packets of the road without a layout yet are written byte by byte. Bodies
// whose inside is not the road's concern are zero-filled at their stated sizes.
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
// A field's bytes are those it took on the wire, under the road's own name.
std::optional<ParsedRequest> ParseRoadRequest(const Bytes& body);

struct CharServerEntry {
    std::string address;
    std::uint16_t port = 0;
    std::uint32_t value = 0;
};

Bytes LoginRes(std::uint16_t result, const std::u16string& user, const Bytes& key16, std::uint32_t account,
               std::uint8_t lastFarm, const std::vector<CharServerEntry>& entries);
Bytes LoginDisconnectRes();
// The character server's login reply (CU_LOGIN_RES): result, last farm, allowed functions.
Bytes CharLoginRes(std::uint16_t result, std::uint8_t lastFarm, std::uint32_t functions);
// A reply of the character server that holds only its result (CU_CHARACTER_SERVERLIST_RES,
// CU_CHARACTER_SERVERLIST_ONE_RES, CU_CHARACTER_LOAD_RES, CU_CONNECT_WAIT_CHECK_RES,
// CU_CONNECT_WAIT_CANCEL_RES; any other opcode is written as given).
Bytes CharResult(std::uint16_t opcode, std::uint16_t result);
Bytes CharServerFarmInfo(std::uint8_t farm, const std::u16string& name);
struct ChannelLoad {
    std::uint8_t id = 0;
    std::uint32_t capacity = 0;
    std::uint32_t load = 0;
};
// CU_SERVER_CHANNEL_INFO: one 119-byte record per channel (farm, id, status 0 at 2, capacity at 4, load at 8).
Bytes CharServerChannelInfo(std::uint8_t farm, const std::vector<ChannelLoad>& channels);
// CU_CHARACTER_INFO: no deletion waits, then one 220-byte summary per id (id at 0, name at 4, race at 38, level at 46).
Bytes CharInfo(const std::vector<std::uint32_t>& charIds, std::uint8_t race,
               const std::vector<std::u16string>& names = {}, const std::vector<std::uint8_t>& levels = {});
// What the creation screen chose: race, class, gender, face, hair, hair colour, skin colour.
struct CharacterLooks {
    std::uint8_t race = 0;
    std::uint8_t cls = 0;
    std::uint8_t gender = 0;
    std::uint8_t face = 0;
    std::uint8_t hair = 0;
    std::uint8_t hairColor = 0;
    std::uint8_t skinColor = 0;
};
// CU_CHARACTER_ADD_RES: the new character's 220-byte summary at level 1, as chosen, wearing nothing.
Bytes CharAddRes(std::uint16_t result, std::uint32_t charId, const std::u16string& name, std::uint8_t race);
Bytes CharAddRes(std::uint16_t result, std::uint32_t charId, const std::u16string& name, const CharacterLooks& looks);
// CU_CHARACTER_DEL_RES: the deletion waits that many milliseconds.
Bytes CharDelRes(std::uint16_t result, std::uint32_t charId, std::uint32_t milliseconds);
Bytes CharDelCancelRes(std::uint16_t result, std::uint32_t charId);
// CU_CONNECT_WAIT_CANCEL_NFY: the server ends the entry queue (2 character server failed, 3 and 6 checking).
Bytes CharConnectWaitCancelNfy(std::uint8_t reason);
Bytes SessionTokenRes(std::uint16_t result, const Bytes& token32, std::uint32_t lifetime);
Bytes CharSelectRes(std::uint16_t result, const Bytes& key16, const std::string& address, std::uint16_t port);
// The game server's answer to the way back to the characters (GU_CHAR_EXIT_RES): result,
// the character server's key and the character servers to go to.
Bytes CharServerExitRes(std::uint16_t result, const Bytes& key16, const std::vector<CharServerEntry>& entries);
Bytes GameEnterRes(std::uint16_t result, const std::string& chatAddress, std::uint16_t chatPort, std::int64_t time);
Bytes AuthKeyCommunityServerRes(std::uint16_t result, const Bytes& key16);
Bytes ChatEnterRes(std::uint16_t result);
Bytes GameEnterWorldComplete();

} // namespace vyr::netpeer
