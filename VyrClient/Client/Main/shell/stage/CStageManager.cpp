// The client's stage table.
#include "VyrClient/Client/Main/shell/stage/CStageManager.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/shell/stage/CGameStage.h"
#include "VyrClient/Client/Main/shell/stage/CLobbyStage.h"
#include "VyrClient/Client/Main/shell/stage/CLogInStage.h"
#include "core/QelCoreApi.h"
#include "core/QelStage.h"
#include "core/SQelEventStageData.h"
#include "core/RwsDebugStream.h"
#include "port/download/StateFiles.h"

#include <SDL3/SDL_log.h>

#include <cstddef>
#include <cstring>
#include <string>

CStageManager* CStageManager::m_pInstance = nullptr;

CStageManager::CStageManager()
{
    RWS_ASSERT(m_pInstance == nullptr, "Failed PRE-condition: m_pInstance == 0");
    m_pInstance = this;
}

CStageManager::~CStageManager()
{
    if (m_pInstance == this) {
        m_pInstance = nullptr;
        Vyr_LinkActiveStageName(nullptr);
        Vyr_LinkActiveStageLoading(nullptr);
        CPetitionManager::LinkActiveStageName(nullptr);
    }
}

namespace cstagemanager_detail {

template <class Stage>
CQelStage* Make(const char* name)
{
    return new Stage(name);
}

struct SStageRow {
    const char* name;
    CQelStage* (*make)(const char*);
};

// Names compare exactly, case and length.
constexpr SStageRow kStages[] = {
    {"LogIn", &Make<CLogInStage>},
    {"Character", &Make<CLobbyStage>},
    {"Game", &Make<CGameStage>},
};

const SStageRow* FindRow(const char* name)
{
    if (!name)
        return nullptr;
    for (const SStageRow& row : kStages)
        if (std::strcmp(name, row.name) == 0)
            return &row;
    return nullptr;
}

} // namespace cstagemanager_detail

CQelStage* CStageManager::CreateStage(const char* name)
{
    const cstagemanager_detail::SStageRow* row = cstagemanager_detail::FindRow(name);
    return row ? row->make(name) : nullptr;
}

void CStageManager::HandleEvents(RWS::CMsg& msg)
{
    const auto* data = static_cast<const SQelEventStageData*>(msg.pData);
    std::string name;
    if (data && (msg.Id == g_EventCreateStage || msg.Id == g_EventDeleteStage)) {
        name.assign(data->chStageName, strnlen(data->chStageName, SQelEventStageData::MAX_STAGE_NAME));
        SDL_Log("VYR stage %s %s", msg.Id == g_EventCreateStage ? "create" : "delete", name.c_str());
    }
    CQelPLGuiManager* gui = CQelPLGuiManager::GetInstance();
    const bool create = data && msg.Id == g_EventCreateStage;
    // Only a page of this stage may be blamed for its failure.
    if (create && gui)
        gui->NoteFailedPage(std::string());
    const std::size_t before = GetStageCount();
    CQelStageManager::HandleEvents(msg);
    if (!create)
        return;
    // A name outside the table makes no stage and is ignored.
    if (!cstagemanager_detail::FindRow(name.c_str()))
        return;
    // A made stage joins the list, whichever stage is the active one.
    if (GetStageCount() > before)
        return;
    ReportStageFailure(name);
}

void CStageManager::ReportStageFailure(const std::string& stage)
{
    if (!m_pInstance)
        return;
    // Departure [failed-stage-ends-run]: a screen that could not be made is said with the page to blame, and
    // the run ends: a client left with no stage shows the player nothing to act on.
    CQelPLGuiManager* gui = CQelPLGuiManager::GetInstance();
    const std::string page = gui ? gui->GetLastFailedPage() : std::string();
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR the screen %s could not be made%s%s", stage.c_str(),
                 page.empty() ? "" : ": missing or damaged ", page.c_str());
    std::string text = "La pantalla " + stage + " no se pudo crear";
    m_pInstance->m_bFileForgotten = false;
    // Departure [damaged-page-fetched-again]: the download vouches for a file by its time, so a page damaged
    // in place would be trusted at every start: its state line goes and the next start fetches it again.
    if (!page.empty()) {
        text += ": falta o está dañado " + page + ".";
        if (vyr::ForgetStateLine(".", page)) {
            SDL_Log("VYR %s will be fetched again at the next start", page.c_str());
            text += " Se bajará de nuevo al iniciar otra vez.";
            m_pInstance->m_bFileForgotten = true;
        }
    } else
        text += ".";
    m_pInstance->m_strFailure = text;
    m_pInstance->m_strFailedStage = stage;
    m_pInstance->m_bStageFailed = true;
}

void CStageManager::RetryFailedStage()
{
    if (!m_pInstance || !m_pInstance->m_bStageFailed)
        return;
    const std::string stage = m_pInstance->m_strFailedStage;
    m_pInstance->m_bStageFailed = false;
    m_pInstance->m_bFileForgotten = false;
    m_pInstance->m_strFailure.clear();
    SDL_Log("VYR the screen %s is asked for again", stage.c_str());
    // Only a page of this attempt may be blamed for its failure.
    if (CQelPLGuiManager* gui = CQelPLGuiManager::GetInstance())
        gui->NoteFailedPage(std::string());
    // A game stage that was made but not its interface makes that again; a stage that was not kept is
    // asked for anew.
    if (auto* game = dynamic_cast<CGameStage*>(m_pInstance->GetActiveStage()); game && stage == game->GetName())
        game->ResetGui();
    else if (!m_pInstance->ExistStage(stage.c_str()))
        CVyrEventGenerator::StageCreate(stage.c_str());
}

bool CStageManager::Create()
{
    Vyr_LinkActiveStageName(&CStageManager::ActiveStageName);
    Vyr_LinkActiveStageLoading(&CStageManager::ActiveStageLoading);
    CPetitionManager::LinkActiveStageName(&CStageManager::ActiveStageName);
    return CQelStageManager::Create();
}

void CStageManager::Destroy()
{
    CQelStageManager::Destroy();
}

const char* CStageManager::ActiveStageName()
{
    if (!m_pInstance)
        return nullptr;
    CQelStage* stage = m_pInstance->GetActiveStage();
    return stage ? stage->GetName() : nullptr;
}

bool CStageManager::ActiveStageLoading()
{
    const CQelStage* stage = m_pInstance ? m_pInstance->GetActiveStage() : nullptr;
    return stage && stage->IsActiveLoadingScene();
}

bool CStageManager::ActiveStageHidesWorld()
{
    const auto* game = dynamic_cast<const CGameStage*>(m_pInstance ? m_pInstance->GetActiveStage() : nullptr);
    return game && game->LoadingHidesWorld();
}

bool CStageManager::ActiveStageInPlay()
{
    const auto* game = dynamic_cast<const CGameStage*>(m_pInstance ? m_pInstance->GetActiveStage() : nullptr);
    return game && game->GetLoadingMode() == CGameStage::LOADING_PLAY;
}
