// CQelDTCinematicManager: building the scene tree from the commands, the
// tick that plays it, the cut-scene state around it and the clean-up.
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"

#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraShakeController.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicBGMStop.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicBalloon.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicCameraNode.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicCameraShakeNode.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicCharacterOptNode.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicFadeInOutNode.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicFlash.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicGuiCmdNode.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNodeChain.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicPLEffectNode.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicPauseNode.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicSceneNode.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicServerAckNode.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicSobNode.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicSoundNode.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicViewNode.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobFactory.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "core/QelCoreApi.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/maths/QelMatrixOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace cinematicmanager_detail {

// The classes hidden while a scene plays: the avatar, other players, vehicles.
constexpr std::uint32_t kHiddenClasses[] = {1, 2, 25};
// The camera control that Clear deletes at the end of a scene.
constexpr std::uint8_t kDirectionCameraType = 6;

// Tells the server that the scene is over for this client. Used when a scene is refused and when
// one that owes an acknowledgement is cut off; without a packet generator nothing is sent.
void SendAck()
{
    if (CQelSLPacketGenerator* packets = API_GetSLPacketGenerator())
        packets->SendCharDirectPlayAck();
}

// The flag is 0 while a scene is held and goes back to 1 in Clear and EndScene.
void SetWorldPosFromAvatar(std::int32_t flag)
{
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->SetWorldPosFromAvatar(flag);
}

// Turns the Y axis angle of a command into the direction vector that the object node takes. An
// angle of 0 leaves the identity's at vector, (0, 0, 1), and any other angle keeps y at 0.
RwV3d DirectionFromAngle(float angle)
{
    RwMatrix m;
    qel_matrix::SetIdentity(m);
    qel_matrix::Rotate(m, {0.0f, 1.0f, 0.0f}, angle, qel_matrix::PostConcat);
    return m.at;
}

} // namespace cinematicmanager_detail

CQelDTCinematicManager::CQelDTCinematicManager()
{
    RWS_ASSERT(m_pInstance == nullptr, "CQelDTCinematicManager created multiple instance");
    m_pInstance = this;
    // Gives the saved value a real setting from the start; CommandBegin reads it afresh for each
    // scene.
    m_bSkipSimpleMaterial = CQelPLCharacter::GetSkipSimpleMaterial();
}

// Frees the chains only. Giving back the camera, the players and the other borrowed state is the
// work of Destroy, which has to run first.
CQelDTCinematicManager::~CQelDTCinematicManager()
{
    for (CQelDTCinematicNodeChain* chain : m_setChain)
        DestroyChain(chain);
    m_setChain.clear();
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

// Subscribes to the three messages that HandleEvents deals with. m_bLinked records it, so that
// Destroy unlinks only what was linked.
int CQelDTCinematicManager::Create()
{
    LinkMsg(g_EventESCinNarrationMode, nullptr, 0x8000);
    LinkMsg(g_EventUpdateTick, nullptr, 8);
    LinkMsg(g_EventCinematicEcho, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

void CQelDTCinematicManager::Destroy()
{
    // Departure [cinematic-ended-on-reset]: a scene still playing when the layer is reset is ended
    // here, so the next layer does not start with players hidden and the camera locked.
    if (m_bRunning || m_bSceneHeld) {
        // Reset before Clear, so that the layer's reset sends neither the break event nor an
        // acknowledgement.
        m_bRunning = 0;
        Clear();
        // Clears a second time, which finds empty lists and no held scene and just advances the
        // scene number; the camera and action settings are what this call is for.
        EndScene();
    }
    // Tested after the scene has been ended, so that the clean-up does not depend on Create having
    // run. A second call to Destroy ends here.
    if (!m_bLinked)
        return;
    UnLinkMsg(g_EventESCinNarrationMode);
    UnLinkMsg(g_EventUpdateTick);
    UnLinkMsg(g_EventCinematicEcho);
    m_bLinked = false;
}

void CQelDTCinematicManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventUpdateTick) {
        // A tick without data counts as zero seconds.
        Update(msg.pData ? *static_cast<const float*>(msg.pData) : 0.0f);
    } else if (msg.Id == g_EventCinematicEcho && msg.pData) {
        // Departure [cinematic-echo-by-number]: an echo names its scene and node by number, not by
        // address, so a node freed and another made at the same address is never finished by an old echo.
        const SQelCinematicEcho echo = static_cast<const SQelEventCinematicEcho*>(msg.pData)->sEcho;
        // Clear advances m_uiScene, so an echo sent by scene 7 that arrives after the clear meets
        // 8 and is dropped.
        if (!echo.IsSet() || echo.uiScene != m_uiScene)
            return;
        // Searches the whole registry, since the waiting node may sit at any depth of the tree.
        // Layer and group chains carry no node and are passed over.
        for (CQelDTCinematicNodeChain* chain : m_setChain)
            if (CQelDTCinematicNode* node = chain->GetNode(); node && node->GetNodeId() == echo.uiNode)
                node->InteractiveDirectFinish();
    } else if (msg.Id == g_EventESCinNarrationMode) {
        // The key only asks the server to cancel; the scene plays on here until it is cleared from
        // elsewhere. Clear resets m_bySkippable, so permission has to be given anew for each
        // scene.
        if (m_bRunning && m_bySkippable == 1)
            if (CQelSLPacketGenerator* packets = API_GetSLPacketGenerator())
                packets->SendCharDirectPlayCancel();
    }
}

// Plays the layers strictly one after another: only the front layer gets the time, and the scene
// ends on the tick that empties the list. A scene built without layers therefore ends on its first
// tick.
void CQelDTCinematicManager::Update(float elapsed)
{
    if (!m_bRunning)
        return;
    if (!m_listLayer.empty()) {
        CQelDTCinematicNodeChain* layer = m_listLayer.front();
        layer->Update(elapsed);
        if (layer->IsFinish()) {
            // The finished layer leaves the play list but stays in m_setChain, which still owns
            // it. The later clean-up calls Exit on it once more, so a chain's Exit has to stand
            // being called twice.
            layer->Exit();
            m_listLayer.pop_front();
            // The next layer is entered now but gets its first update on the next tick; time left
            // over from this one is not passed on.
            if (!m_listLayer.empty())
                m_listLayer.front()->Enter();
        }
        if (!m_listLayer.empty())
            return;
    }
    // The end sequence's clear destroys what is left of the tree.
    m_bRunning = 0;
    // m_bRunning is already 0 here, so the clear inside takes this for a normal end and sends no
    // break.
    EndScene();
}

// Gives back what CommandBegin took from the camera and the player. Clear alone does not do this:
// after a clear from outside during play, m_bRunning is still set, and the next Update finds no
// layers and comes here.
void CQelDTCinematicManager::EndScene()
{
    Clear();
    CQelSobCharDecorationProxy::m_bShadowCreate = 1;
    if (CQelCameraHost* camera = CQelCameraHost::GetInstance()) {
        camera->SetDTNodeAttach(0);
        camera->SetDTAttributeRestore(1);
        camera->SetRoll(0.0f);
        // The field of view kept by CommandBegin, not a fixed default.
        camera->SetFov(m_fFov);
        camera->SetObjectFadeCheck(1);
        camera->SetCollisionCheck(1);
    }
    if (CQelWorldConcept* worldConcept = CQelWorldConcept::GetInstance())
        worldConcept->EnableAction(true);
    // The counterpart of the FinishLock in CommandBegin, and also undoes a lock node whose unlock
    // was never played.
    if (CQelCameraHost* camera = CQelCameraHost::GetInstance())
        camera->FinishUnLock(CQelCameraHost::FINISH_LOCK_CINEMATIC);
    cinematicmanager_detail::SetWorldPosFromAvatar(1);
    CQelCameraShakeController::ResetShakeFactor();
}

// Exit comes before the delete so that the chain can still wind down what it started.
void CQelDTCinematicManager::DestroyChain(CQelDTCinematicNodeChain* chain)
{
    chain->Exit();
    delete chain;
}

// m_setChain owns layers, groups and node chains alike, and as a set it holds each once, so
// nothing is deleted twice. m_listLayer merely points into it and is emptied without deleting.
void CQelDTCinematicManager::DestroyRegistry()
{
    for (CQelDTCinematicNodeChain* chain : m_setChain)
        DestroyChain(chain);
    m_setChain.clear();
    m_listLayer.clear();
}

// An attached effect is removed through its owner's proxy, a free one through the scene manager.
// If the owner has gone, nothing is done and the stored pointer is not followed.
void CQelDTCinematicManager::DeletePLEffect(const SLivePLEffect& effect)
{
    if (effect.bAttached) {
        CQelSob* owner = CQelSobManager::Find(effect.hOwnerSerial);
        if (CQelSobProxy* proxy = owner ? owner->GetSobProxy() : nullptr)
            proxy->DeletePLChildEffect(effect.pEntity);
    } else if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance()) {
        scene->DeleteEntity(effect.pEntity);
    }
}

