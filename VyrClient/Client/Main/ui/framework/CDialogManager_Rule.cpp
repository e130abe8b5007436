// The dialog manager's attribute sets, window sounds and placement rules.
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"

#include <algorithm>

#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"

namespace {

// bits holds eRegularAttr flags: 0 lets the manager close the dialog to make room, 1 forbids that,
// 4 is dRA_EXCEPT_ESC.
struct SRegularRow {
    int id;
    std::uint32_t bits;
};

// The regular set in its order of entry; each id is reserved for the dialog named beside it,
// which only registers itself under that id.
constexpr SRegularRow kRegular[] = {
    {19, 1},  // CTradeCart
    {53, 0},  // CStatusWindowGui
    {54, 0},  // CSkillCustomizeGui
    {56, 0},  // CCommunityGui
    {59, 0},  // COptionWindowGui
    {60, 0},  // CHelpWindowGui
    {75, 0},  // CQuestProgressGui
    {100, 1}, // CNPCShop
    {74, 0},  // CQuestListGui
    {94, 1},  // CQuestProposalGui
    {95, 1},  // CQuestRewardGui
    {96, 1},  // CItemUpgradeGui
    {97, 1},  // CItemChangeBattleAttributeGui
    {103, 1}, // CWarehouseBarGui
    {61, 1},  // CPrivateShopGui
    {62, 0},  // CMailSystemGui
    {63, 0},  // CMailSystemReadGui
    {99, 0},  // no dialog
    {98, 0},  // CRBBoardGui
    {93, 1},  // CQuestMessageGui
    {57, 0},  // CFriendListGui
    {106, 1}, // CGuildWarehouseBar
    {66, 0},  // CQuiBoMixRecipeGui
    {67, 0},  // CQuiBoMixCraftGui
    {111, 0}, // CItemBindSealingGui
    {121, 1}, // CAuctionHouseGui
    {107, 1}, // CDojoInfoGui
    {108, 1}, // no dialog
    {109, 1}, // CDogiGui
    {110, 1}, // CDojoUpradeGui
    {92, 1},  // CMultiDialogGui
    {113, 1}, // CZinTorShopGui
    {112, 1}, // CItemSwapGui
    {91, 0},  // CPlayerTitleGui
    {115, 1}, // CQMXShopGui
    {116, 4}, // CVelmorWarehouseGui
    {117, 4}, // CQMXShopBuyGui
    {118, 4}, // CQMXShopBuyConfirmGui
    {119, 4}, // CQMXShopGiftGui
    {120, 4}, // CQMXShopGiftConfirmGui
    {122, 5}, // CQWXJBoardGui
};
constexpr int kEntireFocus[] = {
    101, // CTMQBoardGui
    29,  // no dialog
    78,  // CRankBoardGui
    83,  // CQVTGambleResultGui
    114, // CCommercialExtendGui
    115, // CQMXShopGui, regular as well
};
// Ids that get the open and close sounds without having to belong to either set.
constexpr int kSoundOnly[] = {6, 22, 23, 24, 25, 36, 37, 38, 55, 58, 68, 69, 70, 71, 72, 73, 92};

// Left edge of the row, and also the starting x of both cascades for movable dialogs.
constexpr int kRowX = 37;
constexpr int kRowGap = 10;

} // namespace

void CDialogManager::RegisteRegularDialog()
{
    for (const SRegularRow& row : kRegular)
        m_mapRegularAttr[row.id] = row.bits;
}

void CDialogManager::RegisteEntireFocusingDialog()
{
    for (int id : kEntireFocus)
        m_mapEntireFocus[id] = 1;
}

int CDialogManager::IsHaveAttribute(int iDialog, std::uint32_t mask) const
{
    auto it = m_mapRegularAttr.find(iDialog);
    // One matching bit is enough when the mask has several, and an id outside the set answers 0.
    // Id 122 with bits 5 and mask 4 gives 1.
    return it != m_mapRegularAttr.end() && (it->second & mask) ? 1 : 0;
}

int CDialogManager::IsOpenEFDialog()
{
    for (const auto& [id, unused] : m_mapEntireFocus)
        if (IsOpenDialog(id))
            return 1;
    return 0;
}

int CDialogManager::HowManyOpenMaxRegular() const
{
    // Two dialogs fit up to a width of 1402, and each further 379 pixels adds one: 1920 gives 896
    // / 379 = 2, plus 2, so 4. Integer division rounds toward zero, so 800 still gives 2.
    return (ScreenWidth() - 1024) / 379 + 2;
}

