// Link effects made through the visual manager for the figure character: on a
// bone or following it, none for an unknown effect, name or bone, starting
// hidden with a hidden owner, shown and hidden as a list, and the ones the
// character's property names attached when it is created. And the effects and
// trails its animation events make: where they go, how long they stay.
#include <cstring>

#include <gtest/gtest.h>

#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLLinkEffect.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/character/QelPLEquipItem.h"
#include "presentation/character/QelPLItem.h"
#include "presentation/character/QelPLItemProperty.h"
#include "presentation/effects/QelEffectSystemFreeList.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/instances/QelInstanceTraceSystem.h"
#include "presentation/effects/records/QelResourceEffect.h"
#include "presentation/effects/records/QelResourceLineSystem.h"
#include "presentation/core/QelResourceScheduleManager.h"
#include "tests/presentation/FigureWorld.h"
#include "tools/engine/FigureModelWriter.h"

namespace {

// Names are cut at one character less than their field, so the field's last byte stays as the
// record's construction left it. The offset is the same 0.1 up for every record made here.
SEventLinkEffect Link(const char* effect, const char* bone, int attachBone)
{
    SEventLinkEffect record;
    std::strncpy(record.chEffectName, effect, sizeof record.chEffectName - 1);
    std::strncpy(record.chBoneName, bone, sizeof record.chBoneName - 1);
    record.vOffsetPos = RwV3d{0.0f, 0.1f, 0.0f};
    record.bAttachBone = attachBone;
    return record;
}

// Fixture for all the tests below. One scene manager, one container of effect records and at most
// one character live for the length of a test, and TearDown takes them down in a fixed order.
class LinkEffects : public FigureWorldTest
{
protected:
    void SetUp() override
    {
        FigureWorldTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be asked for here before anything is built on a world that did not start.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Set before a test makes its character and cleared again in TearDown, since the manager
        // is a member of the fixture and the pointer would otherwise outlive it.
        CQelPLSceneManagerFactory::ActiveSceneManager(&manager);
        // Both run until their owner ends them: one part without an end.
        for (const char* name : {"blade_glow", "spark"}) {
            // Allocated here and handed to the container. No test deletes a record it has added;
            // container.Destroy() in TearDown comes after every user of the records has gone.
            auto* effect = new CQelResourceEffect(name);
            auto part = std::make_unique<CQelResourceLineSystem>("lines");
            part->m_bEternity = 1;
            effect->AddResourceSystem(std::move(part));
            container.AddProp(PLENTITY_EFFECT, effect);
        }
        // The free list has to exist before the first effect instance is made, so a failure here
        // is fatal to the test.
        ASSERT_EQ(CQelEffectSystemFreeList::Create(), 1);
    }
    void TearDown() override
    {
        // When the world never started, SetUp returned early and there is nothing to take down.
        if (!world.Started())
            return;
        // Users go before what they use: the character, then the scene with its entities, then the
        // active pointer, then the records the effects were made from, and the free list last.
        DestroyCharacter();
        manager.Destroy();
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        container.Destroy();
        CQelEffectSystemFreeList::Destroy();
        FigureWorldTest::TearDown();
    }
    // Makes the fixture's one character at the origin from the shared world.property, so a test
    // that changes the property must do it before this call. A second call without
    // DestroyCharacter() between would lose the first pointer.
    CQelPLCharacter* MakeCharacter()
    {
        character = new CQelPLCharacter;
        character->SetProperty(&world.property);
        const RwV3d origin{0, 0, 0};
        SPLCharacterCreateParam param;
        param.pPos = &origin;
        // Create reads the position through a pointer to a local, which is still alive during this
        // call. These are EXPECTs because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(character->Create(&param), 1);
        // The tests look up bones and attach effects straight after this, so the model has to be
        // there already and not merely asked for.
        EXPECT_EQ(character->IsSchedulingLoadingComplete(), 1);
        return character;
    }
    // Clears the pointer, so a test may end its character early and TearDown's own call then does
    // nothing.
    void DestroyCharacter()
    {
        if (character == nullptr)
            return;
        character->Destroy();
        delete character;
        character = nullptr;
    }

