// The road's request layouts and reply writers.
#include "tools/netpeer/RoadPackets.h"

#include <cstring>

namespace vyr::netpeer {

namespace {

struct Field {
    const char* name;
    std::uint16_t offset;
    std::uint16_t width;
};

struct Layout {
    std::uint16_t opcode;
    const char* name;
    std::uint16_t size;
    std::vector<Field> fields;
};

const std::vector<Layout>& Layouts()
{
    static const std::vector<Layout> layouts = {
        {101,
         "UA_LOGIN_REQ",
         79,
         {{"user", 2, 34}, {"digest", 36, 33}, {"version1", 69, 2}, {"version2", 71, 2}, {"mac", 73, 6}}},
        {102, "UA_LOGIN_DISCONNECT_REQ", 37, {{"user", 2, 34}, {"flag", 36, 1}}},
        {103,
         "UA_LOGIN_SESSION_TOKEN_REQ",
         88,
         {{"user", 2, 34}, {"token", 36, 32}, {"device", 68, 16}, {"version1", 84, 2}, {"version2", 86, 2}}},
        {104, "UA_SESSION_TOKEN_REQ", 19, {{"device", 2, 16}, {"zero", 18, 1}}},
        {2001, "UC_LOGIN_REQ", 23, {{"account", 2, 4}, {"key", 6, 16}, {"farm", 22, 1}}},
        {2002, "UC_CHARACTER_SERVERLIST_REQ", 2, {}},
        {2003, "UC_CHARACTER_SERVERLIST_ONE_REQ", 2, {}},
        {2004,
         "UC_CHARACTER_ADD_REQ",
         48,
         {{"name", 2, 34},
          {"race", 36, 1},
          {"class", 37, 1},
          {"gender", 38, 1},
          {"face", 39, 1},
          {"hair", 40, 1},
          {"hairColor", 41, 1},
          {"skinColor", 42, 1},
          {"extra", 43, 1},
          {"zero", 44, 4}}},
        {2005, "UC_CHARACTER_DEL_REQ", 39, {{"char", 2, 4}, {"digest", 6, 33}}},
        {2006, "UC_CHARACTER_SELECT_REQ", 7, {{"char", 2, 4}, {"channel", 6, 1}}},
        {2007, "UC_CHARACTER_EXIT_REQ", 3, {{"flag", 2, 1}}},
        {2008, "UC_CHARACTER_LOAD_REQ", 7, {{"account", 2, 4}, {"farm", 6, 1}}},
        {2009, "UC_CHARACTER_DEL_CANCEL_REQ", 39, {{"char", 2, 4}, {"digest", 6, 33}}},
        {2010, "UC_CONNECT_WAIT_CHECK_REQ", 3, {{"channel", 2, 1}}},
        {2011, "UC_CONNECT_WAIT_CANCEL_REQ", 3, {{"channel", 2, 1}}},
        {2012, "UC_CHARACTER_RENAME_REQ", 40, {{"char", 2, 4}, {"name", 6, 34}}},
        {4038, "UG_GAME_ENTER_REQ", 27, {{"account", 2, 4}, {"char", 6, 4}, {"key", 10, 16}, {"tutorial", 26, 1}}},
        {4040, "UG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ", 2, {}},
        {4041, "UG_ENTER_WORLD", 2, {}},
        {4001, "UG_TUTORIAL_HINT_UPDATE_REQ", 6, {{"flags", 2, 4}}},
        {4042, "UG_LOADING_COMPLETE_NFY", 2, {}},
        {4053, "UG_BUFF_DROP_REQ", 8, {{"index", 2, 1}, {"type", 3, 1}, {"tblidx", 4, 4}}},
        {4237, "UG_CHAR_EXIT_REQ", 2, {}},
        {4024, "UG_CHAR_SPAWN_READY", 2, {}},
        {6001, "UT_ENTER_CHAT", 26, {{"account", 2, 4}, {"key", 6, 16}, {"zero", 22, 4}}},
    };
    return layouts;
}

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
void Fixed(Bytes& out, const Bytes& data, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(i < data.size() ? data[i] : 0);
}
void Text8(Bytes& out, const std::string& text, std::size_t width)
{
    Fixed(out, Bytes(text.begin(), text.end()), width);
}
void Text16(Bytes& out, const std::u16string& text, std::size_t units)
{
    for (std::size_t i = 0; i < units; ++i)
        U16(out, i < text.size() && i + 1 < units ? text[i] : 0);
}

} // namespace

std::uint32_t ParsedRequest::Number(const std::string& field) const
{
    std::uint32_t v = 0;
    const Bytes& bytes = fields.at(field);
    for (std::size_t i = 0; i < bytes.size() && i < 4; ++i)
        v |= std::uint32_t(bytes[i]) << (8 * i);
    return v;
}

std::optional<ParsedRequest> ParseRoadRequest(const Bytes& body)
{
    if (body.size() < 2)
        return std::nullopt;
    const std::uint16_t opcode = static_cast<std::uint16_t>(body[0] | (body[1] << 8));
    for (const Layout& layout : Layouts()) {
        if (layout.opcode != opcode)
            continue;
        if (body.size() != layout.size)
            return std::nullopt;
        ParsedRequest parsed{layout.name, {}};
        for (const Field& f : layout.fields)
            parsed.fields[f.name] = Bytes(body.begin() + f.offset, body.begin() + f.offset + f.width);
        return parsed;
    }
    return std::nullopt;
}

Bytes LoginDisconnectRes()
{
    Bytes out;
    U16(out, 1002);
    return out;
}

Bytes CharLoginRes(std::uint16_t result, std::uint8_t lastFarm, std::uint32_t functions)
{
    Bytes out;
    U16(out, 3003);
    U16(out, result);
    U8(out, lastFarm);
    U32(out, functions);
    return out;
}

Bytes CharResult(std::uint16_t opcode, std::uint16_t result)
{
    Bytes out;
    U16(out, opcode);
    U16(out, result);
    return out;
}

Bytes CharServerFarmInfo(std::uint8_t farm, const std::u16string& name)
{
    Bytes out;
    U16(out, 3001);
    U8(out, farm);
    Text16(out, name, 33);
    U8(out, 0); // status: up
    Fixed(out, {}, 4);
    U32(out, 0); // load
    return out;
}

Bytes CharServerChannelInfo(std::uint8_t farm, const std::vector<ChannelLoad>& channels)
{
    Bytes out;
    U16(out, 3002);
    U8(out, static_cast<std::uint8_t>(channels.size()));
    for (const ChannelLoad& c : channels) {
        const std::size_t at = out.size();
        U8(out, farm);
        U8(out, c.id);
        U8(out, 0); // status: open
        U8(out, 0);
        U32(out, c.capacity);
        U32(out, c.load);
        out.resize(at + 119, 0);
    }
    return out;
}

Bytes CharInfo(const std::vector<std::uint32_t>& charIds, std::uint8_t race, const std::vector<std::u16string>& names,
               const std::vector<std::uint8_t>& levels)
{
    Bytes out;
    U16(out, 3009);
    for (int i = 0; i < 8; ++i) {
        U32(out, 0xFFFFFFFFu);
        U32(out, 0);
    }
    U8(out, static_cast<std::uint8_t>(charIds.size()));
    for (std::size_t n = 0; n < charIds.size(); ++n) {
        Bytes summary;
        U32(summary, charIds[n]);
        Text16(summary, n < names.size() ? names[n] : std::u16string(), 17);
        summary.resize(220, 0);
        summary[38] = race;
        summary[46] = n < levels.size() ? levels[n] : 0;
        out.insert(out.end(), summary.begin(), summary.end());
    }
    return out;
}

Bytes CharAddRes(std::uint16_t result, std::uint32_t charId, const std::u16string& name, std::uint8_t race)
{
    Bytes out;
    U16(out, 3006);
    U16(out, result);
    Bytes summary;
    U32(summary, charId);
    Text16(summary, name, 17);
    summary.resize(220, 0);
    summary[38] = race;
    out.insert(out.end(), summary.begin(), summary.end());
    return out;
}

Bytes CharDelRes(std::uint16_t result, std::uint32_t charId, std::uint32_t milliseconds)
{
    Bytes out;
    U16(out, 3007);
    U16(out, result);
    U32(out, charId);
    U32(out, milliseconds);
    return out;
}

Bytes CharDelCancelRes(std::uint16_t result, std::uint32_t charId)
{
    Bytes out;
    U16(out, 3012);
    U16(out, result);
    U32(out, charId);
    return out;
}

Bytes CharConnectWaitCancelNfy(std::uint8_t reason)
{
    Bytes out;
    U16(out, 3019);
    U8(out, reason);
    return out;
}

namespace {
// The count, then each character server as the client's 73-byte entry.
void CharServerEntries(Bytes& out, const std::vector<CharServerEntry>& entries)
{
    U8(out, static_cast<std::uint8_t>(entries.size()));
    for (const CharServerEntry& e : entries) {
        Text8(out, e.address, 65);
        U16(out, e.port);
        U32(out, e.value);
        Fixed(out, {}, 2);
    }
}
} // namespace

Bytes LoginRes(std::uint16_t result, const std::u16string& user, const Bytes& key16, std::uint32_t account,
               std::uint8_t lastFarm, const std::vector<CharServerEntry>& entries)
{
    Bytes out;
    U16(out, 1001);
    U16(out, result);
    Text16(out, user, 17);
    Fixed(out, key16, 16);
    U32(out, account);
    U8(out, lastFarm);
    Fixed(out, {}, 5);
    CharServerEntries(out, entries);
    return out;
}

Bytes SessionTokenRes(std::uint16_t result, const Bytes& token32, std::uint32_t lifetime)
{
    Bytes out;
    U16(out, 1003);
    U16(out, result);
    Fixed(out, token32, 32);
    U32(out, lifetime);
    return out;
}

Bytes CharServerExitRes(std::uint16_t result, const Bytes& key16, const std::vector<CharServerEntry>& entries)
{
    Bytes out;
    U16(out, 5048);
    U16(out, result);
    Fixed(out, key16, 16);
    CharServerEntries(out, entries);
    return out;
}

Bytes CharSelectRes(std::uint16_t result, const Bytes& key16, const std::string& address, std::uint16_t port)
{
    Bytes out;
    U16(out, 3008);
    U16(out, result);
    Fixed(out, {}, 4);
    Fixed(out, key16, 16);
    Text8(out, address, 65);
    U16(out, port);
    return out;
}

Bytes GameEnterRes(std::uint16_t result, const std::string& chatAddress, std::uint16_t chatPort, std::int64_t time)
{
    Bytes out;
    U16(out, 5021);
    U16(out, result);
    Text8(out, chatAddress, 65);
    U16(out, chatPort);
    U32(out, static_cast<std::uint32_t>(time));
    U32(out, static_cast<std::uint32_t>(static_cast<std::uint64_t>(time) >> 32));
    return out;
}

Bytes AuthKeyCommunityServerRes(std::uint16_t result, const Bytes& key16)
{
    Bytes out;
    U16(out, 5020);
    U16(out, result);
    Fixed(out, key16, 16);
    return out;
}

Bytes ChatEnterRes(std::uint16_t result)
{
    Bytes out;
    U16(out, 7001);
    U16(out, result);
    return out;
}

Bytes GameEnterWorldComplete()
{
    Bytes out;
    U16(out, 5019);
    return out;
}

} // namespace vyr::netpeer
