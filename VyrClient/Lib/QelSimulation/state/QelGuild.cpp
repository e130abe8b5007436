// CQelGuild: its life with the avatar's contents, its masters and members.
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <memory>

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"
#include "core/RwsMsg.h"
#include "shared/rules/VyrGuildFunction.h"
#include "shared/tables/MapNameTextTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"

namespace qelguild_detail {
// Offsets of the guild and member records the chat server sends.
constexpr std::size_t kGuildName = 4, kMaster = 40, kSeconds = 44, kReputation = 60, kReputationEver = 64,
                      kFunctions = 72, kDisband = 80, kEmblem = 88, kGuildDogi = 649, kDojoDogi = 650;
// Within the uniform record of the dogi replies.
constexpr std::size_t kUniformGuildDogi = 5, kUniformDojoDogi = 6;
constexpr std::uint8_t kNoColor = 255;
constexpr std::size_t kMemberName = 4, kMemberByte38 = 38, kMemberClass = 39, kMemberLevel = 40, kMemberReputation = 44, kMemberOnline = 48;
constexpr std::size_t kNameUnits = 16;

template <class T>
T At(const unsigned char* bytes, std::size_t at)
{
    T value;
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
}

// Up to 16 UTF-16 units, stopped at the first 0.
std::wstring Name(const unsigned char* bytes, std::size_t at, std::size_t units = kNameUnits)
{
    std::wstring name;
    for (std::size_t i = 0; i < units; ++i) {
        const auto unit = At<char16_t>(bytes, at + 2 * i);
        if (unit == 0)
            break;
        name.push_back(static_cast<wchar_t>(unit));
    }
    return name;
}

std::uint32_t AvatarCharId()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    if (!info)
        return CQelGuild::kNoOne;
    return info->sCharPf.charId;
}

// The dojo's colour shows where there is one, else the guild's.
std::uint8_t ShownColor(std::uint8_t guildColor, std::uint8_t dojoColor)
{
    return dojoColor != kNoColor ? dojoColor : guildColor;
}

CQelGuild::SWorld g_sWorld;

void RefreshHeadName()
{
    if (g_sWorld.pfnRefreshAvatarHeadName)
        g_sWorld.pfnRefreshAvatarHeadName();
}

void ColorAvatar(std::uint8_t guildColor, std::uint8_t dojoColor)
{
    if (g_sWorld.pfnColorAvatar)
        g_sWorld.pfnColorAvatar(guildColor, dojoColor, ShownColor(guildColor, dojoColor));
}

// The area's name, else its sector's, else its zone's, else the stand-in.
std::wstring Area(std::uint32_t index, const wchar_t* none)
{
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* texts = tables ? tables->GetTextAllTable() : nullptr;
    CMapNameTextTable* names = texts ? texts->GetMapNameTbl() : nullptr;
    std::wstring name;
    if (names &&
        (names->GetAreaName(index, &name) || names->GetSectorName(index, &name) || names->GetZoneName(index, &name)))
        return name;
    return none;
}
} // namespace qelguild_detail

bool CQelGuild::IsExistFunction(unsigned char function) const
{
    return Vyr_HasGuildFunction(m_uiFunctions, static_cast<eVYR_GUILD_FUNCTION>(function));
}

bool CQelGuild::EnableUIGuildFunction(unsigned char function) const
{
    return Vyr_GetUIGuildFunction(m_uiFunctions, static_cast<eVYR_GUILD_FUNCTION>(function));
}

bool CQelGuild::EnableUIDojoFunction(unsigned char function) const
{
    return Vyr_GetUIDojoFunction(m_uiFunctions, static_cast<eVYR_GUILD_FUNCTION>(function));
}

void CQelGuild::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventSLGuild) {
        ApplyGuildEvent(*static_cast<const SQelEventSLGuild*>(msg.pData));
    } else if (msg.Id == g_EventChangeGuildName) {
        const auto& rename = *static_cast<const SQelEventChangeGuildName*>(msg.pData);
        RenameGuild(rename.hSerialId, rename.pwszGuildName);
    } else if (msg.Id == g_EventChangeCharName) {
        const auto& rename = *static_cast<const SQelEventChangeCharName*>(msg.pData);
        RenameMember(rename.uiCharID, rename.awchNewName);
    } else if (msg.Id == NPEI_IS_MAPNAME_CHANGE) {
        ChangeAvatarPosition(*static_cast<const std::uint32_t*>(msg.pData));
    }
}

