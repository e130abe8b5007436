// A player's equipment on the figure: the default pieces its kind names make
// its body, a worn piece displaces its slot's default and gives it back, a
// costume frees the slots its flags name, the face blinks, and the colours
// of the kind reach the wearer.
#include "presentation/character/QelPLEquipItem.h"

#include "engine/RpClump.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/QelPLEntityFactory.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/character/QelDefaultItemTable.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLItem.h"
#include "presentation/character/QelPLItemProperty.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/presentation/FigureWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using vyr::tools::FigureModelWriter;
using vyr::tools::FigurePiece;

// Each KEY_NAME must match a name SetUp registers in the scene's properties, because the scene
// makes nothing for a name it does not know. The first test reads the HEAD_COLOR numbers back from
// the wearer.
const char* const kEquipDefaultsXml = R"(<?xml version="1.0"?>
<DEFAULT_ITEM_PROPERTY>
  <CHARACTER_TYPE TYPE="HUMAN_ADULT_MALE">
    <FACE_MESH><DATA TYPE="1" KEY_NAME="def_face"/></FACE_MESH>
    <HEAD_MESH><DATA TYPE="1" KEY_NAME="def_head"/></HEAD_MESH>
    <BODY_MESH>
      <DATA TYPE="1" EQUIP="EQUIP_JACKET" KEY_NAME="def_jacket"/>
      <DATA TYPE="1" EQUIP="EQUIP_PANTS" KEY_NAME="def_pants"/>
      <DATA TYPE="1" EQUIP="EQUIP_BOOTS" KEY_NAME="def_boots"/>
      <DATA TYPE="1" EQUIP="EQUIP_TWO_HAND" KEY_NAME=""/>
    </BODY_MESH>
    <SKIN_COLOR><DATA TYPE="1" RED="200" GREEN="150" BLUE="120"/></SKIN_COLOR>
    <HEAD_COLOR><DATA TYPE="1" RED="20" GREEN="30" BLUE="40"/></HEAD_COLOR>
  </CHARACTER_TYPE>
</DEFAULT_ITEM_PROPERTY>
)";

// Makes items straight through the factory with the property of their name.
class EquipScene : public CQelPLVisualManager
{
public:
    EquipScene() { CQelPLSceneManagerFactory::ActiveSceneManager(this); }
    ~EquipScene() override
    {
        // DeleteEntity erases from live, which would invalidate an iterator over the set, so the
        // loop walks a copy. An entity that went away with an earlier one is no longer in live,
        // and DeleteEntity skips its stale pointer without dereferencing it.
        for (CQelPLEntity* entity : std::vector<CQelPLEntity*>(live.begin(), live.end()))
            DeleteEntity(entity);
        // Cleared last, so that entities are still destroyed with this scene as the active one.
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    }
    CQelPLEntity* CreateEntity(EQelPLEntityType type, const char* name, const _SPLEntityCreateParam* param) override
    {
        const auto found = properties.find(name != nullptr ? name : "");
        // Only items whose name has a property are made; any other request gets null, which
        // callers have to expect.
        if (type != PLENTITY_ITEM || found == properties.end())
            return nullptr;
        // The property is set before Create runs. Its address points into a std::map, whose
        // elements stay where they are when more names are added, and the map outlives the
        // entities because the destructor's body deletes them before the members go.
        CQelPLEntity* entity = CQelPLEntityFactory::CreateEntity(type, param);
        entity->SetProperty(&found->second);
        entity->Create(param);
        entity->SetName(name);
        live.insert(entity);
        return entity;
    }
    void DeleteEntity(CQelPLEntity* entity) override
    {
        // Leaving live comes before Destroy, so a repeated or nested delete of the same pointer
        // ends here.
        if (entity == nullptr || !live.erase(entity))
            return;
        entity->Destroy();
        CQelPLEntityFactory::DeleteEntity(entity);
    }
    CQelPLItem* Item(const std::string& name) const
    {
        for (CQelPLEntity* entity : live)
            if (name == entity->GetName())
                return static_cast<CQelPLItem*>(entity);
        return nullptr;
    }

