// Money and items lying in the world: a fresh drop pops up, bounces with its
// sound and effect and only then may be looted; one already lying there spins
// briefly; the model says what lies there; the focus lights it.
#include "VyrClient/Lib/QelSimulation/objects/QelDropBrief.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobWorldItem.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobWorldItemProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobWorldItemAttr.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/character/QelPLItem.h"
#include "presentation/QelPLEntityFactory.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace invtest;

// Makes the entities it is asked for without their art, and remembers each
// name; a one-shot effect, which a real scene ends by itself, goes with it.
class DropScene : public CQelPLVisualManager
{
public:
    // TearDown has already emptied the live set by the time the fixture is destroyed, so this pass
    // finds nothing there and does not touch free lists that may have been released.
    ~DropScene() override { Clear(); }
    void Clear()
    {
        // The loop runs over a copy because DeleteEntity erases from live, which would invalidate
        // the iterator standing on the entity being deleted.
        for (CQelPLEntity* entity : std::set<CQelPLEntity*>(live))
            DeleteEntity(entity);
    }
    CQelPLEntity* CreateEntity(EQelPLEntityType type, const char* name, const _SPLEntityCreateParam* param) override
    {
        // The name is noted before the factory runs, so Asked answers for the request itself, even
        // where no entity comes of it. A null name is stored as an empty string.
        asked.emplace_back(name ? name : "");
        CQelPLEntity* entity = CQelPLEntityFactory::CreateEntity(type, param);
        if (entity && name)
            entity->SetName(name);
        if (entity)
            live.insert(entity);
        return entity;
    }
    void DeleteEntity(CQelPLEntity* entity) override
    {
        // Only an entity still in live is freed: erase returns 0 for a second delete, a null or an
        // entity from elsewhere, and then nothing happens.
        if (live.erase(entity))
            CQelPLEntityFactory::DeleteEntity(entity);
    }
    // Searches every request so far, including those whose entity is already deleted, so a
    // short-lived effect can still be found after it has ended.
    bool Asked(const std::string& name) const { return std::find(asked.begin(), asked.end(), name) != asked.end(); }
    std::vector<std::string> asked;
    std::set<CQelPLEntity*> live;
};

// Time passes only through Tick, so a test chooses each step and can stop just before or after a
// change of state. GoogleTest builds a new fixture for each test, and with it a scene with no
// remembered names.
class WorldItemTest : public InventoryFixture
{
protected:
    // Wish items 6005 drop as a ball of type 1, 5003 of type 3.
    void WriteMoreTables(const std::filesystem::path& data) override
    {
        // The first inner list names the columns and the others are rows. The model test relies on
        // both rows: 6005 must show I_DRP_21 and 5003 I_DRP_22, while 2000, which is not listed
        // here, is no wish item.
        const vyr_tables::TableData wishes{{"Tblidx", "Altar_Group", "Ball_Type", "Ball_Drop_Tblidx"},
                                           {{"1", "1", "1", "6005"}, {"2", "1", "3", "5003"}}};
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteAllForms(
            (data / "table_wish_gem_data").string(), *vyr_tables::FindTableSchema("CWishgemTable"), wishes, kTableKey));
    }
    void SetUp() override
    {
        InventoryFixture::SetUp();
        // The result is remembered so that TearDown releases the free lists only if this call
        // reported allocating them.
        ownPools = CQelPLEntityFreeList::AllocFreeList() != 0;
        // The scene has to be active before the first drop is created, since the tests read the
        // model names from the entities it hands out.
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
        CQelSobManager::GetInstance()->SetActive(1);
        // The last sound is kept outside the fixture, so it is overwritten here; otherwise a test
        // could read one left by an earlier test.
        Logic_PlayGUISound("");
    }
    void TearDown() override
    {
        // The objects go first, while the scene their proxies took entities from is still active.
        // The scene then frees what is left, and the free lists go only after the last entity.
        CQelSobManager::GetInstance()->RemoveAllObject();
        scene.Clear();
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        if (ownPools)
            CQelPLEntityFreeList::DeAllocFreeList();
        InventoryFixture::TearDown();
    }
    // Creates a money drop at height 2, which the bounce heights are measured from. The brief and
    // the drop record are locals passed by pointer, so they are valid only during the call.
    CQelSobWorldItem* Money(std::uint32_t serial, std::uint32_t amount, bool fresh)
    {
        const sMONEY_BRIEF brief{amount};
        const sMONEY_DROP_INFO drop{{1, 2, 3}, std::uint8_t(fresh ? 1 : 0)};
        return static_cast<CQelSobWorldItem*>(CQelSLEventGenerator::SobWorldItemCreate(
            6, serial, {1, 2, 3}, 5, const_cast<sMONEY_BRIEF*>(&brief), const_cast<sMONEY_DROP_INFO*>(&drop), nullptr));
    }
    // Rank 3, battle attribute 4 and the options 1 to 7 are the same for each item; the test of a
    // lying item reads them back from the attributes, with 7 as the last option.
    CQelSobWorldItem* Item(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t grade, bool fresh,
                           std::uint8_t unidentified = 0)
    {
        const sITEM_BRIEF brief{tblidx, grade, 3, 4};
        const sITEM_DROP_INFO drop{{1, 2, 3}, unidentified, std::uint8_t(fresh ? 1 : 0)};
        std::uint64_t options[7] = {1, 2, 3, 4, 5, 6, 7};
        return static_cast<CQelSobWorldItem*>(CQelSLEventGenerator::SobWorldItemCreate(
            6, serial, {1, 2, 3}, 6, const_cast<sITEM_BRIEF*>(&brief), const_cast<sITEM_DROP_INFO*>(&drop), options));
    }
    static void Tick(float elapsed) { CQelSobManager::GetInstance()->Update(elapsed); }
    // Gives null when the object has no model, as for a grade above 5, so a caller that expects
    // that case must test the result before using it.
    static CQelPLItem* Entity(CQelSobWorldItem* item)
    {
        return static_cast<CQelPLItem*>(item->GetSobProxy()->GetPLMainEntity());
    }
    static bool Queued(CQelSobWorldItem* item)
    {
        Tick(0.0f); // a removal takes effect at the next pass
        return CQelSobManager::GetInstance()->GetUpdateCount() > 0 && !item->IsEnableLoot();
    }

    DropScene scene;
    bool ownPools = false;
};

} // namespace

