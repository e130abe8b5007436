// The page's values come from the NPC's reply (dojo notice 4) and follow the
// level, seed and notice notices of its own dojo; the guild's name and points
// follow the avatar's guild when it owns the dojo.
#include "VyrClient/Client/Main/ui/event/CDojoInfo_Info.h"

#include <string>

#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/ui/community/CGuildNoticeGui.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrShared/VyrWire/packets/VyrDojoPackets.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/DojoTable.h"
#include "shared/tables/MapNameTextTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"

namespace cdojoinfo_info_detail {

// Fills and refreshes one page of a dialog whose widgets are found by name through the parent
// window; Create keeps raw pointers to them and the other methods write into them. SwitchDialog
// records which dojo the page is for, SetDojoInfo writes a whole reply into the boxes, and
// HandleEvents changes single boxes on notices that carry the same dojo index. Clear empties the
// boxes and resets that index to kNone. The notice editor is a separate window owned by the page:
// the notice button opens it and CloseNoticeGui takes it down again.
constexpr int kInfoDialogId = 107;
// Values of byDojoEventType that HandleEvents tells apart; other types fall to its default case
// and change nothing.
constexpr std::uint8_t kLevel = 1, kSeed = 2, kNotice = 3, kInfoNpcInfo = 4, kInfoLost = 5;
// iType values of guild notices. Both lead to the same GuildRefresh, which writes name and points
// together.
constexpr int kInfoGuildNameChanged = 17, kMemberReputation = 13;
constexpr int kNoticeDone = 12;
// Only the right-hand figure of the level text: level 2 is shown as "2 / 3". The level itself is
// not clamped to it.
constexpr int kMaxLevel = 3;
// Indexed by byPeaceStatus, so the order matters: 0 gives PANIC and 4 gives FESTIVAL.
constexpr const char* kPeace[] = {"DST_DOJO_PEACE_STATE_PANIC", "DST_DOJO_PEACE_STATE_FEAR",
                                  "DST_DOJO_PEACE_STATE_COMMON", "DST_DOJO_PEACE_STATE_QUIET",
                                  "DST_DOJO_PEACE_STATE_FESTIVAL"};
// Widget name first, text key second. Create fails when a widget named here is missing, so the
// names must match the parent's layout.
constexpr const char* kInfoCaptions[][2] = {
    {"stbDojoInfoStatic", "DST_DOJO_INFO_DOJO_INFO"},
    {"stbDojoNameStatic", "DST_DOJO_INFO_DOJO_NAME"},
    {"stbDojoLevelStatic", "DST_DOJO_INFO_DOJO_LEVEL"},
    {"stbDojoAreaNameStatic", "DST_DOJO_INFO_CITY_NAME"},
    {"stbGuildNameStatic", "DST_DOJO_INFO_GUILD_NAME"},
    {"stbGuildPointStatic", "DST_DOJO_INFO_GUILD_POINT"},
    {"stbPublicPeaceStatic", "DST_DOJO_INFO_PUBLIC_SECURITY"},
    {"stbOskaruPlayerStatic", "DST_DOJO_INFO_VIRMEL_SEED_PLAYER"},
};

// Copies unit by unit, which keeps surrogate pairs valid where wchar_t is 16 bits wide, as on
// Windows.
std::wstring Wide(std::u16string_view units)
{
    return std::wstring(units.begin(), units.end());
}

std::wstring Pair(unsigned int a, unsigned int b)
{
    return std::to_wstring(a) + L" / " + std::to_wstring(b);
}

// Also false when there is no dialog manager, so notices are then dropped.
bool InfoIsOpen()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs && dialogs->IsOpenDialog(kInfoDialogId);
}

