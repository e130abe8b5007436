// What the avatar controller picks: the loot key asks for the nearest item
// that has settled once, by its kind, and a second press at once asks
// nothing; a release is a click, which picks the world, only after a short drag.
#include "VyrClient/Lib/QelSimulation/objects/QelDropBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobWorldItem.h"
#include "tests/VyrClient/Client/Main/logic/AvatarControllerFixture.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

#include <cstdint>
#include <vector>

namespace {

using namespace invtest;

class LootKeyTest : public AvatarControllerFixture
{
protected:
    void SetUp() override
    {
        AvatarControllerFixture::SetUp();
        CQelSobManager::GetInstance()->SetActive(1);
    }
    // Already lying there: it settles in 1.5 s.
    static void Lying(std::uint32_t serial, bool money, float x)
    {
        const sMONEY_BRIEF kolda{20};
        const sMONEY_DROP_INFO koldaDrop{{x, 0, 0}, 0};
        const sITEM_BRIEF item{2000, 1, 0, 0};
        const sITEM_DROP_INFO itemDrop{{x, 0, 0}, 0, 0};
        void* brief = money ? static_cast<void*>(const_cast<sMONEY_BRIEF*>(&kolda))
                            : static_cast<void*>(const_cast<sITEM_BRIEF*>(&item));
        void* drop = money ? static_cast<void*>(const_cast<sMONEY_DROP_INFO*>(&koldaDrop))
                           : static_cast<void*>(const_cast<sITEM_DROP_INFO*>(&itemDrop));
        ASSERT_NE(CQelSLEventGenerator::SobWorldItemCreate(6, serial, {x, 0, 0}, money ? 5 : 6, brief, drop, nullptr),
                  nullptr);
    }
    void Pass(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
            CQelSobManager::GetInstance()->Update(0.05f);
            controller.Update(0.05f);
        }
    }
    // The pick-up requests sent: opcode and handle.
    std::vector<std::pair<int, std::uint32_t>> Picks() const
    {
        std::vector<std::pair<int, std::uint32_t>> picks;
        for (const auto& packet : sender.packets)
            if (packet.size() == 7)
                picks.emplace_back(packet[0] | packet[1] << 8,
                                   std::uint32_t(packet[3]) | std::uint32_t(packet[4]) << 8 |
                                       std::uint32_t(packet[5]) << 16 | std::uint32_t(packet[6]) << 24);
        return picks;
    }
};

// A scene that only counts the picks it is asked for, and finds nothing.
class PickCountScene : public CQelPLVisualManager
{
public:
    int PickWorld(int, int, _SWorldPickInfo&, float, float) override
    {
        ++picks;
        return 0;
    }
    int picks = 0;
};

class ClickTest : public AvatarControllerFixture
{
protected:
    void SetUp() override
    {
        AvatarControllerFixture::SetUp();
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    }
    void TearDown() override
    {
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        AvatarControllerFixture::TearDown();
    }
    // Down, a frame, a drag of `dx` pixels, a frame, up: whether the release
    // picked (the frames look under the pointer for the cursor on their own).
    bool Picked(char button, int dx)
    {
        CInputHandler* input = CInputHandler::GetInstance();
        input->MouseDownHandler(0, 300, 300, button, false);
        controller.Update(0.016f);
        input->MouseMoveHandler(0, 300 + dx, 300);
        controller.Update(0.016f);
        const int before = scene.picks;
        input->MouseUpHandler(0, 300 + dx, 300, button, 0);
        return scene.picks > before;
    }

    PickCountScene scene;
};

} // namespace

TEST_F(ClickTest, AReleaseAfterALongerDragThanTheButtonsSlackPicksNothing)
{
    constexpr char kLeft = 0, kRight = 2;
    const struct {
        char button;
        int drag;
        bool picks;
    } rows[] = {{kLeft, 0, true},  {kLeft, 19, true},   {kLeft, 20, false}, {kLeft, -20, false},
                {kRight, 9, true}, {kRight, 10, false}, {kRight, -9, true}, {kRight, 0, true}};
    for (const auto& row : rows)
        EXPECT_EQ(Picked(row.button, row.drag), row.picks) << int(row.button) << " " << row.drag;
}

TEST_F(LootKeyTest, TwoPressesAtOnceLootTheNearestSettledItemOnceByItsKind)
{
    Lying(400, false, 2.0f);
    Lying(401, true, 1.0f);
    controller.ActionMapLooting();
    EXPECT_TRUE(Picks().empty()) << "nothing has settled yet";
    Pass(1.6f);
    controller.ActionMapLooting();
    Pass(0.05f);
    controller.ActionMapLooting();
    ASSERT_EQ(Picks().size(), 1u) << "the second press 0.05 s later asks nothing";
    EXPECT_EQ(Picks()[0], (std::pair<int, std::uint32_t>{4063, 401})) << "the nearer money, as money";
    Pass(0.1f);
    controller.ActionMapLooting();
    ASSERT_EQ(Picks().size(), 2u);
    EXPECT_EQ(Picks()[1], (std::pair<int, std::uint32_t>{4058, 400})) << "then the item, as an item";
}
