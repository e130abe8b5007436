// CQelMailSystem: its counts and their notices.
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"

void CQelMailSystem::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventCharAway && msg.pData)
        m_bAway = static_cast<const SQelEventCharAway*>(msg.pData)->bIsAway != 0;
}

int CQelMailSystem::Create()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (const _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr)
        CheckMailSystemNotify(info->abyMailInfo[0], info->abyMailInfo[1], info->abyMailInfo[2]);
    return 1;
}

void CQelMailSystem::Destroy()
{
    m_uiMailCount = 0;
}

void CQelMailSystem::CheckMailSystemNotify(std::uint32_t statusCount, std::uint32_t firstUnread,
                                           std::uint32_t secondUnread)
{
    m_uiStatusCount = statusCount;
    m_uiUnreadNormal = firstUnread;
    m_uiUnreadManager = secondUnread;
    ApplyStatus();
}

void CQelMailSystem::ApplyStatus()
{
    const auto bit = [](bool on, std::uint32_t flag) { return on ? flag : 0u; };
    m_uiStatus = bit(m_uiUnreadNormal != 0, STATUS_UNREAD) | bit(m_uiUnreadManager != 0, STATUS_UNREAD_MANAGER) |
                 bit(m_uiStatusCount == kFullMailCount, STATUS_FULL);
    CQelSLEventGenerator::MailSystemNfy(0, m_uiStatus);
    if (m_uiUnreadNormal > m_uiHighNormal) {
        m_uiHighNormal = m_uiUnreadNormal;
        if (m_uiUnreadManager > m_uiHighManager)
            m_uiHighManager = m_uiUnreadManager;
        CQelSLEventGenerator::MailSystemNfy(1, m_uiStatus);
    } else if (m_uiUnreadManager > m_uiHighManager) {
        m_uiHighManager = m_uiUnreadManager;
        CQelSLEventGenerator::MailSystemNfy(1, m_uiStatus);
    }
}
