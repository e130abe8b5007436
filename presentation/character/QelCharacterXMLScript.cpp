// The model script reader: header, linked effects, bone data, animations and events.
#include "presentation/character/QelCharacterXMLScript.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/RwsDebugStream.h"
#include "presentation/character/QelPLCharacterParser.h"
#include "presentation/character/QelPLCharacterProperty.h"
#include "presentation/core/QelPLHelpers.h"
#include "presentation/core/QelPLXMLScriptHelper.h"
#include "presentation/core/QelTypeAnimData.h"
#include "shared/xml/IXMLDOMNode.h"
#include "shared/xml/IXMLDOMNodeList.h"

namespace {

using Script = CQelPLXMLScriptHelper;

// Reads a character's model script from XML into a CQelPLCharacterProperty. LoadCharacterScript
// opens the document and runs the section loaders in turn: header, linked effects, bone data, then
// the animation table, where each animation brings its list of events. The loaders fetch text
// through the static functions of CQelPLXMLScriptHelper, while m_pHelper reads the parts delegated
// to it. Only opening the script and the bone data can make the load fail; other gaps leave a
// default or skip an entry. The effects, animations and events allocated here are handed to the
// property or its tables.
const std::string kHeader = "MODEL_SCRIPT/HEADER/";
const std::string kLinkEffect = "MODEL_SCRIPT/LINK_EFFECT/";
const std::string kBoneData = "MODEL_SCRIPT/BONE_DATA/";
const std::string kAnimTable = "MODEL_SCRIPT/ANIM_TABLE";

// The first count ';'-separated parts, each cut to width characters, joined again.
std::string CutParts(const std::string& text, int count, std::size_t width)
{
    // For three parts of width 7, "12.345678;3;4" becomes "12.3456;3;4". The cut counts
    // characters, so the sign and the decimal point use up width too. Parts after the first count
    // are dropped.
    std::string joined;
    std::size_t start = 0;
    for (int i = 0; i < count && start <= text.size(); ++i) {
        // find returns npos when no separator is left; min turns that into the end of the text,
        // which closes the last part. After a trailing ';' start equals the size, where substr
        // still returns an empty part.
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (i > 0)
            joined += ';';
        joined += text.substr(start, std::min(end - start, width));
        if (end == text.size())
            break;
        start = end + 1;
    }
    return joined;
}

} // namespace

CQelCharacterXMLScript::CQelCharacterXMLScript() : m_pHelper(std::make_unique<CQelPLXMLScriptHelper>()) {}

CQelCharacterXMLScript::~CQelCharacterXMLScript()
{
    Destroy();
}

// Null arguments are refused before anything is opened. The sections are written straight into
// property, so when the bone data fails the header values and linked effects are already in it,
// and the caller should not treat it as unchanged. Loading twice into the same property appends
// the linked effects again.
bool CQelCharacterXMLScript::LoadCharacterScript(const char* path, CQelPLCharacterProperty* property)
{
    if (property == nullptr || path == nullptr)
        return false;
    if (!Create() || !Load(path))
        return false;
    LoadHeader(property);
    LoadLinkEffect(property);
    if (!LoadBoneData(property))
        return false;
    LoadAnimTable(property);
    return true;
}

