/*
 * Runs the side dialog that shows both guilds of a dojo scramble with their members, seals,
 * points, charge gauges and emblems, plus the time left and a join button. Create binds the
 * components, places each guild in the upper or lower block by its team number, then links the
 * events. After that HandleEvents brings in the changes, while Update runs the balloons and the
 * battle clock. The scramble's data belongs to the avatar's dojo and is looked up again for every
 * use, so a missing avatar or scramble is an ordinary case here. Destroy undoes the links and
 * gives the emblem textures back.
 */
#include "VyrClient/Client/Main/ui/pvp/CScrambleStatusGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventId.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "presentation/character/QelPLEmblemFactor.h"
#include "presentation/character/QelPLEmblemMaker.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/lua/QelLuaState.h"
#include "shared/tables/DojoTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "sound/QelSoundEventGenerator.h"

#include <algorithm>
#include <cstring>

namespace scramblestatus_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr const char* kPage = "ScrambleStatus.srf";
// Value of byTeleportProposalIndex when no teleport offer is waiting. An answered offer is set
// back to it, and the join button's click does nothing while it stands.
constexpr std::uint8_t kNoProposal = 255;
// Values of byDojoEventType handled here. They decide how pExData is read: a seal change carries
// the seal's object id in its first four bytes, points carry the record that FillPoints unpacks.
constexpr std::uint8_t kSealOwnerChanged = 12, kPoints = 11;
constexpr int kGuildEmblemChanged = 18;
// The placed objects' names, the category the minimap and the world map name the seals from.
constexpr int kObjectNames = 11;
// The maker is asked for a 64 texture, but the emblem surface is sized to 45 by 45 in the dialog.
constexpr int kEmblemTexture = 64, kEmblemSide = 45;
constexpr unsigned int kConceptEnter = 1, kConceptLeave = 3, kConceptNone = 0;
// Values of the scramble's uiState. Any other state counts as neither getting ready nor fighting,
// so SetScrambleBGM stops both tracks for it.
constexpr std::uint8_t kStateReady = 5, kStateBattle = 6;
constexpr int kMusicPrestage = 28, kMusicStopPrestage = 29, kMusicBattle = 30, kMusicStopBattle = 31;

// Create links and Destroy unlinks by walking this one list, so the two can't drift apart. An
// event added here also needs its own branch in HandleEvents.
RWS::CEventId* const kLinked[] = {&g_EventDojoNotify,         &g_EventNotifyGuild, &g_EventChangeWorldConceptState,
                                  &g_EventTeleportConfirmRes, &g_EventEndterWorld, &g_EventDojoStateNotify};

// Where each element of a block stands from the dialog's corner: the upper block, then the lower.
struct BlockPlaces {
    // Each pair is x, then y. The initialisers below go by position, so the fields' order must
    // match theirs.
    int emblem[2], guild[2], peoplePanel[2], sealPanel[2], people[2], seals[2], gauge[2], point[2], back[2],
        gaugeBack[2], noEmblem[2];
};
// Indexed by team number, not by own or other side: team 0 stands in the upper block and team 1 in
// the lower. An avatar of team 1 therefore sees its own guild below, with the emblem at 8, 204.
constexpr BlockPlaces kBlocks[2] = {
    {{8, 34}, {59, 49}, {9, 81}, {9, 102}, {35, 82}, {35, 100}, {58, 108}, {88, 75}, {4, 31}, {58, 108}, {9, 35}},
    {{8, 204},
     {59, 221},
     {9, 251},
     {9, 272},
     {35, 250},
     {35, 270},
     {58, 278},
     {88, 245},
     {4, 201},
     {58, 278},
     {9, 205}},
};

// Null when there is no avatar yet, or when the avatar has no dojo.
CQelDojo* Dojo()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetDojo() : nullptr;
}

// Null when any link from avatar to dojo to scramble is missing, so callers test the result before
// using it.
sQelScrambleInfo* Scramble()
{
    CQelDojo* dojo = Dojo();
    return dojo ? dojo->GetScramble() : nullptr;
}

