// The dojo records and the scramble record's clock.
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "core/RwsDebugStream.h"
#include "VyrShared/VyrWire/records/VyrDojoBriefRecord.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"

#include <algorithm>
#include <ctime>
#include <cstring>
#include <cwchar>
#include <iterator>

namespace {
// Keeps one record per known dojo, plus the two teams, seals, state and remaining time of a single
// scramble. HandleEvents sorts the messages, updates these records and then usually raises a
// notice for the views. The scramble starts with its default info, which needs the dojo's record
// to exist and the teams to be absent. It ends when its state returns to 0, which clears
// everything about it and calls the linked hook.
CQelDojo::ScrambleEndHook g_pfnScrambleEnd = nullptr;

// Event kinds with work to do here. OnDojoEvent forwards kinds not listed unchanged.
enum : std::uint8_t {
    kDojoBrief = 0,
    kDojoLevel = 1,
    kDojoDestroyed = 5,
    kDojoTeleport = 7,
    kDojoSealState = 8,
    kDojoScramblePoints = 11,
    kDojoSealOwner = 12,
};

// Copies bytes instead of casting the pointer, so the offset needs no alignment. The caller must
// make sure that offset plus the size of T lies within the buffer.
template <typename T>
T ReadAt(const std::uint8_t* bytes, std::size_t offset)
{
    T value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}
} // namespace

void CQelDojo::LinkScrambleEndHook(ScrambleEndHook hook)
{
    // One hook serves all CQelDojo objects. A later link replaces the earlier one, and null
    // switches the call off.
    g_pfnScrambleEnd = hook;
}

CQelDojo::CQelDojo() : m_now([] { return static_cast<std::int64_t>(std::time(nullptr)); }) {}

CQelDojo::~CQelDojo() = default;

int CQelDojo::Create()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    // The count is capped because it drives the index into abyDojo. Without global or avatar
    // information it is 0, and only the scramble is reset.
    const int count = info ? std::min<int>(info->byDojoCount, VYR_MAX_COUNT_DOJO) : 0;
    for (int i = 0; i < count; ++i) {
        // Stops the build if an entry of the avatar information and the record layout drift apart
        // in size.
        static_assert(sizeof info->abyDojo[i] == SDojoBriefRecord::kBytes);
        SDojoBriefRecord record;
        Vyr_ReadRecord(record, info->abyDojo[i], sizeof info->abyDojo[i]);
        sVYR_DOJO_BRIEF brief{record.guildId, record.dojoTblidx, record.byLevel, {}};
        std::copy(record.abyEmblem.bytes.begin(), record.abyEmblem.bytes.end(), brief.abyEmblem);
        CreateDojo(&brief);
    }
    for (auto& team : m_apTeam)
        team.reset();
    ClearScrambleInfo();
    return 1;
}

void CQelDojo::Destroy()
{
    m_mapDojo.clear();
    ClearScrambleInfo();
}

sQelDojoInfo* CQelDojo::CreateDojo(const sVYR_DOJO_BRIEF* brief)
{
    if (!brief) {
        RWS_ASSERT(false, "Null sVYR_DOJO_BRIEF pointer");
        return nullptr;
    }
    auto info = std::make_unique<sQelDojoInfo>();
    info->uiDojoTblidx = brief->dojoTblidx;
    info->uiGuildId = brief->guildId;
    info->byLevel = brief->byLevel;
    std::memcpy(info->abyEmblem, brief->abyEmblem, sizeof info->abyEmblem);
    std::unique_ptr<sQelDojoInfo>& slot = m_mapDojo[brief->dojoTblidx];
    // An older record of the same dojo is deleted here, so pointers obtained earlier from
    // GetDojoInfo for it must not be used afterwards.
    slot = std::move(info);
    return slot.get();
}

void CQelDojo::ClearDojo(std::uint32_t dojoTblidx)
{
    m_mapDojo.erase(dojoTblidx);
}

sQelDojoInfo* CQelDojo::GetDojoInfo(std::uint32_t dojoTblidx)
{
    auto it = m_mapDojo.find(dojoTblidx);
    return it == m_mapDojo.end() ? nullptr : it->second.get();
}

sQelScrambleTeam* CQelDojo::GetTeam(int team)
{
    // Null has two meanings: a bad index, which also asserts, or a team that has not been
    // announced.
    if (team < 0 || team >= kTeamCount) {
        RWS_ASSERT(false, "Invalid index");
        return nullptr;
    }
    return m_apTeam[static_cast<std::size_t>(team)].get();
}

void CQelDojo::ClearScrambleInfo()
{
    for (auto& team : m_apTeam)
        team.reset();
    // This also forgets which dojo is contested, so later state messages for it are only
    // forwarded. With the teams gone, OnScrambleDefaultInfo can build new ones.
    m_sScramble = sQelScrambleInfo{};
}

void CQelDojo::Update(float elapsed)
{
    m_sScramble.fTimeLeft -= elapsed;
    if (m_sScramble.fTimeLeft < 0.0f)
        m_sScramble.fTimeLeft = 0.0f;
}

