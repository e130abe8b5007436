// The character decoration: shadow, name plate, marks and effects around a
// character, and the messages that make and take them.
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelQuestMark.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelShareTargetMark.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxyTransform.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobMoveableAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/RwsDebugStream.h"
#include "engine/types/RwRGBA.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/effects/entities/QelPLDecal.h"
#include "presentation/world/object/QelPLDojoContainer.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLHelpers.h"
#include "presentation/character/QelPLPlayerName.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/world/QelWorldFieldManager.h"

#include <algorithm>

// Makes, moves and removes what is drawn around a character: shadow decal, name plate, selection
// and quest marks, title and skill effects. SetData binds the owner and its model and must come
// first; after that HandleEvents turns messages into marks, and Update moves the shadow and plate
// and follows the model's visibility. Plain target and attack marks exclude each other, and while
// a shared party mark is up they give way to it and only its kind changes. Entities belong to the
// scene, so removal goes through DeleteEntity, which also clears the held pointer. Transformations
// are passed on to a separate transform proxy.
std::int32_t CQelSobCharDecorationProxy::m_bShadowRender = 1;
// Both switches are shared by all characters. With m_bShadowRender off, CreatePLShadowDecal stops
// before it measures anything; with m_bShadowCreate off, it still works out m_fShadowSize but
// makes no decal.
std::int32_t CQelSobCharDecorationProxy::m_bShadowCreate = 1;

namespace {
// Class ids are compared for equality, not tested as bits.
constexpr std::uint32_t kDcAvatarClass = 1;
constexpr std::uint32_t kDcPlayerClass = 2;
constexpr std::uint32_t kDcMonsterClass = 4;
constexpr float kDcMaxShadowSize = 10.0f;

CQelPLSceneManager* DcScene()
{
    return CQelPLSceneManagerFactory::GetInstance();
}

// The payload must begin with the 32-bit serial of the object meant. Use it just for messages laid
// out that way; a message without a payload yields 0xFFFFFFFF.
std::uint32_t DcSerialOf(const RWS::CMsg& msg)
{
    return msg.pData ? *static_cast<const std::uint32_t*>(msg.pData) : 0xFFFFFFFF;
}

bool DcIsPlayerLike(const CQelSob* sob)
{
    return sob && (sob->GetClassID() == kDcAvatarClass || sob->GetClassID() == kDcPlayerClass);
}

void DcDetach(CQelPLCharacter* character, CQelPLEntity* entity)
{
    if (character && entity)
        Helper_DetachPLEntity(character, entity);
}

// A finite effect ends and is freed by the scene on its own: only an effect
// that runs until its owner deletes it may be held.
CQelPLEntity* DcHeld(CQelPLEntity* effect)
{
    return effect && !effect->IsAutoDelete() ? effect : nullptr;
}

// A name plate shows only while its own switch is on.
bool DcNameSwitchOn(CQelPLPlayerName* name)
{
    return name && name->IsEnablePlayerNameVisible();
}
} // namespace

// The emblem exists from the start because CreatePLPlayerName hands its raw pointer to the plate.
CQelSobCharDecorationProxy::CQelSobCharDecorationProxy()
    : m_pEmblemFactor(std::make_unique<sEmblemFactor>(sEmblemFactor{255, 255, 255, 0, 0, 0}))
{}

// Attached entities are detached from the character before the scene deletes them. The owner must
// still be alive here, because a shared mark with a running effect asks it for its serial while
// being destroyed.
CQelSobCharDecorationProxy::~CQelSobCharDecorationProxy()
{
    m_pEmblemFactor.reset();
    DcDetach(m_pCharacter, m_pShadowDecal);
    // DeleteEntity takes a reference to a base class pointer, which a decal or name plate member
    // cannot bind to. A local copy is passed instead, and the member is cleared by hand.
    CQelPLEntity* shadow = m_pShadowDecal;
    DeleteEntity(shadow);
    m_pShadowDecal = nullptr;
    CQelPLEntity* name = m_pPlayerName;
    DeleteEntity(name);
    m_pPlayerName = nullptr;
    DeletePLAttackMark();
    DeletePLTargetMark();
    DcDetach(m_pCharacter, m_pQuestMark);
    DeleteEntity(m_pQuestMark);
    DeleteDirectorIndicate();
    DetachRPBonusEffect();
    DeleteEntity(m_pMarkingMark);
    DcDetach(m_pCharacter, m_pTitleEffect);
    DeleteEntity(m_pTitleEffect);
    DeleteEntity(m_pGuardEffect);
    DeleteEntity(m_pChargeEffect);
    m_pShareTargetMark.reset();
    m_pTransformProxy.reset();
}

// Clears the caller's pointer even when there is no scene left to delete from, so a second call on
// the same member does nothing.
void CQelSobCharDecorationProxy::DeleteEntity(CQelPLEntity*& entity)
{
    if (entity)
        if (CQelPLSceneManager* scene = DcScene())
            scene->DeleteEntity(entity);
    entity = nullptr;
}

float CQelSobCharDecorationProxy::CharacterHeight() const
{
    return m_pCharacter ? m_pCharacter->GetHeight() : 0.0f;
}

