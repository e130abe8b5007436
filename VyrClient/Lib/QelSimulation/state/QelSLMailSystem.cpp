// CQelMailSystem: the mails by id in arrival order, their counts and notices.
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "core/RwsDebugStream.h"

#include <algorithm>

namespace qelmailsystem_detail {

constexpr const char* kMissingMail = "maildata is not a possibility of searching";

// Sender types 3, 4 and 5 are counted in the manager pair of counters, and every other type in the
// normal pair.
bool IsSecondKind(std::uint8_t senderType)
{
    return senderType == 3 || senderType == 4 || senderType == 5;
}

} // namespace qelmailsystem_detail

namespace mailsys = qelmailsystem_detail;

// Each branch updates the fields its message concerns. Branches that change mails or counts finish
// through ApplyStatus or CheckMailSystemNotify, so the windows hear of the new status only after
// the stored values are up to date.
void CQelMailSystem::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventCharAway) {
        if (msg.pData)
            m_bAway = static_cast<const SQelEventCharAway*>(msg.pData)->bIsAway != 0;
        return;
    }
    // Closing needs no payload, so it is handled ahead of the null check below; placed after it, a
    // close notice without data would leave the mailbox marked as open.
    if (msg.Id == g_EventMailCloseNfy) {
        m_hMailbox = kNoMailbox;
        return;
    }
    if (!msg.pData)
        return;
    // Both messages are read through the same struct, so their payloads must share its layout.
    if (msg.Id == g_EventMailLoadInfo || msg.Id == g_EventMailLoadData) {
        AddMail(&static_cast<const SQelEventMailLoadInfo*>(msg.pData)->sMailProfile);
    } else if (msg.Id == g_EventMailReloadNfy) {
        const auto& p = *static_cast<const SQelEventMailReloadNfy*>(msg.pData);
        ReloadMail(p.byMailCount, p.pMailID);
        CheckMailSystemNotify(p.byMailCount, p.byUnreadFirst, p.byUnreadSecond);
    } else if (msg.Id == g_EventMailStart) {
        const auto& p = *static_cast<const SQelEventMailStart*>(msg.pData);
        // Departure [failed-mail-start-ignored]: a start reply that failed
        // leaves the box closed; taking its handle would report a mailbox open
        // that the server never opened.
        if (!p.bSucceeded)
            return;
        m_bAway = p.bIsAway != 0;
        m_bStarted = true;
        m_hMailbox = p.hSerialID;
    } else if (msg.Id == g_EventMailRead) {
        const auto& p = *static_cast<const SQelEventMailRead*>(msg.pData);
        m_hMailbox = p.hSerialID;
        sMAIL_PROFILE* mail = Find(p.mailID);
        if (!mail) {
            RWS_ASSERT(false, mailsys::kMissingMail);
            return;
        }
        // Reading a mail a second time stops here, so each mail lowers the unread count once. The
        // mailbox handle has already been taken by then.
        if (mail->bIsRead)
            return;
        mail->bIsRead = 1;
        mail->endTime = p.endTime;
        const bool second = mailsys::IsSecondKind(mail->bySenderType);
        std::uint32_t& unread = second ? m_uiUnreadManager : m_uiUnreadNormal;
        // The high mark is the unread count last announced, and it has to fall together with the
        // unread count. With 3 unread and a mark of 3, reading one gives 2 and 2, so the next
        // arrival makes 3 > 2 and is announced. Were the mark left at 3, that arrival would pass
        // without a notice.
        std::uint32_t& high = second ? m_uiHighManager : m_uiHighNormal;
        // Departure [mail-unread-floor]: a count already 0 stays 0 rather than
        // wrapping round to a mailbox full of unread mail.
        unread -= unread ? 1 : 0;
        high -= high ? 1 : 0;
        ApplyStatus();
    } else if (msg.Id == g_EventMailDel || msg.Id == g_EventMailReturn) {
        // A returned mail leaves the box just as a deleted one does, and its payload is read
        // through the delete struct.
        const auto& p = *static_cast<const SQelEventMailDel*>(msg.pData);
        m_hMailbox = p.hSerialID;
        DeleteAndCount(p.mailID);
        ApplyStatus();
    } else if (msg.Id == g_EventMailMultiDelRes) {
        const auto& p = *static_cast<const SQelEventMailMultiDelRes*>(msg.pData);
        m_hMailbox = p.hSerialID;
        // The count comes from the message, so it is capped at QEL_MAX_MAIL_MULTI_DEL before it
        // indexes the id array. The status goes out once after the loop, not once per mail.
        for (std::size_t i = 0; i < std::min<std::size_t>(p.byCount, QEL_MAX_MAIL_MULTI_DEL); ++i)
            DeleteAndCount(p.aMailID[i]);
        ApplyStatus();
    } else if (msg.Id == g_EventMailItemReceive) {
        const auto& p = *static_cast<const SQelEventMailItemReceive*>(msg.pData);
        m_hMailbox = p.hSerialID;
        if (sMAIL_PROFILE* mail = Find(p.mailID))
            mail->bIsAccept = 1;
        else
            RWS_ASSERT(false, mailsys::kMissingMail);
    } else if (msg.Id == g_EventMailLock) {
        const auto& p = *static_cast<const SQelEventMailLock*>(msg.pData);
        m_hMailbox = p.hSerialID;
        if (sMAIL_PROFILE* mail = Find(p.mailID)) {
            mail->bIsLock = p.bIsLock != 0 ? 1 : 0;
            mail->endTime = p.endTime;
        } else {
            RWS_ASSERT(false, mailsys::kMissingMail);
        }
    } else if (msg.Id == g_EventMailReload) {
        const auto& p = *static_cast<const SQelEventMailReload*>(msg.pData);
        // The handle is taken last, so ReloadMail decides whether a mailbox is open by the handle
        // held before this message.
        ReloadMail(p.byMailCount, p.pMailID);
        CheckMailSystemNotify(p.byMailCount, p.byUnreadFirst, p.byUnreadSecond);
        m_hMailbox = p.hSerialID;
    } else if (msg.Id == g_EventMailLoad) {
        m_hMailbox = static_cast<const SQelEventMailLoad*>(msg.pData)->hSerialID;
    }
}