    CQelPLVisualManager manager;
    CQelPLPropertyContainer container;
    CQelPLCharacter* character = nullptr;
};

// Two of the four records can be made. The others fail for one reason each, an unknown effect name
// and an unknown bone, and must leave no entry in the list.
TEST_F(LinkEffects, AnEffectHangsOnABoneOrFollowsItsOwnerAndNothingElseIsMade)
{
    CQelPLCharacter* owner = MakeCharacter();
    SEventLinkEffect onBone = Link("blade_glow", "Bip01 R Hand", 1);
    SEventLinkEffect following = Link("blade_glow", "", 0);
    SEventLinkEffect unknownEffect = Link("no_such_effect", "", 0);
    SEventLinkEffect unknownBone = Link("blade_glow", "no such bone", 1);
    {
        // The list lives in an inner scope so that it ends, with its effects, while the owner
        // still exists.
        CQelPLLinkEffect links;
        EXPECT_EQ(links.AttachLinkEffect(nullptr, &onBone), nullptr);
        EXPECT_EQ(links.AttachLinkEffect(owner, nullptr), nullptr);
        CQelPLAttach* hand = links.AttachLinkEffect(owner, &onBone);
        ASSERT_NE(hand, nullptr);
        EXPECT_STREQ(hand->GetName(), "blade_glow");
        EXPECT_NE(links.AttachLinkEffect(owner, &following), nullptr);
        EXPECT_EQ(links.AttachLinkEffect(owner, &unknownEffect), nullptr);
        EXPECT_EQ(links.AttachLinkEffect(owner, &unknownBone), nullptr);
        // The hand effect and the following one; the two null calls and the two failed records
        // added nothing.
        EXPECT_EQ(links.GetLinkEffects().size(), 2u);
        for (CQelPLAttach* effect : links.GetLinkEffects())
            EXPECT_TRUE(effect->IsVisible(0xFFFFFFFFu));

        owner->SetVisible(0);
        // Third entry of the list, made while the owner is hidden. It starts hidden although the
        // two before it started visible from the same kind of record.
        CQelPLAttach* late = links.AttachLinkEffect(owner, &following);
        ASSERT_NE(late, nullptr);
        EXPECT_FALSE(late->IsVisible(0xFFFFFFFFu)) << "a hidden owner's new effect starts hidden";
        links.SetVisible(0);
        for (CQelPLAttach* effect : links.GetLinkEffects())
            EXPECT_FALSE(effect->IsVisible(0xFFFFFFFFu));
        // The owner is still hidden here, yet the effects report visible: the list's switch sets
        // their own state and does not ask the owner's.
        links.SetVisible(1);
        for (CQelPLAttach* effect : links.GetLinkEffects())
            EXPECT_TRUE(effect->IsVisible(0xFFFFFFFFu));
    }
    DestroyCharacter();
}

TEST_F(LinkEffects, ACharacterAttachesThoseItsPropertyNames)
{
    SEventLinkEffect glow = Link("blade_glow", "Bip01 R Hand", 1);
    SEventLinkEffect none = Link("no_such_effect", "", 0);
    // The property holds pointers to these two locals. It is a member of the fixture's world and
    // outlives them, so the list is emptied again as soon as the character has been created.
    world.property.m_vecLinkEffect = {&glow, &none};
    MakeCharacter();
    world.property.m_vecLinkEffect.clear();
    ASSERT_NE(character->GetLinkEffect(), nullptr);
    // Two names went in and one effect came out: the unknown one is skipped and does not stop the
    // character's creation.
    ASSERT_EQ(character->GetLinkEffect()->GetLinkEffects().size(), 1u);
    EXPECT_STREQ(character->GetLinkEffect()->GetLinkEffects()[0]->GetName(), "blade_glow");
}

// Builds the event an animation sends for an effect. The names are copied without a length check,
// so they must fit the record's fields. The 0.5 offset on y is what the placement check in the
// test reads back.
SEventVisualEffect Spark(const char* bone, int attach, int onBone)
{
    SEventVisualEffect event;
    std::strcpy(event.chEffectName, "spark");
    std::strcpy(event.chBoneName, bone);
    event.vOffSetPos = RwV3d{0.0f, 0.5f, 0.0f};
    event.bAttach = attach;
    event.bAttachBone = onBone;
    return event;
}

// The child of the owner with the name, or null.
CQelPLAttach* ChildNamed(CQelPLAttach* owner, const char* name)
{
    // Looks at direct children alone and returns the first match, skipping entries that have no
    // entity. Callers use it again after each update instead of keeping a pointer to an effect
    // that may have gone.
    for (const _SPLAttachAttr* attr : owner->GetAttachAttrList())
        if (attr->pPLEntity != nullptr && std::strcmp(attr->pPLEntity->GetName(), name) == 0)
            return attr->pPLEntity;
    return nullptr;
}

// Follows effects from the event that makes them to the change of animation that ends them. The
// character keeps such effects in its list of animation-bound effects, whether they hang on it or
// stand free.
TEST_F(LinkEffects, AnAnimationsEffectGoesOnItsBoneOnceAndEndsWithTheAnimation)
{
    CQelPLCharacter* owner = MakeCharacter();
    // Serial, speed and scale are set before the event, with values unlike the usual ones, so the
    // checks below can tell that the new effect took them from its character.
    owner->SetSerialID(77);
    owner->SetAnimSpeed(1.5f);
    owner->SetScale(2.0f);
    SEventVisualEffect onHand = Spark("Bip01 R Hand", 1, 1);
    owner->CallBackBaseAnim(&onHand);
    owner->CallBackBaseAnim(&onHand);
    ASSERT_EQ(owner->GetAnimBoundEffects().size(), 1u) << "the same effect on the same bone is made once";
    CQelInstanceEffect* spark = owner->GetAnimBoundEffects()[0].pEffect;
    EXPECT_EQ(ChildNamed(owner, "spark"), spark) << "it hangs on the character";
    EXPECT_EQ(spark->GetSerialID(), 77u);
    EXPECT_FLOAT_EQ(spark->GetPlayAnimSpeed(), 1.5f);
    // The effect gets the product of the scale set above and the character's base scale, so 2.0
    // alone would be right only for a base of 1.
    EXPECT_FLOAT_EQ(spark->GetScale(), 2.0f * owner->GetBaseScale());
    EXPECT_EQ(spark->GetApplyScale(), 1);

    // Neither attached nor on a bone: the effect is placed at the character's position plus the
    // offset and has no parent, but it still counts as bound to the animation.
    SEventVisualEffect standing = Spark("", 0, 0);
    owner->CallBackBaseAnim(&standing);
    ASSERT_EQ(owner->GetAnimBoundEffects().size(), 2u);
    CQelInstanceEffect* placed = owner->GetAnimBoundEffects()[1].pEffect;
    EXPECT_FLOAT_EQ(placed->GetPosition().y, owner->GetPosition().y + 0.5f) << "placed at the offset";
    EXPECT_EQ(placed->GetAttachParent(), nullptr) << "and left there";

    // Asking for a bone without naming one makes nothing, and neither does an unknown effect on a
    // good bone. The count stays at the two made before.
    SEventVisualEffect noBone = Spark("", 1, 1);
    SEventVisualEffect unknown = Spark("Bip01 R Hand", 1, 1);
    std::strcpy(unknown.chEffectName, "no_such_effect");
    owner->CallBackBaseAnim(&noBone);
    owner->CallBackBaseAnim(&unknown);
    EXPECT_EQ(owner->GetAnimBoundEffects().size(), 2u);

    owner->SetVisible(0);
    EXPECT_FALSE(spark->IsVisible(0xFFFFFFFFu)) << "hidden with the character";
    owner->SetVisible(1);
    // Starting another base animation empties the list. The effect object itself still exists at
    // this point, which is why spark can be updated once more below.
    ASSERT_TRUE(owner->SetBaseAnimation(vyr::tools::FigureModelWriter::kWalk, 0.0f, 1));
    EXPECT_TRUE(owner->GetAnimBoundEffects().empty());
    EXPECT_EQ(spark->Update(0.1f), 0) << "finished with its animation, the scene lets it go";
    // The effect's update returned 0, and the scene's own update now takes it off the character.
    // The spark pointer must not be used after this.
    manager.Update(0.1f);
    EXPECT_EQ(ChildNamed(owner, "spark"), nullptr);
}

// A trail between two bones of the character. It is not ended by hand: it is marked for automatic
// deletion and the scene's updates remove it once its life has run out.
TEST_F(LinkEffects, ATraceEventTrailsTheCharactersBonesUntilItHasAgedOut)
{
    CQelPLCharacter* owner = MakeCharacter();
    SEventTrace event;
    std::strcpy(event.strStartBoneName, "Bip01 R Forearm");
    std::strcpy(event.strEndBoneName, "Bip01 R Hand");
    event.fLifeTime = 0.2f;
    owner->CallBackBaseAnim(&event);
    auto* effect = dynamic_cast<CQelInstanceEffect*>(ChildNamed(owner, "TraceEffect"));
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->GetSystems().size(), 1u);
    // The cast is unchecked; it rests on the trace event making an effect with exactly one part,
    // which the line above has asserted.
    auto* trace = static_cast<CQelInstanceTraceSystem*>(effect->GetSystems()[0]);
    const RwV3d hand = owner->GetBoneMatrix("Bip01 R Hand")->pos;
    // Point 0 belongs to the start bone and point 1 to the end bone, so index 1 is compared with
    // the hand.
    EXPECT_FLOAT_EQ(trace->GetCurrentPoints()[1].y, hand.y) << "its second point is the hand";
    EXPECT_EQ(effect->IsAutoDelete(), 1);
    int frames = 0;
    while (ChildNamed(owner, "TraceEffect") != nullptr) {
        manager.Update(0.05f);
        ASSERT_LT(++frames, 40) << "the trail goes by itself";
    }
    // A life of 0.2 in steps of 0.05 takes four updates, so a trail gone sooner was cut short. The
    // limit of 40 in the loop keeps a trail that never ends from hanging the test.
    EXPECT_GE(frames, 4);