// Prefers the height reported by the owner's proxy and falls back to the model's own height when
// the owner or its proxy is missing.
float CQelSobCharDecorationProxy::OwnerHeight() const
{
    CQelSobProxy* proxy = m_pSobObj ? m_pSobObj->GetSobProxy() : nullptr;
    return proxy ? proxy->GetPLEntityHeight() : CharacterHeight();
}

// Owner and character are stored first because the creation steps below read them. The shadow step
// tolerates a decal that already exists, but the name step asserts if a plate does.
void CQelSobCharDecorationProxy::SetData(CQelSob* owner, CQelPLCharacter* character)
{
    m_pSobObj = owner;
    m_pCharacter = character;
    CreatePLShadowDecal();
    CreatePLPlayerName();
    const SQelSobActionLink& actions = API_GetSobActions();
    if (m_pDirectorIndicate && actions.pfnSetDirectorIndicateCharacter)
        actions.pfnSetDirectorIndicateCharacter(m_pDirectorIndicate, character);
    if (m_pTransformProxy)
        return;
    // These three classes get the transform proxy at once; for others HandleEvents makes it when
    // the first transform message arrives. A null owner counts as class 0 and matches none of
    // them.
    const std::uint32_t classId = owner ? owner->GetClassID() : 0;
    if (classId == kDcAvatarClass || classId == kDcPlayerClass || classId == kDcMonsterClass)
        EnsureTransformProxy();
}

// The indicator is created by the first message that needs it. It is a handle reached through the
// action link table, whose function pointers may be unset, so each one is tested before the call.
void CQelSobCharDecorationProxy::DirectorIndicateEvents(RWS::CMsg& msg)
{
    const SQelSobActionLink& actions = API_GetSobActions();
    if (!m_pDirectorIndicate && actions.pfnCreateDirectorIndicate)
        m_pDirectorIndicate = actions.pfnCreateDirectorIndicate(m_pCharacter);
    if (m_pDirectorIndicate && actions.pfnDirectorIndicateEvents)
        actions.pfnDirectorIndicateEvents(m_pDirectorIndicate, msg);
}

void CQelSobCharDecorationProxy::DeleteDirectorIndicate()
{
    const SQelSobActionLink& actions = API_GetSobActions();
    if (m_pDirectorIndicate && actions.pfnDeleteDirectorIndicate)
        actions.pfnDeleteDirectorIndicate(m_pDirectorIndicate);
    m_pDirectorIndicate = nullptr;
}

// Builds the proxy once, from the owner and character held at that moment. When the model changes
// later, SetActor has to tell it.
void CQelSobCharDecorationProxy::EnsureTransformProxy()
{
    if (!m_pTransformProxy)
        m_pTransformProxy = std::make_unique<CQelSobCharProxyTransform>(m_pSobObj, m_pCharacter);
}

// Does nothing if a decal is already held, so it can be called again freely. The size is kept in
// m_fShadowSize as the base for later scaling.
void CQelSobCharDecorationProxy::CreatePLShadowDecal()
{
    if (!m_bShadowRender || m_pShadowDecal || !m_pCharacter)
        return;
    float scale = 1.0f;
    // The attribute scale is used only if the actor's flags announce movement attributes and the
    // cast agrees; otherwise the scale stays 1.
    auto* actor = dynamic_cast<CQelSobActor*>(m_pSobObj);
    auto* moveable = m_pSobObj ? dynamic_cast<CQelSobMoveableAttr*>(m_pSobObj->GetSobAttr()) : nullptr;
    if (actor && (actor->GetAttrKindFlags() & SLATTR_MOVE) && moveable)
        scale = moveable->m_fScale;
    const float w = m_pCharacter->GetWidth();
    const float d = m_pCharacter->GetDepth();
    // The ratio is the shorter side over the longer, from 0 to 1, and a zero side gives 0 instead
    // of a division by zero. Width 2, depth 1 and scale 1 give ratio 0.5 and size (2 + 1) * (1 + 2
    // * 0.5) * 0.5 = 3. The result is capped at kDcMaxShadowSize.
    const float ratio = (w > 0.0f && d > 0.0f) ? (d < w ? d / w : w / d) : 0.0f;
    m_fShadowSize = std::min(kDcMaxShadowSize, (w + d) * scale * (1.0f + 2.0f * ratio) * 0.5f);
    if (!m_bShadowCreate)
        return;
    CQelPLSceneManager* scene = DcScene();
    if (!scene)
        return;
    // The parameter block holds a pointer to this local, so it must stay in scope until
    // CreateEntity returns.
    const RwV3d pos = m_pCharacter->GetPosition();
    SPLDecalParam param;
    param.pPos = &pos;
    param.strTexture = "shadow.dds";
    param.strTexturePath = ".\\texture\\effect\\";
    param.vSize = RwV3d{1.0f, 0.0f, 1.0f};
    param.fScale = m_fShadowSize;
    param.fVisibleDistance = 1600.0f;
    param.fYOffset = 0.01f;
    param.iAddressMode = 3;
    param.uiDecalFlags = 0x300000;
    param.bPatchCheck = 1;
    m_pShadowDecal = dynamic_cast<CQelPLDecal*>(scene->CreateEntity(PLENTITY_WORLD_DECAL, "NULL", &param));
    if (!m_pShadowDecal) {
        RWS_ASSERT(false, "CQelSobCharProxy::CreatePLShadowDecal");
        return;
    }
    m_pShadowDecal->SetAlphaBlend(1, QEL_BLEND_SRCALPHA, QEL_BLEND_INVSRCALPHA);
    ChangePLShadowDecal();
}

