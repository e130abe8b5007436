// The lobby stage: its backdrop world is one terrain world in which each
// race has its own spot; the camera stands by the spot and looks at the model.
#include "VyrClient/Client/Main/shell/stage/CLobbyStage.h"

#include "VyrClient/Client/Main/ui/lobby/CCharCreateGuiGui.h"
#include "VyrClient/Client/Main/ui/lobby/CCharGuiGroup.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventId.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/shell/CDiscord.h"
#include "presentation/effects/CQelPostEffectCamera.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/shell/stage/CCharStageState.h"
#include "VyrClient/Client/Main/shell/stage/CStageGuiGroupLink.h"
#include "VyrClient/Client/Main/shell/stage/VyrStageAlarm.h"
#include "VyrClient/Client/Main/shell/stage/VyrStageWorld.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Client/Main/logic/VyrOptionFile.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "presentation/character/LinkItemTrasformList.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "core/QelCoreApi.h"
#include "presentation/core/QelPLApiHelpers.h"
#include "presentation/core/QelPLGlobal.h"
#include "gui/core/CEventTimer.h"
#include "gui/widgets/CPanel.h"
#include "engine/RwCamera.h"
#include "engine/RwRaster.h"
#include "sound/QelSoundEventGenerator.h"

#include "core/RwsDebugStream.h"

#include <SDL3/SDL_log.h>

#include <algorithm>
#include <cmath>

