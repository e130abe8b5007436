// CQelGuild: its life with the avatar's contents, its masters and members.
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"

#include <algorithm>

#include "core/RwsDebugStream.h"

void CQelGuild::HandleEvents(RWS::CMsg&) {}

int CQelGuild::Create()
{
    return 1;
}

void CQelGuild::Destroy() {}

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
    sGuildMember stored = member;
    stored.charID = key;
    return m_mapMember.emplace(key, std::move(stored)).second;
}

const sGuildMember* CQelGuild::GetMemberbyKey(std::uint32_t key) const
{
    auto it = m_mapMember.find(key);
    return it == m_mapMember.end() ? nullptr : &it->second;
}