// Tints the decal with a fifth of the world's shadow colour at the character's position, so a
// channel of 200 becomes 40. White is the starting value handed to the scene's query.
void CQelSobCharDecorationProxy::ChangePLShadowDecal()
{
    CQelPLSceneManager* scene = DcScene();
    if (!m_pCharacter || !m_pShadowDecal || !scene)
        return;
    RwV3d pos = m_pCharacter->GetPosition();
    RwRGBA colour{255, 255, 255, 255};
    scene->GetWorldShadowColor(pos, &colour);
    m_pShadowDecal->SetColor(static_cast<unsigned char>(colour.red * 0.2f),
                             static_cast<unsigned char>(colour.green * 0.2f),
                             static_cast<unsigned char>(colour.blue * 0.2f));
}

// A plate is made only for an actor with life attributes whose m_bNameCreate is set. Calling this
// while a plate exists is a caller's mistake and asserts.
void CQelSobCharDecorationProxy::CreatePLPlayerName()
{
    if (m_pPlayerName) {
        RWS_ASSERT(false, "CQelSobCharDecorationProxy::CreatePLPlayerName : player name is not null !!!");
        return;
    }
    auto* actor = dynamic_cast<CQelSobActor*>(m_pSobObj);
    auto* life = m_pSobObj ? dynamic_cast<CQelSobLifeAttr*>(m_pSobObj->GetSobAttr()) : nullptr;
    if (!actor || !(actor->GetAttrKindFlags() & SLATTR_LIFE) || !life || !life->m_bNameCreate)
        return;
    const wchar_t* guild = nullptr;
    unsigned int guildColour = 0xFFFFFF;
    sEmblemFactor* emblem = nullptr;
    unsigned int titleColour = 0xFFFFFF;
    const wchar_t* title = nullptr;
    // Other classes keep the defaults: no guild, emblem or title. For avatars and players the
    // title also needs bit 0 of m_byTitleHidden clear and a text that is not empty; otherwise it
    // stays null.
    if (DcIsPlayerLike(m_pSobObj)) {
        if (auto* player = dynamic_cast<CQelSobPlayer*>(m_pSobObj))
            guild = player->GetGuildName();
        guildColour = 0x7AF4FF;
        emblem = m_pEmblemFactor.get();
        titleColour = 0x05FF9D;
        auto* playerAttr = dynamic_cast<CQelSobPlayerAttr*>(life);
        if (playerAttr && !(playerAttr->m_byTitleHidden & 0x1) && !playerAttr->m_wstrTitleName.empty())
            title = playerAttr->m_wstrTitleName.c_str();
    }
    m_pPlayerName = Helper_CreatePlayerName(nullptr, life->m_uiNameColor, life->m_wstrName.c_str(), guildColour, guild,
                                            emblem, titleColour, title);
    if (!m_pPlayerName)
        return;
    // The plate floats half a unit above the owner, so a height of 1.8 gives an offset of 2.3.
    // Update adds this stored offset each frame without measuring again.
    m_fNameHeight = OwnerHeight() + 0.5f;
    m_pPlayerName->SetSerialID(m_pSobObj->GetSerialID());
    // The plate starts hidden. Update shows it once the character is visible and the plate's own
    // switch is on.
    m_pPlayerName->SetVisible(0);
}

// A height of 0 means that the caller has none, and the stored offset is used. A height of 2 puts
// the plate 2.5 above the position.
void CQelSobCharDecorationProxy::UpdatePlayerNamePosition(RwV3d& position, float height)
{
    if (!m_pPlayerName)
        return;
    m_vNamePos = position;
    m_vNamePos.y += height == 0.0f ? m_fNameHeight : height + 0.5f;
    m_pPlayerName->SetPosition(&m_vNamePos);
}