int CDialogManager::CanOpenRegularDialog() const
{
    if (static_cast<int>(m_listOpenedRegular.size()) < HowManyOpenMaxRegular())
        return 1;
    // With the row full there is still room if one entry may be closed. This is the same test by
    // which ProcessOpenRegular picks its victim, so the two must change together.
    for (int id : m_listOpenedRegular)
        if (!IsHaveAttribute(id, dRA_KEEP_OPEN))
            return 1;
    return 0;
}

void CDialogManager::ProcessLayer(int iDialog)
{
    // The backboard opens before the raise below, so that the dialog is raised after it and not
    // the other way round.
    if (IsEFDialog(iDialog))
        OpenDialog(DIALOG_BACKBOARD, INVALID_SERIAL, 1);
    if (CQelPLGui* d = GetDialog(iDialog); d && d->IsShow())
        d->RaiseLinked();
}

bool CDialogManager::IsSoundDialog(int iDialog, const CDialogManager* manager)
{
    if (manager->IsRegularDialog(iDialog) || manager->IsEFDialog(iDialog))
        return true;
    return std::find(std::begin(kSoundOnly), std::end(kSoundOnly), iDialog) != std::end(kSoundOnly);
}

void CDialogManager::PlayOpenSound(int iDialog) const
{
    if (IsSoundDialog(iDialog, this))
        Logic_PlayGUISound("System\\SYSTEM_WINDOW_OPEN.wav");
}

void CDialogManager::PlayCloseSound(int iDialog) const
{
    if (IsSoundDialog(iDialog, this))
        Logic_PlayGUISound("System\\SYSTEM_WINDOW_CLOSE.wav");
}

int CDialogManager::RowY(int iDialog)
{
    const int y = IsHaveAttribute(iDialog, dRA_HALF_POSITION) ? GetPosY_of_HalfRegular() : m_iRegularY;
    // The row is centred on the community dialog; one taller than the room
    // below it (a touch panel sized to the screen) is lifted so that its foot,
    // where its buttons are, stays on screen.
    CQelPLGui* d = GetDialog(iDialog);
    const int H = ScreenHeight();
    // Without a screen height the clamp would force every dialog to 0, so the plain row height is
    // used.
    if (!d || H <= 0)
        return y;
    // The outer max has the last word, so a dialog taller than the screen keeps its top visible.
    // With y 134 and H 768, a height of 700 gives 68, and a height of 900 gives 0 rather than
    // -132.
    return std::max(0, std::min(y, H - d->GetHeight()));
}

int CDialogManager::RightEdge(int iDialog)
{
    CQelPLGui* d = GetDialog(iDialog);
    // Takes the linked area, not the dialog alone, so the next one in the row also clears windows
    // attached to it.
    return d ? d->GetLinkedArea().right : 0;
}

void CDialogManager::Place(int iDialog, int x, int y)
{
    if (CQelPLGui* d = GetDialog(iDialog))
        d->SetPosition(x, y);
}

void CDialogManager::Centre(int iDialog, int w, int h)
{
    if (CQelPLGui* d = GetDialog(iDialog))
        d->SetPosition((w - d->GetWidth()) / 2, (h - d->GetHeight()) / 2);
}

int CDialogManager::GetPosY_of_HalfRegular()
{
    CQelPLGui* community = GetDialog(DIALOG_COMMUNITY);
    // Half the community dialog's height below the row's top, which is the screen's middle once
    // LocationDialogs has centred the row.
    return m_iRegularY + (community ? community->GetHeight() / 2 : 0);
}