// Where the avatar now stands, for its own row of the member list.
void CQelGuild::ChangeAvatarPosition(std::uint32_t mapNameIndex)
{
    if (!IsHaveGroup())
        return;
    if (!CQelSLGlobal::FindAvatar()) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return;
    }
    const std::uint32_t charId = qelguild_detail::AvatarCharId();
    auto* own = static_cast<sGuildMember*>(CQelSLCommunityGroup::GetMemberbyKey(charId));
    if (!own)
        return;
    own->uiPosition = mapNameIndex;
    own->wstrAreaName = qelguild_detail::Area(mapNameIndex, L"unknown");
    CQelSLEventGenerator::NotifyGuildEvent(10, charId);
}

void CQelGuild::RenameGuild(std::uint32_t handle, const wchar_t* name)
{
    if (handle != CQelSLGlobal::FindAvatarSerial())
        return;
    m_wstrGuildName = std::wstring(name ? name : L"").substr(0, qelguild_detail::kNameUnits);
    CQelSLEventGenerator::NotifyGuildEvent(17, kNoOne);
    qelguild_detail::RefreshHeadName();
}

void CQelGuild::RenameMember(std::uint32_t charId, const wchar_t* name)
{
    auto* member = static_cast<sGuildMember*>(CQelSLCommunityGroup::GetMemberbyKey(charId));
    if (!member)
        return;
    std::wmemset(member->wszMemberName, 0, std::size(member->wszMemberName));
    std::wcsncpy(member->wszMemberName, name ? name : L"", std::size(member->wszMemberName) - 1);
    CQelSLEventGenerator::NotifyGuildEvent(14, charId);
}

void CQelGuild::LinkWorld(const SWorld& world)
{
    qelguild_detail::g_sWorld = world;
}

bool CQelGuild::IsHaveEmblem()
{
    const auto& world = qelguild_detail::g_sWorld;
    std::uint8_t types[3] = {255, 255, 255};
    if (!world.pfnAvatarEmblemTypes || !world.pfnAvatarEmblemTypes(types))
        return false;
    return !(types[0] == 255 && types[1] == 255 && types[2] == 255);
}

void CQelGuild::ChangeAllMemberDogiColor(std::uint8_t guildColor, std::uint8_t dojoColor)
{
    m_byGuildDogiColor = guildColor;
    m_byDojoDogiColor = dojoColor;
    qelguild_detail::ColorAvatar(guildColor, dojoColor);
    for (auto it = Begin(); it != End(); ++it)
        ChangeMemberDogiColor(static_cast<const sGuildMember*>(it->get())->charID, guildColor, dojoColor);
}

void CQelGuild::ChangeMemberDogiColor(std::uint32_t charId, std::uint8_t guildColor, std::uint8_t dojoColor)
{
    const auto& world = qelguild_detail::g_sWorld;
    if (world.pfnColorPlayer)
        world.pfnColorPlayer(charId, guildColor, dojoColor, qelguild_detail::ShownColor(guildColor, dojoColor));
}

void CQelGuild::Leave()
{
    ClearMember();
    m_wstrGuildName.clear();
    m_uiGuildID = m_uiMasterID = kNoOne;
    std::fill(std::begin(m_auiSecondMasterID), std::end(m_auiSecondMasterID), kNoOne);
    m_uiReputation = m_uiReputationEver = 0;
    m_nTimeToDisband = 0;
    m_uiOnlineMembers = 0;
    m_uiFunctions = 0xFF;
    m_tNotice = sGuildNotice();
    m_byGuildDogiColor = m_byDojoDogiColor = 255;
}

sGuildMember* CQelGuild::Member(std::uint32_t charId, const char* what)
{
    auto* member = static_cast<sGuildMember*>(CQelSLCommunityGroup::GetMemberbyKey(charId));
    RWS_ASSERT(member, "Not exist guild member character ID " << charId << what);
    return member;
}

void CQelGuild::FreeSecondMaster(std::uint32_t charId)
{
    auto* slot = std::find(std::begin(m_auiSecondMasterID), std::end(m_auiSecondMasterID), charId);
    if (slot != std::end(m_auiSecondMasterID))
        *slot = kNoOne;
}

