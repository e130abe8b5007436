// The effect files as the effect tools wrote them: every part's header and a
// line burst's blocks across the versions that changed them, the paths and
// their poses, damaged files; and the line burst an effect plays from them.
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RpAtomic.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/effects/QelEffectSplinePath.h"
#include "presentation/effects/QelEffectSystemFreeList.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/CQelPostEffectCamera.h"
#include "presentation/effects/instances/QelInstanceBeamSystem.h"
#include "presentation/effects/QelEffectVector.h"
#include "presentation/effects/instances/QelInstanceHurricaneSystem.h"
#include "presentation/effects/instances/QelInstanceLightningSystem.h"
#include "presentation/effects/instances/QelInstanceLineSystem.h"
#include "presentation/effects/instances/QelInstanceParticleSystem.h"
#include "presentation/effects/instances/QelInstancePostEffectSystem.h"
#include "presentation/effects/records/QelResourcePostEffectSystem.h"
#include "presentation/effects/records/QelResourceEffect.h"
#include "presentation/effects/records/QelResourceBeamSystem.h"
#include "presentation/effects/records/QelResourceHurricaneSystem.h"
#include "presentation/effects/records/QelResourceDecalSystem.h"
#include "presentation/effects/records/QelResourceLightningSystem.h"
#include "presentation/effects/records/QelResourceLineSystem.h"
#include "presentation/effects/records/QelResourceMeshSystem.h"
#include "presentation/effects/records/QelResourceParticleSystem.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/presentation/FigureWorld.h"
#include "tests/support/TempFolder.h"
#include "tools/property/EffectFileWriter.h"
#include "tests/support/VyrTestPaths.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

using vyr_property::Bytes;
using vyr_property::CEffectFileWriter;
using vyr_property::EffectLines;
using vyr_property::EffectPart;
using vyr_property::EffectPartHeader;
using vyr_property::EffectPath;
using vyr_property::EffectSpec;

// Writes effect files with CEffectFileWriter, loads them through CQelPLPropertyContainer and
// checks the records that come out, then plays such records through CQelInstanceEffect. The
// EffectFile tests cover reading: versions, damage, reports and records that cross a read window.
// The LineBurst tests build a definition in memory or from a file, give it to an effect with
// SetProperty, step it with Update and inspect its systems. Definitions are held by the container
// or the fixture, so an effect is destroyed before whatever owns its definition.
class EffectFile : public ::testing::Test
{
protected:
    void TearDown() override { container.Destroy(); }
    // Overwrites one and the same file on each call. The stream is a temporary that closes at the
    // end of its statement, so the bytes are on disk before the container opens them. The
    // container is not emptied here; a test that loads several files calls Destroy in between.
    int Load(const Bytes& bytes)
    {
        const std::string path = (folder.Path() / "test.eff").string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return container.LoadEffect(path.c_str());
    }
    // Gives null for a property of another type as well as for a name that is not there, since
    // dynamic_cast passes a null pointer on.
    const CQelResourceEffect* Effect(const char* name)
    {
        return dynamic_cast<const CQelResourceEffect*>(container.GetProperty(PLENTITY_EFFECT, name));
    }

    TempFolder folder{"vyr_effect_file_"};
    CQelPLPropertyContainer container;
};

// One effect with a single part of kind 9 named sparks. The version must be the one later given to
// File, because it decides how the part's record is laid out. The fields get values that are easy
// to recognise, so that a reader off by a few bytes fails on one of them; eternity decides whether
// the effect may delete itself.
EffectSpec Burst(std::uint32_t version, const char* name, std::uint32_t eternity)
{
    EffectPartHeader header;
    header.eternity = eternity;
    header.startTime = 0.25f;
    header.lifeTime = 2.5f;
    // Written as 0 on purpose: the reader is expected to give back 1.
    header.alphaBlend = 0;
    header.destBlend = 6;
    header.position = {1.0f, 2.0f, 3.0f};
    header.boundingRadius = 7.0f;
    header.endAction = "Sparks";
    header.textures = {"spark_a", "spark_b"};
    EffectLines lines;
    lines.texture = "streak";
    lines.speed = 12.0f;
    lines.width = 0.5f;
    lines.colour = true;
    lines.startColour = {255, 128, 0, 255};
    lines.sphere = true;
    EffectSpec spec{name};
    spec.parts.push_back(EffectPart{9, "sparks", CEffectFileWriter::Lines(version, header, lines)});
    spec.sound = "hit.wav";
    return spec;
}

// Runs the same burst through five versions and checks fields from the start of the record to the
// sound that follows it. The versions lie on both sides of the layout changes, so 17 still gives
// the default radius of 5 while 19 gives the stored 7.
TEST_F(EffectFile, ALineBurstReadsWholeInEveryVersionThatChangedItsRecord)
{
    struct Case {
        std::uint32_t version;
        float radius;    // stored from version 18 on
        bool sphereRead; // version 3 stores its blocks whatever the flags
    };
    for (const Case& c : {Case{3, 5.0f, false}, Case{17, 5.0f, true}, Case{19, 7.0f, true}, Case{24, 7.0f, true},
                          Case{103, 7.0f, true}}) {
        // The first definition of a name wins, so without this the effects of the previous version
        // would be found again and the new file would go untested.
        container.Destroy();
        // The second effect is a probe for the length read: if the burst took one byte too many or
        // too few, "after" could not be read under its name.
        ASSERT_EQ(Load(CEffectFileWriter::File(c.version, {}, {Burst(c.version, "hit", 0), EffectSpec{"after"}})), 1)
            << c.version;
        const CQelResourceEffect* effect = Effect("hit");
        ASSERT_NE(effect, nullptr) << c.version;
        ASSERT_EQ(effect->m_svResourceSystem.size(), 1u);
        // The part was written as "sparks"; part names are looked up without regard to case,
        // unlike effect names.
        const auto* lines = dynamic_cast<const CQelResourceLineSystem*>(effect->GetResourceSystem("SPARKS"));
        ASSERT_NE(lines, nullptr) << "found whatever the case of its name";
        EXPECT_EQ(lines->GetSystemType(), RESOURCE_SYSTEMTYPE_LINE);
        EXPECT_FLOAT_EQ(lines->m_fStartTime, 0.25f);
        EXPECT_FLOAT_EQ(lines->m_fLifeTime, 2.5f);
        EXPECT_EQ(lines->m_bAlphaBlend, 1u) << "a stored 0 blends all the same";
        EXPECT_EQ(lines->m_nDestBlend, 6u);
        EXPECT_FLOAT_EQ(lines->m_matLocal.pos.z, 3.0f);
        EXPECT_FLOAT_EQ(lines->m_fBoundingSphereRadius, c.radius) << c.version;
        EXPECT_STREQ(lines->m_EndAction->strName, "Sparks");
        ASSERT_EQ(lines->m_MultiTexture.list.size(), 2u);
        EXPECT_EQ(lines->m_MultiTexture.list[1].strTexture, "spark_b");
        EXPECT_EQ(lines->m_strTextureName, "streak");
        EXPECT_FLOAT_EQ(lines->m_EmitterPrtCol.prtStartCol.green, 128.0f);
        EXPECT_FLOAT_EQ(lines->m_EmitterStandard.fVelocity, 12.0f);
        EXPECT_FLOAT_EQ(lines->m_EmitterStandard.vLineSize.x, 0.5f);
        EXPECT_STREQ(effect->m_EffectSound->chSoundFile, "hit.wav");
        // Burst names a sound file but sets no pitch, so this is the default.
        EXPECT_FLOAT_EQ(effect->m_EffectSound->fSoundPitchMax, 1.0f);
        EXPECT_EQ(effect->IsAutoDelete(), 1) << "no part runs for ever";
        EXPECT_NE(Effect("after"), nullptr) << "the next effect starts where this one ended, version " << c.version;
    }
}

// Twelve versions times eight kinds give 96 files, each with one part that carries all the
// optional blocks the writer can produce. The effect behind it shows that the part was read to its
// exact end; the casts below then check the fields whose presence depends on the version.
TEST_F(EffectFile, EveryKindWithEveryOptionalBlockReadsToItsLastByteInEveryVersion)
{
    for (std::uint32_t version : {2u, 3u, 5u, 7u, 8u, 17u, 19u, 20u, 24u, 101u, 102u, 103u}) {
        for (int type : {1, 2, 3, 4, 5, 6, 7, 9}) {
            container.Destroy();
            EffectSpec full{"full"};
            // The 1.5 is a marker value that comes back as the finish time of a mesh and the y
            // offset of a decal.
            full.parts.push_back(EffectPart{type, "Part", CEffectFileWriter::FullPart(version, type, {}, 1.5f)});
            ASSERT_EQ(Load(CEffectFileWriter::File(version, {}, {full, EffectSpec{"after"}})), 1)
                << "kind " << type << ", version " << version;
            const CQelResourceEffect* effect = Effect("full");
            ASSERT_NE(effect, nullptr);
            const CQelResourceComponentSystem* part = effect->GetResourceSystem("part");
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->GetSystemType(), type);
            EXPECT_NE(Effect("after"), nullptr)
                << "the next effect begins where kind " << type << " of version " << version << " ended";
            // The three casts exclude each other in practice, one for each kind with blocks that
            // came in later versions; the other kinds are judged by their type and by the effect
            // that follows.
            if (const auto* particles = dynamic_cast<const CQelResourceParticleSystem*>(part)) {
                EXPECT_EQ(particles->m_strSubSystem, "child");
                EXPECT_EQ(particles->m_EmitterPtList.vecDirection.size(), 2u);
                // Below version 6 a record has no trail and the count stays 0. From then on the
                // stored 1000 is limited to 100. The tested neighbours of the change are versions
                // 5 and 7.
                EXPECT_EQ(particles->m_EmitterTrail.nMaxEdgeCount, version >= 6 ? 100 : 0) << "1000 reads as 100";
                EXPECT_EQ(particles->m_uiDepthBias, version >= 7 ? 3u : 0u);
            }
            if (const auto* mesh = dynamic_cast<const CQelResourceMeshSystem*>(part)) {
                EXPECT_EQ(mesh->m_strUvFile, "ring.uva");
                EXPECT_EQ(mesh->m_EmitterPrtMultiRotate.list.size(), 3u);
                // Version 3 has no finish block for a mesh, so the default of 0.5 remains; version
                // 5 is the first tested one that stores it.
                EXPECT_FLOAT_EQ(mesh->m_EmitterPrtFinish.fFinishTime, version >= 5 ? 1.5f : 0.5f);
            }
            if (const auto* decal = dynamic_cast<const CQelResourceDecalSystem*>(part)) {
                // Version 7 still leaves the default of 0.02, version 8 reads the stored 1.5.
                EXPECT_FLOAT_EQ(decal->m_EmitterStandard.fYOffset, version >= 8 ? 1.5f : 0.02f) << version;
            }
        }
    }
}

// The fields a part keeps, one line in file order, as the plain Python reader prints them.
std::string g(float x)
{
    // Six significant digits hide the noise of widening a float: 0.1f is 0.10000000149 as a double
    // and still prints as 0.1. The Python reader has to print numbers the same way, because whole
    // texts are compared.
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(x));
    return text;
}

std::string Vec(const RwV3d& v)
{
    return g(v.x) + "," + g(v.y) + "," + g(v.z);
}

// Bit 0x2 says that the record holds a colour block. One value from the start colour and one from
// the end colour are enough to show a shifted block.
void Colour(std::ostringstream& out, std::uint32_t flags, const SQelEffectColor& c)
{
    if (flags & 0x2)
        out << " colour=" << g(c.prtStartCol.red) << "," << g(c.prtEndCol.alpha);
}

// A template because the key lists have different element types. The flag bit doubles as the
// label, so three keys under 0x200 print as " keys200=3"; the switch back to decimal is needed
// since the stream would otherwise print the count in hex too.
template <class List>
void Keys(std::ostringstream& out, std::uint32_t flags, std::uint32_t bit, const List& list)
{
    if (flags & bit)
        out << " keys" << std::hex << bit << std::dec << "=" << list.size();
}

// The flag alone does not decide: before version 6 the bit may be set while the record stores no
// trail, so nothing may be printed for it.
void Trail(std::ostringstream& out, std::uint32_t flags, unsigned version, const SQelPrtStdEmitterTrail& trail)
{
    if (version >= 6 && (flags & 0x4000))
        out << " trail=" << trail.nMaxEdgeCount;
}