// The order of the steps matters. Several windows are placed from the position of one placed
// earlier, m_iRegularY must be fresh before the row is laid out, and the screen size is stored
// last. Each id is tested first, since a dialog may not be registered.
void CDialogManager::LocationDialogs(int W, int H)
{
    auto d = [this](int id) { return GetDialog(id); };
    // Halves each side separately, so it can differ by a pixel from Centre: 1024 and 301 give 362
    // here and 361 there.
    auto half = [](int a, int b) { return a / 2 - b / 2; };
    if (auto* p = d(6)) // CMinimapGui
        p->SetPosition(W - p->GetWidth() - 10, 0);
    if (auto* p = d(10)) // CSideDialogControlGui
        p->SetPosition(W - p->GetWidth(), 188);
    // Hangs from the bottom of dialog 10, so it has to follow that one's placement.
    if (auto* p = d(9)) // CSideDialogManager
        p->SetPosition(W - p->GetWidth(), d(10) ? d(10)->GetPosition().bottom : 0);
    if (auto* p = d(8)) // CSideIconGui
        p->SetPosition(W, H - 53);
    if (auto* p = d(43)) // CPetitionSatisfaction
        p->SetPosition(W - p->GetWidth() - (d(6) ? d(6)->GetWidth() : 0) - 10, 0);
    if (auto* p = d(16)) // CTargetHpGui
        p->SetPosition(half(W, p->GetWidth()) + 23, 0);
    if (auto* p = d(1)) { // CHpGui
        p->SetPosition(5, 0);
        p->Resize(0, 0);
    }
    // X and Y carry the bottom right anchor from window to window: button, experience bar, bag
    // slots, quick slots. If the button is missing they stay 0.
    int X = 0;
    int Y = 0;
    if (auto* p = d(7)) { // CMainMenuButtonGui
        X = W - p->GetWidth();
        Y = H - p->GetHeight();
        p->SetPosition(X, Y);
    }
    if (auto* p = d(2)) { // CExpGui
        // Y now becomes the top of this bar, so the bag slots rest above it and not above the
        // button.
        Y = H - p->GetHeight();
        p->SetPosition(X - p->GetWidth() + 7, Y);
    }
    // Anchor for the quick slots when no bag slot window is registered; otherwise it is replaced
    // just below.
    int X2 = X - 38;
    int Y2 = Y - 34;
    if (auto* p = d(5)) { // CBagSlotGui
        X2 = X - p->GetWidth() - 39;
        Y2 = Y - 37;
        p->SetPosition(X2, Y2);
    }
    if (auto* p = d(51)) // CMainMenuGui
        p->SetPosition(W - p->GetWidth() - 10, Y2 - p->GetHeight() - 25);
    if (auto* p = d(4)) { // CQuickSlotGui
        // Lines up the feet of the two bars. With Y2 711, bag slots 40 high and a bar 50 high, the
        // top is 701 and both end at 751. Without bag slots the foot is at Y2.
        p->SetPosition(X2 - 4 - p->GetWidth(), Y2 - p->GetHeight() + (d(5) ? d(5)->GetHeight() : 0));
        // The chat's lines keep clear of the bar where it now stands.
        if (auto* chat = dynamic_cast<IVyrFixedPlaceWindow*>(d(DIALOG_CHAT)))
            chat->FixToDefaultPlace();
    }
    if (auto* p = d(58)) // CWorldMapGui
        p->SetPosition(CRectangle(0, 0, W, H));
    if (auto* p = d(64)) // CAltarGui
        p->SetPosition((W - p->GetWidth()) / 2, (H - p->GetHeight()) / 2);
    if (auto* p = d(26)) // CZRXRewardGUI
        p->SetPosition(W - 430, H - 320);
    if (auto* p = d(45)) // CPetStatusBarGui
        p->SetPosition(0, 126);
    // Reads where the quick slot bar stands now, so it must come after that bar and is skipped
    // without it.
    if (auto* p = d(46); p && d(4)) // CPetSkillWindowGui
        p->SetPosition(d(4)->GetPosition().left, d(4)->GetPosition().top - 38);
    if (auto* p = d(104)) // CPortalGui
        p->SetPosition(half(W, p->GetWidth()), half(H, p->GetHeight()));
    // Cash shop buy and gift dialogs, CAuctionHouseGui, CQWXJBoardGui.
    for (int id = 117; id <= 122; ++id)
        if (auto* p = d(id))
            p->SetPosition(half(W, p->GetWidth()), half(H, p->GetHeight()));
    if (auto* p = d(32)) // CInterfaceShakeGui
        p->SetPosition(half(W, p->GetWidth()), H / 2 + 100);
    if (auto* p = d(65)) // CCommuTargetGui
        p->SetPosition(half(W, p->GetWidth()), 3);
    if (auto* p = d(41)) // CTutorialMessageGui
        p->SetPosition(CRectangle(0, 0, W, H));
    for (int id : {79, 80, 81}) // CQVTNewsGui, CQVTRequestGui, CQVTTournamentGui
        Centre(id, W, H);
    if (auto* p = d(14); p && d(4)) // CDiceManager: one bar's height above the quick slot bar
        p->SetPosition(d(4)->GetPosition().left, d(4)->GetPosition().top - d(4)->GetHeight() - 4);
    Centre(84, W, H);    // CChannelChangeGui
    if (auto* p = d(15)) // CVehicleGui
        p->SetPosition((W - p->GetWidth()) / 2, H - 190);
    Centre(91, W, H);   // CPlayerTitleGui
    if (auto* p = d(0)) // CGMQuickSlotGui
        p->SetPosition((W - p->GetWidth()) / 2, H - p->GetHeight());
    // The row stands where the community dialog would be vertically centred.
    if (auto* p = d(DIALOG_COMMUNITY))
        m_iRegularY = (H - p->GetHeight()) / 2;
    // Both branches use the m_iRegularY just computed, and Locate_UserPosition still needs the
    // previous screen size, which is overwritten further down.
    if (m_bMovable)
        Locate_UserPosition(W, H);
    else
        Locate_AutoPosition(W, H);
    // Comes after the row so that an id in both sets, such as 115, ends up centred.
    for (const auto& [id, unused] : m_mapEntireFocus)
        Centre(id, W, H);
    m_iLastScreenWidth = W;
    m_iLastScreenHeight = H;
}

