/*
 * Drives the cinematic layer and its speech balloon, and ties both to the dialog manager's
 * narration mode. The two state setters enter or leave narration first and only then pass the new
 * state to the base class, so their IsStateNone tests run before the change is handed on. A
 * balloon event goes through the balloon state setter, then fills in the speaker, the balloon type
 * and the text on the shared cinematic object. Skip hints and the log of cancelling characters
 * live on that same object.
 */
#include "VyrClient/Client/Main/ui/hud/CCinematicGui.h"

#include <string>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicObject.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/text/VyrTextFormat.h"

namespace ccinematicgui_detail {

constexpr std::uint32_t kNpcClass = 3;
constexpr std::uint32_t kMonsterClass = 4;
constexpr int kNpcTexts = 6;
constexpr int kMonsterTexts = 5;
constexpr std::uint32_t kNoText = 0xFFFFFFFF;

CDialogManager* Dialogs()
{
    return CDialogManager::GetInstance();
}

// A missing container, text set or category gives an empty string, so a speaker without a
// reachable name is shown with a blank one.
std::wstring NameText(int category, std::uint32_t id)
{
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* texts = all ? all->GetTextTable(category) : nullptr;
    return texts ? texts->GetText(id) : std::wstring();
}

} // namespace ccinematicgui_detail

CCinematicGui::CCinematicGui() = default;

CCinematicGui::~CCinematicGui() = default;

// Both tests must pass, so a scene or balloon that starts while narration is already on doesn't
// switch the mode on a second time.
void CCinematicGui::EnterNarration()
{
    CDialogManager* dialogs = ccinematicgui_detail::Dialogs();
    if (IsStateNone(7) && dialogs && !dialogs->IsMode(CDialogManager::DIALOGMODE_NARRATION))
        dialogs->OnMode(CDialogManager::DIALOGMODE_NARRATION);
}

// Makes no test of its own whether something else still needs narration; the state setters decide
// that with IsStateNone before calling.
void CCinematicGui::LeaveNarration()
{
    if (CDialogManager* dialogs = ccinematicgui_detail::Dialogs()) {
        dialogs->OffMode();
        dialogs->OpenGMDialog();
        dialogs->OpenDefaultDialog();
    }
}

// Without a scene manager an opening scene counts as not skippable. At the end the skip hint is
// taken down even when narration stays on. Other states go straight to the base class.
void CCinematicGui::SetCinematicState(CINEMATICSTATE eState)
{
    if (eState == CINEMATIC_OPENING) {
        EnterNarration();
        CQelDTCinematicManager* scenes = CQelDTCinematicManager::GetInstance();
        SetSkipAble(scenes && scenes->IsSkippable());
    } else if (eState == CINEMATIC_NONE) {
        if (IsStateNone(2))
            LeaveNarration();
        SetSkipAble(false);
    }
    CQelPLCinematicGui::SetCinematicState(eState);
}

void CCinematicGui::SetBalloonState(BALLOONSTATE eState)
{
    if (eState == BALLOON_APPEARING)
        EnterNarration();
    else if (eState == BALLOON_NONE && IsStateNone(1))
        LeaveNarration();
    CQelPLCinematicGui::SetBalloonState(eState);
}

// Does nothing unless the object, the hint and the log all exist. The log is cleared whether
// skipping is allowed or not, so names logged in one scene don't show up in the next.
void CCinematicGui::SetSkipAble(bool bAllowed)
{
    CQelPLCinematicObject* o = m_pCinematicObject;
    if (!o || !o->m_pSkipExplain || !o->m_pCancelLog)
        return;
    if (bAllowed)
        if (CDisplayStringManager* texts = CDisplayStringManager::GetInstance())
            o->m_pSkipExplain->SetText(texts->GetString("DST_CINEMATIC_EXPLAIN_ESCKEY"));
    o->m_pSkipExplain->Show(bAllowed);
    o->m_pCancelLog->Clear();
    o->m_pCancelLog->Show(bAllowed);
}

// Only adds a line with the character's name to the log; it doesn't end the scene. A serial that
// yields no name adds nothing.
void CCinematicGui::SkipCinematics(unsigned int hSerial)
{
    CQelPLCinematicObject* o = m_pCinematicObject;
    if (!o || !o->IsShow() || !o->m_pCancelLog)
        return;
    const wchar_t* name = Logic_GetName(CQelSobManager::Find(hSerial));
    if (!name)
        return;
    std::wstring line;
    const SVyrFormatArg args[] = {SVyrFormatArg(name)};
    CDisplayStringManager* texts = CDisplayStringManager::GetInstance();
    // Without the string manager the format is a bare %s, so the line is just the name.
    VyrFormatText(texts ? texts->GetString("DST_CINEMATIC_USER_CANCLE") : L"%s", args, line, SVyrFormatOptions{127});
    o->m_pCancelLog->AddText(line.c_str());
}