void CQelSobCharDecorationProxy::Update(float elapsed)
{
    if (!m_pCharacter || !m_pSobObj)
        return;
    // A hidden character hides its shadow, plate and title, and the rest of the update is skipped,
    // the transform proxy's included.
    if (!m_pCharacter->IsVisible()) {
        if (m_pShadowDecal)
            m_pShadowDecal->SetVisible(0);
        if (m_pPlayerName && m_pPlayerName->IsVisible(0))
            m_pPlayerName->SetVisible(0);
        if (m_pTitleEffect)
            m_pTitleEffect->SetVisible(0);
        return;
    }
    if (m_pShadowDecal)
        m_pShadowDecal->SetVisible(1);
    // The plate's switch is checked here so that showing the character does not bring back a name
    // that was turned off.
    if (DcNameSwitchOn(m_pPlayerName) && !m_pPlayerName->IsVisible(0))
        m_pPlayerName->SetVisible(1);
    if (m_pTitleEffect)
        m_pTitleEffect->SetVisible(1);
    const RwV3d pos = m_pSobObj->GetPosition();
    CQelPLSceneManager* scene = DcScene();
    if (m_pShadowDecal) {
        // On the ground or on the water over it, whichever is higher.
        _SWorldHeightStuff ground;
        // Without a height from the world, the shadow stays at the owner's own height.
        const float height = Logic_GetWorldHeight(&pos, ground, nullptr) ? ground.fFinialHeight : pos.y;
        const RwV3d at{pos.x, height, pos.z};
        m_pShadowDecal->SetPosition(&at);
        auto* world = scene ? dynamic_cast<CQelPLWorldEntity*>(scene->GetWorld()) : nullptr;
        CQelWorldFieldManager* fields = world ? world->GetFieldManager() : nullptr;
        const int sector = fields ? fields->GetSectorIdx(pos) : -1;
        // The shadow colour is looked up again only on entering another sector, not every frame.
        // An index of -1 means no sector was found; it is not stored, so coming back to the last
        // known sector causes no new lookup.
        if (sector != -1 && sector != m_iSectorIdx) {
            ChangePLShadowDecal();
            m_iSectorIdx = sector;
        }
    }
    if (m_pPlayerName) {
        m_vNamePos = pos;
        m_vNamePos.y += m_fNameHeight;
        m_pPlayerName->SetPosition(&m_vNamePos);
    }
    const SQelSobActionLink& actions = API_GetSobActions();
    if (m_pDirectorIndicate && actions.pfnUpdateDirectorIndicate)
        actions.pfnUpdateDirectorIndicate(m_pDirectorIndicate, elapsed);
    if (m_pTransformProxy)
        m_pTransformProxy->Update(elapsed);
}

// Select messages and the shared mark's release are compared with the owner's serial. The
// fainting, plain release and marking messages are not, so they act on this character whatever
// serial they carry.
void CQelSobCharDecorationProxy::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id)
        return;
    const std::uint32_t owner = m_pSobObj ? m_pSobObj->GetSerialID() : 0xFFFFFFFF;
    if (msg.Id == g_EventSobFainting) {
        DeletePLTargetMark();
        DeletePLAttackMark();
    } else if (msg.Id == g_EventSobTargetSelect) {
        if (DcSerialOf(msg) == owner)
            CreatePLTargetMark();
    } else if (msg.Id == g_EventSobAttackSelect) {
        if (DcSerialOf(msg) == owner)
            CreatePLAttackMark();
    } else if (msg.Id == g_EventSobTargetSelectRelease) {
        DeletePLTargetMark();
        DeletePLAttackMark();
    } else if (msg.Id == g_EventSobAttackMarkRelease) {
        // Ending the attack falls back to the target mark, since the object is still selected.
        // With a shared mark up, the call below only switches that mark to kind 1.
        DeletePLAttackMark();
        if (!m_pTargetMark)
            CreatePLTargetMark();
    } else if (msg.Id == g_EventQuestMark) {
        SobQuestMark(msg);
    } else if (msg.Id == g_EventDirectionNfy || msg.Id == g_EventVURCleintState || msg.Id == g_EventWorldChange) {
        DirectorIndicateEvents(msg);
    } else if (msg.Id == g_EventShareTargetSelect) {
        SobShareTargetSelectHandler(msg);
    } else if (msg.Id == g_EventShareTargetRelease) {
        if (DcSerialOf(msg) == owner && m_pShareTargetMark)
            m_pShareTargetMark->DeleteShareTargetMark();
    } else if (msg.Id == g_EventSobEventTitleEffect) {
        SobTitleEffectHandler(msg);
    } else if (msg.Id == g_EventSobTargetMarkSelect) {
        CreateTargetMarkingMark();
    } else if (msg.Id == g_EventSobTargetMarkRelease) {
        DeleteTargetMarkingMark();
    } else if (msg.Id == g_EventTransform || msg.Id == g_EventMobTransform || msg.Id == g_EventSobSkillAction ||
               msg.Id == g_EventAnimHit || msg.Id == g_EventTransformCandy || msg.Id == g_EventSobChangeAdult ||
               msg.Id == g_EventCinematicScale) {
        // The proxy may not exist yet for classes that SetData left out, so it is made before the
        // call through it.
        EnsureTransformProxy();
        m_pTransformProxy->HandleEvents(msg);
    }
}

// Creates the effect at the character's position, then attaches it with the given offset so that
// it follows. Returns null without a scene or character, or when the scene makes no effect.
CQelPLEntity* CQelSobCharDecorationProxy::CreateEffectAt(const char* name, RwV3d offset, int attachMode)
{
    CQelPLSceneManager* scene = DcScene();
    if (!scene || !m_pCharacter)
        return nullptr;
    const RwV3d pos = m_pCharacter->GetPosition();
    _SPLEntityCreateParam param;
    param.pPos = &pos;
    CQelPLEntity* effect = scene->CreateEntity(PLENTITY_EFFECT, name, &param);
    if (effect)
        Helper_AttachWorldPos(m_pCharacter, effect, offset, attachMode);
    return effect;
}

