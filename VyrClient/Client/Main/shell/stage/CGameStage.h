// The "Game" stage: the game-entry loading on the loading thread behind the
// loading scene, then play; every world change runs a teleport scene and a
// main-thread loading. Parts whose subsystems do not exist yet (terrain
// world, in-game dialogs, client triggers, avatar controller) join in the
// steps that name them.
#pragma once
#include "VyrClient/Client/Main/logic/CAvatarController.h"
#include "VyrClient/Client/Main/shell/stage/CGameStageWatches.h"
#include "VyrClient/Client/Main/shell/stage/CGameTeleportScene.h"
#include "core/QelStage.h"
#include "core/RwsEventHandler.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <memory>

class CGameGuiGroup;
class CGameLoadingThread;
class CGameLoadingScene;
class CGameStageState;
class CQelPLWorldEntity;
class CQelSob;
class CVyrTSCMain;

class CGameStage : public CQelStage, public RWS::CEventHandler
{
public:
    enum ELoadingMode : std::int32_t { LOADING_GAME_ENTER = 0, LOADING_TELEPORT = 1, LOADING_PLAY = 2 };

    explicit CGameStage(const char* name);
    ~CGameStage() override;

    bool Create() override;
    void Destroy() override;
    void PostRender() override;
    void HandleEvents(RWS::CMsg& msg) override;

    bool IsActiveLoadingScene() const override { return m_pLoadingThread != nullptr; }
    std::int32_t GetLoadingMode() const { return m_iLoadingMode; }
    CGameLoadingScene* GetLoadingScene() const { return m_pLoadingScene.get(); }
    // The entry's loading screen hides the world wholly: its draws serve only to build what it will need.
    bool LoadingHidesWorld() const;
    CGameTeleportScene* GetTeleportScene() const { return m_pTeleportScene.get(); }
    bool IsEntered() const { return m_bEntered; }
    bool IsAvatarCreated() const { return m_bAvatarCreated; }
    bool IsWorldChangePending() const { return m_bWorldChangePending; }
    CGameGuiGroup* GetGuiGroup() const { return m_pGuiGroup.get(); }
    CVyrTSCMain* GetTSCMain() const { return m_pTSCMain.get(); }
    CQelPLWorldEntity* GetWorldEntity() const { return m_pWorldEntity; }
    const CAvatarController& GetAvatarController() const { return m_AvatarController; }
    // The handle of debug print line n (0-18), -1 when not taken.
    int GetDebugPrint(int n) const { return n >= 0 && n < kDebugPrints ? m_hDebugPrint[n] : -1; }

    // Work the loading thread does besides the simulation's resources (the
    // world, the in-game dialogs and the client triggers, as they land).
    static void LinkLoadingWork(void (*work)()) { m_pfnLoadingWork = work; }
    // Under a fixed frame time each of the entry's dialog rows counts this many seconds of a frame's share
    // instead of the time it took (0: the time it takes).
    static void SetFixedGuiRowCost(float seconds) { m_fGuiRowCost = seconds; }

    void PreMutiThreadLoading();
    void MutiThreadLoading();
    void PostMutiThreadLoading();
    void LoadingEndProc();
    // The world header of the active world into the world record, then the
    // terrain world entity around `pos` (none without a scene manager).
    void CreateWorld(const RwV3d& pos);
    void AvatarCreate();
    void AvatarReCreate();
    void EventProcEnterWorld();
    void EventProcUpdateTick(float elapsed);
    void EventProcWorldChange(std::int32_t worldChanged);

    // Enter (first press, no text box focused) opens the chat input; always 1.
    int KeyboardDownHandler(unsigned long keyData);

    // The position that drives the terrain's field loading.
    RwV3d GetUpdateWorldPosition() const;
    void UpdateSoundListener();
    void UpdateDebugDisplay(float elapsed);
    // Developer command 0: the in-game dialogs built anew.
    void ResetGui();

    // The teleport loading's steps, one per state of the teleport scene.
    void UpdateTeleportLoadingReadyScene();
    void UpdateTeleportLoadingTeleportScene();
    void UpdateTeleportLoadingLoadEndScene();
    void UpdateTeleportLoadingLoadFinishScene(float elapsed);

private:
    void UpdateGameEnterLoading(float elapsed);
    void UpdateGameEnterLoadingSchedulingWorld(float elapsed);
    void UpdateGameTeleportLoading(float elapsed);
    // The avatar exists and its state is an active one (it has left its creation or its teleport).
    bool AvatarReady() const;
    void SendReadyNotices(bool community);
    // The avatar where the server's world information puts it.
    void PlaceAvatarAtDestination();

    void UpdateDebugTarget(const CQelSob* avatar);
    void UpdateDebugWorld(const RwV3d& pos);
    void DeleteWorldEntity();
    void ChangeWorld();
    void CreateAvatarObject();
    void CreateGuiGroup();
    // The entry's dialogs, a part each call; true once the set stands or failed.
    bool CreateGuiGroupPart();
    void DestroyGuiGroup();

    static constexpr int kDebugPrints = 19;
    static inline void (*m_pfnLoadingWork)() = nullptr;
    static inline float m_fGuiRowCost = 0.0f;
    std::unique_ptr<CVyrTSCMain> m_pTSCMain;
    CAvatarController m_AvatarController;
    std::unique_ptr<CGameGuiGroup> m_pGuiGroup;
    // The entry's set while it is made, a part a frame; it becomes the stage's once whole.
    std::unique_ptr<CGameGuiGroup> m_pGuiGroupMaking;
    bool m_bGuiGroupMade = false;
    static constexpr double kGuiGroupSliceSeconds = 0.008;
    int m_hDebugPrint[kDebugPrints] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::unique_ptr<CGameStageState> m_pStageState;
    std::unique_ptr<CGameLoadingThread> m_pLoadingThread;
    std::unique_ptr<CGameLoadingScene> m_pLoadingScene;
    std::unique_ptr<CGameTeleportScene> m_pTeleportScene;
    CQelSob* m_pAvatar = nullptr;
    // Made and deleted through the scene manager.
    CQelPLWorldEntity* m_pWorldEntity = nullptr;
    bool m_bAvatarCreated = false;
    std::int32_t m_iLoadingMode = LOADING_GAME_ENTER;
    std::int32_t m_bLoadSchedulingPending = 1;
    std::int32_t m_bWorldReady = 0;
    bool m_bEntered = false;
    bool m_bAvatarStoodLogged = false;
    // The lines a scripted user waits for, as the states they watch change.
    CGameStageWatches m_Watches;
    std::int32_t m_bCommunityReadyPending = 0;
    std::int32_t m_bWorldChanged = 0;
    // A world change that arrived while the loading thread still builds the world.
    bool m_bWorldChangePending = false;
    std::int32_t m_iPendingWorldChanged = 0;
    bool m_bLinked = false;
    bool m_bGameServerLinked = false;
    void* m_hKeyDown = nullptr;
};

// While a GUI input box has the focus the action map is reset and inactive.
void CallbackGuiInputBoxFocus(bool focus);
