// The crafting window's touch layout: a wide panel on the right of the screen
// with the recipe's results and materials, the amount and its buttons, the
// cast's bar, a status line and the last log text. It keeps only its icon
// textures and the bar's last width; everything else it reads from the
// window's state and does through the window's own operations.
#include "VyrClient/Client/Main/ui/item/CQuiBoMixCraftGui.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/TouchCardPage.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemRecipeTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/text/VyrTextFormat.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/TableContainer.h"

#include <algorithm>
#include <cwchar>
#include <list>

// Builds the touch face of the crafting window, fills it from the recipe, the registered stacks
// and the state of the run, and turns its buttons into window operations. MovilCrear makes the
// components once; ShowTouchLayout, MovilUbicar, MovilRefrescar and MovilProgreso do nothing until
// they exist. The amount buttons only change m_iTouchAmount and raise m_bNeedsRefresh, and the
// next MovilRefrescar brings the amount into range, redraws and clears the flag. MovilRefrescar
// also registers missing materials while no run is active, and ends in MovilProgreso, which can
// redraw the bar alone. The icon textures are owned here and are released whenever the touch face
// is hidden.
std::wstring QuiboMixRecipeName(const sITEM_RECIPE_TBLDAT& recipe);

namespace cquibomixcraftgui_touch_detail {

// Marks an empty result or material entry in a recipe, an item serial that is not there and an
// icon cache entry without an item; it equals kNoRecipe, so Recipe() can test a recipe index
// against it too.
constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr int kRecipeListId = 66;
constexpr int kWidth = 860, kMinHeight = 624, kMaxLeft = 642;
constexpr int kResultIcon = 64, kMaterialIcon = 52;
// Shared by MovilUbicar and MovilProgreso, which both set the bar's rectangle and have to agree on
// its origin.
constexpr int kBarX = 580, kBarY = 284, kBarH = 26;
constexpr std::size_t kLogLineChars = 22, kNameCut = 23, kNameKept = 20;
constexpr unsigned int kLeft = gui::CStaticBox::TEXT_STYLE_LEFT, kCentre = gui::CStaticBox::TEXT_STYLE_CENTER,
                       kRight = gui::CStaticBox::TEXT_STYLE_RIGHT;
constexpr unsigned int kTitle = 0x32AAFF, kLabel = 0xC8B8B4, kLevel = 0xFFDD94, kKolda = 0x82CDFF, kWhite = 0xFFFFFF,
                       kShort = 0x646EFF, kEnough = 0x82EB78;

// Falls back to 1024 while the globals do not exist or hold no positive width, so the layout never
// works with a zero width.
int ScreenWidth()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g && g->m_iClientWidth > 0 ? g->m_iClientWidth : 1024;
}

// The screen height, but at least 624.
int LayoutHeight()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    const int h = g && g->m_iClientHeight > 0 ? g->m_iClientHeight : 768;
    return std::max(h, kMinHeight);
}

// Keeps 12 pixels free on the right, but holds the left edge between 0 and 642. A width of 1024
// gives 1024 - 872 = 152, 1920 gives 1048 and is cut to 642, and 800 gives -72 and is raised to 0.
int LayoutLeft()
{
    return std::clamp(ScreenWidth() - (kWidth + 12), 0, kMaxLeft);
}

// Returns null for no recipe as well as for an index the table lacks, so callers need a single
// test.
const sITEM_RECIPE_TBLDAT* Recipe(std::uint32_t index)
{
    return index == kNone ? nullptr : SLFindTableRecord<sITEM_RECIPE_TBLDAT>(CTableContainer::TABLE_ITEM_RECIPE, index);
}

// Puts one number into the display text stored under the key, with the output limited to 255
// characters. A key whose text is empty gives an empty string, and the formatter is not called.
std::wstring Formatted(const char* key, unsigned int value)
{
    const std::wstring format = DisplayText(key);
    std::wstring out;
    if (format.empty())
        return out;
    const SVyrFormatArg args[] = {value};
    SVyrFormatOptions cut;
    cut.uiMaxLength = 255;
    VyrFormatText(format, args, out, cut);
    return out;
}

