// The weather emitters of a WeatherProperty file: every key of an element
// read, keywords checked whole, derived values computed on load.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "presentation/world/weather/QelPLWeatherProperty.h"
#include "shared/xml/IXMLDOMNode.h"
#include "shared/xml/IXMLDOMNodeList.h"
#include "shared/xml/QelXMLDoc.h"
#include "tests/support/TempFolder.h"
#include "tools/property/PropertyWriter.h"

using Emitter = vyr_property::CPropertyWriter::WeatherEmitter;

namespace {

// Loads every weather element of the file into the property; false at the first refused one.
bool LoadAll(CQelPLWeatherProperty& property, const std::vector<Emitter>& emitters)
{
    // The rain defaults live in the writer, so the numbers expected in the tests below mirror what
    // it puts into this XML.
    const std::string xml =
        vyr_property::CPropertyWriter::WeatherXml("sound\\weather\\", "texture\\weather\\", emitters);
    CQelXMLDoc doc;
    doc.Create();
    if (!doc.LoadXML(xml.c_str()))
        return false;
    // Set before the first Load, because sound names come back with this folder in front: rain.wav
    // is read as sound\weather\rain.wav. Texture names come back bare, as rain.png.
    property.m_strSoundPath = "sound\\weather\\";
    // Load answers 1 for an element it accepts; any other answer is turned into false here.
    return VyrXmlForEachNode(doc.SelectNodeList("/weather_property/weather"),
                             [&](IXMLDOMNode* node) { return property.Load(&doc, node) == 1; });
}

// The emitter read from rain with one change, or null when the load failed.
const SPLWeatherEmitter* LoadOne(CQelPLWeatherProperty& property, const std::function<void(Emitter&)>& change)
{
    // An untouched Emitter is the rain emitter with index 0.
    Emitter emitter;
    change(emitter);
    // The lookup uses index 0, so a change passed in here must leave the emitter's index alone.
    // The pointer belongs to the property, which the caller has to keep alive while reading it.
    return LoadAll(property, {emitter}) ? property.FindEmitter(0) : nullptr;
}

} // namespace