void CQelCharacterXMLScript::LoadHeader(CQelPLCharacterProperty* property)
{
    // The version is a static member, so the script loaded last sets it for every property.
    CQelPLCharacterProperty::m_strVer =
        static_cast<unsigned int>(Script::Int(Script::Text(*this, kHeader + "VERSION", 256)));
    // A missing text element clears its field instead of keeping what was there before.
    property->SetName(Script::Text(*this, kHeader + "NAME", 256).value_or(""));
    property->m_strMeshPath = Script::Text(*this, kHeader + "MESH_FILE_PATH", 256).value_or("");
    property->m_strMeshFileName = Script::Text(*this, kHeader + "MESH_FILE_NAME", 256).value_or("");
    property->m_strTexturePath = Script::Text(*this, kHeader + "TEXTURE_PATH", 256).value_or("");
    property->m_TypeAnimTable.SetAnimPath(Script::Text(*this, kHeader + "ANIM_PATH", 256).value_or(""));
    property->m_strSoundPath = Script::Text(*this, kHeader + "SOUND_PATH", 256).value_or("");
    property->SetFlag(static_cast<unsigned int>(Script::Int(Script::Text(*this, kHeader + "FLAG", 32))));
    property->m_fAlphaDist = Script::Real(Script::Text(*this, kHeader + "ALPHA_DIST", 32));

    // Width;height;depth: the model stands on y = 0, centred on x and z.
    const std::string box = Script::Text(*this, kHeader + "ANIM_BBOX", 256).value_or("");
    // Only a text with exactly two separators, and so three parts, sets the box; otherwise
    // m_bboxAnim keeps its value. "2;3;4" gives sup (1, 3, 2) and inf (-1, 0, -2): width and depth
    // are halved around the origin, the height is not.
    if (std::count(box.begin(), box.end(), ';') == 2) {
        const RwV3d size = Helper_String2V3D(CutParts(box, 3, 7).c_str());
        property->m_bboxAnim.sup = RwV3d{size.x / 2.0f, size.y, size.z / 2.0f};
        property->m_bboxAnim.inf = RwV3d{-size.x / 2.0f, 0.0f, -size.z / 2.0f};
    }
}

void CQelCharacterXMLScript::LoadLinkEffect(CQelPLCharacterProperty* property)
{
    VyrXmlForEachNode(SelectNodeList((kLinkEffect + "EFFECT").c_str()), [&](IXMLDOMNode* node) {
        // From push_back on, the property's vector holds the only pointer to this effect.
        auto* effect = new SEventLinkEffect();
        Script::CopyName(effect->chEffectName, Script::Attribute(*this, node, "NAME", 32));
        Script::CopyName(effect->chBoneName, Script::Attribute(*this, node, "BONE", 32));
        effect->bAttachBone = Script::Int(Script::Attribute(*this, node, "ATTACH_BONE", 4));
        // Each coordinate is cut to 9 characters before it is parsed. A missing attribute passes
        // an empty text on to the parser.
        effect->vOffsetPos =
            Helper_String2V3D(CutParts(Script::Attribute(*this, node, "OFFSET_POS", 32).value_or(""), 3, 9).c_str());
        property->m_vecLinkEffect.push_back(effect);
        return true;
    });
}

// Returns false for a bone count out of range or for too many scale entries, and this result ends
// the whole script load. The count is tested before it is stored, so a refused one never reaches
// nBoneCount; a count equal to kMaxBoneScale is still accepted.
bool CQelCharacterXMLScript::LoadBoneData(CQelPLCharacterProperty* property)
{
    STypeBoneData& bones = property->m_TypeBoneData;
    const int count = Script::Int(Script::Text(*this, kBoneData + "BONE_COUNT", 256));
    // The bone table holds kMaxBoneScale entries; a model past it is refused, not cut.
    // Departure [bone-count-bounded]: a bone count or bone scale list past the table fails the
    // script instead of being written past it.
    if (count < 0 || count > kMaxBoneScale) {
        RWS_ASSERT(false, "BONE_COUNT " << count << " is more than the " << kMaxBoneScale << " bones a model holds");
        return false;
    }
    bones.nBoneCount = count;
    bones.bBoneScale = Script::Int(Script::Text(*this, kBoneData + "ENABLE_BONE_SCALE", 256));
    bones.bBaseScale = Script::Int(Script::Text(*this, kBoneData + "ENABLE_BASE_SCALE", 256));
    // The script gives one number, which is used for all three axes; BASE_SCALE below works the
    // same way.
    const float offset = Script::Real(Script::Text(*this, kBoneData + "POS_OFFSET", 256));
    bones.vPosOffset = RwV3d{offset, offset, offset};
    const std::optional<std::string> baseText = Script::Text(*this, kBoneData + "BASE_SCALE", 256);
    // Without an element the model keeps its own size; the flag decides whether it is applied.
    // Departure [missing-base-scale-one]: a missing base scale is 1, not 0, which would shrink the
    // model to nothing once its base scale is enabled.
    const float base = baseText ? Script::Real(baseText) : 1.0f;
    bones.vBaseScale = RwV3d{base, base, base};
    // With bone scaling switched off the scale list is not read at all, so neither its length nor
    // its contents can fail the load.
    if (!bones.bBoneScale)
        return true;
    // Entries are matched to bones purely by their order in the document. The index is tested
    // before each write, and the entry one past the table stops the walk, with those before it
    // already stored.
    int index = 0;
    return VyrXmlForEachNode(
        SelectNodeList((kBoneData + "BONE_SCALE_DATA/BONE_SCALE").c_str()), [&](IXMLDOMNode* node) {
            if (index >= kMaxBoneScale) {
                RWS_ASSERT(false, "more than " << kMaxBoneScale << " BONE_SCALE entries");
                return false;
            }
            bones.BoneScale[index].fLength = Script::Real(Script::Attribute(*this, node, "LENGTH", 8));
            bones.BoneScale[index].fWidth = Script::Real(Script::Attribute(*this, node, "WIDTH", 8));
            ++index;
            return true;
        });
}

