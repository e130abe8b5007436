/*
 * Shows two lines of text, each on its own panel, at fixed offsets from the middle of the screen.
 * GetInstance builds the dialog on first use, and SetText then puts a text on one of the lines.
 * Update times and fades the lower line alone; the upper one stays until ShowNormalDialog hides
 * it. When the world concept ends, the event handler only sets a flag and the next Update deletes
 * the instance, so a pointer from GetInstance must not be kept across frames.
 */
#include "VyrClient/Client/Main/ui/event/CZRXDjinnDialogGUI.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

namespace czrxdjinn_detail {

constexpr unsigned int kDjinnPriority = 0x8000;
constexpr int kDjinnWishTexts = 17;
// A line lasts 5 seconds: 2.5 at its current opacity, then 2.5 fading out.
constexpr float kDjinnLineSeconds = 5.0f, kDjinnFadeSeconds = 2.5f;

} // namespace czrxdjinn_detail

CZRXDjinnDialogGUI* CZRXDjinnDialogGUI::m_pInstance = nullptr;

CZRXDjinnDialogGUI::CZRXDjinnDialogGUI(const char* name) : CQelPLGui(name) {}

CZRXDjinnDialogGUI::~CZRXDjinnDialogGUI() = default;

CZRXDjinnDialogGUI* CZRXDjinnDialogGUI::GetInstance()
{
    if (!m_pInstance) {
        m_pInstance = new CZRXDjinnDialogGUI("ZRXDjinnDialog");
        m_pInstance->Create();
    }
    return m_pInstance;
}

void CZRXDjinnDialogGUI::DeleteInstance()
{
    if (!m_pInstance)
        return;
    // Destroy has to run first, since it takes the object off the manager's lists before the
    // memory is freed.
    m_pInstance->Destroy();
    delete m_pInstance;
    m_pInstance = nullptr;
}

