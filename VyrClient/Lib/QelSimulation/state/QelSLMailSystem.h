// The avatar's mailbox on the client: the mails the server sent down, the
// counts that drive the mail status icon, and the mailbox object in use. The
// avatar creates it with its contents and destroys it with them; the mail
// dialogs read its mails and answer its notices.
#pragma once
#include "core/RwsEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <cstdint>
#include <map>
#include <vector>

// What the avatar passes on to this record: the message, how it reaches the avatar,
// whether the avatar as a player takes it too, what the avatar tells the windows after it.
#define VYR_MAIL_SYSTEM_MESSAGES(X)                                                                                    \
    X(g_EventMailStart, Linked, RecordOnly, NoUpdate)                                                                  \
    X(g_EventMailLoadInfo, Linked, RecordOnly, NoUpdate)                                                               \
    X(g_EventMailLoadData, Linked, RecordOnly, NoUpdate)                                                               \
    X(g_EventMailSend, Linked, RecordOnly, NoUpdate)                                                                   \
    X(g_EventMailRead, Linked, RecordOnly, NoUpdate)                                                                   \
    X(g_EventMailDel, Linked, RecordOnly, NoUpdate)                                                                    \
    X(g_EventMailMultiDelRes, Linked, RecordOnly, NoUpdate)                                                            \
    X(g_EventMailReturn, Linked, RecordOnly, NoUpdate)                                                                 \
    X(g_EventMailItemReceive, Linked, RecordOnly, NoUpdate)                                                            \
    X(g_EventMailReload, Linked, RecordOnly, NoUpdate)                                                                 \
    X(g_EventMailReloadNfy, Linked, RecordOnly, NoUpdate)                                                              \
    X(g_EventMailLoad, Linked, RecordOnly, NoUpdate)                                                                   \
    X(g_EventMailLock, Linked, RecordOnly, NoUpdate)                                                                   \
    X(g_EventCharAway, Linked, RecordOnly, NoUpdate)                                                                   \
    X(g_EventMailCloseNfy, Linked, RecordOnly, NoUpdate)

class CQelMailSystem : public RWS::CEventHandler
{
public:
    static constexpr std::uint32_t kFullMailCount = 30;
    static constexpr std::uint32_t kNoMailbox = 0xFFFFFFFF;
    enum eSTATUS : std::uint32_t { STATUS_UNREAD = 0x1, STATUS_UNREAD_MANAGER = 0x2, STATUS_FULL = 0x4 };

    void HandleEvents(RWS::CMsg& msg) override;
    // Takes the counts of the avatar's information.
    int Create();
    void Destroy();
    // Stores the counts, raises the status and, for more unread mail than
    // was last announced, one new-mail notice.
    void CheckMailSystemNotify(std::uint32_t statusCount, std::uint32_t firstUnread, std::uint32_t secondUnread);

    // A stored id is replaced and keeps its place in the order.
    void AddMail(const sMAIL_PROFILE* profile);
    void DelMail(const std::uint32_t& mailId);
    // Keeps only the listed mails, while a started mailbox is open.
    void ReloadMail(std::uint8_t count, const std::uint32_t* mailIds);

    const sMAIL_PROFILE* GetMail(const std::uint32_t& mailId) const;
    bool GetMail(sMAIL_PROFILE& out, const std::uint32_t& mailId) const;
    // By position in arrival order, or counted from the newest.
    bool GetMail(sMAIL_PROFILE& out, const std::uint32_t& position, const int& fromNewest) const;
    // All bits while a mailbox is open, none otherwise.
    std::uint32_t GetAbility() const { return m_hMailbox != kNoMailbox ? 0xFFFFFFFF : 0; }
    std::uint32_t GetMailboxSerial() const { return m_hMailbox; }

    std::uint32_t GetMailCount() const { return m_uiMailCount; }
    std::uint32_t GetStatusCount() const { return m_uiStatusCount; }
    std::uint32_t GetUnreadMailCountNormal() const { return m_uiUnreadNormal; }
    std::uint32_t GetUnreadMailCountManager() const { return m_uiUnreadManager; }
    std::uint32_t GetStatus() const { return m_uiStatus; }
    // The away state the server last confirmed.
    bool IsAway() const { return m_bAway; }

private:
    void ApplyStatus();
    void RefreshCount() { m_uiMailCount = static_cast<std::uint32_t>(m_mapMail.size()); }
    sMAIL_PROFILE* Find(std::uint32_t mailId);
    void DeleteAndCount(std::uint32_t mailId);

    std::uint32_t m_hMailbox = kNoMailbox;
    std::vector<std::uint32_t> m_listMailID;
    std::map<std::uint32_t, sMAIL_PROFILE> m_mapMail;
    std::uint32_t m_uiMailCount = 0;
    bool m_bAway = false;
    std::uint32_t m_uiStatus = 0;
    bool m_bStarted = false;
    std::uint32_t m_uiStatusCount = 0;
    std::uint32_t m_uiUnreadNormal = 0;
    std::uint32_t m_uiUnreadManager = 0;
    std::uint32_t m_uiHighNormal = 0;
    std::uint32_t m_uiHighManager = 0;
};