// The city of the dojo: its map name's whole entry.
std::wstring CityText(const sDOJO_TBLDAT& dojo)
{
    // Each table is reached through the one before it; if one is absent, the city stays empty
    // instead of failing.
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* texts = tables ? tables->GetTextAllTable() : nullptr;
    CMapNameTextTable* maps = texts ? texts->GetMapNameTbl() : nullptr;
    std::wstring city;
    if (maps)
        maps->GetText(dojo.dwMap_Name, &city);
    return city;
}

// Null both for a missing widget and for one of another type, so a single null test in Create
// covers both.
template <class T>
T* InfoComponent(CQelPLGui* parent, const char* name)
{
    return dynamic_cast<T*>(parent->GetComponent(name));
}

} // namespace cdojoinfo_info_detail

using namespace cdojoinfo_info_detail;

// Defined here, where CGuildNoticeGui is a complete type; the header only forward-declares it, and
// the unique_ptr member needs the full type to destroy it.
CDojoInfo_Info::CDojoInfo_Info() = default;

CDojoInfo_Info::~CDojoInfo_Info()
{
    // With an editor still open this uses m_pParent, so the parent has to be alive at that point.
    CloseNoticeGui();
}

// Stops with false at the first missing widget. The click handlers are connected last, so a page
// that failed to build does not react to its buttons.
bool CDojoInfo_Info::Create(CQelPLGui* parent)
{
    if (!parent) {
        RWS_ASSERT(false, "CDojoInfo_Info::Create, Invalid parent point");
        return false;
    }
    m_pParent = parent;
    m_pOskaruPlayerButton = InfoComponent<gui::CButton>(parent, "btnOskaruPlayer");
    m_pNoticeButton = InfoComponent<gui::CButton>(parent, "btnNotice");
    if (!m_pOskaruPlayerButton || !m_pNoticeButton)
        return false;
    // ActiveTab shows and hides exactly what is in this list; a widget left out would not follow
    // the page when tabs change.
    m_vecComponents = {m_pOskaruPlayerButton, m_pNoticeButton};
    for (const auto& [name, key] : kInfoCaptions) {
        auto* caption = InfoComponent<gui::CStaticBox>(parent, name);
        if (!caption)
            return false;
        caption->SetText(DisplayText(key).c_str());
        m_vecComponents.push_back(caption);
    }
    // The two arrays run in parallel: the widget named valueNames[i] goes into *values[i], so a
    // new entry needs its partner at the same place in the other array.
    gui::CStaticBox** values[] = {&m_pDojoName,   &m_pDojoLevel,   &m_pDojoAreaName, &m_pGuildName,
                                  &m_pGuildPoint, &m_pPublicPeace, &m_pOskaruPlayer};
    const char* valueNames[] = {"stbDojoName",   "stbDojoLevel",   "stbDojoAreaName", "stbGuildName",
                                "stbGuildPoint", "stbPublicPeace", "stbOskaruPlayer"};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        *values[i] = InfoComponent<gui::CStaticBox>(parent, valueNames[i]);
        if (!*values[i])
            return false;
        m_vecComponents.push_back(*values[i]);
    }
    auto* noticeBar = InfoComponent<gui::CStaticBox>(parent, "stbNoticeBarStatic");
    m_pNoticeDay = InfoComponent<gui::CStaticBox>(parent, "stbNoticeDay");
    m_pNotice = InfoComponent<gui::COutputBox>(parent, "outputNotice");
    if (!noticeBar || !m_pNoticeDay || !m_pNotice)
        return false;
    noticeBar->SetText(DisplayText("DST_DOJO_INFO_GUILD_NOTICE").c_str());
    m_vecComponents.insert(m_vecComponents.end(), {noticeBar, m_pNoticeDay, m_pNotice});
    m_pOskaruPlayerButton->SetToolTip(DisplayText("DST_DOJO_INFO_SET_VIRMEL_SEED_PLAYER"));
    m_pNoticeButton->SetToolTip(DisplayText("DST_DOJO_INFO_GUILD_NOTICE"));
    m_pNotice->SetLineSpace(2);
    m_pNotice->SetMaxLine(7);

    // Without a surface manager the page is still created; only the pictures and the notice
    // frame's size are left unset.
    if (gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager()) {
        for (CSurfaceGui& bar : m_srfBar)
            bar.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfBar"));
        m_srfNoticeBackground.SetType(CWindowby3::WT_HORIZONTAL);
        m_srfNoticeBackground.SetSurface(0, surfaces->GetSurface("DojoInfo.srf", "srfGuildNoticeLeft"));
        m_srfNoticeBackground.SetSurface(1, surfaces->GetSurface("DojoInfo.srf", "srfGuildNoticeCenter"));
        m_srfNoticeBackground.SetSurface(2, surfaces->GetSurface("DojoInfo.srf", "srfGuildNoticeRight"));
        m_srfNoticeBackground.SetSize(290, 140);
    }
    // These are offsets inside the dialog. OnMove supplies the dialog's screen corner separately.
    m_srfBar[0].SetPositionfromParent(10, 63);
    m_srfBar[1].SetPositionfromParent(10, 300);
    m_srfNoticeBackground.SetPositionfromParent(15, 318);
    m_vecSlots.push_back(
        m_pOskaruPlayerButton->SigClicked().Connect(this, &CDojoInfo_Info::OnClicked_OskaruPlayerButton));
    m_vecSlots.push_back(m_pNoticeButton->SigClicked().Connect(this, &CDojoInfo_Info::OnClicked_NoticeButton));
    return true;
}

