// The world map's moving marks besides the avatar and its party: the buses on
// their lines, and a dojo scramble's players and seals with the switches that
// show either side on the map and in the minimap.
#include "VyrClient/Client/Main/ui/options/CWorldMapGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/hud/MinimapInfo.h"
#include "VyrClient/Client/Main/ui/hud/ScrambleSealName.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMUtil.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptScramble.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/NPCTable.h"

#include <SDL3/SDL_log.h>

#include <array>

namespace cworldmaplive_detail {

using namespace vyr_worldmap;

// Group ids in the simulation's object manager: UpdateCampPeople walks the first,
// UpdateBusPosition the second.
constexpr std::uint32_t kPlayerClass = 2, kNpcClass = 3;
constexpr std::uint8_t kBusJob = 34;
constexpr int kSealState = 8, kSealShift = 12;
constexpr int kRiderTip = 3, kSealTip = 0;
// The minimap's map messages: show and hide the own side, then the other guild.
constexpr int kShowOurs = 5, kHideOurs = 6, kShowOthers = 7, kHideOthers = 8;

// Without a concept manager this answers false, so OnDojoNotify drops its notices instead of
// making marks for a scramble that is not running.
bool ScrambleActive()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->IsActivePlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
}

// Null when the object manager is absent, and GetSobGroup's answer is passed on untested, so
// callers check the result before walking it.
CQelSobGroup* Group(std::uint32_t classId)
{
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    return sobs ? sobs->GetSobGroup(static_cast<int>(classId)) : nullptr;
}

// The bus serial of each party member in party order, five at most.
std::array<std::uint32_t, 5> BusRiders(CQelSobAvatar* avatar)
{
    // Places beyond the party's size keep kNone. A party of two fills riders[0] and riders[1], and
    // the other three entries match no real bus serial.
    std::array<std::uint32_t, 5> riders;
    riders.fill(kNone);
    CQelParty* party = avatar ? avatar->GetParty() : nullptr;
    if (!party)
        return riders;
    std::size_t i = 0;
    // The second condition keeps the write inside the array; a sixth member would be left out.
    for (auto it = party->Begin(); it != party->End() && i < riders.size(); ++it)
        riders[i++] = static_cast<const sPartyMember*>(it->get())->hBusHandle;
    return riders;
}

} // namespace cworldmaplive_detail

using namespace cworldmaplive_detail;

// The ride data is read only once the avatar's state says it is on a bus. Every other case yields
// kNone, which PaintBuses can compare with a serial without a separate test.
std::uint32_t CWorldMapGui::AvatarBus() const
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || !FSMUtil_IsOnBus(avatar->GetCurrentState()))
        return kNone;
    const CQelBeCharData* data = avatar->GetBehaviorData();
    return data ? data->sCtrlStuff.uExtra.sRide.hTargetSerialId : kNone;
}

// The stored buses are no sign that they show: UpdateBusPosition also fills m_mapBus in mode 4 and
// whatever the button says. AddLiveTips asks here first, so a bus that is not drawn gives no tip.
bool CWorldMapGui::BusesDrawn() const
{
    return m_Nav.mode == 1 && m_pBusRoute && m_pBusRoute->IsDown();
}

