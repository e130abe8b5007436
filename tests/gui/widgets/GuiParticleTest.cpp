// The 2-D particle script, its systems and the particle box: reading a fixture
// script, emission, ageing, affectors, paths and the box's placement.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "gui/widgets/CBoxEmitter.h"
#include "gui/core/CComponentTokenizer.h"
#include "gui/widgets/CParticleBox.h"
#include "gui/widgets/CParticleBox_Generic.h"
#include "gui/widgets/CParticleDoc.h"
#include "gui/widgets/CParticleEmitter.h"
#include "gui/widgets/CParticlePath.h"
#include "gui/widgets/CParticleSystem.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/ParticleScriptWriter.h"

namespace {
using vyr_guiscript::ParticleScriptWriter;

// Drives the particle code from script text to moving particles: documents are read from files or
// from a loader function, systems are built by hand or by a particle box, and time is passed in
// through Update. This fixture script mixes ordinary entries with awkward ones, such as stray
// spaces, a trailing comment, an unknown affector, an overlong name and a repeated group. Births,
// ages and path positions follow from the seconds given, so most expectations can be worked out by
// hand. The document is a single shared instance, so a test loads its own script before reading
// from it.
ParticleScriptWriter ParticleFixture()
{
    ParticleScriptWriter w;
    w.Comment("effects of the bags").Group("ItemEffect");
    w.Particle("spark").Key("particle_life", "2").Key("particle_limit", "50");
    w.Emitter("point").Key("position", "( 1.5 , 2 )").Key("emissivity", "10").Key("life", "(1,2) // seconds");
    w.Key("surface_name", std::string(32, 'n')).Key("surface_file", "VYR_2DParticle.srf");
    w.Affector("wind").Key("velocity", "5");
    w.Affector("color").Key("alpha", "0");
    w.Line("[particle  fire ball ]").Key("particle_limit", "7");
    w.Particle("glow").Emitter("box").Key("width", "4");
    w.Path().Key("path_ctrlnum", "3").Key("path_ctrlpoint", "(0,0,0)(10,0,1)(10,10,2)");
    w.Group("ItemEffect").Particle("hidden");
    w.Group("Other").Particle("x").Line("path_type=1");
    return w;
}

TEST(GuiParticleDoc, FixtureGroupsParticlesAndValues)
{
    TempFolder folder("vyr_gui_particle_");
    ASSERT_TRUE(ParticleFixture().Write("gui/particle/VYR_2DParticle.2ps"));
    gui::CParticleDoc* doc = gui::CParticleDoc::GetInstance();
    ASSERT_TRUE(doc->Load(".\\gui\\particle\\VYR_2DParticle.2ps"));
    gui::CParticleGroup* group = doc->GetParticleGroup("ItemEffect");
    ASSERT_NE(group, nullptr);
    std::vector<std::string> names;
    for (gui::CParticleItem* p = group->GetFirstParticle(); p; p = group->GetNextParticle())
        names.push_back(p->GetName());
    // The particles come in name order, not file order. The spaces inside "fire ball" are dropped,
    // and "hidden" is absent because a second group of the same name adds nothing to the first.
    EXPECT_EQ(names, (std::vector<std::string>{"fireball", "glow", "spark"}));
    // Group names are matched with their case.
    EXPECT_EQ(doc->GetParticleGroup("itemeffect"), nullptr);
    ASSERT_NE(doc->GetParticleGroup("Other"), nullptr);

    gui::CParticleItem* spark = group->GetFirstParticle();
    // The group keeps the reading position itself, so GetFirstParticle must come first to rewind
    // it; "spark" is third in name order and takes two steps more.
    spark = group->GetNextParticle();
    spark = group->GetNextParticle();
    const gui::CValueItem& emitter = *spark->GetValueItem(gui::CParticleItem::ITEM_EMITTER);
    EXPECT_EQ(emitter.GetName(), "point");
    // Starting from -1 shows that both coordinates were really written.
    RwV2d position{-1, -1};
    EXPECT_EQ(emitter.GetValue("position", position), 1);
    EXPECT_FLOAT_EQ(position.x, 1.5f);
    EXPECT_FLOAT_EQ(position.y, 2.0f);
    float lo = 0, hi = 0;
    emitter.GetValue("life", lo, hi);
    EXPECT_FLOAT_EQ(lo, 1.0f);
    EXPECT_FLOAT_EQ(hi, 2.0f);
    // "wind" is no known affector and opens no section, so its velocity lands in the emitter
    // section before it. A single number fills both ends of the range.
    emitter.GetValue("velocity", lo, hi);
    EXPECT_FLOAT_EQ(lo, 5.0f);
    EXPECT_FLOAT_EQ(hi, 5.0f);
    char name[32] = {};
    // The name has 32 characters and would need 33 bytes with its terminator. It is refused whole,
    // leaving an empty string and not a cut one.
    EXPECT_EQ(emitter.GetValue("surface_name", name, 32), 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(emitter.GetValue("surface_file", name, 32), 1);
    EXPECT_STREQ(name, "VYR_2DParticle.srf");
    // Only the alpha key was given, so the section holds one value.
    EXPECT_EQ(spark->GetValueItem(gui::CParticleItem::ITEM_COLOR)->GetSize(), 1);
    EXPECT_EQ(spark->GetValueItem(gui::CParticleItem::eItemType(7)), nullptr);
    gui::CParticleItem* glow = group->GetFirstParticle();
    glow = group->GetNextParticle();
    EXPECT_EQ(glow->GetValueItem(gui::CParticleItem::ITEM_EMITTER)->GetName(), "box");
}

// The script text that the loader below serves; an empty string plays the part of a file that is
// not there.
std::string g_ParticleDocPack;
// Stands in for a pack reader. It hands over a fresh new[] block and keeps no pointer to it; when
// there is nothing to serve, the caller's data and size stay untouched.
void ParticleDocPackLoader(const char*, void** data, unsigned int* size)
{
    if (g_ParticleDocPack.empty())
        return;
    char* block = new char[g_ParticleDocPack.size()];
    std::memcpy(block, g_ParticleDocPack.data(), g_ParticleDocPack.size());
    *data = block;
    *size = unsigned(g_ParticleDocPack.size());
}

TEST(GuiParticleDoc, PackLinesStopsAndMissingFiles)
{
    TempFolder folder("vyr_gui_particle_");
    gui::CParticleDoc* doc = gui::CParticleDoc::GetInstance();
    gui::LinkGuiScriptLoad(&ParticleDocPackLoader);
    // A group line without a name stops the reading, so B is never reached, though Load still
    // reports success.
    g_ParticleDocPack = "[group]\n[group B]";
    EXPECT_TRUE(doc->Load("gui\\particle\\VYR_2DParticle.2ps"));
    EXPECT_EQ(doc->GetParticleGroup("B"), nullptr);
    // Mixed line endings and blank lines do not disturb the reading.
    g_ParticleDocPack = "[group A]\r\n\r\n[particle p]\nparticle_limit=3\n";
    EXPECT_TRUE(doc->Load("gui\\particle\\VYR_2DParticle.2ps"));
    ASSERT_NE(doc->GetParticleGroup("A"), nullptr);
    EXPECT_NE(doc->GetParticleGroup("A")->GetFirstParticle(), nullptr);
    g_ParticleDocPack.clear();
    EXPECT_FALSE(doc->Load("gui\\particle\\missing.2ps"));
    // A load that fails leaves the document read before it in place.
    EXPECT_NE(doc->GetParticleGroup("A"), nullptr);
    // The last line has no line feed and must still be read.
    g_ParticleDocPack = "[group Last]\n[particle q]\nparticle_life=4";
    EXPECT_TRUE(doc->Load("x"));
    int limit = 0;
    float life = 0;
    gui::CParticleItem* q = doc->GetParticleGroup("Last")->GetFirstParticle();
    // A missing key returns 0, while a key that is present returns 1.
    EXPECT_EQ(q->GetValueItem(gui::CParticleItem::ITEM_PARTICLE)->GetValue("particle_limit", limit), 0);
    EXPECT_EQ(q->GetValueItem(gui::CParticleItem::ITEM_PARTICLE)->GetValue("particle_life", life), 1);
    EXPECT_FLOAT_EQ(life, 4.0f);
    // Without the linked loader the document looks for a real file again; this one does not exist,
    // and the earlier content stays.
    gui::UnLinkGuiScriptLoad();
    EXPECT_FALSE(doc->Load("absent.2ps"));
    EXPECT_NE(doc->GetParticleGroup("Last"), nullptr);
}

// Builds a system with a point emitter at (5,5) that sends particles to the right at 10 pixels a
// second. Lower and upper bounds are equal, so life, speed, colour and the alpha of 200 do not
// vary between particles.
std::unique_ptr<gui::CParticleSystem> ParticleSystemWith(float emissivity, float life)
{
    CRectangle rect(0, 0, 10, 10);
    auto system = std::make_unique<gui::CParticleSystem>(&rect, nullptr);
    RwV2d direction{1.0f, 0.0f};
    system->AddPointEmitter(5, 5, life, life, 10.0f, 10.0f, emissivity, direction, 0.0f, 0, 0, 1, 1, 255, 255, 255, 255,
                            255, 255, 200, 200, "", "");
    return system;
}

TEST(GuiParticleSystem, EmissionCarriesItsFraction)
{
    auto system = ParticleSystemWith(2.5f, 100.0f);
    system->SetLimit(1000);
    system->SetLife(100.0f);
    system->Play(0);
    std::vector<size_t> births;
    size_t before = 0;
    for (int i = 0; i < 4; ++i) {
        system->Update(1.0f);
        births.push_back(system->GetParticles().size() - before);
        before = system->GetParticles().size();
    }
    // At 2.5 births a second the first step makes 2 and keeps 0.5; the next has 3.0 and makes 3,
    // leaving nothing over, and the pattern repeats.
    EXPECT_EQ(births, (std::vector<size_t>{2, 3, 2, 3}));
}

TEST(GuiParticleSystem, LimitsLivesAndEndOfPlay)
{
    auto none = ParticleSystemWith(10.0f, 5.0f);
    // A limit of 0 means no particles at all, not an unlimited number.
    none->SetLimit(0);
    none->Play(1);
    none->Update(1.0f);
    EXPECT_TRUE(none->GetParticles().empty());

    auto once = ParticleSystemWith(10.0f, 1.0f);
    once->SetLimit(100);
    // With a life of 0 and no looping, the first update still emits 10 * 0.5 = 5 particles; the
    // second ends the play and adds none.
    once->SetLife(0.0f);
    once->Play(0);
    once->Update(0.5f);
    EXPECT_EQ(once->GetParticles().size(), 5u);
    once->Update(0.5f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_EQ(once->GetParticles().size(), 5u);
    // Age equal to the life is still alive; the next step kills after moving.
    once->Update(0.5f);
    EXPECT_EQ(once->GetParticles().size(), 5u);
    // Newborn particles do not age in the update that makes them, so the ages after the later
    // updates are 0.5, 1.0 and 1.01, and only the last exceeds the life of 1.
    once->Update(0.01f);
    EXPECT_TRUE(once->GetParticles().empty());
}

TEST(GuiParticleSystem, LongPausesAreClampedAndBirthsCapped)
{
    auto system = ParticleSystemWith(1e7f, 100.0f);
    // The limit is set far above the cap, so the cap on births per update is what stops the count.
    system->SetLimit(1 << 30);
    system->SetLife(100.0f);
    system->Play(1);
    system->Update(3600.0f);
    EXPECT_EQ(int(system->GetParticles().size()), gui::CParticleEmitter::kMaxBirthsPerUpdate);
    const gui::CParticle& p = system->GetParticles().front();
    system->Update(3600.0f);
    // One clamped second at 10 pixels a second.
    EXPECT_NEAR(p.m_Position.x, 15.0f, 0.01f);
}

TEST(GuiParticleSystem, BoxBirthsCoverTheirRectangle)
{
    CRectangle rect(0, 0, 10, 10);
    gui::CParticleSystem system(&rect, nullptr);
    RwV2d direction{0.0f, 0.0f};
    system.AddBoxEmitter(10, 20, 10, 10, 9, 9, 0, 0, 0, direction, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, "", "");
    // The emissivity is 0, so the particles come only from this direct call.
    system.GetEmitter()->AddParticle(2000);
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (const gui::CParticle& p : system.GetParticles()) {
        minX = std::min(minX, int(p.m_Position.x));
        maxX = std::max(maxX, int(p.m_Position.x));
        minY = std::min(minY, int(p.m_Position.y));
        maxY = std::max(maxY, int(p.m_Position.y));
    }
    EXPECT_EQ(minX, 10);
    // 10 + 10 is itself reached, so a birth can fall on the right and bottom edges as well as on
    // the left and top ones.
    EXPECT_EQ(maxX, 20);
    EXPECT_EQ(minY, 20);
    EXPECT_EQ(maxY, 30);
}

TEST(GuiParticleSystem, GravityAndColourFade)
{
    auto system = ParticleSystemWith(1.0f, 2.0f);
    // The direction has length 2, yet the speed gained in one second is 10 and not 20: gravity
    // uses only the direction and takes its strength from the second argument.
    RwV2d down{0.0f, 2.0f};
    system->AddGravityAffector(down, 10.0f);
    // Only the last argument is set, so alpha alone fades. One second into a life of 2 it is
    // halfway from 200 to 0, which is 100, while red stays at 255.
    system->AddColorAffector(0, 0, 0, 0, 0, 0, 0, 1);
    system->GetEmitter()->AddParticle(1);
    system->Update(1.0f);
    const gui::CParticle& p = system->GetParticles().front();
    EXPECT_FLOAT_EQ(p.m_Velocity.y, 10.0f);
    EXPECT_EQ(p.m_Surface.m_DrawShot.uAlpha, 100);
    EXPECT_EQ(p.m_Surface.m_DrawShot.uRed, 255);
}

TEST(GuiParticleSystem, SpreadTurnsAroundTheDirectionAndItsLengthScalesTheSpeed)
{
    CRectangle rect(0, 0, 10, 10);
    gui::CParticleSystem system(&rect, nullptr);
    // Unlike the gravity vector, the emit direction is not brought to length 1: a length of 2
    // times the speed of 10 gives 20.
    RwV2d direction{2.0f, 0.0f};
    system.AddPointEmitter(0, 0, 9, 9, 10, 10, 0, direction, 90.0f, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, "", "");
    system.GetEmitter()->AddParticle(500);
    float least = 180.0f, most = -180.0f;
    for (const gui::CParticle& p : system.GetParticles()) {
        const float degrees = std::atan2(p.m_Velocity.y, p.m_Velocity.x) * 57.29578f;
        least = std::min(least, degrees);
        most = std::max(most, degrees);
        EXPECT_NEAR(std::hypot(p.m_Velocity.x, p.m_Velocity.y), 20.0f, 0.001f) << "a direction of length 2";
    }
    // The 90 degrees are the whole spread, 45 to each side of the direction; the small excess
    // allows for rounding.
    EXPECT_GE(least, -45.001f);
    EXPECT_LE(most, 45.001f);
    EXPECT_LT(least, -40.0f) << "the whole spread is used";
    EXPECT_GT(most, 40.0f);
}

TEST(GuiParticleSystem, ALoopingPathRepeatsAndFollowsTheOrigin)
{
    CRectangle rect(100, 50, 110, 60);
    gui::CParticleSystem system(&rect, nullptr);
    RwV2d direction{1.0f, 0.0f};
    system.AddPointEmitter(0, 0, 9, 9, 10, 10, 0, direction, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, "", "");
    // Each point is x, y and a time in seconds, so the path runs from the origin to (40,20) in 4
    // seconds.
    gui::SCtrlPoint points[2] = {{0, 0, 0}, {40, 20, 4}};
    gui::SPathInfo info;
    info.nType = 0;
    info.nCtrlNum = 2;
    info.nCurveSubNum = 4;
    system.AddPath(info, points, 2);
    system.Play(1);
    // The first update counts from 0; each later one adds a second.
    const int expect[6][2] = {{100, 50}, {110, 55}, {120, 60}, {130, 65}, {100, 50}, {110, 55}};
    for (const auto& at : expect) {
        system.Update(1.0f);
        EXPECT_EQ(system.GetEmitter()->m_nX, at[0]);
        EXPECT_EQ(system.GetEmitter()->m_nY, at[1]);
    }
    // Moving the system puts the emitter on the new corner at once but does not rewind the path;
    // the next update reads 6 seconds, 2 into the second round.
    system.SetPosition(0, 0);
    EXPECT_EQ(system.GetEmitter()->m_nX, 0);
    EXPECT_EQ(system.GetEmitter()->m_nY, 0);
    system.Update(1.0f);
    EXPECT_EQ(system.GetEmitter()->m_nX, 20) << "6 s into a 4 s loop, from the new origin";
    EXPECT_EQ(system.GetEmitter()->m_nY, 10);
}

TEST(GuiParticlePath, StraightAndSplineSamples)
{
    gui::SCtrlPoint points[3] = {{0, 0, 0}, {10, 0, 1}, {10, 10, 3}};
    gui::SPathInfo info;
    info.nType = 0;
    info.nCtrlNum = 3;
    info.nCurveSubNum = 2;
    gui::CParticlePath straight;
    straight.SetPath(info, points, 3);
    const auto& s = straight.GetSamples();
    // Two stretches of two pieces each, plus the end point: 2 * 2 + 1.
    ASSERT_EQ(s.size(), 5u);
    // The times are divided like the places: halfway between seconds 1 and 3 the sample stands at
    // (10,5) with time 2.
    const float expect[5][3] = {{0, 0, 0}, {5, 0, 0.5f}, {10, 0, 1}, {10, 5, 2}, {10, 10, 3}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(s[size_t(i)].x, expect[i][0]);
        EXPECT_FLOAT_EQ(s[size_t(i)].y, expect[i][1]);
        EXPECT_FLOAT_EQ(s[size_t(i)].t, expect[i][2]);
    }
    info.nType = 1;
    info.nCurveSubNum = 4;
    gui::CParticlePath spline;
    spline.SetPath(info, points, 3);
    ASSERT_EQ(spline.GetSamples().size(), 9u);
    // Indices beyond either end repeat the end point, which gives the first and last stretch the
    // neighbours that the spline needs.
    auto P = [&](int j) { return points[std::clamp(j, 0, 2)]; };
    size_t index = 0;
    for (int i = -1; i <= 0; ++i)
        for (int k = 0; k < 4; ++k, ++index) {
            const float u = float(k) / 4.0f;
            // Catmull-Rom weights, worked out here apart from the path's own code. At u = 0 they
            // are 0, 1, 0, 0, so the curve passes through each control point.
            const float w[4] = {0.5f * (-u * u * u + 2 * u * u - u), 0.5f * (3 * u * u * u - 5 * u * u + 2),
                                0.5f * (-3 * u * u * u + 4 * u * u + u), 0.5f * (u * u * u - u * u)};
            const gui::SCtrlPoint q[4] = {P(std::max(i, 0)), P(i + 1), P(i + 2), P(i + 3)};
            const float x = w[0] * q[0].x + w[1] * q[1].x + w[2] * q[2].x + w[3] * q[3].x;
            const float y = w[0] * q[0].y + w[1] * q[1].y + w[2] * q[2].y + w[3] * q[3].y;
            EXPECT_FLOAT_EQ(spline.GetSamples()[index].x, x) << index;
            EXPECT_FLOAT_EQ(spline.GetSamples()[index].y, y) << index;
        }
    // The loop stops short of the end of the last stretch, so the closing sample is checked by
    // itself; it is the last control point.
    EXPECT_FLOAT_EQ(spline.GetSamples().back().x, 10.0f);
    EXPECT_FLOAT_EQ(spline.GetSamples().back().y, 10.0f);
}

TEST(GuiParticlePath, CountsFromTheFileAreBoundedAndLoopsOfNoLengthStayPut)
{
    std::vector<gui::SCtrlPoint> points(3, gui::SCtrlPoint{1, 2, 0});
    points[2].t = 4;
    gui::SPathInfo info;
    // The info claims 1000 points where 3 are passed, and over a billion pieces for each stretch.
    // The path keeps the 3 points and holds the pieces to kMaxCurveSub.
    info.nCtrlNum = 1000;
    info.nCurveSubNum = 1 << 30;
    gui::CParticlePath path;
    path.SetPath(info, points.data(), int(points.size()));
    EXPECT_EQ(path.m_Points.size(), 3u);
    EXPECT_EQ(path.GetSamples().size(), size_t(2 * gui::CParticlePath::kMaxCurveSub + 1));
    RwV2d at{-7, -7};
    EXPECT_TRUE(path.FrameMove(5.0f, &at, 1));

    // Both points have time 0, so the loop has no length to wrap by: FrameMove returns false and
    // leaves the position as it was.
    gui::SCtrlPoint still[2] = {{0, 0, 0}, {10, 0, 0}};
    info.nCtrlNum = 2;
    info.nCurveSubNum = 1;
    path.SetPath(info, still, 2);
    at = {-7, -7};
    EXPECT_FALSE(path.FrameMove(1.0f, &at, 1));
    EXPECT_FLOAT_EQ(at.x, -7.0f);

    gui::SCtrlPoint loop[2] = {{0, 0, 0}, {40, 0, 4}};
    path.SetPath(info, loop, 2);
    // 5 seconds into a loop of 4 is 1 second, a quarter of the way to x = 40.
    EXPECT_TRUE(path.FrameMove(5.0f, &at, 1));
    EXPECT_FLOAT_EQ(at.x, 10.0f);
}

TEST(GuiParticleBox, BuildsSystemsInNameOrderAtItsCorner)
{
    TempFolder folder("vyr_gui_particle_");
    ParticleScriptWriter w;
    w.Group("CreateItemEffect");
    w.Particle("spark").Key("particle_life", "2").Key("particle_limit", "10");
    w.Emitter("point").Key("position", "(3,4)").Key("emissivity", "4").Key("life", "(5,5)");
    w.Particle("glow")
        .Key("particle_life", "5")
        .Key("particle_limit", "10")
        .Emitter("box")
        .Key("emissivity", "1")
        .Key("life", "(5,5)");
    // The path belongs to "glow", the particle opened last; "spark" has none and stays at its
    // point.
    w.Path().Key("path_ctrlnum", "2").Key("path_ctrlpoint", "(0,0,0)(20,0,2)");
    ASSERT_TRUE(w.Write("fx.2ps"));
    ASSERT_TRUE(gui::CParticleDoc::GetInstance()->Load("fx.2ps"));
    gui::CComponent root(nullptr, nullptr);
    auto* box = new gui::CParticleBox(&root, nullptr);
    box->SetPosition(CRectangle(100, 50, 140, 90));
    // A particle box starts out disabled as a component, yet Play and Update below work on it all
    // the same.
    EXPECT_FALSE(box->IsEnabled());
    box->Load("CreateItemEffect");
    const auto& systems = box->GetImpl()->GetSystems();
    ASSERT_EQ(systems.size(), 2u);
    // The systems are in name order, so "glow" is first although the script writes "spark" first.
    gui::CParticleEmitter* glow = systems.front()->GetEmitter();
    gui::CParticleEmitter* spark = systems.back()->GetEmitter();
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(spark, nullptr);
    // The script gives the box emitter no width, and 10 is the default. The cast relies on "glow"
    // being a box emitter.
    EXPECT_EQ(static_cast<gui::CBoxEmitter*>(glow)->m_nWidth, 10);
    // The box's corner (100,50) plus the scripted position (3,4).
    EXPECT_EQ(spark->m_nX, 103);
    EXPECT_EQ(spark->m_nY, 54);
    box->Play(0);
    box->Update(1.0f);
    box->Update(1.0f);
    // The first update puts the path at 0 seconds and the second at 1, halfway along its 20
    // pixels.
    EXPECT_EQ(glow->m_nX, 110);
    box->Update(1.0f);
    EXPECT_TRUE(systems.back()->IsPlaying());
    box->Update(1.0f);
    // "spark" has a life of 2 and still plays after the third update, but not after the fourth.
    // Its particles live for 5 seconds and so outlast the play.
    EXPECT_FALSE(systems.back()->IsPlaying());
    const size_t alive = systems.back()->GetParticles().size();
    EXPECT_GT(alive, 0u);
    box->SetPosition(CRectangle(0, 0, 40, 40));
    // After a move the emitter stands on the new corner itself, without the scripted offset of 3.
    EXPECT_EQ(spark->m_nX, 0);
    // Loading the same group again builds new systems, so the particles still alive are gone.
    box->Load("CreateItemEffect");
    EXPECT_TRUE(box->GetImpl()->GetSystems().back()->GetParticles().empty());
    // An unknown group name leaves the box with no systems and not with the earlier ones.
    box->Load("nothing");
    EXPECT_TRUE(box->GetImpl()->GetSystems().empty());
}
} // namespace
