// The items the demo game server hands a road go to the main bag's first free
// slots, so a road played after others that fill the bag still gets them, and
// each road takes them back at its end: the option re-roll's sword and kits
// at its two jumps, the altar's wish balls.
#include "VyrShared/VyrWire/CQelBodyReader.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrLobbyPackets.h"
#include "VyrShared/VyrWire/packets/VyrTravelPackets.h"
#include "shared/rules/QelCompress.h"
#include "tools/netpeer/AltarPackets.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/PacketBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using vyr::netpeer::Bytes;
using vyr::netpeer::DemoRoad;
using vyr::netpeer::DemoRoadPeer;
using vyr::netpeer::ItemRecord;

template <class Packet>
std::optional<Packet> Read(const Bytes& b)
{
    if (b.size() < 2 || (b[0] | b[1] << 8) != Packet::kOpcode)
        return std::nullopt;
    Packet p;
    CQelBodyReader reader(b);
    if (!p.Read(reader))
        return std::nullopt;
    return p;
}

struct SGiven {
    std::uint32_t handle;
    std::uint8_t place, pos, stack;
};

std::vector<SGiven> Created(const std::vector<Bytes>& replies)
{
    std::vector<SGiven> given;
    for (const Bytes& r : replies)
        if (const auto p = Read<sGU_ITEM_CREATE>(r))
            given.push_back({p->hItem, p->sItemData.byPlace, p->sItemData.byPosition, p->sItemData.byStackcount});
    return given;
}

TEST(DemoBagRoomPeer, TheRerollsJumpBringsTheSwordAndKitsToTheFirstFreeSlotsAndTheNextTakesThemBack)
{
    DemoRoadPeer peer(DemoRoad::OptionReroll);
    sUC_CHARACTER_SELECT_REQ select;
    select.charId = 101;
    peer.Answer(DemoRoadPeer::Character, vyr::netpeer::Wire(select));
    sUG_GAME_ENTER_REQ enter;
    enter.charId = 101;
    peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(enter));
    const Bytes landing = vyr::netpeer::Wire(sUG_CHAR_JUMP_END{});
    // The road's own character enters with the potions alone in the main bag: the jump lays the sword and
    // the three kits in its slots 4 and 5.
    const std::vector<SGiven> given = Created(peer.Answer(DemoRoadPeer::Game, landing));
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[0].handle, 0x3900u) << "the sword";
    EXPECT_EQ(given[0].place, 1);
    EXPECT_EQ(given[0].pos, 4);
    EXPECT_EQ(given[1].handle, 0x3901u) << "the kits";
    EXPECT_EQ(given[1].place, 1);
    EXPECT_EQ(given[1].pos, 5);
    EXPECT_EQ(given[1].stack, 3);
    // The last jump deletes both where they lie.
    std::vector<std::pair<std::uint32_t, std::uint8_t>> taken;
    for (const Bytes& r : peer.Answer(DemoRoadPeer::Game, landing))
        if (const auto p = Read<sGU_ITEM_DELETE>(r))
            taken.emplace_back(p->hItem, p->byPos);
    EXPECT_EQ(taken, (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{0x3900, 4}, {0x3901, 5}}));
}

TEST(DemoBagRoomPeer, TheWishBallsFillTheFreeSlotsAroundWhatTheBagHolds)
{
    const struct {
        const char* what;
        std::vector<std::uint8_t> held; // main bag slots taken before
        std::vector<std::uint8_t> balls;
    } cases[] = {
        {"an empty bag but the potions", {0}, {1, 2, 3, 4, 5, 6, 7}},
        {"earlier roads' items in between", {0, 1, 3, 4}, {2, 5, 6, 7, 8, 9, 10}},
        {"room for five", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}},
    };
    for (const auto& c : cases) {
        std::vector<ItemRecord> items;
        for (std::uint8_t pos : c.held)
            items.push_back({.handle = 0x7100u + pos, .tblidx = 1, .place = 1, .pos = pos});
        // Something in another bag's slot of the same number is no obstacle.
        items.push_back({.handle = 0x7200, .tblidx = 1, .place = 2, .pos = 1});
        std::vector<std::uint8_t> at;
        for (const SGiven& g : Created(vyr::netpeer::WishBallsGiven(items))) {
            EXPECT_EQ(g.place, 1) << c.what;
            at.push_back(g.pos);
        }
        EXPECT_EQ(at, c.balls) << c.what;
        // Handed once: a second call gives none, and the balls leave as they came.
        EXPECT_TRUE(vyr::netpeer::WishBallsGiven(items).empty()) << c.what;
        EXPECT_EQ(vyr::netpeer::WishBallsTaken(items).size(), c.balls.size()) << c.what;
        EXPECT_EQ(items.size(), c.held.size() + 1) << c.what;
    }
}

} // namespace