void CDojoInfo_Info::Clear()
{
    // The null tests let Clear run on a page whose Create stopped half way.
    for (gui::CStaticBox* box : {m_pDojoName, m_pDojoLevel, m_pDojoAreaName, m_pGuildName, m_pGuildPoint,
                                 m_pPublicPeace, m_pOskaruPlayer, m_pNoticeDay})
        if (box)
            box->Clear();
    if (m_pNotice)
        m_pNotice->Clear();
    // From here on, notices for a real dojo no longer match and are ignored until an index is set
    // again.
    m_uiDojoIndex = kNone;
    CloseNoticeGui();
}

void CDojoInfo_Info::ActiveTab(bool show)
{
    for (gui::CComponent* component : m_vecComponents)
        component->Show(show);
    // The editor is a window of its own and not in m_vecComponents, so it has to follow the tab
    // separately.
    if (m_pNoticeGui)
        m_pNoticeGui->Active(show);
}

void CDojoInfo_Info::OnMove(int, int)
{
    // The surfaces are not widgets and do not move with the dialog. The corner is read afresh,
    // which is why the old coordinates go unused.
    const CRectangle s = m_pParent->GetRoot()->GetScreenRect();
    for (CSurfaceGui& bar : m_srfBar)
        bar.SetPositionbyParent(s.left, s.top);
    m_srfNoticeBackground.SetPositionbyParent(s.left, s.top);
}

void CDojoInfo_Info::OnPaint()
{
    for (CSurfaceGui& bar : m_srfBar)
        bar.Render();
    m_srfNoticeBackground.Render(false);
}

void CDojoInfo_Info::SwitchDialog(bool open, unsigned int dojoIndex)
{
    // Opening only records the index. That lets the reply for this dojo pass the check in
    // HandleEvents, which then fills the boxes.
    if (open) {
        m_uiDojoIndex = dojoIndex;
        return;
    }
    Clear();
    // The seed question must not outlast the window it belongs to.
    if (CMsgBoxManager* boxes = CMsgBoxManager::GetInstance())
        boxes->DeleteMsgBox("DST_DOJO_ADD_VIRMEL_SEED");
}

