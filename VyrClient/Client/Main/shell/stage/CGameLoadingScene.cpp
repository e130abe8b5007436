// The game stage's loading scene.
#include "VyrClient/Client/Main/shell/stage/CGameLoadingScene.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/shell/stage/CLoadingDialogLink.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptVUR.h"
#include "gui/core/CGUIManager.h"
#include "sound/QelSoundEventGenerator.h"
#include "sound/QelSoundManager.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventDef.h"

#include <SDL3/SDL_log.h>

namespace cgameloadingscene_detail {

// Every channel group but 3 (the interface's own sounds).
constexpr int kFadedGroups[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Looks the controller up afresh on each call, so no pointer is held across a concept's deletion.
// The result is null when the concept singleton is absent, and callers must accept that.
CQelWorldConceptController* GradeConcept()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? concepts->FindGradeExtController(WORLD_CONCEPT_FIRST_GRADE) : nullptr;
}

// A null controller counts as "not the tutorial", so callers can pass GradeConcept's result
// straight in.
bool IsTutorial(const CQelWorldConceptController* worldConcept)
{
    return worldConcept && worldConcept->GetConceptType() == WORLD_PLAY_TUTORIAL;
}

} // namespace cgameloadingscene_detail

using cgameloadingscene_detail::GradeConcept;
using cgameloadingscene_detail::IsTutorial;

// By the time this returns, the scene is already in LOADING with BEGIN as its previous state,
// because entering BEGIN moves on by itself.
CGameLoadingScene::CGameLoadingScene()
{
    SetGuiInput(this, false);
    if (CQelSoundManager* sound = CQelSoundManager::GetInstance())
        sound->SetProhibition(0, 1);
    // Must come before SetInnerState: entering BEGIN shows page 0, and ShowPage drops the request
    // when there is no dialog.
    m_pDialog = CLoadingDialogLink::MakeCreated();
    SetInnerState(GAME_LOADING_STATE_BEGIN);
}

// Gives back what the constructor and the BEGIN state took, whichever state the scene is in.
CGameLoadingScene::~CGameLoadingScene()
{
    if (CQelSoundManager* sound = CQelSoundManager::GetInstance())
        sound->SetProhibition(0, 0);
    if (m_pDialog)
        m_pDialog->Destroy();
    m_pDialog.reset();
    // The same key as in the constructor. GameLoadingFinished may have made this call already;
    // here it also covers a scene destroyed before that point.
    SetGuiInput(this, true);
    // Left before its end (the stage went mid-loading): the world's keys come back all the same.
    SetInputHandlerActive(true);
    CQelSoundEventGenerator::SendEventMusic(12);
    // A disconnection during the loading is reported after it.
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // The stage links the connect event only in PostMutiThreadLoading, so one raised earlier would
    // not have reached it. The socket handle is what still tells of the loss, and a live one sends
    // nothing.
    if (global && global->GetConnectData().sGameCon.hSocket == _SConnectRecord::kNoHandle)
        CVyrEventGenerator::GameServerConnect(VYR_CONNECT_DISCONNECT);
}

void CGameLoadingScene::SetGuiInput(void* key, bool enable)
{
    CQelPLGuiManager* manager = CQelPLGuiManager::GetInstance();
    gui::CGUIManager* gui = manager ? manager->GetGuiManager() : nullptr;
    if (!gui)
        return;
    if (enable)
        gui->EnableInput(key);
    else
        gui->DisableInput(key);
}

void CGameLoadingScene::SetInputHandlerActive(bool active)
{
    if (CInputHandler* input = CInputHandler::GetInstance())
        input->m_bEnabled = active ? 1 : 0;
}

// Fading in heads for 1.0 whatever level a group had before; no earlier level is saved.
void CGameLoadingScene::FadeChannels(bool in)
{
    CQelSoundManager* sound = CQelSoundManager::GetInstance();
    if (!sound)
        return;
    for (int group : cgameloadingscene_detail::kFadedGroups) {
        if (in)
            sound->FadeIn(group, 1.0f, 2000);
        else
            sound->FadeOut(group, 0.0f, 2000);
    }
}