// Prints the common fields first and then those of the part's own kind, found by dynamic_cast. The
// Python reader must produce the same words in the same order, so a field added, dropped or moved
// here needs the same change there. The version is passed in because the loaded part does not tell
// which blocks its file could hold.
std::string DumpPart(const std::string& effect, const CQelResourceComponentSystem& p, unsigned version)
{
    const std::uint32_t f = p.m_uiDataFlags;
    std::ostringstream out;
    // std::hex stays in force on the stream until std::dec, so the flags are the one number of
    // this line in hex.
    out << "part " << effect << " " << p.GetSystemType() << " " << p.GetSystemName() << " flags=" << std::hex << f
        << std::dec << " sub=" << p.m_bSubSystem << " eternity=" << p.m_bEternity << " start=" << g(p.m_fStartTime)
        << " life=" << g(p.m_fLifeTime) << " path=" << p.m_SplinePathAction->strName
        << " end=" << p.m_EndAction->strName << " textures=";
    for (std::size_t i = 0; i < p.m_MultiTexture.list.size(); ++i)
        out << (i ? "," : "") << p.m_MultiTexture.list[i].strTexture;
    out << " blend=" << p.m_bAlphaBlend << "," << p.m_nSrcBlend << "," << p.m_nDestBlend
        << " pos=" << Vec(p.m_vPosition) << " rot=" << Vec(p.m_vRotate) << " snap=" << p.m_bGroundSnap
        << " offset=" << g(p.m_fGroundOffset) << " radius=" << g(p.m_fBoundingSphereRadius);
    // Shared by the mesh branch and the branch of the vertex systems; it writes through a
    // reference to the same stream.
    auto finish = [&out](const SQelFinishBlock& b) { out << " finish=" << b.uiFinishMode << "," << g(b.fFinishTime); };
    if (const auto* r = dynamic_cast<const CQelResourceParticleSystem*>(&p)) {
        std::int32_t most = 0;
        float gap = 0.0f;
        // The standard block of a particle part is kept as a bare array here, so its particle
        // limit and its gap are copied out from positions 4 and 52. Copying with memcpy avoids
        // reading through a pointer of the wrong type or alignment.
        std::memcpy(&most, r->m_EmitterStandard.data() + 4, 4);
        std::memcpy(&gap, r->m_EmitterStandard.data() + 52, 4);
        out << " shape=" << std::hex << r->m_nEmitterShape << std::dec << " batch=" << r->m_nParticleBatch
            << " child=" << r->m_strSubSystem << " texture=" << r->m_strTextureName << " max=" << most
            << " gap=" << g(gap);
        Colour(out, f, r->m_EmitterPrtCol);
        Keys(out, f, 0x200, r->m_EmitterPrtMultiCol.list);
        Keys(out, f, 0x400, r->m_EmitterPrtMultiTexCoords);
        Keys(out, f, 0x1000, r->m_EmitterPrtMultiSize);
        // The shape selects which emitter block is meaningful: 0x30000 a sphere, 0x20000 a circle,
        // 0x10000 a list of points. For another shape no block is printed.
        if (r->m_nEmitterShape == 0x30000)
            out << " sphere=" << g(r->m_EmitterSphere.fRadius);
        else if (r->m_nEmitterShape == 0x20000)
            out << " circle=" << g(r->m_EmitterCircle.fRadius);
        else if (r->m_nEmitterShape == 0x10000)
            out << " points=" << r->m_EmitterPtList.vecPoint.size();
        Trail(out, f, version, r->m_EmitterTrail);
        // As with the trail, the bit counts from a certain version on, here version 7.
        if (version >= 7 && (f & 0x800000))
            out << " bias=" << r->m_uiDepthBias;
    } else if (const auto* m = dynamic_cast<const CQelResourceMeshSystem*>(&p)) {
        // The colour channels are bytes, which a stream would print as characters; int{} makes
        // them numbers.
        out << " model=" << m->m_strMeshFile << " anim=" << m->m_strAniFile << " uv=" << m->m_strUvFile
            << " scale=" << Vec(m->m_vMeshScale) << " rgba=" << int{m->m_rgbMeshColor.red} << ","
            << int{m->m_rgbMeshColor.green} << "," << int{m->m_rgbMeshColor.blue} << "," << int{m->m_rgbMeshColor.alpha}
            << " spin=" << Vec(m->m_vRotateSpeed) << " depth=" << m->m_bDepthWrite;
        Colour(out, f, m->m_EmitterPrtCol);
        Keys(out, f, 0x200, m->m_EmitterPrtMultiCol.list);
        Keys(out, f, 0x1000, m->m_EmitterPrtMultiSize.list);
        Keys(out, f, 0x2000, m->m_EmitterPrtMultiRotate.list);
        // A mesh stores its finish block from version 5 on, while the vertex systems below print
        // theirs on the flag alone.
        if (version >= 5 && (f & 0x40000000))
            finish(m->m_EmitterPrtFinish);
        Trail(out, f, version, m->m_EmitterTrail);
    } else if (const auto* post = dynamic_cast<const CQelResourcePostEffectSystem*>(&p)) {
        const SQelPostEffectSystem& b = post->m_EmitterStandard;
        out << " texture=" << post->m_strTextureName << " post=" << b.nPostEffectType << "," << b.nRepeatCount << ","
            << b.nVertexCount << "," << g(b.fRadius);
        Colour(out, f, post->m_EmitterPrtCol);
        Keys(out, f, 0x200, post->m_EmitterPrtMultiCol.list);
    } else if (const auto* v = dynamic_cast<const CQelResourceImVertexSystem*>(&p)) {
        // Beam, hurricane, lightning, decal and line parts share this base, so their common blocks
        // are printed once here and the casts further down add what belongs to the single kind.
        out << " texture=" << v->m_strTextureName;
        Colour(out, f, v->m_EmitterPrtCol);
        Keys(out, f, 0x200, v->m_EmitterPrtMultiCol.list);
        Keys(out, f, 0x1000, v->m_EmitterPrtMultiSize.list);
        if (f & 0x40000000)
            finish(v->m_EmitterPrtFinish);
        if (const auto* beam = dynamic_cast<const CQelResourceBeamSystem*>(v))
            out << " link=" << beam->GetLinkedSystemName();
        else if (const auto* h = dynamic_cast<const CQelResourceHurricaneSystem*>(v))
            out << " hurricane=" << g(h->m_HurricaneSystem.fSpeed) << "," << h->m_HurricaneSystem.nMaxVertex;
        else if (const auto* bolt = dynamic_cast<const CQelResourceLightningSystem*>(v))
            out << " bolt=" << g(bolt->m_EmitterStandard.fAmplitude);
        else if (const auto* d = dynamic_cast<const CQelResourceDecalSystem*>(v)) {
            const SQelDecalEmitterStandard& b = d->m_EmitterStandard;
            out << " decal=" << b.nTextureAddressMode << "," << g(b.fVisibleDistance) << "," << Vec(b.vSize) << ","
                << g(b.fScale) << "," << g(b.fYOffset) << " turn=" << g(d->m_EmitterPrtRotate.prtEndAngle);
        } else if (const auto* l = dynamic_cast<const CQelResourceLineSystem*>(v)) {
            const SQelLineSystem& b = l->m_EmitterStandard;
            out << " lines=" << g(b.fLineLifeTime) << "," << b.nMaxLineCount << "," << b.nEmitterCount << ","
                << g(b.fEmitterGap);
            // For version 3 neither the sphere nor the rotation keys are printed, even if the
            // flags name them; from the flags alone one would expect both.
            if (version != 3) {
                if (f & 0x30000)
                    out << " sphere=" << Vec(l->m_vEmitterSphereScale);
                Keys(out, f, 0x2000, l->m_EmitterPrtMultiRotate.list);
            }
        }
    }
    return out.str();
}

// The closing line of an effect, printed after its parts. It dereferences the sound block without
// a check, so the effect must have one.
std::string DumpEffect(const CQelResourceEffect& e)
{
    const SQelEffectSound& s = *e.m_EffectSound;
    std::ostringstream out;
    out << "effect " << e.GetName() << " " << e.m_svResourceSystem.size() << " sound=" << s.chSoundFile
        << " loop=" << s.bLoop << " volume=" << g(s.fSoundVolume) << " pitch=" << g(s.fSoundPitchMin) << ","
        << g(s.fSoundPitchMax) << " sphere=" << e.m_EffectBoundingSphere.bUseBoundingSphere << ","
        << g(e.m_EffectBoundingSphere.fRadius);
    return out.str();
}

// Runs a command through the shell and returns what it wrote to standard output. If the pipe
// cannot be opened the result is empty.
std::string Output(const std::string& command)
{
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        // fread returns 0 at the end of the output, which ends the loop; shorter reads before that
        // are appended with their real length.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        // pclose waits for the command and gives its exit status. The added word makes the
        // comparison fail even if the text was complete before the command broke down.
        if (::pclose(pipe) != 0)
            output += "(failed)";
    }
    return output;
}

// A second reader written from the format alone, in Python's struct, reads every kind with every block its flags
// and version allow, in every version that changed the records, to the same fields.
TEST_F(EffectFile, APlainPythonReaderReadsTheSameFieldsFromEveryKindAndVersion)
{
    // Starts python3 with an empty program; an exit status other than 0 skips the test where there
    // is no interpreter.
    VYR_SKIP_UNLESS_INSTALLED(std::system("python3 -c '' 2>/dev/null") == 0, "no python3");
    const std::string reader = VYR_SOURCE_DIR + "/tests/presentation/effect_file_reader.py";
    // The header shared by all parts of this test. Its fields differ from zero or from the usual
    // default where possible, so a reader that skips a field shows it in the text.
    EffectPartHeader header;
    header.subSystem = 1;
    header.startTime = 0.25f;
    header.lifeTime = 2.5f;
    header.alphaBlend = 0;
    header.destBlend = 6;
    header.position = {1.0f, -2.0f, 3.5f};
    header.rotate = {10.0f, 20.0f, 30.0f};
    header.groundSnap = 1;
    header.groundOffset = 0.75f;
    header.boundingRadius = 7.0f;
    header.pathName = "route";
    header.endAction = "after_part";
    header.textures = {"t_one", "t_two"};
    // A path of n control points with k frames a segment holds (n - 4) * k + 1 frames. For 6 and 3
    // that is 2 * 3 + 1 = 7, and the loop has to supply exactly as many, as the count follows from
    // the two numbers.
    EffectPath route{"route", 6, 3, {}};
    for (int i = 0; i < (6 - 4) * 3 + 1; ++i)
        route.frames.push_back({static_cast<float>(i), 0.0f, 0.0f, 0.1f * static_cast<float>(i)});
    for (std::uint32_t version : {2u, 3u, 5u, 7u, 8u, 17u, 19u, 20u, 24u, 101u, 102u, 103u}) {
        container.Destroy();
        std::vector<EffectSpec> effects;
        // One effect for each kind, with values derived from the kind so that two of them cannot
        // be confused: kind 3 gets the sound sound_3.wav, the marker 4.5, a sphere in use and a
        // radius of 6. Even kinds leave the sphere unused.
        for (int type : {1, 2, 3, 4, 5, 6, 7, 9}) {
            EffectSpec one{"kind" + std::to_string(type)};
            one.parts.push_back(EffectPart{type, "Part" + std::to_string(type),
                                           CEffectFileWriter::FullPart(version, type, header, 1.5f + type)});
            one.sound = "sound_" + std::to_string(type) + ".wav";
            one.useSphere = type % 2;
            one.sphereRadius = 2.0f * type;
            effects.push_back(one);
        }
        // Odd versions are written with the signature in capitals and even ones in small letters,
        // so both spellings are accepted along the way.
        const Bytes bytes = CEffectFileWriter::File(version, {route}, effects, version % 2 ? "EFFECT" : "effect");
        ASSERT_EQ(Load(bytes), 1) << version;
        // The expected text is built from the records the container holds, in file order: the
        // version, the path, then for each effect its parts and its closing line.
        std::string expected = "version " + std::to_string(version) + "\npath route 6 3\n";
        for (int type : {1, 2, 3, 4, 5, 6, 7, 9}) {
            const CQelResourceEffect* effect = Effect(("kind" + std::to_string(type)).c_str());
            ASSERT_NE(effect, nullptr) << type << ", version " << version;
            for (const auto& part : effect->m_svResourceSystem)
                expected += DumpPart(effect->GetName(), *part, version) + "\n";
            expected += DumpEffect(*effect) + "\n";
        }
        // Reads the file Load has just written, so both readers see the same bytes.
        const std::string read = Output("python3 " + reader + " " + (folder.Path() / "test.eff").string());
        EXPECT_EQ(read, expected) << "version " << version;
    }
}

