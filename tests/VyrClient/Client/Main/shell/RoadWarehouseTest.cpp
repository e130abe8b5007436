// The desktop warehouse road: the banker's warehouse entry opens the bar and
// its first page with the amulet kept there; a right click takes it out into
// the bag, and the bar's X ends the visit.
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

namespace {
// The bar's top: it stands in the row of regular windows.
constexpr int kWarehouseUp = 139;
// The jade amulet's purple in the page's first slot and in the basic bag's second.
int WarehouseJade(const PngPicture& png, bool inThePage)
{
    return inThePage ? png.Near(55, kWarehouseUp + 65, 90, kWarehouseUp + 100, {170, 70, 200, 255}, 40)
                     : png.Near(890, 498, 926, 534, {170, 70, 200, 255}, 40);
}
// The bar's page buttons along its top left.
int WarehouseBar(const PngPicture& png)
{
    return png.Near(40, kWarehouseUp + 2, 250, kWarehouseUp + 28, {40, 110, 180, 255}, 40);
}
} // namespace

TEST_F(DemoRoads, Warehouse)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Warehouse);
    ASSERT_TRUE(PlayRoad(peer, "warehouse"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_warehouse_page.png", {"npc 0x1201"}},
             {"shot_warehouse_closed.png", {"avatar"}},
             {"shot_warehouse_taken.png", {"npc 0x1201"}},
         })
        ExpectBodiesIn(picture, who);
    // The visit: the records asked as her menu opened, the start from its entry.
    const std::vector<vyr::netpeer::Bytes> starts = peer.GameBodies(UG_BANK_START_REQ);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], (vyr::netpeer::Bytes{0xEF, 0x0F, 0x01, 0x12, 0, 0}));
    // The right click: from the warehouse's slot 0 to the basic bag's first free slot, the second.
    const std::vector<vyr::netpeer::Bytes> moves = peer.GameBodies(UG_BANK_MOVE_REQ);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], (vyr::netpeer::Bytes{0xF0, 0x0F, 0x01, 0x12, 0, 0, 8, 0, 1, 1}));
    EXPECT_EQ(peer.GameBodies(UG_BANK_END_REQ).size(), 1u) << "the bar's X ends the visit once";

    const PngPicture page(dir + "/shot_warehouse_page.png"), takenOut(dir + "/shot_warehouse_taken.png"),
        shut(dir + "/shot_warehouse_closed.png");
    for (const PngPicture* png : {&page, &takenOut, &shut})
        ASSERT_EQ(png->w, 1024);
    // The desktop bar and its first page with the amulet; the bags beside them without it.
    EXPECT_GT(WarehouseBar(page), 1000) << "the bar's page buttons";
    EXPECT_GT(WarehouseJade(page, true), 80) << "the amulet in the page";
    EXPECT_EQ(WarehouseJade(page, false), 0);
    // Taken out: in the bag, its slot in the page empty.
    EXPECT_EQ(WarehouseJade(takenOut, true), 0) << "the page's slot emptied";
    EXPECT_GT(WarehouseJade(takenOut, false), 80) << "the amulet in the basic bag";
    // The visit over: bar, page and bags closed.
    EXPECT_EQ(WarehouseBar(shut), 0);
    EXPECT_EQ(WarehouseJade(shut, true) + WarehouseJade(shut, false), 0);
}