namespace clobbystage_detail {

// Runs the character lobby: it links keys and messages, builds the GUI and state machine, and
// shows one avatar on a backdrop world. Messages arrive in HandleEvents, which hands them to the
// handlers for character display, turning, zooming and creation. SetupDefaultCamerabyRace picks a
// spot and a camera path in the members, CreateBackGroundStage builds the world there, and
// TeleportStage moves the world's loaded area and the camera to the spot. That order matters, as
// each step reads what the one before it set. The update tick then plays queued zoom steps, aims
// the camera again when its look has changed, and turns the avatar.
constexpr unsigned short kPriority = 0x8000;
// The time one queued zoom step takes in UpdateCamera.
constexpr float kSegmentSeconds = 0.1f;
// Passed to CreateBackGroundStage where no character's race is at hand.
constexpr std::uint8_t kNoRace = 255;
constexpr float kLobbyFov = 60.0f;
constexpr const char* kBackGroundWorld = "VYR_Select_Character";
// The fields round a new spot load within this first update.
constexpr float kTeleportLoadSeconds = 0.8f;
constexpr unsigned int kPostEffectOption = 2018;

void SetDistanceFilter(bool on)
{
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->SetDistanceFilter(on ? 1 : 0);
}

// Eye and target each run along their own straight line. The start is the default view and the end
// lies nearer the spot, so zooming in goes from start to end.
struct SCameraPath {
    RwV3d eyeStart, eyeEnd, targetStart, targetEnd;
};

// By camera race and adult flag; (3, adult) is never used: race 3 forces the flag to 0.
constexpr SCameraPath kCameraPaths[4][2] = {
    {{{-347.356f, 52.825f, 325.413f},
      {-348.561f, 52.54f, 326.744f},
      {-348.027f, 52.895f, 326.154f},
      {-349.232f, 52.61f, 327.485f}},
     {{-347.356f, 52.825f, 325.413f},
      {-348.71f, 53.17f, 326.908f},
      {-348.027f, 52.895f, 326.154f},
      {-349.381f, 53.24f, 327.649f}}},
    {{{474.044f, 52.802f, 297.184f},
      {473.084f, 52.45f, 298.589f},
      {473.484f, 52.872f, 298.004f},
      {472.524f, 52.52f, 299.409f}},
     {{474.044f, 52.802f, 297.184f},
      {472.856f, 53.422f, 298.924f},
      {473.484f, 52.872f, 298.004f},
      {472.296f, 53.492f, 299.744f}}},
    {{{368.662f, 52.966f, -368.846f},
      {367.596f, 52.71f, -367.788f},
      {367.953f, 53.001f, -368.142f},
      {366.887f, 52.745f, -367.084f}},
     {{368.662f, 52.966f, -368.846f},
      {367.859f, 53.423f, -368.049f},
      {367.953f, 53.001f, -368.142f},
      {367.15f, 53.458f, -367.345f}}},
    {{{-293.45f, 53.12f, -279.074f},
      {-294.509f, 53.188f, -279.966f},
      {-294.21f, 53.189f, -279.714f},
      {-295.269f, 53.258f, -280.606f}},
     {}},
};

struct SRaceSpot {
    RwV3d position;
    float yaw;
};

// Indexed by the same row as kCameraPaths, so the two tables must keep the same order. Row 3 also
// serves character creation and the lobby without a character.
constexpr SRaceSpot kRaceSpots[4] = {{{-350.37f, 52.0f, 328.73f}, 138.0f},
                                     {{471.69f, 52.0f, 300.63f}, 143.0f},
                                     {{365.617f, 52.0f, -365.843f}, 135.0f},
                                     {{-296.22f, 52.577f, -281.39f}, 50.0f}};

RwV3d Sub(const RwV3d& a, const RwV3d& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

RwV3d AddScaled(const RwV3d& a, const RwV3d& dir, float s)
{
    return {a.x + dir.x * s, a.y + dir.y * s, a.z + dir.z * s};
}

float Length(const RwV3d& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// A zero vector comes back as zero instead of dividing by zero; BesideWizard relies on this to
// detect a view straight up or down.
RwV3d Normal(const RwV3d& v)
{
    const float length = Length(v);
    return length > 0.0f ? RwV3d{v.x / length, v.y / length, v.z / length} : RwV3d{0, 0, 0};
}

// Does not limit t; UpdateCamera keeps it at 1 or below.
RwV3d Lerp(const RwV3d& a, const RwV3d& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

float Dot(const RwV3d& a, const RwV3d& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

RwV3d Cross(const RwV3d& a, const RwV3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The design's camera was framed for a 4:3 screen: the view's width is fixed, so a wider screen shows less
// height and the model stands larger, up to the screen's top.
constexpr float kFramedAspect = 4.0f / 3.0f;

// Shifts eye and target by the same vector, so the view direction stays and the model moves on the
// screen. roomLeft is the share of the width the panel covers, counted from the left edge; 0 means
// no panel, and a share of 1 or more leaves no room, so both keep the designed look.
SLobbyLook BesideWizard(const RwV3d& eye, const RwV3d& target, const RwV3d& spot, float tanHalf, float width,
                        float height, float roomLeft)
{
    const SLobbyLook asDesigned{eye, target};
    // These tests also keep the divisions and the aspect ratio below meaningful.
    if (roomLeft <= 0.0f || roomLeft >= 1.0f || tanHalf <= 0.0f || width < 1.0f || height < 1.0f)
        return asDesigned;
    const RwV3d at = Normal(Sub(target, eye));
    // The right vector the look-at makes (with its up of -y); it points to the screen's left.
    const RwV3d right = Normal(Cross(at, RwV3d{0.0f, -1.0f, 0.0f}));
    const RwV3d toSpot = Sub(spot, eye);
    // Distance to the spot along the view direction; a spot behind the eye can't be framed, so the
    // designed look stays.
    const float depth = Dot(toSpot, at);
    if (depth <= 0.0f || Length(right) == 0.0f)
        return asDesigned;
    // Stepping back makes up for the height a wide screen loses. At 16:9 the ratio to 4:3 is
    // 1.333, so a depth of 3 gives 1 back; at 4:3 or narrower the max makes it 0.
    const float back = depth * (std::max(1.0f, width / height / kFramedAspect) - 1.0f);
    // A point `r` along the right vector at depth d stands at 0.5 - 0.5 r / (tanHalf d) of the width.
    const float middle = (roomLeft + 1.0f) * 0.5f;
    // The formula above solved for r, at the depth after stepping back. With roomLeft 0.4 the
    // middle is 0.7, so at depth 3 and back 1 the spot must stand at -1.6 tanHalf along the right
    // vector, and the eye moves by the difference between its present offset and that. Stepping
    // back does not change the offset, because right is perpendicular to at.
    const float side = Dot(toSpot, right) - (0.5f - middle) * 2.0f * tanHalf * (depth + back);
    const RwV3d move = AddScaled(AddScaled(RwV3d{0.0f, 0.0f, 0.0f}, at, -back), right, side);
    return {AddScaled(eye, move, 1.0f), AddScaled(target, move, 1.0f)};
}

// Exact comparison is enough here: the same inputs give the same look again, so a difference means
// that the camera, the panel or the screen has changed.
bool SameLook(const SLobbyLook& a, const SLobbyLook& b)
{
    const auto same = [](const RwV3d& p, const RwV3d& q) { return p.x == q.x && p.y == q.y && p.z == q.z; };
    return same(a.eye, b.eye) && same(a.target, b.target);
}

// Used where a missing lobby is an error: it is reported and null returned, so callers still have
// to test the result. FixSelectedCharacter looks the lobby up without a report.
CLobby* SelectedLobbyReported()
{
    CLobbyManager* manager = CLobbyManager::GetInstance();
    if (!manager)
        return nullptr;
    CLobby* lobby = manager->GetLobby(manager->GetSelectedServerHandle());
    if (!lobby)
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : " << int(manager->GetSelectedServerHandle()));
    return lobby;
}

// A selected index above 7 or naming a free slot moves to the first character, or to none.
void FixSelectedCharacter()
{
    CLobbyManager* manager = CLobbyManager::GetInstance();
    CLobby* lobby = manager ? manager->GetLobby(manager->GetSelectedServerHandle()) : nullptr;
    if (!lobby)
        return;
    const std::uint8_t index = lobby->GetSelectedCharacterIndex();
    if (index < lobby->GetCharacterCount() && index <= 7)
        return;
    if (lobby->GetCharacterCount() > 0) {
        lobby->SetSelectedCharacterIndex(0);
        // Message 6 carries the character index as a float, and ShowCharacter is what handles it.
        // The 255 sent below lies above 7 and leads to its branch without a character.
        CVyrEventGenerator::LobbyEvent(6, 0.0f);
    } else {
        CVyrEventGenerator::LobbyEvent(6, 255.0f);
    }
}

} // namespace clobbystage_detail

CLobbyStage::CLobbyStage(const char* name) : CQelStage(name) {}

CLobbyStage::~CLobbyStage() = default;

// keyData carries the address of an SKeyData. The repeat count of 1 limits the refresh to the
// first press, not the repeats of a held key. Create links this handler for dev users alone.
int CLobbyStage::KeyboardDownHandler(unsigned long keyData)
{
    constexpr std::uint32_t kF5 = 116;
    const auto* key = reinterpret_cast<const SKeyData*>(keyData);
    if (key && key->uiChar == kF5 && key->uiRepCount == 1)
        CLinkItemTrasformList::GetInstance()->Refresh();
    return 1;
}

// Departure [lobby-keys-answer-boxes]: Return and Escape answer the question box on top in the lobby, which the
// design leaves to the mouse alone: the lobby has no action map to take the keys as the game's does.
int CLobbyStage::BoxKeyHandler(unsigned long keyData)
{
    constexpr std::uint32_t kReturn = 13, kEscape = 27;
    const auto* key = reinterpret_cast<const SKeyData*>(keyData);
    // Repeats of a held key are dropped, so one press can answer at most one box, even if another
    // lies beneath it.
    if (!key || key->uiRepCount != 1 || (key->uiChar != kReturn && key->uiChar != kEscape))
        return 1;
    // Return gives the top box true, Escape false.
    if (CMsgBoxManager* boxes = CMsgBoxManager::GetInstance(); boxes && boxes->IsShowMsgBox())
        boxes->AnswerTopBox(key->uiChar == kReturn);
    return 1;
}

// Builds the stage from the input links up to the first lobby request. The handle tests keep a key
// handler from being linked a second time while its handle is held.
bool CLobbyStage::Create()
{
    using clobbystage_detail::kPriority;
    if (CInputHandler* input = CInputHandler::GetInstance(); input && Logic_IsDevUser() && !m_hKeyDown)
        m_hKeyDown = input->LinkKeyDown(this, &CLobbyStage::KeyboardDownHandler);
    if (CInputHandler* input = CInputHandler::GetInstance(); input && !m_hBoxKeys)
        m_hBoxKeys = input->LinkKeyDown(this, &CLobbyStage::BoxKeyHandler);
    if (CLobbyManager* manager = CLobbyManager::GetInstance())
        manager->CleanUp_Deleted_Character();
    // Follows the clean-up of deleted characters, so the index is checked against the list that is
    // left.
    clobbystage_detail::FixSelectedCharacter();
    LinkMsg(g_EventUpdateTick, nullptr, kPriority);
    LinkMsg(g_EventCharMake, "g_EventCharMake", kPriority);
    LinkMsg(g_EventLobbyMessage, "g_EventLobbyMessage", kPriority);
    LinkMsg(g_EventCharStageStateEnter, "SVyrCharStageStateEnter", kPriority);
    LinkMsg(g_EventLobbyServerConnect, "SVyrLobbyServerConnect", kPriority);
    // Tells Destroy that there are message links to undo, which lets it run on a stage that has
    // none.
    m_bLinked = true;
    // Every part of the model shows however far the camera stands.
    clobbystage_detail::SetDistanceFilter(false);
    // Mode 13 stands still; a turn message later sets both mode and speed.
    m_iTurnMode = 13;
    m_fTurnSpeed = 20.0f;
    // No character has been shown yet, so the stage starts at spot 3, and the members hold a valid
    // spot before the first message can use them.
    SetupDefaultCamerabyRace(3);
    m_pGuiGroup = CStageGuiGroupLink::Make(GetName());
    // On failure the group alone is undone here; the key and message links stay recorded for
    // Destroy.
    if (m_pGuiGroup && !m_pGuiGroup->Create()) {
        // The dialogs made before the failing one are still registered: they go now.
        m_pGuiGroup->Destroy();
        m_pGuiGroup.reset();
        return false;
    }
    // The state machine has to exist before RequestLobbyInfo, which returns without sending
    // anything when there is none.
    CCharStageState::CreateInstance();
    auto* group = dynamic_cast<CStageGuiGroupOf<CCharGuiGroup>*>(m_pGuiGroup.get());
    // The machine gets a plain pointer to the GUI, or null when the group is of another type; the
    // stage keeps the ownership.
    CCharStageState::GetInstance()->RegisterGUI(group ? &group->Get() : nullptr);
    CCharStageState::GetInstance()->ChangeState(CHAR_STAGE_STATE_NONE);
    CEventTimer::RemoveAll();
    RequestLobbyInfo();
    Logic_LoadAccountOption();
    Logic_LoadGameOption();
    if (CDiscord* discord = CDiscord::GetInstance())
        discord->LoginCharServer();
    CQelSoundEventGenerator::SendEventMusic(10);
    SDL_Log("VYR stage Character created");
    return true;
}

// Undoes Create. Each part is tested and cleared as it goes, so a stage that was partly created,
// or a second call, finds nothing left to undo twice.
void CLobbyStage::Destroy()
{
    // Turns off the filters that the update tick switched on once the world was ready.
    CQelPostEffectCamera::SetPostEffectFilters(0);
    for (void** handle : {&m_hKeyDown, &m_hBoxKeys})
        if (*handle) {
            // The handle is cleared even when the input handler is already gone, since there is
            // then nothing left to unlink from.
            if (CInputHandler* input = CInputHandler::GetInstance())
                input->UnLinkKeyDown(*handle);
            *handle = nullptr;
        }
    // Restores the scene-wide filter that Create switched off, so the setting does not outlast the
    // lobby.
    clobbystage_detail::SetDistanceFilter(true);
    DestroyAvatar();
    DestroyBackGroundStage();
    if (m_bLinked) {
        UnLinkMsg(g_EventUpdateTick);
        UnLinkMsg(g_EventCharMake);
        UnLinkMsg(g_EventLobbyMessage);
        UnLinkMsg(g_EventCharStageStateEnter);
        UnLinkMsg(g_EventLobbyServerConnect);
        m_bLinked = false;
    }
    if (m_pGuiGroup) {
        m_pGuiGroup->Destroy();
        m_pGuiGroup.reset();
    }
    CCharStageState::DestroyInstance();
}

// Starts the lobby in one of two ways, by whether a last server is known. Without a packet
// generator nothing is sent, but the state still changes.
void CLobbyStage::RequestLobbyInfo()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CLobbyManager* manager = CLobbyManager::GetInstance();
    CLobbyPacketGenerator* lobby = global ? global->GetLobbyPacketGenerator() : nullptr;
    CCharStageState* machine = CCharStageState::GetInstance();
    if (!global || !manager || !machine)
        return;
    // 255 means no last server: the full list is requested, and the empty backdrop is shown at
    // spot 3 meanwhile.
    if (global->m_byLastServerFarm == 255) {
        if (lobby)
            lobby->SendCharServerListReq();
        machine->ChangeState(CHAR_STAGE_STATE_SELECT_INFOMATION);
        SetupDefaultCamerabyRace(3);
        CreateBackGroundStage(clobbystage_detail::kNoRace, false);
        TeleportStage();
        return;
    }
    // With a known server, that one and the account's characters on it are requested. No backdrop
    // is made here; it follows from ShowCharacter or from a state entry.
    if (lobby) {
        lobby->SendCharServerListOneReq();
        lobby->SendCharLoadReq(global->m_uiAccountId, global->m_byLastServerFarm);
    }
    manager->SetSelectedServerHandle(global->m_byLastServerFarm);
    machine->ChangeState(CHAR_STAGE_STATE_SELECT_INFOMATION);
}

// Builds the backdrop once. While m_bBackGround is set not even force builds another;
// DestroyBackGroundStage has to clear it first. Without force, an avatar already of the given race
// also skips the building. The world is built at m_vStagePos, so the spot has to be chosen before
// the call.
void CLobbyStage::CreateBackGroundStage(std::uint8_t race, bool force)
{
    CCharStageState* machine = CCharStageState::GetInstance();
    const bool sameRace = m_pAvatar && Logic_GetPlayerRace(m_pAvatar) == race;
    if ((force || !sameRace) && !m_bBackGround) {
        m_bBackGround = true;
        CreateBackGroundWorld();
        if (CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance())
            camera->SetFov(clobbystage_detail::kLobbyFov);
    }
    // Reported on each call, also when the backdrop stood already, so that a freshly entered state
    // gets its flag.
    if (machine)
        machine->SetBackgroundReady(true);
}

// The avatar is deleted through an event that names its serial ID, not through the pointer. The
// pointer is dropped at once so that Turn and the camera set-up no longer touch it. Without an
// avatar the call does nothing.
void CLobbyStage::DestroyAvatar()
{
    if (!m_pAvatar)
        return;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (global && global->GetAvatarInfo())
        CQelSLEventGenerator::SobDelete(global->GetAvatarInfo()->uiSerialID);
    m_pAvatar = nullptr;
    if (global)
        global->ResetSobAvatar();
}

void CLobbyStage::CreateBackGroundWorld()
{
    using clobbystage_detail::kBackGroundWorld;
    if (!Vyr_ReadStageWorldHeader(kBackGroundWorld))
        return;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!scene)
        return;
    m_pWorldEntity = dynamic_cast<CQelPLWorldEntity*>(scene->CreateEntity(PLENTITY_WORLD, "QelWorld", nullptr));
    // A world that can't be built is deleted and its pointer cleared; the users of m_pWorldEntity
    // test it for null.
    if (m_pWorldEntity && !m_pWorldEntity->CreateWorld(m_vStagePos)) {
        RWS_ASSERT(false, "world " << kBackGroundWorld << " could not be built");
        scene->DeleteEntity(m_pWorldEntity);
        m_pWorldEntity = nullptr;
        return;
    }
    m_bCameraAdded = Vyr_StageCameraInWorld(true);
    // A new backdrop moves to its spot even when an earlier one stood there.
    m_vLastTeleportPos = RwV3d{0, 0, 0};
}

// The camera leaves the world before the entity is deleted. Clearing both flags lets the next
// CreateBackGroundStage build afresh and the tick apply the filters to the new world.
void CLobbyStage::DestroyBackGroundStage()
{
    if (m_bCameraAdded)
        Vyr_StageCameraInWorld(false);
    m_bCameraAdded = false;
    if (m_pWorldEntity) {
        if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
            scene->DeleteEntity(m_pWorldEntity);
        m_pWorldEntity = nullptr;
    }
    m_bBackGround = false;
    m_bPostEffectApplied = false;
}

// Moves the world's loaded area to m_vStagePos. When the spot is unchanged it returns before
// looking, so callers that changed just the camera path call LookAtCamera themselves or leave it
// to the next tick.
void CLobbyStage::TeleportStage()
{
    const RwV3d& at = m_vStagePos;
    const RwV3d& last = m_vLastTeleportPos;
    if (at.x == last.x && at.y == last.y && at.z == last.z)
        return;
    if (m_pWorldEntity) {
        m_pWorldEntity->SetPortalPosition(at, 1);
        m_pWorldEntity->SetPlayerPosition(at);
        // One long update in place of a tick's small step, so the surroundings are there when the
        // camera arrives.
        m_pWorldEntity->Update(clobbystage_detail::kTeleportLoadSeconds);
    }
    LookAtCamera();
    m_vLastTeleportPos = at;
}

// The panel's right edge as a share of the client width: an edge at 400 on a width of 1000 gives
// 0.4. It is 0 when no wizard panel is visible, which makes BesideWizard keep the designed look.
float CLobbyStage::WizardRoomLeft() const
{
    auto* group = dynamic_cast<CStageGuiGroupOf<CCharGuiGroup>*>(m_pGuiGroup.get());
    CCharCreateGuiGui* screen = group ? group->Get().m_pCharCreate : nullptr;
    gui::CPanel* panel = screen && screen->IsShow() ? screen->GetWizardPanel() : nullptr;
    const CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!panel || !panel->IsVisibleTruly() || !global || global->m_iClientWidth < 1)
        return 0.0f;
    return static_cast<float>(panel->GetScreenRect().right) / static_cast<float>(global->m_iClientWidth);
}

// Works out the look without storing it: m_vCameraPos and m_vCameraTarget keep the designed
// values, so the zoom runs on its own path whatever the panel does. Without a frame buffer there
// is no screen size to fit, and the designed look is returned.
SLobbyLook CLobbyStage::Look() const
{
    const RwCamera* camera = CQelPLGlobal::m_RwCamera;
    if (!camera || !camera->frameBuffer)
        return {m_vCameraPos, m_vCameraTarget};
    // Departure [creation-model-beside-wizard]: while the creation wizard's panel shows, the camera moves
    // sideways and, on a screen wider than 4:3, back, so the model stands whole in the room right of the
    // panel; the design looks from the eye at the target on every screen, and its model stood under the
    // panel at 1024 x 768 and with its head at the screen's top at 1280 x 720.
    return clobbystage_detail::BesideWizard(m_vCameraPos, m_vCameraTarget, m_vStagePos, camera->viewWindow.x,
                                            static_cast<float>(camera->frameBuffer->width),
                                            static_cast<float>(camera->frameBuffer->height), WizardRoomLeft());
}

void CLobbyStage::LookAtCamera()
{
    if (RwCamera* camera = CQelPLGlobal::m_RwCamera) {
        // Kept for the tick's comparison; m_bLooked holds that comparison back until there has
        // been a first look.
        m_LastLook = Look();
        m_bLooked = true;
        API_PL_CameraLookAt(camera, &m_LastLook.eye, &m_LastLook.target);
    }
}

// Messages that need a payload are ignored when it is null; LobbyMessage makes that test itself.
void CLobbyStage::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventUpdateTick) {
        if (msg.pData)
            EventProcUpdateTick(*static_cast<const float*>(msg.pData));
    } else if (msg.Id == g_EventLobbyMessage) {
        LobbyMessage(msg);
    } else if (msg.Id == g_EventCharStageStateEnter) {
        if (msg.pData)
            CharStageStateEnter(static_cast<const SVyrStageState*>(msg.pData)->byState);
    } else if (msg.Id == g_EventLobbyServerConnect) {
        if (msg.pData && static_cast<const SVyrServerConnect*>(msg.pData)->byConnectType == VYR_CONNECT_DISCONNECT)
            Vyr_StageAlarm("DST_SERVER_DISCONNECT");
    } else if (msg.Id == g_EventCharMake) {
        if (msg.pData)
            CharMake(*static_cast<const SVyrEventCharMake*>(msg.pData));
    }
}

