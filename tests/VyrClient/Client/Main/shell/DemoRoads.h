// The headless demo's feature roads' fixture: one client against the demo servers set up for a
// road, played at fixed frames from the world's entry, its pictures and requests kept for the checks.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "tests/VyrClient/Client/Main/shell/ClientProcess.h"
#include "tests/VyrClient/Client/Main/shell/RoadBodies.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "gui/CTextLayout.h"

#include <cmath>
#include <cstdio>
#include <set>

namespace vyr_roads {

// Where a move (4026, at byte 3) or a jump (4006, at byte 2) says the avatar is.
inline std::array<float, 3> AvatarAt(const vyr::netpeer::Bytes& body, std::size_t offset = 3)
{
    _compressedLocation packed{};
    std::memcpy(&packed, body.data() + offset, sizeof packed);
    std::array<float, 3> at{};
    QelLocationDecompress(&packed, &at[0], &at[1], &at[2]);
    return at;
}

// A demo figure's colour in the shade.
inline std::array<std::uint8_t, 4> Shaded(std::array<std::uint8_t, 4> color)
{
    for (std::size_t i = 0; i < 3; ++i)
        color[i] = static_cast<std::uint8_t>(color[i] * vyr_demo::kDemoShadow / 255);
    return color;
}

// The quest steps the game server confirmed, by whose they are: the player trigger's (system kind 1), the
// errand's and the first quest's.
struct ConfirmedSteps {
    std::vector<vyr::netpeer::Bytes> firstQuest, trigger, errand;
};
inline ConfirmedSteps ConfirmedStepsOf(const vyr::netpeer::DemoRoadPeer& peer)
{
    ConfirmedSteps steps;
    for (const vyr::netpeer::Bytes& step : peer.GameBodies(4089)) {
        EXPECT_EQ(step.size(), 28u);
        if (step.size() != 28)
            continue;
        const int questId = step[3] | step[4] << 8;
        (step[2] == 1                          ? steps.trigger
         : questId == vyr_demo::kQuestErrand ? steps.errand
                                               : steps.firstQuest)
            .push_back(step);
    }
    return steps;
}

// The red of the vehicle and the blue of the avatar's shirt around the middle of the demo's 1280 x 720
// screen, where the camera shows the avatar.
inline std::pair<int, int> ColoursInTheMiddle(const std::string& png)
{
    const PngPicture p(png);
    EXPECT_EQ(p.w, 1280) << png;
    EXPECT_EQ(p.h, 720) << png;
    if (p.w != 1280 || p.h != 720)
        return {0, 0};
    const auto& bike = vyr_demo::kVehicleLook;
    const auto& look = vyr_demo::kDemoLook;
    constexpr int x0 = 550, y0 = 255, x1 = 731, y1 = 630;
    return {p.Near(x0, y0, x1, y1, bike.top, 60) + p.Near(x0, y0, x1, y1, bike.legs, 60),
            p.Near(x0, y0, x1, y1, look.top, 40) + p.Near(x0, y0, x1, y1, Shaded(look.top), 40)};
}

class DemoRoads : public VyrClientProcess
{
protected:
    // The road into the world and then the road's own steps, at fixed frames of 16 ms, each picture
    // left in the case's folder; true once the client has played the whole road.
    // `when`: lines of the client's log to wait for in order, each with what the test then does.
    bool PlayRoad(vyr::netpeer::DemoRoadPeer& peer, const std::string& road,
               const std::vector<std::pair<std::string, std::function<void()>>>& when = {})
    {
        if (!peer.Start())
            return false;
        WriteTables();
        // The stored display mode the first login screen applies: the window this run opens.
        if (!vyr_demo::WriteScreenDemo(Data(), m_width, m_height))
            return false;
        const SavedEnvironment environment({"VYR_SCREEN", "VYR_QUIT_AFTER_MS"});
        if (!m_screen.empty())
            ::setenv("VYR_SCREEN", m_screen.c_str(), 1);
        ::setenv("VYR_FRAME_MS", "16", 1);
        // Every picture a road reads is drawn afresh when taken: a road builds one frame in eight.
        ::setenv("VYR_DRAW_EVERY", "8", 1);
        // A step the script stops at (a wait's own guard) ends the run there, at once, naming the step.
        ::setenv("VYR_QUIT_AFTER_MS", "900000", 1);
        ::setenv("VYR_SHOTS", dir.c_str(), 1);
        std::ofstream(dir + "/road.txt") << RoadScript(road, m_entry) << "frames 5\nshot shot_end.png\n";
        // CI plays the roads on its optimised client (VYR_ROAD_CLIENT): a road's checks are its pictures
        // and its log, and the sanitizers' own run of the client is the process cases'.
        const char* optimised = std::getenv("VYR_ROAD_CLIENT");
        Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
                "script=" + dir + "/road.txt"},
               optimised ? optimised : "");
        bool seen = true;
        for (const auto& [line, action] : when)
            if ((seen = seen && WaitForText(line, 900)))
                action();
        // A hang guard, many times what a road takes on a slow machine: the road itself waits on the log.
        const bool arrived = seen && WaitForText("VYR shot " + dir + "/shot_end.png", 900);
        client.Signal(SIGTERM);
        Finish();
        peer.Stop();
        m_requests = peer.Requests();
        // For tools/demo/road_times: the road's log, with the times of its waits and of the whole.
        if (const char* times = std::getenv("VYR_ROAD_TIMES"); times && *times) {
            const fs::path kept = fs::path(times) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
            // The folder first: on a fresh one the log would have nowhere to go.
            fs::create_directories(kept);
            std::ofstream(kept.string() + ".txt") << Output();
            // And its pictures with their texts' layouts, to hold one run's against another's.
            for (const auto& f : fs::directory_iterator(dir))
                if (f.path().extension() == ".png" ||
                    (f.path().extension() == ".txt" && f.path().filename().string().starts_with("shot")))
                    fs::copy_file(f.path(), kept / f.path().filename(), fs::copy_options::overwrite_existing);
        }
        EXPECT_TRUE(arrived) << Output();
        NoMissingDataWarnings();
        NoOverlappingTextsNorFlatFaces();
        NoDurabilityAboveItsMost();
        return arrived;
    }
    // In every picture the road took, by the layout written beside it: no two texts of the shown windows
    // cover each other, no window's panel cuts another's text, and no button or icon shows a flat block
    // where it should say what it does.
    void NoOverlappingTextsNorFlatFaces()
    {
        for (const auto& f : fs::directory_iterator(dir)) {
            const std::string layout = gui::CTextLayout::PathBeside(f.path().string());
            if (f.path().extension() != ".png" || !fs::exists(layout))
                continue;
            const std::string png = f.path().filename().string();
            const std::vector<gui::CTextLayout::SLine> lines = gui::CTextLayout::Read(layout);
            for (const gui::CTextLayout::SOverlap& o : gui::CTextLayout::Overlaps(lines))
                ADD_FAILURE() << png << ": " << BoxText(o.a) << " and " << BoxText(o.b) << " overlap by " << o.width << " x "
                              << o.height;
            const PngPicture picture(f.path().string());
            for (const gui::CTextLayout::SLine& face :
                 gui::CTextLayout::FlatFaces(lines, picture.rgb.data(), picture.w, picture.h, 3))
                ADD_FAILURE() << png << ": " << BoxText(face) << " is a flat block";
        }
    }
    // Where the picture's layout puts the texts of a window, those of its boxes that start with `box`: the
    // rectangle round them all, empty when there are none.
    static CRectangle TextsRect(const std::string& png, const std::string& window, const std::string& box = "")
    {
        CRectangle all;
        bool any = false;
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(png)))
            if (l.window == window && l.box.starts_with(box) && !l.text.empty()) {
                all = any ? CRectangle(std::min(all.left, l.rect.left), std::min(all.top, l.rect.top),
                                       std::max(all.right, l.rect.right), std::max(all.bottom, l.rect.bottom))
                          : l.rect;
                any = true;
            }
        return all;
    }
    // How plainly a text the layout beside a picture places stands from its ground (PngPicture::Contrast),
    // for its first drawn line of that text (in `window` when one is named: the chat repeats many a notice);
    // -1 (and the case's failure) where the picture shows no such text.
    int ContrastOf(const std::string& picture, const std::string& text, const std::string& window = "")
    {
        const std::string png = dir + "/" + picture;
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(png)))
            if (l.line >= 0 && l.text == text && (window.empty() || l.window == window))
                return PngPicture(png).Contrast(l.rect.left, l.rect.top, l.rect.right, l.rect.bottom);
        ADD_FAILURE() << picture << " shows no \"" << text << "\"";
        return -1;
    }
    // Each of the characters named ("avatar", "monster 0x62", "pet 0x63"...) stands in its body where the
    // picture's log puts its feet, and in view.
    void ExpectBodiesIn(const std::string& picture, const std::vector<std::string>& who)
    {
        for (const std::string& w : who) {
            const std::optional<SInScreen> at = OnScreen(Output(), dir, picture, w);
            if (!at || at->sx < 0 || at->sy < 0) {
                ADD_FAILURE() << picture << ": " << w << " is not in view";
                continue;
            }
            road_bodies::ExpectBodyAbove(dir + "/" + picture, at->sx, at->sy, w, SerialOf(w));
        }
    }
    // The plate's serial of "monster 0x62"; none for the avatar.
    static std::string SerialOf(const std::string& who)
    {
        const std::size_t space = who.find(' ');
        return space == std::string::npos ? "" : who.substr(space + 1);
    }
    // No item's information shows more durability left than it can hold ("Durabilidad 100 / 10").
    void NoDurabilityAboveItsMost()
    {
        for (const auto& f : fs::directory_iterator(dir)) {
            const std::string layout = gui::CTextLayout::PathBeside(f.path().string());
            if (f.path().extension() != ".png" || !fs::exists(layout))
                continue;
            for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(layout)) {
                unsigned left = 0, most = 0;
                if (std::sscanf(l.text.c_str(), "Durabilidad %u / %u", &left, &most) == 2) {
                    EXPECT_LE(left, most) << f.path().filename().string() << ": " << BoxText(l);
                }
            }
        }
    }
    static std::string BoxText(const gui::CTextLayout::SLine& l)
    {
        return l.window + ":" + l.box + " \"" + l.text + "\" (" + std::to_string(l.rect.left) + "," +
               std::to_string(l.rect.top) + ")-(" + std::to_string(l.rect.right) + "," + std::to_string(l.rect.bottom) +
               ")";
    }
    // What the demo writes is found: the road's log has no warning of a missing one of these.
    void NoMissingDataWarnings()
    {
        static const char* const kMissing[] = {
            "Load texture: qirna_",                         // the touch windows' panels, cards, slots, tabs and buttons
            "Load texture: icon\\objeto_",                  // the items' pictures
            "Load texture: icon\\reward_",                  // the rewards'
            "Load texture: icon\\minimapMask",              // the minimap's round mask
            "Load texture: minimap\\",                      // its tiles and the maps
            "Load texture: Pc",                             // the damage and healing digits over the avatar
            "Load texture: Mob",                            // and over a monster
            "Load texture: demo_fx_",                       // the start's burning mark
            "Load texture: login.png",                      // the login screen's picture
            "flash: sin cuadros para flash\\Loading_",      // the loading screen's movies
            "flash: sin cuadros para flash\\VYR_Tutorial_", // and the tutorial's
            "flash: sin cuadros para flash\\Quest_",        // the quest's notices
            "find not(GME_",                                // the effects the client plays at a point
            "Find not animation",                           // the figures' animations
            "gui\\MsgBox.rsr",                              // the message box's page
            "Load texture: shadow.dds",                     // the characters' shadow
            "Load texture: icon\\DEF_QEL_ICO",              // the icon shown for a missing one
            "Load texture: icon\\I_SYS_Kolda",              // the money's
            "Load texture: icon\\Pet_",                     // the pets'
            "Load texture: warfog\\",                       // the world map's war fog
            "Load texture: EmblemA_",                       // the guild emblem's parts under the name plates
            "find not(I_DRP_",                              // a dropped item's appearance
            "Load texture: illust\\",                       // a speaker's picture
            "Load texture: icon\\ path",                    // an icon without a name
            "gui\\PetSkillBar.frm",                         // the pet's skill bar page
            "Must have the next container",                 // a trigger of the demo's that a road starts
            "The trigger running error",                    // and what it ends in
            "Not exist NPC job name",                       // an NPC's job
            "Failed to add '",                              // an option a page gives a component that has none
            "Load texture: icon\\i_lot_blu",                // the lock over a sealed item
            "flash: sin cuadros para flash\\ItemSeal_",     // the sealing's flash
            "flash: sin cuadros para flash\\Mix_Level_Up",  // a crafting rise, which entering the world is not
        };
        std::istringstream log(ReadFile(Data() + "/vyrlog.txt"));
        for (std::string line; std::getline(log, line);)
            if (line.find("[WARNING]") != std::string::npos) {
                for (const char* missing : kMissing)
                    EXPECT_EQ(line.find(missing), std::string::npos) << line;
            }
    }
    // A failed road leaves the client's log and the requests the servers read beside its pictures.
    void TearDown() override
    {
        if (HasFailure()) {
            const fs::path kept = fs::path(VYR_BUILD_DIR) / "tests" / "failures" /
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
            fs::create_directories(kept);
            std::ofstream(kept / "output.txt") << Output();
            std::ofstream requests(kept / "requests.txt");
            for (const std::string& line : m_requests)
                requests << line << "\n";
        }
        VyrClientProcess::TearDown();
    }
    std::vector<std::string> m_requests;
    // The whole demo's size: a 1920 x 1080 screen, so a 1280 x 720 window by the display rule, the size the
    // touch layouts are made for; the road in at that size's points.
    void AtTheDemosSize()
    {
        m_screen = "1920x1080";
        m_entry = "entry_1280x720";
        m_width = 1280;
        m_height = 720;
    }
    // The road into the world, as the window's size places its screens; the screen named to the client, or
    // none for the headless 1024 x 768 window.
    std::string m_entry = "entry";
    std::string m_screen;
    // The window that screen gives.
    int m_width = 1024, m_height = 768;
};

} // namespace vyr_roads

using vyr_roads::DemoRoads;
using vyr_roads::ColoursInTheMiddle;
using vyr_roads::ConfirmedStepsOf;
using vyr_roads::AvatarAt;
using vyr_roads::ConfirmedSteps;
using vyr_roads::Shaded;