TEST(WeatherProperty, TheRainEmitterReadsEveryKey)
{
    // The demo's files are well-formed XML by a real parser's judgement.
    if (std::system("xmllint --version >/dev/null 2>&1") == 0) {
        TempFolder folder{"vyr_weather_"};
        for (const auto& [path, text] : vyr_property::CPropertyWriter::AllScripts()) {
            if (path.find("weather") == std::string::npos)
                continue;
            // The stream is a temporary, destroyed at the end of the statement, so the text is
            // flushed and the file closed before xmllint opens it.
            std::ofstream("weather.xml") << text;
            EXPECT_EQ(std::system("xmllint --noout weather.xml"), 0) << path;
        }
    }
    CQelPLWeatherProperty property;
    Emitter rain;
    // The nameless entry sits in the middle, so skipping it must also close the gap:
    // drops_many.wav is expected at position 1, not 2.
    rain.particleSounds = {{"drops_few.wav", "10"}, {"", ""}, {"drops_many.wav", "20"}};
    ASSERT_TRUE(LoadAll(property, {rain}));
    const SPLWeatherEmitter* e = property.FindEmitter(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->strName, "rain");
    EXPECT_EQ(e->ePlaceType, 0u);
    EXPECT_FLOAT_EQ(e->vOffset.y, 12.0f);
    // The length is the diagonal of the 20 x 4 x 20 area: the root of 400 + 16 + 400, about 28.57.
    EXPECT_FLOAT_EQ(e->fAreaLength, std::sqrt(20.0f * 20 + 4 * 4 + 20 * 20));
    EXPECT_EQ(e->strTexture, "rain.png");
    EXPECT_FLOAT_EQ(e->vHalfSize.y, 0.6f);
    EXPECT_EQ(e->eMotionType, 2u);
    EXPECT_FLOAT_EQ(e->fVelocity, 18.0f);
    EXPECT_EQ(e->eBlendType, 1u);
    EXPECT_EQ(e->rgbaMiddle.alpha, 160);
    EXPECT_EQ(e->rgbaStart.blue, 220);
    EXPECT_EQ(e->iCreateNum, 20);
    EXPECT_EQ(e->iMaxParticle, 2000);
    // Rain names no create effect, which is also why FLAG_CREATE_EFFECT is absent from the flags
    // compared next.
    EXPECT_TRUE(e->vecCreateEffect.empty());
    EXPECT_EQ(e->uiFlags, SPLWeatherEmitter::FLAG_COLLISION_EFFECT | SPLWeatherEmitter::FLAG_COLLISION_WATER_EFFECT |
                              SPLWeatherEmitter::FLAG_PARTICLE_SOUND | SPLWeatherEmitter::FLAG_GLOBAL_SOUND);
    EXPECT_EQ(e->uiCollisionFlags, 0x10000007u);
    // Lengths are kept squared: 30 becomes 900 here, and 15 becomes 225 for the effects.
    EXPECT_FLOAT_EQ(e->fRenderLengthSq, 900.0f);
    EXPECT_FLOAT_EQ(e->fEffectRenderLengthSq, 225.0f);
    EXPECT_EQ(e->iRenderMax, 1500);
    EXPECT_EQ(e->uiRenderState, SPLWeatherEmitter::RENDER_FOG | SPLWeatherEmitter::RENDER_ZTEST);
    EXPECT_EQ(e->strGlobalSound, "sound\\weather\\rain.wav");
    ASSERT_EQ(e->vecParticleSound.size(), 2u) << "an empty name is skipped";
    // Each pair holds the time as a number, then the path with the sound folder in front.
    EXPECT_EQ(e->vecParticleSound[1], (std::pair<std::int32_t, std::string>{20, "sound\\weather\\drops_many.wav"}));
}

