// The avatar's mailbox on the client: the counts that drive the mail status
// icon. The avatar creates it with its contents and destroys it with them.
#pragma once
#include "core/RwsEventHandler.h"

#include <cstdint>

class CQelMailSystem : public RWS::CEventHandler
{
public:
    static constexpr std::uint32_t kFullMailCount = 30;
    enum eSTATUS : std::uint32_t { STATUS_UNREAD = 0x1, STATUS_UNREAD_MANAGER = 0x2, STATUS_FULL = 0x4 };

    void HandleEvents(RWS::CMsg& msg) override;
    // Takes the counts of the avatar's information.
    int Create();
    void Destroy();
    // Stores the counts, raises the status and, for more unread mail than
    // was last announced, one new-mail notice.
    void CheckMailSystemNotify(std::uint32_t statusCount, std::uint32_t firstUnread, std::uint32_t secondUnread);

    std::uint32_t GetMailCount() const { return m_uiMailCount; }
    std::uint32_t GetStatusCount() const { return m_uiStatusCount; }
    std::uint32_t GetUnreadMailCountNormal() const { return m_uiUnreadNormal; }
    std::uint32_t GetUnreadMailCountManager() const { return m_uiUnreadManager; }
    std::uint32_t GetStatus() const { return m_uiStatus; }
    // The away state the server last confirmed.
    bool IsAway() const { return m_bAway; }

private:
    void ApplyStatus();

    std::uint32_t m_uiMailCount = 0;
    std::uint32_t m_uiStatus = 0;
    std::uint32_t m_uiStatusCount = 0;
    std::uint32_t m_uiUnreadNormal = 0;
    std::uint32_t m_uiUnreadManager = 0;
    std::uint32_t m_uiHighNormal = 0;
    std::uint32_t m_uiHighManager = 0;
    bool m_bAway = false;
};