// Takes a named picture from the dialog's own page. The GUI manager and its surface manager must
// already exist, as neither is tested.
gui::CSurface Surface(const char* name)
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager()->GetSurface(kPage, name);
}

// Copies the bytes instead of casting the pointer, because a field inside an event's payload need
// not be aligned for a 32-bit read. The value is taken in the machine's own byte order.
std::uint32_t U32At(const std::uint8_t* at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, at, sizeof v);
    return v;
}

void Music(int event)
{
    CQelSoundEventGenerator::SendEventMusic(event);
}
} // namespace scramblestatus_detail

namespace ssd = scramblestatus_detail;

CScrambleStatusGui::CScrambleStatusGui(const char* name) : CQelPLGui(name) {}

CScrambleStatusGui::~CScrambleStatusGui() = default;

// True only while the scramble's play concept runs in the current world. The avatar can have a
// scramble and still be elsewhere, and this tells the two cases apart for the seals, the music and
// the join button.
bool CScrambleStatusGui::ScrambleActive()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->IsActivePlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
}

// Turns a side of the dialog into a team number. Any own team other than 0 counts as 1, so the
// result is always 0 or 1 and can index kBlocks. With own team 1, OWN gives 1 and OTHER gives 0.
int CScrambleStatusGui::TeamOf(eTeamSide side) const
{
    const int own = m_uiOwnTeam == 0 ? 0 : 1;
    return side == OWN ? own : 1 - own;
}

// Drops the fraction and shows zero for a negative time. Only the minutes are capped, at 99, to
// keep two digits: 125.9 seconds give 02:05, while 6075 seconds give 99:15.
std::wstring CScrambleStatusGui::TimerText(float secondsLeft)
{
    const auto s = secondsLeft > 0.0f ? static_cast<unsigned int>(secondsLeft) : 0u;
    wchar_t text[16];
    std::swprintf(text, std::size(text), L"%02u:%02u", std::min(s / 60, 99u), s % 60);
    return text;
}