void CLobbyStage::CharMake(const SVyrEventCharMake& make)
{
    // Creation uses spot 3 whatever race is being made. Without bSetRace, as when just the looks
    // change, the player's zoom is kept.
    if (make.bSetRace)
        SetupDefaultCamerabyRace(3);
    CreateDummyAvatar(make.byRace, make.byClass, make.byGender, make.byFace, make.byHair, make.bySkinColor,
                      make.byHairColor);
    TeleportStage();
}

void CLobbyStage::EventProcUpdateTick(float elapsed)
{
    if (m_pWorldEntity) {
        m_pWorldEntity->SetPlayerPosition(m_vStagePos);
        // The filters wait until the world reports ready and are then set once for each backdrop,
        // by the stored option.
        if (!m_bPostEffectApplied && m_pWorldEntity->GetWorldReady()) {
            CQelPostEffectCamera::SetPostEffectFilters(
                GetQelStorageManager()->GetBoolData(clobbystage_detail::kPostEffectOption) ? 1 : 0);
            m_bPostEffectApplied = true;
        }
    }
    if (CCharStageState* machine = CCharStageState::GetInstance())
        machine->Update(elapsed);
    // Runs before the comparison below, so a zoom step that has just aimed the camera is not taken
    // for a change.
    UpdateCamera(elapsed);
    // The wizard's panel shown or gone, or the screen resized: the camera looks again.
    if (m_bLooked && !clobbystage_detail::SameLook(Look(), m_LastLook))
        LookAtCamera();
    Turn(elapsed);
}

