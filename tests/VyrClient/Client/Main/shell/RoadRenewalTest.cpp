// The renewal road: the hired lantern, expired, thrown out of the desktop bag asks with its renewal
// offered; "Renovar" opens the renewal window on the lantern with what the item table says of it, drawn
// on its three-part frame at the height its kolda mode gives, with its close button's face, and its
// "Aceptar" asks the server to renew the lantern, nothing thrown away; the server's update shows it renewed.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include <optional>

namespace {

std::vector<gui::CTextLayout::SLine> TextsOf(const std::string& png, const std::string& window)
{
    std::vector<gui::CTextLayout::SLine> lines;
    for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(png)))
        if (l.window == window && l.line >= 0)
            lines.push_back(l);
    return lines;
}

const gui::CTextLayout::SLine* Box(const std::vector<gui::CTextLayout::SLine>& lines, const std::string& box)
{
    for (const gui::CTextLayout::SLine& l : lines)
        if (l.box == box)
            return &l;
    return nullptr;
}

bool Shows(const std::vector<gui::CTextLayout::SLine>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const gui::CTextLayout::SLine& l) { return l.text == text; });
}

} // namespace

TEST_F(DemoRoads, Renewal)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Renewal);
    ASSERT_TRUE(PlayRoad(peer, "renewal"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_renew_done.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);

    // The bin's question names the lantern and offers its renewal between its two answers.
    const std::vector<gui::CTextLayout::SLine> question = TextsOf(dir + "/shot_renew_question.png", "CMsgBoxGui");
    EXPECT_TRUE(Shows(question, "Farol alquilado ha caducado. \u00BFTirarlo?"));
    for (const char* answer : {"Aceptar", "Renovar", "Cancelar"})
        EXPECT_TRUE(Shows(question, answer)) << answer;

    // "Renovar" opens the renewal window on the lantern, in its kolda mode: no time left, the day a renewal
    // adds, its 500 kolda and the avatar's 2,000; the box has closed.
    const std::string windowPng = dir + "/shot_renew_window.png";
    const std::vector<gui::CTextLayout::SLine> windowBox = TextsOf(windowPng, "CCommercialExtendGui");
    EXPECT_TRUE(TextsOf(windowPng, "CMsgBoxGui").empty()) << "the question closed";
    const struct {
        const char* box;
        std::string text;
    } rows[] = {
        {"stbTitle", "Objeto con tiempo"},
        {"stbItemName", "Farol alquilado"},
        {"stbRemainTimeTitle", "Le queda"},
        {"stbRemainTime", "0 h"},
        {"stbAddableTimeTitle", "Tiempo a\u00F1adido"},
        {"stbAddableTime", "1 d 0 h"},
        {"stbConsumeGoldTitle", "Cuesta"},
        {"stbConsumeGold", "500kolda"},
        {"stbMyGoldTitle", "Tienes"},
        {"stbMyGold", "2,000kolda"},
        {"stbDescript1", "\u00BFAlargar el tiempo del objeto?"},
    };
    for (const auto& row : rows) {
        const gui::CTextLayout::SLine* line = Box(windowBox, row.box);
        ASSERT_NE(line, nullptr) << row.box;
        EXPECT_EQ(line->text, row.text) << row.box;
    }
    EXPECT_EQ(Box(windowBox, "opbDescriptDetail"), nullptr) << "the cash warnings' panel is hidden";

    // Its frame: the top part, the stretched body and the bottom part cover the window at the kolda mode's
    // height, the form's less the warnings' 60; below it the world shows again.
    const gui::CTextLayout::SLine* title = Box(windowBox, "stbTitle");
    ASSERT_NE(title, nullptr);
    const PngPicture picture(windowPng);
    ASSERT_EQ(picture.w, 1024) << windowPng;
    const int left = title->rect.left - 12, top = title->rect.top - 8;
    constexpr int kKoldaHeight = 330 - 60;
    const std::array<std::uint8_t, 4> edge{28, 34, 52, 255}, body{22, 28, 44, 255};
    const int x0 = left + 238, x1 = left + 272; // right of every text and button, left of the close button
    const struct {
        const char* part;
        int from, to; // rows, from the window's top
        std::array<std::uint8_t, 4> colour;
        bool drawn;
    } bands[] = {
        {"the top part", 2, 14, edge, true},
        {"the stretched body", 194, 219, body, true},
        {"the bottom part", kKoldaHeight - 14, kKoldaHeight - 2, edge, true},
        {"the form's full height, below the kolda mode's", kKoldaHeight + 10, 330 - 10, body, false},
    };
    for (const auto& band : bands) {
        const int area = (x1 - x0) * (band.to - band.from);
        const int near = picture.Near(x0, top + band.from, x1, top + band.to, band.colour, 20);
        if (band.drawn)
            EXPECT_GT(near, area * 9 / 10) << band.part;
        else
            EXPECT_LT(near, area / 10) << band.part;
    }

    // The avatar's name plate, standing behind the window, stays under its back: right of the item's name,
    // where the window draws nothing else, only the body's colour shows, none of the plate's letters.
    const gui::CTextLayout::SLine* itemName = Box(windowBox, "stbItemName");
    ASSERT_NE(itemName, nullptr);
    std::optional<CRectangle> plate;
    for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(windowPng)))
        if (l.window == "CQelPLPlayerName" && l.text == "Kael")
            plate = l.rect;
    ASSERT_TRUE(plate) << "the avatar's name plate";
    const int plateLeft = std::max<int>(plate->left, itemName->rect.right + 2);
    ASSERT_LT(plateLeft, plate->right) << "the plate stands right of the item's name, under the window";
    ASSERT_GT(plate->top, top + 16) << "and below its top part";
    const int plateArea = (plate->right - plateLeft) * (plate->bottom - plate->top);
    EXPECT_EQ(picture.Near(plateLeft, plate->top, plate->right, plate->bottom, body, 20), plateArea)
        << "the name plate drawn over the window";

    // Its close button in the corner: the light strokes of its X on its red face, not a bare spot of the
    // frame.
    std::optional<CRectangle> close;
    for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(windowPng)))
        if (l.window == "CCommercialExtendGui" && l.box == "btnClose" && !l.Bare())
            close = l.rect;
    ASSERT_TRUE(close) << "the close button has a face";
    EXPECT_EQ(close->GetWidth(), 16);
    EXPECT_EQ(close->GetHeight(), 16);
    EXPECT_GT(picture.Near(close->left, close->top, close->right, close->bottom, {200, 60, 60, 255}, 20), 16 * 16 / 2)
        << "its red face";
    EXPECT_GT(picture.Bright(close->left, close->top, close->right, close->bottom, {150, 150, 150}), 10) << "its X";

    // Its two buttons stand on their faces, up or under the pointer, not as flat blocks of the frame.
    for (const char* button : {"btnConfirm", "btnCancel"}) {
        std::optional<CRectangle> face;
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(windowPng)))
            if (l.window == "CCommercialExtendGui" && l.Face() && l.box.ends_with(button))
                face = l.rect;
        ASSERT_TRUE(face) << button;
        const CRectangle r = *face;
        const int area = r.GetWidth() * r.GetHeight();
        const int faced = picture.Near(r.left, r.top, r.right, r.bottom, {56, 70, 100, 255}, 8) +
                          picture.Near(r.left, r.top, r.right, r.bottom, {80, 94, 126, 255}, 8);
        EXPECT_GT(faced, area / 2) << button << " shows its face";
    }

    // "Aceptar" asks for the lantern's renewal by its handle and its own row; nothing is thrown away, and
    // the server's answer closes the window.
    const std::vector<vyr::netpeer::Bytes> renew = peer.GameBodies(4221);
    ASSERT_EQ(renew.size(), 1u);
    EXPECT_EQ(renew[0], (vyr::netpeer::Bytes{0x7D, 0x10, 0x13, 0x70, 0, 0, 54, 0, 0, 0}));
    EXPECT_TRUE(peer.GameBodies(4056).empty()) << "no delete asked";
    EXPECT_TRUE(TextsOf(dir + "/shot_renew_done.png", "CCommercialExtendGui").empty());
    // The bag's money before the renewal and after its answer.
    const auto money = [&](const char* png) {
        const std::vector<gui::CTextLayout::SLine> bag = TextsOf(dir + "/" + png, "CBasicBagGui");
        const gui::CTextLayout::SLine* line = Box(bag, "sttKolda");
        return line ? line->text : std::string("(none)");
    };
    EXPECT_EQ(money("shot_renew_question.png"), "2,000");
    EXPECT_EQ(money("shot_renew_done.png"), "1,500") << "the day's 500 kolda paid";
    // The lantern's cell, the main bag's second, lies under the red cover of a used-up item while its time is
    // out, beside the renewal window; the server's update of the renewed lantern takes the cover off.
    const auto expiredCover = [&](const char* png) {
        const std::string file = dir + "/" + png;
        const PngPicture shot(file);
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(file)))
            if (l.window == "CBasicBagGui" && l.Cover() && l.box.empty()) {
                const int x = l.rect.left + 59, y = l.rect.top + 61;
                return shot.Near(x, y, x + 32, y + 32, {125, 35, 37, 255}, 12);
            }
        ADD_FAILURE() << "no bag in " << png;
        return -1;
    };
    EXPECT_GT(expiredCover("shot_renew_window.png"), 32 * 32 / 3) << "expired before the renewal";
    EXPECT_EQ(expiredCover("shot_renew_done.png"), 0) << "renewed";
}