// Returns 1 only when the whole dialog stands. A failure part way returns 0 and leaves what was
// already made; m_bUpdating and m_bLinked tell Destroy which of the later steps were reached.
int CScrambleStatusGui::Create()
{
    using namespace scramblestatus_detail;
    if (!CQelPLGui::Create("gui\\ScrambleStatus.rsr", "gui\\ScrambleStatus.srf", "gui\\ScrambleStatus.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    // The cast gives null both for a missing component and for one of another type, so the checks
    // further down catch a layout that doesn't fit the code.
    const auto box = [this](const char* name) { return dynamic_cast<gui::CStaticBox*>(GetComponent(name)); };
    const auto panel = [this](const std::string& name) { return dynamic_cast<gui::CPanel*>(GetComponent(name)); };
    m_pMinimize = dynamic_cast<gui::CButton*>(GetComponent("btnMinimize"));
    m_pJoin = dynamic_cast<gui::CButton*>(GetComponent("btnJoin"));
    m_pTitle = box("stbDialogName");
    m_pTimer = box("stbTimer");
    Side& own = m_aSide[OWN];
    Side& other = m_aSide[OTHER];
    own.pGuildName = box("stbMyTeam_GuildName");
    other.pGuildName = box("stbEnemyTeam_GuildName");
    own.pPeople = box("stbMyTeamPeopleCount");
    other.pPeople = box("stbEnemyTeamPeopleCount");
    own.pSealCount = box("stbMyTeamSealCount");
    other.pSealCount = box("stbEnemyTeamSealCount");
    own.pPoint = box("stbMyTeamPoint");
    other.pPoint = box("stbEnemyTeamPoint");
    own.pPeoplePanel = panel("pnlMyTeamPeopleCount");
    other.pPeoplePanel = panel("pnlEnemyTeamPeopleCount");
    own.pSealPanel = panel("pnlMyTeamSealCount");
    other.pSealPanel = panel("pnlEnemyTeamSealCount");
    own.pGauge = dynamic_cast<gui::CProgressBar*>(GetComponent("pgbMyTeamPointGause"));
    other.pGauge = dynamic_cast<gui::CProgressBar*>(GetComponent("pgbEnemyTeamPointGause"));
    // The number in the panel's name is the seal's index, which is also its place in the
    // scramble's mapSeal. The layout must hold panels 0 to kSeals - 1.
    for (int i = 0; i < kSeals; ++i)
        m_apSeal[static_cast<std::size_t>(i)] = panel("pnlOwnerSeal_" + std::to_string(i));
    if (!m_pRoot || !m_pMinimize || !m_pJoin || !m_pTitle || !m_pTimer ||
        std::any_of(m_apSeal.begin(), m_apSeal.end(), [](gui::CPanel* p) { return !p; }))
        return 0;
    // Later code uses these pointers without testing them again, so a side with any component
    // missing ends the creation here.
    for (const Side& side : m_aSide)
        if (!side.pGuildName || !side.pPeople || !side.pSealCount || !side.pPoint || !side.pPeoplePanel ||
            !side.pSealPanel || !side.pGauge)
            return 0;
    m_vecSlots.push_back(m_pMinimize->SigClicked().Connect(this, &CScrambleStatusGui::OnClicked_MinimizeButton));
    m_vecSlots.push_back(m_pJoin->SigClicked().Connect(this, &CScrambleStatusGui::OnClicked_JoinButton));

    m_srfStatusBack.SetSurface(Surface("srfStatusBackground"));
    // A fixed place, as the middle background belongs to neither team. The other surfaces get
    // theirs from the team's block in SetComponent_of_Team.
    m_srfStatusBack.SetPositionfromParent(6, 127);
    other.srfBack.SetSurface(Surface("srfEnemyTeamBackground"));
    other.srfGaugeBack.SetSurface(Surface("srfEnemyTeamPointGauseBack"));
    other.srfNoEmblem.SetSurface(Surface("srfNoEmblem"));
    own.srfBack.SetSurface(Surface("srfMyTeamBackground"));
    own.srfGaugeBack.SetSurface(Surface("srfMyTeamPointGauseBack"));
    own.srfNoEmblem.SetSurface(Surface("srfNoEmblem"));

    char font[] = "Default";
    m_pTitle->CreateFontStd(font, 110, 0);
    for (Side& side : m_aSide) {
        side.pGuildName->CreateFontStd(font, 110, 0);
        side.pPoint->CreateFontStd(font, 120, 0);
        side.pPeoplePanel->SetToolTip(DisplayText("DST_DOJO_SCRAMBLE_GUILD_MEMBER_COUNT"));
        side.pSealPanel->SetToolTip(DisplayText("DST_DOJO_SCRAMBLE_OWNER_SEAL_COUNT"));
    }
    m_pTitle->SetText(DisplayText("DST_DOJO_SCRAMBLE_TITLE").c_str());
    m_pJoin->SetText(DisplayText("DST_DOJO_SCRAMBLE_ENTER").c_str());

    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return 0;
    }
    sQelScrambleInfo* scramble = Scramble();
    if (!scramble) {
        RWS_ASSERT(false, "Not exist scmrable info");
        return 0;
    }
    // The dojo's table record supplies the charge goal for the gauges, so the dialog can't be made
    // without it.
    const auto* dojo = SLFindTableRecord<sDOJO_TBLDAT>(CTableContainer::TABLE_DOJO, scramble->uiScrambleDojo);
    if (!dojo) {
        RWS_ASSERT(false, "Not exist dojo table of index : " << scramble->uiScrambleDojo);
        return 0;
    }
    // Must be set before InitEmblem and SetComponent_of_Team, since both find their teams through
    // TeamOf.
    m_uiOwnTeam = scramble->uiAvatarTeam;
    for (Side& side : m_aSide) {
        // The goal is the gauge's full mark, so FillPoints can pass the raw charge as the
        // position. With a goal of 1000, a charge of 250 fills a quarter.
        side.pGauge->SetRange(0, static_cast<int>(dojo->dwCharge_Point_Goal));
        side.emblem.SetSize(ssd::kEmblemSide, ssd::kEmblemSide);
    }
    InitEmblem();
    CheckTeleportButton();
    SetScrambleBGM(static_cast<unsigned char>(scramble->uiState));
    m_pBalloons = std::make_unique<ScrambleBalloonHelper>();
    if (!m_pBalloons->Create())
        return 0;
    SetComponent_of_Team();
    // Departure [scramble-status-seals-at-creation]: made while the avatar already stands in the scramble's
    // world, the status reads the seals' owners at once, where the design waits for the next world entry and
    // shows every seal as nobody's until then.
    if (ScrambleActive())
        InitSealState();
    OnMove(0, 0);
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    m_bUpdating = true;
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CScrambleStatusGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CScrambleStatusGui::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CScrambleStatusGui::OnMouseLeave));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CScrambleStatusGui::OnPaint));
    // Linked last, when the components and sides that HandleEvents writes to are all in place.
    for (RWS::CEventId* id : kLinked)
        LinkMsg(*id, nullptr, kPriority);
    m_bLinked = true;
    // The dialog starts hidden, and Update does nothing until SwitchDialog shows it.
    Show(false);
    return 1;
}

