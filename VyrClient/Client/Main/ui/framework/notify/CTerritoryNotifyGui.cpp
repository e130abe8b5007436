// The territory notice is on the update list only from a notice to the end of its fade.
#include "VyrClient/Client/Main/ui/framework/notify/CTerritoryNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/VyrNoticeFade.h"

#include <SDL3/SDL_log.h>
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CScreenRoom.h"
#include "VyrClient/Client/Main/ui/framework/CVYRUIConfig.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CMDStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/MapNameTextTable.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/text/VyrTextFormat.h"

namespace cterritorynotify_detail {

// Announces a newly entered zone or a fallen boss in a banner that fades in and out. HandleEvents
// passes map name changes to OnMapName and character states to OnServerState; both fill the text
// box and end in Start, which shows the banner and puts it on the update list. From then on Update
// runs the fade through m_pfnUpdate and Advance, until the end of the fade hides the banner and
// takes it off the list. PositionAlign is run again on each update and paint, so that the banner
// keeps clear of name plates and window texts that move.
constexpr unsigned int kZoneColour = 0xFFEEB4;
constexpr unsigned int kBossColour = 0x7C6AF3;
constexpr unsigned int kCentred = 8;
constexpr std::uint32_t kMonsterClass = 4;
constexpr std::uint8_t kBossGrade = 4;
constexpr int kMonsterTexts = 5;
constexpr size_t kMaxText = 256;

// Null when there is no table container yet; both users test the result before they go on.
CTextAllTable* Texts()
{
    CTableContainer* tables = API_GetTableContainer();
    return tables ? tables->GetTextAllTable() : nullptr;
}

// The name of a boss monster the object stands for, or empty.
std::wstring BossName(CQelSob* sob)
{
    // The class ID is tested before the cast, and a null object simply gives a null attribute.
    // That null carries through the lookups below and ends in the empty name.
    auto* attr =
        sob && sob->GetClassID() == kMonsterClass ? dynamic_cast<CQelSobMonsterAttr*>(sob->GetSobAttr()) : nullptr;
    CTableContainer* tables = API_GetTableContainer();
    CMobTable* mobs = tables ? tables->GetMobTable() : nullptr;
    const auto* record = attr && mobs ? static_cast<const sMOB_TBLDAT*>(mobs->FindData(attr->GetMobTblIdx())) : nullptr;
    if (!record || record->byGrade != kBossGrade)
        return {};
    CTextAllTable* all = Texts();
    CTextTable* names = all ? all->GetTextTable(kMonsterTexts) : nullptr;
    std::wstring name;
    // A missing text also gives the empty name, which OnServerState takes as a reason to show
    // nothing.
    if (!names || !names->GetText(record->Name, &name))
        return {};
    return name;
}

} // namespace cterritorynotify_detail

CTerritoryNotifyGui::CTerritoryNotifyGui(const char* name) : CQelPLGui(name) {}

CTerritoryNotifyGui::~CTerritoryNotifyGui() = default;

int CTerritoryNotifyGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\TerritoryNotify.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pText = dynamic_cast<gui::CMDStaticBox*>(GetComponent("mdbText"));
    if (!m_pRoot || !m_pText)
        return 0;
    m_pRoot->SetPriority(50000);
    // Registered by its root component, so Destroy has to unregister it while m_pRoot still points
    // to that component.
    CScreenRoom::Register(m_pRoot, CScreenRoom::RANK_TERRITORY);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CTerritoryNotifyGui::OnPaint);
    Show(false);
    LinkMsg(NPEI_IS_MAPNAME_CHANGE, nullptr, 0x8000);
    LinkMsg(g_EventSobServerUpdateState, nullptr, 0x8000);
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

void CTerritoryNotifyGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(NPEI_IS_MAPNAME_CHANGE);
        UnLinkMsg(g_EventSobServerUpdateState);
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    CScreenRoom::Unregister(m_pRoot);
    m_slotPaint = gui::CSlot();
    DestroyComponents();
    m_pText = nullptr;
    CQelPLGui::Destroy();
}