// The first "glow" is eternal and the second is not, so IsAutoDelete tells which of the two was
// kept: 0 means the first. "Glow" differs in case alone and is stored beside it.
TEST_F(EffectFile, TheFirstOfANameWinsAndOneEternalPartKeepsAnEffectAlive)
{
    ASSERT_EQ(Load(CEffectFileWriter::File(24, {}, {Burst(24, "glow", 1), Burst(24, "glow", 0), Burst(24, "Glow", 0)})),
              1);
    ASSERT_NE(Effect("glow"), nullptr);
    EXPECT_EQ(Effect("glow")->IsAutoDelete(), 0);
    EXPECT_NE(Effect("Glow"), nullptr) << "effect names are told apart by case";
}

// Three kinds of damage, each refused with 0. Effects read completely before the damage remain in
// the container, so a failed load does not mean an empty one.
TEST_F(EffectFile, DamagedFilesStopWhereTheyCanNoLongerBeRead)
{
    EffectSpec unknown{"odd"};
    unknown.parts.push_back(EffectPart{10, "nothing", CEffectFileWriter::Header(24, EffectPartHeader{})});
    Bytes cut = CEffectFileWriter::File(24, {}, {Burst(24, "first", 0), Burst(24, "cut", 0)});
    // Thirty bytes are less than one burst, so the cut falls inside the second effect and leaves
    // the first whole.
    cut.resize(cut.size() - 30);
    struct Case {
        const char* what;
        Bytes bytes;
        // The effect expected to survive, or null when the file holds none. The damaged path has 2
        // points and 5 frames a segment, which makes (2 - 4) * 5 + 1 = -9 frames.
        const char* kept;
    };
    const Case cases[] = {
        {"a kind no file holds", CEffectFileWriter::File(24, {}, {Burst(24, "before", 0), unknown}), "before"},
        {"a cut record", cut, "first"},
        {"a path of negative frames", CEffectFileWriter::File(24, {EffectPath{"p", 2, 5, {}}}, {}), nullptr},
    };
    for (const Case& c : cases) {
        container.Destroy();
        EXPECT_EQ(Load(c.bytes), 0) << c.what;
        if (c.kept != nullptr) {
            EXPECT_NE(Effect(c.kept), nullptr) << c.what << ": what was read before stays";
        }
    }
}

// Files of several megabytes, with a record of over half a megabyte among
// thousands of small ones: every record reads as in a small file, whatever
// part of the file it was read from, and damage at the end keeps the rest.
TEST_F(EffectFile, LargeFilesReadEveryRecordAndKeepWhatCameBeforeDamage)
{
    constexpr int kDefinitions = 3000;
    // The large record sits in the middle, so small records are read both before and after it.
    constexpr int kBig = 1700;
    constexpr std::size_t kTextures = 40000;
    std::vector<EffectSpec> specs;
    for (int i = 0; i < kDefinitions; ++i) {
        // The definitions differ by their number: e7 has the sound s7 and, as a multiple of 7, an
        // eternal part; e8 has s8 and none. A record read from the wrong place would carry a
        // neighbour's values.
        EffectSpec spec = Burst(24, "", i % 7 == 0 ? 1 : 0);
        spec.name = "e" + std::to_string(i);
        spec.sound = "s" + std::to_string(i);
        specs.push_back(spec);
    }
    EffectPartHeader many;
    many.textures.reserve(kTextures);
    for (std::size_t t = 0; t < kTextures; ++t)
        many.textures.push_back("tex" + std::to_string(t));
    // Added behind the sparks part, so definition 1700 is the one with two parts.
    specs[kBig].parts.push_back(EffectPart{9, "many", CEffectFileWriter::Lines(24, many, EffectLines{})});
    const std::vector<EffectPath> paths{EffectPath{"p0"}, EffectPath{"p1"}};
    const Bytes whole = CEffectFileWriter::File(24, paths, specs);
    // Guards the test itself: 2u << 20 is 2 MiB, and a smaller file would not pass through enough
    // read windows to prove anything.
    ASSERT_GT(whole.size(), 2u << 20);
    Bytes cut = whole;
    cut.resize(cut.size() - 30);
    EffectSpec unknown{"odd"};
    unknown.parts.push_back(EffectPart{10, "nothing", CEffectFileWriter::Header(24, EffectPartHeader{})});
    std::vector<EffectSpec> withUnknown = specs;
    withUnknown.push_back(unknown);
    const struct {
        const char* what;
        Bytes bytes;
        int loaded;
        // The last definition that must be present. The cut hits e2999, so e2998 is the last whole
        // one; the unknown kind comes after e2999, so all 3000 remain.
        int lastKept;
        std::size_t asserts;
    } cases[] = {
        {"whole", whole, 1, kDefinitions - 1, 0},
        {"cut in its last record", cut, 0, kDefinitions - 2, 0},
        {"ending in a kind no file holds", CEffectFileWriter::File(24, paths, withUnknown), 0, kDefinitions - 1, 1},
    };
    for (const auto& c : cases) {
        container.Destroy();
        // The loader reports to standard output, so capturing starts before the load and ends
        // right after it.
        testing::internal::CaptureStdout();
        EXPECT_EQ(Load(c.bytes), c.loaded) << c.what;
        const std::string report = testing::internal::GetCapturedStdout();
        std::size_t asserts = 0;
        // Counts the occurrences by searching on from one place past the last hit.
        for (std::size_t at = report.find("pResourceSystem Failed"); at != std::string::npos;
             at = report.find("pResourceSystem Failed", at + 1))
            ++asserts;
        EXPECT_EQ(asserts, c.asserts) << c.what << ": an unknown kind is reported once";
        // The paths stand before the effects, so damage at the end must not cost them.
        EXPECT_NE(container.GetProperty(EQelPLEntityType(10), "p1"), nullptr) << c.what;
        for (int i = 0; i < kDefinitions; ++i) {
            const CQelResourceEffect* effect = Effect(("e" + std::to_string(i)).c_str());
            // A definition that could not be read to its end must be absent, not stored half
            // filled.
            if (i > c.lastKept) {
                EXPECT_EQ(effect, nullptr) << c.what << ": e" << i;
                continue;
            }
            ASSERT_NE(effect, nullptr) << c.what << ": e" << i;
            ASSERT_EQ(effect->m_svResourceSystem.size(), i == kBig ? 2u : 1u) << c.what << ": e" << i;
            EXPECT_EQ(effect->m_EffectSound->chSoundFile, "s" + std::to_string(i)) << c.what;
            EXPECT_EQ(effect->IsAutoDelete(), i % 7 == 0 ? 0 : 1) << c.what << ": e" << i;
            const auto* lines = dynamic_cast<const CQelResourceLineSystem*>(effect->GetResourceSystem("sparks"));
            ASSERT_NE(lines, nullptr) << c.what << ": e" << i;
            ASSERT_EQ(lines->m_MultiTexture.list.size(), 2u) << c.what << ": e" << i;
            EXPECT_EQ(lines->m_MultiTexture.list[1].strTexture, "spark_b") << c.what << ": e" << i;
            EXPECT_FLOAT_EQ(lines->m_EmitterStandard.fVelocity, 12.0f) << c.what << ": e" << i;
        }
        const CQelResourceEffect* big = Effect(("e" + std::to_string(kBig)).c_str());
        ASSERT_NE(big, nullptr) << c.what;
        const auto* lines = dynamic_cast<const CQelResourceLineSystem*>(big->GetResourceSystem("many"));
        ASSERT_NE(lines, nullptr) << c.what;
        ASSERT_EQ(lines->m_MultiTexture.list.size(), kTextures) << c.what;
        // Textures count from 0, so the last of 40000 is tex39999; finding it proves that the list
        // was read to its end.
        EXPECT_EQ(lines->m_MultiTexture.list.back().strTexture, "tex" + std::to_string(kTextures - 1)) << c.what;
    }
}

// The reader takes a file 256 KiB at a time and reads a record cut by the
// window's edge again over more bytes. A cut that falls on a later part's
// kind, or just before it, is the window's edge, not an unknown kind: nothing
// is reported.
TEST_F(EffectFile, APartWhoseKindCrossesTheFirstWindowsEdgeReadsWithoutReport)
{
    constexpr std::size_t kWindow = 256 * 1024;
    // The bytes before the first definition: the signature, the version, the path count and the
    // effect count, together 18.
    constexpr std::size_t kFileHead = 6 + 4 + 4 + 4;
    const Bytes record = CEffectFileWriter::Lines(24, EffectPartHeader{}, EffectLines{});
    const auto definition = [&](const std::string& name, const std::string& first) {
        EffectSpec spec{name};
        spec.parts.push_back(EffectPart{9, first, record});
        spec.parts.push_back(EffectPart{9, "streaks", record});
        return spec;
    };
    // Measures a definition by writing a file that holds it alone and taking off the head, so the
    // sizes follow the writer instead of being repeated here.
    const auto size = [](const EffectSpec& spec) { return CEffectFileWriter::File(24, {}, {spec}).size() - kFileHead; };
    // Holds for the definitions named by nameOf as long as their names have the same length, which
    // the padding to five digits ensures.
    const std::size_t each = size(definition("e00000", "sparks"));
    // Where the second part's kind lies in a definition: its name (stored with its zero), its part count and
    // the first part (kind, name, record).
    const std::size_t kindAt = 4 + 7 + 4 + 4 + 4 + 7 + record.size();
    const std::size_t shortest = size(definition("a", "b"));
    // Number 42 becomes e00042. The minimum keeps the subtraction from wrapping below zero for
    // numbers of more than five digits.
    const auto nameOf = [](std::size_t i) {
        const std::string digits = std::to_string(i);
        return "e" + std::string(5 - std::min<std::size_t>(5, digits.size()), '0') + digits;
    };
    // A kind takes four bytes. Cut 0 puts it right behind the edge; 1, 2 and 3 leave that many of
    // its bytes before the edge and the rest behind it.
    for (std::size_t cut : {0u, 1u, 2u, 3u}) {
        container.Destroy();
        // A leading definition whose two names push the kind of a later one to just before the edge.
        const std::size_t target = kWindow - cut;
        // As many definitions of equal size as fit before the target; the bytes left over become
        // pad. The kind then lies at kFileHead + shortest + pad + before * each + kindAt, which is
        // the target.
        const std::size_t before = (target - kFileHead - shortest - kindAt) / each;
        const std::size_t pad = target - kFileHead - shortest - kindAt - before * each;
        // Both names stay well within the 511 bytes a stored name may take.
        ASSERT_LT(pad, 2u * 499u);
        // Spreads pad over the two names, at most 499 to the first. A pad of 600 gives a name of
        // 500 letters and a part name of 102, and 499 + 101 extra letters are the 600 wanted.
        const std::size_t nameLength = 1 + std::min<std::size_t>(pad, 499);
        const std::size_t partLength = 1 + pad - (nameLength - 1);
        std::vector<EffectSpec> specs{definition(std::string(nameLength, 'a'), std::string(partLength, 'b'))};
        // One definition that holds the kind at the edge and two behind it, so reading has to go
        // on correctly after the window has moved.
        const std::size_t total = before + 3;
        for (std::size_t i = 0; i < total; ++i)
            specs.push_back(definition(nameOf(i), "sparks"));
        const Bytes bytes = CEffectFileWriter::File(24, {}, specs);
        ASSERT_GT(bytes.size(), target + 4);
        // Proves the arithmetic above before the loader is tested: the four bytes at the target
        // must be a 9 with its low byte first. Without this check a change of the format could
        // move the kind away from the edge and the test would pass for nothing.
        ASSERT_EQ(std::vector<std::uint8_t>(bytes.begin() + target, bytes.begin() + target + 4),
                  (std::vector<std::uint8_t>{9, 0, 0, 0}))
            << "a kind lies " << cut << " bytes before the edge";
        testing::internal::CaptureStdout();
        EXPECT_EQ(Load(bytes), 1) << cut;
        const std::string report = testing::internal::GetCapturedStdout();
        EXPECT_EQ(report.find("pResourceSystem Failed"), std::string::npos) << cut << ": " << report;
        for (std::size_t i = 0; i < total; ++i) {
            const std::string name = nameOf(i);
            const CQelResourceEffect* effect = Effect(name.c_str());
            ASSERT_NE(effect, nullptr) << cut << ": " << name;
            ASSERT_EQ(effect->m_svResourceSystem.size(), 2u) << cut << ": " << name;
            // The second part is the one whose kind met the edge in one of these definitions, so
            // its name is checked as well as the number of parts.
            EXPECT_EQ(effect->m_svResourceSystem[1]->GetSystemName(), "streaks") << cut << ": " << name;
        }
    }
}