TEST_F(WorldItemTest, AFreshMoneyDropPopsUpBouncesWithItsSoundAndThenMayBeLooted)
{
    CQelSobWorldItem* money = Money(300, 250, true);
    ASSERT_NE(money, nullptr);
    EXPECT_STREQ(money->GetClassName(), "Sob_WorldItem");
    EXPECT_EQ(money->GetFlags(), 0x10000u);
    ASSERT_NE(Entity(money), nullptr);
    EXPECT_STREQ(Entity(money)->GetName(), "I_DRP_12");
    EXPECT_EQ(money->GetWorldItemAttr()->m_uiMoney, 250u);
    EXPECT_EQ(money->GetState(), CQelSobWorldItem::STATE_APPEAR);
    // The delay differs from drop to drop, so it is read from the object before any tick and only
    // its range is checked.
    const float delay = money->GetStateDuration();
    EXPECT_GE(delay, 1.0f);
    EXPECT_LE(delay, 1.4f);
    EXPECT_FALSE(money->IsEnableLoot());

    // Hidden and silent until its delay has passed.
    float waited = 0.0f;
    // Stops at the last step that does not pass the delay. With a delay of 1.22 it makes 24 steps
    // to 1.20, because 1.25 would be too far; less than 0.05 then remains, and the 0.06 tick below
    // crosses it.
    while (waited + 0.05f <= delay) {
        Tick(0.05f);
        waited += 0.05f;
    }
    EXPECT_EQ(money->GetState(), CQelSobWorldItem::STATE_APPEAR);
    EXPECT_EQ(Logic_GetLastGUISound(), "");
    EXPECT_FALSE(scene.Asked("I_DRP_APR_001"));
    Tick(0.06f);
    ASSERT_EQ(money->GetState(), CQelSobWorldItem::STATE_DROP);
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_DROP_NORMAL.wav");
    EXPECT_GE(money->GetSpinSpeed(), 360.0f);
    EXPECT_LE(money->GetSpinSpeed(), 900.0f);
    EXPECT_FALSE(money->IsEnableLoot());

    // The bounce over the ground (no world here: the ground is the drop's own height).
    const struct {
        // The steps add up: the heights are taken 0.3, 0.67, 0.8 and 0.933 seconds after the tick
        // that began the drop. The money is high at first, touches the ground at 0.67 and rises
        // again in a lower bounce.
        float step, height;
    } bounce[] = {{0.3f, 1.52f}, {0.37f, 0.0f}, {0.13f, 0.5f}, {0.133f, 0.39f}};
    for (const auto& at : bounce) {
        Tick(at.step);
        EXPECT_NEAR(money->GetPosition().y, 2.0f + at.height, 0.01f);
        // The entity is checked beside the object, since the model must follow the position at
        // each step; the first height is 2 + 1.52 = 3.52 for both.
        EXPECT_NEAR(Entity(money)->GetMatrix().pos.y, 2.0f + at.height, 0.01f);
    }
    EXPECT_TRUE(scene.Asked("I_DRP_APR_001")) << "the appear effect on the first frame of the drop";
    EXPECT_EQ(money->GetState(), CQelSobWorldItem::STATE_DROP);
    // The delay is at least 1.0, so this tick carries the drop to 1.933 seconds or more, which is
    // past its end.
    Tick(delay);
    EXPECT_EQ(money->GetState(), CQelSobWorldItem::STATE_LOOTABLE);
    EXPECT_TRUE(money->IsEnableLoot());
    // The tolerance is far tighter than during the bounce: a lootable item must rest on the ground
    // height itself, not near it.
    EXPECT_NEAR(money->GetPosition().y, 2.0f, 1e-5f);
    EXPECT_FALSE(Queued(money)) << "a lying item leaves the update queue";
}