void CQelDojo::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventDojo) {
        const auto& e = *static_cast<const SQelEventDojo*>(msg.pData);
        OnDojoEvent(e.byDojoEventType, e.uiParam, e.pExData, e.pExData2, e.pExData3);
    } else if (msg.Id == g_EventDojoState) {
        const auto& e = *static_cast<const SQelEventDojoMessage*>(msg.pData);
        OnDojoState(e.uiDojoTableIndex, e.byDojoState, e.ui64time);
    } else if (msg.Id == g_EventScrambleDefaultInfo) {
        OnScrambleDefaultInfo(*static_cast<const SQelEventScrambleDefaultInfo*>(msg.pData));
    }
}

void CQelDojo::OnDojoEvent(std::uint8_t kind, std::uint32_t value, void* data1, void* data2, void* data3)
{
    // The meaning of value depends on the kind: a dojo index for level, destruction, points and
    // seal owner, a seal's key for seal state, a proposal index for teleport. A case that breaks
    // reaches the common notice at the end, while one that returns has either rejected the event
    // or sent its own.
    switch (kind) {
    case kDojoBrief: {
        const auto* brief = static_cast<const sVYR_DOJO_BRIEF*>(data1);
        if (!brief || !CreateDojo(brief)) {
            RWS_ASSERT(false, "Fail create dojo info");
            return;
        }
        // Listeners get only the dojo index and can look up the new record with it.
        CQelSLEventGenerator::DojoEventNotify(kind, brief->dojoTblidx, nullptr, nullptr, nullptr);
        return;
    }
    case kDojoLevel: {
        sQelDojoInfo* info = GetDojoInfo(value);
        if (!info || !data1) {
            RWS_ASSERT(false, "Not exist dojo info of dojo index : " << value);
            return;
        }
        info->byLevel = *static_cast<const std::uint8_t*>(data1);
        break;
    }
    case kDojoDestroyed:
        if (!GetDojoInfo(value)) {
            RWS_ASSERT(false, "Not exist dojo info of guild ID : " << value);
            return;
        }
        // Raised before the erase, so a handler running inside this call can still find the
        // record.
        CQelSLEventGenerator::DojoEventNotify(kind, value, nullptr, nullptr, nullptr);
        ClearDojo(value);
        return;
    // Only the low byte is kept, so 0xFFFFFFFF becomes 255, the value for no offer.
    case kDojoTeleport: m_sScramble.byTeleportProposalIndex = static_cast<std::uint8_t>(value & 0xFF); break;
    case kDojoSealState: {
        if (!data1)
            return;
        const std::uint8_t owner = *static_cast<const std::uint8_t*>(data1);
        // A known seal keeps its entry. Its owner is overwritten each time, but its position is
        // copied only when the seal is first added, from 8 bytes at data2.
        auto [it, added] = m_sScramble.mapSeal.try_emplace(value);
        it->second.byOwner = owner;
        if (added && data2)
            std::memcpy(it->second.abyPos, data2, sizeof it->second.abyPos);
        break;
    }
    case kDojoScramblePoints:
        // Points for another dojo, or before both teams exist, are dropped without a notice.
        if (value != m_sScramble.uiScrambleDojo || !m_apTeam[0] || !m_apTeam[1] || !data1)
            return;
        OnScramblePoints(static_cast<const std::uint8_t*>(data1));
        break;
    case kDojoSealOwner:
        if (!OnSealOwner(value, data1, data2))
            return;
        break;
    default: break;
    }
    CQelSLEventGenerator::DojoEventNotify(kind, value, data1, data2, data3);
}

void CQelDojo::OnScramblePoints(const std::uint8_t* points)
{
    // Each pair holds team 1's value first.
    sQelScrambleTeam& team0 = *m_apTeam[0];
    // The reads reach up to offset 20 plus 4 bytes, so the caller's buffer must hold at least 24.
    // For example, points[4] = 3 and points[5] = 1 give team 1 a first count of 3 and team 0 a
    // count of 1.
    sQelScrambleTeam& team1 = *m_apTeam[1];
    team1.byFirstCount = points[4];
    team0.byFirstCount = points[5];
    team1.bySecondCount = points[6];
    team0.bySecondCount = points[7];
    team1.uiSecondScore = ReadAt<std::uint32_t>(points, 8);
    team0.uiSecondScore = ReadAt<std::uint32_t>(points, 12);
    team1.uiFirstScore = ReadAt<std::uint32_t>(points, 16);
    team0.uiFirstScore = ReadAt<std::uint32_t>(points, 20);
}

