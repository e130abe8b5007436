// Message boxes by key: de-duplication, the popup stack and its dimming, and the
// deletions from outside. A box that goes unanswered still answers 0, once.
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"

#include "VyrClient/Client/Main/ui/framework/CMsgBoxGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrMsgBoxAnswerTable.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"

#include <cstring>
#include <algorithm>

// Null before CreateInstance and again after DeleteInstance, so GetInstance can return null
// outside that span.
CMsgBoxManager* CMsgBoxManager::m_pInstance = nullptr;

namespace {

// One table drives both the linking and the unlinking, which keeps the two matched. A message
// added here also needs its branch in HandleEvents.
RWS::CEventId* const kMsgBoxMessages[] = {
    &g_EventMsgBoxShow,       &g_EventMsgBoxResult,        &g_EventChangeWorldConceptState,
    &g_EventSobRevivalNotify, &g_EventGameServerChangeOut, &g_EventResize};

// The questions that lose their meaning once the revival notice arrives. HandleEvents deletes the
// boxes of these keys then, so a new revival question has to be listed here to be closed with
// them.
const char* const kRevivalKeys[] = {"DST_REGEN_PLAYER_MAINWORLD_WITH_TUMO",
                                    "DST_REGEN_PLAYER_MAINWORLD",
                                    "DST_REGEN_PLAYER_ZQH",
                                    "DST_REGEN_PLAYER_VUR",
                                    "DST_REGEN_PLAYER_PARTY_DUNGEON",
                                    "DST_REGEN_PLAYER_DOJO",
                                    "DST_REGEN_PLAYER_QWXJ"};

} // namespace

bool CMsgBoxManager::CreateInstance()
{
    // A second call changes nothing. Linking the messages again is avoided because the instance
    // already has its links.
    if (m_pInstance)
        return true;
    m_pInstance = new CMsgBoxManager();
    for (RWS::CEventId* id : kMsgBoxMessages)
        m_pInstance->LinkMsg(*id, nullptr, 0x8000);
    return true;
}

void CMsgBoxManager::DeleteInstance()
{
    if (!m_pInstance)
        return;
    // Unlinking comes first, so no message reaches the manager while its boxes are being
    // destroyed.
    for (RWS::CEventId* id : kMsgBoxMessages)
        m_pInstance->UnLinkMsg(*id);
    // Silent, because an answer given now could start requests during shutdown. Popups are not
    // brought forward either, since the next one is about to go too.
    m_pInstance->DeleteEvery(DELETE_SILENT, false);
    delete m_pInstance;
    m_pInstance = nullptr;
}

CMsgBoxManager::~CMsgBoxManager() = default;

CMsgBoxGui* CMsgBoxManager::CreateMsgBox(int popup, const char* key)
{
    auto* box = new CMsgBoxGui("MsgBoxGui");
    // A box that fails here has not entered a list or the GUI manager yet, so destroying and
    // deleting it is the whole cleanup.
    if (!box->Create(key)) {
        box->Destroy();
        delete box;
        return nullptr;
    }
    CQelPLGuiManager::GetInstance()->AddGui(box);
    if (!popup) {
        m_listMsgBox.push_back(box);
        return box;
    }
    // A new popup dims the boxes already there to alpha 100 and takes the active state from the
    // former front popup. ReactivatePopups undoes this step by step as popups go.
    for (CMsgBoxGui* b : m_listMsgBox)
        b->SetAlpha(100);
    for (CMsgBoxGui* b : m_listPopupMsgBox)
        b->SetAlpha(100);
    if (!m_listPopupMsgBox.empty())
        m_listPopupMsgBox.front()->Popup(false);
    box->Popup(true);
    // The front of this list is the active popup. Opening A and then B gives B, A, and removing B
    // makes A active again. Normal boxes are appended instead, so their newest is at the back.
    m_listPopupMsgBox.push_front(box);
    return box;
}

namespace {

// The no of a box that never reached the player.
void RefuseUnshown(const char* key, const sMsgBoxData* data)
{
    // Without a record there is nowhere to put the mark that nobody answered, so the plain no has
    // to do.
    if (!data) {
        CVyrEventGenerator::MsgBoxResult(0, key, nullptr);
        return;
    }
    // The mark is set on a copy because the requester's record is const here. The trade question
    // reads it to tell a closed box from a declined one.
    sMsgBoxData refused = *data;
    refused.byWithoutAnswer = 1;
    CVyrEventGenerator::MsgBoxResult(0, key, &refused);
}

} // namespace