// Works through the cinematic visibility filter, class by class. CommandBegin passes 0 and Clear
// passes 1.
void CQelDTCinematicManager::ShowPlayers(int visible)
{
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    if (!sobs)
        return;
    for (std::uint32_t classId : cinematicmanager_detail::kHiddenClasses)
        sobs->VisibleAllObject(CQelSobManager::SOB_GROUP_VISIBLE_FILTER_CINEMATIC, classId, visible);
}

// Takes down the current scene, whether it ended, was cut off or is being replaced. The tree and
// the listed objects, effects, trigger states and interface commands go every time; the global
// switches are restored only if a scene took them. The order matters for m_bRunning: callers that
// want a silent end reset it first.
void CQelDTCinematicManager::Clear()
{
    m_bySkippable = 0;
    // Still set only when the scene is cut off during play, since Update and Destroy reset it
    // before they clear.
    if (m_bRunning) {
        CQelPLEventGenerator::CinematicBreak();
        // The scene contained an acknowledge command that it may no longer reach, so it is sent
        // from here and the debt is struck off.
        if (m_bServerAck) {
            cinematicmanager_detail::SendAck();
            m_bServerAck = 0;
        }
    }
    // Nodes go before the objects and effects they work on, so no node is left acting on something
    // already deleted.
    DestroyRegistry();
    for (std::uint32_t serial : m_listSob)
        CQelSLEventGenerator::SobDelete(serial);
    for (const SLivePLEffect& effect : m_listPLEffect)
        DeletePLEffect(effect);
    // Puts each trigger back into the state it had before the scene's first command for it. The
    // serial is looked up again from the trigger id, as only the id was stored.
    if (CQelSobManager* sobs = CQelSobManager::GetInstance())
        for (const SLiveTriggerObject& trigger : m_listTriggerObject)
            CQelSLEventGenerator::TObjectUpdateState(sobs->GetObjectTriggerSerialFromId(trigger.uiTriggerId),
                                                     trigger.uiTriggerId, trigger.byMainState, trigger.bySubState, 0);
    // Names still listed are those switched on and never off again.
    for (const std::string& name : m_listGuiCmd)
        CQelSLEventGenerator::CinematicGuiCommand(name.c_str(), 0);
    m_listTriggerObject.clear();
    m_listGuiCmd.clear();
    m_listSob.clear();
    m_listPLEffect.clear();
    // Both point at chains that DestroyRegistry has just deleted; left as they were, the next node
    // command would add a child to freed memory.
    m_pCurrLayer = m_pCurrGroup = nullptr;
    // Echoes still on their way belong to the scene that was.
    ++m_uiScene;
    // Departure [cinematic-clear-without-scene]: without a scene since the last end there is nothing to
    // give back; a clear from a teleport or a scramble notice leaves the loading switch, the camera
    // controllers and the players' visibility as they are instead of resetting them to a scene's leftovers.
    if (!m_bSceneHeld)
        return;
    // Dropped before the restoring starts, so a second clear stops at the test above and cannot
    // write stale saved values over newer settings.
    m_bSceneHeld = false;
    cinematicmanager_detail::SetWorldPosFromAvatar(1);
    CQelSLEventGenerator::CameraControlDelete(cinematicmanager_detail::kDirectionCameraType);
    CQelCameraShakeController::ResetShakeFactor();
    if (CQelWorldConcept* worldConcept = CQelWorldConcept::GetInstance(); worldConcept && m_bDirectAdded)
        worldConcept->RemoveWorldPlayConcept(WORLD_PLAY_DIRECT);
    m_bDirectAdded = false;
    // Returns the switch to the value saved by CommandBegin, which may itself have been off.
    if (CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance())
        resources->m_bLoadScheduling = m_bLoadScheduling;
    // Done even if the world concept kept the players visible; showing them again then changes
    // nothing for this filter.
    ShowPlayers(1);
    // A begin or progress balloon stays up after its node has finished, so a scene ending on one
    // needs this to take it down.
    CQelPLEventGenerator::CinematicBalloonHide();
    CQelPLCharacter::SetSkipAnimUpdate(1);
    CQelPLCharacter::SetSkipSimpleMaterial(m_bSkipSimpleMaterial);
}