// A text that only displays: it is disabled after creation, since none of the touch texts reacts
// to input.
gui::CStaticBox* Text(gui::CComponent* root, int w, int h, int size, unsigned int colour, unsigned int style,
                      const wchar_t* text = nullptr)
{
    gui::CStaticBox* box = GuiTouchText(root, w, h, size, colour, style, text);
    box->Enable(false);
    return box;
}

// The same for panels. The back panel is made without this helper because it has to stay enabled.
gui::CPanel* Panel(gui::CComponent* root, const SGuiTouchLook& look, int w, int h)
{
    gui::CPanel* panel = GuiTouchPanel(root, look, w, h);
    panel->Enable(false);
    return panel;
}

void Place(gui::CComponent* c, int x, int y)
{
    if (c)
        c->SetPosition(x, y);
}

} // namespace cquibomixcraftgui_touch_detail

namespace ccm = cquibomixcraftgui_touch_detail;

void CQuiBoMixCraftGui::MovilCrear()
{
    // The desktop face is noted before any touch component is added to the root, so what is noted
    // holds desktop parts only. On failure nothing is built and m_touch.back stays null, which the
    // other layout methods take as no touch layout.
    if (!touch_cards::NoteDesktop(m_pRoot, m_desktopFace))
        return;
    gui::CComponent* root = m_pRoot;
    // Everything starts hidden; the layout's own visibility comes back when it is shown.
    const touch_cards::SKeeper keep{m_vecTouchShown};
    STouchLayout& t = m_touch;
    const int H = ccm::LayoutHeight();
    // Only the back, the title and the close button are kept with true. The visibility of the rest
    // depends on the recipe and the run, and MovilRefrescar decides it.
    t.back = keep(GuiTouchPanel(root, {"qirna_panel_ancho.png", 14, 18, 32, 238}, ccm::kWidth, H - 24), true);
    t.back->Enable(true);
    t.title = keep(ccm::Text(root, 520, 46, 240, ccm::kTitle, ccm::kLeft, L"Elige una receta"), true);
    t.close = keep(MovilW::RoundCloseButton(root), true);
    t.resultsLabel = keep(ccm::Text(root, 240, 32, 160, ccm::kLabel, ccm::kLeft, L"Se obtiene"), false);
    // Frames, icons and rates share the index j with the recipe's asCreateItem, as the material
    // arrays below share i with asMaterial and m_aMaterials.
    for (int j = 0; j < kResults; ++j) {
        t.resultFrames[j] = keep(ccm::Panel(root, {nullptr, 22, 28, 48, 230}, 80, 80), false);
        t.resultIcons[j] =
            keep(ccm::Panel(root, {nullptr, 255, 255, 255, 255}, ccm::kResultIcon, ccm::kResultIcon), false);
        t.resultRates[j] = keep(ccm::Text(root, 80, 26, 140, ccm::kLabel, ccm::kCentre), false);
    }
    t.level = keep(ccm::Text(root, 250, 30, 150, ccm::kLevel, ccm::kLeft), false);
    t.money = keep(ccm::Text(root, 250, 30, 150, ccm::kKolda, ccm::kLeft), false);
    t.materialsLabel = keep(ccm::Text(root, 240, 32, 160, ccm::kLabel, ccm::kLeft, L"Materiales"), false);
    for (int i = 0; i < kMaterials; ++i) {
        t.materialRows[i] = keep(ccm::Panel(root, {"qirna_sel_tarjeta.png", 20, 24, 40, 200}, 520, 68), false);
        t.materialIcons[i] =
            keep(ccm::Panel(root, {nullptr, 255, 255, 255, 255}, ccm::kMaterialIcon, ccm::kMaterialIcon), false);
        t.materialNames[i] = keep(ccm::Text(root, 320, 30, 160, ccm::kWhite, ccm::kLeft), false);
        t.materialCounts[i] = keep(ccm::Text(root, 120, 36, 210, ccm::kWhite, ccm::kRight), false);
    }
    t.amountLabel = keep(ccm::Text(root, 252, 32, 160, ccm::kLabel, ccm::kLeft, L"Cantidad"), false);
    t.minus = keep(MovilW::NuevoBoton(root, 64, 56, L"-", 300, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png",
                                      50, 56, 72),
                   false);
    t.amount = keep(ccm::Text(root, 124, 44, 300, ccm::kWhite, ccm::kCentre, L"1"), false);
    t.plus = keep(MovilW::NuevoBoton(root, 64, 56, L"+", 300, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png",
                                     50, 56, 72),
                  false);
    t.maximum = keep(MovilW::NuevoBoton(root, 252, 56, L"M\u00E1ximo", 170, "qirna_sel_boton2.png",
                                        "qirna_sel_boton2_abajo.png", 50, 56, 72),
                     false);
    t.barBack = keep(ccm::Panel(root, {nullptr, 30, 36, 58, 235}, kBarWidth, ccm::kBarH), false);
    t.barFill = keep(ccm::Panel(root, {nullptr, 255, 150, 30, 255}, kBarWidth, ccm::kBarH), false);
    t.status = keep(ccm::Text(root, 252, 26, 160, ccm::kWhite, ccm::kCentre), false);
    for (int k = 0; k < kLogLines; ++k)
        t.logLines[k] = keep(ccm::Text(root, 252, 28, 140, ccm::kLabel, ccm::kLeft), false);
    t.craft = keep(MovilW::NuevoBoton(root, 252, 84, L"Fabricar", 190, "qirna_crear_sig.png",
                                      "qirna_crear_sig_abajo.png", 255, 140, 20),
                   false);
    t.stop = keep(MovilW::NuevoBoton(root, 252, 84, L"Detener", 170, "qirna_sel_boton2.png",
                                     "qirna_sel_boton2_abajo.png", 110, 40, 40),
                  false);
    // The connections live in m_vecSlots together with the window's other ones, so they last as
    // long as that list keeps them.
    m_vecSlots.push_back(t.close->SigClicked().Connect(this, &CQuiBoMixCraftGui::MovilOnCerrar));
    m_vecSlots.push_back(t.minus->SigClicked().Connect(this, &CQuiBoMixCraftGui::MovilOnMenos));
    m_vecSlots.push_back(t.plus->SigClicked().Connect(this, &CQuiBoMixCraftGui::MovilOnMas));
    m_vecSlots.push_back(t.maximum->SigClicked().Connect(this, &CQuiBoMixCraftGui::MovilOnMax));
    m_vecSlots.push_back(t.craft->SigClicked().Connect(this, &CQuiBoMixCraftGui::MovilOnFabricar));
    // Stop needs no touch handler of its own: it takes no amount, so the desktop's handler is
    // connected directly.
    m_vecSlots.push_back(t.stop->SigClicked().Connect(this, &CQuiBoMixCraftGui::OnClickedBtnStop));
    // The panel's left edge and height come from the client size, so the window has to hear of a
    // resize. The flag records that this link was made.
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bResizeLinked = true;
}