void CMsgBoxManager::MsgBoxShowProc(int popup, int input, std::list<sMsgBoxCustomBtn>* buttons, const wchar_t* text,
                                    const char* key, sMsgBoxData* data, float time, int allowDuplicate, int update)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // Departure [unshown-request-refused]: a request that shows nothing (disconnected, no key, no box
    // made) still gets its no, where it would be dropped, so the requester can undo what it disabled.
    if (global && global->m_bDisconnected) {
        RefuseUnshown(key ? key : "", data);
        return;
    }
    // The assertions report a bad request to the developer; the test on the key below still
    // handles it when execution goes on.
    RWS_ASSERT(key, "StringID is null");
    RWS_ASSERT(!key || *key, "StringID's length is zero");
    RWS_ASSERT(text, "Text is null");
    RWS_ASSERT(!text || *text, "Text's length is zero");
    if (!key || !*key) {
        RefuseUnshown("", data);
        return;
    }
    // With duplicates disallowed, a box that is already up either takes the new text and data or
    // stays as it is while the new request gets its no. With duplicates allowed, the search result
    // is ignored and a second box opens.
    CMsgBoxGui* found = GetMsgBox(key);
    if (!allowDuplicate && found) {
        if (update)
            found->UpdateMsgBox(text, data);
        else
            RefuseUnshown(key, data);
        return;
    }
    CMsgBoxGui* box = CreateMsgBox(popup, key);
    if (!box) {
        RefuseUnshown(key, data);
        return;
    }
    // The box is already in its list and registered when it gets its content, so whatever
    // SetBoxData does can find it through the manager.
    box->SetBoxData(popup, input, buttons, text, key, data, time);
    Logic_PlayGUISound("System\\SYSTEM_MSGBOX.wav");
}

void CMsgBoxManager::ReactivatePopups(bool removedFront)
{
    // Removing a popup from behind the front one changes nothing, because the front one is still
    // active.
    if (!removedFront)
        return;
    if (!m_listPopupMsgBox.empty()) {
        m_listPopupMsgBox.front()->SetAlpha(255);
        m_listPopupMsgBox.front()->Popup(true);
        return;
    }
    // Normal boxes get their full alpha back only when the last popup is gone. With popups B, A
    // above box N, removing B brightens A alone, and removing A then brightens N.
    for (CMsgBoxGui* b : m_listMsgBox)
        b->SetAlpha(255);
}

// The iterator must belong to the given list. Outside an answer it is invalid after this call and
// the box is deleted; during an answer the box stays in the list, so the iterator remains usable.
void CMsgBoxManager::RemoveBox(std::list<CMsgBoxGui*>& list, std::list<CMsgBoxGui*>::iterator it, EDeleteKind kind)
{
    CMsgBoxGui* box = *it;
    if (m_iAnswering > 0) {
        // Departure [box-deleted-after-its-answer]: the box may be the one whose answer is running, so
        // it is answered and hidden now and deleted at its next update, never under its own handler.
        box->Doom();
        return;
    }
    // This has to be worked out before the erase, which invalidates the iterator and changes the
    // front.
    const bool front = &list == &m_listPopupMsgBox && it == m_listPopupMsgBox.begin();
    list.erase(it);
    // Departure [deleted-box-answers-no]: a box deleted from outside before its answer answers no once,
    // so a requester that disabled something while it asked is freed; the shutdown's deletion is silent.
    if (kind == DELETE_ANSWERING) {
        // The box has left its list by now, so a handler that searches by key no longer finds it.
        // The counter makes other deletions requested by that handler wait, so none of them runs
        // inside this one.
        BeginAnswer();
        box->AnswerUnanswered();
        EndAnswer();
    }
    // Unregistered before it is destroyed, so the GUI manager does not keep a pointer to a deleted
    // box.
    CQelPLGuiManager::GetInstance()->RemoveGui(box);
    box->Destroy();
    delete box;
    if (&list == &m_listPopupMsgBox)
        ReactivatePopups(front);
}