    owner->CallBackBaseAnim(&event);
    ASSERT_NE(ChildNamed(owner, "TraceEffect"), nullptr);
    DestroyCharacter();
    manager.Update(0.05f); // the trail went with its character: nothing of it is left to step
}

// The item here has no property and no wearer. Its trace is switched on, but without hands there
// are no bones to draw a trail between.
TEST_F(LinkEffects, AWeaponTrailNeedsTheItemsHandsAndLeavesTheSharedRecordsAlone)
{
    CQelPLCharacter* owner = MakeCharacter();
    SEventTrace event;
    event.eAttachType = 1;
    std::strcpy(event.strStartBoneName, "shared");
    CQelPLItem item;
    EXPECT_EQ(item.ActiveTraceEffect(nullptr), 0);
    // Returns 1 and enables the trace even though no effect comes of it, so the result says the
    // event was taken, not that a trail exists.
    EXPECT_EQ(item.ActiveTraceEffect(&event), 1);
    EXPECT_EQ(item.IsTraceEnable(), 1);
    EXPECT_EQ(ChildNamed(&item, "TraceEffect"), nullptr) << "an item without hands makes no trail";
    // The record belongs to the animation and may serve others, so the item must not write its own
    // bone names into it.
    EXPECT_STREQ(event.strStartBoneName, "shared");
    owner->CallBackBaseAnim(&event);
    EXPECT_EQ(ChildNamed(owner, "TraceEffect"), nullptr) << "a weapon trail is the items'";
    EXPECT_EQ(item.AttachVisualEffect(nullptr, nullptr), 0);
}

