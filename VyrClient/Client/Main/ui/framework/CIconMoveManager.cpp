// The icon drag: a put-down asks for the move and leaves the icon in flight until
// the receiving dialog ends it.
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"

#include <cstring>

#include "VyrClient/Client/Main/ui/framework/CPopupManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/logic/VyrItemMove.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrShared/VyrWire/VyrLock.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CMouse.h"

// Null before CreateInstance and after DeleteInstance.
CIconMoveManager* CIconMoveManager::m_pInstance = nullptr;

namespace {

void HideInfoWindow()
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
}

// The skill container is asked only when there is an avatar; a slot index of -1 means the serial
// is none of its skills.
bool IsAvatarSkill(std::uint32_t serial)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    return avatar && Avatar_SkillContainer()->GetSkillSlotIdx(serial) != -1;
}

} // namespace

CIconMoveManager::CIconMoveManager()
{
    m_surIcon.SetRectWH(0, 0, 36, 36);
    // Leaves out one percent of the texture at each side, so its outermost edge isn't drawn.
    m_surIcon.SetUV(0.01f, 0.01f, 0.99f, 0.99f);
}

CIconMoveManager::~CIconMoveManager() = default;

// A second call keeps the existing instance. Without a GUI manager the events are still linked,
// but no mouse press can cancel a drag.
void CIconMoveManager::CreateInstance(gui::CGUIManager* pGuiManager)
{
    if (m_pInstance)
        return;
    m_pInstance = new CIconMoveManager();
    if (pGuiManager)
        m_pInstance->m_slotCaptureEndMouseDown =
            pGuiManager->SigCaptureEndMouseDown().Connect(m_pInstance, &CIconMoveManager::OnCaptureEndMouseDown);
    m_pInstance->LinkMsg(g_EventSkillInit, nullptr, 0x9000);
    m_pInstance->LinkMsg(g_EventSobItemDelete, nullptr, 0x8000);
    m_pInstance->LinkMsg(g_EventGameServerChangeOut, nullptr, 0x8000);
}

// Events and the mouse slot are disconnected before the delete, so nothing can call into the freed
// object.
void CIconMoveManager::DeleteInstance()
{
    if (!m_pInstance)
        return;
    m_pInstance->UnLinkMsg(g_EventSkillInit);
    m_pInstance->UnLinkMsg(g_EventSobItemDelete);
    m_pInstance->UnLinkMsg(g_EventGameServerChangeOut);
    m_pInstance->m_slotCaptureEndMouseDown = gui::CSlot();
    delete m_pInstance;
    m_pInstance = nullptr;
}

// While items or money are locked, an icon can be neither picked up nor put down. Without a lock
// manager moving is allowed.
int CIconMoveManager::IsEnable() const
{
    CQelPacketLockManager* locks = API_GetSLPacketLockManager();
    return locks && locks->IsLockType(kLockItems | kLockMoney) ? 0 : 1;
}

// True only with an icon in flight whose source place lies in 36 to 46, both ends included.
int CIconMoveManager::IsActiveKolda() const
{
    return m_bPickedUp && m_eSrcPlace >= 36 && m_eSrcPlace <= 46 ? 1 : 0;
}

// The single way a drag ends, whether it was finished, cancelled or replaced by another. It only
// resets the drag's state and tells listeners; it moves no item.
void CIconMoveManager::Drop()
{
    m_bPickedUp = 0;
    CVyrEventGenerator::IconMoveClick(0);
    // The source place must go out before it is reset below, or listeners would be told to restore
    // place 0.
    CVyrEventGenerator::PickedUpHide(m_eSrcPlace);
    m_surIcon.UnsetTexture();
    m_hSrcSerial = INVALID_SERIAL;
    m_eSrcPlace = m_uiSrcSlotIdx = m_uiSrcStackCount = 0;
    m_uiExData1 = m_uiExData3 = m_uiExData4 = m_uiExData5 = 0;
    m_uiExData2 = 0;
}

