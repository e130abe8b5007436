// The menu opens through the dialog manager with the avatar's serial, so the
// NPC range is measured from where the avatar stood when it opened.
#include "VyrClient/Client/Main/ui/quest/CMultiDialogGui.h"

#include <algorithm>
#include <cstring>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "VyrClient/Client/Main/ui/quest/CCommandList.h"
#include "VyrClient/Client/Main/ui/quest/CCommandNode.h"
#include "VyrClient/Client/Main/ui/quest/CQuestCommonGui.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/VyrConceptMessages.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptZRX.h"
#include "VyrClient/Client/Main/ui/quest/CServerSelectNode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelGuildWarehouse.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelWarehouse.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobDynamicObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/records/VyrTolvarRecords.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "gui/core/CGUIManager.h"
#include "gui/richtext/CHtmlDoc.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/MerchantTable.h"
#include "shared/text/VyrTextFormat.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/TableContainer.h"

namespace cmultidialog_detail {

// Create links these ids and Destroy unlinks the same table. HandleEvents also answers ids that
// are absent here, such as g_EventQuestDirectForward and g_EventDialog; those do not arrive
// through these links.
RWS::CEventId* const kMessages[] = {
    &g_EventSobNpcCommunity,     &g_EventSobTriggerObjCommunity, &g_EventSobDynamicObjCommunity,
    &g_EventCharObjDelete,       &g_EventMsgBoxResult,           &g_EventTSTrevikTeleport_Req,
    &g_EventTolvarTrevikInfoRes, &g_EventGambleAniEnd,           &g_EventShopGambleBuyRes};

constexpr int kNpcSpeechTexts = 22;
constexpr std::uint32_t kNpcClass = 3;
// Flags that earn an NPC a menu even without quests. The flags AppendServices tests are all
// contained in this mask. A service added there needs its bit here too, or an NPC with that bit
// alone would just speak a balloon.
constexpr std::uint32_t kServiceBits = 0xB19046CF;
// Stands for no partner in m_hPartner, and for a quest target that could not be found in the
// world.
constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
constexpr float kBalloonSeconds = 10.0f;

// The trigger-object answer's flag bits and the dialogs they open.
constexpr std::uint32_t kObjBind = 0x4, kObjAuction = 0x8000, kObjRankBoard = 0x10, kObjMail = 0x80, kObjMix = 0x1000;
// Either of the two bits is enough to open the altar dialog, since the test only asks for a
// non-zero result.
constexpr std::uint32_t kObjAltar = 0x20 | 0x40;
constexpr int kAltarDialog = 64;

// The community handlers dereference both agencies without a test of their own, so they must pass
// this gate first.
bool TriggersReady()
{
    CVyrTSCMain* triggers = CVyrTSCMain::GetInstance();
    return triggers && triggers->IsCreated() && API_GetQuestAgency() && API_GetTriggerAgency();
}

CDialogManager* Dialogs()
{
    return CDialogManager::GetInstance();
}

std::uint32_t AvatarSerial()
{
    return Logic_GetAvatarHandle();
}

// A failed lookup and an empty text both become a single space, so the speech built from this is
// never an empty string.
std::wstring NpcSpeech(std::uint32_t index)
{
    std::wstring text;
    return Logic_GetTableText(kNpcSpeechTexts, index, text) && !text.empty() ? text : L" ";
}

// The quest text, or the line the request names when it is missing.
std::wstring QuestText(std::uint32_t index, const wchar_t* missing)
{
    const auto* text = SLFindTableRecord<sQUEST_TEXT_DATA_TBLDAT>(CTableContainer::TABLE_QUEST_TEXT_DATA, index);
    return text ? text->wstrText : std::wstring(missing);
}

// The camera on the NPC, the NPC talk concept, and the NPC as the avatar's talk target.
void FaceNpc(std::uint32_t serial)
{
    CQelSLEventGenerator::CameraNpc(serial);
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->AddWorldPlayConcept(WORLD_PLAY_NPC_COMMU);
    // A missing global, avatar or behaviour record skips just the talk target; the camera and the
    // concept have been handled by then.
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    if (CQelBeCharData* data = avatar ? avatar->GetBehaviorData() : nullptr)
        data->sCtrlStuff.hTargetSerialId = serial;
}

// Gives null while the global object does not exist, so callers test the result before they send.
CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

} // namespace cmultidialog_detail

CMultiDialogGui::CMultiDialogGui(const char* name) : CQelPLGui(name) {}

CMultiDialogGui::~CMultiDialogGui() = default;

