// The party road: the avatar leads its own party. The distribution menus mark the method in force, the
// kolda shared equally and the items by their grade; the leader's menu offers the invitation, whose entry
// asks the game server to invite the avatar's target, Bea.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

namespace {
// The gold of a marked entry's text.
constexpr std::array<std::uint8_t, 4> kMarked{0xFF, 0xD2, 0x1D, 255};
// The menu's dark back, and the face of the entry under the pointer.
constexpr std::array<std::uint8_t, 4> kMenuBack{20, 26, 44, 255};
constexpr std::array<std::uint8_t, 4> kEntryFocus{80, 90, 100, 255};
} // namespace

TEST_F(DemoRoads, Party)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Party);
    ASSERT_TRUE(PlayRoad(peer, "party"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_party_kolda.png", {"avatar", "player 0x51"}},
             {"shot_party_menu.png", {"avatar", "player 0x51"}},
             {"shot_party_items.png", {"avatar", "player 0x51"}},
         })
        ExpectBodiesIn(picture, who);

    // Each menu's entries as the layout places them, the gold only in the method in force.
    const struct {
        const char* png;
        std::vector<std::pair<const char*, bool>> entries; // the text, and whether it is marked
    } menus[] = {
        {"shot_party_kolda.png", {{"Para quien lo recoge", false}, {"A partes iguales", true}}},
        {"shot_party_items.png",
         {{"Para quien lo recoge", false}, {"Por turnos", false}, {"Por categoría", true}}},
    };
    for (const auto& menu : menus) {
        SCOPED_TRACE(menu.png);
        const std::string png = dir + "/" + menu.png;
        const PngPicture picture(png);
        const std::vector<gui::CTextLayout::SLine> lines = gui::CTextLayout::Read(gui::CTextLayout::PathBeside(png));
        for (const auto& [text, marked] : menu.entries) {
            const auto entry = std::find_if(lines.begin(), lines.end(), [&](const gui::CTextLayout::SLine& l) {
                return l.window == "CIconPopupGui" && l.text == text;
            });
            ASSERT_NE(entry, lines.end()) << text;
            const CRectangle& r = entry->rect;
            const int gold = picture.Near(r.left, r.top, r.right, r.bottom, kMarked, 60);
            const int white = picture.Bright(r.left, r.top, r.right, r.bottom, {220, 220, 220});
            // Between the letters the menu's back, never the world behind it.
            const int area = (r.right - r.left) * (r.bottom - r.top);
            EXPECT_GT(picture.Near(r.left, r.top, r.right, r.bottom, kMenuBack, 12) +
                          picture.Near(r.left, r.top, r.right, r.bottom, kEntryFocus, 12),
                      area * 2 / 5)
                << text << " on the menu's back";
            if (marked) {
                EXPECT_GT(gold, 40) << text << " in gold";
                EXPECT_LT(white, 5) << text << " in gold";
            } else {
                EXPECT_GT(white, 40) << text << " in white";
            }
        }
    }

    // The leader's menu offers the invitation, and its entry asks for Bea, the avatar's target.
    bool invite = false;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_party_menu.png")))
        invite = invite || (l.window == "CIconPopupGui" && l.text == "Invitar al grupo");
    EXPECT_TRUE(invite) << "the leader's menu offers \"Invitar al grupo\"";
    const std::vector<vyr::netpeer::Bytes> invites = peer.GameBodies(4070);
    ASSERT_EQ(invites.size(), 1u);
    ASSERT_GE(invites[0].size(), 6u);
    EXPECT_EQ(vyr::netpeer::Bytes(invites[0].begin(), invites[0].begin() + 6),
              (vyr::netpeer::Bytes{0xE6, 0x0F, 0x51, 0, 0, 0}))
        << "the opcode and Bea's handle";
}