// Speed is per second: 20 with a tick of 0.05 s turns by 1. Modes 16 and 15 turn in opposite
// directions; 13 and 14 leave the avatar still.
void CLobbyStage::Turn(float elapsed)
{
    if (!m_pAvatar || m_iTurnMode == 13)
        return;
    if (m_iTurnMode == 16)
        m_pAvatar->SetDeltaAngleY(m_fTurnSpeed * elapsed);
    else if (m_iTurnMode == 15)
        m_pAvatar->SetDeltaAngleY(-m_fTurnSpeed * elapsed);
}

// What fValue means depends on the message: an index for 6, a speed for 13, 15 and 16, an angle
// for 17.
void CLobbyStage::LobbyMessage(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    const auto* message = static_cast<const SVyrEventLobbyMessage*>(msg.pData);
    switch (message->byMessage) {
    // The value must fit a byte, because converting a float outside that range is undefined; 255
    // stands for no character.
    case 6: ShowCharacter(static_cast<std::uint8_t>(message->fValue)); break;
    case 7: DestroyAvatar(); break;
    case 8:
        DestroyAvatar();
        DestroyBackGroundStage();
        break;
    case 13:
    case 15:
    case 16:
        // The message number itself becomes the mode that Turn reads.
        m_iTurnMode = message->byMessage;
        m_fTurnSpeed = message->fValue;
        break;
    case 14:
        // Stops a running turn and faces the avatar the way its spot prescribes.
        m_iTurnMode = 14;
        if (m_pAvatar)
            m_pAvatar->SetAngleY(m_fDefaultYaw);
        break;
    case 17:
        if (m_pAvatar)
            m_pAvatar->SetDeltaAngleY(message->fValue);
        break;
    case 18: Zoom(1); break;
    case 19: Zoom(-1); break;
    case 21: ReturnCamera(); break;
    default: break;
    }
}

