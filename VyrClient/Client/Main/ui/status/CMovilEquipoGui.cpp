/*
 * Builds and runs a touch window with the avatar's equipment slots around a turning view of the
 * character on the left, and life, ki and attributes on the right. Crear makes the parts from
 * layout measures times a shared scale, and Colocar centres the window and has Redo rebuild it
 * when the scale changes. Refrescar copies the avatar's state into the parts, on opening and when
 * a message reports a change. A tapped slot becomes m_iSeleccion, which the detail box and its
 * buttons work from. While the window is open, UpdateBeforeCamera fetches the character's picture
 * and OnPaintIconos draws it with the item icons.
 */
#include "VyrClient/Client/Main/ui/status/CMovilEquipoGui.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <iterator>
#include <list>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/framework/TouchScale.h"
#include "VyrClient/Client/Main/logic/VyrItemMove.h"
#include "VyrClient/Client/Main/base/items/VyrInventorySearch.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"

namespace cmovilequipo_detail {
// The serial that stands for no item. ItemAt also uses it when there is no avatar or inventory, so
// these cases end in the same null result.
constexpr std::uint32_t kNoObject = 0xFFFFFFFF;
constexpr int kInfoItem = 1; // the information window's item state
// Colours are packed with red in the lowest byte, as Color does: kOrange, 0x32AAFF, is red 255,
// green 170, blue 50.
constexpr unsigned int kOrange = 0x32AAFF, kWhite = 0xFFFFFF, kBlueGrey = 0xD6C4BE, kEmpty = 0x988882;

// Indexed by the window's own slot number, in the same order as k_aSlots; a change to one order
// needs the same change in the other. The earring and ring names appear twice because each has two
// slots.
constexpr const char* kSlotNames[CMovilEquipoGui::kSlots] = {
    "DST_EQUIP_SLOT_TYPE_HAND",       "DST_EQUIP_SLOT_TYPE_SUB_WEAPON", "DST_EQUIP_SLOT_TYPE_JACKET",
    "DST_EQUIP_SLOT_TYPE_PANTS",      "DST_EQUIP_SLOT_TYPE_BOOTS",      "DST_EQUIP_SLOT_TYPE_GAUGEL",
    "DST_EQUIP_SLOT_TYPE_NECKLACE",   "DST_EQUIP_SLOT_TYPE_DOGI",       "DST_EQUIP_SLOT_TYPE_EARRING",
    "DST_EQUIP_SLOT_TYPE_EARRING",    "DST_EQUIP_SLOT_TYPE_RING",       "DST_EQUIP_SLOT_TYPE_RING",
    "DST_EQUIP_SLOT_TYPE_HAIR",       "DST_EQUIP_SLOT_TYPE_ACCESSORY1", "DST_EQUIP_SLOT_TYPE_ACCESSORY2",
    "DST_EQUIP_SLOT_TYPE_ACCESSORY3",
};

// One attribute's texts and colour. shortText is set for the first six only, which Crear draws in
// larger boxes with both texts; the others show longText alone.
struct SAttribute {
    const wchar_t* shortText;
    const wchar_t* longText;
    unsigned char r, g, b;
};
constexpr SAttribute kAttributeTable[CMovilEquipoGui::kAttributes] = {
    {L"FRZ", L"Fuerza", 235, 90, 60},
    {L"DES", L"Destreza", 110, 210, 90},
    {L"CON", L"Constituci\u00F3n", 230, 190, 60},
    {L"ENG", L"Energ\u00EDa", 80, 160, 255},
    {L"ALM", L"Alma", 180, 110, 240},
    {L"ENF", L"Enfoque", 70, 210, 210},
    {nullptr, L"Ataque f\u00EDsico", 235, 90, 60},
    {nullptr, L"Defensa f\u00EDsica", 90, 150, 235},
    {nullptr, L"Ataque de ki", 255, 170, 50},
    {nullptr, L"Defensa de ki", 150, 120, 240},
    {nullptr, L"Cr\u00EDtico f\u00EDsico", 235, 90, 60},
    {nullptr, L"Cr\u00EDtico de ki", 255, 170, 50},
    {nullptr, L"Precisi\u00F3n", 110, 210, 90},
    {nullptr, L"Esquiva", 70, 210, 210},
};

// Red goes in the low byte and blue in the third, with nothing in the top byte: Color(255, 212,
// 152) gives 0x98D4FF.
unsigned int Color(unsigned char r, unsigned char g, unsigned char b)
{
    return r | g << 8 | b << 16;
}

// Can be null, so callers test it or hand it to ItemAt, which does.
CQelSobAvatar* Avatar()
{
    return CQelSLGlobal::FindAvatar();
}

// The scale the window's parts are made at: the layout's measures below, times this, are the screen's.
STouchScale g_scale;

// Takes layout measures and scales position, size and font alike. Without a text the box stays
// empty for Refrescar or ActualizarSeleccion to fill; with one, the text is fitted to the box.
gui::CStaticBox* Caja(gui::CComponent* parent, int x, int y, int w, int h, int size, unsigned int color,
                      unsigned int style, const wchar_t* text = nullptr)
{
    const STouchScale& s = g_scale;
    gui::CStaticBox* box = GuiTouchText(parent, s(w), s(h), s(size), color, style, nullptr);
    box->SetPosition(s(x), s(y));
    if (text)
        GuiTouchFitText(box, text, s(size));
    return box;
}

// A panel of plain colour: no image name is given, and a is its opacity. Crear also uses it with a
// of 0 for an invisible layer.
gui::CPanel* FlatPanel(gui::CComponent* parent, int x, int y, int w, int h, unsigned char r, unsigned char g,
                   unsigned char b, unsigned char a)
{
    const STouchScale& s = g_scale;
    gui::CPanel* panel = GuiTouchPanel(parent, {nullptr, r, g, b, a}, s(w), s(h));
    GuiPanelRect(panel, s(x), s(y), s(w), s(h));
    return panel;
}

gui::CButton* Boton(gui::CComponent* parent, int x, int y, int w, int h, const SGuiTouchLook& up,
                    const SGuiTouchLook& down, const SGuiTouchLook& focus, int size, const wchar_t* text)
{
    const STouchScale& s = g_scale;
    gui::CButton* button = GuiTouchButton(parent, s(w), s(h), up, down, down, focus);
    GuiTouchButtonText(button, text, s(size), 0xDCDCDC);
    button->SetPosition(s(x), s(y));
    return button;
}

// A rectangle of the layout on the screen, relative to the window.
CRectangle Scaled(const CRectangle& r)
{
    const STouchScale& s = g_scale;
    return {s(r.left), s(r.top), s(r.right), s(r.bottom)};
}

// Slots 0 to 7 form the block left of the character and 8 to 15 the one on the right, each two
// wide and four high. Slot 11 is in the right block, column 1, row 1: x = 578 + 92 = 670, y = 128
// + 114 = 242. Squares are 84 wide, and the 30 left between rows hold the slot's name. The result
// is in layout measures, so callers still have to scale it.
CRectangle SlotPosition(int i)
{
    const int x = (i < 8 ? 28 : 578) + 92 * (i % 2), y = 128 + 114 * (i % 8 / 2);
    return {x, y, x + 84, y + 84};
}

// A fill of the bar's share of its full width, hidden below one pixel.
void PlaceBar(gui::CPanel* bar, int x, int y, int full, int h, double ratio)
{
    const STouchScale& s = g_scale;
    // The ratio is held between 0 and 1, so a value above its maximum cannot run past the track.
    // At scale 1, half of a 288 bar is 144 pixels.
    const int w = static_cast<int>(std::clamp(ratio, 0.0, 1.0) * s(full));
    bar->Show(w >= 1);
    if (w >= 1)
        GuiPanelRect(bar, s(x), s(y), w, s(h));
}

// Takes the window's slot number, 0 to 15, and translates it through k_aSlots. Gives null when
// there is no avatar or inventory, when the slot is empty, or when the serial finds no item
// object, so callers need a single test.
CQelSobItem* ItemAt(CQelSobAvatar* avatar, int ranura)
{
    CQelInventory* inventory = avatar ? avatar->GetInventory() : nullptr;
    const std::uint32_t serial = inventory ? inventory->GetEquipItem(CMovilEquipoGui::k_aSlots[ranura]) : kNoObject;
    return serial == kNoObject ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
}
// The messages the window links in Create and unlinks in Destroy.
RWS::CEventId* const kMessages[] = {&g_EventResize, &g_EventSobInfoUpdate, &g_EventSobEquipChange,
                                    &g_EventSobConvertClass};
} // namespace cmovilequipo_detail

