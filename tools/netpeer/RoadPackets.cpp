// The road's request parsing and reply writers: the login and character
// servers' packets through their shared layouts; the game and chat packets
// of the road that no layout of theirs covers yet, byte by byte.
#include "tools/netpeer/RoadPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include "VyrShared/VyrWire/VyrCharacterOpcodes.h"
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrLoginOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrShared/VyrWire/packets/VyrLobbyPackets.h"
#include "VyrShared/VyrWire/packets/VyrLoginPackets.h"
#include "VyrShared/VyrWire/records/VyrPcSummaryRecords.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <tuple>

namespace vyr::netpeer {

namespace {

// A request read by its layout, each field under its name with the bytes it
// took on the wire (a skipped field too, to see that it came as zeros).
// Nothing when the body is not exactly the layout's.
template <class Layout, std::size_t N>
std::optional<ParsedRequest> ByLayout(const Bytes& body, const char* const (&names)[N])
{
    Layout layout;
    const auto fields = Layout::Fields(layout);
    // Names and fields are paired by position, so a layout that gains or loses a field stops the
    // build here until its row in LayoutRows follows.
    static_assert(std::tuple_size_v<decltype(fields)> == N);
    CQelBodyReader reader(std::span<const std::uint8_t>(body.data(), body.size()));
    ParsedRequest parsed{Vyr_OpcodeName(Layout::kOpcode), {}};
    std::size_t at = 0;
    // Reads one field and keeps the raw bytes between the reader's two positions, so callers see
    // the wire's bytes and not the decoded value.
    const auto take = [&](auto& field) {
        const std::size_t from = reader.Position();
        if (!vyr_wire::ReadField(reader, field))
            return false;
        parsed.fields[names[at++]] = Bytes(body.begin() + from, body.begin() + reader.Position());
        return true;
    };
    // The opcode is read first, then the fields from left to right; the first failure stops the
    // chain, so a name is never given to the wrong bytes.
    const bool read = reader.Read(layout.wOpCode) && std::apply([&](auto&... f) { return (take(f) && ...); }, fields);
    // Bytes left over are refused like missing ones, so a request of the wrong length is noticed
    // instead of half read.
    if (!read || reader.Remaining() != 0)
        return std::nullopt;
    return parsed;
}

// A request that is its opcode alone.
template <class Layout>
std::optional<ParsedRequest> ByLayout(const Bytes& body)
{
    // Two bytes are the opcode itself, so there are no fields to name.
    if (body.size() != 2)
        return std::nullopt;
    return ParsedRequest{Vyr_OpcodeName(Layout::kOpcode), {}};
}

// A plain function pointer is enough because the lambdas in the table capture nothing; each one
// fixes the layout and the names for its opcode.
struct LayoutRow {
    eVyrOpcode opcode;
    std::optional<ParsedRequest> (*parse)(const Bytes& body);
};

// Built once, on the first call. The names are the keys that callers look up in
// ParsedRequest::fields, so renaming one here breaks those lookups without a build error.
const std::vector<LayoutRow>& LayoutRows()
{
    static const std::vector<LayoutRow> rows = {
        {UA_LOGIN_REQ,
         [](const Bytes& b) {
             return ByLayout<sUA_LOGIN_REQ>(b, {"user", "digest", "version1", "version2", "mac"});
         }},
        {UA_LOGIN_DISCONNECT_REQ,
         [](const Bytes& b) {
             return ByLayout<sUA_LOGIN_DISCONNECT_REQ>(b, {"user", "flag"});
         }},
        {UA_LOGIN_SESSION_TOKEN_REQ,
         [](const Bytes& b) {
             return ByLayout<sUA_LOGIN_SESSION_TOKEN_REQ>(b, {"user", "token", "device", "version1", "version2"});
         }},
        {UA_SESSION_TOKEN_REQ,
         [](const Bytes& b) {
             return ByLayout<sUA_SESSION_TOKEN_REQ>(b, {"device", "zero"});
         }},
        {UC_LOGIN_REQ,
         [](const Bytes& b) {
             return ByLayout<sUC_LOGIN_REQ>(b, {"account", "key", "farm"});
         }},
        {UC_CHARACTER_SERVERLIST_REQ, [](const Bytes& b) { return ByLayout<sUC_CHARACTER_SERVERLIST_REQ>(b); }},
        {UC_CHARACTER_SERVERLIST_ONE_REQ, [](const Bytes& b) { return ByLayout<sUC_CHARACTER_SERVERLIST_ONE_REQ>(b); }},
        {UC_CHARACTER_ADD_REQ,
         [](const Bytes& b) {
             return ByLayout<sUC_CHARACTER_ADD_REQ>(
                 b, {"name", "race", "class", "gender", "face", "hair", "hairColor", "skinColor", "extra", "zero"});
         }},
        {UC_CHARACTER_DEL_REQ,
         [](const Bytes& b) {
             return ByLayout<sUC_CHARACTER_DEL_REQ>(b, {"char", "digest"});
         }},
        {UC_CHARACTER_SELECT_REQ,
         [](const Bytes& b) {
             return ByLayout<sUC_CHARACTER_SELECT_REQ>(b, {"char", "channel"});
         }},
        {UC_CHARACTER_EXIT_REQ, [](const Bytes& b) { return ByLayout<sUC_CHARACTER_EXIT_REQ>(b, {"flag"}); }},
        {UC_CHARACTER_LOAD_REQ,
         [](const Bytes& b) {
             return ByLayout<sUC_CHARACTER_LOAD_REQ>(b, {"account", "farm"});
         }},
        {UC_CHARACTER_DEL_CANCEL_REQ,
         [](const Bytes& b) {
             return ByLayout<sUC_CHARACTER_DEL_CANCEL_REQ>(b, {"char", "digest"});
         }},
        {UC_CONNECT_WAIT_CHECK_REQ,
         [](const Bytes& b) { return ByLayout<sUC_CONNECT_WAIT_CHECK_REQ>(b, {"channel"}); }},
        {UC_CONNECT_WAIT_CANCEL_REQ,
         [](const Bytes& b) { return ByLayout<sUC_CONNECT_WAIT_CANCEL_REQ>(b, {"channel"}); }},
        {UC_CHARACTER_RENAME_REQ,
         [](const Bytes& b) {
             return ByLayout<sUC_CHARACTER_RENAME_REQ>(b, {"char", "name"});
         }},
    };
    return rows;
}

// The game and chat requests of the road, by offset, until their layouts exist.
struct Field {
    const char* name;
    // Counted from the start of the body, opcode included, so the first field lies at 2.
    std::uint16_t offset;
    std::uint16_t width;
};

// The size is the whole body's with its opcode, and it must cover every field: ParseRoadRequest
// checks the body against the size only and then cuts the fields out unchecked.
struct OffsetRow {
    eVyrOpcode opcode;
    const char* name;
    std::uint16_t size;
    std::vector<Field> fields;
};

const std::vector<OffsetRow>& OffsetRows()
{
    // The sizes add up from the fields: the game entry is 2 + 4 + 4 + 16 + 1 = 27 bytes, the chat
    // entry 2 + 4 + 16 + 4 = 26.
    static const std::vector<OffsetRow> rows = {
        {UG_GAME_ENTER_REQ,
         "UG_GAME_ENTER_REQ",
         27,
         {{"account", 2, 4}, {"char", 6, 4}, {"key", 10, 16}, {"tutorial", 26, 1}}},
        {UG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ, "UG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ", 2, {}},
        {UG_ENTER_WORLD, "UG_ENTER_WORLD", 2, {}},
        {UG_TUTORIAL_HINT_UPDATE_REQ, "UG_TUTORIAL_HINT_UPDATE_REQ", 6, {{"flags", 2, 4}}},
        {UG_LOADING_COMPLETE_NFY, "UG_LOADING_COMPLETE_NFY", 2, {}},
        {UG_BUFF_DROP_REQ, "UG_BUFF_DROP_REQ", 8, {{"index", 2, 1}, {"type", 3, 1}, {"tblidx", 4, 4}}},
        {UG_CHAR_EXIT_REQ, "UG_CHAR_EXIT_REQ", 2, {}},
        // The road's callers know it by this name.
        {UG_CHAR_READY_TO_SPAWN, "UG_CHAR_SPAWN_READY", 2, {}},
        {UT_ENTER_CHAT, "UT_ENTER_CHAT", 26, {{"account", 2, 4}, {"key", 6, 16}, {"zero", 22, 4}}},
    };
    return rows;
}

// This and the next two writers append a number lowest byte first, whatever the machine's own
// order.
void U8(Bytes& out, std::uint8_t v)
{
    out.push_back(v);
}
void U16(Bytes& out, std::uint16_t v)
{
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void U32(Bytes& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
// Always appends exactly width bytes: shorter data is filled up with zeros and longer data is cut
// without notice, so whatever follows keeps its offset.
void Fixed(Bytes& out, const Bytes& data, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(i < data.size() ? data[i] : 0);
}
// A text as long as the field or longer leaves no zero byte at its end.
void Text8(Bytes& out, const std::string& text, std::size_t width)
{
    Fixed(out, Bytes(text.begin(), text.end()), width);
}

} // namespace

// Reads the field lowest byte first: the bytes 0A 01 give 266. A one-byte field works too, and of
// a longer one, such as a key, only the first four bytes count. A name the request does not have
// makes at() throw.
std::uint32_t ParsedRequest::Number(const std::string& field) const
{
    std::uint32_t v = 0;
    const Bytes& bytes = fields.at(field);
    for (std::size_t i = 0; i < bytes.size() && i < 4; ++i)
        v |= std::uint32_t(bytes[i]) << (8 * i);
    return v;
}

// Looks the opcode up among the layouts first, then among the offset rows. An unknown opcode, a
// body without room for one and a body of the wrong length all give nothing, so the caller cannot
// tell these cases apart by the result.
std::optional<ParsedRequest> ParseRoadRequest(const Bytes& body)
{
    if (body.size() < 2)
        return std::nullopt;
    const std::uint16_t opcode = static_cast<std::uint16_t>(body[0] | (body[1] << 8));
    // The first matching row decides: when its layout does not fit, the request is refused and the
    // offset rows are not tried.
    for (const LayoutRow& row : LayoutRows())
        if (row.opcode == opcode)
            return row.parse(body);
    for (const OffsetRow& row : OffsetRows()) {
        if (row.opcode != opcode)
            continue;
        // Must come before the fields are cut out, since the iterators below would run past the
        // end of a shorter body.
        if (body.size() != row.size)
            return std::nullopt;
        ParsedRequest parsed{row.name, {}};
        for (const Field& f : row.fields)
            parsed.fields[f.name] = Bytes(body.begin() + f.offset, body.begin() + f.offset + f.width);
        return parsed;
    }
    return std::nullopt;
}

namespace {

// Up to N bytes of `data`, the rest 0.
template <std::size_t N>
void CopyFixed(std::array<std::uint8_t, N>& to, const Bytes& data)
{
    // Cleared first, so data shorter than the array leaves zeros behind it; data longer than N is
    // cut.
    to.fill(0);
    std::copy_n(data.begin(), std::min(data.size(), N), to.begin());
}

// Up to N bytes of the text, the rest 0 (a text of N bytes has no 0 byte).
template <std::size_t N>
void CopyChars(WireChars<N>& to, const std::string& text)
{
    to.chars.fill('\0');
    std::copy_n(text.begin(), std::min(text.size(), N), to.chars.begin());
}

// Shared by LoginRes and CharServerExitRes, so a character server looks the same in both replies.
sVYR_CHARSERVER_ENTRY Entry(const CharServerEntry& e)
{
    sVYR_CHARSERVER_ENTRY entry;
    CopyChars(entry.achAddress, e.address);
    entry.wPort = e.port;
    entry.uiValue = e.value;
    return entry;
}

// For replies in which only the result is set; anything else in the layout keeps its default.
template <class Layout>
Bytes Result(std::uint16_t result)
{
    Layout p;
    p.wResultCode = result;
    return Wire(p.Body());
}

// One character's summary, used both for the list in CharInfo and for the new character in
// CharAddRes.
sPC_SUMMARY_RECORD Summary(std::uint32_t charId, const std::u16string& name, const CharacterLooks& looks,
                           std::uint8_t level)
{
    sPC_SUMMARY_RECORD summary;
    summary.charId = charId;
    summary.awchName.Set(name);
    summary.byRace = looks.race;
    summary.byClass = looks.cls;
    summary.byGender = looks.gender;
    summary.byFace = looks.face;
    summary.byHair = looks.hair;
    summary.byHairColor = looks.hairColor;
    summary.bySkinColor = looks.skinColor;
    summary.byLevel = level;
    // Nothing worn, no last area, no guild suit: the default summary's invalid ids, not item 0.
    const auto rest = Vyr_RecordBytes<SPcSummaryRestRecord::kBytes>(SPcSummaryRestRecord{});
    std::copy(rest.begin(), rest.end(), summary.abyRest.bytes.begin());
    return summary;
}

} // namespace

Bytes LoginDisconnectRes()
{
    return Wire(sAU_LOGIN_DISCONNECT_RES{}.Body());
}

Bytes CharLoginRes(std::uint16_t result, std::uint8_t lastFarm, std::uint32_t functions)
{
    sCU_LOGIN_RES p;
    p.wResultCode = result;
    p.lastServerFarmId = lastFarm;
    p.dwFunctionFlag = functions;
    return Wire(p.Body());
}

// Uses the layout where a case exists. Any other opcode is written by hand as four bytes, opcode
// and result, so a result of 300 ends the body as 2C 01. An opcode whose reply carries more than a
// result needs a writer of its own.
Bytes CharResult(std::uint16_t opcode, std::uint16_t result)
{
    switch (opcode) {
    case CU_CHARACTER_SERVERLIST_RES: return Result<sCU_CHARACTER_SERVERLIST_RES>(result);
    case CU_CHARACTER_SERVERLIST_ONE_RES: return Result<sCU_CHARACTER_SERVERLIST_ONE_RES>(result);
    case CU_CHARACTER_LOAD_RES: return Result<sCU_CHARACTER_LOAD_RES>(result);
    case CU_CONNECT_WAIT_CHECK_RES: return Result<sCU_CONNECT_WAIT_CHECK_RES>(result);
    case CU_CONNECT_WAIT_CANCEL_RES: return Result<sCU_CONNECT_WAIT_CANCEL_RES>(result);
    default: break;
    }
    Bytes out;
    U16(out, opcode);
    U16(out, result);
    return out;
}

Bytes CharServerFarmInfo(std::uint8_t farm, const std::u16string& name)
{
    sCU_SERVER_FARM_INFO p;
    p.sFarm.serverFarmId = farm;
    p.sFarm.wszGameServerFarmName.Set(name);
    p.sFarm.byServerStatus = 0; // up
    p.sFarm.dwLoad = 0;
    return Wire(p.Body());
}

Bytes CharServerChannelInfo(std::uint8_t farm, const std::vector<ChannelLoad>& channels)
{
    sCU_SERVER_CHANNEL_INFO p;
    // The count is a field apart from the list, so it must match the number of records added
    // below; being one byte, it holds at most 255.
    p.byCount = static_cast<std::uint8_t>(channels.size());
    for (const ChannelLoad& c : channels) {
        sGAME_SERVER_CHANNEL_RECORD channel;
        channel.serverFarmId = farm;
        channel.serverChannelId = c.id;
        channel.byServerStatus = 0; // open
        channel.dwMaxLoad = c.capacity;
        channel.dwLoad = c.load;
        p.aChannel.Add(channel);
    }
    return Wire(p.Body());
}

// The three lists go by position, and names or levels may be shorter than charIds: with three ids
// and one name, the second and third characters go out with an empty name. A missing level becomes
// 0. All of them get the same race and otherwise default looks.
Bytes CharInfo(const std::vector<std::uint32_t>& charIds, std::uint8_t race, const std::vector<std::u16string>& names,
               const std::vector<std::uint8_t>& levels)
{
    sCU_CHARACTER_INFO p;
    // Every deletion slot gets the id 0xFFFFFFFF, so none of them refers to a listed character.
    for (std::size_t i = 0; i < p.asDelData.size(); ++i)
        p.asDelData[i].charId = 0xFFFFFFFFu;
    p.byCount = static_cast<std::uint8_t>(charIds.size());
    for (std::size_t n = 0; n < charIds.size(); ++n)
        p.asPcData.Add(Summary(charIds[n], n < names.size() ? names[n] : std::u16string(), {.race = race},
                               n < levels.size() ? levels[n] : 0));
    return Wire(p.Body());
}

// Only the race is chosen; the other looks keep CharacterLooks' defaults, and the fuller overload
// below writes the packet.
Bytes CharAddRes(std::uint16_t result, std::uint32_t charId, const std::u16string& name, std::uint8_t race)
{
    return CharAddRes(result, charId, name, CharacterLooks{.race = race});
}

Bytes CharAddRes(std::uint16_t result, std::uint32_t charId, const std::u16string& name, const CharacterLooks& looks)
{
    sCU_CHARACTER_ADD_RES p;
    p.wResultCode = result;
    p.sPcData = Summary(charId, name, looks, 1); // a new character starts at the first level
    return Wire(p.Body());
}

Bytes CharDelRes(std::uint16_t result, std::uint32_t charId, std::uint32_t milliseconds)
{
    sCU_CHARACTER_DEL_RES p;
    p.wResultCode = result;
    p.charId = charId;
    p.dwRemainTick = milliseconds;
    return Wire(p.Body());
}

Bytes CharDelCancelRes(std::uint16_t result, std::uint32_t charId)
{
    sCU_CHARACTER_DEL_CANCEL_RES p;
    p.wResultCode = result;
    p.charId = charId;
    return Wire(p.Body());
}

Bytes CharConnectWaitCancelNfy(std::uint8_t reason)
{
    sCU_CONNECT_WAIT_CANCEL_NFY p;
    p.byReason = reason;
    return Wire(p.Body());
}

// The key is fitted to the layout's field, cut or filled with zeros, and the server count is set
// from the same list the entries come from. The entries are added on a failed result too, so a
// caller that wants none passes an empty list.
Bytes LoginRes(std::uint16_t result, const std::u16string& user, const Bytes& key16, std::uint32_t account,
               std::uint8_t lastFarm, const std::vector<CharServerEntry>& entries)
{
    sAU_LOGIN_RES p;
    p.wResultCode = result;
    p.awchUserId.Set(user);
    CopyFixed(p.abyAuthKey.bytes, key16);
    p.accountId = account;
    p.lastServerFarmId = lastFarm;
    p.byServerInfoCount = static_cast<std::uint8_t>(entries.size());
    for (const CharServerEntry& e : entries)
        p.aServerInfo.Add(Entry(e));
    return Wire(p.Body());
}

Bytes SessionTokenRes(std::uint16_t result, const Bytes& token32, std::uint32_t lifetime)
{
    sAU_SESSION_TOKEN_RES p;
    p.wResultCode = result;
    CopyFixed(p.abyToken.bytes, token32);
    p.dwLifetimeSeconds = lifetime;
    return Wire(p.Body());
}

// Written by hand up to the entries. The key always takes 16 bytes, so the count lies at 2 + 2 +
// 16 = 20 and the entries start at 21, whatever the length of key16.
Bytes CharServerExitRes(std::uint16_t result, const Bytes& key16, const std::vector<CharServerEntry>& entries)
{
    Bytes out;
    U16(out, GU_CHAR_EXIT_RES);
    U16(out, result);
    Fixed(out, key16, 16);
    // The count, then each character server as the login reply's entry.
    U8(out, static_cast<std::uint8_t>(entries.size()));
    // The entries go through a writer of their own, because Entry returns a layout that writes to
    // a CQelBodyWriter and not to the plain bytes collected in out.
    CQelBodyWriter records;
    for (const CharServerEntry& e : entries)
        Entry(e).Write(records);
    out.insert(out.end(), records.Bytes().begin(), records.Bytes().end());
    return out;
}

Bytes CharSelectRes(std::uint16_t result, const Bytes& key16, const std::string& address, std::uint16_t port)
{
    sCU_CHARACTER_SELECT_RES p;
    p.wResultCode = result;
    CopyFixed(p.abyAuthKey.bytes, key16);
    CopyChars(p.achGameServerIP, address);
    p.wGameServerPort = port;
    return Wire(p.Body());
}

// Always 79 bytes: opcode 2, result 2, address 65, port 2 and time 8.
Bytes GameEnterRes(std::uint16_t result, const std::string& chatAddress, std::uint16_t chatPort, std::int64_t time)
{
    Bytes out;
    U16(out, GU_GAME_ENTER_RES);
    U16(out, result);
    Text8(out, chatAddress, 65);
    U16(out, chatPort);
    // The time goes out as two halves, the low one first, which together make one 64-bit number
    // lowest byte first: 0x100000005 becomes 05 00 00 00 01 00 00 00.
    U32(out, static_cast<std::uint32_t>(time));
    U32(out, static_cast<std::uint32_t>(static_cast<std::uint64_t>(time) >> 32));
    return out;
}

// Always 20 bytes, the key filled up or cut to its 16.
Bytes AuthKeyCommunityServerRes(std::uint16_t result, const Bytes& key16)
{
    Bytes out;
    U16(out, GU_AUTH_KEY_FOR_COMMUNITY_SERVER_RES);
    U16(out, result);
    Fixed(out, key16, 16);
    return out;
}

Bytes ChatEnterRes(std::uint16_t result)
{
    Bytes out;
    U16(out, TU_ENTER_CHAT_RES);
    U16(out, result);
    return out;
}

// The opcode is the whole message; it has no result to report.
Bytes GameEnterWorldComplete()
{
    Bytes out;
    U16(out, GU_ENTER_WORLD_COMPLETE);
    return out;
}

} // namespace vyr::netpeer