void CQelGuild::AddMemberRecord(const unsigned char* record)
{
    using namespace qelguild_detail;
    sGuildMember member;
    const std::wstring name = Name(record, kMemberName);
    std::wcsncpy(member.wszMemberName, name.c_str(), std::size(member.wszMemberName) - 1);
    member.byRecordByte38 = record[kMemberByte38];
    member.byClass = record[kMemberClass];
    member.byLevel = record[kMemberLevel];
    member.uiReputation = At<std::uint32_t>(record, kMemberReputation);
    member.bOnline = record[kMemberOnline] != 0 ? 1 : 0;
    const auto id = At<std::uint32_t>(record, 0);
    if (!AddMember(id, member))
        return;
    if (member.bOnline)
        ++m_uiOnlineMembers;
    if (IsHaveGroup()) {
        ChangeMemberDogiColor(id, m_byGuildDogiColor, m_byDojoDogiColor);
        CQelSLEventGenerator::NotifyGuildEvent(1, id);
    }
}

void CQelGuild::RemoveMember(std::uint32_t charId)
{
    const sGuildMember* member = GetMemberbyKey(charId);
    RWS_ASSERT(member, "SLGE_DEL_MEMBER, Not exist guild member character ID " << charId);
    if (!member)
        return;
    if (member->bOnline && m_uiOnlineMembers > 0)
        --m_uiOnlineMembers;
    ChangeMemberDogiColor(charId, qelguild_detail::kNoColor, qelguild_detail::kNoColor);
    FreeSecondMaster(charId);
    DelMember(charId);
    CQelSLEventGenerator::NotifyGuildEvent(2, charId);
}

void CQelGuild::ApplyGuildEvent(const SQelEventSLGuild& event)
{
    using namespace qelguild_detail;
    const auto* data = static_cast<const unsigned char*>(event.pData);
    const std::uint32_t id = event.uiValue;
    switch (event.iType) {
    case 0: {
        if (!data)
            return;
        m_uiGuildID = At<std::uint32_t>(data, 0);
        m_wstrGuildName = Name(data, kGuildName);
        m_uiMasterID = At<std::uint32_t>(data, kMaster);
        for (int i = 0; i < kSecondMasters; ++i)
            m_auiSecondMasterID[i] = At<std::uint32_t>(data, kSeconds + 4 * static_cast<std::size_t>(i));
        m_uiReputation = At<std::uint32_t>(data, kReputation);
        m_uiReputationEver = At<std::uint32_t>(data, kReputationEver);
        m_uiFunctions = At<std::uint64_t>(data, kFunctions);
        m_nTimeToDisband = At<std::int64_t>(data, kDisband);
        if (g_sWorld.pfnSetAvatarEmblem)
            g_sWorld.pfnSetAvatarEmblem(data + kEmblem);
        RefreshHeadName();
        ChangeAllMemberDogiColor(data[kGuildDogi], data[kDojoDogi]);
        break;
    }
    case 1:
        if (data)
            AddMemberRecord(data);
        return;
    case 2:
        // The avatar's own removal is its leaving: the dialogs hear 9 first.
        if (id == AvatarCharId()) {
            CQelSLEventGenerator::NotifyGuildEvent(9, kNoOne);
            ColorAvatar(kNoColor, kNoColor);
            Leave();
            RefreshHeadName();
        } else {
            RemoveMember(id);
        }
        return;
    case 3:
        FreeSecondMaster(id);
        m_uiMasterID = id;
        break;
    case 4: AppointSecondMaster(id); break;
    case 5: FreeSecondMaster(id); break;
    case 7: m_nTimeToDisband = data ? At<std::int64_t>(data, 0) : 0; break;
    case 8: m_nTimeToDisband = 0; break;
    case 9:
        CQelSLEventGenerator::NotifyGuildEvent(9, kNoOne);
        ChangeAllMemberDogiColor(kNoColor, kNoColor);
        Leave();
        RefreshHeadName();
        return;
    case 10:
    case 15:
        if (sGuildMember* m =
                Member(id, event.iType == 10 ? " when member position change" : " when member online state change")) {
            m->uiPosition = data ? At<std::uint32_t>(data, 0) : kNoOne;
            m->wstrAreaName = Area(m->uiPosition, event.iType == 10 ? L"" : L"unknown");
            if (event.iType == 15 && !m->bOnline) {
                m->bOnline = 1;
                ++m_uiOnlineMembers;
            }
            break;
        }
        return;
    case 11:
    case 12:
        if (sGuildMember* m =
                Member(id, event.iType == 11 ? " when member class change" : " when member level change")) {
            (event.iType == 11 ? m->byClass : m->byLevel) = data ? data[0] : 0;
            break;
        }
        return;
    case 13:
        // The member record holds 32 bits, the change carries one byte.
        if (sGuildMember* m = Member(id, " when member reputation change")) {
            m->uiReputation = data ? data[0] : 0;
            break;
        }
        return;
    case 16:
        if (sGuildMember* m = Member(id, " when member online state change")) {
            if (m->bOnline && m_uiOnlineMembers > 0)
                --m_uiOnlineMembers;
            m->bOnline = 0;
            break;
        }
        return;
    case 19: {
        m_uiFunctions = data ? At<std::uint64_t>(data, 0) : m_uiFunctions;
        const auto* function = static_cast<const unsigned char*>(event.pExData);
        CQelSLEventGenerator::NotifyGuildEvent(19, function ? function[0] : kNoOne);
        return;
    }
    case 20:
        m_uiReputation = data ? At<std::uint32_t>(data, 0) : 0;
        m_uiReputationEver = event.pExData ? At<std::uint32_t>(static_cast<const unsigned char*>(event.pExData), 0) : 0;
        break;
    case 22: {
        const auto* text = static_cast<const unsigned char*>(event.pExData);
        SetNotice(data ? Name(data, 0).c_str() : L"",
                  text ? Name(text, 0, std::min<std::size_t>(id, std::size(m_tNotice.awchNotice) - 1)).c_str() : L"");
        CQelSLEventGenerator::NotifyGuildEvent(22, kNoOne);
        return;
    }
    case 24:
        if (data) {
            m_byGuildDogiColor = data[kUniformGuildDogi];
            m_byDojoDogiColor = data[kUniformDojoDogi];
        }
        break;
    default: break;
    }
    CQelSLEventGenerator::NotifyGuildEvent(event.iType, id);
}