// Stops both tracks whatever the state, so no scramble music outlives the dialog. The emblems are
// given back and the signal connections dropped before the components go. Clearing both flags
// keeps a second call from removing the update or the links twice.
void CScrambleStatusGui::Destroy()
{
    ssd::Music(ssd::kMusicStopPrestage);
    ssd::Music(ssd::kMusicStopBattle);
    if (m_pBalloons) {
        m_pBalloons->Destroy();
        m_pBalloons.reset();
    }
    for (Side& side : m_aSide)
        ReleaseEmblem(side);
    if (m_bUpdating)
        CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
    m_bUpdating = false;
    if (m_bLinked)
        for (RWS::CEventId* id : ssd::kLinked)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CScrambleStatusGui::Update(float elapsed)
{
    if (!IsShow())
        return;
    if (m_pBalloons)
        m_pBalloons->Update(elapsed);
    const sQelScrambleInfo* scramble = ssd::Scramble();
    // The clock runs only in battle. In other states the timer keeps the text it last had.
    if (scramble && scramble->uiState == ssd::kStateBattle)
        m_pTimer->SetText(TimerText(scramble->fTimeLeft).c_str());
}

// The info window is shared with other dialogs, so closing hides it only if this dialog was the
// one that asked for it. The hover is reset as well, so that the guild's name can appear again
// after reopening.
int CScrambleStatusGui::SwitchDialog(bool open)
{
    if (!open) {
        CInfoWndManager* info = CInfoWndManager::GetInstance();
        if (info && info->GetRequestGui() == kSideDialogId) {
            m_iHover = HOVER_NONE;
            info->ShowInfoWindow(false, CInfoWndManager::INFOWND_NOTSHOW, 0, 0, nullptr,
                                 CInfoWndManager::INFOWND_REQUEST_NONE);
        }
    }
    Show(open);
    return 1;
}

// Puts each side's components, surfaces and guild name into the block of its team. A team without
// a record keeps its old name but is still placed.
void CScrambleStatusGui::SetComponent_of_Team()
{
    CQelDojo* dojo = ssd::Dojo();
    for (int s = 0; s < 2; ++s) {
        Side& side = m_aSide[static_cast<std::size_t>(s)];
        const int team = TeamOf(static_cast<eTeamSide>(s));
        side.iBlock = team;
        if (const sQelScrambleTeam* record = dojo ? dojo->GetTeam(team) : nullptr) {
            side.wstrGuild = record->wszGuildName;
            side.pGuildName->SetText(side.wstrGuild.c_str());
        }
        const ssd::BlockPlaces& at = ssd::kBlocks[team];
        side.pGuildName->SetPosition(at.guild[0], at.guild[1]);
        side.pPeoplePanel->SetPosition(at.peoplePanel[0], at.peoplePanel[1]);
        side.pSealPanel->SetPosition(at.sealPanel[0], at.sealPanel[1]);
        side.pPeople->SetPosition(at.people[0], at.people[1]);
        side.pSealCount->SetPosition(at.seals[0], at.seals[1]);
        side.pGauge->SetPosition(at.gauge[0], at.gauge[1]);
        side.pPoint->SetPosition(at.point[0], at.point[1]);
        side.srfGaugeBack.SetPositionfromParent(at.gaugeBack[0], at.gaugeBack[1]);
        side.srfNoEmblem.SetPositionfromParent(at.noEmblem[0], at.noEmblem[1]);
        side.emblem.SetPositionfromParent(at.emblem[0], at.emblem[1]);
        // The backgrounds cross over: a block is drawn over the other side's art.
        Side& art = m_aSide[static_cast<std::size_t>(1 - s)];
        art.srfBack.SetPositionfromParent(at.back[0], at.back[1]);
    }
    // The offsets set above are relative to the dialog, so the surfaces need the dialog's screen
    // position applied again.
    PlaceSurfaces();
}

// Swaps the picture of one seal panel. An index of kSeals or more is refused, and an unknown team
// leaves the panel without a picture and its recorded name empty.
void CScrambleStatusGui::SetSealState(unsigned char index, eVYR_TEAM team)
{
    if (index >= kSeals) {
        RWS_ASSERT(false, "Invalid seal index : " << static_cast<int>(index));
        return;
    }
    gui::CPanel* seal = m_apSeal[index];
    // Read before the pictures change and set again at the end, so the swap leaves the panel where
    // it stood.
    const CRectangle at = seal->GetPosition();
    seal->ClearSurface();
    static constexpr const char* kNames[] = {"srfMyTeamSeal", "srfEnemyTeamSeal", "srfNoTeamSeal"};
    // The team's value is used directly as an index into kNames, so the names must keep the
    // enumerators' order: mine, enemy, none.
    if (team >= VYR_TEAM_MY && team <= VYR_TEAM_NONE) {
        seal->AddSurface(ssd::Surface(kNames[team]));
        m_aSealSurface[index] = kNames[team];
    } else {
        RWS_ASSERT(false, "Invalid VYR Team type");
        m_aSealSurface[index].clear();
    }
    seal->SetPosition(at);
}

// Repaints all the seals from the scramble's owners and names them in their tooltips. Called on
// entering the scramble's world, because the object table is picked by the active world's id.
// Without that table the owners are still shown, only the tooltips are left out.
void CScrambleStatusGui::InitSealState()
{
    const sQelScrambleInfo* scramble = ssd::Scramble();
    if (!scramble)
        return;
    CTableContainer* tables = API_GetTableContainer();
    const unsigned int worldId = Logic_GetActiveWorldTableId();
    CObjectTable* objects = tables ? tables->GetObjectTable(worldId) : nullptr;
    if (!objects)
        RWS_ASSERT(false, "Not exist obejct table of world ID : " << worldId);
    CTextAllTable* texts = objects ? tables->GetTextAllTable() : nullptr;
    CTextTable* names = texts ? texts->GetTextTable(ssd::kObjectNames) : nullptr;
    unsigned char index = 0;
    // The panel index is simply the position in this walk. HandleEvents finds a changed seal's
    // panel by the same position, so both must go through mapSeal in the same order.
    for (const auto& [object, seal] : scramble->mapSeal) {
        SetSealState(index, Logic_GetScrambleTeam(seal.byOwner));
        if (objects && index < kSeals) {
            if (const auto* record = static_cast<const sOBJECT_TBLDAT*>(objects->FindData(object))) {
                std::wstring name;
                if (names)
                    names->GetText(record->dwName, &name);
                m_apSeal[index]->SetToolTip(name);
            } else {
                RWS_ASSERT(false, "Not exist object table of index " << object);
            }
        }
        // Stops at 255 instead of wrapping to 0, which would paint a surplus seal over the first
        // panel.
        if (index < 255)
            ++index;
    }
    if (scramble->uiState == ssd::kStateReady) {
        if (CQelLuaState* lua = GetLuaState())
            lua->RunString("Dojo_prestage()");
        else
            RWS_ASSERT(false, "Not exist LuaState instance");
    }
    SetScrambleBGM(static_cast<unsigned char>(scramble->uiState));
}

// Inside the scramble there is nowhere left to go, so the question box is removed and the button
// disabled. Outside, a waiting offer enables the button, and without one it stays as it was.
void CScrambleStatusGui::CheckTeleportButton()
{
    if (ScrambleActive()) {
        if (CMsgBoxManager* boxes = CMsgBoxManager::GetInstance())
            boxes->DeleteMsgBox("DST_DOJO_SCRAMBLE_ASK_TELEPORT");
        m_pJoin->ClickEnable(false);
        return;
    }
    const sQelScrambleInfo* scramble = ssd::Scramble();
    if (!scramble) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return;
    }
    if (scramble->byTeleportProposalIndex != ssd::kNoProposal)
        m_pJoin->ClickEnable(true);
}