// Half the larger of width and height. Callers apply it only from 2.0 up: a character 6 high and 3
// wide gets a ring scale of 3, while one 3 high and 2 wide gives 1.5 and keeps the effect's own
// size.
float CQelSobCharDecorationProxy::RingScale() const
{
    const float larger = m_pCharacter ? std::max(m_pCharacter->GetWidth(), m_pCharacter->GetHeight()) : 0.0f;
    return larger * 0.5f;
}

// Removes the attack mark first because a character shows one of the two at a time.
void CQelSobCharDecorationProxy::CreatePLTargetMark()
{
    DeletePLAttackMark();
    // A shared mark takes the place of the plain one: it keeps its slot and changes to the target
    // kind.
    if (m_pShareTargetMark && m_pShareTargetMark->IsShareTargeting()) {
        m_pShareTargetMark->CreateShareTargetMark(m_pShareTargetMark->GetSlot(), 1);
        return;
    }
    if (m_pTargetMark || m_pTargetRing)
        return;
    m_pTargetMark = DcHeld(CreateEffectAt("GME_Cursor_Target", RwV3d{0.0f, CharacterHeight() + 1.0f, 0.0f}, 0));
    auto* actor = dynamic_cast<CQelSobActor*>(m_pSobObj);
    // A bus gets the cursor above it but no ring.
    if (actor && Logic_IsBus(actor))
        return;
    CQelPLSceneManager* scene = DcScene();
    if (!scene || !m_pCharacter)
        return;
    const RwV3d pos = m_pCharacter->GetPosition();
    _SPLEntityCreateParam param;
    param.pPos = &pos;
    CQelPLEntity* ring = scene->CreateEntity(PLENTITY_EFFECT, "GME_Cursor_Target_02", &param);
    if (!ring)
        return;
    if (RingScale() >= 2.0f)
        ring->SetScale(RingScale());
    Helper_AttachWorldPosHeight(m_pCharacter, ring);
    m_pTargetRing = DcHeld(ring);
}

// Mirrors CreatePLTargetMark. With a shared mark up, DeletePLTargetMark first puts it back to kind
// 0, and the branch below then raises it to kind 2.
void CQelSobCharDecorationProxy::CreatePLAttackMark()
{
    DeletePLTargetMark();
    if (m_pShareTargetMark && m_pShareTargetMark->IsShareTargeting()) {
        m_pShareTargetMark->CreateShareTargetMark(m_pShareTargetMark->GetSlot(), 2);
        return;
    }
    if (m_pAttackMark || m_pAttackRing)
        return;
    m_pAttackMark = DcHeld(CreateEffectAt("GME_Cursor_Attack", RwV3d{0.0f, CharacterHeight() + 1.0f, 0.0f}, 0));
    CQelPLEntity* ring = CreateEffectAt("GME_Cursor_Attack_02", RwV3d{0.0f, 0.0f, 0.0f}, 0);
    if (ring && RingScale() >= 2.0f)
        ring->SetScale(RingScale());
    m_pAttackRing = DcHeld(ring);
}

// While the object is shared, deselecting it does not remove the mark but returns it to the assign
// kind. The plain marks were already removed when sharing began.
void CQelSobCharDecorationProxy::DeletePLTargetMark()
{
    if (m_pShareTargetMark && m_pShareTargetMark->IsShareTargeting()) {
        m_pShareTargetMark->CreateShareTargetMark(m_pShareTargetMark->GetSlot(), 0);
        return;
    }
    DcDetach(m_pCharacter, m_pTargetMark);
    DeleteEntity(m_pTargetMark);
    DcDetach(m_pCharacter, m_pTargetRing);
    DeleteEntity(m_pTargetRing);
}

void CQelSobCharDecorationProxy::DeletePLAttackMark()
{
    // With no plain attack mark to remove, a shared mark keeps its current kind.
    // CreatePLTargetMark calls this every time, so it has to be harmless then.
    if (!m_pAttackMark && !m_pAttackRing)
        return;
    if (m_pShareTargetMark && m_pShareTargetMark->IsShareTargeting())
        m_pShareTargetMark->CreateShareTargetMark(m_pShareTargetMark->GetSlot(), 0);
    DcDetach(m_pCharacter, m_pAttackMark);
    DeleteEntity(m_pAttackMark);
    DcDetach(m_pCharacter, m_pAttackRing);
    DeleteEntity(m_pAttackRing);
}

