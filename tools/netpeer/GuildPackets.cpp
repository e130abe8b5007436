/*
 * Builds the guild's chat notices and plays the banker's and emblem's side of the game server. The
 * builders turn plain values into finished bodies, while the Answer functions recognise a request
 * by its layout and return the bodies to send, in order. The warehouse state lives with the
 * caller: a granted move changes the visit's items and the bag, so the same two objects must be
 * passed for the whole visit. An empty vector means that the request was not for that function.
 */
#include "tools/netpeer/GuildPackets.h"

#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrWarehousePackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

namespace {

// Rank, duration and the record's own option set are not carried here; the option bytes are all
// 255, which means no option.
SItemProfile GuildBankProfile(const ItemRecord& item)
{
    SItemProfile r;
    r.handle = item.handle;
    r.tblidx = item.tblidx;
    r.byPlace = item.place;
    r.byPos = item.pos;
    r.byStackcount = item.stack;
    r.byCurDur = item.durability;
    r.bNeedToIdentify = item.unidentified ? 1 : 0;
    r.byGrade = item.grade;
    r.abyOptionSet.bytes.fill(0xFF);
    return r;
}

// Matches a body against one layout by opcode, by a successful read and by length: the layout
// written out again must be as long as the body, so trailing bytes are refused. The layout is
// filled on the way and should be used only when this returns true.
template <class Layout>
bool GuildBankRequest(const Bytes& body, Layout& layout)
{
    return body.size() >= 2 && (body[0] | body[1] << 8) == Layout::kOpcode &&
           layout.Read(body.data(), static_cast<int>(body.size())) &&
           static_cast<std::size_t>(layout.Body().Size()) == body.size();
}

} // namespace

Bytes GuildInvitedNfy(const std::u16string& guild)
{
    sTU_GUILD_INVITED_NFY p;
    p.wszName.Set(guild);
    return Wire(p.Body());
}

Bytes GuildResponseInvitationRes(std::uint16_t result)
{
    sTU_GUILD_RESPONSE_INVITATION_RES p;
    p.wResultCode = result;
    return Wire(p.Body());
}

Bytes GuildMemberJoinedNfy(std::uint32_t charId, const std::u16string& name, std::uint8_t level, bool online)
{
    sTU_GUILD_MEMBER_JOINED_NFY p;
    sGUILD_MEMBER_INFO& member = p.guildMemberInfo;
    member.charId = charId;
    member.wszMemberName.Set(name);
    member.byLevel = level;
    member.bIsOnline = online ? 1 : 0;
    return Wire(p.Body());
}

Bytes GuildChangeNoticeNfy(const std::u16string& writer, const std::u16string& notice)
{
    sTU_GUILD_CHANGE_NOTICE_NFY p;
    p.awchCharName.Set(writer);
    for (char16_t unit : notice)
        p.awchNotice.Add(unit);
    return Wire(p.Body());
}

// Writing the parsed answer out again and comparing it with the body checks the opcode, the length
// and every field at once. A response of 0 accepts. The pointer may be null, and it is left
// untouched when the body is something else.
bool IsGuildInvitationAnswer(const Bytes& body, bool* accepted)
{
    sUT_GUILD_RESPONSE_INVITATION answer;
    CQelBodyReader reader(body);
    if (!answer.Read(reader) || Wire(answer.Body()) != body)
        return false;
    if (accepted)
        *accepted = answer.byResponse == 0;
    return true;
}

} // namespace vyr::netpeer