// Battle and prestage music start only while the avatar is in the scramble's world, but the stop
// for any other state is sent wherever the avatar is.
void CScrambleStatusGui::SetScrambleBGM(unsigned char state)
{
    if (state == ssd::kStateBattle) {
        if (ScrambleActive())
            ssd::Music(ssd::kMusicBattle);
    } else if (state == ssd::kStateReady) {
        if (ScrambleActive())
            ssd::Music(ssd::kMusicPrestage);
    } else {
        ssd::Music(ssd::kMusicStopPrestage);
        ssd::Music(ssd::kMusicStopBattle);
    }
}

// Unpacks the points record: members at bytes 4 and 5, seals at 6 and 7, points from 8 and charge
// from 16, the last two as 32-bit values. It reads up to byte 23, so the record must hold at least
// 24 bytes.
void CScrambleStatusGui::FillPoints(const std::uint8_t* record)
{
    // Each pair holds team 1's value first.
    for (int s = 0; s < 2; ++s) {
        Side& side = m_aSide[static_cast<std::size_t>(s)];
        const int team = TeamOf(static_cast<eTeamSide>(s));
        // Picks the half of each pair. Team 1 reads bytes 4, 6, 8 and 16; team 0 reads 5, 7, 12
        // and 20.
        const int first = team == 1 ? 0 : 1;
        const int members = record[4 + first];
        const int seals = record[6 + first];
        const std::uint32_t points = ssd::U32At(record + 8 + 4 * first);
        const std::uint32_t charge = ssd::U32At(record + 16 + 4 * first);
        wchar_t text[32];
        std::swprintf(text, std::size(text), L"%d / %d", members, kMembersShown);
        side.pPeople->SetText(text);
        side.pSealCount->SetText(seals);
        std::swprintf(text, std::size(text), L"%u", charge);
        side.pGauge->SetToolTip(std::wstring(text));
        side.pGauge->SetPos(static_cast<int>(charge));
        side.pPoint->SetText(points);
    }
}