// The altar's visit lands the avatar with the altar where one facing north sees it, ahead and to the left,
// whichever way it jumped facing, so the camera the earlier roads left turned still shows the altar.
TEST(DemoBagRoomPeer, TheAltarsVisitLandsTheAvatarWithTheAltarAheadTheWayItFaces)
{
    const struct {
        std::array<float, 3> facing;
        std::array<float, 3> at;
    } cases[] = {{{0, 0, 1}, {295, 0, 296}},
                 {{1, 0, 0}, {296, 0, 305}},
                 {{0, 0, -1}, {305, 0, 304}},
                 {{-2, 0, 0}, {304, 0, 295}}};
    for (const auto& c : cases) {
        DemoRoadPeer peer(DemoRoad::Altar);
        sUG_CHAR_JUMP jump;
        QelLocationCompress(&jump.vCurLoc.value, 10.0f, 0.0f, -4.0f);
        QelDirectionCompress(&jump.vCurDir.value, c.facing[0], c.facing[1], c.facing[2]);
        peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(jump));
        std::optional<sGU_CHAR_TELEPORT_RES> landed;
        for (const Bytes& r : peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(sUG_CHAR_JUMP_END{})))
            if (!landed)
                landed = Read<sGU_CHAR_TELEPORT_RES>(r);
        ASSERT_TRUE(landed.has_value()) << c.facing[0] << " " << c.facing[2];
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(landed->vNewLoc[i], c.at[i], 0.05f) << c.facing[0] << " " << c.facing[2] << " " << i;
        const float length = std::hypot(c.facing[0], c.facing[2]);
        EXPECT_NEAR(landed->vNewDir[0], c.facing[0] / length, 0.01f);
        EXPECT_NEAR(landed->vNewDir[2], c.facing[2] / length, 0.01f);
    }
}

// The touch crafting road's visits to the crafting table (the crafting road's own visit comes first) land
// the avatar with the table where one facing north beside the start sees it, ahead and to the left,
// whichever way it jumped facing; the crafting road's visit lands it there facing north.
TEST(DemoBagRoomPeer, TheTouchCraftingVisitsLandTheAvatarWithTheTableAheadTheWayItFaces)
{
    const struct {
        std::array<float, 3> facing;
        std::array<float, 3> at;
    } cases[] = {{{0, 0, 1}, {-1.5f, 0, 2}},
                 {{1, 0, 0}, {-0.5f, 0, 11}},
                 {{0, 0, -1}, {8.5f, 0, 10}},
                 {{-2, 0, 0}, {7.5f, 0, 1}}};
    const auto landing = [](DemoRoadPeer& peer, const std::array<float, 3>& facing) {
        sUG_CHAR_JUMP jump;
        QelLocationCompress(&jump.vCurLoc.value, 10.0f, 0.0f, -4.0f);
        QelDirectionCompress(&jump.vCurDir.value, facing[0], facing[1], facing[2]);
        peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(jump));
        std::optional<sGU_CHAR_TELEPORT_RES> landed;
        for (const Bytes& r : peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(sUG_CHAR_JUMP_END{})))
            if (!landed)
                landed = Read<sGU_CHAR_TELEPORT_RES>(r);
        return landed;
    };
    for (const auto& c : cases) {
        DemoRoadPeer peer(DemoRoad::Crafting);
        const std::optional<sGU_CHAR_TELEPORT_RES> first = landing(peer, {1, 0, 0});
        ASSERT_TRUE(first.has_value());
        EXPECT_NEAR(first->vNewLoc[0], -1.5f, 0.05f);
        EXPECT_NEAR(first->vNewLoc[2], 2.0f, 0.05f);
        EXPECT_NEAR(first->vNewDir[2], 1.0f, 0.01f);
        for (int visit = 0; visit < 2; ++visit) {
            const std::optional<sGU_CHAR_TELEPORT_RES> landed = landing(peer, c.facing);
            ASSERT_TRUE(landed.has_value()) << c.facing[0] << " " << c.facing[2] << " visit " << visit;
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_NEAR(landed->vNewLoc[i], c.at[i], 0.05f) << c.facing[0] << " " << c.facing[2] << " " << i;
            const float length = std::hypot(c.facing[0], c.facing[2]);
            EXPECT_NEAR(landed->vNewDir[0], c.facing[0] / length, 0.01f);
            EXPECT_NEAR(landed->vNewDir[2], c.facing[2] / length, 0.01f);
        }
    }
}