// Seeds the counts from the first three mail bytes of the avatar's information, in the order
// status count, normal unread, manager unread, and so raises a status notice at once. Without a
// global or avatar information the counts stay as they are and the result is still 1.
int CQelMailSystem::Create()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (const _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr)
        CheckMailSystemNotify(info->abyMailInfo[0], info->abyMailInfo[1], info->abyMailInfo[2]);
    return 1;
}

void CQelMailSystem::Destroy()
{
    m_mapMail.clear();
    m_listMailID.clear();
    m_uiMailCount = 0;
}

// The counts are taken as given rather than worked out from the stored mails, so the status can
// show unread mail before a single mail has been loaded.
void CQelMailSystem::CheckMailSystemNotify(std::uint32_t statusCount, std::uint32_t firstUnread,
                                           std::uint32_t secondUnread)
{
    m_uiStatusCount = statusCount;
    m_uiUnreadNormal = firstUnread;
    m_uiUnreadManager = secondUnread;
    ApplyStatus();
}

void CQelMailSystem::AddMail(const sMAIL_PROFILE* profile)
{
    if (!profile)
        return;
    // try_emplace leaves an existing entry untouched, hence the explicit overwrite below. Only a
    // new id is appended to the order list; a second entry for the same id would make position
    // lookups return that mail twice.
    auto [at, added] = m_mapMail.try_emplace(profile->mailID, *profile);
    if (added) {
        m_listMailID.push_back(profile->mailID);
    } else {
        RWS_ASSERT(false, "map key was duplicated");
        at->second = *profile;
    }
    RefreshCount();
}

// The map and the order list must hold the same ids, so both are erased here. An unknown id
// changes nothing.
void CQelMailSystem::DelMail(const std::uint32_t& mailId)
{
    m_mapMail.erase(mailId);
    if (auto at = std::find(m_listMailID.begin(), m_listMailID.end(), mailId); at != m_listMailID.end())
        m_listMailID.erase(at);
    RefreshCount();
}