// Sets spot, yaw and camera path and resets the zoom, but moves neither world nor camera;
// TeleportStage and LookAtCamera do that. Races above 2 share row 3.
void CLobbyStage::SetupDefaultCamerabyRace(std::uint8_t race)
{
    using namespace clobbystage_detail;
    // The flag comes from the avatar present now. Without one it keeps its last value, so it has
    // to be read again after an avatar is replaced.
    if (auto* actor = dynamic_cast<CQelSobActor*>(m_pAvatar))
        m_byAdult = Logic_IsChild(actor) ? 0 : 1;
    const int row = race <= 2 ? race : 3;
    if (row == 3)
        m_byAdult = 0;
    const SCameraPath& path = kCameraPaths[row][m_byAdult];
    m_vStagePos = kRaceSpots[row].position;
    m_fDefaultYaw = kRaceSpots[row].yaw;
    m_vCameraPos = path.eyeStart;
    m_vCameraTarget = path.targetStart;
    m_byCameraRace = static_cast<std::int8_t>(row);
    // Queued steps belong to the former path and would drag the camera back to it.
    m_listCamera.clear();
    m_fZoomIndex = 0.0f;
    m_fEyeLength = Length(Sub(path.eyeEnd, path.eyeStart));
    // One step is about 0.1 long. For race 0 as a child the eye path measures 1.818, which gives
    // 18 steps; the target's path is cut into the same number.
    m_fZoomSteps = std::trunc(m_fEyeLength / 0.1f);
    m_fTargetLength = Length(Sub(path.targetEnd, path.targetStart));
}

