// CQelGuild: its life with the avatar's contents, its masters and members.
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <memory>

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