// Does nothing if the root is not a dialog, the touch components were never made or the wanted
// face is already up, so repeated calls are harmless.
void CQuiBoMixCraftGui::ShowTouchLayout(bool touch)
{
    auto* main = dynamic_cast<gui::CDialog*>(m_pRoot);
    if (!main || !m_touch.back || touch == m_bTouchShown)
        return;
    m_bTouchShown = touch;
    if (touch) {
        touch_cards::ShowTouchFace(*main, m_desktopFace, m_vecTouchShown);
        // No computed width is negative, so -1 makes the next MovilProgreso set the bar whatever
        // its width.
        m_iFillWidth = -1;
        m_bNeedsRefresh = true;
        return;
    }
    // The icons are released on leaving the touch face. Their cache entries become empty, so the
    // refresh requested on the next showing loads them again.
    MovilLiberarTex();
    touch_cards::ShowDesktopFace(*main, m_desktopFace);
}

// Sets the root's rectangle in screen coordinates and then each component relative to the root. It
// changes positions only, never texts or visibility, and can be repeated for a new screen size.
void CQuiBoMixCraftGui::MovilUbicar()
{
    if (!m_pRoot || !m_touch.back)
        return;
    const int H = ccm::LayoutHeight();
    const int x = m_iTouchLeft = ccm::LayoutLeft();
    // The panel is laid out for the screen as it is: nothing may have enlarged it.
    m_pRoot->m_fEscala = 1.0f;
    m_pRoot->SetPosition(CRectangle(x, 12, x + ccm::kWidth, H - 12));
    STouchLayout& t = m_touch;
    GuiPanelRect(t.back, 0, 0, ccm::kWidth, H - 24);
    ccm::Place(t.title, 28, 18);
    ccm::Place(t.close, 772, 10);
    ccm::Place(t.resultsLabel, 28, 84);
    for (int j = 0; j < kResults; ++j) {
        GuiPanelRect(t.resultFrames[j], 28 + 90 * j, 116, 80, 80);
        // The 64 pixel icon sits 8 pixels inside its 80 pixel frame: 28 + 8 = 36 and 116 + 8 =
        // 124. MovilRefrescar passes the same coordinates to CacheIcon, so both places must change
        // together.
        GuiPanelRect(t.resultIcons[j], 36 + 90 * j, 124, ccm::kResultIcon, ccm::kResultIcon);
        ccm::Place(t.resultRates[j], 28 + 90 * j, 198);
    }
    ccm::Place(t.level, 306, 124);
    ccm::Place(t.money, 306, 160);
    ccm::Place(t.materialsLabel, 28, 232);
    for (int i = 0; i < kMaterials; ++i) {
        GuiPanelRect(t.materialRows[i], 28, 268 + 76 * i, 520, 68);
        // Rows are 76 pixels apart, so the third one starts at 268 + 152 = 420 and its icon at
        // 428. This position too is repeated in MovilRefrescar.
        GuiPanelRect(t.materialIcons[i], 40, 276 + 76 * i, ccm::kMaterialIcon, ccm::kMaterialIcon);
        ccm::Place(t.materialNames[i], 108, 288 + 76 * i);
        ccm::Place(t.materialCounts[i], 414, 284 + 76 * i);
    }
    ccm::Place(t.amountLabel, 580, 100);
    ccm::Place(t.minus, 580, 136);
    ccm::Place(t.amount, 644, 140);
    ccm::Place(t.plus, 768, 136);
    ccm::Place(t.maximum, 580, 204);
    GuiPanelRect(t.barBack, ccm::kBarX, ccm::kBarY, kBarWidth, ccm::kBarH);
    // The fill is given the full width here. Resetting m_iFillWidth at the end lets MovilProgreso
    // correct it; otherwise an unchanged width would be skipped and the bar would stay full.
    GuiPanelRect(t.barFill, ccm::kBarX, ccm::kBarY, kBarWidth, ccm::kBarH);
    ccm::Place(t.status, 580, 316);
    for (int k = 0; k < kLogLines; ++k)
        ccm::Place(t.logLines[k], 580, 360 + 30 * k);
    // Both buttons hang from the bottom edge and share one place, because MovilRefrescar shows at
    // most one of them at a time.
    ccm::Place(t.craft, 580, H - 144);
    ccm::Place(t.stop, 580, H - 144);
    m_iFillWidth = -1;
}