// Queues one step in or out instead of moving the camera, so quick repeated messages play one
// after another. The index runs from 0 to one below the step count: with 18 steps zooming in stops
// at 17.
void CLobbyStage::Zoom(int direction)
{
    using namespace clobbystage_detail;
    if (direction > 0 && m_fZoomIndex >= m_fZoomSteps - 1.0f)
        return;
    if (direction < 0 && m_fZoomIndex <= 0.0f)
        return;
    // Keeps the divisions below from dividing by zero.
    if (m_fZoomSteps <= 0.0f)
        return;
    const SCameraPath& path = kCameraPaths[m_byCameraRace][m_byAdult];
    const RwV3d e = Normal(Sub(path.eyeEnd, path.eyeStart));
    const RwV3d t = Normal(Sub(path.targetEnd, path.targetStart));
    SCameraSegment segment{};
    // Eye and target go the same fraction of their own lengths. From index 0 to 1 of 18 steps, an
    // eye path of 1.818 gives a move from 0 to 0.101. Each segment starts where the one queued
    // before it ends, because m_fZoomIndex counts steps already queued, not those played.
    segment.vEyeFrom = AddScaled(path.eyeStart, e, m_fEyeLength * m_fZoomIndex / m_fZoomSteps);
    segment.vTargetFrom = AddScaled(path.targetStart, t, m_fTargetLength * m_fZoomIndex / m_fZoomSteps);
    m_fZoomIndex += static_cast<float>(direction);
    segment.vEyeTo = AddScaled(path.eyeStart, e, m_fEyeLength * m_fZoomIndex / m_fZoomSteps);
    segment.vTargetTo = AddScaled(path.targetStart, t, m_fTargetLength * m_fZoomIndex / m_fZoomSteps);
    m_listCamera.push_back(segment);
}