// Lists an object that Clear deletes unless it is unregistered first. Duplicates are not filtered
// out.
void CQelDTCinematicManager::RegisterSob(std::uint32_t serial)
{
    m_listSob.push_back(serial);
}

// Removes the first match only; an unknown serial is ignored.
void CQelDTCinematicManager::UnRegisterSob(std::uint32_t serial)
{
    if (auto it = std::find(m_listSob.begin(), m_listSob.end(), serial); it != m_listSob.end())
        m_listSob.erase(it);
}

void CQelDTCinematicManager::RegisterPLEntity(std::uint32_t id, std::int32_t attached, std::uint32_t owner,
                                              CQelPLEntity* entity)
{
    // An effect that removes itself is not the scene's to remove.
    if (!entity || entity->IsAutoDelete())
        return;
    // The id is what CommandVisualEffectDelete searches by; the owner and the attached flag tell
    // DeletePLEffect which way to remove the entity.
    m_listPLEffect.push_back({id, attached, owner, entity});
}

// A name switched on twice is listed twice. One switch-off then removes one entry, and Clear sends
// the off command for the other.
void CQelDTCinematicManager::RegisterGuiCmd(const char* name)
{
    m_listGuiCmd.emplace_back(name ? name : "");
}

void CQelDTCinematicManager::UnRegisterGuiCmd(const char* name)
{
    // Null becomes an empty string, as in RegisterGuiCmd, so the two calls match each other.
    const std::string key = name ? name : "";
    if (auto it = std::find(m_listGuiCmd.begin(), m_listGuiCmd.end(), key); it != m_listGuiCmd.end())
        m_listGuiCmd.erase(it);
}

// Makes the chains without a node that give the tree its shape. They are registered at once, so
// they are freed even if they are never filled.
CQelDTCinematicNodeChain* CQelDTCinematicManager::CreateChainNode()
{
    auto* chain = new CQelDTCinematicNodeChain;
    m_setChain.insert(chain);
    return chain;
}

// Takes over a chain built by MakeChain and hangs it under the open group. The caller must not use
// the chain afterwards, because it may already have been destroyed.
void CQelDTCinematicManager::InsertChain(CQelDTCinematicNodeChain* chain)
{
    // Outside a group there is no parent to add to, so the command is dropped without a message.
    if (!m_pCurrGroup) {
        DestroyChain(chain);
        return;
    }
    m_pCurrGroup->AddChildChain(chain);
    // From here the registry frees the chain, and HandleEvents can find its node for an echo.
    m_setChain.insert(chain);
}

// ---- structure ----

void CQelDTCinematicManager::CommandBegin(float x, float z)
{
    using namespace cinematicmanager_detail;
    // Has to come first: it restores the switches of a scene still held, so the values saved below
    // are the player's own and not those of the previous scene. It also gives the new scene its
    // own number.
    Clear();
    m_bAccept = 1;
    const CQelSobActor* avatar = Logic_GetAvatarActor();
    // Departure [cinematic-without-avatar]: without an avatar there is no place to play at; the scene is
    // refused and acknowledged like one too far away.
    const RwV3d at = avatar ? avatar->GetPosition() : RwV3d{};
    // Measured on the ground plane, with height ignored. An avatar at x 10, z 20 and a scene at x
    // 13, z 24 are 5 apart.
    const float distance = std::sqrt((at.x - x) * (at.x - x) + (at.z - z) * (at.z - z));
    // A distance equal to the limit is still accepted. On refusal m_bAccept stays 0, which turns
    // every further command of this scene into a no-op, and the server gets its answer straight
    // away.
    if (!avatar || distance > kMaxBeginDistance) {
        m_bAccept = 0;
        SendAck();
        return;
    }
    // From here on Clear has something to give back.
    m_bSceneHeld = true;
    // The switch is saved before it is turned off. Without a resource manager neither happens, and
    // Clear skips the restoring under the same condition.
    if (CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance()) {
        m_bLoadScheduling = resources->m_bLoadScheduling;
        resources->m_bLoadScheduling = 0;
    }
    CQelWorldConcept* worldConcept = CQelWorldConcept::GetInstance();
    // Players are hidden by default, also when there is no world concept to ask.
    if (!worldConcept || !worldConcept->IsVisiblePCInCinematic())
        ShowPlayers(0);
    CQelSobCharDecorationProxy::m_bShadowCreate = 1;
    if (CQelCameraHost* camera = CQelCameraHost::GetInstance()) {
        camera->SetDTNodeAttach(0);
        camera->SetDTAttributeRestore(1);
        camera->SetRoll(0.0f);
        // Departure [cinematic-keeps-player-fov]: the player's field of view is kept before the scene's
        // 60 degrees are set, so the end gives it back instead of leaving every player at 60.
        if (!m_bRunning)
            m_fFov = camera->GetFov();
        camera->SetFov(kSceneFov);
        // The fade and collision checks are off for the length of the scene; EndScene turns both
        // on again.
        camera->SetObjectFadeCheck(0);
        camera->SetDTAttributeRestore(0);
        camera->SetCollisionCheck(0);
        camera->FinishLock(CQelCameraHost::FINISH_LOCK_CINEMATIC);
    }
    if (worldConcept) {
        worldConcept->EnableAction(false);
        // Departure [direct-concept-owned-once]: a narration (the awarding) may hold the concept already; it
        // stays its own, and a scene removes the concept only when it added it.
        if (!m_bDirectAdded && !worldConcept->IsActivePlayConcept(WORLD_PLAY_DIRECT)) {
            worldConcept->AddWorldPlayConcept(WORLD_PLAY_DIRECT);
            m_bDirectAdded = true;
        }
    }
    SetWorldPosFromAvatar(0);
    CQelPLCharacter::SetSkipAnimUpdate(0);
    // Read before it is overwritten on the next line, so that Clear can put it back. The animation
    // switch above is not saved; Clear simply sets it to 1.
    m_bSkipSimpleMaterial = CQelPLCharacter::GetSkipSimpleMaterial();
    CQelPLCharacter::SetSkipSimpleMaterial(1);
}