// Builds the window hidden and in MODE_NONE. The hub and the message links come last, after each
// step that can fail, so a false return leaves no message linked.
bool CMultiDialogGui::Create(CQuestGui* hub)
{
    using namespace cmultidialog_detail;
    if (!CQelPLGui::Create("", "gui\\MultiDialog.srf", "gui\\MultiDialog.frm"))
        return false;
    gui::CGUIManager* root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    CreateComponents(root);
    m_pRoot = m_pMain = GetComponent("dlgMain");
    m_pMsg = GetComponent("stbMsg");
    if (!m_pMain || !m_pMsg)
        return false;
    // These two signals belong to the GUI root, not to this window, so they can also fire for
    // input elsewhere on the screen. The wheel handler therefore checks visibility and position
    // itself.
    m_vecSlots.push_back(root->SigCaptureMouseDown().Connect(this, &CMultiDialogGui::OnCaptureMouseDown));
    m_vecSlots.push_back(root->SigCaptureWheelMove().Connect(this, &CMultiDialogGui::OnCaptureWheelMove));
    m_vecSlots.push_back(m_pMain->SigPaint().Connect(this, &CMultiDialogGui::OnPaint));
    m_eMode = MODE_NONE;
    Show(false);
    CrearMovil();
    const SMultiDialogLayout& layout = MdLayout();
    // Only the horizontal place follows the layout. A left edge of 20 and a width of 300 give a
    // right edge of 320, while the height stays 296, from 72 to 368.
    CRectangle rect(layout.iListLeft, 72, layout.iListLeft + layout.iListWidth, 368);
    m_pCommandList = new CCommandList();
    // If this fails, the list object stays in m_pCommandList, where Destroy finds it and deletes
    // it.
    if (!m_pCommandList->Create(rect, m_pMain, 68, 8, 0, 12, this))
        return false;
    for (RWS::CEventId* id : kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    // Set only once the whole table is linked, so that Destroy does not unlink ids after a Create
    // that stopped earlier.
    m_bLinked = true;
    m_pHub = hub;
    return true;
}

void CMultiDialogGui::Destroy()
{
    using namespace cmultidialog_detail;
    if (m_bLinked) {
        for (RWS::CEventId* id : kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    // The list was created inside m_pMain, so it is taken down before DestroyComponents removes
    // its parent. The pointer is nulled because the wheel handler tests it, and a second Destroy
    // must not delete again.
    if (m_pCommandList) {
        m_pCommandList->Destroy();
        delete m_pCommandList;
        m_pCommandList = nullptr;
    }
    // Drops the signal connections while the components that raise them still exist.
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// A speech is meant for one opening: a message handler fills it and SwitchDialog uses it up.
// Without this reset, a later menu that sets no speech would show the previous partner's words.
void CMultiDialogGui::ResetSpeech()
{
    m_eSpeech = SPEECH_NONE;
    m_iSpeechFlag = 1;
    m_uiSpeechTextId = 0xFFFFFFFF;
    m_wstrSpeech.clear();
}

// The flag picks which kind of balloon must exist before anything fades. The partner is looked up
// through m_hPartner, so call this before that serial is cleared.
void CMultiDialogGui::FadeBalloon(bool quest)
{
    CBalloonManager* balloons = CBalloonManager::GetInstance();
    CQelSob* partner = CQelSobManager::Find(m_hPartner);
    if (!balloons || !partner)
        return;
    if (quest ? balloons->HasQuestBalloon(partner) : balloons->HasNPCBalloon(partner))
        balloons->FadeOutBalloon(partner, BALLOON_GROUP_SPEECH);
}

// Acts on the two balloon speeches and ignores the other kinds. An NPC balloon gets a fixed time,
// while a quest balloon is passed its text id instead.
void CMultiDialogGui::SpeakBalloon()
{
    CBalloonManager* balloons = CBalloonManager::GetInstance();
    CQelSob* partner = CQelSobManager::Find(m_hPartner);
    if (!balloons || !partner)
        return;
    if (m_eSpeech == SPEECH_NPC_BALLOON)
        balloons->AddNPCBalloon(partner, m_wstrSpeech.c_str(), cmultidialog_detail::kBalloonSeconds, 0, m_iSpeechFlag,
                                3);
    else if (m_eSpeech == SPEECH_QUEST_BALLOON)
        balloons->AddQuestBalloon(partner, m_wstrSpeech, m_uiSpeechTextId, m_iSpeechFlag);
}

// Opening uses the speech, mode and partner a handler has prepared; closing uses the mode to
// decide what is still owed to the quest side. The result is 1 when the window was shown or
// hidden, and -1 when the opening ended without a window.
int CMultiDialogGui::SwitchDialog(bool open)
{
    m_pMsg->Show(false);
    m_pSpeech->SetText(L"");
    m_iPaginas = m_iPageKey = -1;
    if (open) {
        // A balloon needs no window, and with neither speech nor mode there is nothing to show.
        // SPEECH_NONE with MODE_NPC passes this test, so a menu without words still opens.
        if (m_eSpeech == SPEECH_NPC_BALLOON || m_eSpeech == SPEECH_QUEST_BALLOON ||
            (m_eSpeech == SPEECH_NONE && m_eMode == MODE_NONE)) {
            // The order matters: the balloon reads the speech and looks up m_hPartner, and both
            // are wiped right after.
            SpeakBalloon();
            ResetSpeech();
            m_hPartner = cmultidialog_detail::kNoSerial;
            m_eMode = MODE_NONE;
            return -1;
        }
        if (m_eSpeech != SPEECH_NONE) {
            // The speech may carry HTML, so it is flattened to plain text before it goes into the
            // text widget.
            const std::wstring plain =
                gui::GetHtmlFromMemoryString(m_wstrSpeech.c_str(), static_cast<int>(m_wstrSpeech.size()), false);
            m_pSpeech->SetText(plain.c_str());
        }
        ResetSpeech();
        CQelSob* partner = CQelSobManager::Find(m_hPartner);
        // Only a partner of the NPC class is cast to NPC attributes. Trigger objects, dynamic
        // objects and a partner that has vanished get an empty title.
        const auto* npc = partner && partner->GetClassID() == cmultidialog_detail::kNpcClass
                              ? dynamic_cast<CQelSobNpcAttr*>(partner->GetSobAttr())
                              : nullptr;
        m_pTitle->SetText(npc ? npc->m_wstrName.c_str() : L"");
        RaiseTop();
        Show(true);
        return 1;
    }
    switch (m_eMode) {
    case MODE_NPC:
    case MODE_QUEST_MENU: FadeBalloon(false); break;
    case MODE_USER_SELECT:
        // Closing in this mode sends a reply by itself. The balloon fades afterwards, while
        // m_hPartner still names the speaker.
        m_pCommandList->SendUserSelect(255, false);
        FadeBalloon(true);
        break;
    case MODE_NPC_QUEST_TEXT:
        // A quest text shown in the window is answered on closing, so the quest goes on after the
        // player has dismissed it. The key was stored by OnQuestText.
        CQelSLEventGenerator::QuestNPCDialog_Res(m_pCommandList->m_sTSKey);
        FadeBalloon(true);
        break;
    case MODE_OBJ_QUEST_TEXT:
        CQelSLEventGenerator::QuestObjDialog_Res(m_pCommandList->m_sTSKey);
        FadeBalloon(true);
        break;
    case MODE_GAMBLE:
        // The draw's result dialog belongs to this machine's menu and closes with it, provided the
        // machine still exists.
        if (CQelSobManager::Find(m_hPartner)) {
            if (CDialogManager* dialogs = cmultidialog_detail::Dialogs();
                dialogs && dialogs->IsOpenDialog(DIALOG_QVT_GAMBLE_RESULT))
                dialogs->CloseDialog(DIALOG_QVT_GAMBLE_RESULT, 1);
            FadeBalloon(false);
        }
        break;
    default: break;
    }
    // Cleared after the switch, because its branches read m_eMode and FadeBalloon needs the
    // partner.
    ResetSpeech();
    m_hPartner = cmultidialog_detail::kNoSerial;
    m_eMode = MODE_NONE;
    Show(false);
    return 1;
}

// Raises one quest action for each entry, in list order; an empty list does nothing.
void CMultiDialogGui::SendTriggerAction(const std::vector<sQUEST_INFO>& list, eEVENT_GEN_TYPE kind,
                                        std::uint32_t target)
{
    for (const sQUEST_INFO& entry : list)
        CQelSLEventGenerator::DoQuest(entry, kind, target, 1);
}

// Goes through the dialog manager and does not hide the window directly, because the replies and
// the clean-up of a closing menu sit in SwitchDialog.
void CMultiDialogGui::Close(int sound)
{
    if (CDialogManager* dialogs = cmultidialog_detail::Dialogs())
        dialogs->CloseDialog(kDialogId, sound);
}

// Opens without touching the camera or the talk target. The balloon, quest text, gamble result and
// tournament paths use this, and OpenForPartner is for a partner the player has just approached.
void CMultiDialogGui::OpenMenu()
{
    if (CDialogManager* dialogs = cmultidialog_detail::Dialogs())
        dialogs->OpenDialog(kDialogId, cmultidialog_detail::AvatarSerial(), 1);
}

// Expects m_hPartner to be set by the caller. The camera and the talk target move only after the
// manager reports the dialog as opened.
void CMultiDialogGui::OpenForPartner()
{
    CDialogManager* dialogs = cmultidialog_detail::Dialogs();
    if (!dialogs || !dialogs->OpenDialog(kDialogId, cmultidialog_detail::AvatarSerial(), 1))
        return;
    cmultidialog_detail::FaceNpc(m_hPartner);
}

// With menu true the words go into the window; with false they become a balloon and the mode is
// MODE_NONE, which makes SwitchDialog speak without showing anything.
void CMultiDialogGui::SetNpcSpeech(const sNPC_TBLDAT& npc, bool menu)
{
    CVyrTSCQAgency* quests = API_GetQuestAgency();
    if (quests && quests->HasEventNPCInProgressQuest(npc.tblidx)) {
        // An NPC with an event quest in progress says nothing. This returns before m_eMode is set,
        // so the caller's mode stays, and OnNpcCommunity sets MODE_NPC itself for that reason.
        m_eSpeech = SPEECH_NONE;
        m_wstrSpeech.clear();
        return;
    }
    m_wstrSpeech = cmultidialog_detail::NpcSpeech(npc.dialog_Script_Index);
    m_eSpeech = menu ? SPEECH_NPC_TEXT : SPEECH_NPC_BALLOON;
    m_iSpeechFlag = menu ? 0 : 1;
    m_eMode = menu ? MODE_NPC : MODE_NONE;
}

// Registers a command for each service the NPC's job and flags give, in the order of the tests.
// False means another dialog was opened in place of the menu, and the caller must stop there.
bool CMultiDialogGui::AppendServices(std::uint32_t serial, const sNPC_TBLDAT& npc)
{
    const std::uint8_t job = npc.byJob, none = 255;
    const std::uint32_t bits = npc.dwFunc_Bit_Flag;
    CCommandList& list = *m_pCommandList;
    // Jobs 48, 49 and 52 need no flag for their commands. When such an NPC has no quest, it still
    // needs a bit of kServiceBits for OnNpcCommunity to get this far.
    if (job == 48)
        list.RegistCommand(18, none);
    else if (job == 49)
        list.RegistCommand(68, none);
    else if (job == 51 && (bits & 0x10000000))
        list.RegistCommand(66, none);
    else if (job == 52) {
        list.RegistCommand(5, none);
        list.RegistCommand(69, none);
    }
    // This job skips the menu altogether. For other jobs, bit 0x80 adds no command here, although
    // it is part of kServiceBits.
    if (job == 31 && (bits & 0x80)) {
        m_eMode = MODE_NONE;
        cmultidialog_detail::FaceNpc(serial);
        if (CDialogManager* dialogs = cmultidialog_detail::Dialogs())
            dialogs->OpenDialog(DIALOG_ITEM_BIND_SEALING, serial, 1);
        return false;
    }
    if (bits & 0x200)
        list.RegistCommand(7, none);
    if (bits & 0x2)
        list.RegistCommand(8, none);
    if (bits & 0x4)
        list.RegistCommand(1, job);
    // A dojo manager: its dojo's information once a guild owns it, else its founding.
    if ((bits & 0x800000) && CQelSLGlobal::GetInstance() && CQelSLGlobal::GetInstance()->GetSobAvatar()) {
        const sQelDojoInfo* dojo =
            CQelSLGlobal::GetInstance()->GetSobAvatar()->GetDojo()->GetDojoInfo(npc.contentsTblidx);
        // A dojo with guild id 5 gives command 20; a missing dojo record or the id 0xFFFFFFFF
        // gives 19. Command 21 follows in both cases.
        list.RegistCommand(dojo && dojo->uiGuildId != 0xFFFFFFFF ? 20 : 19, job);
        list.RegistCommand(21, job);
    }
    // One of the two bits is enough, but jobs 36, 60 and 61 are left out even when they carry
    // them.
    if ((bits & 0x1000001) && job != 36 && job != 60 && job != 61)
        list.RegistCommand(0, job);
    if (bits & 0x80000000)
        list.RegistCommand(17, job);
    if (bits & 0x4000)
        list.RegistCommand(16, job);
    if ((bits & 0x8) && CQelSLGlobal::GetInstance() && CQelSLGlobal::GetInstance()->GetSobAvatar()) {
        list.RegistCommand(2, none);
        // The guild entry appears only while the avatar may use that warehouse; entries 2 and 3 do
        // not depend on it.
        if (CQelGuildWarehouse::CanUseGuileWarehouse())
            list.RegistCommand(15, none);
        list.RegistCommand(3, none);
        // The warehouse's records arrive before the player picks a warehouse entry.
        CQelWarehouse* warehouse = CQelSLGlobal::GetInstance()->GetSobAvatar()->GetWarehouse();
        CGamePacketGenerator* game = cmultidialog_detail::Game();
        // An unset serial in slot 0 is taken to mean the records have not come yet. Once it is
        // set, talking to the NPC again sends no second request.
        if (warehouse && game && warehouse->GetSlotSerailID(0) == 0xFFFFFFFF)
            game->SendBankLoadReq(serial);
    }
    if (bits & 0x40)
        list.RegistCommand(6, none);
    if (bits & 0x400)
        list.RegistCommand(64, none);
    return true;
}

// Turns a talk with an NPC into a balloon, a menu or another dialog. Quests and trigger actions
// are fetched first, because an NPC without quests runs its trigger actions at once and may end
// with a balloon.
void CMultiDialogGui::OnNpcCommunity(std::uint32_t serial, std::uint32_t target, eEVENT_GEN_TYPE kind)
{
    using namespace cmultidialog_detail;
    CDialogManager* dialogs = cmultidialog_detail::Dialogs();
    if (dialogs && dialogs->IsTriggerSystemDialogOpen())
        return;
    // The cast gives null both for an unknown serial and for an object that is not an actor, so
    // one test covers the two cases.
    auto* npc = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(serial));
    if (!npc) {
        RWS_ASSERT(false, "CMultiDialogGui::HandleEvents : Invalid NPC SerialID");
        return;
    }
    if (npc->IsClientUIDisable())
        return;
    m_hPartner = serial;
    const sNPC_TBLDAT* record = Logic_GetNPCDataFromSob(serial);
    // TriggersReady has to succeed before the next lines, which call both agencies without a null
    // test.
    if (!record || !TriggersReady())
        return;
    const std::vector<sQUEST_INFO> quests = API_GetQuestAgency()->GetQuestInfoList(kind, target, nullptr);
    const std::vector<sQUEST_INFO> triggers =
        API_GetTriggerAgency()->GetQuestInfoList(kind, target, nullptr).vecQuestInfo;
    if (quests.empty()) {
        SendTriggerAction(triggers, kind, target);
        // Flags of 0x200 overlap the mask and lead on to the menu. Flags of 0x100 do not, so the
        // NPC speaks its balloon, or stays silent when it has no script index.
        if ((record->dwFunc_Bit_Flag & kServiceBits) == 0) {
            if (record->dialog_Script_Index == 0xFFFFFFFF)
                return;
            SetNpcSpeech(*record, false);
            // Opens no window: SetNpcSpeech chose a balloon, so SwitchDialog speaks it and clears
            // the partner again.
            OpenMenu();
            return;
        }
    }
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    // Blocks the menu only. Trigger actions and plain balloons have been dealt with above and are
    // not held back by a second-grade concept.
    if (concepts && concepts->IsActivePlayGrade(WORLD_CONCEPT_SECOND_GRADE)) {
        m_hPartner = kNoSerial;
        Logic_WarnningWorldConceptActionMessage(WORLD_CONCEPT_SECOND_GRADE);
        return;
    }
    m_pCommandList->ClearNodes();
    if (!quests.empty()) {
        // SendQuest takes no arguments, so the target and the event type must be in the list
        // before the call.
        m_pCommandList->m_uiQuestTargetID = target;
        m_pCommandList->m_eEventType = kind;
        m_pCommandList->SendQuest();
    }
    if (!AppendServices(serial, *record))
        return;
    // PrepareGamble adds its own exit entry and speech, so this branch returns before the common
    // ones below. Falling through would register a second exit and replace the guide text.
    if (record->dwFunc_Bit_Flag & NPC_FUNC_FLAG_GAMBLE) {
        if (PrepareGamble(*record)) {
            m_eMode = MODE_NPC;
            OpenForPartner();
        }
        return;
    }
    m_pCommandList->RegistExitCommand(CCommandNode::NODE_COMMAND);
    SetNpcSpeech(*record, true);
    // Repeated here because SetNpcSpeech leaves the mode alone for an NPC with an event quest.
    // With no speech and MODE_NONE, SwitchDialog would refuse to show the menu.
    m_eMode = MODE_NPC;
    OpenForPartner();
}

// Uses only the first merchant entry of the NPC. A missing index and an index without a record
// both give null, each with its own warning, so callers must test the result.
const sMERCHANT_TBLDAT* CMultiDialogGui::GambleMerchant(const sNPC_TBLDAT& npc)
{
    const std::uint32_t index = npc.amerchant_Tblidx[0];
    if (index == 0xFFFFFFFF) {
        RWS_WARNING(false, "[GAMBLE] NPC Table havn't merchant table index. " << npc.tblidx);
        return nullptr;
    }
    const auto* merchant = SLFindTableRecord<sMERCHANT_TBLDAT>(CTableContainer::TABLE_MERCHANT, index);
    if (!merchant)
        RWS_WARNING(false, "[GAMBLE] Merchant table index is invalid. " << index);
    return merchant;
}

// Fills the list and the speech but opens nothing. On false the commands are already registered,
// so the caller must not open the menu; the handlers that use this clear the list before they fill
// it again.
bool CMultiDialogGui::PrepareGamble(const sNPC_TBLDAT& npc)
{
    m_pCommandList->RegistCommand(65, 255);
    m_pCommandList->RegistExitCommand(CCommandNode::NODE_COMMAND);
    const sMERCHANT_TBLDAT* merchant = GambleMerchant(npc);
    if (!merchant)
        return false;
    // Money machines price the draw in kolda, tournament machines in points.
    std::wstring guide;
    // Type 8 runs the price through the money formatter and type 6 inserts the bare number. Other
    // types leave the guide empty, and the menu then opens with its commands and no words.
    if (merchant->bySell_Type == 8) {
        const SVyrFormatArg args[] = {SVyrFormatArg(Logic_FormatKold(merchant->dwNeed_Mileage))};
        VyrFormatText(DisplayText("DST_GAMBLE_GUIDE_KOLDA"), args, guide, {.uiMaxLength = 255});
    } else if (merchant->bySell_Type == 6) {
        const SVyrFormatArg args[] = {SVyrFormatArg(merchant->dwNeed_Mileage)};
        VyrFormatText(DisplayText("DST_GAMBLE_GUIDE"), args, guide, {.uiMaxLength = 255});
    }
    m_eSpeech = SPEECH_OWN_TEXT;
    m_iSpeechFlag = 0;
    m_wstrSpeech = guide;
    return true;
}

// After every draw the machine's menu comes back for another try; a failed draw says why.
void CMultiDialogGui::OnGambleResult(const SVyrEventShopGambleRes& result)
{
    // The machine is looked up again from the answer, as it may have left the world since the draw
    // was requested.
    auto* npc = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(result.hHandle));
    const sNPC_TBLDAT* record = npc ? Logic_GetNPCDataFromSob(result.hHandle) : nullptr;
    if (!npc || !record) {
        RWS_ASSERT(false, "CMultiDialogGui::HandleEvents - Invalid NPC SerialID");
        return;
    }
    // Closing the menu clears the partner, so it is set again from the answer before the menu
    // reopens.
    m_hPartner = result.hHandle;
    m_pCommandList->ClearNodes();
    if (!PrepareGamble(*record))
        return;
    // Differs from the first opening, which uses MODE_NPC. With this mode, closing the menu also
    // closes the draw's result dialog.
    m_eMode = MODE_GAMBLE;
    OpenMenu();
    if (result.wResultCode != kVyrResultOk)
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage(Logic_GetResultCodeString(result.wResultCode, ""), 1);
}

void CMultiDialogGui::OnTournamentAreas(const SQelEventTolvarTrevikInfoRes& areas)
{
    m_pCommandList->ClearNodes();
    // The count comes with the message, so it is capped at the array's size to keep the loop from
    // reading past the last area. A count of 0 leaves a menu with just its exit.
    const int count = std::min<int>(areas.byCount, SQelEventTolvarTrevikInfoRes::kMaxAreas);
    for (int i = 0; i < count; ++i) {
        STolvarTrevikArea area;
        Vyr_ReadRecord(area, areas.asArea[i].abyData, sizeof areas.asArea[i].abyData);
        const std::uint16_t users = area.wUsers;
        // The caption and the node share the same zero-based index, so the first area is number 0
        // in both.
        const SVyrFormatArg args[] = {SVyrFormatArg(i)};
        std::wstring caption;
        VyrFormatText(DisplayText("DST_TOLVAR_TREVIK_INFO"), args, caption, {.uiMaxLength = 255});
        m_pCommandList->AddNode(new CServerSelectNode(m_pCommandList, i, caption.c_str(), users), -1);
    }
    m_pCommandList->RegistExitCommand(CCommandNode::NODE_TOURNAMENT_EXIT);
    // This mode makes OnCloseMessages answer the teleport request when the dialog is asked to
    // close. The key for that answer was stored when the request arrived and is not part of this
    // message.
    m_eMode = MODE_TOURNAMENT;
    m_eSpeech = SPEECH_OWN_TEXT;
    m_iSpeechFlag = 0;
    m_wstrSpeech = DisplayText("DST_TOLVAR_TREVIK_TELEPOR_INFO");
    OpenMenu();
}

// Handles a touched trigger object. Quests take precedence over its flag functions and trigger
// actions, but the server is told of the touch in either case.
void CMultiDialogGui::OnTriggerObjCommunity(std::uint32_t serial, std::uint32_t target, eEVENT_GEN_TYPE kind)
{
    using namespace cmultidialog_detail;
    CDialogManager* dialogs = cmultidialog_detail::Dialogs();
    // A second touch on the current partner is ignored, so an open menu is not rebuilt under the
    // player's finger.
    if ((dialogs && dialogs->IsTriggerSystemDialogOpen()) || serial == m_hPartner)
        return;
    if (!TriggersReady()) {
        RWS_WARNING(false, "GetQuestAgency == NULL || GetPCTriggerAgency == NULL");
        return;
    }
    const std::vector<sQUEST_INFO> quests = API_GetQuestAgency()->GetQuestInfoList(kind, target, nullptr);
    const sQUEST_INFO_LIST answer = API_GetTriggerAgency()->GetQuestInfoList(kind, target, nullptr);
    if (!quests.empty()) {
        m_hPartner = serial;
        m_pCommandList->m_uiQuestTargetID = target;
        m_pCommandList->m_eEventType = kind;
        // Instead of filling the list at once, as the NPC path does, this leaves a pending step
        // that the list runs to clear itself and build the quest entries from the target and type
        // above.
        m_pCommandList->m_pfnClearState = &CCommandList::ClearState_ClearAndMakeQuest;
        m_eMode = MODE_NPC;
        OpenForPartner();
    } else {
        const std::uint32_t flags = answer.dwObjFuncFlags;
        // The flags are tested one by one and do not exclude each other. An object with 0x8080
        // opens dialog 121 and then dialog 62.
        if (flags & kObjBind) {
            CQelSob* object = CQelSobManager::Find(serial);
            const auto* attr = object ? dynamic_cast<CQelSobTriggerObjectAttr*>(object->GetSobAttr()) : nullptr;
            const sOBJECT_TBLDAT* record = attr ? attr->GetTriggerObjectTbl() : nullptr;
            if (!object)
                RWS_ASSERT(false,
                           "CMultiDialogGui::HandleEvents : TriggerObj Serial( " << serial << " ) Does not exist.");
            else if (CAlarmManager* alarms = CAlarmManager::GetInstance()) {
                // The box carries the object's table index, because the player's answer arrives as
                // a separate message. HandleEvents reads the index back from there; without a
                // record it is 0xFFFFFFFF.
                sMsgBoxData data;
                const std::uint32_t index = record ? record->tblidx : 0xFFFFFFFF;
                sMsgBoxBindView{index}.Write(data);
                alarms->AlarmMessage("DST_BIND_TEXT", 0, &data);
            }
        }
        if (flags & kObjAuction)
            CVyrEventGenerator::NPCDialogOpen(serial, 121);
        if (flags & kObjRankBoard)
            CVyrEventGenerator::NPCDialogOpen(serial, 98);
        if (flags & kObjMail)
            CVyrEventGenerator::NPCDialogOpen(serial, 62);
        if (flags & kObjAltar) {
            if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance()) {
                // The concept is added before its controller is requested, so that the altar's
                // serial can be handed over. If the controller is missing or of another type, the
                // dialog still opens.
                concepts->AddWorldPlayConcept(WORLD_PLAY_ZRX);
                if (auto* wishes =
                        dynamic_cast<CQelWorldConceptZRX*>(concepts->GetWorldConceptController(WORLD_PLAY_ZRX)))
                    wishes->SetAltarSerial(serial);
            }
            // Optional, and run ahead of OpenDialog so that whatever it prepares exists when the
            // dialog opens.
            if (m_pfnAltarMaker)
                m_pfnAltarMaker();
            if (dialogs)
                dialogs->OpenDialog(kAltarDialog, 0xFFFFFFFF, 1);
        }
        if (flags & kObjMix) {
            // Of the flag branches, this is the one that opens this class's own menu, so it is the
            // one that sets the partner.
            m_hPartner = serial;
            m_pCommandList->ClearNodes();
            m_pCommandList->RegistCommand(67, 255);
            m_pCommandList->RegistExitCommand(CCommandNode::NODE_COMMAND);
            m_eMode = MODE_NPC;
            OpenForPartner();
        }
        SendTriggerAction(answer.vecQuestInfo, kind, target);
    }
    // Reached from the quest branch as well as from the flag branch, so the server hears of the
    // touch even when a quest menu took over.
    if (CQelSLPacketGenerator* sender = API_GetSLPacketGenerator())
        sender->SendTSExcuteTriggerObject(AvatarSerial(), serial, static_cast<std::uint8_t>(kind), 0xFFFFFFFF);
}

void CMultiDialogGui::OnDynamicObjCommunity(std::uint32_t serial)
{
    CDialogManager* dialogs = cmultidialog_detail::Dialogs();
    if ((dialogs && dialogs->IsTriggerSystemDialogOpen()) || serial == m_hPartner)
        return;
    CQelSob* object = CQelSobManager::Find(serial);
    if (!object) {
        RWS_ASSERT(false, "CMultiDialogGui::HandleEvents : Invalid dynamic object SerialID");
        return;
    }
    // Set after the object has been found, so a bad serial leaves the current partner as it was.
    m_hPartner = serial;
    m_pCommandList->ClearNodes();
    // Only a mixing machine mixes; its record is looked for, and a missing one said, but it mixes anyway.
    const auto* attr = dynamic_cast<const CQelSobDynamicObjectAttr*>(object->GetSobAttr());
    if (attr && attr->GetDynamicObjectType() == CQelSobDynamicObjectAttr::kMixMachine) {
        CTableContainer* tables = API_GetTableContainer();
        CTable* machines = tables ? tables->GetTable(CTableContainer::TABLE_ITEM_MIX_MACHINE) : nullptr;
        if (!machines)
            RWS_ASSERT(false, "ItemMixMachine Table is null");
        else if (!machines->FindData(attr->GetTableIndexForType()))
            RWS_ASSERT(false, "ItemMixMachine Table index is invalid." << attr->GetTableIndexForType());
        m_pCommandList->RegistCommand(67, 255);
    }
    // Added for each kind of object. One that is not a mixing machine still opens a menu, with
    // this exit as its single entry.
    m_pCommandList->RegistExitCommand(CCommandNode::NODE_COMMAND);
    m_eMode = MODE_NPC;
    OpenForPartner();
}

void CMultiDialogGui::OnUserSelect(RWS::CMsg& msg)
{
    const auto* forward = static_cast<const SQelEventQuestDirect_Forward*>(msg.pData);
    const SQelEventQuestUserSelectDialog_Req& request = forward->uEvtInfoData.sUserSelect;
    // The list has room for one request's key and unit, so a second request is refused while the
    // window is up and the first one stays intact.
    if (IsShow()) {
        CQuestCommonGui::RefuseRequest(*forward, request.sTSKey);
        return;
    }
    // Target type 1 is looked up among trigger objects, and any other value among NPCs.
    if (CQelSobManager* sobs = CQelSobManager::GetInstance())
        m_hPartner = request.uiTargetType == 1 ? sobs->GetObjectTriggerSerialFromId(request.uiTargetTblIdx)
                                               : sobs->GetNpcTriggerSerialFromId(request.uiTargetTblIdx);
    m_pCommandList->ClearNodes();
    // The unit and the key stay in the list while the menu is open. OnCloseMessages compares this
    // key with a quest that is being removed.
    m_pCommandList->m_pTCUnit = forward->pTCUnit;
    m_pCommandList->m_sTSKey = request.sTSKey;
    // Without a record the speech stays unset. The menu opens all the same, because
    // MODE_USER_SELECT gets it past the empty check in SwitchDialog.
    if (const auto* title =
            SLFindTableRecord<sQUEST_TEXT_DATA_TBLDAT>(CTableContainer::TABLE_QUEST_TEXT_DATA, request.uiConv)) {
        m_eSpeech = SPEECH_QUEST_TEXT;
        m_iSpeechFlag = 0;
        m_uiSpeechTextId = request.uiConv;
        m_wstrSpeech = title->wstrText;
    }
    // Keeps the loop inside the branch array: a count of -1 becomes 0, and one above MAX_BRANCH is
    // cut to it.
    const int count = std::clamp(request.nBranchCnt, 0, sTS_BRANCH_INFO::MAX_BRANCH);
    for (int i = 0; i < count; ++i)
        m_pCommandList->RegistQuestCommand(request.asBranchInfo.asBranch[i].uiBranchText,
                                           request.asBranchInfo.asBranch[i].tcID);
    m_pCommandList->RegistExitCommand(CCommandNode::NODE_USER_SELECT);
    m_eMode = MODE_USER_SELECT;
    OpenMenu();
}

// Shows one quest text for an NPC or an object. The request is answered at once when it is refused
// or shown as a balloon, and otherwise when the window closes.
void CMultiDialogGui::OnQuestText(RWS::CMsg& msg, bool object)
{
    using namespace cmultidialog_detail;
    sTS_KEY key;
    std::int32_t show = 0;
    std::uint32_t target = 0, textId = 0;
    // The two requests name their fields differently, so both are copied into the same locals and
    // the rest of the method needs no second version.
    if (object) {
        const auto* request = static_cast<const SQelEventQuestObjDialog_Req*>(msg.pData);
        key = request->sTSKey;
        show = static_cast<std::int32_t>(request->eObjConvType);
        target = request->uiObjIdx;
        textId = request->uiDesc;
    } else {
        const auto* request = static_cast<const SQelEventQuestNPCDialog_Req*>(msg.pData);
        key = request->sTSKey;
        show = static_cast<std::int32_t>(request->eNPCConvType);
        target = request->uiNPCIdx;
        textId = request->uiDesc;
    }
    // Captures by reference and picks the reply that matches the request, so it must not run
    // before key has been filled above.
    const auto answer = [&] {
        if (object)
            CQelSLEventGenerator::QuestObjDialog_Res(key);
        else
            CQelSLEventGenerator::QuestNPCDialog_Res(key);
    };
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    const std::uint32_t serial = !sobs    ? kNoSerial
                                 : object ? sobs->GetObjectTriggerSerialFromId(target)
                                          : sobs->GetNpcTriggerSerialFromId(target);
    // With the window in use or the speaker not in the world, the text is skipped but still
    // answered, so the quest does not wait for a window that will not open.
    if (IsShow() || serial == kNoSerial) {
        answer();
        return;
    }
    m_hPartner = serial;
    const std::wstring text = QuestText(textId, object ? L"Invalid QuestText" : L"InvalidQuestText");
    // A balloon has no closing step to send the reply, so the answer goes out here. OpenMenu then
    // only leads SwitchDialog to speak the text.
    if (show == 1) {
        m_eMode = MODE_NONE;
        m_eSpeech = SPEECH_QUEST_BALLOON;
        m_iSpeechFlag = 1;
        m_uiSpeechTextId = textId;
        m_wstrSpeech = text;
        answer();
        OpenMenu();
        return;
    }
    m_pCommandList->ClearNodes();
    // Kept for SwitchDialog, which sends the reply with this key when the window closes.
    m_pCommandList->m_sTSKey = key;
    m_pCommandList->RegistExitCommand(CCommandNode::NODE_QUEST_TEXT);
    // The mode remembers which of the two requests this was, so that closing sends the matching
    // reply.
    m_eMode = object ? MODE_OBJ_QUEST_TEXT : MODE_NPC_QUEST_TEXT;
    m_eSpeech = SPEECH_QUEST_TEXT;
    m_iSpeechFlag = 0;
    m_uiSpeechTextId = textId;
    m_wstrSpeech = text;
    OpenMenu();
}

// Closes the menu on a close request, when its partner disappears, or when its quest goes away.
// The last branch takes any other id as one of the two quest messages, so a new id routed here
// needs a branch of its own.
void CMultiDialogGui::OnCloseMessages(RWS::CMsg& msg)
{
    if (msg.Id == g_EventDialog) {
        const auto* dialog = static_cast<const SVyrEventDialog*>(msg.pData);
        // Close requests for other dialogs come with the same message, so both the type and the
        // target have to match.
        if (dialog->iType != DIALOG_EVENT_CLOSE_REQUEST || dialog->iDestDialog != kDialogId)
            return;
        // The reply depends on m_eMode, so it has to come before Close, which leads to
        // SwitchDialog and its reset of the mode.
        if (m_eMode == MODE_TOURNAMENT)
            CQelSLEventGenerator::TSTrevikTeleport_Res(m_pCommandList->m_sTSKey, 255, 1);
        else if (m_eMode == MODE_USER_SELECT)
            m_pCommandList->SendUserSelect(255, false);
        else
            Logic_CancelNpcFacing();
        Close(1);
    } else if (msg.Id == g_EventCharObjDelete) {
        const std::uint32_t serial = static_cast<const SVyrEventCharObjDelete*>(msg.pData)->uiSerial;
        // The first test keeps an idle menu from matching a message that carries the empty serial
        // itself.
        if (m_hPartner == cmultidialog_detail::kNoSerial || serial != m_hPartner)
            return;
        if (m_eMode == MODE_USER_SELECT)
            m_pCommandList->SendUserSelect(255, false);
        else
            Logic_CancelNpcFacing();
        Close(1);
    } else {
        // Both messages carry the quest id, one inside a key and one directly, so it is brought
        // into one variable first.
        const std::uint16_t quest = msg.Id == g_EventUnregQuest_Nfy
                                        ? static_cast<const SQelEventUnregQuest_Nfy*>(msg.pData)->sTSKey.tID
                                        : static_cast<const SQelEventTSRemovingVURQuest_Nfy*>(msg.pData)->tId;
        if (m_eMode == MODE_USER_SELECT || m_eMode == MODE_NPC_QUEST_TEXT || m_eMode == MODE_OBJ_QUEST_TEXT) {
            // A menu that belongs to another quest stays open.
            if (quest == m_pCommandList->m_sTSKey.tID)
                Close(1);
        } else if (m_eMode == MODE_QUEST_MENU) {
            // The quest menu may still list the removed quest, so it is marked to be rebuilt and
            // is not closed.
            m_pCommandList->m_pfnClearState = &CCommandList::ClearState_ClearAndMakeQuest;
        }
    }
}

void CMultiDialogGui::HandleEvents(RWS::CMsg& msg)
{
    // The branches below cast the payload and read it without a test of their own, so messages
    // without one are dropped here.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventSobNpcCommunity || msg.Id == g_EventSobTriggerObjCommunity) {
        // Both messages are read through the NPC type, so the NPC and trigger-object payloads must
        // keep the same layout.
        const auto* talk = static_cast<const SQelEventSobNpcCommunity*>(msg.pData);
        const auto kind = static_cast<eEVENT_GEN_TYPE>(talk->byKind);
        if (msg.Id == g_EventSobNpcCommunity)
            OnNpcCommunity(talk->hSerialId, talk->uiTblIdx, kind);
        else
            OnTriggerObjCommunity(talk->hSerialId, talk->uiTblIdx, kind);
    } else if (msg.Id == g_EventSobDynamicObjCommunity) {
        OnDynamicObjCommunity(static_cast<const SQelEventSobDynamicObjCommunity*>(msg.pData)->hSerialId);
    } else if (msg.Id == g_EventQuestDirectForward) {
        OnUserSelect(msg);
    } else if (msg.Id == g_EventQuestNPCDialog_Req || msg.Id == g_EventQuestObjDialog_Req) {
        OnQuestText(msg, msg.Id == g_EventQuestObjDialog_Req);
    } else if (msg.Id == g_EventMsgBoxResult) {
        const auto* result = static_cast<const SVyrEventMsgBoxResult*>(msg.pData);
        // The message reports the result of other boxes too, so the key has to match the one used
        // in OnTriggerObjCommunity. The key pointer is tested before strcmp, and the data before
        // it is read.
        if (result->iResult == 1 && result->pcKey && !std::strcmp(result->pcKey, "DST_BIND_TEXT") && result->pData) {
            const std::uint32_t index = sMsgBoxBindView::Read(result->pData).uiBindIndex;
            if (CQelSLPacketGenerator* sender = API_GetSLPacketGenerator())
                sender->SendCharBindReq(index);
        }
    } else if (msg.Id == g_EventTSTrevikTeleport_Req) {
        // The areas arrive later in a message without this key, so it is stored now for the reply
        // to the teleport request.
        m_pCommandList->m_sTSKey = static_cast<const SQelEventTSTrevikTeleport_Req*>(msg.pData)->sTSKey;
        if (CGamePacketGenerator* game = cmultidialog_detail::Game())
            game->SendTolvarTrevikInfoReq();
    } else if (msg.Id == g_EventTolvarTrevikInfoRes) {
        OnTournamentAreas(*static_cast<const SQelEventTolvarTrevikInfoRes*>(msg.pData));
    } else if (msg.Id == g_EventGambleAniEnd && msg.pData) {
        // The draw is asked for once its animation has played.
        if (CGamePacketGenerator* game = cmultidialog_detail::Game())
            game->SendShopGambleBuyReq(static_cast<const SQelEventGambleAni*>(msg.pData)->uiValue);
    } else if (msg.Id == g_EventShopGambleBuyRes) {
        OnGambleResult(*static_cast<const SVyrEventShopGambleRes*>(msg.pData));
    } else if (msg.Id == g_EventDialog || msg.Id == g_EventCharObjDelete || msg.Id == g_EventUnregQuest_Nfy ||
               msg.Id == g_EventTSRemovingVURQuest_Nfy) {
        OnCloseMessages(msg);
    }
}

void CMultiDialogGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

void CMultiDialogGui::OnCaptureWheelMove(int, short delta, CPos& pos)
{
    gui::CComponent* parent = m_pMain ? m_pMain->GetParent() : nullptr;
    gui::CScrollBar* bar = m_pCommandList ? m_pCommandList->GetScrollBar() : nullptr;
    // Scrolls only when this window is the child found under the pointer. Without that test, the
    // wheel over a window lying on top would move this list as well.
    if (!IsShow() || !parent || !bar || parent->GetChildComponentReverseAt(pos.x, pos.y) != m_pMain ||
        !m_pMain->GetScreenRect().PtInRect(pos.x, pos.y))
        return;
    // One wheel notch is 120 units, and turning it up lowers the value. From 5, a delta of 240
    // gives 3; from 0, a delta of 120 gives -1, which is clamped to 0. A delta below 120 divides
    // to 0 and moves nothing.
    bar->SetValue(std::clamp(bar->GetValue() - delta / 120, 0, bar->GetMaxValue()), 1);
}