void CLobbyStage::UpdateCamera(float elapsed)
{
    using clobbystage_detail::kSegmentSeconds;
    if (m_listCamera.empty())
        return;
    SCameraSegment& segment = m_listCamera.front();
    // Capped so that the segment ends exactly on its end point. Ticks of 0.03 s give t of 0.3,
    // 0.6, 0.9 and then 1. Time left over is not carried on, so a tick finishes one segment at
    // most.
    segment.fTime = std::min(segment.fTime + elapsed, kSegmentSeconds);
    const float t = segment.fTime / kSegmentSeconds;
    m_vCameraPos = clobbystage_detail::Lerp(segment.vEyeFrom, segment.vEyeTo, t);
    m_vCameraTarget = clobbystage_detail::Lerp(segment.vTargetFrom, segment.vTargetTo, t);
    LookAtCamera();
    // Removed last, since segment refers to the list's front element.
    if (segment.fTime >= kSegmentSeconds)
        m_listCamera.pop_front();
}

// Shows the character at an index, or the empty lobby at spot 3 when the index is above 7 or the
// list is empty. An index within 7 that names no character is reported and leaves the scene as it
// was.
void CLobbyStage::ShowCharacter(std::uint8_t index)
{
    CLobby* lobby = clobbystage_detail::SelectedLobbyReported();
    if (!lobby)
        return;
    if (index <= 7 && lobby->GetCharacterCount() > 0) {
        sLOBBY_CHARACTER* character = index < lobby->GetCharacterCount() ? lobby->GetCharacterByIndex(index) : nullptr;
        // A charId of 0xFFFFFFFF marks a slot without a character.
        if (!character || character->tSummary.charId == 0xFFFFFFFFu) {
            RWS_ASSERT(false, "Not exist character of index : " << int(index));
            return;
        }
        const std::uint8_t race = character->tSummary.byRace;
        // Needed before the backdrop, which is built at the spot chosen here; the adult flag may
        // still be the previous avatar's.
        SetupDefaultCamerabyRace(race);
        CreateBackGroundStage(race, false);
        CreateDownLoadAvatar(character->tSummary);
        // Again: the adult flag is now the new avatar's.
        SetupDefaultCamerabyRace(race);
        TeleportStage();
        // Two characters of one race share a spot, and TeleportStage then returns early; this call
        // still applies the new path and the zoom reset.
        LookAtCamera();
        return;
    }
    SetupDefaultCamerabyRace(3);
    CreateBackGroundStage(clobbystage_detail::kNoRace, false);
    TeleportStage();
    DestroyAvatar();
}

