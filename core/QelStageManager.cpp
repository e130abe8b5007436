// The stage manager.
#include "core/QelStageManager.h"

#include "core/QelCoreApi.h"
#include "core/QelStage.h"
#include "core/SQelEventStageData.h"

#include <cstring>

namespace qelstagemanager_detail {

// Owns the stages in creation order and creates or deletes them by name when a stage message
// arrives. Create registers the message ids before it links the two messages, and Destroy unlinks
// before it unregisters, then tears down the stages. The name from the payload goes to the derived
// class's CreateStage, and a stage joins the list only once its own Create has succeeded. The
// oldest stage counts as the active one.
constexpr unsigned short kPriority = 0x8000;

// The payload is 128 bytes; a name without its NUL is read only that far.
std::string NameOf(const RWS::CMsg& msg)
{
    const auto* data = static_cast<const SQelEventStageData*>(msg.pData);
    if (!data)
        return {};
    const char* name = data->chStageName;
    return std::string(name, strnlen(name, SQelEventStageData::MAX_STAGE_NAME));
}

const RWS::SEventIdRow kStageEventIds[] = {QEL_STAGE_EVENT_IDS(RWS_EVENT_ID_ROW)};

} // namespace qelstagemanager_detail

CQelStageManager::CQelStageManager() = default;

CQelStageManager::~CQelStageManager() = default;

bool CQelStageManager::Create()
{
    RWS::RegisterMsgs(qelstagemanager_detail::kStageEventIds);
    LinkMsg(g_EventCreateStage, "SQelEventStageData", qelstagemanager_detail::kPriority);
    LinkMsg(g_EventDeleteStage, "SQelEventStageData", qelstagemanager_detail::kPriority);
    return true;
}

void CQelStageManager::Destroy()
{
    UnLinkMsg(g_EventCreateStage);
    UnLinkMsg(g_EventDeleteStage);
    RWS::UnRegisterMsgs(qelstagemanager_detail::kStageEventIds);
    // Newest first. Each stage leaves the list before its Destroy runs, so a lookup made from
    // there no longer finds it.
    while (!m_Stages.empty()) {
        std::unique_ptr<CQelStage> stage = std::move(m_Stages.back());
        m_Stages.pop_back();
        stage->Destroy();
    }
}

void CQelStageManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventCreateStage)
        CreateStageByName(qelstagemanager_detail::NameOf(msg).c_str());
    else if (msg.Id == g_EventDeleteStage)
        DeleteStageByName(qelstagemanager_detail::NameOf(msg).c_str());
}

void CQelStageManager::CreateStageByName(const char* name)
{
    // Takes ownership of the raw pointer; null means no stage was made for the name and leaves the
    // list as it was.
    std::unique_ptr<CQelStage> stage(CreateStage(name));
    if (!stage)
        return;
    if (!stage->Create()) {
        // Not kept; undo what a partial Create may have done before it goes.
        stage->Destroy();
        return;
    }
    m_Stages.push_back(std::move(stage));
}

void CQelStageManager::DeleteStageByName(const char* name)
{
    // Only the first match goes: of two stages with the same name, the older one is deleted.
    for (auto it = m_Stages.begin(); it != m_Stages.end(); ++it) {
        if (std::strcmp((*it)->GetName(), name) != 0)
            continue;
        // Moved out before the erase, which would otherwise destroy the stage before its Destroy
        // could run.
        std::unique_ptr<CQelStage> stage = std::move(*it);
        m_Stages.erase(it);
        stage->Destroy();
        return;
    }
}

void CQelStageManager::PostRender()
{
    for (auto it = m_Stages.rbegin(); it != m_Stages.rend(); ++it)
        (*it)->PostRender();
}

CQelStage* CQelStageManager::GetActiveStage() const
{
    return m_Stages.empty() ? nullptr : m_Stages.front().get();
}

bool CQelStageManager::ExistStage(const char* name) const
{
    if (!name)
        return false;
    for (const auto& stage : m_Stages)
        if (std::strcmp(stage->GetName(), name) == 0)
            return true;
    return false;
}
