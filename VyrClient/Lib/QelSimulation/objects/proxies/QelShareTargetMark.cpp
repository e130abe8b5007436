// CQelShareTargetMark: the shared-target effect's life above its object.
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelShareTargetMark.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLHelpers.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"

#include <string>

namespace {

// Keeps one party cursor effect above an object and swaps it when the slot or kind changes.
// CreateShareTargetMark drops the old effect, records the new pair and attaches a new effect above
// the object's main entity. DeleteShareTargetMark, also run by the destructor, removes the effect
// and frees the party slot that holds this object's serial. The object must therefore outlive its
// mark.
constexpr std::uint8_t kLastSlot = 4;
constexpr int kLastKind = 2;
constexpr const char* kKindNames[] = {"Assign", "Target", "Attack"};

// Slots count from 0 but effect names from 1: slot 2 with kind 1 gives
// "GME_Cursor_Party_Target_03". The kind indexes kKindNames unchecked, so callers test its range
// first.
std::string MarkEffectName(std::uint8_t slot, int kind)
{
    return std::string("GME_Cursor_Party_") + kKindNames[kind] + "_0" + std::to_string(slot + 1);
}

} // namespace

CQelShareTargetMark::~CQelShareTargetMark()
{
    DeleteShareTargetMark();
}

void CQelShareTargetMark::CreateShareTargetMark(std::uint8_t slot, int kind)
{
    if (!m_pSobObj) {
        RWS_ASSERT(false, "m_pSobObj is NULL");
        return;
    }
    // A repeat of the same pair keeps the running effect instead of restarting it.
    if (slot == m_bySlot && kind == m_iKind)
        return;
    DeleteEffect();
    m_bySlot = slot;
    m_iKind = kind;
    if (slot > kLastSlot) {
        RWS_ASSERT(false, "Not Defined Share Target Slot");
        return;
    }
    if (kind < 0 || kind > kLastKind)
        return;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    CQelSobProxy* proxy = m_pSobObj->GetSobProxy();
    if (!scene || !proxy)
        return;
    m_pEffect = scene->CreateEntity(PLENTITY_EFFECT, MarkEffectName(slot, kind).c_str(), nullptr);
    if (m_pEffect)
        Helper_AttachWorldPos(proxy->GetPLMainEntity(), m_pEffect, {0.0f, proxy->GetPLEntityHeight() + 1.0f, 0.0f}, 0);
}

void CQelShareTargetMark::DeleteShareTargetMark()
{
    if (!m_pEffect)
        return;
    DeleteEffect();
    m_bySlot = kNoSlot;
    m_iKind = kNoKind;
    // The slot is looked up by serial in the party, not taken from m_bySlot. A negative result
    // means that the party does not share this object, and nothing is cleared there.
    const int slot = Logic_isPartyShareTarget(m_pSobObj->GetSerialID());
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    if (slot >= 0 && avatar)
        Avatar_Party()->SetShareTargetSerial(slot, 0xFFFFFFFF);
}

void CQelShareTargetMark::DeleteEffect()
{
    if (!m_pEffect)
        return;
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->DeleteEntity(m_pEffect);
    m_pEffect = nullptr;
}