// Each call starts again from the configured height and then applies a fresh shift, so shifts from
// earlier frames do not add up. The banner must be visible for the second half to run.
void CTerritoryNotifyGui::PositionAlign(int iWidth, int iHeight)
{
    Vyr_PlaceNotice(*this, iWidth, iHeight, Vyr_NoticeRate(&SUIConfigNotify::fTerritoryNotify_YPosRate));
    if (!m_pRoot || !m_pRoot->IsVisible())
        return;
    // Departure [banner-above-name-plates]: the banner stands at its height on the screen only while no
    // name plate lies under it; over a plate it rises above the plates it would meet (and stays clear of
    // the open windows' texts, out of view while they leave it none), so the avatar's name is never drawn
    // under the zone's.
    std::vector<CRectangle> own;
    std::vector<CRectangle> taken = CScreenRoom::Taken(m_pRoot, CScreenRoom::RANK_TERRITORY, true, &own);
    if (own.empty())
        return;
    // The banner is treated as a single rectangle around everything it draws.
    const CRectangle wanted = CScreenRoom::Union(own);
    for (const CRectangle& plate : CScreenRoom::NamePlates(iWidth, iHeight)) {
        // The plate is widened by the gap on all sides for this test, so a banner that would
        // merely come too close counts as meeting it. With a 768-pixel screen, a 60-pixel banner
        // and a plate whose top is at 300, the blocked area then runs from 300 down to 828, which
        // leaves no place below the plate.
        const CRectangle near(plate.left - CScreenRoom::kGap, plate.top - CScreenRoom::kGap,
                              plate.right + CScreenRoom::kGap, plate.bottom + CScreenRoom::kGap);
        // The plate and the screen below it: only a place above it is clear.
        if (CScreenRoom::Meet(wanted, near))
            taken.emplace_back(plate.left, plate.top, plate.right, iHeight + wanted.GetHeight());
        else
            taken.push_back(plate);
    }
    const CRectangle at = GetPosition();
    CPos shift;
    // The shift is relative to where the banner stands now, and only its vertical part is used, so
    // the banner stays centred.
    if (CScreenRoom::Clear(wanted, taken, CRectangle(0, 0, iWidth, iHeight), true, shift))
        SetPosition(at.left, at.top + shift.y);
    else
        SetPosition(at.left, iHeight); // below the screen's foot while the open windows leave it no room
}

void CTerritoryNotifyGui::OnPaint()
{
    PositionAlign(Vyr_ClientWidth(), Vyr_ClientHeight());
}

void CTerritoryNotifyGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == NPEI_IS_MAPNAME_CHANGE) {
        OnMapName(*static_cast<const unsigned int*>(msg.pData));
    } else if (msg.Id == g_EventSobServerUpdateState) {
        const auto* p = static_cast<const SQelEventSobServerUpdateState*>(msg.pData);
        if (p->pState)
            OnServerState(p->hSerialId, p->pState->sCharStateBase.byStateID);
    } else if (msg.Id == g_EventResize) {
        const auto* p = static_cast<const SQelPLEventResize*>(msg.pData);
        PositionAlign(p->iWidth, p->iHeight);
    }
}

void CTerritoryNotifyGui::OnMapName(unsigned int textId)
{
    using namespace cterritorynotify_detail;
    CTextAllTable* all = Texts();
    CMapNameTextTable* maps = all ? all->GetMapNameTbl() : nullptr;
    if (!maps || !m_pText)
        return;
    std::wstring zone, sector;
    bool hasSector = false;
    // Known map names are compared with the last ones announced, and an unchanged zone and sector
    // raise no new notice. An ID without a record falls back to its plain text; that path skips
    // the comparison and leaves the remembered names alone.
    if (maps->FindData(textId)) {
        const bool hasZone = maps->GetZoneName(textId, &zone);
        hasSector = maps->GetSectorName(textId, &sector);
        if (!hasZone || (zone == m_wstrZone && sector == m_wstrSector))
            return;
        m_wstrZone = zone;
        m_wstrSector = sector;
    } else {
        zone = maps->GetText(textId);
    }
    m_pText->SetAlpha(0, 1);
    m_pText->Clear();
    m_pText->SetItem(zone.c_str(), "ZoneName", 0, kCentred, kZoneColour, 0, 2, 1, 0, 0);
    // The sector is a second item under the zone name and is left out when the table has none for
    // this ID.
    if (hasSector)
        m_pText->SetItem(sector.c_str(), "SectorName", 1, kCentred, kZoneColour, 0, 2, 1, 0, 0);
    Start("System\\SYSTEM_NOTICE_TERRAIN.wav");
}