bool CZRXDjinnDialogGUI::Create()
{
    using namespace czrxdjinn_detail;
    if (!CQelPLGui::Create("", "gui\\ZRXDialog.srf", "gui\\ZRXDialog.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    const char* names[DIALOG_COUNT][2] = {{"pnlDialog1", "sttDialog1"}, {"pnlDialog2", "sttDialog2"}};
    for (int i = 0; i < DIALOG_COUNT; ++i) {
        // A name missing from the layout, or one of another type, gives null here, and each later
        // use of a panel or text tests for that.
        m_aLine[i].pPanel = dynamic_cast<gui::CPanel*>(GetComponent(names[i][0]));
        m_aLine[i].pText = dynamic_cast<gui::CStaticBox*>(GetComponent(names[i][1]));
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // Halves of the screen by unsigned division, as the layout was made for.
    const unsigned int halfW = global ? static_cast<unsigned int>(global->m_iClientWidth) / 2u : 0u;
    const unsigned int halfH = global ? static_cast<unsigned int>(global->m_iClientHeight) / 2u : 0u;
    // On a 1024 by 768 client the halves are 512 and 384, which puts the upper line at 52, 179 and
    // the lower at 152, 399. The casts to int come before the subtraction, so a small window gives
    // a negative position instead of a wrapped one.
    const int at[DIALOG_COUNT][2] = {{static_cast<int>(halfW) - 460, static_cast<int>(halfH) - 205},
                                     {static_cast<int>(halfW) - 360, static_cast<int>(halfH) + 15}};
    for (int i = 0; i < DIALOG_COUNT; ++i) {
        if (m_aLine[i].pPanel)
            m_aLine[i].pPanel->SetPosition(at[i][0], at[i][1]);
        if (m_aLine[i].pText)
            m_aLine[i].pText->SetPosition(at[i][0], at[i][1]);
    }
    guis->AddGui(this);
    guis->AddUpdateFunc(this);
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* texts = tables ? tables->GetTextAllTable() : nullptr;
    m_pTextTable = texts ? texts->GetTextTable(kDjinnWishTexts) : nullptr;
    // The dialog itself is shown from the start; the loop below hides both lines until SetText
    // brings one up.
    Show(true);
    for (sDjinnLine& line : m_aLine) {
        if (line.pText)
            line.pText->SetEffectMode(0, 1);
        if (line.pPanel)
            line.pPanel->Show(false);
        if (line.pText)
            line.pText->Show(false);
    }
    LinkMsg(g_EventChangeWorldConceptState, nullptr, kDjinnPriority);
    m_bLinked = true;
    return true;
}

void CZRXDjinnDialogGUI::Destroy()
{
    if (m_bLinked)
        UnLinkMsg(g_EventChangeWorldConceptState);
    m_bLinked = false;
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance()) {
        // This can be reached from inside Update, when a pending teardown calls DeleteInstance.
        guis->RemoveUpdateFuncWithoutRefCheck(this);
        guis->RemoveGui(this);
    }
    DestroyComponents();
    // Resetting the lines drops the pointers to the components just destroyed.
    for (sDjinnLine& line : m_aLine)
        line = sDjinnLine();
    CQelPLGui::Destroy();
}

void CZRXDjinnDialogGUI::SetText(int textId, EDialogType type)
{
    // The text needs a named variable because the other overload takes a non-const reference.
    // Without a text table the line is shown empty.
    std::wstring text = m_pTextTable ? m_pTextTable->GetText(static_cast<TBLIDX>(textId)) : std::wstring();
    SetText(text, type);
}

void CZRXDjinnDialogGUI::SetText(std::wstring& text, EDialogType type)
{
    // The type is used as an array index, so DIALOG_COUNT and anything outside the range is
    // ignored.
    if (type < 0 || type >= DIALOG_COUNT)
        return;
    sDjinnLine& line = m_aLine[type];
    // A new text restarts the full 5 seconds, even if the previous one was already fading.
    line.fRemain = czrxdjinn_detail::kDjinnLineSeconds;
    if (line.pText) {
        line.pText->SetText(text.c_str());
        line.pText->Show(true);
    }
    if (line.pPanel)
        line.pPanel->Show(true);
}

void CZRXDjinnDialogGUI::ShowNormalDialog(bool show)
{
    sDjinnLine& line = m_aLine[DIALOG_UPPER];
    if (line.pPanel)
        line.pPanel->Show(show);
    if (line.pText)
        line.pText->Show(show);
}

void CZRXDjinnDialogGUI::Update(float elapsed)
{
    using namespace czrxdjinn_detail;
    if (m_bDestroyPending) {
        if (m_pInstance == this)
            DeleteInstance();
        // DeleteInstance has freed this object by now, so nothing may touch a member after it.
        return;
    }
    sDjinnLine& line = m_aLine[DIALOG_LOWER];
    if (!line.pPanel || !line.pPanel->IsVisible())
        return;
    line.fRemain -= elapsed;
    // The fade falls in step with the time left: 2.5 seconds give 255, 1.25 give 127 and 0 gives
    // 0.
    if (line.fRemain <= kDjinnFadeSeconds) {
        // Kept in 8 bits: a step past zero wraps, and the next text starts from it.
        const auto alpha = static_cast<unsigned char>(static_cast<int>(line.fRemain / kDjinnFadeSeconds * 255.0f));
        line.pPanel->SetAlpha(alpha, 1);
        if (line.pText)
            line.pText->SetAlpha(alpha, 1);
    }
    if (line.fRemain <= 0.0f) {
        line.pPanel->Show(false);
        if (line.pText)
            line.pText->Show(false);
    }
}

void CZRXDjinnDialogGUI::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventChangeWorldConceptState || !msg.pData)
        return;
    const auto* change = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
    // Deleting here would destroy the handler while its own message is still being handled, so the
    // work is left to Update.
    if (change->eWorldConcept == WORLD_PLAY_ZRX && change->uiState == 0)
        m_bDestroyPending = true;
}