// A weapon's trail: the event's own record on the hand's bones (kind 0), or the item's trace record (kind 1), of
// which the event gives its time, its life and its edge life.
TEST_F(LinkEffects, AWeaponTrailTakesTheItemsOwnRecordWithTheEventsTimeLifeAndEdgeLife)
{
    // The model carries the two finger bones that the trail is expected to run between. It is
    // written before the scene creates the item, which loads it.
    FigureWorld::write(world.Root(), "item/sword.dff",
                       vyr::tools::FigureModelWriter::Weapon({90, 90, 200, 255}, {"Bip01 R Finger0", "Bip01 R Finger2"}));
    auto* property = new CQelPLItemProperty;
    CQelPLItemProperty& sword = *property;
    sword.SetName("sword");
    sword.m_strMeshPath = "item\\";
    sword.m_strMeshFileName = "sword.dff";
    sword.m_eResType = 1;
    sword.m_eSlotType = ITEM_EQUIP_SLOT_TWO_HAND;
    SEventTrace& own = sword.m_eventTrace;
    // Life and edge life differ from the event's and must never show up in a trail, while the gap
    // and texture are what a trail of kind 1 has to show.
    own.fLifeTime = 9.0f;
    own.fEdgeLifeTime = 0.5f;
    own.fEdgeGap = 0.07f;
    own.nSplinePointCount = 4;
    std::strcpy(own.strTexture, "own_trail");
    container.AddProp(PLENTITY_ITEM, property);

    SEventTrace event;
    event.eAttachType = 1;
    event.fTime = 0.25f;
    event.fLifeTime = 0.2f;
    event.fEdgeLifeTime = 0.3f;
    event.fEdgeGap = 0.01f;
    std::strcpy(event.strTexture, "event_trail");
    // A bone the trail must not use. Both kinds expect the finger bones in its place, and the last
    // check expects this name still in the event.
    std::strcpy(event.strStartBoneName, "Bip01 Head");

    // Edge life is 0.3 in both rows because the event gives it either way. The gap and the texture
    // tell which record the rest was taken from.
    const struct {
        int kind;
        float edgeLife, edgeGap;
        const char* texture;
    } cases[] = {{0, 0.3f, 0.01f, "event_trail"}, {1, 0.3f, 0.07f, "own_trail"}};
    CQelPLCharacter* owner = MakeCharacter();
    // The scene makes it and the wearer gives it back to the scene when it goes.
    SPLItemCreateParam param;
    auto* item = static_cast<CQelPLItem*>(manager.CreateEntity(PLENTITY_ITEM, "sword", &param));
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->IsSchedulingLoadingComplete(), 1);
    owner->SetChangeEquipItem(item, 1, 0xFFFFFFFFu);
    owner->Update(0.05f);
    for (const auto& c : cases) {
        event.eTraceKind = c.kind;
        // The event goes to the character and the trail is then found on the item: the wearer
        // passes weapon trails on to what it holds.
        owner->CallBackBaseAnim(&event);
        auto* effect = dynamic_cast<CQelInstanceEffect*>(ChildNamed(item, "TraceEffect"));
        ASSERT_NE(effect, nullptr) << c.kind;
        ASSERT_EQ(effect->GetSystems().size(), 1u) << c.kind;
        const SEventTrace* trace = static_cast<CQelInstanceTraceSystem*>(effect->GetSystems()[0])->GetEventTrace();
        ASSERT_NE(trace, nullptr) << c.kind;
        EXPECT_STREQ(trace->strStartBoneName, "Bip01 R Finger0") << c.kind;
        EXPECT_STREQ(trace->strEndBoneName, "Bip01 R Finger2") << c.kind;
        EXPECT_FLOAT_EQ(trace->fTime, 0.25f) << c.kind;
        EXPECT_FLOAT_EQ(trace->fLifeTime, 0.2f) << c.kind;
        EXPECT_FLOAT_EQ(trace->fEdgeLifeTime, c.edgeLife) << c.kind;
        EXPECT_FLOAT_EQ(trace->fEdgeGap, c.edgeGap) << c.kind;
        EXPECT_STREQ(trace->strTexture, c.texture) << c.kind;
        int frames = 0;
        // The trail must be gone before the next kind is tried, or ChildNamed could return the old
        // one. With the item's own life of 9.0 it would need 180 steps of 0.05 and break the limit
        // of 40.
        while (ChildNamed(item, "TraceEffect") != nullptr) {
            manager.Update(0.05f);
            ASSERT_LT(++frames, 40) << "the trail goes by itself";
        }
    }
    EXPECT_STREQ(event.strStartBoneName, "Bip01 Head") << "the animation's record is left as it was";
    // Taken off the wearer first, then given back to the scene, so the character does not hold an
    // item that has been deleted.
    owner->SetRemoveEquipItem(item, 0xFFFFFFFFu);
    manager.DeleteEntity(item);
}

