// The game stage's log lines for a scripted user: one table of watches.
#include "VyrClient/Client/Main/shell/stage/CGameStageWatches.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/framework/notify/CTimeNotifyGui.h"
#include "VyrClient/Client/Main/ui/quest/CMultiDialogGui.h"
#include "VyrClient/Lib/QelSimulation/actions/VYRDirectorIndicate.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "VyrShared/VyrTrigger/VyrTSCompleteQInfo.h"
#include "gui/core/CPos.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLRenderGroup.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/effects/entities/QelPLSound.h"
#include "presentation/world/weather/QelPLWeather.h"
#include "presentation/world/weather/QelPLWeatherController.h"
#include "presentation/world/weather/QelPLWeatherParticle.h"
#include "presentation/world/weather/QelPLWeatherProperty.h"
#include "sound/QelSoundManager.h"

#include <SDL3/SDL_log.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using W = CGameStageWatches;
using SLogged = CGameStageWatches::SLogged;

// The quest offer and hand-in windows.
constexpr int kQuestWindows[] = {94, 95};
static_assert(std::size(kQuestWindows) == std::tuple_size_v<decltype(SLogged::abQuestWindow)>);

// What a watch sees: the avatar, and for a shot the screen's size.
struct SFrame {
    CQelSobActor* avatar = nullptr;
    int width = 0;
    int height = 0;
};

// A state that is on or off, logged as it turns.
void LogTurn(bool& logged, bool now, const char* on, const char* off)
{
    if (now == logged)
        return;
    logged = now;
    SDL_Log("%s", now ? on : off);
}

bool DialogOpen(int id)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs && dialogs->IsOpenDialog(id) != 0;
}

// The avatar sits on its vehicle and leaves it.
void Ride(SLogged& logged, const SFrame& frame)
{
    const auto* vehicle = frame.avatar
                              ? dynamic_cast<const CQelSobVehicle*>(CQelSobManager::Find(frame.avatar->GetVehicleID()))
                              : nullptr;
    LogTurn(logged.bRiding, vehicle && vehicle->IsAttachDriver(), "VYR game: vehicle mounted",
            "VYR game: vehicle left");
}

// A game master's chat window opens and closes.
void GMChat(SLogged& logged, const SFrame&)
{
    LogTurn(logged.bGMChat, DialogOpen(DIALOG_GM_CHAT), "VYR game: GM chat opened", "VYR game: GM chat closed");
}

// A broadcast opens and closes.
void Broadcast(SLogged& logged, const SFrame&)
{
    LogTurn(logged.bBroadcast, DialogOpen(DIALOG_BROADCAST), "VYR game: broadcast opened",
            "VYR game: broadcast closed");
}

// A quest offer's or hand-in's window opens and closes.
void QuestWindows(SLogged& logged, const SFrame&)
{
    for (std::size_t i = 0; i < logged.abQuestWindow.size(); ++i) {
        const int id = kQuestWindows[i];
        const bool open = DialogOpen(id);
        if (open == logged.abQuestWindow[i])
            continue;
        logged.abQuestWindow[i] = open;
        SDL_Log("VYR game: quest window %d %s", id, open ? "opened" : "closed");
    }
}

// An NPC's menu, which opens once the avatar has walked up to the NPC.
void NpcMenu(SLogged& logged, const SFrame&)
{
    const bool open = DialogOpen(DIALOG_MULTIDIALOG);
    if (open == logged.bNpcMenu)
        return;
    logged.bNpcMenu = open;
    if (!open) {
        SDL_Log("VYR game: npc menu closed");
        return;
    }
    // With whose menu it is, so a wait for one NPC's is not met by an earlier one's.
    const auto* menu =
        dynamic_cast<const CMultiDialogGui*>(CDialogManager::GetInstance()->GetDialog(DIALOG_MULTIDIALOG));
    SDL_Log("VYR game: npc menu opened 0x%X", menu ? menu->GetPartner() : 0xFFFFFFFFu);
}