// Fills lines greedily and breaks only at spaces; runs of spaces shrink to one. "Fabricado con
// exito: 3 objetos" gives "Fabricado con exito: 3", exactly 22 characters, and then "objetos".
// Empty or blank text gives no lines.
std::vector<std::wstring> CQuiBoMixCraftGui::TouchLogLines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    std::wstring line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(L' ', at);
        if (start == std::wstring::npos)
            break;
        // For the last word find returns npos, which the minimum turns into the end of the text.
        const std::size_t end = std::min(text.find(L' ', start), text.size());
        const std::wstring word = text.substr(start, end - start);
        at = end;
        // The 1 counts the space that would join the word to the line. A word that meets an empty
        // line is taken whole whatever its length.
        if (!line.empty() && line.size() + 1 + word.size() > ccm::kLogLineChars) {
            lines.push_back(line);
            line.clear();
        }
        line += line.empty() ? word : L" " + word;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Empties a cache entry and may be called on one that is already empty. The texture is deleted
// even when there is no panel to clean.
void CQuiBoMixCraftGui::FreeIcon(SIconCache& entry, gui::CPanel* icon, int size)
{
    if (entry.texture) {
        if (icon) {
            // The panel's surface still points to the texture, so it is replaced with a plain one
            // before the texture is deleted; in the other order the panel would be left with a
            // dangling pointer.
            icon->ClearSurface();
            icon->AddSurface(GuiColor(255, 255, 255, 255, size, size));
            icon->Show(false);
        }
        Logic_DeleteTexture(entry.texture);
        entry.texture = nullptr;
    }
    entry.index = ccm::kNone;
}

