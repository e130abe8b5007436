/*
 * Flips one switch on entry and finishes in the same call. The shadow kind writes a static flag of
 * the decoration proxy, while the visible kind finds one object by serial and goes through its
 * proxy.
 */
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicCharacterOptNode.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

QEL_DEFINE_FREELIST(CQelDTCinematicCharacterOptNode)

void CQelDTCinematicCharacterOptNode::SetDataShoadow(int on)
{
    m_byKind = KIND_SHADOW;
    m_iValue = on;
}

void CQelDTCinematicCharacterOptNode::SetDataShow(unsigned serial, int show)
{
    m_byKind = KIND_VISIBLE;
    m_hSerial = serial;
    m_iValue = show;
}

void CQelDTCinematicCharacterOptNode::Enter()
{
    if (m_byKind == KIND_SHADOW) {
        // Not tied to a single character. The manager's EndScene sets the flag back to 1, so a
        // scene cannot leave it off.
        CQelSobCharDecorationProxy::m_bShadowCreate = m_iValue;
    } else if (CQelSob* sob = CQelSobManager::Find(m_hSerial)) {
        // A missing object or proxy is skipped, and the node still finishes below.
        if (CQelSobProxy* proxy = sob->GetSobProxy())
            proxy->EnableProxySystemVisible(m_iValue);
    }
    Finish();
}