// Takes the camera back to the start of its path and drops the zoom, leaving the avatar alone. A
// handle of 255 means no server is selected, so the view goes to spot 3; a selection that names no
// character changes nothing.
void CLobbyStage::ReturnCamera()
{
    CLobbyManager* manager = CLobbyManager::GetInstance();
    if (!manager || manager->GetSelectedServerHandle() == 255) {
        SetupDefaultCamerabyRace(3);
        TeleportStage();
        LookAtCamera();
        return;
    }
    CLobby* lobby = clobbystage_detail::SelectedLobbyReported();
    if (!lobby)
        return;
    const std::uint8_t index = lobby->GetSelectedCharacterIndex();
    if (index > 7 || index >= lobby->GetCharacterCount())
        return;
    const sLOBBY_CHARACTER* character = lobby->GetCharacterByIndex(index);
    if (!character || character->tSummary.charId == 0xFFFFFFFFu)
        return;
    SetupDefaultCamerabyRace(character->tSummary.byRace);
    TeleportStage();
    LookAtCamera();
}

// Prepares the scene for the states that need it. Entering creation goes to spot 3; leaving it
// does so just when no server is selected, and otherwise the chosen spot stays.
void CLobbyStage::CharStageStateEnter(std::uint8_t state)
{
    CLobbyManager* manager = CLobbyManager::GetInstance();
    if (state == CHAR_STAGE_STATE_MAKE_EXIT && manager && manager->GetSelectedServerHandle() == 255)
        SetupDefaultCamerabyRace(3);
    if (state == CHAR_STAGE_STATE_MAKE_ENTER)
        SetupDefaultCamerabyRace(3);
    // Until the lobby scene exists its background and avatar are ready as soon as they are asked for.
    if (state == CHAR_STAGE_STATE_MAKE_ENTER || state == CHAR_STAGE_STATE_SELECT_ENTER)
        CreateBackGroundStage(clobbystage_detail::kNoRace, false);
    if (state == CHAR_STAGE_STATE_SELECT_ENTER)
        if (CCharStageState* machine = CCharStageState::GetInstance())
            machine->SetAvatarReady(true);
    // Comes after the backdrop is made, so there is a world to move. Entering selection does not
    // move it; ShowCharacter does that for the character it shows.
    if (state == CHAR_STAGE_STATE_MAKE_ENTER || state == CHAR_STAGE_STATE_MAKE_EXIT)
        TeleportStage();
}