// A wish at the altar, the summoning and all: until its end the avatar cannot act, not even jump.
void Wish(SLogged& logged, const SFrame&)
{
    const CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    LogTurn(logged.bWish, concepts && concepts->IsActivePlayConcept(WORLD_PLAY_ZRX), "VYR game: wish starts",
            "VYR game: wish ends");
}

// A quest's countdown starts and ends.
void Countdown(SLogged& logged, const SFrame&)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    auto* countdown = dialogs ? dynamic_cast<CTimeNotifyGui*>(dialogs->GetDialog(CTimeNotifyGui::kDialogId)) : nullptr;
    const bool shown = countdown && countdown->IsShow();
    if (shown == logged.bCountdown)
        return;
    logged.bCountdown = shown;
    if (shown)
        SDL_Log("VYR game: countdown kind %d quest %u, %d s", countdown->GetType(), countdown->GetQuestId(),
                static_cast<int>(countdown->GetRemainTime()));
    else
        SDL_Log("VYR game: countdown closed");
}

// Each quest of the avatar registered and finished.
void Quests(SLogged& logged, const SFrame&)
{
    CVyrTSCQAgency* quests = API_GetQuestAgency();
    if (!quests)
        return;
    for (auto it = logged.quests.begin(); it != logged.quests.end();) {
        if (quests->FindQuest(it->first)) {
            ++it;
            continue;
        }
        const CVyrTSCompleteQInfo* record = quests->GetCompletedQInfo();
        SDL_Log("VYR game: quest %u ended%s", it->first,
                record && record->HasBeenClearQuest(it->first) ? " and done" : "");
        it = logged.quests.erase(it);
    }
    for (const auto& [id, ctrl] : quests->GetProgressMap()) {
        const CVyrTSCQCtrl* quest = quests->FindQuest(id);
        bool& registered = logged.quests[id];
        if (quest && quest->IsQuestInfoRegistered() && !registered) {
            registered = true;
            SDL_Log("VYR game: quest %u registered", id);
        }
    }
}

// Each player trigger as it starts, steps and ends.
void Triggers(SLogged& logged, const SFrame&)
{
    CVyrTSCTAgency* triggers = API_GetTriggerAgency();
    if (!triggers)
        return;
    for (auto it = logged.triggers.begin(); it != logged.triggers.end();) {
        if (triggers->FindTrigger(it->first)) {
            ++it;
            continue;
        }
        SDL_Log("VYR game: trigger %u ended", it->first);
        it = logged.triggers.erase(it);
    }
    for (const auto& [id, ctrl] : triggers->GetProgressMap()) {
        const std::uint8_t step = ctrl && ctrl->GetCurCont() ? ctrl->GetCurCont()->GetID() : 0xFF;
        const auto [at, fresh] = logged.triggers.try_emplace(id, step);
        if (fresh)
            SDL_Log("VYR game: trigger %u running", id);
        else if (at->second == step)
            continue;
        at->second = step;
        if (step != 0xFF)
            SDL_Log("VYR game: trigger %u at step %u", id, unsigned{step});
    }
}

// The monsters that have come into an action state, each logged once while it is listed.
void LogMonstersEntering(const CQelSobManager& sobs, std::vector<std::uint32_t>& listed, unsigned int state,
                         const char* line)
{
    CQelSobGroup* group = sobs.GetSobGroup(W::kMonsterClass);
    if (!group)
        return;
    for (const auto& [serial, sob] : group->GetObjects()) {
        auto* actor = dynamic_cast<CQelSobActor*>(sob);
        if (!actor || Logic_GetActorStateId(actor) != state || std::ranges::find(listed, serial) != listed.end())
            continue;
        listed.push_back(serial);
        SDL_Log(line, serial);
    }
}

// Each monster as it dies, so that its fade can be pictured on time.
void Dying(SLogged& logged, const SFrame&)
{
    const CQelSobManager* sobs = CQelSobManager::GetInstance();
    if (!sobs)
        return;
    std::erase_if(logged.dying, [](std::uint32_t serial) { return CQelSobManager::Find(serial) == nullptr; });
    LogMonstersEntering(*sobs, logged.dying, W::kDieState, "VYR game: monster 0x%x dies");
}

