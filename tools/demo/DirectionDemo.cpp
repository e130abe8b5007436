// The demo scene: a camera pan written with the direction spline writer,
// and the script that plays it with a monster that walks into view, a fade
// and the acknowledgement; the script also darkens the world at night and
// shows the tournament final's award screen at its awarding.
#include "tools/demo/DirectionDemo.h"

#include "tools/property/DirectionSplineWriter.h"

#include <filesystem>
#include <fstream>

namespace vyr_demo {

namespace fs = std::filesystem;

namespace {

constexpr int kPoints = 13;
constexpr float kTimeByPoint = 0.3f;

vyr_property::DirectionSpline Pan()
{
    vyr_property::DirectionSpline s;
    s.name = kSplineDemo;
    s.totalTime = kTimeByPoint * (kPoints - 1);
    s.perSegment = 1;
    s.radius = kSplineUntilX - kSplineFromX;
    for (int i = 0; i < kPoints; ++i) {
        const float x = kSplineFromX + (kSplineUntilX - kSplineFromX) * static_cast<float>(i) / (kPoints - 1);
        s.controls.push_back({x, 0, 0, 0, 0, 0, kTimeByPoint});
        s.curve.push_back({x, 0, 0, 0, 0, 0, 1, kTimeByPoint});
    }
    return s;
}

// The rank battle's arena: behind the fighter and above, the camera comes down to its shoulder in two
// seconds, looking the way the fighter faces.
vyr_property::DirectionSpline Arena()
{
    vyr_property::DirectionSpline s;
    s.name = kSplineArena;
    constexpr int kSteps = 5;
    constexpr float kStep = 0.5f;
    s.totalTime = kStep * (kSteps - 1);
    s.perSegment = 1;
    for (int i = 0; i < kSteps; ++i) {
        const float t = static_cast<float>(i) / (kSteps - 1);
        const float up = 6.0f - 3.5f * t, back = -12.0f + 6.0f * t;
        s.controls.push_back({0, up, back, 0, 0, 0, kStep});
        s.curve.push_back({0, up, back, 0, 0, 0, 1, kStep});
    }
    return s;
}

// The scene: the camera pans while the monster is made and walks towards
// it; then the screen fades out and in, and the server hears the scene was played.
constexpr const char* kScript = R"(-- The demo's direction plays.
function Demo_Directo()
    LuaGlue_BeginCinematic(0, 0)
    LuaGlue_BeignCinematicLayer()
    LuaGlue_BeignCinematicGroup()
    LuaGlue_CNViewShow(0)
    LuaGlue_AddCNCameraSplineSelf(0, 4, -14, 0, 0, 0, 'Demo_Camara', 0)
    LuaGlue_EndCinematicGroup()
    LuaGlue_BeignCinematicGroup()
    local monstruo = LuaGlue_AddCNMobCreate(1, 2, 0, 6, 180, 0)
    LuaGlue_AddCNSobMove(monstruo, 0, 0, 2, 0)
    LuaGlue_EndCinematicGroup()
    LuaGlue_BeignCinematicGroup()
    LuaGlue_CNBalloon(monstruo, 1, 0, 1, 2.0, 0.5)
    LuaGlue_EndCinematicGroup()
    LuaGlue_EndCinematicLayer()
    LuaGlue_BeignCinematicLayer()
    LuaGlue_BeignCinematicGroup()
    LuaGlue_CNViewHide(0)
    LuaGlue_AddCNFadeOut(0.5, 0, 0, 0, 0)
    LuaGlue_AddCNFadeIn(0.5, 0, 0, 0, 0)
    LuaGlue_AddCNCinematicServerAck()
    LuaGlue_EndCinematicGroup()
    LuaGlue_EndCinematicLayer()
    LuaGlue_EndCinematic()
end

-- The tournament final's awarding: the award screen for three seconds.
function Oskaru_AwardingPrizes()
    LuaGlue_BeginCinematic(0, 0)
    LuaGlue_BeignCinematicLayer()
    LuaGlue_BeignCinematicGroup()
    LuaGlue_AddCNGuiCommand('AwardInfoGui', 1, 0)
    LuaGlue_AddCNPause(3)
    LuaGlue_EndCinematicGroup()
    LuaGlue_EndCinematicLayer()
    LuaGlue_EndCinematic()
end

-- A knock-out, which the crowd's direction plays after a fall: the demo's crowd has no scene of its own for it.
function Oskaru_KO()
end

-- When the server switches the night on, the world darkens to 100 in two seconds.
function Demo_Noche()
    LuaGlue_AddDNNode(0, 2, 0, 100, 1)
end
LuaGlue_RegisterDjinnDNEnter('Demo_Noche')
)";

} // namespace

bool WriteAddressDemo(const std::string& folder)
{
    const fs::path root(folder);
    fs::create_directories(root / "property");
    fs::create_directories(root / "script");
    std::ofstream(root / "script" / "sl.lua", std::ios::binary) << kScript;
    return vyr_property::CDirectionSplineWriter::WriteFile((root / "property" / "direct.dsf").string(), 0,
                                                           {Pan(), Arena()}) &&
           fs::exists(root / "script" / "sl.lua");
}

} // namespace vyr_demo
