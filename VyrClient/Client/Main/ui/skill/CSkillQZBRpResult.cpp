// The combo skill's RP ball result movie.
#include "VyrClient/Client/Main/ui/skill/CSkillQZBRpResult.h"

#include <cstdio>

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CFlash.h"

// Plays the result movie once for each result event: HandleEvents has LoadFlash load the movie,
// centre and show the dialog and register it for updates, then hands the counts to the movie's
// script. Update feeds the movie time until OnMovieEnd unloads it, hides the dialog and takes the
// registration back. Create has to succeed first, because the movie widget and the event link come
// from it. m_bRegistered keeps adding and removing the update call in step across repeated events
// and Destroy.
CSkillQZBRpResult::CSkillQZBRpResult(const char* name) : CQelPLGui(name) {}

CSkillQZBRpResult::~CSkillQZBRpResult() = default;

int CSkillQZBRpResult::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\QZBRpResult.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pResult = dynamic_cast<gui::CFlash*>(GetComponent("flaResult"));
    if (!m_pRoot || !m_pResult)
        return 0;
    m_pRoot->SetPriority(50000);
    m_pResult->SetFrameCallback(0);
    m_slotMovieEnd = m_pResult->SigMovieEnd().Connect(this, &CSkillQZBRpResult::OnMovieEnd);
    Show(false);
    // Linked last, so a Create that fails above leaves m_bLinked false and Destroy has no link to
    // undo.
    LinkMsg(g_EventQZBRPResult, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

void CSkillQZBRpResult::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventQZBRPResult);
        m_bLinked = false;
    }
    if (m_bRegistered) {
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
            guis->RemoveUpdateFunc(this);
        m_bRegistered = false;
    }
    // Slot and pointer are dropped before the components go; with m_pResult null, HandleEvents and
    // Update do nothing.
    m_slotMovieEnd = gui::CSlot();
    m_pResult = nullptr;
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CSkillQZBRpResult::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventQZBRPResult || !msg.pData || !m_pResult)
        return;
    const auto* result = static_cast<const SQelEventQZBRPResult*>(msg.pData);
    // Has to come before Invoke, which calls a function inside the loaded movie.
    LoadFlash("QZB_UI.swf");
    // An onlooker is neither side, or both.
    const int onlooker = (result->bAvatarIsFirst != 0) == (result->bAvatarIsSecond != 0) ? 1 : 0;
    char arguments[64];
    // With counts 3 and 2 and the avatar on the first side the movie gets "3,2,1,0"; with the
    // avatar on neither side it gets "3,2,0,1".
    std::snprintf(arguments, sizeof arguments, "%d,%d,%d,%d", result->iFirstCount, result->iSecondCount,
                  result->bAvatarIsFirst, onlooker);
    m_strShown = arguments;
    m_pResult->Invoke("Show_QZB_UI", "%s", arguments);
}

void CSkillQZBRpResult::LoadFlash(const char* file)
{
    m_pResult->Load(file, 0);
    // The size is known only after Load: a 400 by 300 movie on a 1024 by 768 screen puts the
    // dialog from (312, 234) to (712, 534).
    const CRectangle frame = m_pResult->GetFrameResolution();
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    const int sw = global ? global->m_iClientWidth : 0, sh = global ? global->m_iClientHeight : 0;
    const int w = frame.GetWidth(), h = frame.GetHeight();
    // The dialog takes the movie's place in the middle of the screen, so it covers nothing else.
    m_pRoot->SetPosition(CRectangle(sw / 2 - w / 2, sh / 2 - h / 2, sw / 2 + w / 2, sh / 2 + h / 2));
    m_pResult->SetPosition(CRectangle(0, 0, w, h));
    m_pResult->Show(true);
    m_pResult->PlayMovie(1);
    Show(true);
    // A second result during a running movie finds the dialog registered already and adds no
    // second update call.
    if (!m_bRegistered) {
        CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
        m_bRegistered = true;
    }
}

void CSkillQZBRpResult::OnMovieEnd(gui::CComponent*)
{
    m_pResult->Unload();
    Show(false);
    if (m_bRegistered) {
        CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
        m_bRegistered = false;
    }
}

void CSkillQZBRpResult::Update(float elapsed)
{
    if (m_pResult)
        m_pResult->Update(elapsed);
}