// False tells OnDojoEvent to drop the event without a notice.
bool CQelDojo::OnSealOwner(std::uint32_t dojo, const void* sealIndex, const void* guildId)
{
    const sQelDojoInfo* info = GetDojoInfo(dojo);
    if (!info) {
        RWS_ASSERT(false, "Not exist dojo info");
        return false;
    }
    if (info->uiDojoTblidx != m_sScramble.uiScrambleDojo) {
        RWS_ASSERT(false, "It's not scramble dojo info : " << info->uiDojoTblidx);
        return false;
    }
    if (!sealIndex || !guildId)
        return false;
    // Only seals already added by a seal state event can change owner here.
    auto it = m_sScramble.mapSeal.find(ReadAt<std::uint32_t>(static_cast<const std::uint8_t*>(sealIndex), 0));
    if (it == m_sScramble.mapSeal.end())
        return false;
    const std::uint32_t guild = ReadAt<std::uint32_t>(static_cast<const std::uint8_t*>(guildId), 0);
    // The owner is stored as team index plus one: the guild of team 1 gives 2, and a guild of
    // neither team gives 0.
    if (m_apTeam[0] && m_apTeam[0]->uiGuildId == guild)
        it->second.byOwner = 1;
    else if (m_apTeam[1] && m_apTeam[1]->uiGuildId == guild)
        it->second.byOwner = 2;
    else
        it->second.byOwner = 0;
    return true;
}

void CQelDojo::OnDojoState(std::uint32_t dojo, std::uint8_t state, std::uint64_t endTime)
{
    // Other dojos have no state stored here, so their message is simply passed on.
    if (dojo != m_sScramble.uiScrambleDojo) {
        CQelSLEventGenerator::DojoStateNotify(dojo, state, endTime);
        return;
    }
    const std::uint32_t oldState = m_sScramble.uiState;
    m_sScramble.uiState = state;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    // The offset brings the local clock to server time, in which endTime is compared.
    const std::int64_t now = m_now() + (global ? global->GetServerTimeOffset() : 0);
    // Signed, so that an end already past comes out negative instead of wrapping. With now at 940,
    // an end of 1000 leaves 60 seconds and an end of 900 gives -40, stored as 0.
    const std::int64_t left = static_cast<std::int64_t>(endTime) - now;
    m_sScramble.fTimeLeft = left > 0 ? static_cast<float>(left) : 0.0f;
    // Sent before the clearing below, so handlers running inside this call can still read teams,
    // seals and scores.
    CQelSLEventGenerator::DojoStateNotify(dojo, state, endTime);
    // Only the step from a running state to 0 ends the scramble. A 0 that arrives while the state
    // is still 0 clears nothing and does not call the hook.
    if (oldState != 0 && state == 0) {
        ClearScrambleInfo();
        if (g_pfnScrambleEnd)
            g_pfnScrambleEnd();
    }
}

void CQelDojo::OnScrambleDefaultInfo(const SQelEventScrambleDefaultInfo& info)
{
    // Existing teams are never overwritten; ClearScrambleInfo has to run before a new scramble is
    // accepted.
    if (m_apTeam[0] || m_apTeam[1]) {
        RWS_ASSERT(false, "Already exist scramble default team infomation");
        return;
    }
    if (!GetDojoInfo(info.uiDojoTableIndex)) {
        RWS_ASSERT(false, "Not exist dojo info of guild ID : " << info.uiDojoTableIndex);
        return;
    }
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global || !global->GetSobAvatar()) {
        RWS_ASSERT(false, "Not exist sob avatar instance");
        return;
    }
    // Only the dojo and the avatar's team are set, so seals already recorded stay.
    m_sScramble.uiScrambleDojo = info.uiDojoTableIndex;
    const std::uint32_t avatarGuild = m_pGuild ? m_pGuild->GetGuildID() : 0xFFFFFFFF;
    // Team 0 attacks. An avatar of any other guild than the attackers' is put in team 1.
    m_sScramble.uiAvatarTeam = avatarGuild == info.uiAttGuildId ? 0 : 1;

    // A null name or emblem leaves the team's default in place.
    const auto build = [](std::uint32_t guild, const wchar_t* name, const void* emblem) {
        auto team = std::make_unique<sQelScrambleTeam>();
        team->uiGuildId = guild;
        if (name)
            std::swprintf(team->wszGuildName, std::size(team->wszGuildName), L"%ls", name);
        if (emblem) {
            const auto* bytes = static_cast<const std::uint8_t*>(emblem);
            // The server interleaves type and colour; the record keeps the types first.
            for (int i = 0; i < 3; ++i) {
                // Bytes 1, 10, 2, 20, 3, 30 become 1, 2, 3, 10, 20, 30.
                team->abyEmblem[i] = bytes[2 * i];
                team->abyEmblem[3 + i] = bytes[2 * i + 1];
            }
        }
        return team;
    };
    m_apTeam[0] = build(info.uiAttGuildId, info.pwcAttGuildName, info.pAttEmblem);
    m_apTeam[1] = build(info.uiDefGuildId, info.pwcDefGuildName, info.pDefEmblem);
    // The notice takes the defender before the attacker, the reverse of the team order.
    CQelSLEventGenerator::ScrambleDefaultInfoNotify(info.uiDojoTableIndex, info.uiDefGuildId, info.uiAttGuildId,
                                                    info.pwcDefGuildName, info.pwcAttGuildName, info.pDefEmblem,
                                                    info.pAttEmblem);
}