void CQelSobCharDecorationProxy::SobShareTargetSelectHandler(RWS::CMsg& msg)
{
    if (!msg.pData || !m_pSobObj)
        return;
    const auto& select = *static_cast<const SQelEventShareTargetSelect*>(msg.pData);
    if (select.hSerialId != m_pSobObj->GetSerialID())
        return;
    // The marks are noted before they are deleted, because they decide the kind of the shared one.
    // If the attack mark was up and the slot is 2, the kind is 2 and the effect is
    // "GME_Cursor_Party_Attack_03".
    const bool attack = m_pAttackMark != nullptr;
    const bool target = m_pTargetMark != nullptr;
    // The plain marks have to go before the shared one is set: once sharing is on,
    // DeletePLTargetMark only changes the kind and returns.
    DeletePLAttackMark();
    DeletePLTargetMark();
    if (!m_pShareTargetMark)
        m_pShareTargetMark = std::make_unique<CQelShareTargetMark>(m_pSobObj);
    m_pShareTargetMark->CreateShareTargetMark(select.byMarkSlot, attack ? 2 : (target ? 1 : 0));
}

// Any earlier marking is replaced, so repeated messages do not stack effects. It sits at 70
// percent of the owner's height, 1.4 for a height of 2.
void CQelSobCharDecorationProxy::CreateTargetMarkingMark()
{
    DeleteTargetMarkingMark();
    m_pMarkingMark = CreateEffectAt("M_TPP_TUSKARON_TARGET_01", RwV3d{0.0f, 0.7f * OwnerHeight(), 0.0f}, 0);
}

void CQelSobCharDecorationProxy::DeleteTargetMarkingMark()
{
    DcDetach(m_pCharacter, m_pMarkingMark);
    DeleteEntity(m_pMarkingMark);
}

void CQelSobCharDecorationProxy::SobQuestMark(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    const std::uint8_t type = static_cast<const SQelEventQuestMark*>(msg.pData)->byMarkType;
    // A mark type without an effect name is the request to take the quest mark away.
    if (const char* effect = CQelQuestMark::EffectName(type)) {
        CreatePLQuestMark(effect);
        return;
    }
    DcDetach(m_pCharacter, m_pQuestMark);
    DeleteEntity(m_pQuestMark);
}

void CQelSobCharDecorationProxy::CreatePLQuestMark(const char* effectName)
{
    DcDetach(m_pCharacter, m_pQuestMark);
    DeleteEntity(m_pQuestMark);
    m_pQuestMark = CreateEffectAt(effectName, RwV3d{0.0f, CharacterHeight() + 1.0f, 0.0f}, 0);
}

void CQelSobCharDecorationProxy::SobTitleEffectHandler(RWS::CMsg& msg)
{
    if (!msg.pData || !m_pSobObj)
        return;
    const auto& title = *static_cast<const SQelEventTitleEffect*>(msg.pData);
    if (title.hSerialId != m_pSobObj->GetSerialID())
        return;
    // Bit 0 alone decides between creating and removing; other bits are ignored.
    if (title.bCreate & 0x1) {
        CreatePLPlayerTitle(title.pchEffectName, title.pchBoneName);
        return;
    }
    DcDetach(m_pCharacter, m_pTitleEffect);
    DeleteEntity(m_pTitleEffect);
}

// The old title effect is removed before the checks, so a request that fails them leaves the
// character without one. The model must have the named bone, and the owner must be an avatar or
// player.
void CQelSobCharDecorationProxy::CreatePLPlayerTitle(const char* effectName, const char* boneName)
{
    DcDetach(m_pCharacter, m_pTitleEffect);
    DeleteEntity(m_pTitleEffect);
    CQelPLSceneManager* scene = DcScene();
    if (!DcIsPlayerLike(m_pSobObj) || !m_pCharacter || !scene || !effectName || !boneName ||
        !m_pCharacter->GetBoneByName(boneName))
        return;
    const RwV3d pos = m_pCharacter->GetPosition();
    _SPLEntityCreateParam param;
    param.pPos = &pos;
    m_pTitleEffect = scene->CreateEntity(PLENTITY_EFFECT, effectName, &param);
    if (!m_pTitleEffect)
        return;
    Helper_AttachBone(m_pCharacter, m_pTitleEffect, boneName, RwV3d{0.0f, 0.0f, 0.0f});
    m_pTitleEffect->SetSerialID(m_pSobObj->GetSerialID());
    m_pTitleEffect->SetVisible(1);
}

// The effect parameter is the caller's own member: the old entity is deleted and the new one, or
// null, is written back into it. The owner's proxy supplies the scale, and without a proxy the
// effect keeps its own.
CQelPLEntity* CQelSobCharDecorationProxy::CreateOwnerScaledEffect(CQelPLEntity*& effect, const char* name)
{
    DcDetach(m_pCharacter, effect);
    DeleteEntity(effect);
    effect = CreateEffectAt(name, RwV3d{0.0f, 0.0f, 0.0f}, 0);
    CQelSobProxy* proxy = m_pSobObj ? m_pSobObj->GetSobProxy() : nullptr;
    if (effect && proxy)
        effect->SetScale(proxy->GetScale());
    return effect;
}

void CQelSobCharDecorationProxy::CreateGuardEffect()
{
    CreateOwnerScaledEffect(m_pGuardEffect, "GME_Guard_Success");
}

void CQelSobCharDecorationProxy::DeleteGuardEffect()
{
    DcDetach(m_pCharacter, m_pGuardEffect);
    DeleteEntity(m_pGuardEffect);
}