// The start of an effect file by hand: the signature, then 32-bit words.
Bytes Raw(const char* signature, std::initializer_list<std::int32_t> words, const std::string& tail = {})
{
    // The length comes from strlen, so the signature is stored without a terminating zero.
    Bytes out(signature, signature + std::strlen(signature));
    // Low byte first. The cast to unsigned comes before the shift so that negative counts are
    // plain bit patterns: -3 becomes FD FF FF FF.
    for (std::int32_t w : words)
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(w) >> (8 * i)));
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// Every refusal says once which file it was and what was wrong with it.
TEST_F(EffectFile, EveryRefusalNamesTheFileAndItsCause)
{
    EffectSpec unknown{"odd"};
    unknown.parts.push_back(EffectPart{10, "nothing", CEffectFileWriter::Header(24, EffectPartHeader{})});
    // The words follow the file's own order: version, path count, effect count, then the length of
    // the first name. {24, 0, 1, 10} with the tail "abc" therefore promises one effect with a name
    // of ten bytes and delivers three. A tail without words, as for the missing version, gives a
    // value shorter than its four bytes.
    const struct {
        const char* what;
        Bytes bytes;
        const char* cause;
    } cases[] = {
        {"three bytes", Raw("eff", {}), "cut short in its signature"},
        {"another signature", Raw("effecx", {24, 0, 0}), "no effect signature"},
        {"version 1", Raw("effect", {1, 0, 0}), "unreadable version 1"},
        {"no version", Raw("effect", {}, "\x18"), "cut short in its version"},
        {"a negative path count", Raw("effect", {24, -3}), "a path count of -3"},
        {"a negative effect count", Raw("effect", {24, 0, -1}), "an effect count of -1"},
        {"no effect count", Raw("effect", {24, 0}), "cut short in its effect count"},
        {"a long name", Raw("effect", {24, 0, 1, 600}, std::string(600, 'n')), "a name longer than 511 bytes"},
        {"a negative name length", Raw("effect", {24, 0, 1, -2}), "a name of negative length"},
        {"a cut name", Raw("effect", {24, 0, 1, 10}, "abc"), "cut short in a name"},
        {"a damaged path", CEffectFileWriter::File(24, {EffectPath{"p", 2, 5, {}}}, {}), "damaged path: p"},
        {"a kind no file holds", CEffectFileWriter::File(24, {}, {unknown}), "damaged effect: odd"},
    };
    // Must be the path that Load writes to, since the report is searched for it word for word.
    const std::string path = (folder.Path() / "test.eff").string();
    for (const auto& c : cases) {
        container.Destroy();
        testing::internal::CaptureStdout();
        const int loaded = Load(c.bytes);
        const std::string report = testing::internal::GetCapturedStdout();
        EXPECT_EQ(loaded, 0) << c.what;
        const std::string line = std::string(c.cause) + " in " + path;
        const std::size_t at = report.find(line);
        EXPECT_NE(at, std::string::npos) << c.what << ": " << report;
        // Searches on behind the first report; a second mention of the path would mean that the
        // refusal was reported twice, for example by an inner and an outer reader.
        EXPECT_EQ(report.find(path, at + line.size()), std::string::npos) << c.what << ": once, " << report;
    }
}

// A container that is never destroyed frees its definitions itself: the
// leak check of this program finds none.
TEST(EffectFileContainer, ItsEndFreesWhatItHolds)
{
    TempFolder folder{"vyr_effect_end_"};
    const std::string path = (folder.Path() / "end.eff").string();
    // Holds a path and an effect, so both kinds of definition have to be released.
    const Bytes bytes = CEffectFileWriter::File(24, {EffectPath{"route"}}, {Burst(24, "kept", 1)});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Declared last, so it is destroyed before the folder. No Destroy is called here, because the
    // destructor is what is being tested.
    CQelPLPropertyContainer container;
    ASSERT_EQ(container.LoadEffect(path.c_str()), 1);
    ASSERT_NE(container.GetProperty(PLENTITY_EFFECT, "kept"), nullptr);
}

// Samples a three-frame path inside a segment, with a scale, past its end and in a loop. The
// fourth value of a frame is its time.
TEST(EffectSplinePath, APoseBetweenFramesAndAtTheEnds)
{
    TempFolder folder{"vyr_effect_path_"};
    // 5 control points, 2 frames a segment: three frames at 0, 1 and 2 s.
    EffectPath path{"swirl", 5, 2, {{0, 0, 0, 0.0f}, {2, 0, 0, 1.0f}, {2, 4, 0, 2.0f}}};
    const Bytes bytes = CEffectFileWriter::File(24, {path}, {});
    const std::string file = (folder.Path() / "path.eff").string();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    CQelPLPropertyContainer container;
    ASSERT_EQ(container.LoadEffect(file.c_str()), 1);
    // Paths lie in the same container as the effects, under entity type 10.
    const auto* swirl = dynamic_cast<const CQelEffectSplinePath*>(container.GetProperty(EQelPLEntityType(10), "swirl"));
    ASSERT_NE(swirl, nullptr);
    ASSERT_EQ(swirl->GetFrames().size(), 3u);
    RwMatrix pose;
    // Half-way between x 0 at 0 seconds and x 2 at 1 second.
    swirl->FrameAnimation(0.5f, pose, 0, 1, 1.0f);
    EXPECT_FLOAT_EQ(pose.pos.x, 1.0f);
    // Half-way between (2, 0) and (2, 4) is (2, 2), and the last argument doubles it to (4, 4).
    swirl->FrameAnimation(1.5f, pose, 0, 1, 2.0f);
    EXPECT_FLOAT_EQ(pose.pos.x, 4.0f) << "scaled";
    EXPECT_FLOAT_EQ(pose.pos.y, 4.0f);
    swirl->FrameAnimation(9.0f, pose, 0, 1, 1.0f);
    EXPECT_FLOAT_EQ(pose.pos.y, 4.0f) << "past the end: the last frame";
    // With looping on, 2 seconds is the full length and wraps to 0, where x is 0; without it the
    // last frame with x 2 would stand.
    swirl->FrameAnimation(2.0f, pose, 1, 1, 1.0f);
    EXPECT_FLOAT_EQ(pose.pos.x, 0.0f) << "looping at the end is the start";
    container.Destroy();
}

// A burst an effect plays from its definition, on the figure world's engine for the pools.
class LineBurst : public FigureWorldTest
{
protected:
    void SetUp() override
    {
        FigureWorldTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Comes after the start of the world, whose engine the pools need. A skipped or failed
        // start returns before it.
        ASSERT_EQ(CQelEffectSystemFreeList::Create(), 1);
    }
    void TearDown() override
    {
        // Without a started world there are no pools to give back. Otherwise the order is fixed:
        // the effect releases its systems while the pools still exist, and the pools go before the
        // engine.
        if (!world.Started())
            return;
        effect.Destroy();
        CQelEffectSystemFreeList::Destroy();
        FigureWorldTest::TearDown();
    }
    // Plays a burst of one line part and returns its running system, or null if the effect made
    // none. The streaks live 0.5 seconds, fly at 10 units a second and are 0.2 wide and 1 long.
    CQelInstanceLineSystem* Play(int maxLines, float partLife)
    {
        // Frees the definition of an earlier call, so a test that plays again destroys the effect
        // first.
        definition = std::make_unique<CQelResourceEffect>("burst");
        auto part = std::make_unique<CQelResourceLineSystem>("lines");
        part->m_bEternity = 0;
        part->m_fLifeTime = partLife;
        part->m_EmitterStandard.nMaxLineCount = maxLines;
        // A gap of zero emits one streak at each step until the limit is reached, which lets the
        // tests count streaks by counting updates.
        part->m_EmitterStandard.fEmitterGap = 0.0f;
        part->m_EmitterStandard.fLineLifeTime = 0.5f;
        part->m_EmitterStandard.fVelocity = 10.0f;
        part->m_EmitterStandard.vLineSize = RwV2d{0.2f, 1.0f};
        part->m_EmitterStandard.fEmitterConeSpread = 0.0f;
        definition->AddResourceSystem(std::move(part));
        effect.SetProperty(definition.get());
        return effect.GetSystems().empty() ? nullptr : static_cast<CQelInstanceLineSystem*>(effect.GetSystems()[0]);
    }

    // Declared before effect, so the effect is destroyed first and does not outlive the record it
    // was given.
    std::unique_ptr<CQelResourceEffect> definition;
    CQelInstanceEffect effect;
};

// A fountain of engine particles as the effect tools write it.
struct Fountain {
    TempFolder folder{"vyr_fountain_"};
    CQelPLPropertyContainer container;
    const CQelResourceEffect* definition = nullptr;
    CQelResourceParticleSystem* part = nullptr;
    // Writes the fountain to a file and loads it back, so the tests play a record that has gone
    // through the reader. If loading fails, part stays null, and the tests check it before they
    // use it.
    explicit Fountain(float partLife, float particleLife = 0.3f)
    {
        EffectPartHeader header;
        header.lifeTime = partLife;
        vyr_property::EffectParticles drops;
        drops.batch = 16;
        drops.maxParticles = 32;
        drops.gap = 0.1f;
        drops.perEmission = 4;
        drops.speed = 5.0f;
        drops.life = particleLife;
        drops.size = {0.5f, 0.5f};
        drops.colour = {255, 40, 40, 255};
        drops.sphereRadius = 0.25f;
        EffectSpec spec{"fountain"};
        spec.parts.push_back(EffectPart{1, "drops", CEffectFileWriter::Particles(24, header, drops)});
        const Bytes bytes = CEffectFileWriter::File(24, {}, {spec});
        const std::string path = (folder.Path() / "fountain.eff").string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // An EXPECT and not an ASSERT, because a constructor cannot return in the way a fatal
        // assertion does.
        EXPECT_EQ(container.LoadEffect(path.c_str()), 1);
        definition = dynamic_cast<const CQelResourceEffect*>(container.GetProperty(PLENTITY_EFFECT, "fountain"));
        // The definition is const, but the parts are reached through their owning pointers and
        // stay writable. Tests use this to change the record before SetProperty.
        if (definition != nullptr && !definition->m_svResourceSystem.empty())
            part = dynamic_cast<CQelResourceParticleSystem*>(definition->m_svResourceSystem[0].get());
    }
    // Empties the container explicitly; effects that play the definition have to be finished with
    // it by then.
    ~Fountain() { container.Destroy(); }
};

// Follows a part with a life of 0.35 seconds whose particles live 0.3 seconds. Seven updates of
// 0.05 use up the life of the part, after which it emits nothing more but the effect goes on until
// its last particle is gone.
TEST_F(LineBurst, AFountainEmitsUntilItsLifeThenEndsWithItsLastParticle)
{
    Fountain fountain(0.35f);
    ASSERT_NE(fountain.part, nullptr);
    EXPECT_EQ(fountain.part->m_nEmitterShape, 0x30000u) << "a sphere";
    EXPECT_FLOAT_EQ(fountain.part->m_EmitterSphere.fRadius, 0.25f);
    effect.SetProperty(fountain.definition);
    ASSERT_EQ(effect.GetSystems().size(), 1u);
    auto* drops = dynamic_cast<CQelInstanceParticleSystem*>(effect.GetSystems()[0]);
    ASSERT_NE(drops, nullptr);
    ASSERT_NE(drops->GetAtomic(), nullptr);
    EXPECT_EQ(effect.Update(0.05f), 1);
    int most = 0;
    // The highest count is kept because the number rises and falls between emissions; a single
    // look could hit a low moment.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(effect.Update(0.05f), 1);
        most = std::max(most, drops->GetLiveParticleCount());
    }
    EXPECT_GE(most, 8) << "four every 0.1 s";
    EXPECT_LE(most, 32);
    EXPECT_FALSE(drops->IsPlaying()) << "the part's life is over";
    const int left = drops->GetLiveParticleCount();
    EXPECT_GT(left, 0) << "the living ones run out";
    int steps = 0;
    // The limit turns an effect that never ends into a failure after 40 steps, or 2 seconds,
    // instead of a test that hangs.
    while (effect.Update(0.05f) != 0)
        ASSERT_LT(++steps, 40);
    EXPECT_EQ(drops->GetLiveParticleCount(), 0) << "the effect ends with its last particle";
}