void CMsgBoxManager::DeleteMsgBox(const char* key)
{
    for (std::list<CMsgBoxGui*>* list : {&m_listMsgBox, &m_listPopupMsgBox})
        for (auto it = list->begin(); it != list->end();) {
            // While an answer is running, a box that is already answered is passed over: it is
            // either the one being answered or one that has been doomed.
            if ((*it)->IsMsgBoxStringID(key) && !(m_iAnswering > 0 && (*it)->IsAnswered())) {
                auto next = std::next(it);
                RemoveBox(*list, it, DELETE_ANSWERING);
                // Outside an answer, the handler that got the no may have changed the list, so the
                // scan starts again from the beginning. During an answer nothing is erased, so the
                // saved iterator holds, and restarting could visit the same boxes again.
                it = m_iAnswering > 0 ? next : list->begin();
            } else
                ++it;
        }
}

void CMsgBoxManager::DeleteMsgBox(CMsgBoxGui* box)
{
    for (std::list<CMsgBoxGui*>* list : {&m_listMsgBox, &m_listPopupMsgBox}) {
        // The pointer is only compared until it is found, so a box that has already left both
        // lists is ignored without being touched.
        auto it = std::find(list->begin(), list->end(), box);
        if (it != list->end()) {
            RemoveBox(*list, it, DELETE_ANSWERING);
            return;
        }
    }
}

void CMsgBoxManager::DeleteEvery(EDeleteKind kind, bool restorePopups)
{
    // No box may be deleted during an answer, so they are all doomed and remain in their lists for
    // now.
    if (m_iAnswering > 0) {
        for (CMsgBoxGui* b : m_listMsgBox)
            b->Doom();
        for (CMsgBoxGui* b : m_listPopupMsgBox)
            b->Doom();
        return;
    }
    // The front is taken afresh on each pass because RemoveBox may run handlers that change the
    // list. A box opened by such a handler is removed by the same loop.
    while (!m_listMsgBox.empty())
        RemoveBox(m_listMsgBox, m_listMsgBox.begin(), kind);
    while (!m_listPopupMsgBox.empty()) {
        if (restorePopups)
            RemoveBox(m_listPopupMsgBox, m_listPopupMsgBox.begin(), kind);
        else {
            // Without re-activating the next popup between removals.
            CMsgBoxGui* box = m_listPopupMsgBox.front();
            // Taken out of the list before its answer goes out, in the same order as in RemoveBox.
            m_listPopupMsgBox.pop_front();
            if (kind == DELETE_ANSWERING) {
                BeginAnswer();
                box->AnswerUnanswered();
                EndAnswer();
            }
            CQelPLGuiManager::GetInstance()->RemoveGui(box);
            box->Destroy();
            delete box;
        }
    }
}

void CMsgBoxManager::DeleteAllMsgBox()
{
    DeleteEvery(DELETE_ANSWERING, false);
}

void CMsgBoxManager::DeleteNetConnectBox()
{
    DeleteEvery(DELETE_ANSWERING, true);
}

void CMsgBoxManager::DeleteAllMsgBoxExceptNetConnectBox()
{
    DeleteEvery(DELETE_ANSWERING, true);
}

CMsgBoxGui* CMsgBoxManager::GetMsgBox(const char* key, std::list<CMsgBoxGui*>* found)
{
    CMsgBoxGui* last = nullptr;
    // Normal boxes are searched before popups, and the last match is returned. With one key in
    // both lists the result is therefore a popup, and among several popups the oldest, since new
    // ones go to the front.
    for (std::list<CMsgBoxGui*>* list : {&m_listMsgBox, &m_listPopupMsgBox})
        for (CMsgBoxGui* b : *list)
            if (b->IsMsgBoxStringID(key) && !(b->IsAnswered() && !b->IsShow())) {
                last = b;
                if (found)
                    found->push_back(b);
            }
    return last;
}

bool CMsgBoxManager::IsShowMsgBox() const
{
    for (const std::list<CMsgBoxGui*>* list : {&m_listMsgBox, &m_listPopupMsgBox})
        for (CMsgBoxGui* b : *list)
            if (b->IsShow())
                return true;
    return false;
}