// Loads both emblems from the teams' six stored bytes. SetEmblem counts by side, 0 for own, while
// GetTeam takes the team number, hence the two conversions.
void CScrambleStatusGui::InitEmblem()
{
    CQelDojo* dojo = ssd::Dojo();
    if (!dojo) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return;
    }
    for (int s = 0; s < 2; ++s)
        if (const sQelScrambleTeam* record = dojo->GetTeam(TeamOf(static_cast<eTeamSide>(s)))) {
            const sEmblemFactor factor{record->abyEmblem[0], record->abyEmblem[1], record->abyEmblem[2],
                                       record->abyEmblem[3], record->abyEmblem[4], record->abyEmblem[5]};
            SetEmblem(s == OWN ? 0 : 1, &factor);
        }
}

// Only a texture that came from the emblem maker goes back to it; one the surface created itself
// is left to the surface. The surface then lets go of its texture in either case, which makes a
// repeated call harmless.
void CScrambleStatusGui::ReleaseEmblem(Side& side)
{
    RwTexture* texture = side.emblem.GetTexture();
    if (texture && !side.emblem.IsSelfCreatedTexture())
        if (CQelPLEmblemMaker* maker = CQelPLEmblemMaker::GetInstance())
            maker->DestoyEmblem(texture);
    side.emblem.UnsetTexture();
}