TEST_F(LineBurst, AFountainScalesItsSizesFromTheRecordNotFromTheLastScale)
{
    Fountain fountain(2.0f);
    ASSERT_NE(fountain.part, nullptr);
    // The written record has no size block, so its bit and its values are set by hand. This has to
    // happen before SetProperty builds the emitter from the record.
    fountain.part->m_uiDataFlags |= 0x10;
    fountain.part->m_EmitterPrtSize = {1.0f, 1.0f, 0.0f, 0.0f, 2.0f, 2.0f, 0.0f, 0.0f};
    effect.SetProperty(fountain.definition);
    ASSERT_EQ(effect.GetSystems().size(), 1u);
    auto* drops = static_cast<CQelInstanceParticleSystem*>(effect.GetSystems()[0]);
    drops->SetScale(2.0f);
    drops->SetScale(3.0f);
    EXPECT_FLOAT_EQ(drops->m_pStandardProperty->prtSize.x, 1.5f) << "0.5 three times";
    // The property is found by its offset in the table of the emitter's class, as its place
    // depends on which other properties that class has.
    auto* size = rpPrtStdProperty<RpPrtStdEmitterPrtScale>(
        drops->GetEmitter(), RpPrtStdPropTabGetPropOffset(drops->GetEmitter()->emtClass->propTab, 5));
    ASSERT_NE(size, nullptr);
    EXPECT_FLOAT_EQ(size->prtEndSize.x, 6.0f);
    drops->Stop();
    EXPECT_EQ(drops->m_pStandardProperty->emtPrtEmit, 0) << "a stopped fountain emits no more";
}

// A fountain's sub-emitter is the particle part its record names; a part of another kind is reported and gives
// the fountain its own emitter only, since its record does not hold a particle part's blocks.
TEST_F(LineBurst, AFountainsSubEmitterIsAParticlePartOnly)
{
    TempFolder folder{"vyr_child_"};
    EffectPartHeader main;
    main.lifeTime = 2.0f;
    EffectPartHeader child = main;
    // Marks the parts that serve another part and are not played by themselves, which is why one
    // system is expected below although the effect has three parts.
    child.subSystem = 1;
    vyr_property::EffectParticles drops;
    drops.batch = 16;
    drops.maxParticles = 32;
    EffectSpec spec{"spray"};
    spec.parts.push_back(EffectPart{1, "drops", CEffectFileWriter::Particles(24, main, drops)});
    spec.parts.push_back(EffectPart{2, "ring", CEffectFileWriter::Mesh(24, child, vyr_property::EffectMesh{})});
    spec.parts.push_back(EffectPart{1, "mist", CEffectFileWriter::Particles(24, child, drops)});
    const Bytes bytes = CEffectFileWriter::File(24, {}, {spec});
    const std::string path = (folder.Path() / "spray.eff").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    CQelPLPropertyContainer container;
    ASSERT_EQ(container.LoadEffect(path.c_str()), 1);
    const auto* loaded = dynamic_cast<const CQelResourceEffect*>(container.GetProperty(PLENTITY_EFFECT, "spray"));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->m_svResourceSystem.size(), 3u);
    auto* part = dynamic_cast<CQelResourceParticleSystem*>(loaded->m_svResourceSystem[0].get());
    ASSERT_NE(part, nullptr);
    // Turns on the use of the sub-emitter name, which the loop then changes in the record before
    // each effect is made.
    part->m_uiDataFlags |= 0x100;
    // A particle part is attached without a report, a mesh part is refused with one, and a name
    // that no part bears is passed over silently.
    const struct {
        const char* child;
        bool sub;
        bool reported;
    } cases[] = {{"mist", true, false}, {"ring", false, true}, {"nothing", false, false}};
    for (const auto& c : cases) {
        // A new capture for each case, so that the report for "ring" is not counted for "nothing".
        rwstest::ReportCapture reports;
        part->m_strSubSystem = c.child;
        CQelInstanceEffect played;
        played.SetProperty(loaded);
        ASSERT_EQ(played.GetSystems().size(), 1u) << c.child;
        auto* fountain = dynamic_cast<CQelInstanceParticleSystem*>(played.GetSystems()[0]);
        ASSERT_NE(fountain, nullptr) << c.child;
        // Without a child the atomic carries the fountain's own emitter; two different emitters
        // mean that a child was attached.
        EXPECT_EQ(fountain->GetEmitter() != RpPrtStdAtomicGetEmitter(fountain->GetAtomic()), c.sub) << c.child;
        EXPECT_EQ(reports.Text().find("RESOURCE_SYSTEMTYPE_PARTICLE Failed") != std::string::npos, c.reported)
            << c.child;
        EXPECT_EQ(played.Update(0.05f), 1) << c.child;
        played.Destroy();
    }
    container.Destroy();
}

// A fountain on a path stands at the path's pose carried through the path block's own offset: the pose first, then
// the block's turn, then the part's placement.
TEST_F(LineBurst, AFountainOnAPathTakesThePoseThroughThePathsOffset)
{
    TempFolder folder{"vyr_route_"};
    EffectPartHeader header;
    header.lifeTime = 2.0f;
    header.pathName = "route";
    vyr_property::EffectParticles drops;
    drops.batch = 16;
    drops.maxParticles = 32;
    EffectSpec spec{"walker"};
    spec.parts.push_back(EffectPart{1, "drops", CEffectFileWriter::Particles(24, header, drops)});
    // Four points with 1 frame a segment give (4 - 4) * 1 + 1 = 1 frame, so the pose is (1, 0, 0)
    // at whatever time the path is asked.
    const EffectPath route{"route", 4, 1, {{1.0f, 0.0f, 0.0f, 0.0f}}};
    const Bytes bytes = CEffectFileWriter::File(24, {route}, {spec});
    const std::string path = (folder.Path() / "walker.eff").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    CQelPLPropertyContainer container;
    ASSERT_EQ(container.LoadEffect(path.c_str()), 1);
    // The effect code finds paths through this function pointer. A lambda without captures
    // converts to one, so it cannot reach the local container and goes through GetInstance.
    CQelEffectSystemFreeList::m_pfnFindSplinePath = [](const char* pName) -> const CQelEffectSplinePath* {
        CQelPLPropertyContainer* pContainer = CQelPLPropertyContainer::GetInstance();
        return pContainer != nullptr
                   ? dynamic_cast<const CQelEffectSplinePath*>(pContainer->GetProperty(EQelPLEntityType(10), pName))
                   : nullptr;
    };
    const auto* loaded = dynamic_cast<const CQelResourceEffect*>(container.GetProperty(PLENTITY_EFFECT, "walker"));
    ASSERT_NE(loaded, nullptr);
    auto* part = dynamic_cast<CQelResourceParticleSystem*>(loaded->m_svResourceSystem[0].get());
    ASSERT_NE(part, nullptr);
    // The block turns its path a quarter about y.
    const RwV3d up{0.0f, 1.0f, 0.0f};
    // Done after loading and before SetProperty, so that the fountain starts with the turned
    // block.
    RwMatrixRotate(&part->m_matPath, &up, 90.0f, CombineReplace);
    effect.SetProperty(loaded);
    ASSERT_EQ(effect.GetSystems().size(), 1u);
    auto* walker = dynamic_cast<CQelInstanceParticleSystem*>(effect.GetSystems()[0]);
    ASSERT_NE(walker, nullptr);
    ASSERT_EQ(effect.Update(0.05f), 1);
    const RwV3d at = RwFrameGetLTM(RpAtomicGetFrame(walker->GetAtomic()))->pos;
    RwV3d expected;
    const RwV3d pose{1.0f, 0.0f, 0.0f};
    // The expected place is computed with the engine's own transform, so the test does not depend
    // on the sense in which a positive angle turns.
    RwV3dTransformPoint(&expected, &pose, &part->m_matPath);
    EXPECT_NEAR(at.x, expected.x, 1e-5f);
    EXPECT_NEAR(at.y, expected.y, 1e-5f);
    EXPECT_NEAR(at.z, expected.z, 1e-5f);
    // A guard for the test: the quarter turn takes x 1 to a z of size 1. Had the matrix stayed the
    // identity, the comparisons above would pass without proving anything.
    EXPECT_GT(std::fabs(expected.z), 0.5f) << "the turn moves the pose off the x axis";
    // The effect plays a definition that the container owns, so it goes first.
    effect.Destroy();
    container.Destroy();
}

// A spiral's block holds its rise a second, its radius, its turns a second and its steps a turn, in that order; its
// steps move the emitter after its placement, along the world's axes from where the part stands, however the effect
// is turned.
TEST_F(LineBurst, ASpiralStepsInTheWorldsAxesFromThePartsPlace)
{
    Fountain fountain(2.0f);
    ASSERT_NE(fountain.part, nullptr);
    // The bit that makes the spiral block count; the written record does not have it.
    fountain.part->m_uiDataFlags |= 0x02000000;
    fountain.part->m_EmitterPrtSpiral = {1.0f, 2.0f, 0.25f, 36.0f}; // rise 1 a second, radius 2, a quarter turn a
                                                                    // second, steps of 0.1 s
    effect.SetProperty(fountain.definition);
    ASSERT_EQ(effect.GetSystems().size(), 1u);
    auto* spiral = dynamic_cast<CQelInstanceParticleSystem*>(effect.GetSystems()[0]);
    ASSERT_NE(spiral, nullptr);
    const RwV3d place{5.0f, 0.0f, 0.0f};
    effect.SetPosition(&place);
    // A quarter turn about y would swap x and z of the steps if they followed the effect, so the
    // checks below would fail.
    effect.SetRotate(0.0f, 90.0f, 0.0f);
    ASSERT_EQ(effect.Update(0.15f), 1); // one step of 0.1 s
    const RwV3d at = RwFrameGetLTM(RpAtomicGetFrame(spiral->GetAtomic()))->pos;
    // A tenth of a second at a quarter turn a second is 0.157 radians. That puts the emitter at
    // about x 5 + 1.975 = 6.975, y 0.313 and z 0.1.
    const float turned = 0.1f * 0.25f * 6.28318530718f;
    EXPECT_NEAR(at.x, 5.0f + 2.0f * std::cos(turned), 1e-4f) << "the radius along the world's x and y";
    EXPECT_NEAR(at.y, 2.0f * std::sin(turned), 1e-4f);
    EXPECT_NEAR(at.z, 0.1f, 1e-4f) << "a tenth of a second's rise along the world's z";
    effect.Destroy();
}

// Three slots, a part life of 0.35 seconds and steps of 0.1: one streak a step fills the slots at
// 0.3, and the step to 0.4 ends the emission. The streaks then run out their 0.5 seconds and the
// effect ends with them.
TEST_F(LineBurst, StreaksFlyStretchAndDieAndTheEffectEndsAfterTheLast)
{
    CQelInstanceLineSystem* lines = Play(3, 0.35f);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(effect.IsAutoDelete(), 1);
    EXPECT_EQ(effect.Update(0.1f), 1);
    ASSERT_EQ(lines->GetLiveLineCount(), 1);
    // A cone without spread sends streaks straight down the emitter's -z.
    const SLineSystemVertex& first = *lines->GetLine(0);
    EXPECT_NEAR(first.vDir.z, -1.0f, 1e-5f);
    EXPECT_NEAR(first.vEndPoint.z, -1.0f, 1e-4f) << "10 units a second for 0.1 s";
    EXPECT_NEAR(first.vStartPoint.z, -1.0f, 1e-4f) << "at its length the tail follows";
    EXPECT_EQ(effect.Update(0.1f), 1);
    EXPECT_EQ(effect.Update(0.1f), 1);
    EXPECT_EQ(lines->GetLiveLineCount(), 3) << "one a step";
    EXPECT_EQ(effect.Update(0.1f), 1);
    EXPECT_EQ(lines->GetLiveLineCount(), 3) << "the most it holds, and the part's life is over";
    EXPECT_FALSE(lines->IsPlaying());
    int steps = 0;
    while (effect.Update(0.1f) != 0)
        ASSERT_LT(++steps, 20);
    EXPECT_EQ(lines->GetLiveLineCount(), 0) << "the effect ends once its last streak has";
}

