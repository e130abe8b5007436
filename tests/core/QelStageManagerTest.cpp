// Stages created and deleted by name through queued messages.
#include "RwsTestSupport.h"

#include "core/QelCoreApi.h"
#include "core/QelEventQueue.h"
#include "core/QelStage.h"
#include "core/QelStageManager.h"
#include "core/SQelEventStageData.h"

#include <cstring>

namespace {

using Log = std::vector<std::string>;

// Writes every call it receives to a shared log, so tests can compare the exact order. The log
// must outlive the stage because the destructor writes to it too. The constructor argument sets
// what Create returns.
class TestStage : public CQelStage
{
public:
    TestStage(const char* name, Log* log, bool createResult) : CQelStage(name), m_log(log), m_ok(createResult) {}
    ~TestStage() override { m_log->push_back(std::string("delete ") + GetName()); }
    bool Create() override
    {
        m_log->push_back(std::string("create ") + GetName());
        return m_ok;
    }
    void Destroy() override { m_log->push_back(std::string("destroy ") + GetName()); }
    void PostRender() override { m_log->push_back(std::string("render ") + GetName()); }

private:
    Log* m_log;
    bool m_ok;
};

// The client's table, with stages that record what happens to them.
class TestStageManager : public CQelStageManager
{
public:
    explicit TestStageManager(Log* log) : m_log(log) {}
    CQelStage* CreateStage(const char* name) override
    {
        // Names are compared whole and with case. An unknown name gives null, which the manager
        // takes as nothing to create. "Broken" gives a real stage whose Create returns false. The
        // caller takes over the new object.
        for (const char* known : {"LogIn", "Character", "Game", "Broken"})
            if (std::strcmp(name, known) == 0)
                return new TestStage(name, m_log, std::strcmp(name, "Broken") != 0);
        return nullptr;
    }

private:
    Log* m_log;
};

class StageTest : public rwstest::FrameworkTest
{
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        API_CoreInit();
        ASSERT_TRUE(m_manager.Create());
    }
    void TearDown() override
    {
        // The manager goes down first, while the core and the event framework it is linked to are
        // still running.
        m_manager.Destroy();
        API_CoreTerminate();
        FrameworkTest::TearDown();
    }
    static void PostStage(RWS::CEventId& id, const char* name)
    {
        // The whole structure is posted and copied, so this local may go out of scope before the
        // queue pass.
        SQelEventStageData data;
        data.SetName(name);
        RWS::CMsg msg(id, nullptr);
        PostMsg(msg, &data, sizeof data, 0.0f);
    }
    // Declared before the manager, which keeps its address: members are destroyed in reverse
    // order, so the log is still there for any last entries.
    Log m_log;
    TestStageManager m_manager{&m_log};
};

TEST_F(StageTest, NamesAreMatchedExactly)
{
    PostStage(g_EventCreateStage, "Game");
    PostStage(g_EventCreateStage, "game");
    PostStage(g_EventCreateStage, "Gam");
    EXPECT_EQ(m_manager.GetActiveStage(), nullptr) << "nothing happens before the queue pass";
    API_CoreUpdate(0.016f);
    ASSERT_NE(m_manager.GetActiveStage(), nullptr);
    EXPECT_STREQ(m_manager.GetActiveStage()->GetName(), "Game");
    EXPECT_EQ(m_log, (Log{"create Game"}));
    EXPECT_TRUE(m_manager.ExistStage("Game"));
    EXPECT_FALSE(m_manager.ExistStage("game"));
}