TEST_F(WorldItemTest, AnItemAlreadyLyingThereSpinsBrieflyWithoutSoundOrEffect)
{
    CQelSobWorldItem* item = Item(301, 2000, 2, false);
    ASSERT_NE(item, nullptr);
    const CQelSobWorldItemAttr* attr = item->GetWorldItemAttr();
    ASSERT_TRUE(attr && attr->IsItem());
    ASSERT_NE(attr->m_pItemTbl, nullptr);
    EXPECT_EQ(attr->m_byRank, 3);
    EXPECT_EQ(attr->m_byBattleAttribute, 4);
    EXPECT_EQ(attr->m_aqwOption[6], 7u);
    // Grade 2 gives I_DRP_02; it is the one grade from 0 to 6 that the table of models further
    // down leaves out.
    EXPECT_STREQ(Entity(item)->GetName(), "I_DRP_02");
    EXPECT_EQ(item->GetState(), CQelSobWorldItem::STATE_SETTLE);
    EXPECT_FLOAT_EQ(item->GetStateDuration(), 1.5f);
    // 29 steps of 0.05 make 1.45 seconds, still short of the 1.5 of the settle state. The 0.1 tick
    // after the loop reaches 1.55, so the result does not hang on rounding at exactly 1.5.
    for (int frame = 0; frame < 29; ++frame) {
        Tick(0.05f);
        EXPECT_FALSE(item->IsEnableLoot()) << frame;
    }
    Tick(0.1f);
    EXPECT_TRUE(item->IsEnableLoot());
    EXPECT_EQ(Logic_GetLastGUISound(), "");
    EXPECT_FALSE(scene.Asked("I_DRP_APR_001"));
    EXPECT_FALSE(Queued(item));
}

TEST_F(WorldItemTest, TheModelSaysWhatLiesThere)
{
    // Money changes its model above 100 and above 300, so the rows stand on both sides of each
    // limit. Being unidentified outweighs the grade: grade 5 gives I_DRP_04, but I_DRP_06 with the
    // flag set. A wish item goes by its ball type, so grade 0 does not give it I_DRP_05. The
    // serials differ because all the objects exist at once.
    const struct {
        std::uint32_t serial;
        bool money;
        std::uint32_t value; // amount, or table index
        std::uint8_t grade, unidentified;
        const char* model;
    } rows[] = {{310, true, 100, 0, 0, "I_DRP_11"},   {311, true, 101, 0, 0, "I_DRP_12"},
                {312, true, 300, 0, 0, "I_DRP_12"},   {313, true, 301, 0, 0, "I_DRP_13"},
                {314, false, 2000, 0, 0, "I_DRP_05"}, {315, false, 2000, 1, 0, "I_DRP_01"},
                {316, false, 2000, 3, 0, "I_DRP_07"}, {317, false, 2000, 4, 0, "I_DRP_03"},
                {318, false, 2000, 5, 0, "I_DRP_04"}, {319, false, 2000, 5, 1, "I_DRP_06"},
                {320, false, 2000, 6, 0, nullptr},    {321, false, 6005, 0, 0, "I_DRP_21"},
                {322, false, 5003, 0, 0, "I_DRP_22"}};
    for (const auto& row : rows) {
        CQelSobWorldItem* sob = row.money ? Money(row.serial, row.value, false)
                                          : Item(row.serial, row.value, row.grade, false, row.unidentified);
        ASSERT_NE(sob, nullptr) << row.serial;
        // A row without a model still expects the object itself; only its entity is missing.
        if (row.model)
            EXPECT_STREQ(Entity(sob) ? Entity(sob)->GetName() : "", row.model) << row.serial;
        else
            EXPECT_EQ(Entity(sob), nullptr) << row.serial << ": a grade above 5";
    }
    EXPECT_TRUE(Item(323, 5003, 0, false)->GetWorldItemAttr()->IsWishgem());
    EXPECT_FALSE(Item(324, 2000, 0, false)->GetWorldItemAttr()->IsWishgem());
}

TEST_F(WorldItemTest, TheFocusLightsTheItemAndADropDeletedMidwayLeavesNothing)
{
    CQelSobWorldItem* item = Item(330, 2000, 1, false);
    CQelSLEventGenerator::SobGotFocus(330);
    EXPECT_EQ(Entity(item)->GetAddColor().red, 40);
    EXPECT_EQ(Entity(item)->GetAddColor().blue, 40);
    CQelSLEventGenerator::SobLostFocus(330);
    EXPECT_EQ(Entity(item)->GetAddColor().red, 0);

    CQelSobWorldItem* falling = Money(331, 5, true);
    // 1.5 seconds is longer than the longest delay of 1.4, so the drop has begun whatever delay
    // was picked. The 0.2 after it puts the deletion in the middle of the bounce.
    Tick(1.5f);
    Tick(0.2f);
    ASSERT_EQ(falling->GetState(), CQelSobWorldItem::STATE_DROP);
    CQelSLEventGenerator::SobDelete(331);
    EXPECT_EQ(CQelSobManager::Find(331), nullptr);
}