// Prefetching may touch memory but must not change a result. The same definition is played with
// and without it, and the streaks of all frames are compared bit by bit.
TEST_F(LineBurst, AskingForAnEffectsMemoryAheadChangesNothingItDoes)
{
    ASSERT_NE(Play(6, 10.0f), nullptr);
    // An effect never given a definition, and so without parts, is asked at every step too.
    CQelInstanceEffect bare;
    // The decrement follows the comparison, so the stages run from the highest down to 0.
    for (int stage = CQelPLEntity::kPrefetchStages; stage-- > 0;) {
        bare.PrefetchUpdateStage(stage);
        bare.PrefetchRenderStage(stage);
    }
    // The same burst played twice from the same draws, asked for its memory at every step only the first time.
    auto play = [&](bool ask) {
        // Both runs start from the same seed; otherwise differences in the random draws could hide
        // or imitate an effect of prefetching.
        std::srand(11);
        CQelInstanceEffect played;
        played.SetProperty(definition.get());
        std::vector<SLineSystemVertex> lines;
        for (int frame = 0; frame < 12; ++frame) {
            // With ask false the condition fails at once and no stage runs. The stages come before
            // the call they prepare, those for Update here and those for Render after it.
            for (int stage = CQelPLEntity::kPrefetchStages; ask && stage-- > 0;)
                played.PrefetchUpdateStage(stage);
            played.Update(0.05f);
            for (int stage = CQelPLEntity::kPrefetchStages; ask && stage-- > 0;)
                played.PrefetchRenderStage(stage);
            const auto* part = static_cast<const CQelInstanceLineSystem*>(played.GetSystems().at(0));
            for (int k = 0; k < part->GetLiveLineCount(); ++k)
                lines.push_back(*part->GetLine(k));
        }
        played.Destroy();
        return lines;
    };
    const std::vector<SLineSystemVertex> asked = play(true), plain = play(false);
    ASSERT_EQ(asked.size(), plain.size());
    // Two empty lists would compare equal, so this keeps the test from passing without streaks.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(std::memcmp(asked.data(), plain.data(), asked.size() * sizeof(SLineSystemVertex)), 0);
}

// Each live streak, oldest first and across the ring's wrap, is two triangles of the streak's colour: its ends
// pushed half its width to either side, across its span and the line of sight.
TEST_F(LineBurst, EachStreakDrawsAsAQuadOfItsWidthAcrossItsSpan)
{
    CQelInstanceLineSystem* lines = Play(3, 10.0f);
    ASSERT_NE(lines, nullptr);
    const RwV3d camera{20.0f, 10.0f, -30.0f};
    std::vector<RwIm3DVertex> corners(kQelEffectMaxVertices);
    // The texture corners of the two triangles. Vertices 3 and 4 repeat 0 and 2, so the diagonal
    // is shared and both triangles meet without a gap.
    constexpr float kUV[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    auto sub = [](const RwV3d& a, const RwV3d& b) { return RwV3d{a.x - b.x, a.y - b.y, a.z - b.z}; };
    auto dot = [](const RwV3d& a, const RwV3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    // Steps shorter than a streak's length, so that each keeps a span. Three steps fill the ring; from the
    // tenth on the oldest expire and the new ones wrap it.
    for (int step = 1; step <= 14; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(effect.Update(0.05f), 1);
        const int live = lines->GetLiveLineCount();
        ASSERT_GT(live, 0);
        // Six vertices a streak; the return value is the number written.
        ASSERT_EQ(lines->BuildVertices(camera, corners.data()), 6 * live);
        for (int k = 0; k < live; ++k) {
            SCOPED_TRACE(k);
            const SLineSystemVertex streak = *lines->GetLine(k);
            const RwIm3DVertex* quad = &corners[static_cast<std::size_t>(6 * k)];
            // The offset from the start point to the first corner is measured, not computed, and
            // then has to have the right length and directions. The other five corners are checked
            // against it.
            const RwV3d h = sub(quad[0].objVertex, streak.vStartPoint);
            const RwV3d span = sub(streak.vEndPoint, streak.vStartPoint);
            // The width is 0.2, so the offset is 0.1 long.
            EXPECT_NEAR(std::sqrt(dot(h, h)), streak.sizeLine.x * 0.5f, 1e-5f) << "half the width to a side";
            EXPECT_NEAR(dot(h, span), 0.0f, 1e-5f) << "across the span";
            EXPECT_NEAR(dot(h, sub(camera, streak.vStartPoint)), 0.0f, 1e-4f) << "across the line of sight";
            const RwV3d expected[6] = {
                {streak.vStartPoint.x + h.x, streak.vStartPoint.y + h.y, streak.vStartPoint.z + h.z},
                {streak.vEndPoint.x + h.x, streak.vEndPoint.y + h.y, streak.vEndPoint.z + h.z},
                {streak.vEndPoint.x - h.x, streak.vEndPoint.y - h.y, streak.vEndPoint.z - h.z},
                {streak.vStartPoint.x + h.x, streak.vStartPoint.y + h.y, streak.vStartPoint.z + h.z},
                {streak.vEndPoint.x - h.x, streak.vEndPoint.y - h.y, streak.vEndPoint.z - h.z},
                {streak.vStartPoint.x - h.x, streak.vStartPoint.y - h.y, streak.vStartPoint.z - h.z},
            };
            for (int v = 0; v < 6; ++v) {
                SCOPED_TRACE(v);
                EXPECT_NEAR(quad[v].objVertex.x, expected[v].x, 1e-5f);
                EXPECT_NEAR(quad[v].objVertex.y, expected[v].y, 1e-5f);
                EXPECT_NEAR(quad[v].objVertex.z, expected[v].z, 1e-5f);
                EXPECT_EQ(quad[v].color, streak.uiColor);
                EXPECT_EQ(quad[v].u, kUV[v][0]);
                EXPECT_EQ(quad[v].v, kUV[v][1]);
            }
        }
    }
}

// A streak is drawn in the colour and width it had when the burst stepped it: one made this frame shows the
// burst's colour and its start width, and what the colour and size rules give it shows from the next frame on.
TEST_F(LineBurst, TheColourAndSizeRulesShowFromTheFrameAfter)
{
    CQelInstanceLineSystem* lines = Play(4, 10.0f);
    ASSERT_NE(lines, nullptr);
    // The record is changed while the burst already plays; the rules are read at each step, so the
    // new colours and sizes count from the next update.
    auto* record = static_cast<CQelResourceLineSystem*>(lines->GetResource());
    record->m_uiDataFlags |= kQelEffectFlagColor | kQelEffectFlagSize;
    record->m_EmitterPrtCol.prtStartCol = RwRGBAReal{255.0f, 0.0f, 0.0f, 255.0f};
    record->m_EmitterPrtCol.prtEndCol = RwRGBAReal{0.0f, 0.0f, 255.0f, 255.0f};
    record->m_EmitterPrtSize.prtStartSize = RwV3d{0.4f, 1.0f, 1.0f};
    record->m_EmitterPrtSize.prtEndSize = RwV3d{4.0f, 1.0f, 1.0f};
    const RwV3d camera{20.0f, 10.0f, -30.0f};
    std::vector<RwIm3DVertex> corners(kQelEffectMaxVertices);
    // Corners 0 and 5 are the start point pushed to one side and to the other, so their distance
    // is the full width.
    auto width = [&](int k) {
        const RwV3d& a = corners[static_cast<std::size_t>(6 * k)].objVertex;
        const RwV3d& b = corners[static_cast<std::size_t>(6 * k + 5)].objVertex;
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    };
    const unsigned int white = 0xFFFFFFFFu;
    ASSERT_EQ(effect.Update(0.05f), 1);
    ASSERT_EQ(lines->GetLiveLineCount(), 1);
    // A copy, because the next update overwrites the slot. It holds what the rules have just
    // computed, which the drawing shows one frame later.
    const SLineSystemVertex first = *lines->GetLine(0);
    ASSERT_NE(first.uiColor, white) << "the rule has run";
    // Makes sure that the size rule has moved the width away from its start value; if both were
    // the same, the later checks could not tell the frames apart.
    ASSERT_NE(first.sizeLine.x, 0.4f);
    ASSERT_EQ(lines->BuildVertices(camera, corners.data()), 6);
    for (int v = 0; v < 6; ++v)
        EXPECT_EQ(corners[static_cast<std::size_t>(v)].color, white) << "made this frame: the burst's colour";
    EXPECT_NEAR(width(0), 0.4f, 1e-4f) << "made this frame: its start width";

    ASSERT_EQ(effect.Update(0.05f), 1);
    ASSERT_EQ(lines->GetLiveLineCount(), 2);
    // Oldest first: vertices 0 to 5 belong to the streak of the last frame and 6 to 11 to the new
    // one.
    ASSERT_EQ(lines->BuildVertices(camera, corners.data()), 12);
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(corners[static_cast<std::size_t>(v)].color, first.uiColor) << "last frame's rule";
        EXPECT_EQ(corners[static_cast<std::size_t>(6 + v)].color, white) << "the new one";
    }
    EXPECT_NEAR(width(0), first.sizeLine.x, 1e-4f) << "last frame's size";
    EXPECT_NEAR(width(1), 0.4f, 1e-4f);
}

// Stepping and cornering give exactly the floats of the plain arithmetic, float by float in its order, for
// either facing, with and without a following tail, and for a streak of no length; the normals stay zero
// whatever the buffer held.
TEST_F(LineBurst, StepsAndCornersAreExactlyThePlainArithmetic)
{
    // The settings that change which path the arithmetic takes: facing the camera or not, a tail
    // that follows or stays, the spread of the cone, and a length or speed of zero.
    struct SCase {
        int cameraAxis;
        int moveLine;
        float spread;
        float length;
        float speed;
    };
    const SCase cases[] = {
        {1, 1, 0.7f, 1.0f, 10.0f}, {0, 1, 0.7f, 1.0f, 10.0f}, {1, 0, 0.3f, 1.0f, 10.0f},
        {1, 1, 0.5f, 0.0f, 10.0f}, {0, 1, 0.0f, 1.0f, 10.0f}, {1, 1, 0.7f, 1.0f, 0.0f},
    };
    auto add = [](const RwV3d& a, const RwV3d& b) { return RwV3d{a.x + b.x, a.y + b.y, a.z + b.z}; };
    auto sub = [](const RwV3d& a, const RwV3d& b) { return RwV3d{a.x - b.x, a.y - b.y, a.z - b.z}; };
    auto scale = [](const RwV3d& a, float s) { return RwV3d{a.x * s, a.y * s, a.z * s}; };
    auto dot = [](const RwV3d& a, const RwV3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    auto cross = [](const RwV3d& a, const RwV3d& b) {
        return RwV3d{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    // Compares bits, so a rounding difference in the last place or a negative zero fails. The sums
    // and products below therefore have to keep their order; a mathematically equal rearrangement
    // may give other bits.
    auto same = [](const RwV3d& a, const RwV3d& b) { return std::memcmp(&a, &b, sizeof(RwV3d)) == 0; };
    const RwV3d camera{20.0f, 10.0f, -30.0f};
    const float dt = 0.05f;
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.cameraAxis << " follow " << c.moveLine << " length " << c.length
                                        << " speed " << c.speed);
        // Play replaces the definition, which is why the loop destroys the effect at its end. The
        // record is then changed before the first update.
        CQelInstanceLineSystem* lines = Play(4, 10.0f);
        ASSERT_NE(lines, nullptr);
        auto* record = static_cast<CQelResourceLineSystem*>(lines->GetResource());
        record->m_vPosition = RwV3d{0.5f, -2.0f, 1.5f};
        SQelLineSystem& line = record->m_EmitterStandard;
        line.bCameraAxis = c.cameraAxis;
        line.bMoveLine = c.moveLine;
        line.fEmitterConeSpread = c.spread;
        line.vLineSize = RwV2d{0.2f, c.length};
        line.fVelocity = c.speed;
        for (int step = 1; step <= 12; ++step) {
            SCOPED_TRACE(step);
            // The state before the step, copied because Update changes the slots in place. The
            // expected result is computed from it.
            std::vector<SLineSystemVertex> before;
            for (int k = 0; k < lines->GetLiveLineCount(); ++k)
                before.push_back(*lines->GetLine(k));
            ASSERT_EQ(effect.Update(dt), 1);
            // The streaks that outlived the step lead the live ones, in their order.
            std::size_t expired = 0;
            // The oldest come first and share one lifetime, so the expired ones are the leading
            // entries. Survivor k is therefore found at k - expired after the step.
            while (expired < before.size() && before[expired].fLifeTime + dt >= line.fLineLifeTime)
                ++expired;
            for (std::size_t k = expired; k < before.size(); ++k) {
                const SLineSystemVertex& was = before[k];
                const SLineSystemVertex& now = *lines->GetLine(static_cast<int>(k - expired));
                const RwV3d vStep = scale(was.vDir, line.fVelocity * dt);
                const RwV3d vEnd = add(was.vEndPoint, vStep);
                const RwV3d vSpan = sub(vEnd, was.vStartPoint);
                const float fLength = was.sizeLine.y;
                // A tail that may follow does so once the span has reached the length, or at once
                // if the length is zero. The test uses the end after its step and the start before
                // it: with 0.5 units a step and a length of 1, the tail stands in the first step
                // and moves from about the second.
                const bool follows = line.bMoveLine && (fLength <= 0.0f || dot(vSpan, vSpan) >= fLength * fLength);
                EXPECT_EQ(now.fLifeTime, was.fLifeTime + dt);
                EXPECT_TRUE(same(now.vEndPoint, vEnd));
                EXPECT_TRUE(same(now.vStartPoint, follows ? add(was.vStartPoint, vStep) : was.vStartPoint));
                EXPECT_TRUE(same(now.vDir, was.vDir));
                EXPECT_EQ(now.uiColor, was.uiColor);
            }
            const int live = lines->GetLiveLineCount();
            std::vector<RwIm3DVertex> corners(static_cast<std::size_t>(6 * live));
            // Fills the buffer with bytes that are not a valid number, so a normal that
            // BuildVertices leaves unwritten cannot pass as zero.
            std::memset(corners.data(), 0xFF, corners.size() * sizeof(RwIm3DVertex));
            ASSERT_EQ(lines->BuildVertices(camera, corners.data()), 6 * live);
            for (int k = 0; k < live; ++k) {
                const SLineSystemVertex& streak = *lines->GetLine(k);
                // The direction the quad turns towards: from the start of the streak to the
                // camera, or, without camera facing, from the place of the part to the end of the
                // streak.
                const RwV3d vFrom =
                    line.bCameraAxis ? sub(camera, streak.vStartPoint) : sub(streak.vEndPoint, record->m_vPosition);
                const RwV3d vSide = cross(vFrom, sub(streak.vEndPoint, streak.vStartPoint));
                const float fSide = dot(vSide, vSide);
                // A streak without a span, as at speed 0, has a zero cross product. Its offset is
                // then zero and its corners fall together, which avoids dividing by a zero length.
                const RwV3d h =
                    fSide > 0.0f ? scale(vSide, streak.sizeLine.x * 0.5f / std::sqrt(fSide)) : RwV3d{0.0f, 0.0f, 0.0f};
                const RwV3d expected[6] = {add(streak.vStartPoint, h), add(streak.vEndPoint, h),
                                           sub(streak.vEndPoint, h),   add(streak.vStartPoint, h),
                                           sub(streak.vEndPoint, h),   sub(streak.vStartPoint, h)};
                for (int v = 0; v < 6; ++v) {
                    const RwIm3DVertex& corner = corners[static_cast<std::size_t>(6 * k + v)];
                    EXPECT_TRUE(same(corner.objVertex, expected[v])) << k << "/" << v;
                    EXPECT_TRUE(same(corner.objNormal, RwV3d{0.0f, 0.0f, 0.0f})) << k << "/" << v;
                    EXPECT_EQ(corner.color, streak.uiColor);
                }
            }
        }
        effect.Destroy();
    }
}

// The sphere is scaled from the size of the systems and not from its last value: 5 * 3 = 15, where
// scaling twice in a row would give 5 * 2 * 3 = 30.
TEST_F(LineBurst, ItsSphereHoldsItsSystemsAndScalesFromTheirSize)
{
    ASSERT_NE(Play(3, 1.0f), nullptr);
    const RwSphere* sphere = effect.GetBoundingSphere();
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->radius, 5.0f) << "a part without a radius of its own counts 5";
    effect.SetScale(2.0f);
    effect.SetScale(3.0f);
    EXPECT_FLOAT_EQ(effect.GetBoundingSphere()->radius, 15.0f) << "three times, not six";
}

// A limit of zero is a valid record. Stepping and drawing have to work without a single slot, and
// Render still reports success.
TEST_F(LineBurst, ABurstOfNoLinesNeverEmits)
{
    CQelInstanceLineSystem* lines = Play(0, 0.3f);
    ASSERT_NE(lines, nullptr);
    effect.Update(0.1f);
    EXPECT_EQ(lines->GetLiveLineCount(), 0);
    EXPECT_EQ(lines->GetLine(0), nullptr) << "no slot, no streak";
    EXPECT_EQ(lines->Render(), 1);
}

TEST_F(LineBurst, OnlyALiveStreakIsThereToRead)
{
    CQelInstanceLineSystem* lines = Play(3, 10.0f);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->GetLine(0), nullptr) << "nothing emitted yet";
    effect.Update(0.05f);
    ASSERT_EQ(lines->GetLiveLineCount(), 1);
    EXPECT_NE(lines->GetLine(0), nullptr);
    // One index below the range, one in a slot that has not emitted yet, and one just past the
    // three slots.
    for (const int k : {-1, 1, 3})
        EXPECT_EQ(lines->GetLine(k), nullptr) << k << ": a slot holds no live streak, or there is no slot";
}