void CDialogManager::Locate_AutoPosition(int W, int H)
{
    LocateBag(W, H, 0);
    // A narrower screen can leave too many open: four dialogs going from width 1920 to 1024 make 4
    // - 2 = 2 to close, starting with the earliest opened.
    int excess = static_cast<int>(m_listOpenedRegular.size()) - HowManyOpenMaxRegular();
    // One walk over a copy: a list of keep-open dialogs only never loops.
    const std::list<int> copy = m_listOpenedRegular;
    // ProcessCloseRegular erases from the live list, which would invalidate an iterator into it.
    // Only a close that succeeded counts against the surplus.
    for (auto it = copy.begin(); excess > 0 && it != copy.end(); ++it)
        if (!IsHaveAttribute(*it, dRA_KEEP_OPEN) && CloseDialog(*it, 1))
            --excess;
    int x = kRowX;
    for (int id : m_listOpenedRegular) {
        Place(id, x, RowY(id));
        // Read after Place, since the edge moves with the dialog.
        x = RightEdge(id) + kRowGap;
    }
    if (auto* p = GetDialog(DIALOG_TUTORIAL_FOCUS))
        p->SetPosition(CRectangle(0, 0, W, H));
}

void CDialogManager::Locate_UserPosition(int W, int H)
{
    Place(DIALOG_WAREHOUSEBAR, kRowX, m_iRegularY);       // CWarehouseBarGui
    Place(DIALOG_GUILD_WAREHOUSEBAR, kRowX, m_iRegularY); // CGuildWarehouseBar
    // When both sides have grown, the places chosen by the user are left alone. Growth in one
    // direction, as from 1024x768 to 1920x768, still goes through the loop. The stored size starts
    // at 0, so the first pass returns here too.
    if (W > m_iLastScreenWidth && H > m_iLastScreenHeight)
        return;
    for (const auto& [id, unused] : m_mapRegularAttr)
        if (CQelPLGui* p = GetDialog(id))
            Logic_LocateDialog_in_CleintRect(p, 0, W, H);
}

void CDialogManager::Locate_UserDefaultPosition(int W, int H)
{
    if (!m_bMovable || m_mapRegularAttr.empty())
        return;
    const int limitX = W - 300;
    const int limitY = H - 200;
    // Moves down a diagonal and starts over once either limit is passed. At 1024x768 the limits
    // are 724 and 568, so y runs from 100 to 560, 24 places, before it wraps.
    auto step = [&](int& x, int& y) {
        x += 20;
        y += 20;
        if (x > limitX || y > limitY) {
            x = kRowX;
            y = 100;
        }
    };
    int x = kRowX;
    int y = 100;
    std::list<int> hidden;
    for (const auto& [id, unused] : m_mapRegularAttr) {
        CQelPLGui* p = GetDialog(id);
        if (!p)
            continue;
        // Put off to a second pass, so that hidden dialogs leave no gaps in the visible cascade.
        if (!p->IsShow()) {
            hidden.push_back(id);
            continue;
        }
        // Raised as it is placed, in ascending id order, so each dialog overlaps the one before
        // and leaves a 20 pixel strip of it showing.
        p->SetPosition(x, y);
        p->RaiseLinked();
        RaiseDialogbyUser(id);
        step(x, y);
    }
    // The hidden ones start again from the same corner and are placed without being raised.
    x = kRowX;
    y = 100;
    for (int id : hidden) {
        Place(id, x, y);
        step(x, y);
    }
}

void CDialogManager::Locate_MovableDefaultPosition()
{
    const int W = ScreenWidth();
    const int H = ScreenHeight();
    // Forced, because LocateBag would otherwise do nothing while dialogs are movable.
    LocateBag(W, H, 1);
    int x = kRowX;
    int y = m_iRegularY;
    for (const auto& [id, unused] : m_mapRegularAttr) {
        if (!GetDialog(id))
            continue;
        Place(id, x, y);
        // x runs from 37 to 637 in steps of 15, which is 41 dialogs, before the next line starts
        // 15 lower. Unregistered ids use up no step.
        if (x < 631)
            x += 15;
        else {
            x = kRowX;
            y += 15;
        }
    }
    // Set after the cascade, so these two end at the start of the row whatever place it gave them.
    Place(DIALOG_WAREHOUSEBAR, kRowX, m_iRegularY);
    Place(DIALOG_GUILD_WAREHOUSEBAR, kRowX, m_iRegularY);
}