// Each monster as it starts and stops following its target.
void Following(SLogged& logged, const SFrame&)
{
    const CQelSobManager* sobs = CQelSobManager::GetInstance();
    if (!sobs)
        return;
    std::erase_if(logged.following, [](std::uint32_t serial) {
        auto* actor = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(serial));
        if (actor && Logic_GetActorStateId(actor) == W::kFollowState)
            return false;
        SDL_Log("VYR game: monster 0x%x stops following", serial);
        return true;
    });
    LogMonstersEntering(*sobs, logged.following, W::kFollowState, "VYR game: monster 0x%x follows");
}

// A value of each object of a class as it changes; a newcomer's first value is logged only when
// `newcomers` is set, else from its first change from 0.
template <class Object>
void LogValues(std::map<std::uint32_t, std::uint8_t>& logged, int sobClass, std::uint8_t (Object::*valueOf)() const,
               bool newcomers, const char* line)
{
    const CQelSobManager* sobs = CQelSobManager::GetInstance();
    if (!sobs)
        return;
    std::erase_if(logged, [](const auto& value) { return CQelSobManager::Find(value.first) == nullptr; });
    CQelSobGroup* group = sobs->GetSobGroup(sobClass);
    if (!group)
        return;
    for (const auto& [serial, sob] : group->GetObjects()) {
        const auto* object = dynamic_cast<const Object*>(sob);
        if (!object)
            continue;
        const std::uint8_t value = (object->*valueOf)();
        const auto [at, added] = logged.try_emplace(serial, newcomers ? value : std::uint8_t{0});
        if (!(added && newcomers) && at->second == value)
            continue;
        at->second = value;
        SDL_Log(line, serial, unsigned(value));
    }
}

// Each NPC's quest mark as it changes.
void QuestMarks(SLogged& logged, const SFrame&)
{
    LogValues(logged.questMarks, W::kNpcClass, &CQelSobNpc::GetQuestMark, false, "VYR game: npc 0x%x quest mark %u");
}

// Each trigger object's main state as it appears and changes.
void TriggerObjects(SLogged& logged, const SFrame&)
{
    LogValues(logged.triggerStates, W::kTriggerObjectClass, &CQelSobTriggerObject::GetMainState, true,
              "VYR game: object 0x%x state %u");
}

// The players and monsters around, once their fades have ended.
void Crowd(SLogged& logged, const SFrame&)
{
    const CQelSobManager* sobs = CQelSobManager::GetInstance();
    const int players = sobs ? sobs->GetSobObjectCount(W::kPlayerClass) : 0;
    const int monsters = sobs ? sobs->GetSobObjectCount(W::kMonsterClass) : 0;
    if (players == logged.iPlayers && monsters == logged.iMonsters)
        return;
    logged.iPlayers = players;
    logged.iMonsters = monsters;
    SDL_Log("VYR game: players %d monsters %d", players, monsters);
}

// The avatar's direction indicator as it points somewhere, and as it goes off: on arrival or otherwise.
void Direction(SLogged& logged, const SFrame& frame)
{
    CQelSobActor* avatar = frame.avatar;
    CQelSobProxy* proxy = avatar ? avatar->GetSobProxy() : nullptr;
    CQelSobCharDecorationProxy* decoration = proxy ? proxy->GetDecorationProxy() : nullptr;
    const CVYRDirectorIndicate* indicator = decoration ? decoration->GetDirectorIndicate() : nullptr;
    const bool on = indicator && indicator->IsOn();
    if (on) {
        const RwV3d point = indicator->GetTargetPoint();
        if (logged.bDirection && point.x == logged.afDirection[0] && point.z == logged.afDirection[1])
            return;
        logged.bDirection = true;
        logged.afDirection[0] = point.x;
        logged.afDirection[1] = point.z;
        SDL_Log("VYR game: indicator toward %.1f %.1f", point.x, point.z);
        return;
    }
    if (!logged.bDirection)
        return;
    logged.bDirection = false;
    // The indicator's own arrival test: within five units, across the ground.
    const RwV3d at = avatar ? avatar->GetPosition() : RwV3d{};
    const float dx = logged.afDirection[0] - at.x, dz = logged.afDirection[1] - at.z;
    const float away = std::sqrt(dx * dx + dz * dz);
    SDL_Log("VYR game: indicator %s %.1f from the point", avatar && away < 5.0f ? "arrived" : "off", away);
}