// Plays a full-screen fan with a life of 2 seconds. Its alpha climbs to 255 at 1 second and is
// back at 0 at the end; the fan registers with the camera at the first update and leaves it when
// the effect is destroyed.
TEST_F(LineBurst, AScreenFlashRisesAndFallsOverItsLifeAndCoversTheScreen)
{
    CQelPostEffectCamera camera;
    RwRect screen{0, 0, 1600, 720};
    camera.SetCameraSize(&screen);
    definition = std::make_unique<CQelResourceEffect>("flash");
    auto part = std::make_unique<CQelResourcePostEffectSystem>("fan");
    part->m_bEternity = 0;
    part->m_fLifeTime = 2.0f;
    part->m_EmitterStandard.nPostEffectType = 1;
    part->m_EmitterStandard.nRepeatCount = 1;
    definition->AddResourceSystem(std::move(part));
    effect.SetProperty(definition.get());
    ASSERT_EQ(effect.GetSystems().size(), 1u);
    auto* flash = static_cast<CQelInstancePostEffectSystem*>(effect.GetSystems()[0]);
    EXPECT_TRUE(camera.GetPostEffectSystems().empty()) << "it joins the camera when it starts";
    float alphaAtOne = -1.0f;
    for (int step = 1; step <= 20; ++step) {
        // Twenty steps of 0.1 are the whole life, so the last one is the step that answers 0.
        ASSERT_EQ(effect.Update(0.1f), step < 20 ? 1 : 0) << "step " << step;
        if (step == 10)
            alphaAtOne = flash->GetAlpha();
        if (step == 1) {
            EXPECT_EQ(camera.GetPostEffectSystems().size(), 1u);
        }
    }
    EXPECT_FLOAT_EQ(alphaAtOne, 255.0f) << "full at half its life";
    EXPECT_FLOAT_EQ(flash->GetAlpha(), 0.0f) << "gone at its end";
    // The fan's rim lies 100 pixels past the farthest corner from its centre.
    const auto& vertices = flash->GetScreenVertices();
    // The centre and 17 rim vertices, of which the last repeats the first, so the rim has 16
    // different corners.
    ASSERT_EQ(vertices.size(), 18u);
    // The larger distance to either edge in x and in y gives the farthest corner. For a centre at
    // 800, 360 that is the root of 800² + 360², about 877, so the rim is expected near 977, with a
    // tolerance of half the distance.
    const float farthest =
        std::hypot(std::max(vertices[0].x, 1600.0f - vertices[0].x), std::max(vertices[0].y, 720.0f - vertices[0].y));
    for (std::size_t i = 1; i < vertices.size(); ++i)
        EXPECT_NEAR(std::hypot(vertices[i].x - vertices[0].x, vertices[i].y - vertices[0].y), farthest + 100.0f,
                    farthest * 0.5f)
            << "rim vertex " << i;
    EXPECT_EQ(vertices.back().x, vertices[1].x) << "the fan closes on its first rim vertex";
    effect.Destroy();
    EXPECT_TRUE(camera.GetPostEffectSystems().empty()) << "and leaves the camera with its effect";
}

// An eternal flash of no life turns at every step that takes time and holds at a step that takes none: it never
// stops on an alpha that is no number.
TEST_F(LineBurst, AFlashOfNoLifeTurnsAtEveryStepThatTakesTime)
{
    CQelPostEffectCamera camera;
    RwRect screen{0, 0, 640, 480};
    camera.SetCameraSize(&screen);
    definition = std::make_unique<CQelResourceEffect>("blink");
    auto part = std::make_unique<CQelResourcePostEffectSystem>("fan");
    part->m_bEternity = 1;
    part->m_fLifeTime = 0.0f;
    part->m_EmitterStandard.nPostEffectType = 1;
    definition->AddResourceSystem(std::move(part));
    effect.SetProperty(definition.get());
    ASSERT_EQ(effect.GetSystems().size(), 1u);
    auto* flash = static_cast<CQelInstancePostEffectSystem*>(effect.GetSystems()[0]);
    // With no life there is no fraction of it to compute, so the alpha switches instead. The first
    // step goes to 255, the step without time holds it, the next two go to 0 and 255, another hold
    // follows, and the last goes to 0. An alpha that is no number would fail the comparison.
    const float steps[] = {0.1f, 0.0f, 0.1f, 0.1f, 0.0f, 0.1f};
    const float alphas[] = {255.0f, 255.0f, 0.0f, 255.0f, 255.0f, 0.0f};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        ASSERT_EQ(effect.Update(steps[i]), 1) << i;
        EXPECT_FLOAT_EQ(flash->GetAlpha(), alphas[i]) << i;
    }
    effect.Destroy();
}

