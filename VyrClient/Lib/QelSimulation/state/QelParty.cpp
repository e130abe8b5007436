// CQelParty: its life with the avatar's contents, its name, members and shared targets.
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/state/QelFakeBuffContainer.h"
#include "core/RwsDebugStream.h"

#include <algorithm>
#include <iterator>
#include <string_view>

CQelParty::CQelParty() = default;
CQelParty::~CQelParty() = default;

// The members' fake-buff messages go to the member they name.
void CQelParty::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventPartyShareTargetNfy && msg.pData) {
        PartyShareTargetNfyHandler(msg);
        return;
    }
    const bool fakeBuff = msg.Id == g_EventSobFakeBuffAdd || msg.Id == g_EventSobFakeBuffDrop ||
                          msg.Id == g_EventSobFakeBuffRefreshAll || msg.Id == g_EventSobFakeBuffActivate;
    if (!fakeBuff || !msg.pData)
        return;
    if (auto it = m_mapFakeBuff.find(*static_cast<const std::uint32_t*>(msg.pData)); it != m_mapFakeBuff.end())
        it->second->HandleEvents(msg);
}

void CQelParty::AddMember(std::uint32_t handle, bool avatar)
{
    m_setMembers.insert(handle);
    if (avatar || m_mapFakeBuff.count(handle))
        return;
    auto buffs = std::make_unique<CQelFakeBuffContainer>();
    buffs->Create(handle);
    m_mapFakeBuff.emplace(handle, std::move(buffs));
}

void CQelParty::ClearMember()
{
    m_setMembers.clear();
    m_mapFakeBuff.clear();
}

const CQelFakeBuffContainer* CQelParty::GetFakeBuffContainer(std::uint32_t handle) const
{
    auto it = m_mapFakeBuff.find(handle);
    return it == m_mapFakeBuff.end() ? nullptr : it->second.get();
}

void CQelParty::PartyShareTargetNfyHandler(RWS::CMsg& msg)
{
    constexpr std::uint32_t kNone = 0xFFFFFFFF;
    const sSHARETARGET_INFO& next = static_cast<const SQelEventPartyShareNfy*>(msg.pData)->sTargets;
    for (std::uint32_t current : m_ahShareTarget)
        if (current != kNone && std::find(std::begin(next.ahTarget), std::end(next.ahTarget), current) ==
                                    std::end(next.ahTarget))
            CQelSLEventGenerator::ShareTargetRelease(current);
    for (int slot = 0; slot < kShareTargetSlots; ++slot) {
        const std::uint32_t handle = next.ahTarget[slot];
        m_ahShareTarget[static_cast<std::size_t>(slot)] = handle;
        if (handle != kNone)
            CQelSLEventGenerator::ShareTargetMarking(handle, static_cast<std::uint8_t>(slot));
    }
}

int CQelParty::Create()
{
    return 1;
}

void CQelParty::Destroy()
{
    ClearMember();
}

void CQelParty::Update(float elapsed)
{
    for (auto& [handle, buffs] : m_mapFakeBuff)
        buffs->Update(elapsed);
}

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