// The start and end of a cinematic, and where its camera is.
void Cinematic(SLogged& logged, const SFrame&)
{
    const CQelDTCinematicManager* cinematic = CQelDTCinematicManager::GetInstance();
    const CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance();
    const bool running = cinematic && cinematic->IsRunning();
    if (!camera)
        return;
    if (running != logged.bCinematic) {
        logged.bCinematic = running;
        logged.iCinematicFrames = 0;
        // The start tells the player's camera of the frame before the scene took it.
        SDL_Log("VYR game: cinematic %s fov=%.3f dist=%.3f", running ? "starts" : "ends",
                running ? logged.fPlayerFov : camera->GetFov(), running ? logged.fPlayerDist : camera->GetDist());
    }
    if (!running) {
        logged.fPlayerFov = camera->GetFov();
        logged.fPlayerDist = camera->GetDist();
    }
    if (running && ++logged.iCinematicFrames % 30 == 0) {
        const RwV3d& at = camera->GetCameraPos();
        SDL_Log("VYR game: cinematic camera %.4f %.4f %.4f", at.x, at.y, at.z);
    }
}

// The weather starts when the loader has read the field's, which a scripted user cannot know from the frames.
void WeatherStart(SLogged& logged, const SFrame&)
{
    if (logged.bWeather)
        return;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    CQelPLRenderGroup* weathers = scene ? scene->FindInstanceGroup(PLENTITY_WEATHER) : nullptr;
    if (!weathers)
        return;
    for (const auto& [entity, same] : weathers->GetEntities())
        if (const auto* weather = dynamic_cast<CQelPLWeather*>(entity)) {
            const SPLWeatherEmitter* emitter = weather->GetWeatherEmitter();
            logged.bWeather = true;
            SDL_Log("VYR game: weather %s starts", emitter ? emitter->strName.c_str() : "-");
            return;
        }
}

// Where a character's feet fall on a screen of this size; -1 -1 out of view.
CPos FeetOnScreen(const CQelSob& sob, int width, int height)
{
    CPos screen{-1, -1};
    if (!CGuiFunctor::GetInstance()->Calc3DPosTo2D(CQelPLGlobal::m_RwCamera, width, height, sob.GetPosition(), 0.0f,
                                                   nullptr, &screen))
        screen = CPos{-1, -1};
    return screen;
}

// What a shot is measured by: where the characters stand and their feet fall, what the avatar plays.
void CharactersOnScreen(SLogged&, const SFrame& frame)
{
    const int width = frame.width, height = frame.height;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr) {
        const RwV3d at = avatar->GetPosition();
        const CPos screen = FeetOnScreen(*avatar, width, height);
        CQelSobProxy* proxy = avatar->GetSobProxy();
        const auto* figure = proxy ? dynamic_cast<const CQelPLCharacter*>(proxy->GetPLMainEntity()) : nullptr;
        SDL_Log("VYR game: avatar at %.3f %.3f %.3f screen %d %d animation %u", at.x, at.y, at.z, screen.x, screen.y,
                figure ? figure->GetCurBaseAnimKey() : 0u);
    }
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    for (const int kind :
         {W::kPlayerClass, W::kNpcClass, W::kMonsterClass, W::kPetClass, W::kWorldItemClass, W::kTriggerObjectClass}) {
        CQelSobGroup* group = sobs ? sobs->GetSobGroup(kind) : nullptr;
        if (!group)
            continue;
        for (const auto& [serial, sob] : group->GetObjects()) {
            if (!sob || (global && sob == global->GetSobAvatar()))
                continue;
            const RwV3d at = sob->GetPosition();
            const CPos screen = FeetOnScreen(*sob, width, height);
            const char* what = kind == W::kPlayerClass      ? "player"
                               : kind == W::kNpcClass       ? "npc"
                               : kind == W::kMonsterClass   ? "monster"
                               : kind == W::kPetClass       ? "pet"
                               : kind == W::kWorldItemClass ? "loot"
                                                            : "object";
            const CQelSobProxy* proxy = sob->GetSobProxy();
            SDL_Log("VYR game: %s 0x%x at %.3f %.3f %.3f screen %d %d alpha %d", what, serial, at.x, at.y, at.z,
                    screen.x, screen.y, proxy ? proxy->GetAlpha() : 255);
        }
    }
}