// The pointer and the table record are checked before anything is written, so a null reply or an
// unknown index leaves the page as it was.
void CDojoInfo_Info::SetDojoInfo(const sVYR_DOJO_NPC_INFO* info)
{
    if (!info) {
        RWS_ASSERT(false, "Invalid pointer");
        return;
    }
    const auto* dojo = SLFindTableRecord<sDOJO_TBLDAT>(CTableContainer::TABLE_DOJO, info->dojoTblidx);
    if (!dojo) {
        RWS_ASSERT(false, "Not exist dojo table of index : " << info->dojoTblidx);
        return;
    }
    const std::wstring city = CityText(*dojo);
    const std::wstring guild = Wide(info->wszName.View());
    // An owned dojo is named after its guild, an unowned one after its city: guild "Foo" gives
    // "Foo" and the dojo word, an empty guild name puts the city there instead.
    m_pDojoName->SetText(((guild.empty() ? city : guild) + L" " + DisplayText("DST_DOJO")).c_str());
    if (info->byPeaceStatus < std::size(kPeace))
        m_pPublicPeace->SetText(DisplayText(kPeace[info->byPeaceStatus]).c_str());
    else
        RWS_ASSERT(false, "Invalid dojo peace status : " << static_cast<char>(info->byPeaceStatus));
    m_pDojoLevel->SetText(Pair(info->byLevel, kMaxLevel).c_str());
    m_pDojoAreaName->SetText(city.c_str());
    m_pGuildName->SetText(guild.c_str());
    // GuildRefresh writes the same box, so both must keep the order of current points first and
    // the highest figure second.
    m_pGuildPoint->SetText(Pair(info->dwGuildReputation, info->dwMaxGuildPointEver).c_str());
    m_pOskaruPlayer->SetText(Wide(info->wszSeedCharName.View()).c_str());
    const std::wstring notice = Wide(info->wszNotice.View());
    if (!notice.empty()) {
        m_pNoticeDay->SetText(Wide(info->wszNoticeCharName.View()).c_str());
        m_pNotice->AddText(notice.c_str());
    }
    // Later notices are matched against the dojo actually shown, so the index is taken from the
    // reply itself.
    m_uiDojoIndex = info->dojoTblidx;
}

void CDojoInfo_Info::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventDojoNotify) {
        const auto& e = *static_cast<const SQelEventDojoNotify*>(msg.pData);
        if (!InfoIsOpen() || e.uiParam != m_uiDojoIndex)
            return;
        // What pExData points to depends on the type: one byte for the level, a wide string for
        // the seed player and the notice's heading, the whole reply for the NPC info. The casts
        // check nothing, so each case must match its sender.
        switch (e.byDojoEventType) {
        case kLevel:
            if (e.pExData)
                m_pDojoLevel->SetText(Pair(*static_cast<const std::uint8_t*>(e.pExData), kMaxLevel).c_str());
            break;
        case kSeed:
            if (e.pExData)
                m_pOskaruPlayer->SetText(static_cast<const wchar_t*>(e.pExData));
            break;
        case kNotice:
            if (e.pExData)
                m_pNoticeDay->SetText(static_cast<const wchar_t*>(e.pExData));
            // Cleared even when no new text follows, so a notice without text leaves the box
            // empty.
            m_pNotice->Clear();
            if (e.pExData2)
                m_pNotice->AddText(static_cast<const wchar_t*>(e.pExData2));
            m_pNotice->FirstLine();
            break;
        case kInfoNpcInfo: SetDojoInfo(static_cast<const sVYR_DOJO_NPC_INFO*>(e.pExData)); break;
        case kInfoLost: Clear(); break;
        default: break;
        }
    } else if (msg.Id == g_EventNotifyGuild) {
        const int type = static_cast<const SQelEventNotifyGuild*>(msg.pData)->iType;
        // Only the type is checked here; GuildRefresh itself finds out whether the avatar's guild
        // owns the dojo.
        if (InfoIsOpen() && (type == kInfoGuildNameChanged || type == kMemberReputation))
            GuildRefresh();
    } else if (msg.Id == g_EventPostDialog) {
        if (static_cast<const SVyrEventDialog*>(msg.pData)->iType == kNoticeDone)
            CloseNoticeGui();
    }
}