// The front popup is on top of everything; without one, the newest shown box.
bool CMsgBoxManager::AnswerTopBox(bool accept)
{
    CMsgBoxGui* top = nullptr;
    // The first usable popup from the front is the newest. Hidden and answered boxes are passed
    // over, so a doomed box cannot swallow the key press.
    for (CMsgBoxGui* b : m_listPopupMsgBox)
        if (b->IsShow() && !b->IsAnswered()) {
            top = b;
            break;
        }
    if (!top)
        for (auto it = m_listMsgBox.rbegin(); it != m_listMsgBox.rend() && !top; ++it)
            if ((*it)->IsShow() && !(*it)->IsAnswered())
                top = *it;
    if (!top)
        return false;
    // The handler may ask for this very box to be deleted. The counter turns that into a Doom, so
    // AnswerByKey does not return into a deleted object.
    BeginAnswer();
    top->AnswerByKey(accept);
    EndAnswer();
    return true;
}

void CMsgBoxManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventMsgBoxShow.GetRegisteredMsgs() && msg.pData) {
        const auto* p = static_cast<const SVyrEventMsgBoxShow*>(msg.pData);
        MsgBoxShowProc(p->bPopup, p->bInput, p->pButtons, p->pwcText, p->pcKey, p->pData, p->fTime, p->bAllowDuplicate,
                       p->bUpdate);
    } else if (msg.Id == g_EventMsgBoxResult.GetRegisteredMsgs() && msg.pData) {
        const auto* p = static_cast<const SVyrEventMsgBoxResult*>(msg.pData);
        // Writes the key to the debug output. The NULL text stands in for a null pointer, which
        // must not be streamed as a string.
        RWS_WARNING(false, "pMsgBoxResult: " << (p->pcKey ? p->pcKey : "NULL"));
        BeginAnswer();
        Answer(*p);
        EndAnswer();
    } else if (msg.Id == g_EventChangeWorldConceptState.GetRegisteredMsgs() && msg.pData) {
        // Copying the two words makes no demand on the alignment of the message data. Only a
        // second word of 3 goes further, and the first word then picks which question is out of
        // date.
        std::uint32_t v[2];
        std::memcpy(v, msg.pData, sizeof v);
        if (v[1] != 3)
            return;
        if (v[0] == 0x10001 || v[0] == 0x10005 || v[0] == 0x10006)
            DeleteMsgBox("DST_NPC_SERVER_MSG_SHUTDOWN_NOTICE");
        else if (v[0] == 0x10002)
            DeleteMsgBox("DST_REGEN_PLAYER_VUR");
        else if (v[0] == 0x10009)
            DeleteMsgBox("DST_QWXJ_LEAVE_QWXJ");
    } else if (msg.Id == g_EventSobRevivalNotify.GetRegisteredMsgs()) {
        for (const char* key : kRevivalKeys)
            DeleteMsgBox(key);
    } else if (msg.Id == g_EventGameServerChangeOut.GetRegisteredMsgs()) {
        // These boxes still answer no, so requesters hear from them before they disappear.
        DeleteAllMsgBox();
    } else if (msg.Id == g_EventResize.GetRegisteredMsgs() && msg.pData) {
        const auto* p = static_cast<const SQelPLEventResize*>(msg.pData);
        for (CMsgBoxGui* b : m_listMsgBox)
            b->PositionAlign(p->iWidth, p->iHeight);
        for (CMsgBoxGui* b : m_listPopupMsgBox)
            b->PositionAlign(p->iWidth, p->iHeight);
    }
}

// The first line of the key decides; a key the windows answer, or in no line, is not the manager's.
void CMsgBoxManager::Answer(const SVyrEventMsgBoxResult& result)
{
    // Without a key there is nothing to look up.
    if (!result.pcKey)
        return;
    const SMsgBoxAnswerLine* line = VyrFindMsgBoxAnswer(result.pcKey);
    if (!line || !line->pfnAnswer)
        return;
    // Only a result of 1 counts as yes; 0 and other values are a no. The text comes from the
    // record and is null when there is none.
    line->pfnAnswer(
        SMsgBoxAnswer{result.pcKey, result.iResult == 1, result.pData, result.pData ? result.pData->pwcText : nullptr});
}