// Loads a texture only when the entry is empty or holds another item, so a refresh with the same
// recipe costs no loading. The entry owns the texture until FreeIcon deletes it.
void CQuiBoMixCraftGui::CacheIcon(SIconCache& entry, std::uint32_t itemIdx, gui::CPanel* icon, int x, int y, int size)
{
    if (entry.index == ccm::kNone || entry.index != itemIdx) {
        FreeIcon(entry, icon, size);
        // The index is stored even if the item or its icon cannot be found. The entry then counts
        // as current with a null texture, and later refreshes do not repeat the failed load; the
        // panel just stays hidden.
        entry.index = itemIdx;
        const auto* item = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, itemIdx);
        entry.texture = item ? Logic_CreateTexture(item->szIcon_Name, TEXTTYPE_ICON) : nullptr;
        if (entry.texture) {
            gui::CSurface surface = GuiColor(255, 255, 255, 255, size, size);
            surface.m_pTexture = entry.texture;
            icon->ClearSurface();
            icon->AddSurface(surface);
            GuiPanelRect(icon, x, y, size, size);
        }
    }
    MovilW::ShowIf(icon, entry.texture != nullptr);
}

// Redraws the whole face from the current state. Without a recipe it shows the prompt in the
// title, hides the recipe's parts and releases the icons.
void CQuiBoMixCraftGui::MovilRefrescar()
{
    STouchLayout& t = m_touch;
    if (!t.back)
        return;
    const sITEM_RECIPE_TBLDAT* recipe = ccm::Recipe(m_uiRecipeIdx);
    const bool shown = recipe != nullptr;
    if (shown) {
        // Stacks are picked only between runs, so the materials registered for a run are not
        // changed by a refresh in the middle of it.
        if (!m_bCreating)
            MovilAutoMateriales(recipe);
        // Cleared after the materials are registered, so a refresh requested by that step does not
        // cause a second pass: the code below already draws the new stacks.
        m_bNeedsRefresh = false;
        std::wstring name = QuiboMixRecipeName(*recipe);
        // At most 47 characters of the name are kept.
        name.resize(std::min<std::size_t>(name.size(), 47));
        MovilW::SetText(t.title, name);
    } else {
        m_bNeedsRefresh = false;
        MovilW::SetText(t.title, L"Elige una receta");
    }
    for (gui::CComponent* c : {static_cast<gui::CComponent*>(t.resultsLabel), static_cast<gui::CComponent*>(t.level),
                               static_cast<gui::CComponent*>(t.money), static_cast<gui::CComponent*>(t.materialsLabel)})
        MovilW::ShowIf(c, shown);
    if (shown) {
        MovilW::SetText(t.level, ccm::Formatted("DST_QUIBOMIX_REQUIRED_LEVEL", recipe->byNeed_Mix_Level));
        MovilW::SetText(t.money, ccm::Formatted("DST_QUIBOMIX_REQUIRED_KOLDA", recipe->dwNeed_Mix_Kolda));
    }
    // Counted before the drawing loop, because whether the first result shows its rate depends on
    // how many follow it.
    int results = 0;
    for (int j = 0; shown && j < kResults; ++j)
        results += recipe->asCreateItem[j].itemTblidx != ccm::kNone ? 1 : 0;
    for (int j = 0; j < kResults; ++j) {
        const std::uint32_t idx = shown ? recipe->asCreateItem[j].itemTblidx : ccm::kNone;
        const bool used = idx != ccm::kNone;
        MovilW::ShowIf(t.resultFrames[j], used);
        if (used) {
            CacheIcon(m_aResultIcons[j], idx, t.resultIcons[j], 36 + 90 * j, 124, ccm::kResultIcon);
        } else {
            FreeIcon(m_aResultIcons[j], t.resultIcons[j], ccm::kResultIcon);
            MovilW::ShowIf(t.resultIcons[j], false);
        }
        // A rate is shown only when there are several results to choose between. For results
        // byRateOrQuantity is read as a percentage, for materials further down as the quantity
        // needed.
        MovilW::ShowIf(t.resultRates[j], used && results >= 2);
        if (used && results >= 2) {
            wchar_t rate[16];
            std::swprintf(rate, 16, L"%d%%", static_cast<int>(recipe->asCreateItem[j].byRateOrQuantity));
            MovilW::SetText(t.resultRates[j], rate);
        }
    }
    bool shortOf = false;
    for (int i = 0; i < kMaterials; ++i) {
        const std::uint32_t idx = shown ? recipe->asMaterial[i].itemTblidx : ccm::kNone;
        const bool used = idx != ccm::kNone;
        for (gui::CComponent* c :
             {static_cast<gui::CComponent*>(t.materialRows[i]), static_cast<gui::CComponent*>(t.materialNames[i]),
              static_cast<gui::CComponent*>(t.materialCounts[i])})
            MovilW::ShowIf(c, used);
        if (!used) {
            FreeIcon(m_aMaterialIcons[i], t.materialIcons[i], ccm::kMaterialIcon);
            MovilW::ShowIf(t.materialIcons[i], false);
            continue;
        }
        CacheIcon(m_aMaterialIcons[i], idx, t.materialIcons[i], 40, 276 + 76 * i, ccm::kMaterialIcon);
        std::wstring name = Logic_GetItemName(idx);
        // Names of up to 22 characters stay whole. From 23 on, the first 20 and three dots are
        // shown, so the text never exceeds 23 characters.
        if (name.size() >= ccm::kNameCut)
            name = name.substr(0, ccm::kNameKept) + L"...";
        MovilW::SetText(t.materialNames[i], name);
        // This is the size of the registered stack, not the total held in the bags. With 3
        // registered and 5 needed the text is "3/5" in the colour for a shortage.
        const unsigned int have = m_aMaterials[static_cast<std::size_t>(i)].stackCount;
        const unsigned int need = recipe->asMaterial[i].byRateOrQuantity;
        wchar_t count[32];
        std::swprintf(count, 32, L"%u/%u", have, need);
        MovilW::SetText(t.materialCounts[i], count);
        t.materialCounts[i]->SetTextColor(have < need ? ccm::kShort : ccm::kEnough, 1);
        shortOf = shortOf || have < need;
    }
    // The count is unsigned, so it is capped at the largest int before the cast; a larger value
    // could turn negative and disable the buttons.
    const int most = shown ? static_cast<int>(std::min<std::uint32_t>(AmountEnableCreate(), 0x7FFFFFFF)) : 0;
    // Brings the amount to between 1 and the possible number of crafts, with 1 as the floor even
    // when none is possible. With 7 possible, 999 becomes 7; with 0 possible it becomes 1, and the
    // craft button is disabled instead.
    if (m_iTouchAmount > most || std::min(m_iTouchAmount, most) < 1)
        m_iTouchAmount = std::max(std::min(m_iTouchAmount, most), 1);
    for (gui::CComponent* c : {static_cast<gui::CComponent*>(t.amountLabel), static_cast<gui::CComponent*>(t.minus),
                               static_cast<gui::CComponent*>(t.plus), static_cast<gui::CComponent*>(t.amount),
                               static_cast<gui::CComponent*>(t.maximum), static_cast<gui::CComponent*>(t.barBack),
                               static_cast<gui::CComponent*>(t.status)})
        MovilW::ShowIf(c, shown);
    MovilW::SetText(t.amount, std::to_wstring(m_iTouchAmount));
    // Each button works only if it could change something: minus above 1, plus below the maximum,
    // and the maximum only when more than one craft is possible. During a run all three are off.
    MovilW::Clickable(t.minus, !m_bCreating && m_iTouchAmount > 1);
    MovilW::Clickable(t.plus, !m_bCreating && m_iTouchAmount < most);
    MovilW::Clickable(t.maximum, most > 1 && !m_bCreating);
    if (m_bCreating) {
        wchar_t status[64];
        std::swprintf(status, 64, L"Fabricando... quedan %d", m_iRemaining);
        MovilW::SetText(t.status, status);
        t.status->SetTextColor(ccm::kKolda, 1);
    } else if (shown) {
        // A shortage is named only when some material is below its need. If the stacks suffice and
        // still no craft is possible, the general refusal is shown.
        MovilW::SetText(t.status, most >= 1 ? L"Listo para fabricar"
                                  : shortOf ? L"Faltan materiales"
                                            : L"No se puede fabricar");
        t.status->SetTextColor(most >= 1 ? ccm::kEnough : ccm::kShort, 1);
    } else {
        MovilW::SetText(t.status, L"");
    }
    MovilW::ShowIf(t.craft, shown && !m_bCreating);
    MovilW::Clickable(t.craft, most >= 1 && shown);
    MovilW::ShowIf(t.stop, shown && m_bCreating);
    const std::vector<std::wstring> lines = TouchLogLines(m_wstrLastLog);
    // Five lines are available; if the log text needs more, the later ones are not shown.
    for (int k = 0; k < kLogLines; ++k) {
        const bool line = shown && static_cast<int>(lines.size()) > k;
        MovilW::ShowIf(t.logLines[k], line);
        if (line) {
            MovilW::SetText(t.logLines[k], lines[static_cast<std::size_t>(k)]);
            t.logLines[k]->SetTextColor(m_uiLastLogColour, 1);
        }
    }
    MovilProgreso();
}