void CGameLoadingScene::ShowPage(int page)
{
    if (m_pDialog)
        m_pDialog->Load_LoadingPage(page);
}

// The *_BEGIN states do their entry work and then call this again for the state that follows, so a
// single call can make two steps. From LOADING, a call with MOVIE1_BEGIN ends in MOVIE1.
void CGameLoadingScene::SetInnerState(EGameLoadingState state)
{
    // The nested call overwrites this too: after that example the previous state is MOVIE1_BEGIN,
    // not LOADING.
    m_ePrevState = m_eState;
    m_eState = state;
    SDL_Log("VYR loading state=%d", static_cast<int>(state));
    switch (state) {
    case GAME_LOADING_STATE_BEGIN:
        FadeChannels(false);
        SetInputHandlerActive(false);
        ShowPage(0);
        SetInnerState(GAME_LOADING_STATE_LOADING);
        break;
    case GAME_LOADING_STATE_MOVIE1_BEGIN:
        ShowPage(1);
        SetInnerState(GAME_LOADING_STATE_MOVIE1);
        CQelSoundEventGenerator::SendEventMusic(11);
        break;
    case GAME_LOADING_STATE_MOVIE1: CQelSoundEventGenerator::SendEventMusic(11); break;
    case GAME_LOADING_STATE_MOVIE2_BEGIN:
        ShowPage(2);
        // MOVIE2 has no case of its own, so the scene rests there until OnLoadingEvent moves it.
        SetInnerState(GAME_LOADING_STATE_MOVIE2);
        break;
    // Only marks the end and restores sound and keys; the scene object lives on until its owner
    // sees Update return false.
    case GAME_LOADING_STATE_END: {
        FadeChannels(true);
        SetInputHandlerActive(true);
        CQelWorldConceptController* worldConcept = GradeConcept();
        // The concept type is tested before each cast because static_cast checks nothing at run
        // time.
        if (IsTutorial(worldConcept))
            static_cast<CQelWorldConceptTutorial*>(worldConcept)->SetVURState_from_Cleint(1);
        else if (worldConcept && worldConcept->GetConceptType() == WORLD_PLAY_TIME_MACHINE)
            static_cast<CQelWorldConceptVUR*>(worldConcept)->SetVURState_from_Cleint(1);
        break;
    }
    default: break;
    }
}

// Never changes the state. False tells the stage to destroy the scene and switch to play, so an
// end set between frames takes effect at the next update.
bool CGameLoadingScene::Update(float elapsed)
{
    if (m_eState == GAME_LOADING_STATE_END)
        return false;
    if (m_pDialog)
        m_pDialog->Update(elapsed);
    return true;
}

void CGameLoadingScene::Render()
{
    if (m_pDialog)
        m_pDialog->Render();
}

// The stage calls this once the avatar is ready and the load schedule is empty, just before its
// own LoadingEndProc.
void CGameLoadingScene::GameLoadingFinished()
{
    SetGuiInput(this, true);
    const CQelWorldConceptController* worldConcept = GradeConcept();
    // The first-entry mode counts only when there is no controller: mode 1 with none plays the
    // movie, while mode 1 with a controller of another type goes straight to the end.
    if (IsTutorial(worldConcept) || (!worldConcept && m_iFirstEnterMode))
        SetInnerState(GAME_LOADING_STATE_MOVIE1_BEGIN);
    else
        SetInnerState(GAME_LOADING_STATE_END);
}

void CGameLoadingScene::OnLoadingEvent(unsigned char event)
{
    // Event 2 ends the scene from any state. Event 1 leads to the second movie only in the
    // tutorial, so a first entry without a controller sees one movie. Other values are ignored.
    if (event == 2)
        SetInnerState(GAME_LOADING_STATE_END);
    else if (event == 1)
        SetInnerState(IsTutorial(GradeConcept()) ? GAME_LOADING_STATE_MOVIE2_BEGIN : GAME_LOADING_STATE_END);
}