void CQelCharacterXMLScript::LoadAnimTable(CQelPLCharacterProperty* property)
{
    // The table node is optional, and so are its two speeds: without the attribute the property
    // keeps the speed it had. The selected node is a COM reference and has to be released here.
    if (IXMLDOMNode* table = SelectSingleNode(kAnimTable.c_str())) {
        if (const auto walk = Script::Attribute(*this, table, "WALK", 8))
            property->m_fWalkAnimSpeed = Script::Real(walk);
        if (const auto run = Script::Attribute(*this, table, "RUN", 8))
            property->m_fRunAnimSpeed = Script::Real(run);
        table->Release();
    }
    const CQelPLCharacterParser* parser = CQelPLCharacterParser::GetInstance();
    VyrXmlForEachNode(SelectNodeList((kAnimTable + "/ANIM_DATA").c_str()), [&](IXMLDOMNode* node) {
        auto* data = new STypeAnimData();
        // Runs before uiAnimKey is set, so the key looked up below is the one that stays in the
        // record.
        m_pHelper->LoadAnimData(node, data);
        // The script names the animation by keyword and the parser turns that into the numeric
        // key, given the full character keywords and two reduced sets to look in. A missing KEY is
        // looked up as an empty text.
        data->uiAnimKey = parser->FindKey(Script::Attribute(*this, node, "KEY", 128).value_or(""),
                                          {CQelPLCharacterParser::KEYWORD_CHARACTER,
                                           CQelPLCharacterParser::KEYWORD_CHARACTER_REDUCED_2,
                                           CQelPLCharacterParser::KEYWORD_CHARACTER_REDUCED});
        LoadAnimEvents(node, data);
        // Added last, once its key and its events are in place, so the table receives a complete
        // record.
        property->m_TypeAnimTable.Add(data->uiAnimKey, data);
        return true;
    });
}

// Appends the events in document order; they are not sorted by time. An animation without a usable
// event list simply keeps none.
void CQelCharacterXMLScript::LoadAnimEvents(IXMLDOMNode* animData, STypeAnimData* data)
{
    IXMLDOMNodeList* events = nullptr;
    if (animData->selectNodes(L"ANIM_EVENT", &events) < 0)
        return;
    VyrXmlForEachNode(events, [&](IXMLDOMNode* node) {
        // LoadAnimEvent returns null for an id it does not accept. That event is left out, and
        // returning true carries on with the next.
        if (SEventAnim* event = LoadAnimEvent(node))
            data->vecAnimEvent.push_back(event);
        return true;
    });
}

