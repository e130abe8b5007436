// The tournament road: the side icon's news board with the peer's open
// tournament, the entry dialog's form and the ticket after the entry the
// peer read, the bracket board with the peer's first sixteen fighters on
// its lines, the information of the first fight with both fighters; then a
// knock-out match watched, with the spectator's bar over it and each
// fighter's panel at its top corner; the entry kept after it and cleared
// by the tournament at rest; then the tournament's end.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

TEST_F(DemoRoads, Tournament)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Tournament);
    ASSERT_TRUE(PlayRoad(peer, "tournament",
                      {{"VYR shot " + dir + "/shot_tournament_arena.png", [&peer] { peer.TourneyWatchStarts(); }},
                       {"VYR shot " + dir + "/shot_tournament_spectator.png", [&peer] { peer.EndTourneyWatch(); }},
                       {"VYR shot " + dir + "/shot_tournament_ticket.png", [&peer] { peer.TourneyRoundEnds(); }}}));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_tournament_end.png", {"avatar"}},
             {"shot_tournament_rest.png", {"avatar"}},
             {"shot_tournament_arena.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);
    // The news board in the middle: its title, the registration picture and the red notice titles.
    const PngPicture news(dir + "/shot_tournament_news.png");
    ASSERT_EQ(news.w, 1024) << "shot_tournament_news.png";
    EXPECT_GT(news.Bright(246, 159, 420, 175, {200, 200, 200}), 60) << "the title with the number";
    EXPECT_GT(news.Near(250, 217, 492, 359, {90, 170, 110, 255}, 12), 20000) << "the registration picture";
    // Its form and pen on it, and the adults' tag at the top right saying which tournament (flat blocks once).
    EXPECT_GE(LikeTheDrawing(news, 250, 217, 492, 359, {242, 242, 238}, "PicNewsRequest"), 0.7)
        << "the entries' form and pen";
    EXPECT_GT(news.Bright(708, 180, 776, 206, {220, 220, 220}), 30) << "Adultos";
    EXPECT_GE(LikeTheDrawing(news, 708, 180, 776, 206, {242, 242, 238}, "PicNewsAdultTab"), 0.7) << "its letters";
    EXPECT_GT(news.Near(246, 371, 776, 391, {255, 0, 0, 255}, 60), 30) << "the first notice title";
    EXPECT_GT(news.Bright(252, 510, 372, 530, {200, 200, 200}), 40) << "the individual entry button";
    // Beside the picture the registration's page the tournament table names: its gold headline and its line.
    EXPECT_GT(news.Near(506, 212, 780, 366, {255, 210, 74, 255}, 40), 60) << "the page's headline";
    EXPECT_GT(news.Bright(506, 212, 780, 366, {235, 235, 235}), 40) << "the page's line";
    // What the board says, by the layout beside its picture: the title with the number, the subtitle, the
    // page's rows in its html box beside the picture (the headline in its gold), the notice titles and
    // their dates, and the line that says the avatar is not yet entered.
    std::vector<gui::CTextLayout::SLine> page;
    std::map<std::string, std::string> textList;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_tournament_news.png")))
        if (l.window == "CQVTNewsGui" && l.line >= 0) {
            if (l.box == "htmlNews")
                page.push_back(l);
            else
                textList[l.box] += l.text;
        }
    EXPECT_EQ(textList["stbNewsTitle"], "Noticias del torneo n.\u00BA 7");
    EXPECT_EQ(textList["stbNewsSubTitle"], "\u00A1Inscripciones abiertas!");
    EXPECT_EQ(textList["stbNoticeText_1"], "Inscripci\u00F3n individual");
    EXPECT_EQ(textList["stbNoticeText_3"], "Inscripci\u00F3n por grupos");
    for (const char* date : {"stbNoticeText_2", "stbNoticeText_4"}) {
        EXPECT_TRUE(textList[date].starts_with("del ") && textList[date].find(" al ") != std::string::npos)
            << date << ": " << textList[date];
    }
    EXPECT_EQ(textList["dlgInfo/stbInfo0"], "A\u00FAn no est\u00E1s inscrito.");
    ASSERT_EQ(page.size(), 3u) << "the headline and the line it wraps to two rows";
    EXPECT_EQ(page[0].text, "Inscripciones abiertas");
    EXPECT_EQ(page[1].text + " " + page[2].text, "Ap\u00FAntate en el tabl\u00F3n antes del cierre.");
    for (std::size_t i = 0; i < page.size(); ++i) {
        const CRectangle& r = page[i].rect;
        EXPECT_EQ(page[i].line, static_cast<int>(i));
        EXPECT_TRUE(r.left >= 506 && r.right <= 780 && r.top >= 212 && r.bottom <= 366)
            << "row " << i << " off the page";
        if (i > 0) {
            EXPECT_GE(r.top, page[i - 1].rect.bottom) << "row " << i << " under the one before";
        }
    }
    EXPECT_GT(news.Near(page[0].rect.left, page[0].rect.top, page[0].rect.right, page[0].rect.bottom,
                             {255, 210, 74, 255}, 40),
              60)
        << "the headline's row in gold";
    EXPECT_LT(news.Near(page[1].rect.left, page[1].rect.top, page[1].rect.right, page[1].rect.bottom,
                             {255, 210, 74, 255}, 40),
              10)
        << "the line's rows are not";
    // The form with the avatar's name and level; the ticket with the entry number the server gave.
    const PngPicture form(dir + "/shot_tournament_form.png");
    ASSERT_EQ(form.w, 1024) << "shot_tournament_form.png";
    EXPECT_GT(form.Bright(472, 278, 560, 296, {200, 200, 200}), 20) << "the avatar's name";
    EXPECT_GT(form.Bright(472, 310, 560, 328, {200, 200, 200}), 10) << "its level";
    const std::vector<vyr::netpeer::Bytes> entryLine = peer.GameBodies(4178);
    ASSERT_EQ(entryLine.size(), 1u);
    EXPECT_EQ(entryLine[0], (vyr::netpeer::Bytes{0x52, 0x10}));
    const PngPicture ticket(dir + "/shot_tournament_entry.png");
    ASSERT_EQ(ticket.w, 1024) << "shot_tournament_entry.png";
    // The entry number in the tournament's gold digits, centred 215, 192 from the ticket's corner.
    const auto number = [](const PngPicture& p) { return p.Near(497, 396, 597, 436, {255, 210, 80, 255}, 40); };
    EXPECT_GT(number(ticket), 60) << "the entry number";
    EXPECT_GT(form.Different(ticket, 344, 268, 680, 488), 500) << "the form became the ticket";
    // The bracket board asked for the bracket with no result counted yet, and draws the first half.
    const std::vector<vyr::netpeer::Bytes> list = peer.ChatBodies(6029);
    ASSERT_GE(list.size(), 1u);
    EXPECT_EQ(list[0], (vyr::netpeer::Bytes{0x8D, 0x17, 255}));
    const PngPicture frame(dir + "/shot_tournament_frame.png");
    ASSERT_EQ(frame.w, 1024) << "shot_tournament_frame.png";
    EXPECT_GT(frame.Near(131, 329, 891, 611, {200, 170, 90, 255}, 20), 3000) << "the bracket's lines";
    // The page arrows beside "Grupo A" point each its way, a white head wide at its base: the left one
    // wider to its right, the right one to its left.
    EXPECT_LT(frame.Bright(437, 197, 441, 221, {230, 230, 230}) + 10,
              frame.Bright(441, 197, 445, 221, {230, 230, 230}))
        << "the left arrow";
    EXPECT_GT(frame.Bright(579, 197, 583, 221, {230, 230, 230}),
              frame.Bright(583, 197, 587, 221, {230, 230, 230}) + 10)
        << "the right arrow";
    // The tab row's right holds no button that does nothing, and the back hides the news board under it: the
    // band over the tabs, across the news board's subtitle, is the back's colour to the texel.
    EXPECT_LT(frame.Near(802, 197, 892, 221, {56, 70, 100, 255}, 8), 20) << "no plain box at the tab row's right";
    EXPECT_EQ(frame.Near(116, 177, 908, 193, {24, 30, 46, 255}, 1), 792 * 16) << "no word through the back";
    for (int i = 0; i < 16; ++i) {
        const int x = 131 + 4 + 47 * i;
        EXPECT_GT(frame.Bright(x, 613, x + 46, 629, {200, 200, 200}), 8) << "the name of entry " << i;
    }
    // The first fight's information asked for both fighters and shows them with the score.
    const std::vector<vyr::netpeer::Bytes> combat = peer.ChatBodies(6030);
    ASSERT_EQ(combat.size(), 1u);
    EXPECT_EQ(combat[0], (vyr::netpeer::Bytes{0x8E, 0x17, 100, 0, 101, 0}));
    const PngPicture info(dir + "/shot_tournament_combat.png");
    ASSERT_EQ(info.w, 1024) << "shot_tournament_combat.png";
    EXPECT_GT(info.Bright(412, 244, 612, 260, {200, 200, 200}), 40) << "the match's name";
    EXPECT_GT(info.Bright(334, 274, 484, 290, {200, 200, 200}), 20) << "Kael";
    EXPECT_GT(info.Bright(540, 274, 690, 290, {200, 200, 200}), 15) << "Bea";
    EXPECT_GT(info.Near(340, 304, 390, 342, {255, 220, 120, 255}, 40), 20) << "Kael's score, in the minute digits";
    // The fight's record rows and the side view's notice say what they hold whole, no line cut short.
    const auto lines = [&](const char* png, const char* window) {
        std::vector<std::string> out;
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/" + png)))
            if (l.window == window && !l.Cover() && !l.Face() && !l.Mark())
                out.push_back(l.text);
        return out;
    };
    const std::vector<std::string> tiles = lines("shot_tournament_combat.png", "CQVTTournamentMatchInfoGui");
    const auto log = [](const std::string& t) { return t.starts_with("9 combates, 6-"); };
    EXPECT_TRUE(std::any_of(tiles.begin(), tiles.end(), log)) << "a fighter's record";
    const std::vector<std::string> noticeText = lines("shot_tournament_rest.png", "CTolvarSideViewGui");
    EXPECT_NE(std::find(noticeText.begin(), noticeText.end(), "Torneo: inscripciones abiertas."), noticeText.end());
    for (const auto* group : {&tiles, &noticeText})
        for (const std::string& t : *group)
            EXPECT_FALSE(t.ends_with("...")) << t;
    // Watching: the bar at the top centre, its red score 1 left and blue 2 right, the seconds under them.
    const PngPicture spectator(dir + "/shot_tournament_spectator.png");
    ASSERT_EQ(spectator.w, 1024) << "shot_tournament_spectator.png";
    EXPECT_GT(spectator.Near(242, 0, 782, 110, {20, 24, 40, 255}, 30), 20000) << "the bar";
    EXPECT_GT(spectator.Bright(400, 20, 480, 80, {240, 240, 240}), 120) << "red's 1";
    EXPECT_GT(spectator.Bright(540, 20, 620, 80, {240, 240, 240}), 120) << "blue's 2";
    EXPECT_GT(spectator.Near(470, 75, 550, 110, {255, 64, 2, 255}, 40), 60) << "the stage's seconds";
    // They read as figures, not as blocks of their colour.
    EXPECT_EQ(ReadDigits(spectator, 400, 4, 480, 80, {255, 255, 255}, 28, 40), "1") << "red's score";
    EXPECT_EQ(ReadDigits(spectator, 540, 4, 620, 80, {255, 255, 255}, 28, 40), "2") << "blue's score";
    const std::string secondCount = ReadDigits(spectator, 470, 64, 550, 110, {255, 64, 2}, 16, 22);
    EXPECT_TRUE(secondCount.size() == 2 &&
                std::all_of(secondCount.begin(), secondCount.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << secondCount;
    // Red's fighter Iker top-left, blue's Duna top-right, each with the name over the gauges.
    const PngPicture arena(dir + "/shot_tournament_arena.png");
    ASSERT_EQ(arena.w, 1024) << "shot_tournament_arena.png";
    EXPECT_GT(arena.Different(spectator, 0, 0, 240, 70), 8000) << "red's panel";
    EXPECT_GT(arena.Different(spectator, 784, 0, 1024, 70), 8000) << "blue's panel";
    EXPECT_GT(spectator.Bright(10, 6, 190, 22, {200, 200, 200}), 15) << "Iker";
    EXPECT_GT(spectator.Bright(774, 6, 954, 22, {200, 200, 200}), 15) << "Duna";
    EXPECT_GT(spectator.Bright(10, 28, 78, 44, {200, 200, 200}), 15) << "red's life numbers";
    EXPECT_GT(spectator.Near(80, 30, 250, 42, {10, 10, 14, 255}, 30) +
                  spectator.Near(80, 30, 250, 42, {220, 50, 40, 255}, 30),
              1500)
        << "red's life gauge";
    // Back from the match the board's ticket still shows the entry number; the tournament at rest cleared
    // the entry, so opened again the board offers the form, with the avatar's name and no number.
    const PngPicture ticketShot(dir + "/shot_tournament_ticket.png");
    ASSERT_EQ(ticketShot.w, 1024) << "shot_tournament_ticket.png";
    EXPECT_GT(number(ticketShot), 60) << "the entry number";
    const PngPicture rest(dir + "/shot_tournament_rest.png");
    ASSERT_EQ(rest.w, 1024) << "shot_tournament_rest.png";
    EXPECT_GT(ticketShot.Different(rest, 344, 268, 680, 488), 20000) << "at rest the ticket and the board closed";
    const PngPicture withoutEntry(dir + "/shot_tournament_without_entry.png");
    ASSERT_EQ(withoutEntry.w, 1024) << "shot_tournament_without_entry.png";
    EXPECT_LT(number(withoutEntry), 10) << "no entry number";
    EXPECT_GT(withoutEntry.Bright(472, 278, 560, 296, {200, 200, 200}), 20) << "the form's avatar name";
    EXPECT_LT(withoutEntry.Different(form, 344, 268, 680, 488), 200) << "the form as before the entry";
    // The end: every window closed and the icon gone.
    const PngPicture fin(dir + "/shot_tournament_end.png");
    ASSERT_EQ(fin.w, 1024) << "shot_tournament_end.png";
    EXPECT_LT(fin.Near(568, 15, 600, 47, {200, 160, 40, 255}, 12), 50) << "no icon";
    EXPECT_GT(news.Different(fin, 232, 149, 792, 619), 20000) << "no board";
}