// Starts playback once the whole tree is built. Only the first layer is entered here; Update
// enters the others as their turn comes.
void CQelDTCinematicManager::CommandEnd()
{
    if (!m_bAccept)
        return;
    if (!m_listLayer.empty())
        m_listLayer.front()->Enter();
    m_bRunning = 1;
}

void CQelDTCinematicManager::CommandBeginLayer()
{
    if (!m_bAccept)
        return;
    // Layers play in the order in which they are begun. The chain is owned by the registry, the
    // list and the pointer only refer to it.
    m_pCurrLayer = CreateChainNode();
    m_listLayer.push_back(m_pCurrLayer);
}

// Closes the layer for building; it stays in the play list.
void CQelDTCinematicManager::CommandEndLayer()
{
    if (m_bAccept)
        m_pCurrLayer = nullptr;
}

// Opens the group that InsertChain adds to. Without an open layer nothing is created, and unless
// an earlier group is still open, the node commands that follow are dropped too.
void CQelDTCinematicManager::CommnadBeginGroup()
{
    if (!m_bAccept || !m_pCurrLayer)
        return;
    m_pCurrGroup = CreateChainNode();
    // Groups are siblings within the layer, while the nodes of a group are added as its children.
    m_pCurrLayer->AddSiblingChain(m_pCurrGroup);
}

void CQelDTCinematicManager::CommnadEndGroup()
{
    if (m_bAccept)
        m_pCurrGroup = nullptr;
}

// Adds an empty chain to the layer and leaves m_pCurrGroup alone, so node commands still go to the
// group that is open.
void CQelDTCinematicManager::CommandSiblingBegin()
{
    if (m_bAccept && m_pCurrLayer)
        m_pCurrLayer->AddSiblingChain(CreateChainNode());
}

// Affects the camera moves commanded from here on. Each node gets a copy of the flag when it is
// built, so nodes made earlier keep theirs.
void CQelDTCinematicManager::CommandCameraAsyncBegin()
{
    if (m_bAccept)
        m_bCameraAsync = 1;
}

void CQelDTCinematicManager::CommandCameraAsyncEnd()
{
    if (m_bAccept)
        m_bCameraAsync = 0;
}

// ---- chains ----