// Works in three steps: check the id, have CreateEventAnim make the event, then fill in the
// attributes of that kind. Returns null when either of the first two steps fails, otherwise a new
// event the caller takes over.
SEventAnim* CQelCharacterXMLScript::LoadAnimEvent(IXMLDOMNode* node)
{
    // The cast turns a negative id into a very large one, which falls to the default case below.
    const unsigned int kind = static_cast<unsigned int>(Script::Int(Script::Attribute(*this, node, "ID", 8)));
    // Filters the ids before anything is allocated. A new kind has to be listed here to be loaded
    // at all, and needs a case in the second switch as well if it has attributes beyond its time.
    switch (kind) {
    case EVENT_ANIM_HIT:
    case EVENT_ANIM_VISUAL_EFFECT:
    case EVENT_ANIM_VISUAL_SOUND:
    case EVENT_ANIM_FOOT_STEP:
    case EVENT_ANIM_WEIGHT_TIME:
    case EVENT_ANIM_TRACE_EFFECT:
    case EVENT_ANIM_SUB_WEAPON:
    case EVENT_ANIM_POST_EFFECT:
    case EVENT_ANIM_SUMMON_PET:
    case EVENT_ANIM_ALPHA:
    case EVENT_ANIM_DIRECT:
    case EVENT_ANIM_COLOR_CHANGE:
    case EVENT_ANIM_STRETCH:
    case EVENT_ANIM_TRIGGER:
    case EVENT_ANIM_SKILL_CANCEL: break;
    default: RWS_ASSERT(false, "!\"Not Event ID\" Failed"); return nullptr;
    }
    SEventAnim* event = CreateEventAnim(kind);
    if (event == nullptr)
        return nullptr;
    // Read for every kind, so the kinds without a case of their own are complete after this line.
    event->fTime = Script::Real(Script::Attribute(*this, node, "TIME", 8));

    // Each attribute of the kinds below is assigned only when present.
    const auto readInt = [&](const char* name, int limit, int& field) {
        if (const auto text = Script::Attribute(*this, node, name, limit))
            field = Script::Int(text);
    };
    const auto readReal = [&](const char* name, int limit, float& field) {
        if (const auto text = Script::Attribute(*this, node, name, limit))
            field = Script::Real(text);
    };
    const auto readVector = [&](const char* name, int limit, RwV3d& field) {
        if (const auto text = Script::Attribute(*this, node, name, limit))
            field = Helper_String2V3D(text->c_str());
    };
    const auto readColour = [&](const char* name, int limit, RwRGBA& field) {
        if (const auto text = Script::Attribute(*this, node, name, limit))
            field = Helper_String2RGBA(text->c_str());
    };
    // Names longer than their field keep its first 31 characters.
    const auto readCutName = [&](const char* name, int limit, char(&field)[32]) {
        // The caller passes a limit larger than the field, so a 40-character name is still
        // returned and CopyName then shortens it to 31 characters.
        if (const auto text = Script::Attribute(*this, node, name, limit))
            Script::CopyName(field, text);
    };
    // Names read straight into their field: longer ones leave it as it was.
    const auto readWholeName = [&](const char* name, char(&field)[32]) {
        // Here the limit equals the field size, so a 40-character name comes back as missing and
        // nothing is copied.
        if (const auto text = Script::Attribute(*this, node, name, 32))
            Script::CopyName(field, text);
    };

    // The static_casts below are unchecked: each case relies on CreateEventAnim having made the
    // event type that belongs to this kind. A mismatch between the two would write past the
    // object.
    switch (kind) {
    case EVENT_ANIM_HIT: LoadHitEvent(node, static_cast<SEventAnimHit*>(event)); break;
    case EVENT_ANIM_VISUAL_EFFECT: m_pHelper->LoadEffectEvent(node, static_cast<SEventVisualEffect*>(event)); break;
    case EVENT_ANIM_VISUAL_SOUND: m_pHelper->LoadSoundEvent(node, static_cast<SEventSound*>(event)); break;
    case EVENT_ANIM_ALPHA: m_pHelper->LoadAlphaEvent(node, static_cast<SEventAlpha*>(event)); break;
    case EVENT_ANIM_FOOT_STEP: {
        auto* step = static_cast<SEventFootStep*>(event);
        readInt("TYPE", 8, step->eFootStepType);
        readInt("MOB_TYPE", 8, step->eFootStepMobType);
        break;
    }
    case EVENT_ANIM_WEIGHT_TIME: {
        auto* weight = static_cast<SEventWeightTime*>(event);
        // Both values are assigned without a presence test, unlike those read through the lambdas
        // above.
        weight->fLifeTime = Script::Real(Script::Attribute(*this, node, "LIFE", 8));
        weight->fWeightValue = Script::Real(Script::Attribute(*this, node, "WEIGHT", 8));
        break;
    }
    case EVENT_ANIM_TRACE_EFFECT: {
        auto* trace = static_cast<SEventTrace*>(event);
        readReal("LIFE", 256, trace->fLifeTime);
        readReal("EDGE_LIFE", 256, trace->fEdgeLifeTime);
        readInt("ATTACH_TYPE", 256, trace->eAttachType);
        readInt("TRACE_KIND", 256, trace->eTraceKind);
        // The helper fills in the rest of the trace from the same node.
        m_pHelper->LoadTraceLook(node, trace);
        break;
    }
    case EVENT_ANIM_SUB_WEAPON:
        readInt("ACTIVE", 256, static_cast<SEventSubWeapon*>(event)->eSubWeaponActiveFlag);
        break;
    case EVENT_ANIM_POST_EFFECT: {
        auto* post = static_cast<SEventPostEffect*>(event);
        // The name's field holds 31 characters: a longer name counts as missing.
        readWholeName("NAME", post->szPostEffectName);
        readInt("TARGET", 256, post->eTarget);
        readVector("OFFSET", 256, post->v3dOffset);
        readInt("CENTER_FIX", 256, post->bCenterFixEnable);
        readReal("TARGET_HEIGHT", 256, post->fTargetHeight);
        readCutName("PC_BONE", 256, post->szPCBoneName);
        break;
    }
    case EVENT_ANIM_DIRECT: readInt("TYPE", 8, static_cast<SEventDirect*>(event)->eType); break;
    case EVENT_ANIM_COLOR_CHANGE: {
        auto* colour = static_cast<SEventColorChange*>(event);
        readInt("TYPE", 64, colour->eType);
        readColour("EDGE", 64, colour->colorEdge);
        readColour("BODY", 64, colour->colorBody);
        readColour("ADD", 64, colour->colorAdd);
        break;
    }
    case EVENT_ANIM_STRETCH: {
        auto* stretch = static_cast<SEventStretch*>(event);
        readInt("TYPE", 32, stretch->eType);
        // The two bones go into separate slots of one array, BONE1 into index 0 and BONE2 into
        // index 1. Each is read on its own, so a missing one does not disturb the other.
        readWholeName("BONE1", stretch->szBoneName[0]);
        readWholeName("BONE2", stretch->szBoneName[1]);
        readReal("SPEED", 32, stretch->fStretchSpeed);
        readReal("WIDTH", 32, stretch->fWidth);
        readReal("ACCEL", 32, stretch->fAccel);
        readWholeName("SCALE_BONE", stretch->szScaleBone);
        readReal("SCALE", 32, stretch->fScaleSize);
        readWholeName("AXIS", stretch->szAxisBone);
        readWholeName("EFFECT", stretch->szTargetEffect);
        break;
    }
    default: break; // summon pet, trigger, skill cancel: the time only
    }
    return event;
}

