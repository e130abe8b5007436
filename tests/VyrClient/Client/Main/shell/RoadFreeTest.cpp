// The world played by hand: from where the avatar enters, the portal keeper and Bea stand in view, in their
// bodies, with no window over them, at the headless 1024 x 768 window and at the demo's 1280 x 720; two
// clicks where the keeper stands mark him and open his menu.
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
std::vector<gui::CTextLayout::SLine> LayoutOf(const std::string& dir, const std::string& picture)
{
    return gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/" + picture));
}

std::vector<std::string> TextsOf(const std::string& dir, const std::string& picture, const std::string& window)
{
    std::vector<std::string> texts;
    for (const gui::CTextLayout::SLine& l : LayoutOf(dir, picture))
        if (l.window == window && l.line >= 0 && !l.text.empty())
            texts.push_back(l.text);
    return texts;
}

// `who` stands in view with no window's picture over the strip from its feet up to where a click on it
// lands, a hand's breadth to each side of them.
void ExpectUncovered(const std::string& output, const std::string& dir, const std::string& picture,
                     const std::string& who)
{
    const std::optional<SInScreen> at = OnScreen(output, dir, picture, who);
    ASSERT_TRUE(at && at->sx >= 0 && at->sy >= 0) << picture << ": " << who << " is not in view";
    constexpr int kSide = 20, kUp = 80;
    for (const gui::CTextLayout::SLine& l : LayoutOf(dir, picture)) {
        if (l.window == "CQelPLPlayerName" || !l.Cover())
            continue;
        const bool over = l.rect.left < at->sx + kSide && l.rect.right > at->sx - kSide && l.rect.top < at->sy &&
                          l.rect.bottom > at->sy - kUp;
        EXPECT_FALSE(over) << picture << ": " << l.window << " (" << l.rect.left << "," << l.rect.top << ")-("
                           << l.rect.right << "," << l.rect.bottom << ") over " << who << " at " << at->sx << " "
                           << at->sy;
    }
}

// Both clicks took the keeper, never Bea nor the avatar: the server read his serial alone, the target panel
// names him, and his menu offers his portal and the way out.
void ExpectTheKeepersMenu(const vyr::netpeer::DemoRoadPeer& peer, const std::string& output, const std::string& dir)
{
    const std::vector<vyr::netpeer::Bytes> targets = peer.GameBodies(UG_CHAR_TARGET_SELECT);
    ASSERT_FALSE(targets.empty()) << "no target chosen";
    for (const vyr::netpeer::Bytes& target : targets) {
        ASSERT_EQ(target.size(), 7u);
        std::uint32_t serial = 0;
        std::memcpy(&serial, target.data() + 3, sizeof serial);
        EXPECT_EQ(serial, 0x95u);
    }
    const std::vector<std::string> panel = TextsOf(dir, "shot_free_marked.png", "CTargetHpGui");
    EXPECT_NE(std::find(panel.begin(), panel.end(), "Tobi"), panel.end()) << "the target panel names Tobi";
    for (const char* other : {"Bea", "Kael"})
        EXPECT_EQ(std::find(panel.begin(), panel.end(), other), panel.end()) << other << " targeted";
    const std::vector<std::string> menu = TextsOf(dir, "shot_free_menu.png", "CMultiDialogGui");
    for (const char* entry : {"Tobi", "Portal", "Salir"})
        EXPECT_NE(std::find(menu.begin(), menu.end(), entry), menu.end()) << "his menu shows \"" << entry << "\"";
    EXPECT_NE(output.find("VYR game: npc menu opened 0x95"), std::string::npos);
    // His close-up raises his plate to the target panel: the title "Guardián del portal" is not seen through
    // the panel's back across the panel's own grey words in its dimmed yellow.
    const PngPicture shown(dir + "/shot_free_menu.png");
    bool job = false;
    for (const gui::CTextLayout::SLine& l : LayoutOf(dir, "shot_free_menu.png"))
        if (l.window == "CTargetHpGui" && l.box == "sttJobName") {
            job = true;
            EXPECT_LT(shown.Near(l.rect.left, l.rect.top, l.rect.right, l.rect.bottom, {62, 56, 34, 255}, 8), 10)
                << "a plate through the panel's \"" << l.text << "\"";
        }
    EXPECT_TRUE(job) << "the target panel names his job";
}
} // namespace

TEST_F(DemoRoads, Free)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::FreePlay);
    ASSERT_TRUE(PlayRoad(peer, "free"));
    ASSERT_EQ(PngPicture(dir + "/shot_free_entry.png").w, 1024);
    for (const char* who : {"npc 0x95", "player 0x51"})
        ExpectUncovered(Output(), dir, "shot_free_entry.png", who);
    ExpectBodiesIn("shot_free_entry.png", {"avatar", "npc 0x95", "player 0x51"});
    ExpectBodiesIn("shot_free_marked.png", {"npc 0x95"});
    ExpectTheKeepersMenu(peer, Output(), dir);
}

TEST_F(DemoRoads, FreeAtTheDemosSize)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::FreePlay);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "free"));
    ASSERT_EQ(PngPicture(dir + "/shot_free_entry.png").w, 1280);
    for (const char* who : {"npc 0x95", "player 0x51"})
        ExpectUncovered(Output(), dir, "shot_free_entry.png", who);
    ExpectBodiesIn("shot_free_entry.png", {"avatar", "npc 0x95", "player 0x51"});
    ExpectBodiesIn("shot_free_marked.png", {"npc 0x95"});
    ExpectTheKeepersMenu(peer, Output(), dir);
}