    std::map<std::string, CQelPLItemProperty> properties;
    // The entities made and not yet deleted. The scene owns them, and the tests look here to see
    // whether a piece still exists.
    std::set<CQelPLEntity*> live;
};

class EquipItemTest : public FigureWorldTest
{
protected:
    void SetUp() override
    {
        FigureWorldTest::SetUp();
        // A skip or a failed ASSERT in the base SetUp returns only from that function, so this one
        // has to ask before it uses an engine that may not have started.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The range ends at strlen, which keeps the literal's terminating zero out of the XML
        // file.
        FigureWorld::write(world.Root(), "script/defaultitemlist.xml",
                           vyr::tools::Bytes(kEquipDefaultsXml, kEquipDefaultsXml + std::strlen(kEquipDefaultsXml)));
        // The table is a singleton that outlives a single test, so it is emptied before loading.
        // The file must already be written at this point.
        CQelDefaultItemTable::GetInstance()->Destroy();
        ASSERT_TRUE(CQelDefaultItemTable::GetInstance()->LoadXml());
        // The slot numbers decide who displaces whom: red_jacket has slot 3 like def_jacket, so
        // wearing it pushes out that default and no other.
        const struct {
            const char* name;
            FigurePiece piece;
            int slot;
        } pieces[] = {{"def_head", FigurePiece::Head, 1},     {"def_face", FigurePiece::Face, 2},
                      {"def_jacket", FigurePiece::Jacket, 3}, {"def_pants", FigurePiece::Pants, 4},
                      {"def_boots", FigurePiece::Boots, 5},   {"red_jacket", FigurePiece::Jacket, 3}};
        for (const auto& p : pieces) {
            const std::string file = std::string(p.name) + ".dff";
            // Wrapping the literal in std::string compares the text; two char pointers would
            // compare addresses. Only red_jacket gets a colour of its own.
            FigureWorld::write(world.Root(), "item/" + file,
                               p.name == std::string("red_jacket") ? FigureModelWriter::Jacket({200, 30, 30, 255})
                                                                   : FigureModelWriter::Piece(p.piece));
            CQelPLItemProperty& property = scene->properties[p.name];
            property.SetName(p.name);
            property.m_strMeshPath = "item\\";
            property.m_strMeshFileName = file;
            property.m_eResType = 0;
            property.m_eSlotType = p.slot;
        }
        FigureWorld::write(world.Root(), "item/hat.dff", FigureModelWriter::Hat({30, 200, 30, 255}));
        CQelPLItemProperty& hat = scene->properties["hat"];
        hat.SetName("hat");
        hat.m_strMeshPath = "item\\";
        hat.m_strMeshFileName = "hat.dff";
        hat.m_eResType = 1;
        hat.m_eSlotType = 1;
    }
    // GoogleTest calls this even after a skipped or failed SetUp, hence the checks. The order
    // matters: the wearer goes first, while the scene that deletes its default pieces is still
    // active, then the scene with the remaining items, and last the base, which releases the free
    // lists.
    void TearDown() override
    {
        if (owner != nullptr) {
            owner->Destroy();
            delete owner;
        }
        scene.reset();
        if (!world.Started())
            return;
        CQelDefaultItemTable::GetInstance()->Destroy();
        FigureWorldTest::TearDown();
    }
    // Call it once per test, since TearDown destroys only the character that owner holds. Race 0,
    // gender 0 and adult 1 have to lead to the table's single CHARACTER_TYPE, or the player would
    // have no pieces.
    CQelPLCharacter* makePlayer()
    {
        owner = new CQelPLCharacter;
        owner->SetProperty(&world.property);
        SPLCharacterCreateParam param;
        param.bPcFlag = 1;
        param.uiRace = 0;
        param.uiGender = 0;
        param.bIsAdult = 1;
        param.uiSerialId = 7;
        // An ASSERT cannot stand here, because it returns without a value and this function
        // returns a pointer.
        EXPECT_EQ(owner->Create(&param), 1);
        // The worn list changes at once, but pieces are checked as applied only after an Update,
        // so the player is handed out with one already done.
        owner->Update(0.1f);
        return owner;
    }
    // Names come in the order of the attach list, and the tests compare that order too: a piece
    // put on or given back stands at the end.
    std::vector<std::string> worn() const
    {
        std::vector<std::string> names;
        for (CQelPLItem* item : owner->GetEquipItem()->GetAttachItems())
            names.emplace_back(item->GetName());
        return names;
    }
    // Applied pieces move their atomics into the wearer's clump, so five slots filled give 5. A
    // default left behind under a worn piece would make it 6.
    int bodyAtomics() const { return RpClumpGetNumAtomics(owner->GetClump()); }