// Sets the width of the bar from the time of the running cast. It touches the panel only when the
// width in whole pixels has changed, so it is cheap to call often.
void CQuiBoMixCraftGui::MovilProgreso()
{
    if (!m_touch.barFill)
        return;
    int w = 0;
    // The factor 0.5 is one over kCastSeconds, so both must change together. After half a second
    // the share is 0.25 and the bar 63 of 252 pixels wide; past two seconds it stays at 252.
    // Between casts the width is 0.
    if (m_bCreating && m_bCycleRunning)
        w = static_cast<int>(std::clamp(m_fCycleTime * 0.5f, 0.0f, 1.0f) * static_cast<float>(kBarWidth));
    if (w == m_iFillWidth)
        return;
    m_iFillWidth = w;
    if (w <= 0) {
        m_touch.barFill->Show(false);
        return;
    }
    GuiPanelRect(m_touch.barFill, ccm::kBarX, ccm::kBarY, w, ccm::kBarH);
    m_touch.barFill->Show(true);
}

// Looks through the bags for the best stack of each material that has none yet and registers it
// through UpdateMaterial. A material without any stack in the bags is left unregistered.
void CQuiBoMixCraftGui::MovilAutoMateriales(const sITEM_RECIPE_TBLDAT* recipe)
{
    CQelInventory* inventory = Avatar_Inventory();
    if (!recipe || !inventory)
        return;
    for (int i = 0; i < kMaterials; ++i) {
        const std::uint32_t idx = recipe->asMaterial[i].itemTblidx;
        // A material with a registered stack is skipped, so an earlier choice is never replaced
        // here.
        if (idx == ccm::kNone || m_aMaterials[static_cast<std::size_t>(i)].stackCount)
            continue;
        // If the recipe names the same item twice, only its first entry is searched for.
        // UpdateMaterial receives the item and not the entry's position, so a second search would
        // offer the same stack again.
        bool earlier = false;
        for (int e = 0; e < i; ++e)
            earlier = earlier || recipe->asMaterial[e].itemTblidx == idx;
        if (earlier)
            continue;
        const unsigned int need = recipe->asMaterial[i].byRateOrQuantity;
        struct {
            std::uint32_t serial = ccm::kNone;
            int bag = 0, slot = 0;
            unsigned int count = 0;
        } best;
        for (int b = 0; b < CQelInventory::kBagSlots; ++b) {
            // A bag place that is empty or whose serial leads to no item object is passed over.
            auto* bag = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(inventory->GetBagItem(b)));
            if (!bag)
                continue;
            for (int s = 0; s < bag->GetChildCount(); ++s) {
                const std::uint32_t serial = bag->GetChildSerial(s);
                auto* item = serial == ccm::kNone ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
                const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
                if (!attr || !attr->GetItemTbl() || attr->GetTblIdx() != idx)
                    continue;
                const unsigned int count = attr->m_byStackCount;
                // A stack that covers the need beats one that does not. Among sufficient stacks
                // the smallest wins, which spares the large ones; among insufficient ones the
                // largest. With a need of 5, stacks of 3, 12 and 7 lead to 7, and stacks of 2 and
                // 4 lead to 4. On a tie the first one found stays.
                bool better = best.serial == ccm::kNone;
                if (!better) {
                    const bool enough = count >= need, bestEnough = best.count >= need;
                    if (enough != bestEnough)
                        better = enough;
                    else
                        better = enough ? count < best.count : count > best.count;
                }
                if (better)
                    best = {serial, b, s, count};
            }
        }
        // The bag's position is converted to a container type first, because UpdateMaterial
        // identifies a place by container and slot.
        if (best.serial != ccm::kNone)
            UpdateMaterial(idx, best.serial, Logic_ConvertBagIdxToContainerType(static_cast<std::uint8_t>(best.bag)),
                           static_cast<std::uint8_t>(best.slot), static_cast<std::uint8_t>(best.count));
    }
}