// Starts a drag and returns 1. While locked it returns 0 and leaves an icon already in flight
// alone.
int CIconMoveManager::IconMovePickUp(std::uint32_t serial, std::uint32_t place, std::uint32_t slot,
                                     std::uint32_t stackCount, gui::CTexture* texture, std::uint32_t data1,
                                     std::uint64_t data2, std::uint32_t data3, std::uint32_t data4, std::uint32_t data5)
{
    if (!IsEnable())
        return 0;
    // The earlier icon is dropped before the fields are overwritten, so that its own source place
    // gets the hide event.
    if (m_bPickedUp)
        Drop();
    HideInfoWindow();
    if (CPopupManager* popups = CPopupManager::GetInstance())
        popups->AllPopupClose();
    m_bPickedUp = 1;
    m_hSrcSerial = serial;
    m_eSrcPlace = place;
    m_uiSrcSlotIdx = slot;
    m_uiSrcStackCount = stackCount;
    m_uiExData1 = data1;
    m_uiExData2 = data2;
    m_uiExData3 = data3;
    m_uiExData4 = data4;
    m_uiExData5 = data5;
    m_surIcon.SetTexture(texture, 0);
    // Raised after all fields are set, so a listener that looks at the manager finds the new drag
    // complete.
    CVyrEventGenerator::IconMoveClick(1);
    Logic_PlayGUISound("System\\SYSTEM_ICON_SELECT.wav");
    return 1;
}

// Returns 1 when the move request was accepted, which doesn't end the drag. Both slot indexes are
// narrowed to 8 bits, so they must lie in 0 to 255.
int CIconMoveManager::IconMovePutDown(std::uint32_t place, std::uint32_t parentSerial, std::uint32_t slot)
{
    if (!IsEnable())
        return 0;
    HideInfoWindow();
    // The icon stays in flight: the dialog that took the drop ends it.
    return Logic_ItemMoveProc(m_hSrcSerial, static_cast<EPlace>(m_eSrcPlace), static_cast<std::uint8_t>(m_uiSrcSlotIdx),
                              static_cast<EPlace>(place), parentSerial, static_cast<std::uint8_t>(slot),
                              m_uiSrcStackCount)
               ? 1
               : 0;
}

// Has no check for an icon in flight, so Drop raises its events even when nothing is held.
void CIconMoveManager::IconMoveEnd()
{
    Drop();
}

void CIconMoveManager::Render()
{
    if (!m_bPickedUp)
        return;
    // The position is taken from the mouse at each draw, so the icon follows it without handling
    // mouse moves.
    m_surIcon.SetCenterPosition(CMouse::m_nX, CMouse::m_nY);
    m_surIcon.Render(false);
}

// Only key id 1 cancels the drag; a press of another button leaves the icon in flight.
void CIconMoveManager::OnCaptureEndMouseDown(const CKey& key)
{
    if (m_bPickedUp && key.m_nID == 1)
        Drop();
}

// Ends a drag whose source has gone. With nothing in flight all three events are ignored.
void CIconMoveManager::HandleEvents(RWS::CMsg& msg)
{
    if (!m_bPickedUp)
        return;
    if (msg.Id == g_EventSobItemDelete.GetRegisteredMsgs() && msg.pData) {
        // Other items may be deleted during the drag; only the loss of the carried one ends it.
        if (static_cast<const SQelEventSobItemDelete*>(msg.pData)->hItemSerialId == m_hSrcSerial)
            Drop();
    } else if (msg.Id == g_EventSkillInit.GetRegisteredMsgs()) {
        // A skill reset makes only a carried skill stale, so a dragged item stays in flight.
        if (IsAvatarSkill(m_hSrcSerial))
            Drop();
    } else if (msg.Id == g_EventGameServerChangeOut.GetRegisteredMsgs()) {
        // Changing the game server ends the drag whatever is being carried.
        Drop();
    }
}