// Stacks bags upward from 100 pixels above the bottom, two to a column, columns going left. At
// 1024x768 with bags of 200x150 the first three stand at (824, 518), (824, 366) and (622, 518).
void CDialogManager::LocateBag(int W, int H, int bForce)
{
    if (!bForce && m_bMovable)
        return;
    const int base = H - 100;
    int x = 0;
    int y = base;
    int placed = 0;
    for (int id = DIALOG_BAG_FIRST; id <= DIALOG_BAG_LAST; ++id) {
        CQelPLGui* bag = GetDialog(id);
        // A bag passed over here takes no slot, so the remaining ones close up.
        if (!bag || (!bForce && !bag->IsShow()))
            continue;
        const int w = bag->GetWidth();
        const int h = bag->GetHeight();
        if (placed == 0)
            x = W - w;
        const int top = std::max(0, y - h);
        bag->SetPosition(x, top);
        ++placed;
        if (placed == 2 || placed == 4) {
            // Steps by the width of the bag just placed, so columns keep their 2 pixel gap as long
            // as the bags are equally wide.
            x = x - w - 2;
            y = base;
        } else
            y = top - 2;
    }
}

void CDialogManager::ProcessOpenRegular(int iDialog)
{
    if (!IsRegularDialog(iDialog))
        return;
    // Movable dialogs stay where the user left them and have no limit on their number; just the
    // order of opening is recorded.
    if (m_bMovable) {
        m_listOpenedRegular.push_back(iDialog);
        return;
    }
    // Evaluated at the time of placing, not here: closing a victim first shifts the row and
    // changes its right end.
    auto nextX = [this] {
        return m_listOpenedRegular.empty() ? kRowX : RightEdge(m_listOpenedRegular.back()) + kRowGap;
    };
    // At width 1024 with 53 and 100 open, opening 54 closes 53, as 100 carries dRA_KEEP_OPEN.
    if (static_cast<int>(m_listOpenedRegular.size()) >= HowManyOpenMaxRegular()) {
        int victim = -1;
        for (int id : m_listOpenedRegular)
            if (!IsHaveAttribute(id, dRA_KEEP_OPEN)) {
                victim = id;
                break;
            }
        // With nothing to close, the dialog is neither placed nor listed. CanOpenRegularDialog
        // tells a caller beforehand.
        if (victim < 0 || !CloseDialog(victim, 1)) {
            RWS_ASSERT(false, "Can not open more regaulr dialog");
            return;
        }
    }
    // Placed before it is listed, or nextX would measure from the dialog itself.
    Place(iDialog, nextX(), RowY(iDialog));
    m_listOpenedRegular.push_back(iDialog);
}

// Closes the gap in a single walk: dialogs before the closed one stay put, those after it slide
// left. With three of width 300 at 37, 347 and 657, closing the second moves the third to 347.
void CDialogManager::ProcessCloseRegular(int iDialog)
{
    if (!IsRegularDialog(iDialog))
        return;
    int x = kRowX;
    bool removed = false;
    for (auto it = m_listOpenedRegular.begin(); it != m_listOpenedRegular.end();) {
        if (!removed && *it == iDialog) {
            it = m_listOpenedRegular.erase(it);
            removed = true;
            // Movable dialogs are not in a row, so none has to move up.
            if (m_bMovable)
                return;
            continue;
        }
        // An id with no dialog has no edge to measure, so x stays as it was and the next dialog
        // takes the place.
        if (!GetDialog(*it)) {
            RWS_ASSERT(false, "not register dialog of index : " << *it);
            ++it;
            continue;
        }
        if (removed)
            Place(*it, x, RowY(*it));
        // Runs for the dialogs before the gap as well, because x must be at the right place when
        // the closed one is reached.
        x = RightEdge(*it) + kRowGap;
        ++it;
    }
}

void CDialogManager::ProcessMovableDialogs(int bMovable)
{
    // Changes the setting without moving anything; the new placement rule takes effect at the next
    // LocationDialogs, open or close.
    m_bMovable = bMovable;
    if (CQelPLGui* p = GetDialog(DIALOG_CHANNGEL_CHANGE))
        p->SetMovable(bMovable);
    for (auto& [id, info] : m_mapDialog)
        info.pDialog->SetMovable(bMovable);
}
