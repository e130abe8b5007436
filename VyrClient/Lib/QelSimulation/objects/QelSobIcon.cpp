// The icon's picture and cooling.
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"

#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "gui/core/CTextureManager.h"

#include <string>

CQelSobIcon::~CQelSobIcon()
{
    ReleaseImage();
}

void CQelSobIcon::ReleaseImage()
{
    // Each texture made by CreateImage is given back once. The pointer is cleared so that a second
    // call, from the destructor or the next CreateImage, does nothing.
    if (m_pImage)
        gui::g_TextureMgr.DeleteTexture(m_pImage);
    m_pImage = nullptr;
}

void CQelSobIcon::CreateImage(const char* fileName)
{
    ReleaseImage();
    const std::string path = std::string("icon\\") + (fileName ? fileName : "");
    m_pImage = gui::g_TextureMgr.CreateTexture(path.c_str());
    if (!m_pImage)
        m_pImage = gui::g_TextureMgr.CreateTexture("icon\\DEF_QEL_ICO.png");
}

int CQelSobIcon::Use(std::uint32_t, std::uint32_t, std::uint32_t, int)
{
    return 0;
}

int CQelSobIcon::CanUse(std::uint32_t)
{
    return 0;
}

void CQelSobIcon::AddOwnerUpdate()
{
    if (m_pSobObj)
        Sob_AddUpdate(m_pSobObj);
}

void CQelSobIcon::RemoveOwnerUpdate()
{
    if (m_pSobObj)
        Sob_RemoveUpdate(m_pSobObj);
}

void CQelSobIcon::RaiseCooling(int start)
{
    CQelSLEventGenerator::SobCooling(m_pSobObj ? m_pSobObj->GetSerialID() : 0xFFFFFFFF, start);
}

void CQelSobIcon::SetIconState(std::uint8_t state, float coolingTime)
{
    // STOP and COOLING act on each call, even when the state does not change. USEABLE reports the
    // end of cooling only when the icon was cooling before.
    if (state == ICON_STATE_STOP) {
        RemoveOwnerUpdate();
        RaiseCooling(0);
    } else if (state == ICON_STATE_COOLING) {
        m_fCoolingTime = coolingTime;
        // The icon is not in the object manager, so its owner is put on the update queue and
        // passes each Update on to it.
        AddOwnerUpdate();
        RaiseCooling(1);
    } else if (state == ICON_STATE_USEABLE && m_byIconState == ICON_STATE_COOLING) {
        RaiseCooling(0);
    }
    // Stored last, because the USEABLE branch above compares with the old state.
    m_byIconState = state;
}

void CQelSobIcon::SetIconState(std::uint8_t state, float maxCoolingTime, float coolingTime)
{
    m_fMaxCoolingTime = maxCoolingTime;
    SetIconState(state, coolingTime);
}

CQelSobAvatar* CQelSobIcon::Avatar()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetSobAvatar() : nullptr;
}

void CQelSobIcon::Update(float elapsed)
{
    if (!AdvanceCooling(elapsed))
        return;
    m_fCoolingTime = 0.0f;
    RemoveOwnerUpdate();
    // The state is still COOLING here, so this call also raises the end of cooling.
    // RemoveOwnerUpdate only queues the removal, and the owner stays listed until the manager
    // finishes its pass.
    SetIconState(ICON_STATE_USEABLE, 0.0f);
}

void CQelSobIcon::Refuse(const char* key, int flag)
{
    // The message is addressed to the owner of the slot object, not to the slot object's own
    // serial.
    CQelSLEventGenerator::SysMsg(m_pSobObj ? m_pSobObj->GetOwnerID() : 0xFFFFFFFF, key, flag);
}

void CQelSobIcon::RefuseWithFailureCode(int flag)
{
    const std::string key = Logic_GetResultCodeString(m_wUseFailureCode, "");
    Refuse(key.c_str(), flag);
}
