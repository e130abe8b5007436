// The movie decides when the message shows: its "TextEnd1" command.
#include "VyrClient/Client/Main/ui/framework/notify/CResultNarrationGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include <cstring>
#include <cwchar>

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "gui/core/CGUIManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CFlash.h"
#include "presentation/core/QelPLEvent.h"

// Plays a result movie at the bottom of the screen and holds back its message until the movie asks
// for it. SetData loads and starts the movie, fills the message box, hides it and shows the panel.
// While the panel is shown, Update drives the movie, whose callback reaches OnFSCallBack and
// reveals the message. Show also decides when the panel is on the update list, so a hidden panel
// does not advance its movie.
CResultNarrationGui::CResultNarrationGui(const char* name) : CQelPLGui(name) {}

CResultNarrationGui::~CResultNarrationGui() = default;

int CResultNarrationGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\ResultNarration.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pMessage = dynamic_cast<gui::CHtmlBox*>(GetComponent("hbxMessage"));
    m_pFlash = dynamic_cast<gui::CFlash*>(GetComponent("flaDirection"));
    if (!m_pRoot || !m_pMessage || !m_pFlash)
        return 0;
    m_pRoot->SetPriority(46300);
    m_slotFSCallBack = m_pFlash->SigFSCallBack().Connect(this, &CResultNarrationGui::OnFSCallBack);
    // The base Show is called directly, because the override also handles the update list and
    // nothing has been added to it yet.
    CQelPLGui::Show(false);
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

void CResultNarrationGui::Destroy()
{
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    if (m_bLinked) {
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    m_slotFSCallBack = gui::CSlot();
    DestroyComponents();
    m_pMessage = nullptr;
    m_pFlash = nullptr;
    CQelPLGui::Destroy();
}

void CResultNarrationGui::SetData(const char* pFlashFile, const wchar_t* pMessage)
{
    if (!m_pMessage || !m_pFlash)
        return;
    // One movie needs the message further right, at 170 instead of 141. The null test comes first
    // because strcmp must not get a null name.
    const bool matchFinish = pFlashFile && std::strcmp(pFlashFile, "QVT_MatchFinish_npc.swf") == 0;
    m_pMessage->SetPosition(matchFinish ? 170 : 141, 580);
    m_pFlash->Load(pFlashFile ? pFlashFile : "", 1);
    m_pFlash->PlayMovie(1);
    // A null message leaves the box with the text it had before.
    if (pMessage)
        m_pMessage->SetHtmlFromMemory(pMessage, static_cast<int>(std::wcslen(pMessage)));
    m_pMessage->Show(false);
    Show(true);
}

void CResultNarrationGui::Show(bool bShow)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    // Only a real change from hidden to shown adds the update entry, so a second SetData on an
    // open panel does not add it again.
    if (bShow && !IsShow()) {
        Place(Vyr_ClientWidth(), Vyr_ClientHeight());
        guis->AddUpdateFunc(this);
    } else if (!bShow && IsShow()) {
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    }
    CQelPLGui::Show(bShow);
}

void CResultNarrationGui::Place(int width, int height)
{
    // Centred across and flush with the bottom: an 800 by 200 panel in a 1024 by 768 window goes
    // to 112, 568.
    SetPosition((width - GetWidth()) / 2, height - GetHeight());
}

void CResultNarrationGui::Update(float fElapsed)
{
    if (m_pFlash)
        m_pFlash->Update(fElapsed);
}

void CResultNarrationGui::OnFSCallBack(const char* pCommand, const char*)
{
    if (pCommand && std::strcmp(pCommand, "TextEnd1") == 0 && m_pMessage)
        m_pMessage->Show(true);
}

void CResultNarrationGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventResize && msg.pData) {
        const auto* p = static_cast<const SQelPLEventResize*>(msg.pData);
        Place(p->iWidth, p->iHeight);
    }
}