void CWorldMapGui::UpdateBusPosition()
{
    // Cleared ahead of the early returns, so a change to another map or the loss of the avatar
    // leaves no old marks behind.
    m_mapBus.clear();
    if ((m_Nav.mode != 1 && m_Nav.mode != 4) || m_Nav.world != m_uiBusMapWorld || m_Nav.zone != m_uiBusMapZone)
        return;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const CQelOtherParam* param = avatar ? avatar->GetOtherParam() : nullptr;
    if (!param)
        return;
    const SMapFrame frame{m_Origin, m_fStandardX, m_fStandardZ, m_fScale};
    // First pass: buses present as objects, placed by their own position and heading. It must run
    // before the route pass, which fills in only the serials still missing.
    if (CQelSobGroup* npcs = Group(kNpcClass))
        for (auto& [serial, sob] : npcs->GetObjects()) {
            auto* attr = sob ? dynamic_cast<CQelSobNpcAttr*>(sob->GetSobAttr()) : nullptr;
            const sNPC_TBLDAT* record = attr ? attr->GetNpcTbl() : nullptr;
            if (!record) {
                RWS_ASSERT(false, "Not exist NPC sob object");
                continue;
            }
            // The route lookup is by the object's serial and is made only for NPCs of the bus job.
            // A bus without a route entry is left out, because its kind comes from the route.
            const sBusRoute* route = record->byJob == kBusJob ? param->GetBusRoute(serial) : nullptr;
            if (!route)
                continue;
            // A heading of x = 1, z = 0 gives an angle of 90 degrees, and BusDirection turns that
            // into 6.
            const RwV3d at = sob->GetPosition(), way = sob->GetDirection();
            m_mapBus[serial] = {ToMap(frame, at.x, at.z), serial, static_cast<std::uint32_t>(route->eBusType),
                                BusDirection(HeadingAngle(way.x, way.z))};
        }
    // A bus out of sight stands where the server last told it was.
    for (auto it = param->GetBusRouteBegin(); it != param->GetBusRouteEnd(); ++it) {
        const sBusRoute& route = it->second;
        // Keeps the live position found above; the stored route position may be older. Both passes
        // key the map by the bus serial, so a bus gets one mark.
        if (m_mapBus.count(route.hBus))
            continue;
        m_mapBus[route.hBus] = {ToMap(frame, route.vPos.x, route.vPos.z), route.hBus,
                                static_cast<std::uint32_t>(route.eBusType),
                                BusDirection(HeadingAngle(route.vDir.x, route.vDir.z))};
    }
    // Said when the count changes, so a script can wait for the buses the server sent.
    if (m_mapBus.size() != m_uiBusesSaid) {
        m_uiBusesSaid = m_mapBus.size();
        SDL_Log("VYR map: %u buses", static_cast<unsigned>(m_uiBusesSaid));
    }
}

