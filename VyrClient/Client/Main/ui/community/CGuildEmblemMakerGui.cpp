// The rows reuse the images they already hold when they scroll, and the
// preview is composed in the before-camera phase only when the choice
// changed, so the emblem maker's cache, counted by name, stays balanced.
#include "VyrClient/Client/Main/ui/community/CGuildEmblemMakerGui.h"

#include <algorithm>
#include <map>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "engine/RwTexture.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/character/QelPLEmblemMaker.h"

namespace {

// Lets the user pick emblem parts and colours with the mouse and turns the choice into a guild
// request. A press is remembered in m_MouseInfo, and a release on the same cell writes m_Factor
// and raises m_bEmblemChanged, which the next UpdateBeforeCamera answers with a new preview. The
// two part rows are refilled by SetTextureStuff, from Create and from the arrow buttons. Surfaces
// are kept in screen coordinates while the mouse handlers of the window work in window
// coordinates, so PlaceSlots must run after each move. Destroy gives back the images, the preview
// and the registrations that Create and the later calls took.
constexpr int kCommunityDialog = 56;
// The size asked for when a part's resource name is built; the slot it is drawn in measures 32 by
// 32.
constexpr unsigned char kPartSize = 64;
constexpr int kPreviewX = 15, kPreviewY = 211, kPreviewSize = 64;

// The order is shared with kButtonNames and with the handler table in Create. Mark is 4, so it
// names "btnMarkColor" and the fifth handler; a button added in one place must be added at the
// same position in the others.
enum EButton { LeftA, LeftB, RightA, RightB, Mark, Frame, Background, Exit, OK, Cancel };
constexpr const char* kButtonNames[] = {"btnLeftAType", "btnLeftBType",  "btnRightAType",      "btnRightBType",
                                        "btnMarkColor", "btnFrameColor", "btnBackgroundColor", "btnExit",
                                        "btnOK",        "btnCancel"};

} // namespace

CGuildEmblemMakerGui::CGuildEmblemMakerGui(const char* name) : CQelPLGui(name) {}

// Destroy clears m_bLinked, so this unlinks only when Destroy has not run. The slot images, the
// composed emblem and the before-camera registration are released in Destroy alone, which
// therefore has to come first.
CGuildEmblemMakerGui::~CGuildEmblemMakerGui()
{
    if (m_bLinked)
        UnLinkMsg(g_EventPostDialog);
}

CRectangle CGuildEmblemMakerGui::SlotRect(int row, int slot)
{
    // Slots are 32 pixels wide, 41 apart across and 40 apart down. Row 1, slot 2 gives x = 52 + 82
    // = 134 and y = 77 + 40 = 117, so the rectangle runs from (134, 117) to (166, 149).
    const int x = 52 + 41 * slot, y = 77 + 40 * row;
    return {x, y, x + 32, y + 32};
}

CRectangle CGuildEmblemMakerGui::PaletteRect(int cell)
{
    const int r = cell / 8, c = cell % 8;
    return {98 + 19 * c, 204 + 19 * r, 114 + 19 * c, 220 + 19 * r};
}

gui::CButton* CGuildEmblemMakerGui::Button(const char* name) const
{
    // The comparison is by content, so the name must not be null. An unknown name gives null, and
    // so does a known one before Create has found the buttons.
    for (std::size_t i = 0; i < std::size(kButtonNames); ++i)
        if (std::string(kButtonNames[i]) == name)
            return m_apButtons[i];
    return nullptr;
}

