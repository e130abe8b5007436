// The animation-event attributes of the model scripts: written in their
// formats, read back into the records, and missing or odd values leaving
// the fields the rules say.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "presentation/core/QelPLXMLScriptHelper.h"
#include "presentation/core/QelTypeAnimData.h"

namespace {

// Holds one helper and one selected node for each test. A test calls element() to start a fresh
// document, saves through the returned element and loads through node; both point to the same
// object, so what was saved is what is read.
class XMLScriptHelperTest : public ::testing::Test
{
protected:
    // The first element of a document holding `xml`.
    IXMLDOMElement* element(const std::string& xml)
    {
        // The node of the previous document is released before the helper that owns that document
        // is destroyed. The returned element shares this single reference, so tests must not
        // release it themselves.
        if (node != nullptr)
            node->Release();
        // This also runs on a test's first call, before any Create, so Destroy must accept a
        // helper that holds nothing.
        helper.Destroy();
        helper.Create();
        // These are EXPECT checks because an ASSERT returns without a value and cannot be used in
        // a function that returns a pointer.
        EXPECT_TRUE(helper.LoadXML(xml.c_str()));
        // Only a root element named EVENT is found, so each document a test passes in must use
        // that name.
        node = helper.SelectSingleNode("/EVENT");
        EXPECT_NE(node, nullptr);
        return static_cast<IXMLDOMElement*>(node);
    }
    std::string attribute(const char* name)
    {
        char buf[256] = {};
        // The marker keeps an absent attribute apart from one that is present but empty, which
        // comes back as an empty string.
        return helper.GetTextWithAttributeName(node, name, buf, sizeof buf) ? std::string(buf) : "<missing>";
    }
    void TearDown() override
    {
        if (node != nullptr)
            node->Release();
        helper.Destroy();
    }
    CQelPLXMLScriptHelper helper;
    IXMLDOMNode* node = nullptr;
};

TEST_F(XMLScriptHelperTest, EveryKindIsWrittenInItsFormatAndReadBack)
{
    IXMLDOMElement* e = element("<EVENT/>");
    SEventAlpha alpha;
    alpha.nStartAlpha = 200;
    alpha.nDestAlpha = 10;
    alpha.fFadeTime = 0.5f;
    alpha.fLifeTime = 2.25f;
    alpha.eAlphaEventType = 1;
    // The top bit is set on purpose. The list is written as a signed number, -2147483648 + 5 =
    // -2147483643, and loading must bring back the same 32 bits.
    alpha.bfAtomicList = 0x80000005u;
    EXPECT_EQ(helper.SaveAlphaEvent(e, &alpha), 1);
    EXPECT_EQ(attribute("FADE_TIME"), "0.50");
    EXPECT_EQ(attribute("LIFE_TIME"), "2.25");
    EXPECT_EQ(attribute("START_ALPHA"), "200");
    EXPECT_EQ(attribute("ATOMIC"), "-2147483643");
    SEventAlpha back;
    EXPECT_EQ(helper.LoadAlphaEvent(node, &back), 1);
    EXPECT_EQ(back.nStartAlpha, 200);
    EXPECT_EQ(back.nDestAlpha, 10);
    EXPECT_FLOAT_EQ(back.fFadeTime, 0.5f);
    EXPECT_FLOAT_EQ(back.fLifeTime, 2.25f);
    EXPECT_EQ(back.eAlphaEventType, 1);
    EXPECT_EQ(back.bfAtomicList, 0x80000005u);

    // A new document for each kind keeps attributes saved by the previous one from being read by
    // the next.
    e = element("<EVENT/>");
    SEventVisualEffect effect;
    std::strcpy(effect.chEffectName, "FX_Fire");
    std::strcpy(effect.chBoneName, "Bip01 R Hand");
    effect.eBoneType = 2;
    effect.vOffSetPos = RwV3d{1.0f, 2.5f, -3.0f};
    // Neighbouring flags get opposite values, so an exchange of two neighbours in saving or
    // loading would show.
    effect.bAttach = 0;
    effect.bAttachBone = 1;
    effect.bApplyScale = 0;
    effect.bProjectileType = 1;
    EXPECT_EQ(helper.SaveEffectEvent(e, &effect), 1);
    EXPECT_EQ(attribute("POS"), "1.00;2.50;-3.00");
    EXPECT_EQ(attribute("BONE"), "Bip01 R Hand");
    SEventVisualEffect effectBack;
    EXPECT_EQ(helper.LoadEffectEvent(node, &effectBack), 1);
    EXPECT_STREQ(effectBack.chEffectName, "FX_Fire");
    EXPECT_STREQ(effectBack.chBoneName, "Bip01 R Hand");
    EXPECT_EQ(effectBack.eBoneType, 2);
    EXPECT_FLOAT_EQ(effectBack.vOffSetPos.x, 1.0f);
    EXPECT_FLOAT_EQ(effectBack.vOffSetPos.y, 2.5f);
    EXPECT_FLOAT_EQ(effectBack.vOffSetPos.z, -3.0f);
    EXPECT_EQ(effectBack.bAttach, 0);
    EXPECT_EQ(effectBack.bAttachBone, 1);
    EXPECT_EQ(effectBack.bApplyScale, 0);
    EXPECT_EQ(effectBack.bProjectileType, 1);

    e = element("<EVENT/>");
    SEventSound sound;
    std::strcpy(sound.chSoundName, "step_a.wav");
    // The second name is left unset between two that are set. It is written as an empty attribute,
    // not left out, and the third must not move into its place.
    std::strcpy(sound.chSoundName3, "step_c.wav");
    sound.eSoundType = 3;
    sound.bLoop = 1;
    sound.fSoundVolume = 80.0f;
    sound.fSoundPitchMax = 1.2f;
    EXPECT_EQ(helper.SaveSoundEvent(e, &sound), 1);
    EXPECT_EQ(attribute("SOUNDFILE2"), "");
    EXPECT_EQ(attribute("PITCH_MAX"), "1.20");
    SEventSound soundBack;
    EXPECT_EQ(helper.LoadSoundEvent(node, &soundBack), 1);
    EXPECT_STREQ(soundBack.chSoundName, "step_a.wav");
    EXPECT_STREQ(soundBack.chSoundName2, "");
    EXPECT_STREQ(soundBack.chSoundName3, "step_c.wav");
    EXPECT_EQ(soundBack.eSoundType, 3);
    EXPECT_EQ(soundBack.bLoop, 1);
    EXPECT_FLOAT_EQ(soundBack.fSoundVolume, 80.0f);
    EXPECT_FLOAT_EQ(soundBack.fSoundPitchMax, 1.2f);

    e = element("<EVENT/>");
    STypeAnimData anim;
    anim.strAnimName = "run.anm";
    anim.uiAnimKey = 0xFFFFFFFFu;
    // Reals are written with two decimals, so 1.333 becomes "1.33" and comes back as 1.33; the
    // third decimal is lost.
    anim.fPlayTime = 1.333f;
    anim.flagAnim = 1;
    EXPECT_EQ(helper.SaveAnimData(e, &anim), 1);
    EXPECT_EQ(attribute("PLAYTIME"), "1.33");
    STypeAnimData animBack;
    // A start value other than the saved key shows that the largest 32-bit key really comes from
    // the attribute.
    animBack.uiAnimKey = 5;
    EXPECT_EQ(helper.LoadAnimData(node, &animBack), 1);
    EXPECT_EQ(animBack.strAnimName, "run.anm");
    EXPECT_EQ(animBack.uiAnimKey, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(animBack.fPlayTime, 1.33f);
    EXPECT_EQ(animBack.flagAnim, 1u);

    e = element("<EVENT/>");
    SEventAnimCinematic cue;
    cue.eAnimCinematicType = 4;
    SEventExplosion blast;
    blast.eType = 3;
    // Both kinds use the attribute TYPE on the same element. The explosion's 3 overwrites the
    // cinematic's 4, so both loads below give 3.
    EXPECT_EQ(helper.SaveVUREvent(e, &cue), 1);
    EXPECT_EQ(attribute("TYPE"), "4");
    EXPECT_EQ(helper.SaveExplosionEvent(e, &blast), 1);
    EXPECT_EQ(attribute("TYPE"), "3");
    SEventAnimCinematic cueBack;
    SEventExplosion blastBack;
    EXPECT_EQ(helper.LoadVUREvent(node, &cueBack), 1);
    EXPECT_EQ(helper.LoadExplosionEvent(node, &blastBack), 1);
    EXPECT_EQ(cueBack.eAnimCinematicType, 3);
    EXPECT_EQ(blastBack.eType, 3);
}

TEST_F(XMLScriptHelperTest, MissingAndOddValuesLeaveTheFieldsTheRulesSay)
{
    // Non-positive reals and missing attributes keep the caller's values.
    element("<EVENT VOL=\"0\" DIST=\"-4\" DECAY=\"abc\" PITCH=\"2.5x\"/>");
    SEventSound sound;
    sound.fSoundVolume = 55.0f;
    sound.eSoundType = 9;
    std::strcpy(sound.chSoundName2, "kept.wav");
    EXPECT_EQ(helper.LoadSoundEvent(node, &sound), 1);
    EXPECT_FLOAT_EQ(sound.fSoundVolume, 55.0f);
    // 15 and 30 are the record's own initial values, as this test sets neither. "abc" has no
    // leading number and is treated like the zero and the negative value.
    EXPECT_FLOAT_EQ(sound.fSoundDist, 15.0f);
    EXPECT_FLOAT_EQ(sound.fSoundDecayDist, 30.0f);
    EXPECT_FLOAT_EQ(sound.fSoundPitchMin, 2.5f) << "the leading numeric part";
    EXPECT_EQ(sound.eSoundType, 9);
    EXPECT_STREQ(sound.chSoundName2, "kept.wav");

    // A 100-character file name keeps its first 63 characters.
    const std::string longName(100, 'w');
    element("<EVENT SOUNDFILE=\"" + longName + "\"/>");
    EXPECT_EQ(helper.LoadSoundEvent(node, &sound), 1);
    // An overlong file name is cut to 63 characters, unlike an effect name or animation file that
    // is too long, which counts as missing.
    EXPECT_EQ(std::string(sound.chSoundName), longName.substr(0, 63));

    // Without ATTACH the flag stays; without ATTACH_BONE it becomes 0; the name is emptied.
    element("<EVENT BONE_TYPE=\"1\"/>");
    SEventVisualEffect effect;
    std::strcpy(effect.chEffectName, "old");
    // 7 and 8 are values other than 0 and 1, so a flag that was left alone cannot be mistaken for
    // one that was parsed or reset.
    effect.bAttach = 7;
    effect.bApplyScale = 8;
    effect.bAttachBone = 1;
    EXPECT_EQ(helper.LoadEffectEvent(node, &effect), 1);
    EXPECT_EQ(effect.bAttach, 7);
    EXPECT_EQ(effect.bApplyScale, 8);
    EXPECT_EQ(effect.bAttachBone, 0);
    EXPECT_EQ(effect.eBoneType, 1);
    EXPECT_STREQ(effect.chEffectName, "");
    // A name over 31 characters counts as missing.
    element("<EVENT NAME=\"" + std::string(40, 'n') + "\"/>");
    EXPECT_EQ(helper.LoadEffectEvent(node, &effect), 1);
    EXPECT_STREQ(effect.chEffectName, "");

    // A cinematic without TYPE loads 0, whatever the buffer held before.
    element("<EVENT TYPE=\"42\"/>");
    SEventExplosion blast;
    // This load serves two checks: it reads 42 just before the cinematic is loaded without a TYPE,
    // and it leaves 42 in the record, which the last explosion load must keep.
    helper.LoadExplosionEvent(node, &blast);
    element("<EVENT/>");
    SEventAnimCinematic cue;
    // With 5 in the record and 42 read just before, a result of 0 can come from neither.
    cue.eAnimCinematicType = 5;
    EXPECT_EQ(helper.LoadVUREvent(node, &cue), 1);
    EXPECT_EQ(cue.eAnimCinematicType, 0);
    // Alpha and explosion records keep their values for missing attributes.
    SEventAlpha alpha;
    alpha.nDestAlpha = 33;
    EXPECT_EQ(helper.LoadAlphaEvent(node, &alpha), 1);
    EXPECT_EQ(alpha.nDestAlpha, 33);
    // 255 is the value a new alpha record starts with; the missing attribute leaves it in place.
    EXPECT_EQ(alpha.nStartAlpha, 255);
    EXPECT_EQ(helper.LoadExplosionEvent(node, &blast), 1);
    EXPECT_EQ(blast.eType, 42);
    // A value over 127 characters counts as missing too.
    element("<EVENT FILE=\"" + std::string(128, 'f') + "\" KEYID=\"12abc\"/>");
    // The file name of 128 characters is one over the limit, so the old name stays. The key takes
    // the leading digits of "12abc".
    STypeAnimData anim;
    anim.strAnimName = "kept";
    EXPECT_EQ(helper.LoadAnimData(node, &anim), 1);
    EXPECT_EQ(anim.strAnimName, "kept");
    EXPECT_EQ(anim.uiAnimKey, 12u);
}

TEST_F(XMLScriptHelperTest, NullElementsNodesAndRecordsAreRefused)
{
    IXMLDOMElement* e = element("<EVENT/>");
    SEventAnimCinematic cue;
    SEventAlpha alpha;
    SEventExplosion blast;
    SEventSound sound;
    SEventVisualEffect effect;
    STypeAnimData anim;
    // A call that succeeds returns 1, so a sum of 0 means that all four refused. Each call gets
    // one null and one valid argument, which tests each check on its own.
    EXPECT_EQ(helper.SaveVUREvent(nullptr, &cue) + helper.SaveVUREvent(e, nullptr) +
                  helper.LoadVUREvent(nullptr, &cue) + helper.LoadVUREvent(node, nullptr),
              0);
    EXPECT_EQ(helper.SaveAlphaEvent(nullptr, &alpha) + helper.SaveAlphaEvent(e, nullptr) +
                  helper.LoadAlphaEvent(nullptr, &alpha) + helper.LoadAlphaEvent(node, nullptr),
              0);
    EXPECT_EQ(helper.SaveExplosionEvent(nullptr, &blast) + helper.SaveExplosionEvent(e, nullptr) +
                  helper.LoadExplosionEvent(nullptr, &blast) + helper.LoadExplosionEvent(node, nullptr),
              0);
    EXPECT_EQ(helper.SaveSoundEvent(nullptr, &sound) + helper.SaveSoundEvent(e, nullptr) +
                  helper.LoadSoundEvent(nullptr, &sound) + helper.LoadSoundEvent(node, nullptr),
              0);
    EXPECT_EQ(helper.SaveEffectEvent(nullptr, &effect) + helper.SaveEffectEvent(e, nullptr) +
                  helper.LoadEffectEvent(nullptr, &effect) + helper.LoadEffectEvent(node, nullptr),
              0);
    EXPECT_EQ(helper.SaveAnimData(nullptr, &anim) + helper.SaveAnimData(e, nullptr) +
                  helper.LoadAnimData(nullptr, &anim) + helper.LoadAnimData(node, nullptr),
              0);
    // TYPE is what the cinematic and explosion saves write, so its absence shows that a null
    // record was refused before the element was touched.
    EXPECT_EQ(attribute("TYPE"), "<missing>") << "nothing was written";
    EXPECT_EQ(cue.eAnimCinematicType, 0);
}

} // namespace