// Asks for the recipe list, dialog 66, to be closed, and not for this window's own dialog 67.
void CQuiBoMixCraftGui::MovilOnCerrar(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(ccm::kRecipeListId, 1);
}

void CQuiBoMixCraftGui::MovilOnMenos(gui::CComponent*)
{
    if (m_iTouchAmount > 1) {
        --m_iTouchAmount;
        m_bNeedsRefresh = true;
    }
}

// Raises the amount without looking at the limit; MovilRefrescar cuts it back, and MovilOnFabricar
// does so as well if it comes first.
void CQuiBoMixCraftGui::MovilOnMas(gui::CComponent*)
{
    ++m_iTouchAmount;
    m_bNeedsRefresh = true;
}

void CQuiBoMixCraftGui::MovilOnMax(gui::CComponent*)
{
    // Deliberately high rather than computed: the next refresh lowers it to what the stacks allow.
    // If they allow more than 999, it stays at 999.
    m_iTouchAmount = 999;
    m_bNeedsRefresh = true;
}

// Starts a run through the desktop's own create handler, after checking that there is a recipe and
// that at least one craft is possible. Otherwise it returns, with a message if materials are the
// reason.
void CQuiBoMixCraftGui::MovilOnFabricar(gui::CComponent*)
{
    if (m_uiRecipeIdx == kNoRecipe)
        return;
    const int most = static_cast<int>(std::min<std::uint32_t>(AmountEnableCreate(), 0x7FFFFFFF));
    if (most <= 0) {
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_QUIBOMIX_CREATE_NEED_MATERIAL");
        return;
    }
    // The amount is checked again because a plus or maximum press may not have been refreshed yet.
    // With 999 chosen and 4 possible, 4 is used and also stored, so the display agrees with the
    // run.
    int n = m_iTouchAmount;
    if (n > most)
        n = m_iTouchAmount = most;
    else if (n <= 0)
        n = m_iTouchAmount = 1;
    // The create handler takes no amount, so the number goes into the desktop's amount box, and
    // that has to happen before the call.
    m_pSetKolda->SetText(n);
    OnClickedBtnCreate(nullptr);
    m_bNeedsRefresh = true;
}

// Releases every icon of the touch face and leaves its cache entries empty. The components remain,
// so a later MovilRefrescar can fill them again.
void CQuiBoMixCraftGui::MovilLiberarTex()
{
    for (int i = 0; i < kMaterials; ++i)
        FreeIcon(m_aMaterialIcons[i], m_touch.materialIcons[i], ccm::kMaterialIcon);
    for (int j = 0; j < kResults; ++j)
        FreeIcon(m_aResultIcons[j], m_touch.resultIcons[j], ccm::kResultIcon);
}