// Each early false comes before the handlers, the before-camera registration and the message link
// are set up, so a failed call leaves none of these to undo.
bool CGuildEmblemMakerGui::Create()
{
    if (!CQelPLGui::Create("gui\\GuildEmblemMaker.rsr", "gui\\GuildEmblemMaker.srf", "gui\\GuildEmblemMaker.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    for (std::size_t i = 0; i < std::size(kButtonNames); ++i) {
        // The cast gives null both for a missing component and for one of another type, so a
        // layout that does not match the code is refused here and not met later as a null button.
        m_apButtons[i] = dynamic_cast<gui::CButton*>(GetComponent(kButtonNames[i]));
        if (!m_apButtons[i])
            return false;
    }
    const std::pair<const char*, const char*> texts[] = {{"stbTitle", "DST_GUILD_EMBLEM_TITLE"},
                                                         {"stbExplain", "DST_GUILD_EMBLEM_EXPLAIN_1"},
                                                         {"stbExplain2", "DST_GUILD_EMBLEM_EXPLAIN_2"},
                                                         {"stbColorExplain", "DST_GUILD_SETUP_EMBLEM_COLOR"}};
    for (const auto& [component, key] : texts) {
        auto* box = dynamic_cast<gui::CStaticBox*>(GetComponent(component));
        if (!box)
            return false;
        box->SetText(DisplayText(key).c_str());
    }
    m_apButtons[OK]->SetText(DisplayText("DST_LOBBY_OK").c_str());
    m_apButtons[Cancel]->SetText(DisplayText("DST_LOBBY_CANCLE2").c_str());

    if (gui::CSurfaceManager* surfaces = guis->GetSurfaceManager()) {
        const gui::CSurface select = surfaces->GetSurface("GuildEmblemMaker.srf", "srfSelectEmblem");
        for (CSurfaceGui& s : m_aSelect)
            s.SetSurface(select);
        m_SlotHover.SetSurface(select);
        m_PaletteHover.SetSurface(surfaces->GetSurface("GuildEmblemMaker.srf", "srfSelectColor"));
    }
    // Gives the surfaces their first rectangles; after this only OnMove places them again.
    PlaceSlots();

    CQelPLEmblemMaker* maker = CQelPLEmblemMaker::GetInstance();
    for (int row = 0; row < kRows; ++row) {
        auto& parts = m_avecParts[static_cast<std::size_t>(row)];
        parts.clear();
        // The row number doubles as the emblem type, and only the part numbers are kept, in the
        // maker's order. Without a maker both lists stay empty and the window still opens with
        // empty rows.
        if (maker)
            for (const auto& entry : maker->GetStuffList(static_cast<eEmblemType>(row)))
                parts.push_back(entry.first);
        if (!parts.empty())
            SetTextureStuff(static_cast<signed char>(row), parts.front());
    }

    using Self = CGuildEmblemMakerGui;
    // The entries follow kButtonNames one by one. The exit button, at index 7, shares the cancel
    // handler with the cancel button at index 9.
    void (Self::*clicks[])(gui::CComponent*) = {
        &Self::OnClicked_LeftAButton,           &Self::OnClicked_LeftBButton,     &Self::OnClicked_RightAButton,
        &Self::OnClicked_RightBButton,          &Self::OnClicked_MarkColorButton, &Self::OnClicked_FrameColorButton,
        &Self::OnClicked_BackgroundColorButton, &Self::OnClicked_CancelButton,    &Self::OnClicked_OKButton,
        &Self::OnClicked_CancelButton};
    for (std::size_t i = 0; i < std::size(kButtonNames); ++i)
        m_vecSlots.push_back(m_apButtons[i]->SigClicked().Connect(this, clicks[i]));
    guis->AddUpdateBeforeFunc(this);
    m_bInUpdateList = true;
    m_vecSlots.push_back(m_pRoot->SigMouseDown().Connect(this, &Self::OnMouseDown));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &Self::OnMouseUp));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &Self::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &Self::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &Self::OnMouseLeave));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &Self::OnPaint));
    // This signal belongs to the GUI manager and not to the window, so the handler has to test for
    // itself whether the press fell on this window.
    m_vecSlots.push_back(guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &Self::OnCaptureMouseDown));
    LinkMsg(g_EventPostDialog, nullptr, 0x8000);
    m_bLinked = true;
    Show(true);
    return true;
}