namespace vyr::netpeer {

Bytes GuildBankStartRes(std::uint32_t npc, std::uint16_t result)
{
    sGU_GUILD_BANK_START_RES p;
    p.hNpcHandle = npc;
    p.wResultCode = result;
    return Wire(p.Body());
}

Bytes GuildBankKoldaInfo(std::uint32_t kolda)
{
    sGU_GUILD_BANK_KOLDA_INFO p;
    p.dwKolda = kolda;
    return Wire(p.Body());
}

// The list may hold several pages, and only records whose place matches are sent: with items at
// places 12 and 13, place 12 sends just the first. A page without items still gives a body.
Bytes GuildBankItemInfo(std::uint8_t place, const std::vector<ItemRecord>& items)
{
    sGU_GUILD_BANK_ITEM_INFO p;
    p.byPlace = place;
    for (const ItemRecord& item : items)
        if (item.place == place)
            p.aItemProfile.Add(GuildBankProfile(item));
    return Wire(p.Body());
}

Bytes GuildBankEndRes(std::uint16_t result)
{
    sGU_GUILD_BANK_END_RES p;
    p.wResultCode = result;
    return Wire(p.Body());
}

// Tries each request layout in turn; the opcode test inside the match lets at most one fit. The
// visit and the bag are changed only by a move.
std::vector<Bytes> AnswerGuildBank(const Bytes& body, GuildBankVisit& visit, std::vector<ItemRecord>& bag)
{
    // The banker's menu loads the avatar's own warehouse first: its reply frees the bank's request group.
    if (sUG_BANK_LOAD_REQ load; GuildBankRequest(body, load)) {
        if (load.hNpcHandle != visit.banker)
            return {};
        sGU_BANK_LOAD_RES p;
        p.hNpcHandle = visit.banker;
        p.wResultCode = kVyrResultOk;
        return {Wire(p.Body())};
    }
    if (sUG_GUILD_BANK_START_REQ start; GuildBankRequest(body, start)) {
        if (start.hNpcHandle != visit.banker)
            return {};
        // Only place 12, the first page, is sent on opening.
        return {GuildBankKoldaInfo(visit.kolda), GuildBankItemInfo(12, visit.items),
                GuildBankStartRes(visit.banker, kVyrResultOk)};
    }
    if (sUG_GUILD_BANK_MOVE_REQ move; GuildBankRequest(body, move)) {
        const sWAREHOUSE_MOVE_DATA& m = move.sMove;
        if (m.handle != visit.banker)
            return {};
        sGU_GUILD_BANK_MOVE_RES p;
        p.hNpcHandle = visit.banker;
        // No item is expected at the destination, so its handle stays empty; the source handle is
        // filled in once the loop finds the record.
        p.sMove.hDestItem = kNoItemHandle;
        p.sMove.bySrcPlace = m.bySrcPlace;
        p.sMove.bySrcPos = m.bySrcPos;
        p.sMove.byDestPlace = m.byDestPlace;
        p.sMove.byDestPos = m.byDestPos;
        p.sMove.hSrcItem = kNoItemHandle;
        // Places from 12 up belong to the guild warehouse and lower ones to the bag. A move from
        // place 1 to place 12 takes from the bag and adds to the visit; a move from 12 to 13 has
        // the same list on both sides.
        const bool intoGuild = m.byDestPlace >= 12;
        std::vector<ItemRecord>& from = m.bySrcPlace >= 12 ? visit.items : bag;
        std::vector<ItemRecord>& to = intoGuild ? visit.items : bag;
        for (auto it = from.begin(); it != from.end(); ++it)
            if (it->place == m.bySrcPlace && it->pos == m.bySrcPos) {
                // The record is copied before the erase, which destroys the element and
                // invalidates the iterator. The break below is needed for the same reason: the
                // loop must not advance that iterator.
                ItemRecord moved = *it;
                p.sMove.hSrcItem = moved.handle;
                moved.place = m.byDestPlace;
                moved.pos = m.byDestPos;
                from.erase(it);
                to.push_back(moved);
                break;
            }
        p.wResultCode = kVyrResultOk;
        return {Wire(p.Body())};
    }
    if (sUG_GUILD_BANK_END_REQ end; GuildBankRequest(body, end))
        return {GuildBankEndRes(kVyrResultOk)};
    return {};
}

// Create and change are handled alike: the result goes first, then the notice carrying the mark
// exactly as the request gave it. The guild id comes from the caller, not from the request.
std::vector<Bytes> AnswerGuildEmblem(const Bytes& body, std::uint32_t guildId)
{
    sGU_GUILD_MARK_CHANGED_NFY changed;
    changed.guildId = guildId;
    if (sUG_GUILD_CREATE_MARK_REQ create; GuildBankRequest(body, create)) {
        sGU_GUILD_CREATE_MARK_RES p;
        p.wResultCode = kVyrResultOk;
        changed.sMark = create.sMark;
        return {Wire(p.Body()), Wire(changed.Body())};
    }
    if (sUG_GUILD_CHANGE_MARK_REQ change; GuildBankRequest(body, change)) {
        sGU_GUILD_CHANGE_MARK_RES p;
        p.wResultCode = kVyrResultOk;
        changed.sMark = change.sMark;
        return {Wire(p.Body()), Wire(changed.Body())};
    }
    return {};
}

} // namespace vyr::netpeer
