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

const std::string kHeader = "MODEL_SCRIPT/HEADER/";
const std::string kLinkEffect = "MODEL_SCRIPT/LINK_EFFECT/";
const std::string kBoneData = "MODEL_SCRIPT/BONE_DATA/";
const std::string kAnimTable = "MODEL_SCRIPT/ANIM_TABLE";

int Int(const std::optional<std::string>& text)
{
    return text ? std::atoi(text->c_str()) : 0;
}

float Real(const std::optional<std::string>& text)
{
    return text ? static_cast<float>(std::atof(text->c_str())) : 0.0f;
}

// Copies into a fixed name field, keeping what fits with its NUL.
template <std::size_t N>
void CopyName(char (&field)[N], const std::optional<std::string>& text)
{
    const std::string value = text.value_or(std::string());
    const std::size_t n = std::min(value.size(), N - 1);
    std::memcpy(field, value.data(), n);
    field[n] = '\0';
}

// The first count ';'-separated parts, each cut to width characters, joined again.
std::string CutParts(const std::string& text, int count, std::size_t width)
{
    std::string joined;
    std::size_t start = 0;
    for (int i = 0; i < count && start <= text.size(); ++i) {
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

std::optional<std::string> CQelCharacterXMLScript::Text(const std::string& path, int limit)
{
    std::string buffer(static_cast<std::size_t>(limit), '\0');
    if (!GetDataWithXPath(path.c_str(), buffer.data(), limit))
        return std::nullopt;
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

std::optional<std::string> CQelCharacterXMLScript::Attribute(IXMLDOMNode* node, const char* name, int limit)
{
    std::string buffer(static_cast<std::size_t>(limit), '\0');
    if (!GetTextWithAttributeName(node, name, buffer.data(), limit))
        return std::nullopt;
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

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
    CQelPLCharacterProperty::m_strVer = static_cast<unsigned int>(Int(Text(kHeader + "VERSION", 256)));
    property->SetName(Text(kHeader + "NAME", 256).value_or(""));
    property->m_strMeshPath = Text(kHeader + "MESH_FILE_PATH", 256).value_or("");
    property->m_strMeshFileName = Text(kHeader + "MESH_FILE_NAME", 256).value_or("");
    property->m_strTexturePath = Text(kHeader + "TEXTURE_PATH", 256).value_or("");
    property->m_TypeAnimTable.SetAnimPath(Text(kHeader + "ANIM_PATH", 256).value_or(""));
    property->m_strSoundPath = Text(kHeader + "SOUND_PATH", 256).value_or("");
    property->SetFlag(static_cast<unsigned int>(Int(Text(kHeader + "FLAG", 32))));
    property->m_fAlphaDist = Real(Text(kHeader + "ALPHA_DIST", 32));

    // Width;height;depth: the model stands on y = 0, centred on x and z.
    const std::string box = Text(kHeader + "ANIM_BBOX", 256).value_or("");
    if (std::count(box.begin(), box.end(), ';') == 2) {
        const RwV3d size = Helper_String2V3D(CutParts(box, 3, 7).c_str());
        property->m_bboxAnim.sup = RwV3d{size.x / 2.0f, size.y, size.z / 2.0f};
        property->m_bboxAnim.inf = RwV3d{-size.x / 2.0f, 0.0f, -size.z / 2.0f};
    }
}

void CQelCharacterXMLScript::LoadLinkEffect(CQelPLCharacterProperty* property)
{
    VyrXmlForEachNode(SelectNodeList((kLinkEffect + "EFFECT").c_str()), [&](IXMLDOMNode* node) {
        auto* effect = new SEventLinkEffect();
        CopyName(effect->chEffectName, Attribute(node, "NAME", 32));
        CopyName(effect->chBoneName, Attribute(node, "BONE", 32));
        effect->bAttachBone = Int(Attribute(node, "ATTACH_BONE", 4));
        effect->vOffsetPos = Helper_String2V3D(CutParts(Attribute(node, "OFFSET_POS", 32).value_or(""), 3, 9).c_str());
        property->m_vecLinkEffect.push_back(effect);
        return true;
    });
}

bool CQelCharacterXMLScript::LoadBoneData(CQelPLCharacterProperty* property)
{
    STypeBoneData& bones = property->m_TypeBoneData;
    const int count = Int(Text(kBoneData + "BONE_COUNT", 256));
    // The bone table holds kMaxBoneScale entries; a model past it is refused, not cut.
    if (count < 0 || count > kMaxBoneScale) {
        RWS_ASSERT(false, "BONE_COUNT " << count << " is more than the " << kMaxBoneScale << " bones a model holds");
        return false;
    }
    bones.nBoneCount = count;
    bones.bBoneScale = Int(Text(kBoneData + "ENABLE_BONE_SCALE", 256));
    bones.bBaseScale = Int(Text(kBoneData + "ENABLE_BASE_SCALE", 256));
    const float offset = Real(Text(kBoneData + "POS_OFFSET", 256));
    bones.vPosOffset = RwV3d{offset, offset, offset};
    const std::optional<std::string> baseText = Text(kBoneData + "BASE_SCALE", 256);
    // Without an element the model keeps its own size; the flag decides whether it is applied.
    const float base = baseText ? Real(baseText) : 1.0f;
    bones.vBaseScale = RwV3d{base, base, base};
    if (!bones.bBoneScale)
        return true;
    int index = 0;
    return VyrXmlForEachNode(SelectNodeList((kBoneData + "BONE_SCALE_DATA/BONE_SCALE").c_str()), [&](IXMLDOMNode* node) {
        if (index >= kMaxBoneScale) {
            RWS_ASSERT(false, "more than " << kMaxBoneScale << " BONE_SCALE entries");
            return false;
        }
        bones.BoneScale[index].fLength = Real(Attribute(node, "LENGTH", 8));
        bones.BoneScale[index].fWidth = Real(Attribute(node, "WIDTH", 8));
        ++index;
        return true;
    });
}

void CQelCharacterXMLScript::LoadAnimTable(CQelPLCharacterProperty* property)
{
    if (IXMLDOMNode* table = SelectSingleNode(kAnimTable.c_str())) {
        if (const auto walk = Attribute(table, "WALK", 8))
            property->m_fWalkAnimSpeed = Real(walk);
        if (const auto run = Attribute(table, "RUN", 8))
            property->m_fRunAnimSpeed = Real(run);
        table->Release();
    }
    const CQelPLCharacterParser* parser = CQelPLCharacterParser::GetInstance();
    VyrXmlForEachNode(SelectNodeList((kAnimTable + "/ANIM_DATA").c_str()), [&](IXMLDOMNode* node) {
        auto* data = new STypeAnimData();
        m_pHelper->LoadAnimData(node, data);
        data->uiAnimKey = parser->FindKey(Attribute(node, "KEY", 128).value_or(""),
                                          {CQelPLCharacterParser::KEYWORD_CHARACTER,
                                           CQelPLCharacterParser::KEYWORD_CHARACTER_REDUCED_2,
                                           CQelPLCharacterParser::KEYWORD_CHARACTER_REDUCED});
        LoadAnimEvents(node, data);
        property->m_TypeAnimTable.Add(data->uiAnimKey, data);
        return true;
    });
}

void CQelCharacterXMLScript::LoadAnimEvents(IXMLDOMNode* animData, STypeAnimData* data)
{
    IXMLDOMNodeList* events = nullptr;
    if (animData->selectNodes(L"ANIM_EVENT", &events) < 0)
        return;
    VyrXmlForEachNode(events, [&](IXMLDOMNode* node) {
        if (SEventAnim* event = LoadAnimEvent(node))
            data->vecAnimEvent.push_back(event);
        return true;
    });
}

SEventAnim* CQelCharacterXMLScript::LoadAnimEvent(IXMLDOMNode* node)
{
    const unsigned int kind = static_cast<unsigned int>(Int(Attribute(node, "ID", 8)));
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
    event->fTime = Real(Attribute(node, "TIME", 8));

    // Each attribute of the kinds below is assigned only when present.
    const auto readInt = [&](const char* name, int limit, int& field) {
        if (const auto text = Attribute(node, name, limit))
            field = Int(text);
    };
    const auto readReal = [&](const char* name, int limit, float& field) {
        if (const auto text = Attribute(node, name, limit))
            field = Real(text);
    };
    const auto readVector = [&](const char* name, int limit, RwV3d& field) {
        if (const auto text = Attribute(node, name, limit))
            field = Helper_String2V3D(text->c_str());
    };
    const auto readColour = [&](const char* name, int limit, RwRGBA& field) {
        if (const auto text = Attribute(node, name, limit))
            field = Helper_String2RGBA(text->c_str());
    };
    // Names longer than their field keep its first 31 characters.
    const auto readCutName = [&](const char* name, int limit, char (&field)[32]) {
        if (const auto text = Attribute(node, name, limit))
            CopyName(field, text);
    };
    // Names read straight into their field: longer ones leave it as it was.
    const auto readWholeName = [&](const char* name, char (&field)[32]) {
        if (const auto text = Attribute(node, name, 32))
            CopyName(field, text);
    };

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
        weight->fLifeTime = Real(Attribute(node, "LIFE", 8));
        weight->fWeightValue = Real(Attribute(node, "WEIGHT", 8));
        break;
    }
    case EVENT_ANIM_TRACE_EFFECT: {
        auto* trace = static_cast<SEventTrace*>(event);
        readReal("LIFE", 256, trace->fLifeTime);
        readReal("EDGE_LIFE", 256, trace->fEdgeLifeTime);
        readInt("ATTACH_TYPE", 256, trace->eAttachType);
        readInt("TRACE_KIND", 256, trace->eTraceKind);
        readCutName("START_BONE", 256, trace->strStartBoneName);
        readCutName("END_BONE", 256, trace->strEndBoneName);
        readCutName("TEXTURE", 256, trace->strTexture);
        readVector("START_OFFSET", 256, trace->v3dStartBoneOffset);
        readVector("END_OFFSET", 256, trace->v3dEndBoneOffset);
        readReal("EDGE_GAP", 256, trace->fEdgeGap);
        readInt("SPLINE_COUNT", 256, trace->nSplinePointCount);
        readInt("MAX_EDGE", 256, trace->nMaxEdgeCount);
        readReal("MAX_LENGTH", 256, trace->fMaxLength);
        readInt("SRC_BLEND", 256, trace->eSrcBlend);
        readInt("DEST_BLEND", 256, trace->eDestBlend);
        readColour("START_COLOR", 256, trace->colStartColor);
        readColour("END_COLOR", 256, trace->colEndColor);
        break;
    }
    case EVENT_ANIM_SUB_WEAPON: readInt("ACTIVE", 256, static_cast<SEventSubWeapon*>(event)->eSubWeaponActiveFlag); break;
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

void CQelCharacterXMLScript::LoadHitEvent(IXMLDOMNode* node, SEventAnimHit* hit)
{
    hit->uiDamage = static_cast<unsigned int>(Int(Attribute(node, "DAMAGE", 8)));
    hit->bPowerEffect = Int(Attribute(node, "POWER", 8));
    hit->eAttackType = Int(Attribute(node, "TYPE", 8));
    hit->eTargetBehavior = Int(Attribute(node, "BEHAVIOR", 8));
    hit->bKB2Push = Int(Attribute(node, "KB2PUSH", 8));
    hit->eHandType = Int(Attribute(node, "HAND", 8));
    hit->uiProjectileEffectType = Int(Attribute(node, "EFFECT", 8));
    hit->nProjectileShotType = Int(Attribute(node, "SHOT", 8));
    hit->nSubWeaponFlag = Int(Attribute(node, "SUB_WEAPON_BONE", 8));
    // The bone's field holds 31 characters: a longer name counts as missing.
    CopyName(hit->chBoneName, Attribute(node, "BONE", 32));
    CopyName(hit->chProjectileEffectName, Attribute(node, "PROJ_NAME", 32));
    if (const auto speed = Attribute(node, "PROJ_SPEED", 8))
        hit->fProjectileSpeed = Real(speed);
    hit->bTargetAttach = Int(Attribute(node, "TARGET_ATTACH_BONE", 8));
    hit->fTargetHeight = Real(Attribute(node, "TARGET_HEIGHT", 8));
    CopyName(hit->chTargetEffectName, Attribute(node, "TARGET_EFFECT", 32));
    hit->eTargetEffectType = Int(Attribute(node, "TARGET_EFFECT_TYPE", 8));
    CopyName(hit->chSubTargetEffect, Attribute(node, "SUBTARGET_EFFECT", 32));
    CopyName(hit->chTargetSoundName, Attribute(node, "TARGET_SOUND", 32));
    hit->eSoundType = Int(Attribute(node, "SOUND_TYPE", 8));
    hit->bHitSoundEcho = Int(Attribute(node, "HIT_SOUND_ECHO", 8));
    hit->bCameraShake = Int(Attribute(node, "SHAKE", 8));
    if (hit->bCameraShake) {
        if (const auto factor = Attribute(node, "SHAKE_FACTOR", 8))
            hit->fCameraShakeFactor = Real(factor);
        if (const auto height = Attribute(node, "SHAKE_MAX_HEIGHT", 8))
            hit->fCameraShakeMaxHeight = Real(height);
    }
    CopyName(hit->chWordEffect, Attribute(node, "WORD_EFFECT", 32));

    if (hit->eAttackType != 1)
        return;
    switch (hit->uiProjectileEffectType) {
    case 2002: {
        hit->bApplyAngle = Int(Attribute(node, "VORLANEX_APPLY_ANGLE", 8));
        const RwV2d dir = Helper_String2V2D(Attribute(node, "VORLANIEX_DIR", 32).value_or("").c_str());
        hit->v2dAngle = {dir.x, dir.y};
        break;
    }
    case 2003:
        hit->vTargetOffset = Helper_String2V3D(Attribute(node, "PELDAX_OFFSET", 32).value_or("").c_str());
        hit->fWaitTime = Real(Attribute(node, "PELDAX_WAIT_TIME", 32));
        hit->fSpeed = Real(Attribute(node, "PELDAX_SPEED", 32));
        break;
    case 2004: {
        IXMLDOMNodeList* dirs = nullptr;
        if (node->selectNodes(L"MULTI_VORLANEX_DIR", &dirs) < 0)
            break;
        VyrXmlForEachNode(dirs, [&](IXMLDOMNode* child) {
            wchar_t* text = nullptr;
            child->get_text(&text);
            std::string narrow;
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