void CTerritoryNotifyGui::OnServerState(unsigned int serial, unsigned char stateId)
{
    using namespace cterritorynotify_detail;
    // Every state change of a character comes through here; only the fainting state can mean a
    // fallen boss.
    if (stateId != CHARSTATE_FAINTING || !m_pText)
        return;
    CQelSob* sob = CQelSobManager::Find(serial);
    if (!sob) {
        RWS_ASSERT(false, "CTerritoryNotifyGui::HandleEvents, Not exist sob object of handle : " << serial);
        return;
    }
    const std::wstring name = BossName(sob);
    if (name.empty())
        return;
    // The name is an argument, never part of the format.
    std::wstring text;
    const SVyrFormatArg args[] = {SVyrFormatArg(name.c_str())};
    VyrFormatText(CDisplayStringManager::GetInstance()->GetString("DST_FINISHED_MONSTER"), args, text,
                  SVyrFormatOptions{kMaxText});
    // The jingle is played here, so Start is given no sound of its own.
    Logic_PlayGUISound("BGM\\JINGLE_BOSS_DOWN.ogg");
    m_pText->SetAlpha(0, 1);
    m_pText->Clear();
    m_pText->SetItem(text.c_str(), "text", 0, kCentred, kBossColour, 0, 1, 1, 0, 0);
    Start(nullptr);
}

// Expects the text box to be filled already. A notice that comes during a fade starts it over,
// since clock, state and step are all reset.
void CTerritoryNotifyGui::Start(const char* sound)
{
    m_pText->DrawItem();
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    // The banner has to be shown before PositionAlign at the end, which stops early for a root
    // that is not visible.
    Show(true);
    SDL_Log("VYR territory notice");
    m_fElapsed = 0.0f;
    m_eState = NOTICE_STATE_FADE_IN;
    m_pfnUpdate = &CTerritoryNotifyGui::Update_FadeIn;
    if (sound)
        Logic_PlayGUISound(sound);
    // The dialog takes the size of the text box first, because the placement that follows works
    // from the dialog's own size.
    SetPosition(CRectangle(0, 0, m_pText->GetWidth(), m_pText->GetHeight()));
    PositionAlign(Vyr_ClientWidth(), Vyr_ClientHeight());
}

void CTerritoryNotifyGui::Update(float fElapsed)
{
    m_fElapsed += fElapsed;
    (this->*m_pfnUpdate)();
    // The plates move with the characters and the camera.
    PositionAlign(Vyr_ClientWidth(), Vyr_ClientHeight());
}

void CTerritoryNotifyGui::Advance()
{
    const bool ended = Vyr_NoticeFadeText(m_eState, m_fElapsed, m_pText);
    static constexpr void (CTerritoryNotifyGui::*kSteps[])() = {
        &CTerritoryNotifyGui::Update_None, &CTerritoryNotifyGui::Update_FadeIn, &CTerritoryNotifyGui::Update_Show,
        &CTerritoryNotifyGui::Update_FadeOut};
    // The state is the index, so kSteps must stay in the order of the state values.
    m_pfnUpdate = kSteps[m_eState];
    // After this the banner is hidden, so the PositionAlign that Update still makes in this frame
    // leaves the plates alone.
    if (ended) {
        Show(false);
        CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
        SDL_Log("VYR territory notice: none");
    }
}
