// The mailbox's counts: the status flags follow them, and more unread mail
// than was last announced raises one new-mail notice.
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"
#include "core/RwsEventHandler.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace mailsystemtest {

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

class MailSystemTest : public sltest::SLFixture
{
protected:
    CQelSLGlobal global;
};

TEST_F(MailSystemTest, TheStatusFollowsTheCountsAndOnlyMoreUnreadMailIsNew)
{
    _SAvatarInfo& info = *CQelSLGlobal::GetInstance()->GetAvatarInfo();
    info.abyMailInfo[0] = 3;
    info.abyMailInfo[1] = 2;
    info.abyMailInfo[2] = 0;
    MailNotices notices;
    CQelMailSystem mail;
    mail.Create();
    EXPECT_EQ(notices.seen, (Seen{{0, 0x1}, {1, 0x1}})) << "two unread from the avatar's information";
    EXPECT_EQ(mail.GetStatusCount(), 3u);

    notices.seen.clear();
    mail.CheckMailSystemNotify(3, 2, 0);
    EXPECT_EQ(notices.seen, (Seen{{0, 0x1}})) << "the same counts are nothing new";
    notices.seen.clear();
    mail.CheckMailSystemNotify(30, 1, 1);
    EXPECT_EQ(notices.seen, (Seen{{0, 0x7}, {1, 0x7}})) << "manager mail is new; 30 is full";
    notices.seen.clear();
    mail.CheckMailSystemNotify(31, 0, 0);
    EXPECT_EQ(notices.seen, (Seen{{0, 0x0}})) << "31 is not the full mark";
}

} // namespace mailsystemtest
