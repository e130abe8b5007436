// The guild emblem a character's equipment holds: made by the one emblem
// maker at 64 pixels when the guild's emblem message names it, for the world
// model and both of the avatar's preview models, and given back on every
// change, on a removal, when the items go and when the character goes, so the
// maker keeps no texture nobody holds.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharEquipProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/character/QelPLEmblemMaker.h"
#include "presentation/core/QelPLEventHandler.h"
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/BgraPng.h"
#include "tests/support/TempFolder.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kAvatarSerial = 11;

class EquipEmblemTest : public sltest::SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        // Parts 0 to 4 of each kind, as the emblem maker reads them.
        std::filesystem::create_directories("texture/gui/emblem");
        const std::vector<std::uint8_t> white(64 * 64 * 4, 255);
        for (const char kind : {'A', 'B', 'C'})
            for (int number = 0; number < 5; ++number) {
                char file[64];
                std::snprintf(file, sizeof file, "texture/gui/emblem/Emblem%c_%03d_64.png", kind, number);
                ASSERT_TRUE(writeBgraPng(file, white, 64, 64));
            }
        ASSERT_TRUE(CQelPLEmblemMaker::CreateInstance());
        maker = CQelPLEmblemMaker::GetInstance();
        pl.Create();
        CQelSobCharProxy::RegisterEventHandler();
        manager.Create();
        avatar = CQelSLEventGenerator::SobAvatarCreate(1, kAvatarSerial, nullptr, 1);
        ASSERT_NE(avatar, nullptr);
        proxy = dynamic_cast<CQelSobCharProxy*>(avatar->GetSobProxy());
        ASSERT_NE(proxy, nullptr);
        equips = {proxy->GetEquipProxy(), proxy->GetUIEquipProxy(), proxy->GetUIDogiEquipProxy()};
        for (CQelSobCharEquipProxy* equip : equips)
            ASSERT_NE(equip, nullptr);
    }
    void TearDown() override
    {
        if (manager.GetSobObject(kAvatarSerial))
            CQelSLEventGenerator::SobDelete(kAvatarSerial);
        manager.Destroy();
        pl.Destroy();
        if (maker)
            CQelPLEmblemMaker::DestoryInstance();
        SLFixture::TearDown();
    }

    TempFolder folder{"vyr_sl_emblem_"};
    proxytest::RecordingScene scene; // the engine on the no-op device, as the maker needs it
    CQelPLEventHandler pl;
    CQelSobManager manager;
    CQelPLEmblemMaker* maker = nullptr;
    CQelSob* avatar = nullptr;
    CQelSobCharProxy* proxy = nullptr;
    std::array<CQelSobCharEquipProxy*, 3> equips{};
};

TEST_F(EquipEmblemTest, TheGuildsEmblemIsMadeAt64PixelsForTheModelAndBothPreviews)
{
    CQelSLEventGenerator::ChangeGuildEmblem(kAvatarSerial, 1, 4, 2, 5, 3, 6);
    const std::string name = CQelPLEmblemMaker::EmblemName({1, 2, 3, 4, 5, 6}, 64, nullptr);
    RwTexture* texture = equips[0]->GetEmblemTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(RwTextureGetName(texture), name);
    EXPECT_EQ(RwTextureGetRaster(texture)->width, 64);
    EXPECT_EQ(RwTextureGetRaster(texture)->height, 64);
    for (CQelSobCharEquipProxy* equip : equips)
        EXPECT_EQ(equip->GetEmblemTexture(), texture) << "one texture, shared through the maker";
    EXPECT_EQ(texture->refCount, 3);
    EXPECT_EQ(maker->GetCachedCount(), 1u);
}

TEST_F(EquipEmblemTest, EveryChangeGivesTheOldTextureBackSoTheMakerKeepsOnlyTheLast)
{
    for (int change = 0; change < 100; ++change) {
        const auto type = static_cast<std::uint8_t>(change % 5);
        const auto colour = static_cast<std::uint8_t>(change);
        CQelSLEventGenerator::ChangeGuildEmblem(kAvatarSerial, type, colour, type, 0, type, 1);
        ASSERT_NE(equips[0]->GetEmblemTexture(), nullptr) << change;
        EXPECT_EQ(RwTextureGetName(equips[0]->GetEmblemTexture()),
                  CQelPLEmblemMaker::EmblemName({type, type, type, colour, 0, 1}, 64, nullptr));
        ASSERT_EQ(maker->GetCachedCount(), 1u) << "after change " << change;
    }
}

TEST_F(EquipEmblemTest, EachWayTheEmblemGoesGivesItsTextureBack)
{
    enum class End { NoneType, ItemsDeleted, CharacterDeleted };
    const struct {
        const char* way;
        End end;
    } cases[] = {{"a part of type 255", End::NoneType},
                 {"every item deleted", End::ItemsDeleted},
                 {"the character deleted", End::CharacterDeleted}};
    for (const auto& c : cases) {
        if (!manager.GetSobObject(kAvatarSerial)) {
            avatar = CQelSLEventGenerator::SobAvatarCreate(1, kAvatarSerial, nullptr, 1);
            proxy = dynamic_cast<CQelSobCharProxy*>(avatar->GetSobProxy());
            equips = {proxy->GetEquipProxy(), proxy->GetUIEquipProxy(), proxy->GetUIDogiEquipProxy()};
        }
        CQelSLEventGenerator::ChangeGuildEmblem(kAvatarSerial, 1, 2, 1, 2, 1, 2);
        ASSERT_EQ(maker->GetCachedCount(), 1u) << c.way;
        switch (c.end) {
        case End::NoneType: CQelSLEventGenerator::ChangeGuildEmblem(kAvatarSerial, 1, 0, 255, 0, 1, 0); break;
        case End::ItemsDeleted:
            for (CQelSobCharEquipProxy* equip : equips)
                equip->DeleteAllItem();
            break;
        case End::CharacterDeleted: CQelSLEventGenerator::SobDelete(kAvatarSerial); break;
        }
        if (c.end != End::CharacterDeleted)
            for (CQelSobCharEquipProxy* equip : equips) {
                EXPECT_EQ(equip->GetEmblemTexture(), nullptr) << c.way;
                EXPECT_EQ(equip->GetEmblemFactor(), nullptr) << c.way;
            }
        EXPECT_EQ(maker->GetCachedCount(), 0u) << c.way;
    }
}

} // namespace
