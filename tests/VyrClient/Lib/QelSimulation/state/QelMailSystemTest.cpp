// The mailbox's counts: the status flags follow them, and more unread mail
// than was last announced raises one new-mail notice. Its mails: kept by id in
// arrival order and changed by the messages the mail replies raise.
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventId.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"
#include "core/RwsEventHandler.h"
#include "core/RwsMsg.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace mailsystemtest {

// Collects the type and status of the mail notices in order of arrival. It is linked for exactly
// its own lifetime; without the unlinking in the destructor, the event would still refer to a
// handler that is gone.
class MailNotices : public RWS::CEventHandler
{
public:
    MailNotices() { LinkMsg(g_EventMailSystemNfy, nullptr, 0x8000); }
    ~MailNotices() override { UnLinkMsg(g_EventMailSystemNfy); }
    void HandleEvents(RWS::CMsg& msg) override
    {
        const auto& notice = *static_cast<const SQelEventMailSystemNfy*>(msg.pData);
        seen.emplace_back(notice.uiNotifyType, notice.uiStatus);
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> seen;
};

using Seen = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Holds the global object for the whole test, since the mail system takes its first counts from
// the avatar information in it.
class MailSystemTest : public sltest::SLFixture
{
protected:
    CQelSLGlobal global;
};

// A notice of type 0 reports the status on every check, and one of type 1 follows only when there
// is new unread mail.
TEST_F(MailSystemTest, TheStatusFollowsTheCountsAndOnlyMoreUnreadMailIsNew)
{
    _SAvatarInfo& info = *CQelSLGlobal::GetInstance()->GetAvatarInfo();
    // The three bytes are the total, the unread normal and the unread manager mails, in the same
    // order as the arguments of CheckMailSystemNotify.
    info.abyMailInfo[0] = 3;
    info.abyMailInfo[1] = 2;
    info.abyMailInfo[2] = 0;
    // Has to be linked before Create, which already raises the first two notices.
    MailNotices notices;
    CQelMailSystem mail;
    mail.Create();
    EXPECT_EQ(notices.seen, (Seen{{0, 0x1}, {1, 0x1}})) << "two unread from the avatar's information";
    EXPECT_EQ(mail.GetStatusCount(), 3u);

    notices.seen.clear();
    mail.CheckMailSystemNotify(3, 2, 0);
    EXPECT_EQ(notices.seen, (Seen{{0, 0x1}})) << "the same counts are nothing new";
    notices.seen.clear();
    // The unread sum stays at 2, but the manager count rises from 0 to 1, and that is enough for a
    // new-mail notice although the normal count falls.
    mail.CheckMailSystemNotify(30, 1, 1);
    EXPECT_EQ(notices.seen, (Seen{{0, 0x7}, {1, 0x7}})) << "manager mail is new; 30 is full";
    notices.seen.clear();
    // The full flag belongs to a total of exactly 30, so 31 drops it again.
    mail.CheckMailSystemNotify(31, 0, 0);
    EXPECT_EQ(notices.seen, (Seen{{0, 0x0}})) << "31 is not the full mark";
}

// Hands the message straight to the mail system's handler, so a box that was never created can be
// tested. The payload lives only until the call returns, so whatever the box keeps has to be its
// own copy.
template <class Payload>
void Deliver(CQelMailSystem& mail, RWS::CEventId& id, Payload payload)
{
    RWS::CMsg msg(id, &payload);
    mail.HandleEvents(msg);
}

sMAIL_PROFILE Mail(std::uint32_t id, std::uint8_t senderType = 0)
{
    sMAIL_PROFILE m{};
    m.mailID = id;
    m.bySenderType = senderType;
    return m;
}

// Walks the box from the newest mail to the oldest, as the last argument of 1 asks, until GetMail
// finds nothing at the index.
std::vector<std::uint32_t> Newest(const CQelMailSystem& mail)
{
    std::vector<std::uint32_t> ids;
    sMAIL_PROFILE m;
    for (std::uint32_t i = 0; mail.GetMail(m, i, 1); ++i)
        ids.push_back(m.mailID);
    return ids;
}

// One box goes through its whole life here, and each step relies on the mails and counts the
// earlier ones left.
TEST_F(MailSystemTest, TheBoxKeepsItsMailsByIdAndTheRepliesChangeThem)
{
    CQelMailSystem mail;
    EXPECT_EQ(mail.GetAbility(), 0u);
    Deliver(mail, g_EventMailStart, SQelEventMailStart{0x70, 0, 0});
    EXPECT_EQ(mail.GetAbility(), 0u) << "a box that did not open changes nothing";
    // The second value says whether the box opened, the third whether the avatar is away from it.
    Deliver(mail, g_EventMailStart, SQelEventMailStart{0x70, 1, 1});
    EXPECT_EQ(mail.GetAbility(), 0xFFFFFFFFu);
    EXPECT_TRUE(mail.IsAway());
    Deliver(mail, g_EventMailLoadInfo, SQelEventMailLoadInfo{Mail(11)});
    Deliver(mail, g_EventMailLoadData, SQelEventMailLoadInfo{Mail(12, 4)});
    EXPECT_EQ(mail.GetMailCount(), 2u);
    EXPECT_EQ(Newest(mail), (std::vector<std::uint32_t>{12, 11}));

    sMAIL_PROFILE replaced = Mail(11);
    replaced.dwKolda = 300;
    Deliver(mail, g_EventMailLoadInfo, SQelEventMailLoadInfo{replaced});
    EXPECT_EQ(Newest(mail), (std::vector<std::uint32_t>{12, 11})) << "a known id keeps its place";
    ASSERT_NE(mail.GetMail(11u), nullptr);
    EXPECT_EQ(mail.GetMail(11u)->dwKolda, 300u);

    // Sets one unread mail of each kind, so the read below shows which count it lowers: the
    // manager count goes from 1 to 0 and the normal one stays at 1.
    mail.CheckMailSystemNotify(2, 1, 1);
    Deliver(mail, g_EventMailRead, SQelEventMailRead{0x70, 12, 99});
    EXPECT_TRUE(mail.GetMail(12u)->bIsRead);
    EXPECT_EQ(std::int64_t{mail.GetMail(12u)->endTime}, 99);
    EXPECT_EQ(mail.GetUnreadMailCountManager(), 0u) << "a sender type of 4 is the second kind";
    EXPECT_EQ(mail.GetUnreadMailCountNormal(), 1u);
    // The end time of 5 is not taken, because the mail is already read.
    Deliver(mail, g_EventMailRead, SQelEventMailRead{0x70, 12, 5});
    EXPECT_EQ(std::int64_t{mail.GetMail(12u)->endTime}, 99) << "a read mail is read once";

    Deliver(mail, g_EventMailLock, SQelEventMailLock{0x70, 11, 1, 77});
    Deliver(mail, g_EventMailItemReceive, SQelEventMailItemReceive{0x70, 11});
    EXPECT_TRUE(mail.GetMail(11u)->bIsLock);
    EXPECT_TRUE(mail.GetMail(11u)->bIsAccept);
    EXPECT_EQ(std::int64_t{mail.GetMail(11u)->endTime}, 77);
    Deliver(mail, g_EventMailLock, SQelEventMailLock{0x70, 404, 1, 0});
    EXPECT_EQ(mail.GetMailCount(), 2u) << "a lock for an unknown mail changes nothing";

    // The total falls from 2 to 1 with the mail, while the unread counts wait for the next counts
    // message.
    Deliver(mail, g_EventMailDel, SQelEventMailDel{0x70, 12});
    EXPECT_EQ(Newest(mail), (std::vector<std::uint32_t>{11}));
    EXPECT_EQ(mail.GetStatusCount(), 1u);
    EXPECT_EQ(mail.GetUnreadMailCountNormal(), 1u) << "deleting leaves the unread counts";

    Deliver(mail, g_EventMailLoadInfo, SQelEventMailLoadInfo{Mail(13)});
    Deliver(mail, g_EventMailLoadInfo, SQelEventMailLoadInfo{Mail(14)});
    // The box holds 11, 13 and 14, so this list drops 13. The order still comes from arrival and
    // not from the list.
    const std::uint32_t kept[] = {14, 11};
    Deliver(mail, g_EventMailReload, SQelEventMailReload{0x70, kept, 2, 0, 0});
    EXPECT_EQ(Newest(mail), (std::vector<std::uint32_t>{14, 11})) << "the reload keeps the listed mails";
    Deliver(mail, g_EventMailReturn, SQelEventMailReturn{0x70, 14});
    EXPECT_EQ(Newest(mail), (std::vector<std::uint32_t>{11}));

    // Closing clears the ability but keeps the mails. The first reload after it therefore only
    // opens the box again, and the second, equal one removes the mails.
    Deliver(mail, g_EventMailCloseNfy, 0);
    EXPECT_EQ(mail.GetAbility(), 0u);
    Deliver(mail, g_EventMailReload, SQelEventMailReload{0x70, kept, 0, 0, 0});
    EXPECT_EQ(mail.GetAbility(), 0xFFFFFFFFu) << "the reload names the box";
    EXPECT_EQ(mail.GetMailCount(), 1u) << "a closed box's reload changes no mail";
    Deliver(mail, g_EventMailReload, SQelEventMailReload{0x70, kept, 0, 0, 0});
    EXPECT_EQ(mail.GetMailCount(), 0u) << "a reload of none empties the open box";
}

// Mail can be loaded before the box has started, but a reload then leaves the list alone. Its
// counts of 30 in total and 2 unread still set the full and the unread flag.
TEST_F(MailSystemTest, AReloadBeforeTheBoxStartedKeepsTheMailsButTakesTheCounts)
{
    CQelMailSystem mail;
    Deliver(mail, g_EventMailLoadInfo, SQelEventMailLoadInfo{Mail(1)});
    Deliver(mail, g_EventMailReloadNfy, SQelEventMailReloadNfy{nullptr, 30, 2, 0});
    EXPECT_EQ(mail.GetMailCount(), 1u);
    EXPECT_EQ(mail.GetStatus(), CQelMailSystem::STATUS_UNREAD | CQelMailSystem::STATUS_FULL);
}

} // namespace mailsystemtest