// Images are taken off their surfaces before they are deleted, and the connections are dropped
// while the components they belong to still exist. The cleared names and flags keep a second call
// from releasing the same things again.
void CGuildEmblemMakerGui::Destroy()
{
    for (SSlot& slot : m_aSlots) {
        if (gui::CTexture* texture = slot.surface.GetTexture()) {
            slot.surface.UnsetTexture();
            Logic_DeleteTexture(texture);
        }
        slot.byPart = kNone;
    }
    ReleasePreview();
    if (m_bInUpdateList)
        CQelPLGuiManager::GetInstance()->RemoveUpdateBeforeFunc(this);
    m_bInUpdateList = false;
    if (m_bLinked)
        UnLinkMsg(g_EventPostDialog);
    m_bLinked = false;
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// The surface lets go first, then the emblem is returned to the maker by name, and the wrapper
// goes last. An empty name means that nothing was composed, so the maker is not called and its
// count is not lowered twice.
void CGuildEmblemMakerGui::ReleasePreview()
{
    m_Preview.UnsetTexture();
    if (!m_strPreviewName.empty()) {
        if (CQelPLEmblemMaker* maker = CQelPLEmblemMaker::GetInstance())
            maker->DestoyEmblem(m_strPreviewName.c_str());
        m_strPreviewName.clear();
    }
    m_pPreviewTexture.reset();
}

void CGuildEmblemMakerGui::Active(bool show)
{
    RaiseTop();
    Show(show);
}

void CGuildEmblemMakerGui::HandleEvents(RWS::CMsg& msg)
{
    // The message number is tested before the data is cast, because the cast holds only for this
    // message.
    if (msg.Id != g_EventPostDialog.GetRegisteredMsgs() || !msg.pData)
        return;
    if (static_cast<const SVyrEventDialog*>(msg.pData)->iType == kRefused && m_pRoot)
        m_pRoot->Enable(true);
}

// Fills a row from the given part onwards and wraps at the end of the list. With parts 1 to 6 and
// first = 5 the slots show 5, 6, 1, 2. With fewer than four parts each is shown once and the
// remaining slots stay empty.
void CGuildEmblemMakerGui::SetTextureStuff(signed char type, unsigned int first)
{
    // Only the mark and the frame have rows. Type 2 would give index 8 and up, past the eight
    // slots.
    if (type != 0 && type != 1) {
        RWS_ASSERT(false, "Invalid stuff type : " << static_cast<int>(type));
        return;
    }
    // Keyed by part, which relies on a row never showing a part twice: a repeated key would lose
    // one image pointer. Capping the count below at the list's length keeps this true as long as
    // the list has no repeats.
    std::map<std::uint8_t, gui::CTexture*> shown;
    for (int j = 0; j < kSlots; ++j) {
        SSlot& slot = m_aSlots[Index(type, j)];
        if (gui::CTexture* texture = slot.surface.GetTexture()) {
            shown[slot.byPart] = texture;
            slot.surface.UnsetTexture();
        }
        slot.byPart = kNone;
    }
    const auto& parts = PartList(type);
    auto at = std::find(parts.begin(), parts.end(), first);
    if (at != parts.end()) {
        CQelPLEmblemMaker* maker = CQelPLEmblemMaker::GetInstance();
        const int count = std::min<int>(static_cast<int>(parts.size()), kSlots);
        for (int j = 0; j < count; ++j) {
            SSlot& slot = m_aSlots[Index(type, j)];
            const std::uint8_t part = *at;
            gui::CTexture* texture = nullptr;
            if (auto kept = shown.find(part); kept != shown.end()) {
                texture = kept->second;
                // Taken out of the map because the slot holds it again; whatever remains at the
                // end is deleted. Going from 5, 6, 1, 2 to 6, 1, 2, 3 reuses three images, creates
                // one for part 3 and deletes the one for part 5.
                shown.erase(kept);
            } else if (maker) {
                char name[64] = {};
                maker->MakeEmblemResourceName(static_cast<eEmblemType>(type), part, name, sizeof name, kPartSize);
                texture = Logic_CreateTexture(name, TEXTTYPE_EMBLEM, nullptr);
            }
            if (texture)
                slot.surface.SetTexture(texture, 0);
            // Set even when no image could be made, so the slot can still be picked.
            slot.byPart = part;
            if (++at == parts.end())
                at = parts.begin();
        }
    }
    // Departure [emblem-row-unfound-frees-images]: a first part not in the list still frees the images taken off the
    // row, which would otherwise be lost.
    for (auto& [part, texture] : shown)
        Logic_DeleteTexture(texture);
}

// Takes window coordinates and returns the slot's index, not its part. A slot without a part
// counts as no hit, so the end of a short row cannot be chosen.
std::uint8_t CGuildEmblemMakerGui::PtInRectStuffEmblem(signed char row, int x, int y) const
{
    if ((row != 0 && row != 1) || !m_pRoot)
        return kNone;
    const CRectangle screen = m_pRoot->GetScreenRect();
    for (int j = 0; j < kSlots; ++j) {
        const SSlot& slot = m_aSlots[Index(row, j)];
        // The surfaces hold screen rectangles, so the window's corner is added before the test.
        // PtInRectPalette needs no such step, as PaletteRect is in window coordinates.
        if (slot.surface.PtInRect(x + screen.left, y + screen.top))
            return slot.byPart == kNone ? kNone : static_cast<std::uint8_t>(j);
    }
    return kNone;
}

std::uint8_t CGuildEmblemMakerGui::PtInRectPalette(int x, int y) const
{
    for (int cell = 0; cell < kPaletteCells; ++cell)
        if (PaletteRect(cell).PtInRect(x, y))
            return static_cast<std::uint8_t>(cell);
    return kNone;
}

// Moves a row by one part, with the list as a ring. If parts 1 to 6 show 5, 6, 1, 2, forward
// starts the row at 6 and backward starts it at 4.
void CGuildEmblemMakerGui::Scroll(int row, bool forward)
{
    const auto& parts = PartList(row);
    if (parts.empty())
        return;
    if (forward) {
        // The second slot becomes the first. In a row with a single part the second slot holds
        // kNone, which is normally not in the list, so the row stays as it is.
        const std::uint8_t second = m_aSlots[Index(row, 1)].byPart;
        if (std::find(parts.begin(), parts.end(), second) != parts.end())
            SetTextureStuff(static_cast<signed char>(row), second);
        return;
    }
    auto at = std::find(parts.begin(), parts.end(), m_aSlots[Index(row, 0)].byPart);
    if (at == parts.end())
        return;
    // Before the first entry comes the last one: a row of parts 1 to 6 that starts at 1 goes back
    // to 6.
    SetTextureStuff(static_cast<signed char>(row), at == parts.begin() ? parts.back() : *(at - 1));
}

void CGuildEmblemMakerGui::OnClicked_LeftAButton(gui::CComponent*)
{
    Scroll(0, false);
}
void CGuildEmblemMakerGui::OnClicked_LeftBButton(gui::CComponent*)
{
    Scroll(1, false);
}
void CGuildEmblemMakerGui::OnClicked_RightAButton(gui::CComponent*)
{
    Scroll(0, true);
}
void CGuildEmblemMakerGui::OnClicked_RightBButton(gui::CComponent*)
{
    Scroll(1, true);
}

// The disabled colour button marks the layer a palette click paints.
void CGuildEmblemMakerGui::PickColorTarget(std::uint8_t target)
{
    // The value is also the index into the three colour fields in OnMouseUp, so it must stay 0, 1
    // or 2. Until the first colour button is clicked it is kNone and palette clicks paint nothing.
    m_byColorTarget = target;
    m_apButtons[Mark]->Enable(target != 0);
    m_apButtons[Frame]->Enable(target != 1);
    m_apButtons[Background]->Enable(target != 2);
}

void CGuildEmblemMakerGui::OnClicked_MarkColorButton(gui::CComponent*)
{
    PickColorTarget(0);
}
void CGuildEmblemMakerGui::OnClicked_FrameColorButton(gui::CComponent*)
{
    PickColorTarget(1);
}
void CGuildEmblemMakerGui::OnClicked_BackgroundColorButton(gui::CComponent*)
{
    PickColorTarget(2);
}

void CGuildEmblemMakerGui::OnClicked_OKButton(gui::CComponent*)
{
    // Only the parts are tested, as the colours start at 0 and so always have a value. Picking a
    // mark and a frame is enough, since the frame click sets the third part too.
    if (m_Factor.byTypeA == kNone || m_Factor.byTypeB == kNone || m_Factor.byTypeC == kNone) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_GUILD_NOT_SELECT_EMBLEM");
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr;
    if (!game)
        return;
    // The order is part then colour for mark, frame and background. Mark 5 in colour 2, frame 7 in
    // colour 0 and background colour 9 give 5, 2, 7, 0, 7, 9.
    const std::uint8_t emblem[6] = {m_Factor.byTypeA,      m_Factor.byTypeAColor, m_Factor.byTypeB,
                                    m_Factor.byTypeBColor, m_Factor.byTypeC,      m_Factor.byTypeCColor};
    // A guild that has an emblem sends a change, one without sends a create, both with the same
    // six bytes. The window stays open and enabled after either.
    if (CQelGuild::IsHaveEmblem())
        game->SendGuildChangeEmblemReq(emblem);
    else
        game->SendGuildCreateEmblemReq(emblem);
}

void CGuildEmblemMakerGui::OnClicked_CancelButton(gui::CComponent*)
{
    // The window does not close itself: it takes no more input and posts kClosed. A kRefused event
    // is what enables it again in HandleEvents.
    m_pRoot->Enable(false);
    CVyrEventGenerator::DialogPostEvent(kClosed, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF);
}

// Remembers only where the press fell; nothing is chosen yet. Slot 2 of the frame row is stored as
// type 1, index 2, palette cell 10 as type 3, index 10, and a press elsewhere stores kNone in both
// fields.
void CGuildEmblemMakerGui::OnMouseDown(const CKey& key)
{
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    for (int row = 0; row < kRows; ++row) {
        const std::uint8_t slot = PtInRectStuffEmblem(static_cast<signed char>(row), x, y);
        if (slot != kNone) {
            m_MouseInfo.bySlotType = static_cast<std::uint8_t>(row);
            m_MouseInfo.bySlotIdx = slot;
            return;
        }
    }
    const std::uint8_t cell = PtInRectPalette(x, y);
    m_MouseInfo.bySlotType = cell == kNone ? kNone : dSLOTSTUFF_TYPE_PALETTE;
    m_MouseInfo.bySlotIdx = cell;
}

// A click counts only if the release hits the cell that was pressed, so dragging off a cell
// cancels it.
void CGuildEmblemMakerGui::OnMouseUp(const CKey& key)
{
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    if (m_MouseInfo.bySlotIdx != kNone) {
        if (m_MouseInfo.bySlotType == 0 || m_MouseInfo.bySlotType == 1) {
            const int row = m_MouseInfo.bySlotType;
            if (PtInRectStuffEmblem(static_cast<signed char>(row), x, y) == m_MouseInfo.bySlotIdx) {
                const std::uint8_t part = m_aSlots[Index(row, m_MouseInfo.bySlotIdx)].byPart;
                m_bEmblemChanged = 1;
                // Any value from 0 up lets OnPaint draw the row's marker; the initial -1 keeps it
                // off.
                m_aiSelected[row] = part;
                if (row == 0) {
                    m_Factor.byTypeA = part;
                } else {
                    // The background takes the frame's part.
                    m_Factor.byTypeB = part;
                    m_Factor.byTypeC = part;
                }
            }
        } else if (m_MouseInfo.bySlotType == dSLOTSTUFF_TYPE_PALETTE && PtInRectPalette(x, y) == m_MouseInfo.bySlotIdx &&
                   m_byColorTarget != kNone) {
            // The order matches the targets set by PickColorTarget, and the kNone test in the
            // condition above keeps the index inside these three entries.
            std::uint8_t* colours[] = {&m_Factor.byTypeAColor, &m_Factor.byTypeBColor, &m_Factor.byTypeCColor};
            *colours[m_byColorTarget] = m_MouseInfo.bySlotIdx;
            m_bEmblemChanged = 1;
        }
    }
    // Cleared on every release, so an old press cannot pair with a later release.
    m_MouseInfo.bySlotType = kNone;
    m_MouseInfo.bySlotIdx = kNone;
}

void CGuildEmblemMakerGui::OnMouseMove(int, int x, int y)
{
    const CRectangle screen = m_pRoot->GetScreenRect();
    for (int row = 0; row < kRows; ++row) {
        const std::uint8_t slot = PtInRectStuffEmblem(static_cast<signed char>(row), x, y);
        if (slot != kNone) {
            // A slot's surface already has screen coordinates and its rectangle is copied as it
            // is, while the palette cell below has to be shifted by the window's corner.
            m_SlotHover.SetRect(m_aSlots[Index(row, slot)].surface.GetRect());
            m_bSlotHover = 1;
            return;
        }
    }
    m_bSlotHover = 0;
    m_byPaletteHover = PtInRectPalette(x, y);
    if (m_byPaletteHover != kNone) {
        const CRectangle cell = PaletteRect(m_byPaletteHover);
        m_PaletteHover.SetRect(cell.left + screen.left, cell.top + screen.top, cell.right + screen.left,
                               cell.bottom + screen.top);
    }
}

void CGuildEmblemMakerGui::OnMouseLeave(gui::CComponent*)
{
    m_bSlotHover = 0;
    m_byPaletteHover = kNone;
}

// The community window, which this window is linked to, comes up with it.
void CGuildEmblemMakerGui::OnCaptureMouseDown(const CKey& key)
{
    // The coordinates here are screen coordinates, unlike those in OnMouseDown. The parent must
    // also find this window at that point, so a press on another window lying over it does not
    // raise the community window.
    gui::CComponent* parent = m_pRoot ? m_pRoot->GetParent() : nullptr;
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    if (!parent || parent->GetChildComponentReverseAt(x, y) != m_pRoot || !m_pRoot->GetScreenRect().PtInRect(x, y))
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (CQelPLGui* community = dialogs ? dialogs->GetDialog(kCommunityDialog) : nullptr)
        community->RaiseLinked();
}

// Shifts the window-relative places to the screen. With the window at (300, 100), slot 2 of row 1
// lands at (434, 217) and the preview at (315, 311).
void CGuildEmblemMakerGui::PlaceSlots()
{
    if (!m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    for (int row = 0; row < kRows; ++row)
        for (int j = 0; j < kSlots; ++j) {
            const CRectangle r = SlotRect(row, j);
            m_aSlots[Index(row, j)].surface.SetRect(r.left + screen.left, r.top + screen.top, r.right + screen.left,
                                                    r.bottom + screen.top);
        }
    m_Preview.SetRectWH(screen.left + kPreviewX, screen.top + kPreviewY, kPreviewSize, kPreviewSize);
}

void CGuildEmblemMakerGui::OnMove(int, int)
{
    PlaceSlots();
}

// Later drawings cover earlier ones: part images, then the markers of the chosen parts, then the
// hover frames and the preview.
void CGuildEmblemMakerGui::OnPaint()
{
    for (SSlot& slot : m_aSlots)
        if (slot.surface.GetTexture())
            slot.surface.Render();
    const std::uint8_t chosen[kRows] = {m_Factor.byTypeA, m_Factor.byTypeB};
    for (int j = 0; j < kSlots; ++j)
        for (int row = 0; row < kRows; ++row) {
            const SSlot& slot = m_aSlots[Index(row, j)];
            // The marker is found by part and not by slot, so it travels with the image when the
            // row scrolls. If part 5 is chosen and the row moves on to 6, 1, 2, 3, no marker is
            // drawn until 5 returns.
            if (m_aiSelected[row] < 0 || slot.byPart == kNone || chosen[row] != slot.byPart)
                continue;
            m_aSelect[row].SetRect(slot.surface.GetRect());
            m_aSelect[row].Render();
        }
    if (m_bSlotHover)
        m_SlotHover.Render();
    if (m_byPaletteHover != kNone)
        m_PaletteHover.Render();
    if (m_Preview.GetTexture())
        m_Preview.Render();
}

void CGuildEmblemMakerGui::UpdateBeforeCamera(float)
{
    // The flag starts at 1, so the first pass also asks for an emblem, before anything has been
    // picked.
    if (!m_bEmblemChanged)
        return;
    // The old emblem goes first because there is room for one name only; overwriting it would
    // leave the old one without a release.
    ReleasePreview();
    if (CQelPLEmblemMaker* maker = CQelPLEmblemMaker::GetInstance())
        if (RwTexture* texture = maker->CreateEmblem(&m_Factor, kPreviewSize, nullptr)) {
            // This name is what ReleasePreview later hands back to the maker, so it is stored as
            // soon as the texture exists.
            m_strPreviewName = RwTextureGetName(texture);
            m_pPreviewTexture = std::make_unique<gui::CTexture>();
            m_pPreviewTexture->Load(texture);
            m_Preview.SetTexture(m_pPreviewTexture.get(), 0);
        }
    // Cleared even when no emblem could be made, so a failure is not repeated each frame but waits
    // for the next choice.
    m_bEmblemChanged = 0;
}