// Fills a hit event in two stages: the attributes common to all hits, then extra ones chosen by
// attack type and projectile effect type. Values read without an if are assigned whether or not
// the attribute exists, so the event's initial value does not survive there. Only the projectile
// speed and the two shake strengths keep theirs when absent.
void CQelCharacterXMLScript::LoadHitEvent(IXMLDOMNode* node, SEventAnimHit* hit)
{
    hit->uiDamage = static_cast<unsigned int>(Script::Int(Script::Attribute(*this, node, "DAMAGE", 8)));
    hit->bPowerEffect = Script::Int(Script::Attribute(*this, node, "POWER", 8));
    hit->eAttackType = Script::Int(Script::Attribute(*this, node, "TYPE", 8));
    hit->eTargetBehavior = Script::Int(Script::Attribute(*this, node, "BEHAVIOR", 8));
    hit->bKB2Push = Script::Int(Script::Attribute(*this, node, "KB2PUSH", 8));
    hit->eHandType = Script::Int(Script::Attribute(*this, node, "HAND", 8));
    hit->uiProjectileEffectType = Script::Int(Script::Attribute(*this, node, "EFFECT", 8));
    hit->nProjectileShotType = Script::Int(Script::Attribute(*this, node, "SHOT", 8));
    hit->nSubWeaponFlag = Script::Int(Script::Attribute(*this, node, "SUB_WEAPON_BONE", 8));
    // The bone's field holds 31 characters: a longer name counts as missing.
    Script::CopyName(hit->chBoneName, Script::Attribute(*this, node, "BONE", 32));
    Script::CopyName(hit->chProjectileEffectName, Script::Attribute(*this, node, "PROJ_NAME", 32));
    // Without the attribute the event keeps the speed it was created with.
    if (const auto speed = Script::Attribute(*this, node, "PROJ_SPEED", 8))
        hit->fProjectileSpeed = Script::Real(speed);
    hit->bTargetAttach = Script::Int(Script::Attribute(*this, node, "TARGET_ATTACH_BONE", 8));
    hit->fTargetHeight = Script::Real(Script::Attribute(*this, node, "TARGET_HEIGHT", 8));
    Script::CopyName(hit->chTargetEffectName, Script::Attribute(*this, node, "TARGET_EFFECT", 32));
    hit->eTargetEffectType = Script::Int(Script::Attribute(*this, node, "TARGET_EFFECT_TYPE", 8));
    Script::CopyName(hit->chSubTargetEffect, Script::Attribute(*this, node, "SUBTARGET_EFFECT", 32));
    Script::CopyName(hit->chTargetSoundName, Script::Attribute(*this, node, "TARGET_SOUND", 32));
    hit->eSoundType = Script::Int(Script::Attribute(*this, node, "SOUND_TYPE", 8));
    hit->bHitSoundEcho = Script::Int(Script::Attribute(*this, node, "HIT_SOUND_ECHO", 8));
    hit->bCameraShake = Script::Int(Script::Attribute(*this, node, "SHAKE", 8));
    // The strength and height of the shake are read only when the shake is on; with SHAKE at 0
    // both attributes are ignored even if the script has them.
    if (hit->bCameraShake) {
        if (const auto factor = Script::Attribute(*this, node, "SHAKE_FACTOR", 8))
            hit->fCameraShakeFactor = Script::Real(factor);
        if (const auto height = Script::Attribute(*this, node, "SHAKE_MAX_HEIGHT", 8))
            hit->fCameraShakeMaxHeight = Script::Real(height);
    }
    Script::CopyName(hit->chWordEffect, Script::Attribute(*this, node, "WORD_EFFECT", 32));

    // The remaining attributes apply to attack type 1 alone; for any other type the hit is
    // complete here.
    if (hit->eAttackType != 1)
        return;
    // Each effect type reads its own set of attributes, and a type without a case needs nothing
    // more. The order matters: uiProjectileEffectType must have been read above.
    switch (hit->uiProjectileEffectType) {
    case 2002: {
        hit->bApplyAngle = Script::Int(Script::Attribute(*this, node, "VORLANEX_APPLY_ANGLE", 8));
        const RwV2d dir = Helper_String2V2D(Script::Attribute(*this, node, "VORLANIEX_DIR", 32).value_or("").c_str());
        hit->v2dAngle = {dir.x, dir.y};
        break;
    }
    case 2003:
        hit->vTargetOffset =
            Helper_String2V3D(Script::Attribute(*this, node, "PELDAX_OFFSET", 32).value_or("").c_str());
        hit->fWaitTime = Script::Real(Script::Attribute(*this, node, "PELDAX_WAIT_TIME", 32));
        hit->fSpeed = Script::Real(Script::Attribute(*this, node, "PELDAX_SPEED", 32));
        break;
    // Takes its directions from child elements instead of one attribute, so there can be several;
    // each is appended to vecMultiDir in document order.
    case 2004: {
        IXMLDOMNodeList* dirs = nullptr;
        if (node->selectNodes(L"MULTI_VORLANEX_DIR", &dirs) < 0)
            break;
        VyrXmlForEachNode(dirs, [&](IXMLDOMNode* child) {
            // Starts as null so that a failed get_text is seen by the loop and by the release
            // below.
            wchar_t* text = nullptr;
            child->get_text(&text);
            std::string narrow;
            // Keeps the low byte of each character, which is enough for the digits, points and
            // separators of a direction such as "0.5;1.0". At most 31 characters are taken, and
            // the null test comes before the first access.
            for (const wchar_t* p = text; p != nullptr && *p && narrow.size() < 31; ++p)
                narrow.push_back(static_cast<char>(*p & 0xFF));
            if (text != nullptr)
                SysFreeString(text);
            const RwV2d dir = Helper_String2V2D(narrow.c_str());
            hit->vecMultiDir.push_back({dir.x, dir.y});
            return true;
        });
        break;
    }
    default: break;
    }
}
