// Link effects made through the visual manager for the figure character: on a
// bone or following it, none for an unknown effect, name or bone, starting
// hidden with a hidden owner, shown and hidden as a list, and the ones the
// character's property names attached when it is created.
#include <cstring>

#include <gtest/gtest.h>

#include "presentation/QelPLPropertyContainer.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLLinkEffect.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/effects/QelResourceEffect.h"
#include "tests/presentation/FigureWorld.h"

namespace {

SEventLinkEffect Link(const char* effect, const char* bone, int attachBone)
{
    SEventLinkEffect record;
    std::strncpy(record.chEffectName, effect, sizeof record.chEffectName - 1);
    std::strncpy(record.chBoneName, bone, sizeof record.chBoneName - 1);
    record.vOffsetPos = RwV3d{0.0f, 0.1f, 0.0f};
    record.bAttachBone = attachBone;
    return record;
}

class LinkEffects : public FigureWorldTest
{
protected:
    void SetUp() override
    {
        FigureWorldTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CQelPLSceneManagerFactory::ActiveSceneManager(&manager);
        auto* glow = new CQelResourceEffect("blade_glow");
        container.AddProp(PLENTITY_EFFECT, glow);
    }
    void TearDown() override
    {
        if (!world.Started())
            return;
        DestroyCharacter();
        manager.Destroy();
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        container.Destroy();
        FigureWorldTest::TearDown();
    }
    CQelPLCharacter* MakeCharacter()
    {
        character = new CQelPLCharacter;
        character->SetProperty(&world.property);
        const RwV3d origin{0, 0, 0};
        SPLCharacterCreateParam param;
        param.pPos = &origin;
        EXPECT_EQ(character->Create(&param), 1);
        EXPECT_EQ(character->IsSchedulingLoadingComplete(), 1);
        return character;
    }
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

TEST_F(LinkEffects, AnEffectHangsOnABoneOrFollowsItsOwnerAndNothingElseIsMade)
{
    CQelPLCharacter* owner = MakeCharacter();
    SEventLinkEffect onBone = Link("blade_glow", "Bip01 R Hand", 1);
    SEventLinkEffect following = Link("blade_glow", "", 0);
    SEventLinkEffect unknownEffect = Link("no_such_effect", "", 0);
    SEventLinkEffect unknownBone = Link("blade_glow", "no such bone", 1);
    {
        CQelPLLinkEffect links;
        EXPECT_EQ(links.AttachLinkEffect(nullptr, &onBone), nullptr);
        EXPECT_EQ(links.AttachLinkEffect(owner, nullptr), nullptr);
        CQelPLAttach* hand = links.AttachLinkEffect(owner, &onBone);
        ASSERT_NE(hand, nullptr);
        EXPECT_STREQ(hand->GetName(), "blade_glow");
        EXPECT_NE(links.AttachLinkEffect(owner, &following), nullptr);
        EXPECT_EQ(links.AttachLinkEffect(owner, &unknownEffect), nullptr);
        EXPECT_EQ(links.AttachLinkEffect(owner, &unknownBone), nullptr);
        EXPECT_EQ(links.GetLinkEffects().size(), 2u);
        for (CQelPLAttach* effect : links.GetLinkEffects())
            EXPECT_TRUE(effect->IsVisible(0xFFFFFFFFu));

        owner->SetVisible(0);
        CQelPLAttach* late = links.AttachLinkEffect(owner, &following);
        ASSERT_NE(late, nullptr);
        EXPECT_FALSE(late->IsVisible(0xFFFFFFFFu)) << "a hidden owner's new effect starts hidden";
        links.SetVisible(0);
        for (CQelPLAttach* effect : links.GetLinkEffects())
            EXPECT_FALSE(effect->IsVisible(0xFFFFFFFFu));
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
    world.property.m_vecLinkEffect = {&glow, &none};
    MakeCharacter();
    world.property.m_vecLinkEffect.clear();
    ASSERT_NE(character->GetLinkEffect(), nullptr);
    ASSERT_EQ(character->GetLinkEffect()->GetLinkEffects().size(), 1u);
    EXPECT_STREQ(character->GetLinkEffect()->GetLinkEffects()[0]->GetName(), "blade_glow");
}

} // namespace