// The old texture is given back first, so a changed emblem doesn't leave the previous one behind.
// If no new one is made, the surface stays without a texture and OnPaint falls back to the empty
// emblem.
void CScrambleStatusGui::SetEmblem(int which, const sEmblemFactor* factor)
{
    if (!factor)
        return;
    Side& side = m_aSide[which == 0 ? OWN : OTHER];
    ReleaseEmblem(side);
    // The maker gives no texture for an emblem without parts: the empty emblem is drawn instead.
    CQelPLEmblemMaker* maker = CQelPLEmblemMaker::GetInstance();
    if (RwTexture* texture = maker ? maker->CreateEmblem(factor, ssd::kEmblemTexture, nullptr) : nullptr)
        side.emblem.SetTexture(texture);
}

void CScrambleStatusGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace scramblestatus_detail;
    if (msg.Id == g_EventDojoNotify.GetRegisteredMsgs()) {
        const auto* notify = static_cast<const SQelEventDojoNotify*>(msg.pData);
        sQelScrambleInfo* scramble = Scramble();
        if (!notify || !scramble)
            return;
        if (notify->byDojoEventType == kSealOwnerChanged) {
            // Seal changes of another dojo are ignored.
            if (notify->uiParam != scramble->uiScrambleDojo || !notify->pExData)
                return;
            const auto found = scramble->mapSeal.find(U32At(static_cast<const std::uint8_t*>(notify->pExData)));
            if (found == scramble->mapSeal.end())
                return;
            // The third entry of mapSeal gives index 2, which is the panel pnlOwnerSeal_2.
            const auto index = std::distance(scramble->mapSeal.begin(), found);
            // The owner comes from the scramble's own data, not from the event, so that data must
            // already hold the new owner when the event arrives.
            SetSealState(static_cast<unsigned char>(std::min<long>(index, 255)),
                         Logic_GetScrambleTeam(found->second.byOwner));
        } else if (notify->byDojoEventType == kPoints && notify->pExData) {
            FillPoints(static_cast<const std::uint8_t*>(notify->pExData));
        }
    } else if (msg.Id == g_EventNotifyGuild.GetRegisteredMsgs()) {
        const auto* notify = static_cast<const SQelEventNotifyGuild*>(msg.pData);
        CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
        if (!notify || notify->iType != kGuildEmblemChanged || !avatar || !Scramble())
            return;
        sEmblemFactor factor{255, 255, 255, 0, 0, 0};
        // Only the offence's own emblem follows the change.
        if (Logic_GetEmblemFactor(&factor, avatar) && Scramble()->uiAvatarTeam == 0)
            SetEmblem(0, &factor);
    } else if (msg.Id == g_EventChangeWorldConceptState.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        if (!p || static_cast<unsigned int>(p->eWorldConcept) != WORLD_PLAY_DOJO_SCRAMBLE)
            return;
        CheckTeleportButton();
        // Entering shows the seals; leaving or no state hides them. Other states leave their
        // visibility alone.
        if (p->uiState == kConceptEnter || p->uiState == kConceptLeave || p->uiState == kConceptNone)
            for (gui::CPanel* seal : m_apSeal)
                seal->Show(p->uiState == kConceptEnter);
    } else if (msg.Id == g_EventTeleportConfirmRes.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SVyrEventTeleportConfirmRes*>(msg.pData);
        sQelScrambleInfo* scramble = Scramble();
        if (!scramble) {
            RWS_ASSERT(false, "Not exist avatar instance");
            return;
        }
        // Only the answer to the offer still held clears it. A late answer to an earlier offer
        // doesn't wipe out a newer one.
        if (p && scramble->byTeleportProposalIndex == p->byValue)
            scramble->byTeleportProposalIndex = kNoProposal;
    } else if (msg.Id == g_EventEndterWorld.GetRegisteredMsgs()) {
        if (ScrambleActive())
            InitSealState();
    } else if (msg.Id == g_EventDojoStateNotify.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SQelEventDojoMessageNotify*>(msg.pData);
        const sQelScrambleInfo* scramble = Scramble();
        // Music follows only the scramble's own dojo, not others whose state is announced.
        if (p && scramble && p->uiDojoTableIndex == scramble->uiScrambleDojo)
            SetScrambleBGM(p->byDojoState);
    }
}