    std::unique_ptr<EquipScene> scene = std::make_unique<EquipScene>();
    CQelPLCharacter* owner = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(EquipItemTest, ThePiecesOfItsKindAreThePlayersBody)
{
    CQelPLCharacter* c = makePlayer();
    CQelPLEquipItem* equip = c->GetEquipItem();
    ASSERT_NE(equip, nullptr);
    // The order follows the slot numbers 1 to 5, not the XML, which names the face before the
    // head.
    EXPECT_EQ(worn(), (Names{"def_head", "def_face", "def_jacket", "def_pants", "def_boots"}))
        << "an empty key name makes no piece";
    EXPECT_EQ(equip->GetDefItem(ITEM_EQUIP_SLOT_TWO_HAND), nullptr);
    EXPECT_EQ(bodyAtomics(), 5) << "the model's own body is left out; every piece moved in";
    for (CQelPLItem* item : equip->GetAttachItems())
        EXPECT_EQ(item->IsApplied(), 1) << item->GetName();
    EXPECT_EQ(c->GetHeadColor().red, 20);
    EXPECT_EQ(c->GetHeadColor().blue, 40);

    // Destroyed here rather than in TearDown so that live can be checked; owner is then set to
    // null to keep TearDown from destroying it again.
    c->Destroy();
    EXPECT_TRUE(scene->live.empty()) << "the defaults go with their wearer";
    delete owner;
    owner = nullptr;
}

TEST_F(EquipItemTest, AWornPieceTakesItsDefaultsPlaceAndGivesItBack)
{
    CQelPLCharacter* c = makePlayer();
    CQelPLEquipItem* equip = c->GetEquipItem();
    CQelPLItem* red = static_cast<CQelPLItem*>(scene->CreateEntity(PLENTITY_ITEM, "red_jacket", nullptr));
    ASSERT_NE(red, nullptr);
    CQelPLItem* defaultJacket = equip->GetDefItem(ITEM_EQUIP_SLOT_JACKET);

    // With all bits set only the item's own slot is affected, as the list below shows: def_jacket
    // leaves, red_jacket joins at the end, and the other four keep their order.
    c->SetChangeEquipItem(red, 1, 0xFFFFFFFFu);
    c->Update(0.1f);
    EXPECT_EQ(worn(), (Names{"def_head", "def_face", "def_pants", "def_boots", "red_jacket"}));
    // The displaced default is kept, not deleted, so this pointer may still be used and the same
    // piece comes back later.
    EXPECT_EQ(defaultJacket->IsApplied(), 0);
    EXPECT_EQ(bodyAtomics(), 5);

    c->SetRemoveEquipItem(red, 0xFFFFFFFFu);
    EXPECT_EQ(worn(), (Names{"def_head", "def_face", "def_pants", "def_boots", "def_jacket"}));
    c->Update(0.1f);
    EXPECT_EQ(defaultJacket->IsApplied(), 1);
    EXPECT_EQ(bodyAtomics(), 5);

    // Taking off what is not worn puts the default back in place of itself, never twice.
    c->SetRemoveEquipItem(red, 0xFFFFFFFFu);
    EXPECT_EQ(worn(), (Names{"def_head", "def_face", "def_pants", "def_boots", "def_jacket"}));
    c->Update(0.1f);
    EXPECT_EQ(defaultJacket->IsApplied(), 1);
    EXPECT_EQ(bodyAtomics(), 5);
    scene->DeleteEntity(red);
}

// A new default for a worn slot takes the old one's place in the worn list; the old one is gone from it.
TEST_F(EquipItemTest, ANewDefaultForAWornSlotLeavesNoTraceOfTheOldOne)
{
    CQelPLCharacter* c = makePlayer();
    CQelPLEquipItem* equip = c->GetEquipItem();
    CQelPLItem* red = static_cast<CQelPLItem*>(scene->CreateEntity(PLENTITY_ITEM, "red_jacket", nullptr));
    ASSERT_NE(red, nullptr);
    CQelPLItem* old = equip->GetDefItem(ITEM_EQUIP_SLOT_JACKET);
    ASSERT_NE(old, nullptr);
    // From here on old may only be compared, never dereferenced. Red is now the default and goes
    // with its wearer, so this test does not delete it.
    equip->SetDefItem(red, ITEM_EQUIP_SLOT_JACKET);
    EXPECT_EQ(scene->live.count(old), 0u) << "the old default is deleted";
    const auto& attached = equip->GetAttachItems();
    EXPECT_EQ(std::count(attached.begin(), attached.end(), old), 0) << "and no longer worn";
    EXPECT_EQ(worn(), (Names{"def_head", "def_face", "def_pants", "def_boots", "red_jacket"}));
    EXPECT_EQ(equip->GetDefItem(ITEM_EQUIP_SLOT_JACKET), red);
    c->Update(0.1f);
    EXPECT_EQ(red->IsApplied(), 1);
}

TEST_F(EquipItemTest, ACostumeFreesTheSlotsItsFlagsNameAndRestoresThem)
{
    CQelPLCharacter* c = makePlayer();
    CQelPLItem* costume = static_cast<CQelPLItem*>(scene->CreateEntity(PLENTITY_ITEM, "red_jacket", nullptr));
    // 0x21 is 0x01 plus 0x20, two slots: two of the five defaults leave and the costume joins,
    // which makes four names. The removal passes the same flags, and both defaults return.
    c->SetChangeEquipItem(costume, 1, 0x21u); // jacket and head
    EXPECT_EQ(worn(), (Names{"def_face", "def_pants", "def_boots", "red_jacket"}));
    c->SetRemoveEquipItem(costume, 0x21u);
    EXPECT_EQ(worn(), (Names{"def_face", "def_pants", "def_boots", "def_jacket", "def_head"}))
        << "the freed slots come back in the flags' order";
    scene->DeleteEntity(costume);
}

TEST_F(EquipItemTest, TheFaceBlinksShutBrieflyEveryFewSeconds)
{
    CQelPLCharacter* c = makePlayer();
    CQelPLEquipItem* equip = c->GetEquipItem();
    EXPECT_EQ(equip->GetFaceState(), 0) << "no face textures in the table: the face is not applied";
    // Three rounds show that each blink sets up the next. With a wait of 6 seconds, 3 leave the
    // face open, 3.01 more shut it, the 0.01 covering rounding, and 0.13 later it is open. The
    // first wait may be as short as 2 seconds, those after a blink at least 4.
    for (int blink = 0; blink < 3; ++blink) {
        const float wait = equip->GetNextChangeTime();
        EXPECT_GE(wait, 2.0f);
        EXPECT_LT(wait, 10.0f);
        c->Update(wait * 0.5f);
        EXPECT_EQ(equip->GetFaceState(), 0);
        c->Update(wait * 0.5f + 0.01f);
        EXPECT_EQ(equip->GetFaceState(), 1) << "shut";
        c->Update(0.13f);
        EXPECT_EQ(equip->GetFaceState(), 0) << "open again after the closed time";
        EXPECT_GE(equip->GetNextChangeTime(), 4.0f);
        EXPECT_LT(equip->GetNextChangeTime(), 10.0f);
    }
    equip->SetChangeFaceEnable(0);
    // Twice the longest wait accepted above, so an enabled face would have come due.
    c->Update(20.0f);
    EXPECT_EQ(equip->GetFaceState(), 0) << "a disabled face keeps still";
}

TEST_F(EquipItemTest, AHiddenPlayersEquipmentKeepsStillWhileHiddenCharactersAreNotUpdated)
{
    CQelPLCharacter* c = makePlayer();
    CQelPLEquipItem* equip = c->GetEquipItem();
    // The flag is global and shared with other tests, so its value is put back at the end.
    const int saved = CQelPLGlobal::m_bCharacterUpdateVisible;
    CQelPLGlobal::m_bCharacterUpdateVisible = 1;
    c->SetVisible(0);
    c->Update(equip->GetNextChangeTime() + 0.01f);
    EXPECT_EQ(equip->GetFaceState(), 0) << "the face waits with its wearer";
    CQelPLGlobal::m_bCharacterUpdateVisible = saved;
}

// The far-away look and the culling the wearer decides are the worn pieces' too.
TEST_F(EquipItemTest, TheWearersFarLookAndCullFlagsReachEveryPiece)
{
    CQelPLCharacter* c = makePlayer();
    RwCamera* camera = RwCameraCreate();
    RwCameraSetFrame(camera, RwFrameCreate());
    camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
    RwCameraSetFarClipPlane(camera, 300.0f);
    // Update takes no camera, so the global one must be set as well as the one passed to
    // CullingTest.
    CQelPLGlobal::SetActiveCamera(camera);
    std::vector<CQelPLItem*> pieces(c->GetEquipItem()->GetAttachItems().begin(),
                                    c->GetEquipItem()->GetAttachItems().end());
    // With an empty list the loop over the pieces would pass without checking anything.
    ASSERT_EQ(pieces.size(), 5u);
    const struct {
        const char* name;
        // The camera is only moved, never turned, and the figure stays where it was made: z -5 and
        // -80 have it ahead, the latter still within the far plane of 300, and z 5 has it behind.
        RwV3d cameraAt;
        int simple;
        unsigned int cull;
    } cases[] = {
        {"near, in view", {0, 1, -5}, 0, 0},
        {"far, in view", {0, 1, -80}, 1, 0},
        {"near, looking away", {0, 1, 5}, 0, 2},
    };
    unsigned short frame = 1;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // CombineReplace sets the position outright; adding up would put the second case at -85.
        RwFrameTranslate(RwCameraGetFrame(camera), &k.cameraAt, CombineReplace);
        // Nothing is drawn between begin and end; the pair brings the camera's view up to date
        // with its moved frame before the culling test.
        ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
        RwCameraEndUpdate(camera);
        c->Update(0.016f);
        c->CullingTest(camera, ++frame);
        EXPECT_EQ(c->IsSimpleMaterial(), k.simple);
        EXPECT_EQ(c->GetCullFlags(), k.cull);
        for (CQelPLItem* piece : pieces) {
            EXPECT_EQ(piece->IsSimpleMaterial(), k.simple) << piece->GetName();
            EXPECT_EQ(piece->GetCullFlags(), k.cull) << piece->GetName();
        }
    }
    CQelPLGlobal::SetActiveCamera(nullptr);
    // Fetched before the camera lets go of it. RwCameraDestroy frees neither the frame nor the
    // raster, so each is destroyed by hand.
    RwFrame* cameraFrame = RwCameraGetFrame(camera);
    RwRasterDestroy(camera->frameBuffer);
    RwCameraSetFrame(camera, nullptr);
    RwCameraDestroy(camera);
    RwFrameDestroy(cameraFrame);
}

} // namespace