// The centre of a flash: a record with the centre-fix bit stays at the screen centre until the effect asks for a
// fix, which takes the effect's position once; without the bit it follows the effect. With no camera to project
// through, the effect's position lands on the screen's corner (0, 0).
TEST_F(LineBurst, AFlashCentreFollowsTheEffectUnlessItIsFixed)
{
    CQelPostEffectCamera camera;
    RwRect screen{0, 0, 640, 480};
    camera.SetCameraSize(&screen);
    // Taken out of the shared pointer so that the projection has no camera to work with, and put
    // back at the end of the test.
    RwCamera* const active = CQelPLGlobal::m_RwCamera;
    CQelPLGlobal::m_RwCamera = nullptr;
    // Half the screen width is 320, so that value means the centre did not move, and 0 means it
    // took the position of the effect. With the bit set, no call leaves it alone, 1 fixes it at
    // the next position, and 0 lets it follow as if there were no bit.
    struct {
        bool fixBit;
        int enableBeforeMove; // -1: no call
        float first, second;  // the centre's x after the first and the second move
    } cases[] = {{true, -1, 320.0f, 320.0f}, {true, 1, 0.0f, 0.0f}, {false, -1, 0.0f, 0.0f}, {true, 0, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        CQelResourceEffect flashDefinition("flash");
        auto part = std::make_unique<CQelResourcePostEffectSystem>("fan");
        part->m_bEternity = 1;
        part->m_EmitterStandard.nPostEffectType = 1;
        if (c.fixBit)
            part->m_uiDataFlags |= 0x08000000u;
        flashDefinition.AddResourceSystem(std::move(part));
        CQelInstanceEffect flashEffect;
        flashEffect.SetProperty(&flashDefinition);
        ASSERT_EQ(flashEffect.GetSystems().size(), 1u);
        auto* flash = static_cast<CQelInstancePostEffectSystem*>(flashEffect.GetSystems()[0]);
        EXPECT_FLOAT_EQ(flash->GetCenter().x, 320.0f) << "every flash starts at the screen centre";
        if (c.enableBeforeMove >= 0)
            flashEffect.SetPostEffect_CenterFixEnable(c.enableBeforeMove);
        RwMatrix place;
        rwMatrixSetIdentity(&place);
        place.pos = RwV3d{3.0f, 0.0f, 7.0f};
        flashEffect.SetMatrix(place);
        EXPECT_FLOAT_EQ(flash->GetCenter().x, c.first) << c.fixBit << " " << c.enableBeforeMove;
        // The second move happens with the earlier camera back, which can project the same place
        // elsewhere. That shows whether a fixed centre really stays.
        CQelPLGlobal::m_RwCamera = active;
        flashEffect.SetMatrix(place);
        CQelPLGlobal::m_RwCamera = nullptr;
        // Limited to the cases with a fixed centre; a following one may land anywhere once there
        // is a camera.
        if (c.enableBeforeMove == 1 || (c.fixBit && c.enableBeforeMove < 0)) {
            EXPECT_FLOAT_EQ(flash->GetCenter().x, c.second) << "a fixed centre stays where it was taken";
        }
        flashEffect.Destroy();
    }
    CQelPLGlobal::m_RwCamera = active;
}

// A beam seen from its side grows along its z axis at its speed, its body across the view, carrying
// the system its block names at its end; without an end phase or finish it ends when stopped.
TEST_F(LineBurst, ABeamGrowsAtItsSpeedAndCarriesItsEndSystem)
{
    RwCamera* camera = RwCameraCreate();
    RwFrame* frame = RwFrameCreate();
    ASSERT_TRUE(camera && frame);
    RwCameraSetFrame(camera, frame);
    RwMatrix view;
    rwMatrixSetIdentity(&view);
    // The view stands at x 10 and looks along -x, with z to its right and y up. A beam along z is
    // then seen from the side and its width lies along y.
    view.right = RwV3d{0.0f, 0.0f, 1.0f};
    view.up = RwV3d{0.0f, 1.0f, 0.0f};
    view.at = RwV3d{-1.0f, 0.0f, 0.0f};
    view.pos = RwV3d{10.0f, 0.0f, 5.0f};
    RwFrameTransform(frame, &view, CombineReplace);
    CQelPLGlobal::m_RwCamera = camera;

    definition = std::make_unique<CQelResourceEffect>("ray");
    auto beam = std::make_unique<CQelResourceBeamSystem>("beam");
    beam->m_bEternity = 0;
    beam->m_fLifeTime = 0.5f;
    beam->m_BeamSystem.fSpeed = 4.0f;
    // As the vertices below show, the three sizes are used for the start cap, the body and the end
    // cap, in this order.
    beam->m_BeamSystem.vSize = RwV3d{0.3f, 0.1f, 0.6f};
    beam->m_BeamSystem.color = RwRGBA{90, 200, 255, 255};
    // The part is called "tip", so the link is found without regard to case.
    std::strcpy(beam->m_BeamSystem.strSystemName, "Tip");
    definition->AddResourceSystem(std::move(beam));
    auto tip = std::make_unique<CQelResourceLineSystem>("tip");
    tip->m_EmitterStandard.nMaxLineCount = 1;
    definition->AddResourceSystem(std::move(tip));
    effect.SetProperty(definition.get());
    ASSERT_EQ(effect.GetSystems().size(), 2u);
    auto* ray = dynamic_cast<CQelInstanceBeamSystem*>(effect.GetSystems()[0]);
    ASSERT_NE(ray, nullptr);
    // Four vertices each for the start cap from 0, the body from 4 and the end cap from 8.
    EXPECT_EQ(ray->GetVertices().size(), 12u);
    EXPECT_EQ(ray->GetVertices()[0].color, QelImVertexColor(RwRGBA{90, 200, 255, 255}));
    effect.Update(0.1f);
    effect.Update(0.15f);
    // The time counts from the start of the beam: 0.1 + 0.15 = 0.25 seconds at 4 units a second is
    // 1.
    EXPECT_NEAR(ray->GetEndPoint().z, 4.0f * 0.25f, 1e-5f) << "4 units a second since its start";
    const std::vector<RwIm3DVertex>& v = ray->GetVertices();
    // The body's sides lie across the view (world y), its width 0.1; the end cap is 0.6 about the end.
    EXPECT_NEAR(v[4].objVertex.y, 0.1f, 1e-5f);
    EXPECT_NEAR(v[5].objVertex.z, 1.0f, 1e-5f);
    EXPECT_NEAR(v[6].objVertex.y, -0.1f, 1e-5f);
    EXPECT_NEAR(v[8].objVertex.y, 0.6f, 1e-5f);
    EXPECT_NEAR(v[8].objVertex.z, 1.0f - 0.6f, 1e-5f);
    EXPECT_NEAR(v[0].objVertex.y, 0.3f, 1e-5f) << "the start cap";
    EXPECT_FLOAT_EQ(effect.GetSystems()[1]->m_matAttach.pos.z, 1.0f) << "the tip rides the end";
    int steps = 0;
    // Steps the beam itself, not the effect, so that its own return value shows when it is over.
    while (ray->Update(0.1f) != 0)
        ASSERT_LT(++steps, 10);
    EXPECT_FALSE(ray->IsActive()) << "no end phase and no finish: over once stopped";

    // With an end phase that follows, the start runs up to where the end stood: stopped at 3 s at
    // 2 units a second, over 2 s, it ends at 6.
    auto following = std::make_unique<CQelResourceEffect>("chase");
    auto chase = std::make_unique<CQelResourceBeamSystem>("beam");
    chase->m_bEternity = 0;
    chase->m_fLifeTime = 3.0f;
    chase->m_BeamSystem.fSpeed = 2.0f;
    chase->m_uiDataFlags |= unsigned(kQelEffectFlagEndAction) | unsigned(kQelEffectFlagFinish);
    chase->m_EmitterPrtFinish.fFinishTime = 3.0f; // long enough for the end phase to run
    chase->m_EndAction.Emplace().fTime = 2.0f;
    chase->m_EndAction.Emplace().bFollow = 1;
    following->AddResourceSystem(std::move(chase));
    CQelInstanceEffect chasing;
    chasing.SetProperty(following.get());
    ASSERT_EQ(chasing.GetSystems().size(), 1u);
    auto* runner = static_cast<CQelInstanceBeamSystem*>(chasing.GetSystems()[0]);
    float furthest = 0.0f;
    // Twenty steps of 0.25 cover 5 seconds, the 3 of growing and the 2 of the end phase. The
    // furthest start is kept, since the beam may end before the last step.
    for (int i = 0; i < 20 && runner->Update(0.25f) != 0; ++i)
        furthest = std::max(furthest, runner->GetStartPoint().z);
    EXPECT_GT(furthest, 5.0f);
    EXPECT_LE(furthest, 6.0f) << "never past the end";

    // The shared pointer is cleared before the camera goes, and the frame is detached before it is
    // destroyed, so that nothing is left pointing at freed objects.
    CQelPLGlobal::m_RwCamera = nullptr;
    RwCameraSetFrame(camera, nullptr);
    RwFrameDestroy(frame);
    RwCameraDestroy(camera);
}

// A ribbon on a rising helix grows a pair an update up to half its vertices, its oldest pairs
// fading away; its finish trims it from the old end.
TEST_F(LineBurst, AHurricaneWindsUpItsHelixAndFadesFromItsOldEnd)
{
    definition = std::make_unique<CQelResourceEffect>("storm");
    auto part = std::make_unique<CQelResourceHurricaneSystem>("funnel");
    part->m_bEternity = 0;
    part->m_fLifeTime = 10.0f;
    SQelHurricaneSystem& block = part->m_HurricaneSystem;
    block.fSpeed = 2.0f;
    block.vSize = RwV3d{0.4f, 0.0f, 0.0f};
    block.color = RwRGBA{200, 220, 255, 20};
    block.nMaxVertex = 12;
    block.fFadeTime = 0.255f; // a step every millisecond: one a frame
    block.fRadius = 1.0f;
    block.nRotateCount = 1;
    definition->AddResourceSystem(std::move(part));
    effect.SetProperty(definition.get());
    ASSERT_EQ(effect.GetSystems().size(), 1u);
    auto* funnel = dynamic_cast<CQelInstanceHurricaneSystem*>(effect.GetSystems()[0]);
    ASSERT_NE(funnel, nullptr);
    // One point does not make a pair yet. The second update adds the next point, and with it the
    // direction across which the first pair is laid.
    effect.Update(0.25f); // started: the first point
    EXPECT_EQ(funnel->GetPairCount(), 0);
    effect.Update(0.25f);
    ASSERT_EQ(funnel->GetPairCount(), 1);
    // The first pair straddles the first point, a quarter turn before the second, 0.2 either side.
    const std::vector<RwIm3DVertex>& v = funnel->GetVertices();
    // The middle of the pair is the point on the helix. It has radius 1 and has risen 2 * 0.25 =
    // 0.5.
    const RwV3d mid = rwV3dScale(rwV3dAdd(v[0].objVertex, v[1].objVertex), 0.5f);
    EXPECT_NEAR(QelEffectLength(rwV3dSub(v[0].objVertex, v[1].objVertex)), 0.4f, 1e-4f);
    EXPECT_NEAR(std::hypot(mid.x, mid.y), 1.0f, 1e-4f) << "on the helix's radius";
    EXPECT_NEAR(mid.z, 2.0f * 0.25f, 1e-4f) << "risen at its speed";
    for (int i = 0; i < 10; ++i)
        effect.Update(0.25f);
    EXPECT_EQ(funnel->GetPairCount(), 6) << "half its twelve vertices";
    // An alpha of 20 that loses 5 a step is used up after four steps, so after ten more updates
    // the oldest pairs have gone dark and are passed over.
    EXPECT_GT(funnel->GetFirstPair(), 0) << "the oldest pairs faded from 20 by 5 a step";
    // The top byte of a vertex colour is its alpha.
    EXPECT_EQ(v[0].color >> 24, 0u);
}

// A bolt from (0, 1, 0) to (0, 1, 10) with a life of 1 second. It checks the ends and the swing of
// the points between, then that the shape holds for the update interval, and last that the finish
// carries the start towards the end.
TEST_F(LineBurst, ABoltRunsFromItsStartToItsEndAndChangesShapeOnlyAtItsInterval)
{
    definition = std::make_unique<CQelResourceEffect>("bolt");
    auto part = std::make_unique<CQelResourceLightningSystem>("zap");
    part->m_bEternity = 0;
    part->m_fLifeTime = 1.0f;
    part->m_vPosition = RwV3d{0.0f, 1.0f, 0.0f};
    part->m_vRotate = RwV3d{0.0f, 1.0f, 10.0f}; // the end point
    part->m_EmitterStandard.color = RwRGBA{120, 160, 255, 255};
    part->m_EmitterStandard.vSize = RwV3d{0.2f, 0.2f, 0.5f};
    part->m_EmitterStandard.fAmplitude = 2.0f;
    part->m_EmitterStandard.fRough = 1.0f;
    part->m_EmitterStandard.fUpdateTime = 0.25f;
    part->m_uiDataFlags = kQelEffectFlagFinish;
    part->m_EmitterPrtFinish = SQelFinishBlock{4, 0.5f};
    definition->AddResourceSystem(std::move(part));
    effect.SetProperty(definition.get());
    ASSERT_EQ(effect.GetSystems().size(), 1u);
    auto* bolt = static_cast<CQelInstanceLightningSystem*>(effect.GetSystems()[0]);
    const RwV3d* points = bolt->GetPoints();
    EXPECT_FLOAT_EQ(points[0].z, 0.0f) << "it starts at its start";
    EXPECT_FLOAT_EQ(points[0].y, 1.0f);
    // Eleven points make ten spans of length 1, so half a span is 10 / 20 = 0.5.
    EXPECT_NEAR(points[10].z, 10.0f, 10.0f / 20.0f) << "and ends at its end, within half a span";
    for (int i = 1; i < 10; ++i)
        EXPECT_LT(std::fabs(points[i].y - 1.0f) + std::fabs(points[i].x), 2.0f) << "a swing of at most the amplitude";
    // Two vertices for each of the eleven points.
    EXPECT_EQ(bolt->GetVertices().size(), 22u);
    EXPECT_EQ(bolt->GetVertices()[0].color, QelImVertexColor(RwRGBA{120, 160, 255, 255}));
    const float before = points[5].x;
    effect.Update(0.1f);
    EXPECT_FLOAT_EQ(bolt->GetPoints()[5].x, before) << "no new shape before the interval";
    // The steps add up to 0.2 and then 0.3, and the second of them passes the interval of 0.25.
    effect.Update(0.1f);
    effect.Update(0.1f);
    EXPECT_NE(bolt->GetPoints()[5].x, before) << "a new shape once it has passed";
    // Its life over, the finish draws its start to its end over half a second, and then it ends.
    int steps = 0;
    while (effect.Update(0.1f) != 0)
        ASSERT_LT(++steps, 20);
    // A bolt that merely vanished at the end of its life would still have its start at z 0.
    EXPECT_GT(bolt->GetStartPoint().z, 4.0f) << "the start ran towards the end";
}

} // namespace