// The surfaces aren't components and don't follow the dialog by themselves. This must run after
// each move of the dialog and each change of their offsets.
void CScrambleStatusGui::PlaceSurfaces()
{
    const CRectangle at = m_pRoot->GetScreenRect();
    m_srfStatusBack.SetPositionbyParent(at.left, at.top);
    for (Side& side : m_aSide) {
        side.srfBack.SetPositionbyParent(at.left, at.top);
        side.srfGaugeBack.SetPositionbyParent(at.left, at.top);
        side.srfNoEmblem.SetPositionbyParent(at.left, at.top);
        side.emblem.SetPositionbyParent(at.left, at.top);
    }
}

void CScrambleStatusGui::OnMove(int, int)
{
    PlaceSurfaces();
}

// Shows a guild's name while the mouse is over its emblem. The mouse position is relative to the
// dialog and the surfaces stand in screen coordinates, so the dialog's corner is added first.
void CScrambleStatusGui::OnMouseMove(int, int x, int y)
{
    const CRectangle origin = m_pRoot->GetScreenRect();
    const int ax = x + origin.left, ay = y + origin.top;
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    for (int s = 0; s < 2; ++s) {
        Side& side = m_aSide[static_cast<std::size_t>(s)];
        // The empty emblem's rectangle serves as the hit area even when a real emblem is drawn, as
        // it is placed for both sides in any case.
        if (!side.srfNoEmblem.PtInRect(ax, ay))
            continue;
        const int hover = s == OWN ? HOVER_OWN : HOVER_OTHER;
        // The window is requested only when the hover changes, not on each mouse move. Passing
        // this dialog's id lets SwitchDialog recognise the window as its own later.
        if (m_iHover != hover && info) {
            const CRectangle& r = side.srfNoEmblem.GetRect();
            info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, r.left, r.top, side.wstrGuild.data(),
                                 kSideDialogId);
        }
        m_iHover = hover;
        return;
    }
    OnMouseLeave(nullptr);
}

void CScrambleStatusGui::OnMouseLeave(gui::CComponent*)
{
    m_iHover = HOVER_NONE;
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(false, CInfoWndManager::INFOWND_NOTSHOW, 0, 0, nullptr,
                             CInfoWndManager::INFOWND_REQUEST_NONE);
}

// What is drawn later covers what came before, so the emblems come last, above the backgrounds.
void CScrambleStatusGui::OnPaint()
{
    m_aSide[OTHER].srfBack.Render();
    m_aSide[OTHER].srfGaugeBack.Render();
    m_srfStatusBack.Render();
    m_aSide[OWN].srfBack.Render();
    m_aSide[OWN].srfGaugeBack.Render();
    for (Side* side : {&m_aSide[OTHER], &m_aSide[OWN]}) {
        if (side->emblem.GetTexture())
            side->emblem.Render();
        else
            side->srfNoEmblem.Render();
    }
}

// Hides nothing itself; it only sends a side dialog event with this dialog's id.
void CScrambleStatusGui::OnClicked_MinimizeButton(gui::CComponent*)
{
    CVyrEventGenerator::SideDialogEvent(2, kSideDialogId, 10, 0);
}

// With an offer waiting, this only raises the teleport question. CheckTeleportButton removes the
// box of the same name once the avatar is in the scramble.
void CScrambleStatusGui::OnClicked_JoinButton(gui::CComponent*)
{
    const sQelScrambleInfo* scramble = ssd::Scramble();
    if (!scramble) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return;
    }
    if (scramble->byTeleportProposalIndex == ssd::kNoProposal)
        return;
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage("DST_DOJO_SCRAMBLE_ASK_TELEPORT");
}