void CQelSobCharDecorationProxy::CreateRpChargeEffect()
{
    CreateOwnerScaledEffect(m_pChargeEffect, "COM_SKL_AVE_002");
}

void CQelSobCharDecorationProxy::DeleteRpChargeEffect()
{
    DcDetach(m_pCharacter, m_pChargeEffect);
    DeleteEntity(m_pChargeEffect);
}

// A filled list means that the bonus is already shown, so a second call adds nothing.
void CQelSobCharDecorationProxy::AttachRPBonusEffect()
{
    CQelPLSceneManager* scene = DcScene();
    if (!m_vecRPBonusEffect.empty() || !scene || !m_pCharacter)
        return;
    const RwV3d pos = m_pCharacter->GetPosition();
    _SPLEntityCreateParam param;
    param.pPos = &pos;
    // A bone missing from the model is skipped and the others still get their effect, so the list
    // holds between zero and eight entries.
    auto attachAt = [&](const char* bone, const char* name) {
        if (!m_pCharacter->GetBoneByName(bone))
            return;
        auto* effect = dynamic_cast<CQelPLAttach*>(scene->CreateEntity(PLENTITY_EFFECT, name, &param));
        if (!effect)
            return;
        _SPLAttachAttr attr;
        m_pCharacter->AttachBone(effect, bone, &attr);
        m_vecRPBonusEffect.push_back(effect);
    };
    for (const char* bone : {"Bip01 Head", "Bip01 L Calf", "Bip01 R Calf", "Bip01 L Forearm", "Bip01 R Forearm",
                             "Bip01 L Foot", "Bip01 R Foot"})
        attachAt(bone, "GME_RP_Bonus_Act");
    attachAt("Bip01 Pelvis", "GME_RP_Bonus_Act_02");
}

// The effects are told to finish instead of being deleted through the scene, and their pointers
// are dropped right after. Returns 1 if there were any, otherwise 0.
int CQelSobCharDecorationProxy::DetachRPBonusEffect()
{
    if (m_vecRPBonusEffect.empty())
        return 0;
    for (CQelPLEntity* effect : m_vecRPBonusEffect)
        effect->Finish();
    m_vecRPBonusEffect.clear();
    return 1;
}

void CQelSobCharDecorationProxy::AddWorld()
{
    if (m_pTransformProxy)
        m_pTransformProxy->AddWorld();
}

void CQelSobCharDecorationProxy::RemoveWorld()
{
    if (m_pTransformProxy)
        m_pTransformProxy->RemoveWorld();
}

// Collects the decorations that share alpha, visibility and weight changes, leaving out null
// members. The list is built anew on every call because marks come and go. Quest, title and skill
// effects are not in it.
std::vector<CQelPLEntity*> CQelSobCharDecorationProxy::DecorationSet() const
{
    std::vector<CQelPLEntity*> set;
    for (CQelPLEntity* entity : {static_cast<CQelPLEntity*>(m_pShadowDecal), static_cast<CQelPLEntity*>(m_pPlayerName),
                                 m_pTargetMark, m_pTargetRing, m_pAttackMark, m_pAttackRing})
        if (entity)
            set.push_back(entity);
    return set;
}

void CQelSobCharDecorationProxy::SetAlpha(unsigned char alpha)
{
    for (CQelPLEntity* entity : DecorationSet())
        entity->SetAlpha(alpha);
}

void CQelSobCharDecorationProxy::SetVisible(int visible)
{
    // A plate whose switch is off is passed over, so showing the decorations cannot reveal a
    // disabled name.
    for (CQelPLEntity* entity : DecorationSet())
        if (entity != m_pPlayerName || DcNameSwitchOn(m_pPlayerName))
            entity->SetVisible(visible);
}

// The selection marks are sized by the character, so a new size or model makes them again.
void CQelSobCharDecorationProxy::RemakeSelectionMarks()
{
    // The mark has to be deleted first, since the create methods return early while one is held.
    if (m_pTargetMark) {
        DeletePLTargetMark();
        CreatePLTargetMark();
    }
    if (m_pAttackMark) {
        DeletePLAttackMark();
        CreatePLAttackMark();
    }
}

void CQelSobCharDecorationProxy::SetScale(float scale)
{
    // The plate is attached again because its offset depends on the character's height.
    if (m_pPlayerName && m_pCharacter) {
        Helper_DetachPLEntity(m_pCharacter, m_pPlayerName);
        Helper_AttachWorldPos(m_pCharacter, m_pPlayerName, RwV3d{0.0f, CharacterHeight() + 0.5f, 0.0f}, 0);
    }
    RemakeSelectionMarks();
    // The base size is never overwritten, so calls do not build on each other: a base of 3 gives
    // 4.5 at scale 1.5 and then 6 at scale 2.
    if (m_pShadowDecal)
        m_pShadowDecal->SetScale(m_fShadowSize * scale);
}

// Turning the shadow off deletes the decal instead of hiding it, so turning it on again measures
// the character and makes a new one. The shared switches still apply.
void CQelSobCharDecorationProxy::SetShadowOnOff(int on)
{
    if (on) {
        if (m_bShadowCreate && !m_pShadowDecal)
            CreatePLShadowDecal();
        return;
    }
    DcDetach(m_pCharacter, m_pShadowDecal);
    CQelPLEntity* shadow = m_pShadowDecal;
    DeleteEntity(shadow);
    m_pShadowDecal = nullptr;
}