TEST(WeatherProperty, KeywordsAndValuesFollowTheirRules)
{
    // One attribute of the rain emitter is replaced per case. The check stays null where the
    // element must be refused, as there is no emitter to look at.
    struct sCASE {
        const char* element;
        const char* attribute;
        std::string value;
        bool loads;
        std::function<void(const SPLWeatherEmitter&)> check;
    };
    // Keywords match whole and in exact case: n loads, Y and yes do not. An unknown event such as
    // thunder is the exception, loading as event 0 instead of failing. A colour is cut to its low
    // byte, so 300 becomes 300 - 256 = 44. A texture name of 511 characters is the longest
    // accepted.
    const sCASE cases[] = {
        {"color", "blend_type", "Y", false, nullptr},
        {"color", "blend_type", "yes", false, nullptr},
        {"color", "blend_type", "n", true, [](const SPLWeatherEmitter& e) { EXPECT_EQ(e.eBlendType, 0u); }},
        {"motion", "motion_type", "tsnap", true, [](const SPLWeatherEmitter& e) { EXPECT_EQ(e.eMotionType, 1u); }},
        {"motion", "motion_type", "snap", false, nullptr},
        {"emitter", "place_type", "camera_at", true, [](const SPLWeatherEmitter& e) { EXPECT_EQ(e.ePlaceType, 1u); }},
        {"billboard", "billboard_type", "N", false, nullptr},
        {"create", "event", "lightning2", true, [](const SPLWeatherEmitter& e) { EXPECT_EQ(e.eEvent, 2u); }},
        {"create", "event", "lightning", true, [](const SPLWeatherEmitter& e) { EXPECT_EQ(e.eEvent, 1u); }},
        {"create", "event", "thunder", true, [](const SPLWeatherEmitter& e) { EXPECT_EQ(e.eEvent, 0u); }},
        {"frustum", "effect_render_length", "0", true,
         [](const SPLWeatherEmitter& e) { EXPECT_EQ(e.fEffectRenderLengthSq, 0.0f); }},
        {"motion", "dir_y", "-2", true,
         [](const SPLWeatherEmitter& e) {
             EXPECT_FLOAT_EQ(e.vDirection.x, 0.0f);
             // The direction is scaled to length one on load, so -2 along y alone becomes -1.
             EXPECT_FLOAT_EQ(e.vDirection.y, -1.0f);
         }},
        {"create", "effect", "a,b,,c", true,
         [](const SPLWeatherEmitter& e) {
             // The empty part between the two commas is dropped and leaves no blank effect name.
             EXPECT_EQ(e.vecCreateEffect, (std::vector<std::string>{"a", "b", "c"}));
             EXPECT_TRUE(e.uiFlags & SPLWeatherEmitter::FLAG_CREATE_EFFECT);
         }},
        {"sound", "global_sound", "", true,
         [](const SPLWeatherEmitter& e) {
             // An empty name stays empty; the folder alone must not be stored as if it were a
             // sound.
             EXPECT_TRUE(e.strGlobalSound.empty());
             EXPECT_FALSE(e.uiFlags & SPLWeatherEmitter::FLAG_GLOBAL_SOUND);
         }},
        {"color", "s_r", "300", true, [](const SPLWeatherEmitter& e) { EXPECT_EQ(e.rgbaStart.red, 44); }},
        {"particle", "texture", std::string(511, 't'), true,
         [](const SPLWeatherEmitter& e) { EXPECT_EQ(e.strTexture.size(), 511u); }},
    };
    for (const sCASE& c : cases) {
        // A fresh property for each case, so no emitter of an earlier case can be found.
        CQelPLWeatherProperty property;
        const SPLWeatherEmitter* e =
            LoadOne(property, [&](Emitter& emitter) { emitter.Set(c.element, c.attribute, c.value); });
        EXPECT_EQ(e != nullptr, c.loads) << c.attribute << "=" << c.value;
        // EXPECT_EQ lets the loop go on after a mismatch, so the pointer is tested again before it
        // is used.
        if (e && c.check)
            c.check(*e);
    }
}

TEST(WeatherProperty, AMissingPieceFailsTheElementAndKeepsTheMap)
{
    // One property serves the whole test, so each refused element meets a map that already holds
    // rain at index 0.
    CQelPLWeatherProperty property;
    ASSERT_TRUE(LoadAll(property, {Emitter()}));
    // Each entry spoils one thing: a missing attribute, a missing element, a sound without a time,
    // or a texture name of 512 characters, one more than the limit.
    const std::vector<std::function<void(Emitter&)>> breaks = {
        [](Emitter& e) { e.Drop("frustum", "render_max"); },
        [](Emitter& e) { e.Drop("sound", "particle_sound_time"); },
        [](Emitter& e) { std::erase_if(e.elements, [](const auto& el) { return el.first == "billboard"; }); },
        [](Emitter& e) {
            e.particleSounds = {{"drops.wav", ""}};
        },
        [](Emitter& e) { e.Set("particle", "texture", std::string(512, 't')); },
    };
    for (size_t n = 0; n < breaks.size(); ++n) {
        Emitter broken;
        // The broken emitter keeps index 0. Had any of it been stored, the lookup below would find
        // this name in place of rain.
        broken.name = "broken";
        breaks[n](broken);
        EXPECT_FALSE(LoadAll(property, {broken})) << n;
        EXPECT_EQ(property.FindEmitter(0)->strName, "rain") << n;
    }
    // A later element of the same index replaces the earlier one.
    Emitter snow;
    snow.name = "snow";
    Emitter other;
    other.index = 4;
    ASSERT_TRUE(LoadAll(property, {snow, other}));
    EXPECT_EQ(property.FindEmitter(0)->strName, "snow");
    // Snow took over index 0 and the other emitter added index 4, which makes two entries.
    EXPECT_EQ(property.GetEmitters().size(), 2u);
    EXPECT_EQ(property.FindEmitter(7), nullptr);
}
