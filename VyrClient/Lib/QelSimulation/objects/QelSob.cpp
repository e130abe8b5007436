// The simulation object base.
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttrFactory.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/QelDumpTarget.h"

#include <cmath>
#include <cstring>

CQelSob::~CQelSob()
{
    if (m_pSobParent) {
        m_pSobParent->RemoveSob(this);
        m_pSobParent = nullptr;
    }
}

void CQelSob::HandleEvents(RWS::CMsg&) {}

int CQelSob::Create()
{
    m_pSobAttr = CQelSobAttrFactory::CreateSobAttrFactory(m_uiClassId);
    if (m_pSobAttr)
        m_pSobAttr->SetClassID(m_uiClassId);
    return 1;
}

void CQelSob::PostCreate()
{
    if ((m_uiFlags & SLFLAG_LUA_INTERLOCKING) && m_pfnScriptCreated)
        m_pfnScriptCreated(this);
}

void CQelSob::Destroy()
{
    if ((m_uiFlags & SLFLAG_LUA_INTERLOCKING) && m_pfnScriptDestroyed)
        m_pfnScriptDestroyed(this);
    if (m_hVehicleSerialId != 0xFFFFFFFF) {
        // A rider that disappears takes its vehicle with it.
        if (Sob_Find(m_hVehicleSerialId))
            CQelSLEventGenerator::SobDelete(m_hVehicleSerialId);
        m_hVehicleSerialId = 0xFFFFFFFF;
    }
    if (m_pSobAttr) {
        CQelSobAttrFactory::DeleteSobAttrFactory(m_pSobAttr);
        m_pSobAttr = nullptr;
    }
    if (m_pSobProxy) {
        m_pSobProxy->Destroy();
        delete m_pSobProxy;
        m_pSobProxy = nullptr;
        m_bOwnProxy = false;
    }
}

void CQelSob::ServerChangeOut()
{
    m_hOwnerSerialId = 0xFFFFFFFF;
    m_hTargetSerialId = 0xFFFFFFFF;
}

void CQelSob::ServerChangeIn() {}

void CQelSob::Update(float elapsed)
{
    if (m_pSobProxy)
        m_pSobProxy->Update(elapsed);
}

void CQelSob::Dump(CQelDumpTarget& target)
{
    target << "simulation class id : " << m_uiClassId << "\n";
    target.Flush();
    if (m_szClassName[0] != '\0') {
        target << "simulation class name : " << m_szClassName << "\n";
        target.Flush();
    }
    target << "simulation serial id : " << m_hSerialId << "\n";
    target.Flush();
}

int CQelSob::IsFinish()
{
    return 0;
}

void CQelSob::SetPosition(const RwV3d* pos)
{
    if (!pos)
        return;
    m_vPos = *pos;
    if (m_pSobProxy)
        m_pSobProxy->SetPosition(&m_vPos);
}

void CQelSob::SetDirection(const RwV3d* dir)
{
    if (!dir)
        return;
    constexpr float kTiny = 0.01f;
    if (std::fabs(dir->x) <= kTiny && std::fabs(dir->y) <= kTiny && std::fabs(dir->z) <= kTiny)
        return;
    const float length = std::sqrt(dir->x * dir->x + dir->y * dir->y + dir->z * dir->z);
    m_vDir = RwV3d{dir->x / length, dir->y / length, dir->z / length};
    if (m_pSobProxy)
        m_pSobProxy->SetDirection(&m_vDir);
}

void CQelSob::AddSob(CQelSob*) {}

void CQelSob::RemoveSob(CQelSob*) {}

CQelSobIcon* CQelSob::GetIcon() const
{
    return nullptr;
}

int CQelSob::CanMove()
{
    return 0;
}

int CQelSob::CanAttack()
{
    return 0;
}

int CQelSob::CanHurted()
{
    return 0;
}

void CQelSob::SetAngleY(float angle)
{
    if (m_pSobProxy)
        m_pSobProxy->SetAngleY(angle);
}

void CQelSob::SetDeltaAngleY(float angle)
{
    if (m_pSobProxy)
        m_pSobProxy->SetDeltaAngleY(angle);
}

void CQelSob::SetAngleX(float angle)
{
    if (m_pSobProxy)
        m_pSobProxy->SetAngleX(angle);
}

void CQelSob::SetDeltaAngleX(float angle)
{
    if (m_pSobProxy)
        m_pSobProxy->SetDeltaAngleX(angle);
}

void CQelSob::EnableWeightElapsedTime(int enable)
{
    if (enable)
        m_uiFlags |= SLFLAG_WEIGHT_ELAPSED_TIME;
    else
        m_uiFlags &= ~SLFLAG_WEIGHT_ELAPSED_TIME;
}

void CQelSob::EnableInput(int enable)
{
    if (enable)
        m_uiFlags &= ~SLFLAG_NOT_INPUT;
    else
        m_uiFlags |= SLFLAG_NOT_INPUT;
}

void CQelSob::EnableVisible(int show)
{
    const int visible = IsVisible();
    if (show && !visible)
        CQelSLEventGenerator::SobShowNfy(m_hSerialId, 1);
    else if (!show && visible)
        CQelSLEventGenerator::SobShowNfy(m_hSerialId, 0);
    if (show)
        m_uiFlags &= ~SLFLAG_NOT_VISIBLE;
    else
        m_uiFlags |= SLFLAG_NOT_VISIBLE;
    if (m_pSobProxy)
        m_pSobProxy->EnableVisible(show);
}

void CQelSob::SetClassName(const char* name)
{
    std::strncpy(m_szClassName, name ? name : "", sizeof m_szClassName - 1);
    m_szClassName[sizeof m_szClassName - 1] = '\0';
}

void CQelSob::SetSobProxy(CQelSobProxy* proxy)
{
    if (m_bOwnProxy && m_pSobProxy && m_pSobProxy != proxy) {
        m_pSobProxy->Destroy();
        delete m_pSobProxy;
    }
    m_bOwnProxy = false;
    m_pSobProxy = proxy;
}

void CQelSob::AdoptSobProxy(CQelSobProxy* proxy)
{
    SetSobProxy(proxy);
    m_bOwnProxy = true;
}