// Only prunes: a listed id that is not stored is not added. With 5, 7 and 9 stored and 7, 9 and 12
// listed, 7 and 9 remain, and 12 has to arrive through AddMail.
void CQelMailSystem::ReloadMail(std::uint8_t count, const std::uint32_t* mailIds)
{
    if (!m_bStarted || m_hMailbox == kNoMailbox || m_listMailID.empty())
        return;
    if (count == 0 || !mailIds) {
        m_mapMail.clear();
        m_listMailID.clear();
        RefreshCount();
        return;
    }
    const std::uint32_t* end = mailIds + count;
    // The predicate also drops the mail from the map, which keeps both containers in step in one
    // pass. The surviving ids keep their arrival order.
    std::erase_if(m_listMailID, [&](std::uint32_t id) {
        if (std::find(mailIds, end, id) != end)
            return false;
        m_mapMail.erase(id);
        return true;
    });
    RefreshCount();
}

// The pointer leads into the map: adding other mails does not move it, but deleting this mail or
// clearing the box leaves it dangling.
const sMAIL_PROFILE* CQelMailSystem::GetMail(const std::uint32_t& mailId) const
{
    auto at = m_mapMail.find(mailId);
    return at != m_mapMail.end() ? &at->second : nullptr;
}

bool CQelMailSystem::GetMail(sMAIL_PROFILE& out, const std::uint32_t& mailId) const
{
    const sMAIL_PROFILE* mail = GetMail(mailId);
    if (!mail)
        return false;
    out = *mail;
    return true;
}

bool CQelMailSystem::GetMail(sMAIL_PROFILE& out, const std::uint32_t& position, const int& fromNewest) const
{
    if (position >= m_uiMailCount || position >= m_listMailID.size())
        return false;
    // With 4 mails, position 0 from the newest gives index 3 and position 1 gives index 2. The
    // range check above keeps the subtraction from wrapping.
    const std::size_t index = fromNewest ? m_listMailID.size() - 1 - position : position;
    return GetMail(out, m_listMailID[index]);
}

sMAIL_PROFILE* CQelMailSystem::Find(std::uint32_t mailId)
{
    auto at = m_mapMail.find(mailId);
    return at != m_mapMail.end() ? &at->second : nullptr;
}

// Replaces the server's status count with the number of mails stored here, so going from 30 mails
// to 29 clears the full bit at the next ApplyStatus, without waiting for new counts.
void CQelMailSystem::DeleteAndCount(std::uint32_t mailId)
{
    DelMail(mailId);
    m_uiStatusCount = m_uiMailCount;
}

// Sends the status notice (kind 0) on every call, and the new-mail notice (kind 1) only when an
// unread count exceeds its high mark.
void CQelMailSystem::ApplyStatus()
{
    const auto bit = [](bool on, std::uint32_t flag) { return on ? flag : 0u; };
    // With 3 normal unread, no manager unread and a status count of 30, the result is 0x1 | 0x4 =
    // 0x5.
    m_uiStatus = bit(m_uiUnreadNormal != 0, STATUS_UNREAD) | bit(m_uiUnreadManager != 0, STATUS_UNREAD_MANAGER) |
                 bit(m_uiStatusCount == kFullMailCount, STATUS_FULL);
    CQelSLEventGenerator::MailSystemNfy(0, m_uiStatus);
    if (m_uiUnreadNormal > m_uiHighNormal) {
        m_uiHighNormal = m_uiUnreadNormal;
        // Both marks are raised in this branch so that a rise in both counts gives a single
        // notice. Otherwise the manager rise would be announced again on the next call.
        if (m_uiUnreadManager > m_uiHighManager)
            m_uiHighManager = m_uiUnreadManager;
        CQelSLEventGenerator::MailSystemNfy(1, m_uiStatus);
    } else if (m_uiUnreadManager > m_uiHighManager) {
        m_uiHighManager = m_uiUnreadManager;
        CQelSLEventGenerator::MailSystemNfy(1, m_uiStatus);
    }
}