void CDojoInfo_Info::GuildRefresh()
{
    // The dojo is looked up through the avatar's current target rather than m_uiDojoIndex, so the
    // NPC must be targeted when this runs.
    const sQelDojoInfo* dojo = Logic_GetDojoInfo(Logic_GetAvatarTargetHandle());
    if (!dojo) {
        RWS_ASSERT(false, "Invalid dojo info pointer");
        return;
    }
    CQelGuild* guild = Avatar_Guild();
    if (!guild || dojo->uiGuildId != guild->GetGuildID())
        return;
    // The master's entry is only a precondition; nothing read from it is shown.
    if (!guild->GetMemberbyKey(guild->GetMasterID())) {
        RWS_ASSERT(false, "Not exist guild member of charID : " << guild->GetMasterID());
        return;
    }
    m_pGuildName->SetText(guild->GetGuildName());
    m_pGuildPoint->SetText(Pair(guild->GetReputation(), guild->GetReputationEver()).c_str());
}

void CDojoInfo_Info::OnClicked_OskaruPlayerButton(gui::CComponent*)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    if (!avatar || !alarms)
        return;
    CQelGuild* guild = Avatar_Guild();
    // Both outcomes are message keys. The first is the one whose box SwitchDialog deletes on
    // closing.
    alarms->AlarmMessage(guild && guild->IsHaveGroup() ? "DST_DOJO_ADD_VIRMEL_SEED" : "DST_GUILD_NOT_JOIN");
}

void CDojoInfo_Info::OnClicked_NoticeButton(gui::CComponent*)
{
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    CQelGuild* guild = Avatar_Guild();
    if (!alarms)
        return;
    // Membership is tested before leadership, so a player without a guild is told that and not
    // that the function is reserved.
    if (!guild || !guild->IsHaveGroup()) {
        alarms->AlarmMessage("DST_GUILD_NOT_JOIN");
        return;
    }
    if (!Logic_I_am_GuildLeader()) {
        alarms->AlarmMessage("COMMUNITY_GUILD_FUNCTION_NOT_FOUND", 1);
        return;
    }
    // One editor at a time: a further click while it is open does nothing.
    if (m_pNoticeGui)
        return;
    // Kept in a local until it is fully set up, so a failed Create never leaves a half-made editor
    // in m_pNoticeGui.
    auto editor = std::make_unique<CGuildNoticeGui>("DojoNoticeGui");
    if (!editor->Create(CGuildNoticeGui::NOTICE_TYPE_DOJO)) {
        editor->Destroy();
        return;
    }
    const CRectangle at = m_pParent->GetPosition();
    // Centred across the parent: a parent 400 wide and an editor 300 wide give an offset of 50.
    editor->SetPosition(at.left + (m_pParent->GetWidth() - editor->GetWidth()) / 2, at.top + 128);
    if (auto* dialog = dynamic_cast<gui::CDialog*>(editor->GetRoot()))
        m_pParent->Link(dialog);
    CQelPLGuiManager::GetInstance()->AddGui(editor.get());
    editor->SetInputFocus();
    m_pNoticeGui = std::move(editor);
}

// Undoes the linking and registration made in OnClicked_NoticeButton. The GUI manager was given a
// raw pointer, so the editor has to be removed there before it is freed. Does nothing without an
// editor, which lets Clear and the destructor both call it.
void CDojoInfo_Info::CloseNoticeGui()
{
    if (!m_pNoticeGui)
        return;
    if (auto* dialog = dynamic_cast<gui::CDialog*>(m_pNoticeGui->GetRoot()); dialog && m_pParent)
        m_pParent->UnLink(dialog);
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveGui(m_pNoticeGui.get());
    m_pNoticeGui->Destroy();
    m_pNoticeGui.reset();
}