// The stored positions are dialog coordinates, so the root's screen corner is added at painting. A
// bus at x = 300 in a dialog whose left edge is at 50 is drawn around 350.
void CWorldMapGui::PaintBuses()
{
    if (!m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    const auto riders = BusRiders(CQelSLGlobal::FindAvatar());
    const std::uint32_t ridden = AvatarBus();
    for (const auto& [serial, bus] : m_mapBus) {
        // Both values go into the surface index, so an unknown bus type is skipped before m_surBus
        // is read.
        if (bus.kind > 2 || bus.direction > 7)
            continue;
        // True for the avatar's own bus and for one that carries any of the party members
        // BusRiders returned; it selects the second icon variant.
        const bool carriesUs = serial == ridden || std::find(riders.begin(), riders.end(), serial) != riders.end();
        // Buses of the same kind, direction and variant share one surface, so each must be
        // positioned and rendered before the next one moves it.
        CSurfaceGui& icon = m_surBus[static_cast<std::size_t>(BusIcon(bus.kind, carriesUs ? 1 : 0, bus.direction))];
        icon.SetCenterPosition(screen.left + bus.pos.x, screen.top + bus.pos.y);
        icon.Render(carriesUs);
    }
}

// Rebuilds the players' marks and also places the seals. OnDojoNotify stores only a seal's world
// coordinates, so a new seal has no map position until this has run.
void CWorldMapGui::UpdateCampPeople(CQelSobAvatar* avatar)
{
    m_listCampPeople.clear();
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    if (!avatar || !concepts || !concepts->GetWorldConceptController(WORLD_PLAY_DOJO_SCRAMBLE))
        return;
    const SMapFrame frame{m_Origin, m_fStandardX, m_fStandardZ, m_fScale};
    if (m_bScramble)
        for (auto& [index, seal] : m_mapSeal) {
            seal->pos = ToMap(frame, seal->fX, seal->fZ);
            seal->bShow = InVisibleArea(m_Origin, seal->pos) ? 1 : 0;
        }
    CQelSobGroup* players = Group(kPlayerClass);
    if (!players)
        return;
    const wchar_t* ownGuild = avatar->GetGuild() ? avatar->GetGuild()->GetGuildName() : L"";
    std::vector<SScramblePlayer> seen;
    // Filled in step with seen, so one index serves both. A test that skips a player has to come
    // before both pushes, or the names shift onto the wrong marks. The vector holds bare pointers,
    // not copies of the text.
    std::vector<const wchar_t*> names;
    for (auto& [serial, sob] : players->GetObjects()) {
        auto* player = dynamic_cast<CQelSobPlayer*>(sob);
        if (!player)
            continue;
        const RwV3d at = player->GetPosition();
        seen.push_back({at.x, at.z, CQelWorldConceptScramble::IsEnemy(ownGuild, player->GetGuildName()),
                        Logic_IsMyPartyMember(serial)});
        names.push_back(Logic_GetName(player));
    }
    // CampMarks may drop players, so its result is not parallel to the input. If the second of
    // three players is off the panel, the two marks carry player 0 and 2, and those pick the
    // names.
    for (const SCampMark& mark : CampMarks(frame, seen, m_bShowOurGuild, m_bShowOtherGuild))
        m_listCampPeople.push_back({mark.pos, mark.kind, names[mark.player]});
}

void CWorldMapGui::PaintScramble()
{
    if (!m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    // Seals are rendered before the players, so a player standing at a seal is drawn over it.
    if (m_bScramble)
        for (const auto& [index, seal] : m_mapSeal) {
            // The team number is used as an index into m_surSeal, so anything outside 0 to 2 has
            // no picture and is passed over.
            if (!seal->bShow || seal->kind < 0 || seal->kind > 2)
                continue;
            CSurfaceGui& surface = m_surSeal[static_cast<std::size_t>(seal->kind)];
            surface.SetCenterPosition(screen.left + seal->pos.x, screen.top + seal->pos.y);
            surface.Render();
        }
    for (const sCAMP_PEOPLE& people : m_listCampPeople) {
        // The area is tested again with the present m_Origin, since these positions were stored by
        // the last UpdateCampPeople.
        if (people.kind < 0 || people.kind > 2 || !InVisibleArea(m_Origin, people.pos))
            continue;
        CSurfaceGui& surface = m_surCamp[static_cast<std::size_t>(people.kind)];
        surface.SetCenterPosition(screen.left + people.pos.x, screen.top + people.pos.y);
        surface.Render();
    }
}

// Appends to the caller's list and never clears it. The pointer must be in dialog coordinates,
// because it is compared with the stored positions without the root's screen corner.
void CWorldMapGui::AddLiveTips(std::list<sMINIMAPINFO>& tips, int x, int y)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelParty* party = avatar ? avatar->GetParty() : nullptr;
    if (BusesDrawn() && party)
        for (const auto& [serial, bus] : m_mapBus) {
            if (bus.kind > 2 || bus.direction > 7)
                continue;
            // The rectangle takes the size of the variant for a bus that carries the party. Only
            // such a bus can yield a tip below, so the size is that of the icon drawn.
            const CRectangle rect =
                CenteredOn(m_surBus[static_cast<std::size_t>(BusIcon(bus.kind, 1, bus.direction))], bus.pos);
            if (!Inside(rect, x, y, false))
                continue;
            // One tip for each member aboard: two members on the same bus give two lines, and a
            // bus without any gives none.
            for (auto it = party->Begin(); it != party->End(); ++it) {
                const auto* member = static_cast<const sPartyMember*>(it->get());
                if (member->hBusHandle == serial)
                    tips.push_back({kRiderTip, member->wszMemberName});
            }
        }
    if (m_bScramble)
        for (const auto& [index, seal] : m_mapSeal)
            if (seal->bShow && seal->kind >= 0 && seal->kind <= 2 &&
                Inside(CenteredOn(m_surSeal[static_cast<std::size_t>(seal->kind)], seal->pos), x, y, true))
                tips.push_back({kSealTip, seal->name});
}

// Each part is tested for null, so a missing button or label does not stop the others from being
// switched.
void CWorldMapGui::ShowGuildToggles(bool show)
{
    for (gui::CButton* toggle : m_apGuildToggle)
        if (toggle)
            toggle->Show(show);
    if (m_pOurGuild)
        m_pOurGuild->Show(show);
    if (m_pOtherGuild)
        m_pOtherGuild->Show(show);
}

void CWorldMapGui::OnToggle_VisibleOurGuildMemberButton(gui::CComponent*, bool down)
{
    // Only the flag changes here; the marks follow at the next UpdateCampPeople, which hands it to
    // CampMarks.
    m_bShowOurGuild = down;
}

void CWorldMapGui::OnToggle_VisibleOtherGuildMemberButton(gui::CComponent*, bool down)
{
    m_bShowOtherGuild = down;
}

void CWorldMapGui::OnToggle_VisibleOurGuildMemberMiniMapButton(gui::CComponent*, bool down)
{
    // The choice is kept as well as sent, because OnScrambleState sends it again when a scramble
    // starts or ends.
    m_bShowOurGuildMiniMap = down;
    CVyrEventGenerator::MapEvent(down ? kShowOurs : kHideOurs, 0);
}

void CWorldMapGui::OnToggle_VisibleOtherGuildMemberMiniMapButton(gui::CComponent*, bool down)
{
    m_bShowOtherGuildMiniMap = down;
    CVyrEventGenerator::MapEvent(down ? kShowOthers : kHideOthers, 0);
}

void CWorldMapGui::ClearSeals()
{
    m_mapSeal.clear();
}

// State 1 starts the marks and keeps seals already known; 0 and 3 end them and drop the seals. Any
// other state returns before anything is sent or changed.
void CWorldMapGui::OnScrambleState(std::uint32_t state)
{
    if (state != 0 && state != 1 && state != 3)
        return;
    // The minimap follows the switches as they stand, at the start and at the end.
    CVyrEventGenerator::MapEvent(m_bShowOurGuildMiniMap ? kShowOurs : kHideOurs, 0);
    CVyrEventGenerator::MapEvent(m_bShowOtherGuildMiniMap ? kShowOthers : kHideOthers, 0);
    m_bScramble = state == 1;
    if (!m_bScramble)
        ClearSeals();
}

// The meaning of uiParam and the type behind pExData depend on the event type, so each branch does
// its own casts. For a seal's state uiParam is the seal's index; for a shift it is the dojo.
void CWorldMapGui::OnDojoNotify(const SQelEventDojoNotify& notify)
{
    if (!ScrambleActive())
        return;
    if (notify.byDojoEventType == kSealState) {
        // One byte for the owner, and two floats for the seal's x and z.
        const auto* owner = static_cast<const std::uint8_t*>(notify.pExData);
        const auto* at = static_cast<const float*>(notify.pExData2);
        if (!owner || !at)
            return;
        std::wstring name;
        // A seal is entered once. A second notice for the same index changes neither its owner nor
        // its place; a change of owner comes through the shift branch.
        if (m_mapSeal.count(notify.uiParam)) {
            RWS_ASSERT(false, "Already exist seal of object table index : " << notify.uiParam);
            return;
        }
        if (!Vyr_ScrambleSealName(notify.uiParam, name))
            return;
        auto seal = std::make_unique<sSCRAMBLE_SEAL_MARK>();
        seal->kind = Logic_GetScrambleTeam(*owner);
        seal->fX = at[0];
        seal->fZ = at[1];
        seal->name = std::move(name);
        // The map owns the mark from here on, and ClearSeals frees it.
        m_mapSeal.emplace(notify.uiParam, std::move(seal));
        return;
    }
    if (notify.byDojoEventType != kSealShift || !notify.pExData)
        return;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    sQelScrambleInfo* scramble = avatar && avatar->GetDojo() ? avatar->GetDojo()->GetScramble() : nullptr;
    // A shift in a dojo other than the one the avatar's scramble is about leaves the map alone.
    if (!scramble || notify.uiParam != scramble->uiScrambleDojo)
        return;
    const std::uint32_t index = *static_cast<const std::uint32_t*>(notify.pExData);
    const auto held = scramble->mapSeal.find(index);
    const auto seal = m_mapSeal.find(index);
    // The owner is read from the avatar's scramble record, not from the notice, so the mark shows
    // what that record holds at this moment. Place and name stay as they were.
    if (held != scramble->mapSeal.end() && seal != m_mapSeal.end())
        seal->second->kind = Logic_GetScrambleTeam(held->second.byOwner);
}