// The avatar information holds no guild id of its own: the guild information (kind 0) brings it.
// Departure [guild-id-from-guild-notice]: the id is not taken from the avatar's
// information, which carries none; the guild information notice sets it.
int CQelGuild::Create()
{
    return CQelSLGlobal::GetInstance() ? 1 : 0;
}

void CQelGuild::Destroy()
{
    Leave();
}

bool CQelGuild::IsSecondGuildMaster(std::uint32_t charId) const
{
    return std::find(std::begin(m_auiSecondMasterID), std::end(m_auiSecondMasterID), charId) !=
           std::end(m_auiSecondMasterID);
}

void CQelGuild::AppointSecondMaster(std::uint32_t charId)
{
    auto* free = std::find(std::begin(m_auiSecondMasterID), std::end(m_auiSecondMasterID), kNoOne);
    if (free == std::end(m_auiSecondMasterID)) {
        RWS_ASSERT(false, "Because too many second master exist, so can not appint second master");
        return;
    }
    *free = charId;
}

bool CQelGuild::AddMember(std::uint32_t key, const sGuildMember& member)
{
    auto stored = std::make_unique<sGuildMember>(member);
    stored->charID = key;
    return CQelSLCommunityGroup::AddMember(key, std::move(stored));
}

void CQelGuild::SetNotice(const wchar_t* author, const wchar_t* text)
{
    const auto copy = [](wchar_t* to, std::size_t size, const wchar_t* from) {
        std::wcsncpy(to, from ? from : L"", size - 1);
        to[size - 1] = L'\0';
    };
    copy(m_tNotice.awchCharName, std::size(m_tNotice.awchCharName), author);
    copy(m_tNotice.awchNotice, std::size(m_tNotice.awchNotice), text);
}

namespace {

// A null member compares as not less.
template <auto Field, bool Ascending>
bool GuildMemberLess(const sCommunityMember* a, const sCommunityMember* b)
{
    if (!a || !b)
        return false;
    const auto& x = static_cast<const sGuildMember*>(a)->*Field;
    const auto& y = static_cast<const sGuildMember*>(b)->*Field;
    return Ascending ? x < y : y < x;
}

} // namespace

void CQelGuild::Sort(std::uint8_t kind, int ascending)
{
    switch (kind) {
    case 0: CQelSLCommunityGroup::Sort(kind, ascending); break;
    case 1:
        SortMembers(ascending ? GuildMemberLess<&sGuildMember::byLevel, true>
                              : GuildMemberLess<&sGuildMember::byLevel, false>);
        break;
    case 2:
        SortMembers(ascending ? GuildMemberLess<&sGuildMember::wstrAreaName, true>
                              : GuildMemberLess<&sGuildMember::wstrAreaName, false>);
        break;
    default: break;
    }
}