// The equipment position behind each slot of the window. The numbers part after slot 5: slot 6 is
// position 7 and slot 7 is position 12, while position 6 is not shown. Both reading an item and
// taking it off must go through this table.
const int CMovilEquipoGui::k_aSlots[kSlots] = {0, 1, 2, 3, 4, 5, 7, 12, 8, 9, 10, 11, 13, 14, 15, 16};

CMovilEquipoGui::CMovilEquipoGui() : CTouchWindow("MovilEquipoGui") {}

CMovilEquipoGui::~CMovilEquipoGui() = default;

// The shared scale is set before Crear because the helpers that make the parts read it. Colocar
// follows and may rebuild those parts for the real screen. Messages are linked only once the parts
// exist, since their handlers write to them. The window stays hidden until Abrir.
bool CMovilEquipoGui::Create()
{
    if (!CreateRoot(32767))
        return false;
    cmovilequipo_detail::g_scale.k = m_fEscala;
    Crear();
    Colocar(Vyr_ClientWidth(), Vyr_ClientHeight());
    for (RWS::CEventId* id : cmovilequipo_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    return true;
}

// Makes the parts under m_pRoot, at the scale in g_scale, and overwrites the member pointers. It
// runs again after a change of scale, so Redo must have deleted the earlier parts first. Texts
// that depend on the avatar are left empty.
void CMovilEquipoGui::Crear()
{
    using namespace cmovilequipo_detail;
    const STouchScale& s = g_scale;
    GuiPanelRect(GuiTouchPanel(m_pRoot, {"qirna_panel_ancho.png", 12, 16, 30, 240}, s(kWidth), s(kHeight)), 0, 0,
                 s(kWidth), s(kHeight));
    m_pName = Caja(m_pRoot, 28, 14, 760, 44, 260, kOrange, 0x04);
    m_pLevel = Caja(m_pRoot, 28, 58, 760, 30, 170, kWhite, 0x04);
    m_pClose = Boton(m_pRoot, 1362, 10, 72, 72, {"qirna_boton_redondo.png", 120, 40, 30, 255},
                      {"qirna_boton_redondo_abajo.png", 80, 25, 20, 255}, {"qirna_boton_redondo.png", 150, 55, 40, 255},
                      220, L"X");
    m_slotClose = m_pClose->SigClicked().Connect(this, &CMovilEquipoGui::OnClickCerrar);
    // The dark track is a panel of its own behind the bar, so it stays at full width while
    // PlaceBar shortens or hides the fill.
    FlatPanel(m_pRoot, 28, 92, 1396, 24, 8, 10, 20, 255);
    m_pExpBar = FlatPanel(m_pRoot, 28, 92, 1396, 24, 210, 140, 30, 255);
    m_pExpText = Caja(m_pRoot, 28, 93, 1396, 24, 140, kWhite, 0x08);
    FlatPanel(m_pRoot, 767, 128, 2, 556, 255, 170, 50, 90);
    m_pTurntable = FlatPanel(m_pRoot, 218, 128, 346, 456, 16, 20, 36, 255);
    // The panel behind the character takes the drag that turns it; the four signals below share
    // m_bDragging and m_iLastX.
    m_pTurntable->Enable(true);
    m_slotDown = m_pTurntable->SigMouseDown().Connect(this, &CMovilEquipoGui::OnAvatarDown);
    m_slotUp = m_pTurntable->SigMouseUp().Connect(this, &CMovilEquipoGui::OnAvatarUp);
    m_slotMove = m_pTurntable->SigMouseMove().Connect(this, &CMovilEquipoGui::OnAvatarMove);
    m_slotLeave = m_pTurntable->SigMouseLeave().Connect(this, &CMovilEquipoGui::OnAvatarLeave);
    for (int i = 0; i < kSlots; ++i) {
        const CRectangle r = SlotPosition(i);
        m_apSlot[i] = Boton(m_pRoot, r.left, r.top, 84, 84, {"qirna_ranura.png", 26, 32, 54, 255},
                              {"qirna_ranura.png", 18, 22, 38, 255}, {"qirna_ranura.png", 38, 46, 76, 255}, 150, L"");
        // All slot buttons share one handler, which finds the slot by comparing the pointer it
        // receives with m_apSlot.
        m_aslotSlotClicked[i] = m_apSlot[i]->SigClicked().Connect(this, &CMovilEquipoGui::OnClickRanura);
    }
    // An invisible panel as large as the window. Its paint signal is the moment when OnPaintIconos
    // draws the character and the icons, so it is made after the turntable and the slot buttons.
    m_pIcons = FlatPanel(m_pRoot, 0, 0, kWidth, kHeight, 0, 0, 0, 0);
    m_slotPaint = m_pIcons->SigPaint().Connect(this, &CMovilEquipoGui::OnPaintIconos);
    // One frame serves all the slots; ActualizarSeleccion moves it to the selected one.
    m_pFrame = GuiTouchPanel(m_pRoot, {"qirna_ranura_on.png", 255, 170, 50, 90}, s(84), s(84));
    m_pFrame->Show(false);
    for (int i = 0; i < kSlots; ++i) {
        const CRectangle r = SlotPosition(i);
        // Departure [equip-slot-name-under-its-slot]: a slot's name stands under its own slot only, 84 wide from
        // the slot's left, where the design gives it 92 from 4 left of it: two neighbours' names then touch and
        // a long one runs into the next.
        m_apSlotName[i] = Caja(m_pRoot, r.left, r.top + 86, 84, 24, 120, Color(255, 212, 152), 0x08);
    }
    FlatPanel(m_pRoot, 28, 592, 726, 92, 26, 32, 54, 235);
    m_pItemName = Caja(m_pRoot, 44, 604, 282, 34, 160, kWhite, 0x04);
    m_pItemDetail = Caja(m_pRoot, 44, 642, 282, 28, 130, kBlueGrey, 0x04);
    const SGuiTouchLook up{"qirna_sel_boton2.png", 50, 56, 72, 235},
        down{"qirna_sel_boton2_abajo.png", 30, 34, 46, 240}, focus{"qirna_sel_boton2.png", 60, 66, 84, 235};
    m_pRemove = Boton(m_pRoot, 334, 610, 200, 56, up, down, focus, 170, L"Quitar");
    m_slotRemove = m_pRemove->SigClicked().Connect(this, &CMovilEquipoGui::OnClickQuitar);
    m_pInfo = Boton(m_pRoot, 542, 610, 200, 56, up, down, focus, 170, L"Info");
    m_slotInfo = m_pInfo->SigClicked().Connect(this, &CMovilEquipoGui::OnClickInfo);
    // The two boxes differ only in place, colours and the members they fill. The bars start 14
    // inside their boxes, at 794 and 1122; Refrescar repeats those numbers and the 288 by 14 size,
    // so both places change together.
    for (const bool isLife : {true, false}) {
        const int x = isLife ? 780 : 1108;
        FlatPanel(m_pRoot, x, 128, 316, 64, 26, 32, 54, 235);
        FlatPanel(m_pRoot, x + 14, 170, 288, 14, 8, 10, 20, 255);
        gui::CPanel* fill = isLife ? FlatPanel(m_pRoot, x + 14, 170, 288, 14, 220, 60, 60, 255)
                                   : FlatPanel(m_pRoot, x + 14, 170, 288, 14, 60, 140, 255, 255);
        Caja(m_pRoot, x + 14, 136, 130, 30, 150, isLife ? Color(237, 157, 157) : Color(157, 197, 255), 0x04,
             isLife ? L"Vida (LP)" : L"Ki (EP)");
        gui::CStaticBox* value = Caja(m_pRoot, x + 124, 134, 178, 32, 170, kWhite, 0x10);
        (isLife ? m_pLifeBar : m_pKiBar) = fill;
        (isLife ? m_pLifeValue : m_pKiValue) = value;
    }
    Caja(m_pRoot, 780, 202, 400, 28, 160, kOrange, 0x04, L"B\u00E1sicos");
    Caja(m_pRoot, 780, 424, 400, 28, 160, kOrange, 0x04, L"Combate");
    for (int i = 0; i < kAttributes; ++i) {
        const SAttribute& a = kAttributeTable[i];
        if (i < 6) {
            // Three columns in two rows: attribute 4 has c = 1 and y = 328, so its box starts at
            // 780 + 219 = 999.
            const int c = i % 3, y = i < 3 ? 236 : 328;
            FlatPanel(m_pRoot, 780 + 219 * c, y, 206, 84, 26, 32, 54, 235);
            FlatPanel(m_pRoot, 780 + 219 * c, y, 8, 84, a.r, a.g, a.b, 255);
            Caja(m_pRoot, 802 + 219 * c, y + 10, 80, 34, 180, Color(a.r, a.g, a.b), 0x04, a.shortText);
            m_apValue[i] = Caja(m_pRoot, 870 + 219 * c, y + 4, 102, 44, 230, kWhite, 0x10);
            Caja(m_pRoot, 802 + 219 * c, y + 50, 174, 28, 140, kBlueGrey, 0x04, a.longText);
        } else {
            // The remaining eight go four to a row: attribute 11 has c = (11 - 6) % 4 = 1 and y =
            // 576, so its box starts at 780 + 164 = 944.
            const int c = (i - 6) % 4, y = i < 10 ? 456 : 576;
            // Moves a colour component halfway to white, so the label is a paler shade of the
            // stripe beside it: 90 becomes 172.
            const auto half = [](unsigned char v) { return static_cast<unsigned char>((v + 255) / 2); };
            FlatPanel(m_pRoot, 780 + 164 * c, y, 152, 108, 26, 32, 54, 235);
            FlatPanel(m_pRoot, 780 + 164 * c, y, 8, 108, a.r, a.g, a.b, 255);
            Caja(m_pRoot, 798 + 164 * c, y + 10, 128, 28, 130, Color(half(a.r), half(a.g), half(a.b)), 0x04, a.longText);
            m_apValue[i] = Caja(m_pRoot, 798 + 164 * c, y + 52, 120, 44, 240, kWhite, 0x10);
        }
    }
}

// First stops what could still call in or draw, the update registration, the view's texture and
// the message links, then lets go of the signal connections, and destroys the components last.
void CMovilEquipoGui::Destroy()
{
    RemoveFromBeforeCamera();
    m_surView.UnsetTexture();
    if (m_bLinked) {
        for (RWS::CEventId* id : cmovilequipo_detail::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    // The connections are let go while the components they belong to still exist.
    m_slotClose = m_slotRemove = m_slotInfo = m_slotPaint = gui::CSlot();
    m_slotDown = m_slotUp = m_slotMove = m_slotLeave = gui::CSlot();
    for (gui::CSlot& slot : m_aslotSlotClicked)
        slot = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Called with the client area's size from Create, Abrir and the resize message. It settles the
// scale first, because the window's size and so its centred position depend on it.
void CMovilEquipoGui::Colocar(int w, int h)
{
    // A screen smaller than the window gets it whole, drawn smaller.
    const STouchScale s = TouchScaleFor(kWidth, kHeight, w, h);
    // The parts get their sizes and fonts when they are made, so a new scale means making them
    // again. An unchanged scale costs only the repositioning below.
    if (s.k != m_fEscala)
        Redo(s.k);
    const int ancho = s(kWidth), alto = s(kHeight);
    // Centres the window: 1200 wide on a 1600 screen starts at 200. A window larger than the
    // screen starts at 0 rather than at a negative place, which keeps its top left corner visible.
    const int x = std::max(0, (w - ancho) / 2), y = std::max(0, (h - alto) / 2);
    m_pRoot->SetPosition(CRectangle(x, y, x + ancho, y + alto));
}

// Replaces every part with one at the new scale while the root itself stays. The selection
// survives because it is kept as a slot number, not as a pointer to a button.
void CMovilEquipoGui::Redo(float fScale)
{
    m_slotClose = m_slotRemove = m_slotInfo = m_slotPaint = gui::CSlot();
    m_slotDown = m_slotUp = m_slotMove = m_slotLeave = gui::CSlot();
    for (gui::CSlot& slot : m_aslotSlotClicked)
        slot = gui::CSlot();
    // The list is copied, so the loop does not walk the root's own list while its children are
    // being deleted.
    const std::list<gui::CComponent*> parts = m_pRoot->GetChildren();
    for (gui::CComponent* part : parts)
        delete part;
    // The scale is kept twice and both must agree: the helpers and Refrescar use g_scale,
    // OnPaintIconos and OnClickInfo use m_fEscala.
    m_fEscala = fScale;
    cmovilequipo_detail::g_scale.k = fScale;
    Crear();
    // The new boxes are empty, so an open window is filled again at once. A closed one is filled
    // by Abrir.
    if (EstaAbierta())
        Refrescar();
}

void CMovilEquipoGui::HandleEvents(RWS::CMsg& msg)
{
    // Handled before the test for an open window, so that a closed one follows the screen's size
    // too.
    if (msg.Id == g_EventResize && msg.pData) {
        const auto* resize = static_cast<const SQelPLEventResize*>(msg.pData);
        Colocar(resize->iWidth, resize->iHeight);
        return;
    }
    if (!EstaAbierta())
        return;
    CQelSobAvatar* avatar = cmovilequipo_detail::Avatar();
    // A class change refreshes without comparing serials. The other two messages carry the serial
    // of the object concerned and count only when it is the avatar's.
    if (msg.Id == g_EventSobConvertClass) {
        Refrescar();
    } else if (msg.Id == g_EventSobInfoUpdate && avatar && msg.pData) {
        const auto* info = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Either bit is enough and other updates are passed over: a type of 6 contains 4 and
        // refreshes, a type of 2 does not.
        if (info->hSerialId == avatar->GetSerialID() && (info->uiUpdateType & (1 | 4)))
            Refrescar();
    } else if (msg.Id == g_EventSobEquipChange && avatar && msg.pData) {
        if (static_cast<const SQelEventSobEquipChange*>(msg.pData)->hSerialId == avatar->GetSerialID())
            Refrescar();
    }
}

// The order matters: the window is placed, and rebuilt if needed, before it is shown, and it is
// shown before Refrescar, which does nothing for a closed window. Each opening starts with no slot
// selected and no drag under way.
void CMovilEquipoGui::Abrir()
{
    if (!m_pRoot)
        return;
    Colocar(Vyr_ClientWidth(), Vyr_ClientHeight());
    m_iSeleccion = -1;
    m_bDragging = false;
    Show(true);
    // Opening a window that is already open must not register it a second time; the flag keeps one
    // registration for one removal.
    if (!m_bBeforeCamera) {
        CQelPLGuiManager::GetInstance()->AddUpdateBeforeFunc(this);
        m_bBeforeCamera = true;
    }
    Refrescar();
}

// Shared by Cerrar and Destroy. The flag makes the second call do nothing when a window is closed
// and then destroyed.
void CMovilEquipoGui::RemoveFromBeforeCamera()
{
    if (!m_bBeforeCamera)
        return;
    CQelPLGuiManager::GetInstance()->RemoveUpdateBeforeFuncWithoutRefCheck(this);
    m_bBeforeCamera = false;
}

// Closes with kNoRequester, the same requester OnClickInfo opens the window with.
void CMovilEquipoGui::CloseInfo()
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

// Only hides the window: the parts and message links stay for the next Abrir. The character's
// picture is no longer fetched, and its texture is taken off the surface so that the next opening
// does not begin with an old picture.
void CMovilEquipoGui::Cerrar()
{
    CloseInfo();
    RemoveFromBeforeCamera();
    m_surView.UnsetTexture();
    Show(false);
}

void CMovilEquipoGui::OnClickCerrar(gui::CComponent*)
{
    Cerrar();
}

// Writes the avatar's whole state into the window rather than only what changed, so any message
// can lead here. Does nothing when the window is closed or the avatar or its attributes are not
// there; the parts then keep what they last showed.
void CMovilEquipoGui::Refrescar()
{
    using namespace cmovilequipo_detail;
    CQelSobAvatar* avatar = Avatar();
    auto* attr = avatar ? dynamic_cast<CQelSobAvatarAttr*>(avatar->GetSobAttr()) : nullptr;
    if (!EstaAbierta() || !attr)
        return;
    const STouchScale& s = g_scale;
    GuiTouchFitText(m_pName, attr->m_wstrName.c_str(), s(260));
    wchar_t text[160];
    std::swprintf(text, std::size(text), L"Nivel %d  -  %ls", int(attr->m_byLevel),
                  Logic_GetClassName(attr->m_byClass).c_str());
    GuiTouchFitText(m_pLevel, text, s(170));
    // A maximum of 0 cannot be divided by and is shown as MAX with a full bar. Otherwise 250 of
    // 1000 gives a ratio of 0.25, the text 25% and, at scale 1, a bar of 349 out of 1396.
    if (attr->m_uiMaxExp != 0) {
        const double ratio = static_cast<double>(attr->m_uiExp) / attr->m_uiMaxExp;
        std::swprintf(text, std::size(text), L"EXP  %u / %u   (%d%%)", attr->m_uiExp, attr->m_uiMaxExp,
                      static_cast<int>(ratio * 100));
        PlaceBar(m_pExpBar, 28, 92, 1396, 24, ratio);
    } else {
        std::swprintf(text, std::size(text), L"EXP  MAX");
        PlaceBar(m_pExpBar, 28, 92, 1396, 24, 1.0);
    }
    m_pExpText->SetText(text);
    for (int i = 0; i < kSlots; ++i) {
        GuiTouchFitLine(m_apSlotName[i], DisplayText(kSlotNames[i]).c_str(), s(120));
        CQelSobItem* item = ItemAt(avatar, i);
        auto* itemAttr = item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
        CQelSobIcon* icon = item ? item->GetIcon() : nullptr;
        gui::CTexture* image = icon ? icon->GetImage() : nullptr;
        // An icon needs the item's table record as well as its image. OnPaintIconos reads only
        // this flag, so it has to be set for each slot, the empty ones included.
        m_abIcon[i] = itemAttr && itemAttr->GetItemTbl() && image;
        if (m_abIcon[i])
            m_asurIcon[i].SetTexture(image, 0);
        else
            m_asurIcon[i].UnsetTexture();
    }
    // The change may concern the selected slot, for example after its item was taken off, so the
    // detail box is worked out again as well.
    ActualizarSeleccion();
    for (const bool isLife : {true, false}) {
        const std::uint32_t now = isLife ? attr->m_uiLp : attr->m_uiEp,
                            max = isLife ? attr->m_uiMaxLp : attr->m_uiMaxEp;
        std::swprintf(text, std::size(text), L"%d / %d", int(now), int(max));
        (isLife ? m_pLifeValue : m_pKiValue)->SetText(text);
        // A maximum of 0 gives an empty bar here, unlike the experience bar, where it means full.
        PlaceBar(isLife ? m_pLifeBar : m_pKiBar, isLife ? 794 : 1122, 170, 288, 14,
                 max == 0 ? 0.0 : static_cast<double>(now) / max);
    }
    // In the order of kAttributeTable. The index alone ties a figure to its label, so an attribute
    // added or moved in one list needs the same in the other.
    const unsigned int values[kAttributes] = {
        attr->m_wStr,
        attr->m_wDex,
        attr->m_wCon,
        attr->m_wEng,
        attr->m_wSol,
        attr->m_wFoc,
        attr->m_wPhysicalOffence,
        attr->m_wPhysicalDefence,
        attr->m_wEnergyOffence,
        attr->m_wEnergyDefence,
        attr->m_wPhysicalCriticalRate,
        attr->m_wEnergyCriticalRate,
        attr->m_wAttackRate,
        attr->m_wDodgeRate,
    };
    for (int i = 0; i < kAttributes; ++i)
        m_apValue[i]->SetText(values[i]);
}

// Brings the frame, the two buttons and the detail box into line with m_iSeleccion. There are
// three outcomes: no slot chosen shows a hint, a slot without an item record shows it as empty
// with the slot's name, and an item shows its name, rank and needed level.
void CMovilEquipoGui::ActualizarSeleccion()
{
    using namespace cmovilequipo_detail;
    if (m_iSeleccion < 0) {
        m_pFrame->Show(false);
        m_pRemove->Show(false);
        m_pInfo->Show(false);
        CloseInfo();
        m_pItemName->SetTextColor(kWhite, 0);
        GuiTouchFitText(m_pItemName, L"Toca una casilla para ver el objeto", g_scale(160));
        m_pItemDetail->SetText(L"");
        return;
    }
    const CRectangle r = Scaled(SlotPosition(m_iSeleccion));
    GuiPanelRect(m_pFrame, r.left, r.top, r.GetWidth(), r.GetHeight());
    m_pFrame->Show(true);
    CQelSobItem* item = ItemAt(Avatar(), m_iSeleccion);
    // Both buttons act on an item, so they are hidden for an empty slot.
    m_pRemove->Show(item != nullptr);
    m_pInfo->Show(item != nullptr);
    auto* itemAttr = item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
    const sITEM_TBLDAT* record = itemAttr ? itemAttr->GetItemTbl() : nullptr;
    const std::wstring slot = DisplayText(kSlotNames[m_iSeleccion]);
    wchar_t text[160];
    if (!record) {
        // The information window may still describe an item that has just left this slot.
        CloseInfo();
        m_pItemName->SetTextColor(kEmpty, 0);
        GuiTouchFitText(m_pItemName, L"Vac\u00EDo", g_scale(160));
        GuiTouchFitText(m_pItemDetail, slot.c_str(), g_scale(130));
        return;
    }
    const wchar_t* name = Logic_GetItemName(record->tblidx);
    // The name takes the colour of the item's rank. The other two cases set a colour of their own,
    // so none is carried over from the item shown before.
    m_pItemName->SetTextColor(Logic_GetItemRankColor(itemAttr->m_byRank), 0);
    // The grade is written only when there is one: grade 3 adds +3 to the name, grade 0 adds
    // nothing. A missing name becomes an empty text, since the format needs a string.
    if (itemAttr->m_byGrade != 0)
        std::swprintf(text, std::size(text), L"%ls +%u", name ? name : L"", unsigned(itemAttr->m_byGrade));
    else
        std::swprintf(text, std::size(text), L"%ls", name ? name : L"");
    GuiTouchFitText(m_pItemName, text, g_scale(160));
    // Rank 0 leaves the rank out, so the line has two pieces instead of three.
    if (itemAttr->m_byRank != 0)
        std::swprintf(text, std::size(text), L"%ls  -  %ls  -  Nv %u", slot.c_str(),
                      Logic_GetItemRankName(itemAttr->m_byRank).c_str(), unsigned(record->byNeed_Level));
    else
        std::swprintf(text, std::size(text), L"%ls  -  Nv %u", slot.c_str(), unsigned(record->byNeed_Level));
    GuiTouchFitText(m_pItemDetail, text, g_scale(130));
}

// The button's place in m_apSlot is the slot's number. Tapping only selects; taking the item off
// or reading about it needs one of the two buttons.
void CMovilEquipoGui::OnClickRanura(gui::CComponent* pComponent)
{
    const auto it = std::find(m_apSlot.begin(), m_apSlot.end(), pComponent);
    if (it == m_apSlot.end())
        return;
    m_iSeleccion = static_cast<int>(it - m_apSlot.begin());
    ActualizarSeleccion();
}

// Asks for the selected item to be moved to the first place Logic_FindEmptyItemSlot reports. It
// does nothing without an item, or while the dialog manager is in any mode other than
// DIALOGMODE_UNKNOWN. The window is not changed here: it follows when g_EventSobEquipChange
// arrives for the avatar.
void CMovilEquipoGui::OnClickQuitar(gui::CComponent*)
{
    using namespace cmovilequipo_detail;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CQelSobAvatar* avatar = Avatar();
    CQelSobItem* item = m_iSeleccion >= 0 ? ItemAt(avatar, m_iSeleccion) : nullptr;
    if (!item || !dialogs || dialogs->GetMode() != CDialogManager::DIALOGMODE_UNKNOWN)
        return;
    int bag = 0, slot = 0;
    // On success bag and slot hold the free place; on failure the player is told that the bags are
    // full and nothing is moved.
    if (!Logic_FindEmptyItemSlot(&bag, &slot)) {
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_ITEM_CAN_NOT_UNEQUIP_BAG_FULL");
        return;
    }
    auto* itemAttr = dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr());
    // The avatar and its inventory need no test here, because ItemAt could not have found an item
    // without them.
    const std::uint32_t bagSerial = avatar->GetInventory()->GetBagItem(bag);
    // The source is given as an equipment position, not as the window's slot number: with slot 7
    // selected it is 12. The whole stack is moved, or 1 when the item's attributes cannot be read.
    Logic_ItemMoveProc(item->GetSerialID(), PLACE_EQUIP, static_cast<std::uint8_t>(k_aSlots[m_iSeleccion]),
                       PLACE_BAGCHILD, bagSerial, static_cast<std::uint8_t>(slot),
                       itemAttr ? itemAttr->m_byStackCount : 1);
}

void CMovilEquipoGui::OnClickInfo(gui::CComponent*)
{
    CQelSobItem* item =
        m_iSeleccion >= 0 ? cmovilequipo_detail::ItemAt(cmovilequipo_detail::Avatar(), m_iSeleccion) : nullptr;
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!item || !info)
        return;
    // The window is asked for at layout point 780, 128, where the right half's figures begin,
    // turned into a screen position with the present scale and the root's corner.
    const CRectangle screen = m_pRoot->GetScreenRect();
    const STouchScale s{m_fEscala};
    info->ShowInfoWindow(1, cmovilequipo_detail::kInfoItem, screen.left + s(780), screen.top + s(128), item,
                         CInfoWndManager::kNoRequester);
}

void CMovilEquipoGui::OnAvatarDown(const CKey& key)
{
    // The starting x is taken here so that the first move turns the character by the distance
    // dragged, not by the distance from an earlier drag.
    m_bDragging = true;
    m_iLastX = static_cast<int>(key.m_fX);
}

void CMovilEquipoGui::OnAvatarUp(const CKey&)
{
    m_bDragging = false;
}

void CMovilEquipoGui::OnAvatarLeave(gui::CComponent*)
{
    // Leaving the panel ends the drag, since a release outside it might not reach OnAvatarUp and
    // the character would go on turning when the pointer returned.
    m_bDragging = false;
}

void CMovilEquipoGui::OnAvatarMove(int, int iX, int)
{
    if (!m_bDragging)
        return;
    CQelSobAvatar* avatar = cmovilequipo_detail::Avatar();
    // Turns by the distance since the last move, 0.6 for each pixel: from 300 to 310 turns by 6,
    // and moving back turns the other way.
    if (auto* proxy = avatar ? dynamic_cast<CQelSobCharProxy*>(avatar->GetSobProxy()) : nullptr)
        proxy->PcDogiRotate(static_cast<float>(iX - m_iLastX) * 0.6f);
    // Updated even when there is no proxy to turn, so the missed distance is not made up in one
    // jump later.
    m_iLastX = iX;
}

// Registered by Abrir and removed by Cerrar, so the character is rendered for this window only
// while it is open.
void CMovilEquipoGui::UpdateBeforeCamera(float)
{
    CQelSobAvatar* avatar = cmovilequipo_detail::Avatar();
    auto* proxy = avatar ? dynamic_cast<CQelSobCharProxy*>(avatar->GetSobProxy()) : nullptr;
    if (!EstaAbierta() || !proxy)
        return;
    // The surface is given the texture only after a picture was rendered and loaded; otherwise it
    // keeps what it had, which is nothing just after opening.
    if (RwTexture* render = proxy->UIPcDogiWndRender(); render && m_texView.Load(render))
        m_surView.SetTexture(&m_texView, 0);
}

// Works in screen positions taken from the panel on every paint, so a moved window needs no
// further update. The character is drawn first and the icons after it.
void CMovilEquipoGui::OnPaintIconos()
{
    const CRectangle screen = m_pIcons->GetScreenRect();
    const STouchScale s{m_fEscala};
    if (m_surView.GetTexture()) {
        // The picture lies 8 inside the turntable panel on every side: 218 + 8 = 226, and 346 - 16
        // = 330 wide.
        m_surView.SetRectWH(screen.left + s(226), screen.top + s(136), s(330), s(440));
        m_surView.Render();
    }
    for (int i = 0; i < kSlots; ++i) {
        if (!m_abIcon[i])
            continue;
        const CRectangle r = cmovilequipo_detail::SlotPosition(i);
        // A 64 icon in an 84 slot leaves 10 on each side. Offset and size are scaled separately
        // from the layout's measures, as the slot's own button was.
        m_asurIcon[i].SetRectWH(screen.left + s(r.left + 10), screen.top + s(r.top + 10), s(64), s(64));
        m_asurIcon[i].Render();
    }
}
