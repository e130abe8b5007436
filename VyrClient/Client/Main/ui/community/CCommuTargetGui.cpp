#include "VyrClient/Client/Main/ui/community/CCommuTargetGui.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CStaticBox.h"

namespace {

constexpr std::uint32_t kNoHandle = 0xFFFFFFFF;
constexpr int kMessagePriority = 0x8000;

RWS::CEventId* const kTargetMessages[] = {&g_EventCommuTargetSelect, &g_EventCommuTargetRelease,
                                          &g_EventSobTargetSelect, &g_EventChangeCharName};

void RecordTarget(std::uint32_t handle)
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance()) {
        global->m_iCommunityTarget = static_cast<std::int32_t>(handle);
        global->m_hCommuTargetSerial = handle;
    }
}

} // namespace

CCommuTargetGui::CCommuTargetGui(const char* name) : CQelPLGui(name) {}

CCommuTargetGui::~CCommuTargetGui()
{
    if (m_bLinked)
        for (RWS::CEventId* id : kTargetMessages)
            UnLinkMsg(*id);
}

int CCommuTargetGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\CommuTarget.srf", "gui\\CommuTarget.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pName = dynamic_cast<gui::CStaticBox*>(GetComponent("sttName"));
    m_pType = dynamic_cast<gui::CStaticBox*>(GetComponent("sttType"));
    if (!m_pRoot || !m_pName || !m_pType)
        return 0;
    for (RWS::CEventId* id : kTargetMessages)
        LinkMsg(*id, nullptr, kMessagePriority);
    m_bLinked = true;
    Show(false);
    return 1;
}

void CCommuTargetGui::Destroy()
{
    if (m_bLinked)
        for (RWS::CEventId* id : kTargetMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_pName = m_pType = nullptr;
    DestroyComponents();
    CQelPLGui::Destroy();
}

int CCommuTargetGui::SwitchDialog(bool open)
{
    Show(open);
    return 1;
}

void CCommuTargetGui::Clear()
{
    if (m_pName)
        m_pName->Clear();
    if (m_pType)
        m_pType->Clear();
    Show(false);
    m_Selection = SQelEventCommuTargetSelect{};
    RecordTarget(kNoHandle);
}

void CCommuTargetGui::OnEventTargetSelect(const SQelEventCommuTargetSelect& select)
{
    if (select.hSerialId == kNoHandle) {
        Clear();
        return;
    }
    m_pName->SetText(select.awcName);
    static const char* const kKinds[] = {"DST_COMMU_TARGET_FRIEND", "DST_COMMU_TARGET_GUILD", "DST_COMMU_TARGET_PARTY"};
    // An unknown kind keeps the text it had.
    if (select.eType < 3)
        m_pType->SetText(DisplayText(kKinds[select.eType]).c_str());
    Show(true);
    m_Selection = select;
    RecordTarget(select.hSerialId);
}

void CCommuTargetGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventCommuTargetSelect.GetRegisteredMsgs()) {
        if (msg.pData)
            OnEventTargetSelect(*static_cast<const SQelEventCommuTargetSelect*>(msg.pData));
    } else if (msg.Id == g_EventCommuTargetRelease.GetRegisteredMsgs() ||
               msg.Id == g_EventSobTargetSelect.GetRegisteredMsgs()) {
        Clear();
    } else if (msg.Id == g_EventChangeCharName.GetRegisteredMsgs() && msg.pData) {
        const auto& change = *static_cast<const SQelEventChangeCharName*>(msg.pData);
        if (IsShow() && m_pName && m_pName->IsVisible() && m_pName->GetText() == change.awchOldName)
            m_pName->SetText(change.awchNewName);
    }
}