// An item's own animation asked for before its model arrives plays once it has; the end of its attack gives back
// its idle.
TEST_F(LinkEffects, AnItemsAnimationWaitsForItsModelAndItsAttackEndsInItsIdle)
{
    auto* property = new CQelPLItemProperty;
    property->SetName("staff");
    property->m_strMeshPath = "character\\";
    property->m_strMeshFileName = "figure.dff";
    property->m_eResType = 1;
    property->m_TypeAnimTable.SetAnimPath("character\\anim\\");
    // Pairs an item's animation key with the number in the figure's file name. The attack borrows
    // the walk, since the test needs two different animations and not a fitting one.
    const std::pair<unsigned int, unsigned int> anims[] = {{CQelPLItem::kIdleAnim, vyr::tools::FigureModelWriter::kIdle},
                                                           {CQelPLItem::kAttackAnim, vyr::tools::FigureModelWriter::kWalk}};
    for (const auto& [key, file] : anims) {
        auto* record = new STypeAnimData;
        record->strAnimName = "figure_" + std::to_string(file) + ".anm";
        property->m_TypeAnimTable.Add(key, record);
    }
    container.AddProp(PLENTITY_ITEM, property);

    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    ASSERT_TRUE(CQelResourceScheduleManager::AllocFreeList());
    // With scheduling on, the item comes back from the scene before its model has arrived, which
    // is the state this test is about. The free list for the scheduled loads is allocated first.
    resources->m_bLoadScheduling = 1;
    SPLItemCreateParam param;
    auto* item = static_cast<CQelPLItem*>(manager.CreateEntity(PLENTITY_ITEM, "staff", &param));
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->IsSchedulingLoadingComplete(), 0);
    // Returns 1 for a request that is accepted but cannot play yet; the current key stays 0 until
    // the model is there.
    EXPECT_EQ(item->SetAnimation(CQelPLItem::kAttackAnim), 1);
    EXPECT_EQ(item->GetCurrentAnimKey(), 0u) << "nothing plays without the model";
    // Runs the loader by hand for at most 200 updates. The assertion after the loop tells whether
    // it stopped because the model arrived.
    for (int i = 0; i < 200 && !item->IsSchedulingLoadingComplete(); ++i)
        resources->Update(0.05f);
    // The resource manager is a single shared instance, so the flag left on would change how later
    // tests load.
    resources->m_bLoadScheduling = 0;
    ASSERT_EQ(item->IsSchedulingLoadingComplete(), 1);
    // The key asked for before the load is now playing without a second call to SetAnimation.
    EXPECT_EQ(item->GetCurrentAnimKey(), CQelPLItem::kAttackAnim);
    item->Update(0.1f);
    // The end of an animation as its layer reports it: only the attack's gives back the idle.
    struct Case {
        unsigned int playing, ended, after;
    };
    // Each case starts the attack anew and then reports an end. The end of the idle or of key 9
    // leaves the attack playing; the attack's own end switches to the idle.
    for (const Case& c : {Case{CQelPLItem::kAttackAnim, CQelPLItem::kIdleAnim, CQelPLItem::kAttackAnim},
                          Case{CQelPLItem::kAttackAnim, 9, CQelPLItem::kAttackAnim},
                          Case{CQelPLItem::kAttackAnim, CQelPLItem::kAttackAnim, CQelPLItem::kIdleAnim}}) {
        ASSERT_EQ(item->SetAnimation(c.playing), 1);
        SEventAnimEnd end;
        end.uiAnimKey = c.ended;
        EXPECT_EQ(item->CallBackBaseAnim(&end), 1);
        EXPECT_EQ(item->GetCurrentAnimKey(), c.after) << c.ended;
    }
    // A refused key leaves the current one alone, so the idle from the last case above is still
    // playing.
    EXPECT_EQ(item->SetAnimation(77), 0) << "an animation the table lacks";
    EXPECT_EQ(item->GetCurrentAnimKey(), CQelPLItem::kIdleAnim);
    manager.DeleteEntity(item);
    CQelResourceScheduleManager::DeAllocFreeList();
}

} // namespace