void CQelSobCharDecorationProxy::EnablePlayerNameVisible(int visible)
{
    if (m_pPlayerName)
        m_pPlayerName->EnablePlayerNameVisible(visible);
}

void CQelSobCharDecorationProxy::CreateWeightElapsedController(float lifeTime, float weight)
{
    for (CQelPLEntity* entity : DecorationSet())
        entity->CreateWeightElapsedController(lifeTime, weight);
}

void CQelSobCharDecorationProxy::DeleteWeightElapsedController()
{
    for (CQelPLEntity* entity : DecorationSet())
        entity->DeleteWeightElapsedController();
}

// First half of a model change. It must run while m_pCharacter is still the old model, because
// AttachConvertClassEquipItem overwrites that pointer and the entities could no longer be detached
// from it.
void CQelSobCharDecorationProxy::DetachConvertClassEquipItem()
{
    for (CQelPLEntity* entity : {static_cast<CQelPLEntity*>(m_pShadowDecal), static_cast<CQelPLEntity*>(m_pPlayerName),
                                 m_pTargetMark, m_pTargetRing, m_pAttackMark, m_pAttackRing, m_pQuestMark})
        DcDetach(m_pCharacter, entity);
}

// Second half of the model change. The new character is stored first, since the heights and
// attachments below are taken from it. A null character is passed on to the direction indicator,
// and everything else is left alone.
void CQelSobCharDecorationProxy::AttachConvertClassEquipItem(CQelPLCharacter* character)
{
    m_pCharacter = character;
    const SQelSobActionLink& actions = API_GetSobActions();
    if (m_pDirectorIndicate && actions.pfnSetDirectorIndicateCharacter)
        actions.pfnSetDirectorIndicateCharacter(m_pDirectorIndicate, character);
    if (!m_pCharacter)
        return;
    if (m_pShadowDecal)
        Helper_AttachWorldPosHeight(m_pCharacter, m_pShadowDecal);
    if (m_pPlayerName)
        Helper_AttachWorldPos(m_pCharacter, m_pPlayerName, RwV3d{0.0f, CharacterHeight() + 0.5f, 0.0f}, 0);
    // Cursor height and ring size depend on the model, so these marks are made anew, while the
    // shadow, plate and quest mark are only attached again.
    RemakeSelectionMarks();
    if (m_pQuestMark)
        Helper_AttachWorldPos(m_pCharacter, m_pQuestMark, RwV3d{0.0f, CharacterHeight() + 1.0f, 0.0f}, 0);
    if (m_pTransformProxy)
        m_pTransformProxy->SetActor(m_pSobObj, m_pCharacter);
}

void CQelSobCharDecorationProxy::SetNameColor(const wchar_t* name, unsigned int nameColour, const wchar_t* guildName,
                                              unsigned int guildColour, const wchar_t* titleName,
                                              unsigned int titleColour)
{
    if (m_pPlayerName)
        m_pPlayerName->SetNameColor(name, nameColour, guildName, guildColour, m_pEmblemFactor.get(), titleName,
                                    titleColour);
}

void CQelSobCharDecorationProxy::SetNickNameColor(const wchar_t* name, unsigned int colour)
{
    if (m_pPlayerName)
        m_pPlayerName->SetNickNameColor(name, colour);
}

// The arguments come in pairs, but the structure wants the first of each pair and then the second:
// 10, 20, 30, 40, 50, 60 is stored as 10, 30, 50, 20, 40, 60. The existing object is overwritten
// in place, so its address does not change. The plate is not called here; SetNameColor passes the
// emblem on.
void CQelSobCharDecorationProxy::SetEmblemFactor(unsigned char a1, unsigned char a2, unsigned char a3, unsigned char a4,
                                                 unsigned char a5, unsigned char a6)
{
    if (!m_pEmblemFactor)
        m_pEmblemFactor = std::make_unique<sEmblemFactor>();
    *m_pEmblemFactor = sEmblemFactor{a1, a3, a5, a2, a4, a6};
}

// The requested visibility counts only while the plate's switch is on. With the switch off, a
// plate that is still showing is hidden, whatever was asked.
void CQelSobCharDecorationProxy::ResourceLoadComplete(int visible)
{
    if (!m_pPlayerName)
        return;
    if (m_pPlayerName->IsEnablePlayerNameVisible())
        m_pPlayerName->SetVisible(visible);
    else if (m_pPlayerName->IsVisible(0))
        m_pPlayerName->SetVisible(0);
}

void CQelSobCharDecorationProxy::SobChangeAdult(CQelPLCharacter* character)
{
    if (!m_pTransformProxy)
        return;
    // The proxy gets the new model before PostChangeAdult, so that the follow-up works on that
    // model and not on the previous one.
    m_pTransformProxy->SetActor(m_pSobObj, character);
    m_pTransformProxy->PostChangeAdult();
}
