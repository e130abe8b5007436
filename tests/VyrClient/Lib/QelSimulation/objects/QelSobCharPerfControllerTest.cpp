// The character performance controller: the drawn count follows the frame
// rate within its band and floor, the farthest players fade, and no road out
// of the manager leaves it holding a deleted player.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharPerfController.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/QelTimer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <vector>

namespace perftest {

// Fades on every proxy, counted where they outlive the proxies.
int g_iFades = 0;

class FadeProxy : public CQelSobProxy
{
public:
    CQelSobProxySystemEffect* AddVisualSystemEffectAlphaBlend(float weight, float lifeTime, int loop,
                                                              int exceptDecoration) override
    {
        ++alive;
        ++g_iFades;
        args = {weight, lifeTime, static_cast<float>(loop), static_cast<float>(exceptDecoration)};
        return CQelSobProxy::AddVisualSystemEffectAlphaBlend(weight, lifeTime, loop, exceptDecoration);
    }
    void RemoveVisualSystemEffectAlpha(CQelSobProxySystemEffect* effect) override
    {
        if (!IsExitSystemEffect(effect))
            return;
        --alive;
        --g_iFades;
        CQelSobProxy::RemoveVisualSystemEffectAlpha(effect);
    }
    int alive = 0;
    std::vector<float> args;
};

class FinishingPlayer : public CQelSobPlayer
{
    QEL_DECLARE_FREELIST(FinishingPlayer)
public:
    int IsFinish() override { return 1; }
};
QEL_DEFINE_FREELIST(FinishingPlayer)

class PerfTest : public sltest::ObjectsFixture
{
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        savedFps = CQelTimer::m_fFps;
        g_iFades = 0;
        global.GetAvatarInfo()->uiSerialID = 70;
    }
    void TearDown() override
    {
        CQelTimer::m_fFps = savedFps;
        ObjectsFixture::TearDown();
    }
    void MakeAvatar() { CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0); }
    // Players at distances first, first + 1, ... from the avatar at the origin.
    std::vector<FadeProxy*> MakePlayers(int count, int first = 1)
    {
        std::vector<FadeProxy*> proxies;
        for (int i = first; i < first + count; ++i) {
            const RwV3d at{0.0f, 5.0f, static_cast<float>(i)};
            CQelSob* player = CQelSLEventGenerator::SobPlayerCreate(2, 100 + i, at, {0, 0, 1}, nullptr, nullptr, 0);
            player->SetPosition(&at);
            proxies.push_back(new FadeProxy);
            player->SetSobProxy(proxies.back());
        }
        return proxies;
    }
    static int Faded(const std::vector<FadeProxy*>& proxies)
    {
        int faded = 0;
        for (FadeProxy* proxy : proxies)
            faded += proxy->alive;
        return faded;
    }
    CQelSobCharPerfController& perf() { return *manager.GetCharPerfController(); }

    CQelSLGlobal global;
    float savedFps = 0.0f;
};

TEST_F(PerfTest, ALowFrameRateFadesTheFarthestAndAHighOneBringsThemBack)
{
    MakeAvatar();
    std::vector<FadeProxy*> proxies = MakePlayers(30);
    EXPECT_EQ(perf().GetCharCount(), 30); // the avatar is not counted
    CQelTimer::m_fFps = 4.0f;
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(perf().GetRenderCharCount(), 20.0f);
    EXPECT_EQ(Faded(proxies), 10);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(proxies[i]->alive, i < 20 ? 0 : 1) << i;
    EXPECT_EQ(proxies[29]->args, (std::vector<float>{0.0f, 0.0f, 1.0f, 1.0f}));
    manager.Update(0.5f); // a faded player is not faded again
    EXPECT_EQ(Faded(proxies), 10);

    CQelTimer::m_fFps = 6.0f;
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(perf().GetRenderCharCount(), 25.0f);
    EXPECT_EQ(Faded(proxies), 5);
    manager.Update(0.5f);
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(perf().GetRenderCharCount(), 30.0f); // never above the players
    EXPECT_EQ(Faded(proxies), 0);
}

TEST_F(PerfTest, TheCountHoldsInItsBandAndNeverFallsBelowTwenty)
{
    MakeAvatar();
    std::vector<FadeProxy*> few = MakePlayers(20);
    CQelTimer::m_fFps = 1.0f;
    for (int i = 0; i < 10; ++i)
        manager.Update(0.5f);
    EXPECT_EQ(Faded(few), 0);

    MakePlayers(10, 21);
    CQelTimer::m_fFps = 6.0f;
    manager.Update(0.5f);
    ASSERT_FLOAT_EQ(perf().GetRenderCharCount(), 25.0f);
    for (float fps : {5.5f, 4.5f, 5.0f, 4.51f, 5.49f}) {
        CQelTimer::m_fFps = fps;
        manager.Update(0.5f);
        EXPECT_FLOAT_EQ(perf().GetRenderCharCount(), 25.0f) << fps;
    }
}

TEST_F(PerfTest, APartCountDrawsItsWholePlayers)
{
    MakeAvatar();
    std::vector<FadeProxy*> proxies = MakePlayers(30);
    CQelTimer::m_fFps = 6.0f;
    manager.Update(0.09f); // 20.9
    EXPECT_NEAR(perf().GetRenderCharCount(), 20.9f, 1e-4f);
    EXPECT_EQ(Faded(proxies), 10);
}

TEST_F(PerfTest, WithoutAnAvatarNothingChanges)
{
    std::vector<FadeProxy*> proxies = MakePlayers(30);
    CQelTimer::m_fFps = 1.0f;
    manager.Update(0.5f);
    CQelTimer::m_fFps = 60.0f;
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(perf().GetRenderCharCount(), 20.0f);
    EXPECT_EQ(Faded(proxies), 0);
}

TEST_F(PerfTest, EveryRoadOutOfTheManagerTakesTheFadeAndTheEntryAlong)
{
    MakeAvatar();
    std::vector<FadeProxy*> proxies = MakePlayers(30);
    CQelTimer::m_fFps = 4.0f;
    manager.Update(0.5f);
    ASSERT_EQ(Faded(proxies), 10);

    // The delete message: the fade is removed while the proxy still exists.
    ASSERT_TRUE(perf().IsFaded(manager.GetSobObject(130)));
    CQelSLEventGenerator::SobDelete(130);
    EXPECT_EQ(perf().GetCharCount(), 29);
    EXPECT_EQ(g_iFades, 9);

    // A finished player and a player the server names twice go through the
    // same delete: the controller keeps no pointer to either.
    auto* finishing = new FinishingPlayer;
    finishing->SetClassID(2);
    finishing->SetSerialID(500);
    manager.AddObject(2, finishing);
    perf().SobCreate(finishing);
    EXPECT_EQ(perf().GetCharCount(), 30);
    manager.Update(0.5f);
    EXPECT_EQ(manager.GetSobObject(500), nullptr);
    EXPECT_EQ(perf().GetCharCount(), 29);

    CQelSLEventGenerator::SobPlayerCreate(2, 101, {}, {0, 0, 1}, nullptr, nullptr, 0);
    EXPECT_EQ(perf().GetCharCount(), 29);
    manager.Update(0.5f); // sorts the positions of every registered player
    manager.RemoveAllObject();
    EXPECT_EQ(perf().GetCharCount(), 0);
}

} // namespace perftest