// An NPC's attributes give its record directly, while a monster's give an index to look up in the
// mob table. Any other class, or a missing record, returns early and leaves the previous picture
// and name in place. The cinematic object isn't tested here, so the caller must have done so.
void CCinematicGui::SetSpeaker(unsigned int hSerial, unsigned char byImage)
{
    using namespace ccinematicgui_detail;
    CQelSob* sob = CQelSobManager::Find(hSerial);
    if (!sob) {
        RWS_ASSERT(false, "CCinematicGui::SetCinematicBalloon : Invalid target");
        return;
    }
    const sBOT_TBLDAT* record = nullptr;
    int category = 0;
    if (sob->GetClassID() == kNpcClass) {
        auto* attr = dynamic_cast<CQelSobNpcAttr*>(sob->GetSobAttr());
        record = attr ? attr->GetNpcTbl() : nullptr;
        category = kNpcTexts;
    } else if (sob->GetClassID() == kMonsterClass) {
        auto* attr = dynamic_cast<CQelSobMonsterAttr*>(sob->GetSobAttr());
        record = attr ? SLFindTableRecord<sMOB_TBLDAT>(CTableContainer::TABLE_MOB, attr->GetMobTblIdx()) : nullptr;
        category = kMonsterTexts;
    }
    if (!record)
        return;
    CQelPLCinematicObject* o = m_pCinematicObject;
    o->ShowImage(1);
    // An image number that can't be set falls back to image 0 of the same illustration.
    if (!o->SetImageTexture(record->szILLust, byImage))
        o->SetImageTexture(record->szILLust, 0);
    o->SetName(NameText(category, record->Name).c_str());
}

void CCinematicGui::SetCinematicBalloon(void* pData)
{
    using namespace ccinematicgui_detail;
    const auto* p = static_cast<const SQelEventCinematicBalloon*>(pData);
    CQelPLCinematicObject* o = m_pCinematicObject;
    if (!p || !o)
        return;
    // Hiding starts the disappearing state only if a balloon is up in some state; a hide event
    // with none is ignored.
    if (!p->bShow) {
        if (m_eBalloonState != BALLOON_NONE)
            SetBalloonState(BALLOON_DISAPPEARING);
        return;
    }
    // Read before SetBalloonState is called, since it depends on the old state. From BALLOON_SHOWN
    // the next line goes to BALLOON_TEXT_APPEARING; from BALLOON_NONE it goes to
    // BALLOON_APPEARING, unless byValue3 is 1. Only BALLOON_APPEARING enters narration.
    const bool up = m_eBalloonState == BALLOON_TEXT_APPEARING || m_eBalloonState == BALLOON_SHOWN;
    SetBalloonState(up || p->byValue3 == 1 ? BALLOON_TEXT_APPEARING : BALLOON_APPEARING);
    SetSpeaker(p->uiValue1, p->byValue2);
    // Types 0 and 1 are accepted. A 2 raises the assert and keeps the former type, and the text is
    // still handled.
    if (p->byValue1 <= 1)
        o->SetBalloonType(p->byValue1);
    else
        RWS_ASSERT(false, "CCinematicGui::SetCinematicBalloon : Wrong Gui Type!");
    // By now state, speaker and type are already applied, so an event without text changes those
    // and leaves the text as it was.
    if (p->uiValue2 == kNoText)
        return;
    const auto* text = SLFindTableRecord<sQUEST_TEXT_DATA_TBLDAT>(CTableContainer::TABLE_QUEST_TEXT_DATA, p->uiValue2);
    if (text) {
        o->SetHtmlText(text->wstrText.c_str(), static_cast<int>(text->wstrText.size()));
        return;
    }
    // A developer's line: off unless the developer display is on.
    if (CAlarmManager* alarms = CAlarmManager::GetInstance(); alarms && Logic_IsUIDevInfoVisible())
        alarms->FormattedAlarmMessage("CCinematicGui::SetCinematicBalloon : QuestTextTable (%u) idx is missing", 0,
                                      nullptr, p->uiValue2);
}