TEST_F(StageTest, ASwitchDeletesTheOldStageBeforeCreatingTheNext)
{
    PostStage(g_EventCreateStage, "LogIn");
    API_CoreUpdate(0.016f);
    EXPECT_FALSE(m_manager.ExistStage("Game"));
    m_log.clear();
    // Both requests wait for the same update. Posting order is kept, so the old stage is destroyed
    // and deleted before the new one is created.
    PostStage(g_EventDeleteStage, "LogIn");
    PostStage(g_EventCreateStage, "Character");
    API_CoreUpdate(0.016f);
    EXPECT_EQ(m_log, (Log{"destroy LogIn", "delete LogIn", "create Character"}));
    ASSERT_NE(m_manager.GetActiveStage(), nullptr);
    EXPECT_STREQ(m_manager.GetActiveStage()->GetName(), "Character");
    EXPECT_FALSE(m_manager.ExistStage("LogIn"));
}

TEST_F(StageTest, DeleteRemovesTheOldestOfTwoWithOneName)
{
    PostStage(g_EventCreateStage, "Game");
    PostStage(g_EventCreateStage, "LogIn");
    PostStage(g_EventCreateStage, "Game");
    API_CoreUpdate(0.016f);
    m_log.clear();
    m_manager.PostRender();
    // Stages render in the order of their creation, and a name may occur twice.
    EXPECT_EQ(m_log, (Log{"render Game", "render LogIn", "render Game"}));
    PostStage(g_EventDeleteStage, "Game");
    // A name that matches no stage changes nothing.
    PostStage(g_EventDeleteStage, "Nothing");
    API_CoreUpdate(0.016f);
    ASSERT_NE(m_manager.GetActiveStage(), nullptr);
    // Removing the first "Game" leaves LogIn, Game. The active stage is the oldest one left, not
    // the newest, so it becomes LogIn.
    EXPECT_STREQ(m_manager.GetActiveStage()->GetName(), "LogIn");
    EXPECT_TRUE(m_manager.ExistStage("Game"));
}

TEST_F(StageTest, DestroyTakesStagesDownNewestFirst)
{
    PostStage(g_EventCreateStage, "LogIn");
    PostStage(g_EventCreateStage, "Game");
    API_CoreUpdate(0.016f);
    m_log.clear();
    m_manager.Destroy();
    EXPECT_EQ(m_log, (Log{"destroy Game", "delete Game", "destroy LogIn", "delete LogIn"}));
    EXPECT_EQ(m_manager.GetActiveStage(), nullptr);
    // Unlinked and unregistered: further stage messages reach nobody.
    PostStage(g_EventCreateStage, "LogIn");
    API_CoreUpdate(0.016f);
    EXPECT_EQ(m_manager.GetActiveStage(), nullptr);
    // Sets the manager up again so that the Destroy in TearDown has something to undo.
    m_manager.Create();
}

TEST_F(StageTest, AStageWhoseCreateFailsIsNotKeptAndIsReleased)
{
    PostStage(g_EventCreateStage, "Broken");
    API_CoreUpdate(0.016f);
    EXPECT_EQ(m_manager.GetActiveStage(), nullptr);
    // A stage that fails to create still gets Destroy before it is deleted, so Destroy must cope
    // with a stage that is only partly set up.
    EXPECT_EQ(m_log, (Log{"create Broken", "destroy Broken", "delete Broken"}));
}

TEST(StageData, NamesUpTo127CharactersArriveIntactLongerOnesAreCut)
{
    const std::string exact(127, 'x');
    SQelEventStageData data;
    // Starts from non-zero bytes, so any terminator or zero found later was put there by SetName.
    std::memset(&data, 0x55, sizeof data);
    data.SetName(exact.c_str());
    EXPECT_EQ(std::string(data.chStageName), exact);
    // 129 characters are cut to 127, leaving the last of the 128 bytes for the terminator.
    data.SetName((exact + "yz").c_str());
    EXPECT_EQ(std::string(data.chStageName), exact);
    data.SetName("Game");
    // The short name must clear everything after it. Otherwise the x characters of the longer name
    // would stay in the buffer and be posted along with it.
    for (int i = 4; i < SQelEventStageData::MAX_STAGE_NAME; ++i)
        EXPECT_EQ(data.chStageName[i], 0) << i;
    EXPECT_EQ(sizeof(SQelEventStageData), 128u);
}

} // namespace
