// CQelParty: its life with the avatar's contents, its name, members and shared targets.
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"

#include "core/RwsDebugStream.h"

#include <string_view>

void CQelParty::HandleEvents(RWS::CMsg&) {}

int CQelParty::Create()
{
    return 1;
}

void CQelParty::Destroy()
{
    ClearMember();
}

void CQelParty::Update(float) {}

void CQelParty::SetPartyName(const wchar_t* name)
{
    if (!name)
        return;
    if (!m_wstrPartyName.empty()) {
        RWS_ASSERT(false, "Already avatar have a party");
        return;
    }
    m_wstrPartyName.assign(name, std::wstring_view(name).substr(0, 8).size());
}

std::uint32_t CQelParty::GetShareTargetSerial(int slot) const
{
    if (slot < 0 || slot >= kShareTargetSlots)
        return 0xFFFFFFFF;
    return m_ahShareTarget[static_cast<std::size_t>(slot)];
}

void CQelParty::SetShareTargetSerial(int slot, std::uint32_t handle)
{
    if (slot >= 0 && slot < kShareTargetSlots)
        m_ahShareTarget[static_cast<std::size_t>(slot)] = handle;
}