template <class Node, class... Params, class... Args>
CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChain(void (Node::*set)(Params...), Args&&... args)
{
    // Creates a node, fills it through the given set method and wraps it in a chain. The method
    // pointer determines the node class, so a caller names neither the class nor its parameter
    // types. The chain is not registered yet: it must go to InsertChain, or it would never be
    // freed.
    auto* chain = new CQelDTCinematicNodeChain;
    auto* node = new Node;
    (node->*set)(std::forward<Args>(args)...);
    chain->SetNode(node);
    return chain;
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainViewShowHide(int show, float delay)
{
    return MakeChain(&CQelDTCinematicViewNode::SetData, show, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainBalloon(unsigned speaker, unsigned text, unsigned char type,
                                                                   unsigned char image, float showTime, float delay)
{
    // Builds the same kind of balloon as MakeChainBalloonSingle, since both set methods store
    // KIND_SINGLE.
    return MakeChain(&CQelDTCinematicBalloon::SetData, speaker, text, type, image, showTime, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainBalloonBegin(unsigned speaker, unsigned text,
                                                                        unsigned char type, unsigned char image,
                                                                        float delay)
{
    return MakeChain(&CQelDTCinematicBalloon::SetDataBegin, speaker, text, type, image, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainBalloonProgress(unsigned speaker, unsigned text,
                                                                           unsigned char type, unsigned char image,
                                                                           float delay)
{
    return MakeChain(&CQelDTCinematicBalloon::SetDataProgress, speaker, text, type, image, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainBalloonEnd(unsigned speaker, unsigned text,
                                                                      unsigned char type, unsigned char image,
                                                                      float showTime, float delay)
{
    return MakeChain(&CQelDTCinematicBalloon::SetDataEnd, speaker, text, type, image, showTime, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainBalloonSingle(unsigned speaker, unsigned text,
                                                                         unsigned char type, unsigned char image,
                                                                         float showTime, float delay)
{
    return MakeChain(&CQelDTCinematicBalloon::SetDataSingle, speaker, text, type, image, showTime, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainFlash(const char* file, int timeGiven, float time,
                                                                 float delay)
{
    return MakeChain(&CQelDTCinematicFlash::SetData, file, timeGiven, time, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainMobCreate(unsigned serial, unsigned tableIndex,
                                                                     RwV3d position, float angle, int visible,
                                                                     float delay)
{
    return MakeChain(&CQelDTCinematicSobNode::SetDataMobCreate, serial, tableIndex, position, angle, visible, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainNpcCreate(unsigned serial, unsigned tableIndex,
                                                                     RwV3d position, float angle, int visible,
                                                                     float delay)
{
    return MakeChain(&CQelDTCinematicSobNode::SetDataNpcCreate, serial, tableIndex, position, angle, visible, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainSobDelete(unsigned serial, float delay)
{
    return MakeChain(&CQelDTCinematicSobNode::SetDataSobDelete, serial, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainSobMove(unsigned serial, RwV3d destination, float delay)
{
    return MakeChain(&CQelDTCinematicSobNode::SetDataSobMove, serial, destination, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainSobSplineMove(unsigned serial, RwV3d position, int flag1,
                                                                         int flag2, const char* spline, float delay)
{
    return MakeChain(&CQelDTCinematicSobNode::SetDataSobSplineMove, serial, position, flag1, flag2, spline, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainSobTriggerObjectState(unsigned triggerId,
                                                                                 unsigned char mainState,
                                                                                 unsigned char subState, float delay)
{
    return MakeChain(&CQelDTCinematicSobNode::SetDataSobTriggerObjectState, triggerId, mainState, subState, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainSobDirectPlay(unsigned serial, unsigned directIndex,
                                                                         int option, float value, float delay)
{
    return MakeChain(&CQelDTCinematicSobNode::SetDataSobDirectPlay, serial, directIndex, option, value, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainSobAnimPlay(unsigned serial, unsigned animation, int option,
                                                                       float value, float delay)
{
    return MakeChain(&CQelDTCinematicSobNode::SetDataSobAnimPlay, serial, animation, option, value, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainSobAnimPlayPositionSetting(unsigned serial,
                                                                                      unsigned animation, int option,
                                                                                      float value, RwV3d position,
                                                                                      float delay)
{
    return MakeChain(&CQelDTCinematicSobNode::SetDataSobAnimPlayPositionSetting, serial, animation, option, value,
                     position, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainSobPositionSetting(unsigned serial, RwV3d position,
                                                                              float delay)
{
    return MakeChain(&CQelDTCinematicSobNode::SetDataSobPositionSetting, serial, position, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainSobDirectSetting(unsigned serial, RwV3d direction,
                                                                            float delay)
{
    return MakeChain(&CQelDTCinematicSobNode::SetDataSobDirectSetting, serial, direction, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainPause(float time)
{
    return MakeChain(&CQelDTCinematicPauseNode::SetData, time);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainSobScale(unsigned serial, float scale, float time,
                                                                    float delay)
{
    return MakeChain(&CQelDTCinematicSobNode::SetDataSobScale, serial, scale, time, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeVisualEffectCreate(unsigned id, const char* effect,
                                                                         unsigned owner, const char* bone, float delay)
{
    using Set = void (CQelDTCinematicPLEffectNode::*)(unsigned, const char*, unsigned, const char*, float);
    // SetData is overloaded, and a template parameter cannot choose between overloads; the cast to
    // Set picks the one that takes a bone name.
    return MakeChain(static_cast<Set>(&CQelDTCinematicPLEffectNode::SetData), id, effect, owner, bone, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeVisualEffectCreate(unsigned id, const char* effect,
                                                                         unsigned owner, RwV3d offset, float delay)
{
    using Set = void (CQelDTCinematicPLEffectNode::*)(unsigned, const char*, unsigned, RwV3d, float);
    // Picks the overload with an owner and an offset from it.
    return MakeChain(static_cast<Set>(&CQelDTCinematicPLEffectNode::SetData), id, effect, owner, offset, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeVisualEffectCreate(unsigned id, const char* effect,
                                                                         RwV3d position, float delay)
{
    using Set = void (CQelDTCinematicPLEffectNode::*)(unsigned, const char*, RwV3d, float);
    // Picks the overload without an owner, where the vector is a position.
    return MakeChain(static_cast<Set>(&CQelDTCinematicPLEffectNode::SetData), id, effect, position, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainCameraShake(float factor, float maxHeight, float delay)
{
    return MakeChain(&CQelDTCinematicCameraShakeNode::SetData, factor, maxHeight, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainCameraShakeFactor(float factor, float maxHeight)
{
    return MakeChain(&CQelDTCinematicCameraShakeNode::SetDataShakeFactor, factor, maxHeight);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainCameraShakeFactorReset()
{
    return MakeChain(&CQelDTCinematicCameraShakeNode::SetDataShakeFactorReset);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainFadeInOut(int fadeIn, float time, unsigned char red,
                                                                     unsigned char green, unsigned char blue,
                                                                     float delay)
{
    // The first argument is the fade style, 0 for plain; the TVH variant differs in passing 1.
    return MakeChain(&CQelDTCinematicFadeInOutNode::SetData, static_cast<unsigned char>(0), fadeIn, time, red, green,
                     blue, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainFadeInOutTVH(int fadeIn, float time, unsigned char red,
                                                                        unsigned char green, unsigned char blue,
                                                                        float delay)
{
    return MakeChain(&CQelDTCinematicFadeInOutNode::SetData, static_cast<unsigned char>(1), fadeIn, time, red, green,
                     blue, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainSound2D(const char* file, float delay)
{
    // No position is given for a 2D sound. The pointer is cast so that it has the parameter's type
    // when it is forwarded.
    return MakeChain(&CQelDTCinematicSoundNode::SetData, CQelDTCinematicSoundNode::kGroupJingle, file,
                     static_cast<RwV3d*>(nullptr), delay, 0);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainSound3D(const char* file, RwV3d position, float delay)
{
    // The address is that of this function's own parameter and is valid only during the call, so
    // the node has to copy the point and not keep the pointer.
    return MakeChain(&CQelDTCinematicSoundNode::SetData, CQelDTCinematicSoundNode::kGroupEffect, file, &position, delay,
                     0);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainSoundBGM(const char* file, int value)
{
    // Music has neither position nor delay; the last argument, 0 for the other two sounds, carries
    // the command's value.
    return MakeChain(&CQelDTCinematicSoundNode::SetData, CQelDTCinematicSoundNode::kGroupBGM, file,
                     static_cast<RwV3d*>(nullptr), 0.0f, value);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainSoundBGMStop()
{
    // Built by hand because this node has no set method for MakeChain to call.
    auto* chain = new CQelDTCinematicNodeChain;
    chain->SetNode(new CQelDTCinematicBGMStop);
    return chain;
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainCharacterShadowOnOff(int on)
{
    return MakeChain(&CQelDTCinematicCharacterOptNode::SetDataShoadow, on);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainCharacterShowOnOff(unsigned serial, int show)
{
    return MakeChain(&CQelDTCinematicCharacterOptNode::SetDataShow, serial, show);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainMoonShowOnOff(int show)
{
    return MakeChain(&CQelDTCinematicSceneNode::SetDataMoon, show);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainRainBloomLight(float first, float second)
{
    return MakeChain(&CQelDTCinematicSceneNode::SetRainBloomLight, first, second);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainRainSkyLight(float first, float second)
{
    return MakeChain(&CQelDTCinematicSceneNode::SetRainSkyLight, first, second);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainGuiCommand(const char* name, int on, float delay)
{
    return MakeChain(&CQelDTCinematicGuiCmdNode::SetData, name, on, delay);
}

CQelDTCinematicNodeChain* CQelDTCinematicManager::MakeChainServerAck()
{
    return MakeChain(&CQelDTCinematicServerAckNode::SetData);
}

// ---- node commands ----

void CQelDTCinematicManager::CommandViewShowHide(int show, float delay)
{
    // The node commands from here on share one pattern: ignored when the scene was refused,
    // otherwise they build a chain and add it to the open group. Nothing happens on screen until
    // playback reaches the node.
    if (m_bAccept)
        InsertChain(MakeChainViewShowHide(show, delay));
}

void CQelDTCinematicManager::CommandBalloon(unsigned speaker, unsigned text, unsigned char type, unsigned char image,
                                            float showTime, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainBalloon(speaker, text, type, image, showTime, delay));
}

void CQelDTCinematicManager::CommandBalloonBegin(unsigned speaker, unsigned text, unsigned char type,
                                                 unsigned char image, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainBalloonBegin(speaker, text, type, image, delay));
}

void CQelDTCinematicManager::CommandBalloonProgress(unsigned speaker, unsigned text, unsigned char type,
                                                    unsigned char image, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainBalloonProgress(speaker, text, type, image, delay));
}

void CQelDTCinematicManager::CommandBalloonEnd(unsigned speaker, unsigned text, unsigned char type, unsigned char image,
                                               float showTime, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainBalloonEnd(speaker, text, type, image, showTime, delay));
}

void CQelDTCinematicManager::CommandBalloonSingle(unsigned speaker, unsigned text, unsigned char type,
                                                  unsigned char image, float showTime, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainBalloonSingle(speaker, text, type, image, showTime, delay));
}

void CQelDTCinematicManager::CommandFlash(const char* file, int timeGiven, float time, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainFlash(file, timeGiven, time, delay));
}

unsigned CQelDTCinematicManager::CommandMobCreate(unsigned tableIndex, RwV3d position, float angleY, int visible,
                                                  float delay)
{
    if (!m_bAccept)
        return kRefused;
    // The serial is reserved while the scene is being built, so later commands can already name an
    // object that its node creates only during playback. A refused scene returns kRefused and uses
    // up no serial.
    const unsigned serial = CQelSobFactory::AcquireSerailId();
    InsertChain(MakeChainMobCreate(serial, tableIndex, position, angleY, visible, delay));
    return serial;
}

unsigned CQelDTCinematicManager::CommandNpcCreate(unsigned tableIndex, RwV3d position, float angleY, int visible,
                                                  float delay)
{
    if (!m_bAccept)
        return kRefused;
    const unsigned serial = CQelSobFactory::AcquireSerailId();
    InsertChain(MakeChainNpcCreate(serial, tableIndex, position, angleY, visible, delay));
    return serial;
}

void CQelDTCinematicManager::CommandSobDelete(unsigned serial, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainSobDelete(serial, delay));
}

void CQelDTCinematicManager::CommandSobMove(unsigned serial, RwV3d destination, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainSobMove(serial, destination, delay));
}

void CQelDTCinematicManager::CommandSobSplineMove(unsigned serial, RwV3d position, const char* spline, float delay)
{
    // The three spline commands share one node and differ in the two flags: 1 and 1 here, 1 and 0
    // for walking, 0 and 1 for flying.
    if (m_bAccept)
        InsertChain(MakeChainSobSplineMove(serial, position, 1, 1, spline, delay));
}

void CQelDTCinematicManager::CommandSobSplineWalkMove(unsigned serial, RwV3d position, const char* spline, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainSobSplineMove(serial, position, 1, 0, spline, delay));
}

void CQelDTCinematicManager::CommandSobSplineFlyMove(unsigned serial, RwV3d position, const char* spline, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainSobSplineMove(serial, position, 0, 1, spline, delay));
}

// Besides adding the node, notes the trigger's present state so that Clear can put it back. This
// happens while the scene is built, before the node has changed anything.
void CQelDTCinematicManager::CommandSobTriggerObjectState(unsigned triggerId, unsigned char mainState,
                                                          unsigned char subState, float delay)
{
    if (!m_bAccept)
        return;
    InsertChain(MakeChainSobTriggerObjectState(triggerId, mainState, subState, delay));
    // Only the first command for a trigger records its state. If it stands at 1/0 and is sent to
    // 2/0 and later to 3/0, the list keeps 1/0 and that is what Clear restores.
    const bool listed = std::any_of(m_listTriggerObject.begin(), m_listTriggerObject.end(),
                                    [&](const SLiveTriggerObject& t) { return t.uiTriggerId == triggerId; });
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    if (listed || !sobs)
        return;
    // The cast gives null for a missing object or one that is not a trigger; then there is no
    // state to record, though the node has been added all the same.
    const auto* object =
        dynamic_cast<const CQelSobTriggerObject*>(sobs->GetSobObject(sobs->GetObjectTriggerSerialFromId(triggerId)));
    if (object)
        m_listTriggerObject.push_back({triggerId, object->GetMainState(), object->GetSubState()});
}

void CQelDTCinematicManager::CommandSobDirectPlay(unsigned serial, unsigned directIndex, int option, float value,
                                                  float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainSobDirectPlay(serial, directIndex, option, value, delay));
}

void CQelDTCinematicManager::CommandSobAnimPlay(unsigned serial, unsigned animation, int option, float value,
                                                float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainSobAnimPlay(serial, animation, option, value, delay));
}

void CQelDTCinematicManager::CommandSobAnimPlayPositionSetting(unsigned serial, unsigned animation, int option,
                                                               float value, RwV3d position, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainSobAnimPlayPositionSetting(serial, animation, option, value, position, delay));
}

void CQelDTCinematicManager::CommandSobPositionSetting(unsigned serial, RwV3d position, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainSobPositionSetting(serial, position, delay));
}

void CQelDTCinematicManager::CommandSobDirectSetting(unsigned serial, RwV3d direction, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainSobDirectSetting(serial, direction, delay));
}

void CQelDTCinematicManager::CommandSobRotateY(unsigned serial, float angle, float delay)
{
    // There is no rotate node: the angle becomes a direction and uses the same node as
    // CommandSobDirectSetting.
    if (m_bAccept)
        InsertChain(MakeChainSobDirectSetting(serial, cinematicmanager_detail::DirectionFromAngle(angle), delay));
}

void CQelDTCinematicManager::CommandSobScale(unsigned serial, float scale, float time, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainSobScale(serial, scale, time, delay));
}

void CQelDTCinematicManager::CommandPause(float time)
{
    if (m_bAccept)
        InsertChain(MakeChainPause(time));
}

unsigned CQelDTCinematicManager::CommandVisualEffectCreate(const char* effect, unsigned owner, const char* bone,
                                                           float delay)
{
    if (!m_bAccept)
        return kRefused;
    // Effect ids come from the same source as object serials. The id is returned at once, although
    // the effect appears only when its node plays.
    const unsigned id = CQelSobFactory::AcquireSerailId();
    // An owner of kRefused stands for no owner, and the effect is placed at the origin. With an
    // owner it goes to the named bone, or with a null bone to the owner at zero offset.
    if (owner == kRefused)
        InsertChain(MakeVisualEffectCreate(id, effect, RwV3d{0.0f, 0.0f, 0.0f}, delay));
    else if (bone)
        InsertChain(MakeVisualEffectCreate(id, effect, owner, bone, delay));
    else
        InsertChain(MakeVisualEffectCreate(id, effect, owner, RwV3d{0.0f, 0.0f, 0.0f}, delay));
    return id;
}

unsigned CQelDTCinematicManager::CommandVisualEffectCreate(const char* effect, unsigned owner, RwV3d offset,
                                                           float delay)
{
    if (!m_bAccept)
        return kRefused;
    const unsigned id = CQelSobFactory::AcquireSerailId();
    // Without an owner the offset has nothing to be relative to and is used as a position instead.
    if (owner == kRefused)
        InsertChain(MakeVisualEffectCreate(id, effect, offset, delay));
    else
        InsertChain(MakeVisualEffectCreate(id, effect, owner, offset, delay));
    return id;
}

unsigned CQelDTCinematicManager::CommandVisualEffectCreate(const char* effect, RwV3d position, float delay)
{
    if (!m_bAccept)
        return kRefused;
    const unsigned id = CQelSobFactory::AcquireSerailId();
    InsertChain(MakeVisualEffectCreate(id, effect, position, delay));
    return id;
}

// Unlike the other commands this adds no node: it removes the effect at the moment of the call. An
// id that is not registered at that moment is ignored.
void CQelDTCinematicManager::CommandVisualEffectDelete(unsigned id)
{
    if (!m_bAccept)
        return;
    auto it = std::find_if(m_listPLEffect.begin(), m_listPLEffect.end(),
                           [id](const SLivePLEffect& e) { return e.uiEffectId == id; });
    if (it == m_listPLEffect.end())
        return;
    DeletePLEffect(*it);
    // Taken off the list as well, or Clear would delete the same entity again.
    m_listPLEffect.erase(it);
}

// ---- camera commands ----

void CQelDTCinematicManager::CommandCameraLockBegin()
{
    // The lock nodes ignore m_bCameraAsync, because they never wait for the camera.
    if (m_bAccept)
        InsertChain(MakeChain(&CQelDTCinematicCameraNode::SetDataLockUnLock, 1, 0.0f));
}

void CQelDTCinematicManager::CommandCameraLockEnd()
{
    if (m_bAccept)
        InsertChain(MakeChain(&CQelDTCinematicCameraNode::SetDataLockUnLock, 0, 0.0f));
}

void CQelDTCinematicManager::CommandCameraSoftActorDist(unsigned actor, float heightFactor, float pitch,
                                                        float yawOffset, float distance, float lifeTime, RwV3d lookAt,
                                                        float delay)
{
    // Camera moves call MakeChain directly and pass the current async flag: 0 makes the node wait
    // for the end of the move, 1 lets it finish right after starting it.
    if (m_bAccept)
        InsertChain(MakeChain(&CQelDTCinematicCameraNode::SetDataSoftActorDist, actor, heightFactor, pitch, yawOffset,
                              distance, lifeTime, lookAt, delay, m_bCameraAsync));
}

void CQelDTCinematicManager::CommandCameraSoftActorDynamicLookAtDist(unsigned actor, float heightFactor, float pitch,
                                                                     float yawOffset, float distance, float lifeTime,
                                                                     float delay)
{
    if (m_bAccept)
        InsertChain(MakeChain(&CQelDTCinematicCameraNode::SetDataSoftActorDynamicLookAtDist, actor, heightFactor, pitch,
                              yawOffset, distance, lifeTime, delay, m_bCameraAsync));
}

void CQelDTCinematicManager::CommandCameraSoftCurrentRotateX(float target, float rotateTime, float lifeTime,
                                                             float delay)
{
    if (m_bAccept)
        InsertChain(MakeChain(&CQelDTCinematicCameraNode::SetDataSoftCurrentRotateX, target, rotateTime, lifeTime,
                              delay, m_bCameraAsync));
}

void CQelDTCinematicManager::CommandCameraSoftCurrentRotateY(float target, float rotateTime, float lifeTime,
                                                             float delay)
{
    if (m_bAccept)
        InsertChain(MakeChain(&CQelDTCinematicCameraNode::SetDataSoftCurrentRotateY, target, rotateTime, lifeTime,
                              delay, m_bCameraAsync));
}

void CQelDTCinematicManager::CommandCameraSoftCurrentRotateZ(float target, float rotateTime, float lifeTime,
                                                             float delay)
{
    if (m_bAccept)
        InsertChain(MakeChain(&CQelDTCinematicCameraNode::SetDataSoftCurrentRotateZ, target, rotateTime, lifeTime,
                              delay, m_bCameraAsync));
}

void CQelDTCinematicManager::CommandCameraSoftCurrentFov(float targetFov, float duration, float delay)
{
    if (m_bAccept)
        InsertChain(
            MakeChain(&CQelDTCinematicCameraNode::SetDataSoftCurrentFov, targetFov, duration, delay, m_bCameraAsync));
}

void CQelDTCinematicManager::CommandCameraSoftPause(float pauseTime, float delay)
{
    // The 0 is the hold value; this command gives no way to set it.
    if (m_bAccept)
        InsertChain(MakeChain(&CQelDTCinematicCameraNode::SetDataSoftPause, pauseTime, 0, delay, m_bCameraAsync));
}

void CQelDTCinematicManager::CommandCameraSplineSelf(RwV3d position, float pitch, float yaw, float roll,
                                                     const char* spline, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChain(&CQelDTCinematicCameraNode::SetDataSPlineSelf, position, pitch, yaw, roll, spline, delay,
                              m_bCameraAsync));
}

void CQelDTCinematicManager::CommandCameraSplineSelfActor(unsigned actor, float heightFactor, float pitch, float yaw,
                                                          float roll, const char* spline, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChain(&CQelDTCinematicCameraNode::SetDataSPlineSelfActor, actor, heightFactor, pitch, yaw, roll,
                              spline, delay, m_bCameraAsync));
}

void CQelDTCinematicManager::CommandCameraSplineCurrentDynamicLookAt(unsigned lookActor, float heightFactor,
                                                                     const char* spline, float minTime, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChain(&CQelDTCinematicCameraNode::SetDataSplineCurrentDynamicLookAt, lookActor, heightFactor,
                              spline, minTime, delay, m_bCameraAsync));
}

void CQelDTCinematicManager::CommandCameraShake(float factor, float maxHeight, float delay)
{
    // Sets the factors and shakes, whereas CommandCameraShakeFactor just sets the factors for
    // shakes started by others.
    if (m_bAccept)
        InsertChain(MakeChainCameraShake(factor, maxHeight, delay));
}

void CQelDTCinematicManager::CommandCameraShakeFactor(float factor, float maxHeight)
{
    if (m_bAccept)
        InsertChain(MakeChainCameraShakeFactor(factor, maxHeight));
}

void CQelDTCinematicManager::CommandCameraShakeFactorReset()
{
    if (m_bAccept)
        InsertChain(MakeChainCameraShakeFactorReset());
}

void CQelDTCinematicManager::CommandFadeIn(float time, unsigned char red, unsigned char green, unsigned char blue,
                                           float delay)
{
    // The leading 1 selects a fade in; the fade-out commands pass 0 through the same function.
    if (m_bAccept)
        InsertChain(MakeChainFadeInOut(1, time, red, green, blue, delay));
}

void CQelDTCinematicManager::CommandFadeOut(float time, unsigned char red, unsigned char green, unsigned char blue,
                                            float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainFadeInOut(0, time, red, green, blue, delay));
}

void CQelDTCinematicManager::CommandFadeInTVH(float time, unsigned char red, unsigned char green, unsigned char blue,
                                              float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainFadeInOutTVH(1, time, red, green, blue, delay));
}

void CQelDTCinematicManager::CommandFadeOutTVH(float time, unsigned char red, unsigned char green, unsigned char blue,
                                               float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainFadeInOutTVH(0, time, red, green, blue, delay));
}

void CQelDTCinematicManager::CommnadSound2D(const char* file, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainSound2D(file, delay));
}

void CQelDTCinematicManager::CommandSound3D(const char* file, RwV3d position, float delay)
{
    if (m_bAccept)
        InsertChain(MakeChainSound3D(file, position, delay));
}

void CQelDTCinematicManager::CommnadSoundBGM(const char* file, int value)
{
    if (m_bAccept)
        InsertChain(MakeChainSoundBGM(file, value));
}

void CQelDTCinematicManager::CommnadSoundBGMStop()
{
    if (m_bAccept)
        InsertChain(MakeChainSoundBGMStop());
}

void CQelDTCinematicManager::CommandCharacterShadowOnOff(int on)
{
    // Applies to the shadow creation of characters in general, unlike CommandCharacterShowOnOff,
    // which names one object.
    if (m_bAccept)
        InsertChain(MakeChainCharacterShadowOnOff(on));
}

void CQelDTCinematicManager::CommandCharacterShowOnOff(unsigned serial, int show)
{
    if (m_bAccept)
        InsertChain(MakeChainCharacterShowOnOff(serial, show));
}

void CQelDTCinematicManager::CommandMoonOnOff(int show)
{
    if (m_bAccept)
        InsertChain(MakeChainMoonShowOnOff(show));
}

void CQelDTCinematicManager::CommandRainBloomLight(float first, float second)
{
    if (m_bAccept)
        InsertChain(MakeChainRainBloomLight(first, second));
}

void CQelDTCinematicManager::CommandRainSkyLight(float first, float second)
{
    if (m_bAccept)
        InsertChain(MakeChainRainSkyLight(first, second));
}

void CQelDTCinematicManager::CommandGuiCmd(const char* name, int on, float delay)
{
    // Build time leaves the clean-up list untouched; the node registers or unregisters the name
    // when it acts.
    if (m_bAccept)
        InsertChain(MakeChainGuiCommand(name, on, delay));
}

// Places the acknowledgement at a point of the scene instead of leaving it to the end.
void CQelDTCinematicManager::CommandServerAck()
{
    if (!m_bAccept)
        return;
    InsertChain(MakeChainServerAck());
    // Remembers that the scene owes an acknowledgement, so that Clear can send it if the scene is
    // cut off during play.
    m_bServerAck = 1;
}