// The sounds the world places, each with whether the sound layer plays it.
void PlacedSounds(SLogged&, const SFrame&)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    CQelPLRenderGroup* sounds = scene ? scene->FindInstanceGroup(PLENTITY_SOUND) : nullptr;
    CQelSoundManager* mixer = CQelSoundManager::GetInstance();
    if (!sounds || !mixer)
        return;
    for (const auto& [entity, same] : sounds->GetEntities()) {
        auto* sound = dynamic_cast<CQelPLSound*>(entity);
        if (!sound)
            continue;
        const RwV3d at = sound->GetPosition();
        SDL_Log("VYR game: sound %s at %.3f %.3f %.3f playing %d", sound->GetName(), at.x, at.y, at.z,
                mixer->GetSound(sound->GetSoundHandle()) != nullptr ? 1 : 0);
    }
}

// Each weather entity of the camera's place: its emitter, live and drawn particles.
void Weather(SLogged&, const SFrame&)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    CQelPLRenderGroup* weathers = scene ? scene->FindInstanceGroup(PLENTITY_WEATHER) : nullptr;
    if (!weathers)
        return;
    for (const auto& [entity, same] : weathers->GetEntities()) {
        const auto* weather = dynamic_cast<CQelPLWeather*>(entity);
        if (!weather)
            continue;
        const SPLWeatherEmitter* emitter = weather->GetWeatherEmitter();
        // Drops that will meet the ground, the water or an object, and splash there.
        int hits = 0;
        if (const CQelPLWeatherController* controller = weather->GetController())
            for (const SPLWeatherParticle* drop : controller->GetParticles())
                hits += (drop->uiHitFlags & (SPLWeatherParticle::HIT_TERRAIN | SPLWeatherParticle::HIT_WATER |
                                             SPLWeatherParticle::HIT_OBJECT)) != 0
                            ? 1
                            : 0;
        SDL_Log("VYR game: weather %s drops %d drawn %d hits %d", emitter ? emitter->strName.c_str() : "-",
                weather->GetCountParticle(), weather->GetCountRender(), hits);
    }
}

enum class EWhen { Frame, Shot };

struct SWatch {
    EWhen when;
    void (*log)(SLogged&, const SFrame&);
};

// What a scripted user waits for and measures, in the order the lines come.
constexpr SWatch kWatches[] = {
    {EWhen::Frame, Ride},           {EWhen::Frame, GMChat},       {EWhen::Frame, Broadcast},
    {EWhen::Frame, QuestWindows},   {EWhen::Frame, NpcMenu},      {EWhen::Frame, Wish},
    {EWhen::Frame, Countdown},      {EWhen::Frame, Quests},       {EWhen::Frame, Triggers},
    {EWhen::Frame, Dying},          {EWhen::Frame, Following},    {EWhen::Frame, QuestMarks},
    {EWhen::Frame, TriggerObjects}, {EWhen::Frame, Crowd},        {EWhen::Frame, Direction},
    {EWhen::Frame, Cinematic},      {EWhen::Frame, WeatherStart}, {EWhen::Shot, CharactersOnScreen},
    {EWhen::Shot, PlacedSounds},    {EWhen::Shot, Weather},
};

} // namespace

void CGameStageWatches::LogFrame(CQelSobActor* avatar)
{
    const SFrame frame{avatar};
    for (const SWatch& watch : kWatches)
        if (watch.when == EWhen::Frame)
            watch.log(m_Logged, frame);
}

void CGameStageWatches::LogShot(int width, int height)
{
    // A shot's lines keep nothing between shots.
    SLogged none;
    const SFrame frame{nullptr, width, height};
    for (const SWatch& watch : kWatches)
        if (watch.when == EWhen::Shot)
            watch.log(none, frame);
}
