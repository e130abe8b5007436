// CQuiBoMixCraftGui: the shown recipe, the registered materials, the cast
// timer of a run of crafts and the answers written to the log.
#include "VyrClient/Client/Main/ui/item/CQuiBoMixCraftGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMailEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMailEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CParticleBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemRecipeTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/text/VyrTextFormat.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace cquibomixcraftgui_detail {

// Marks an absent value in two places: an item serial that refers to nothing, and a recipe entry
// that names no item.
constexpr std::uint32_t kNone = 0xFFFFFFFF;
// A bit mask, not a plain value: it is tested with &, so an update type of 6 passes and 3 does
// not.
constexpr std::uint32_t kItemsUpdate = 4;
constexpr int kBagPlace = 2;
constexpr int kItemNameTexts = 3;
constexpr int kRecipeSlotX = 21, kRecipeSlotY = 12;

// Returns null for an index the table lacks. Callers test for that before they read an entry.
const sITEM_RECIPE_TBLDAT* Recipe(std::uint32_t index)
{
    return SLFindTableRecord<sITEM_RECIPE_TBLDAT>(CTableContainer::TABLE_ITEM_RECIPE, index);
}

// Gives null for kNone, for a serial the manager cannot find and for an object that is not an
// item, so callers need a single test.
CQelSobItem* Item(std::uint32_t serial)
{
    return serial == kNone ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

// Linking and unlinking walk this same list, which keeps the two in step. A message added here
// also needs a branch in HandleEvents. The resize event is left out because it has its own flag,
// m_bResizeLinked.
RWS::CEventId* const kMessages[] = {&g_EventCalcPopupResult, &g_EventQuiboMixItemMakeRes, &g_EventSobInfoUpdate,
                                    &g_EventNPCDialogOpen, &g_EventRegQuiBoMixMaterialItem};

} // namespace cquibomixcraftgui_detail

namespace craftw = cquibomixcraftgui_detail;

// A recipe's name from the item texts, or its text id when the texts lack it.
std::wstring QuiboMixRecipeName(const sITEM_RECIPE_TBLDAT& recipe)
{
    // Each step tolerates a null from the one before, so missing tables end in the fallback text
    // instead of a crash.
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* items = all ? all->GetTextTable(craftw::kItemNameTexts) : nullptr;
    std::wstring name;
    if (items && items->GetText(recipe.dwName, &name) && !name.empty())
        return name;
    // The prefix takes 12 characters and a 32-bit number at most 10 digits, so 23 with the
    // terminator fit in the 33 reserved.
    wchar_t missing[33] = {};
    std::swprintf(missing, 33, L"(ITEM_T_TBL)%u", recipe.dwName);
    return missing;
}

CQuiBoMixCraftGui::CQuiBoMixCraftGui(const char* name) : CQelPLGui(name) {}

CQuiBoMixCraftGui::~CQuiBoMixCraftGui() = default;

// Builds the window in dependent steps: the frame, the widgets looked up by name, the signals, the
// slots placed over the frame's panels, then the messages. It returns 0 as soon as a required part
// is missing and 1 at the end, with the window still hidden.
int CQuiBoMixCraftGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\QuiboMix.srf", "gui\\QuiboMixCraft.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pCreateArea = GetComponent("dlgCreate");
    m_pTitleCreate = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitleCreate"));
    auto* setting = dynamic_cast<gui::CStaticBox*>(GetComponent("stbSettingCategory"));
    auto* preview = dynamic_cast<gui::CStaticBox*>(GetComponent("stbPreviewCategory"));
    auto* control = dynamic_cast<gui::CStaticBox*>(GetComponent("stbControlCategory"));
    m_pSetKolda = dynamic_cast<gui::CStaticBox*>(GetComponent("stbSetKolda"));
    m_pMax = dynamic_cast<gui::CButton*>(GetComponent("btnMax"));
    m_pCalc = dynamic_cast<gui::CButton*>(GetComponent("btnCalc"));
    m_pCreate = dynamic_cast<gui::CButton*>(GetComponent("btnCreate"));
    m_pStop = dynamic_cast<gui::CButton*>(GetComponent("btnStop"));
    m_pConcent = dynamic_cast<gui::CProgressBar*>(GetComponent("pgbConcent"));
    m_pLog = dynamic_cast<gui::COutputBox*>(GetComponent("opbLog"));
    m_pNotify = dynamic_cast<gui::CPanel*>(GetComponent("pnlNotify"));
    m_apMovies = {dynamic_cast<gui::CFlash*>(GetComponent("flaFail")),
                  dynamic_cast<gui::CFlash*>(GetComponent("flaSuccess")),
                  dynamic_cast<gui::CFlash*>(GetComponent("flaSuccess2"))};
    // The code below uses these pointers without testing them, so a missing one must stop here.
    // m_pNotify is not in the list, which is why StartCast tests it before use.
    if (!m_pRoot || !m_pTitle || !m_pCreateArea || !m_pTitleCreate || !setting || !preview || !control ||
        !m_pSetKolda || !m_pMax || !m_pCalc || !m_pCreate || !m_pStop || !m_pConcent || !m_pLog || !m_apMovies[0] ||
        !m_apMovies[1] || !m_apMovies[2])
        return 0;
    m_pRoot->SetPriority(0x7FFF);
    m_pCreateArea->Enable(true);
    m_pTitle->SetText(DisplayText("DST_QUIBOMIX_GUI_TITLE").c_str());
    setting->SetText(DisplayText("DST_QUIBOMIX_MATERIAL_CATEGORY").c_str());
    preview->SetText(DisplayText("DST_QUIBOMIX_PREVIEW_CATEGORY").c_str());
    control->SetText(DisplayText("DST_QUIBOMIX_CONCENT_CATEGORY_EX").c_str());
    m_pCreate->SetText(DisplayText("DST_QUIBOMIX_BUTTON_CREATE").c_str());
    m_pStop->SetText(DisplayText("DST_QUIBOMIX_BUTTON_STOP").c_str());
    m_pMax->SetToolTip(DisplayText("DST_QUIBOMIX_TOOLTIP_MAX"));
    m_pCalc->SetToolTip(DisplayText("DST_QUIBOMIX_TOOLTIP_CALC"));
    m_pCreate->SetToolTip(DisplayText("DST_QUIBOMIX_TOOLTIP_CREATE_NEW"));
    m_pStop->SetToolTip(DisplayText("DST_QUIBOMIX_TOOLTIP_STOP"));
    // The connections are kept in m_vecSlots so that Destroy can drop them all before the widgets
    // go away.
    m_vecSlots.push_back(m_pMax->SigClicked().Connect(this, &CQuiBoMixCraftGui::OnClickedBtnMax));
    m_vecSlots.push_back(m_pCalc->SigClicked().Connect(this, &CQuiBoMixCraftGui::OnClickedBtnCalc));
    m_vecSlots.push_back(m_pCreate->SigClicked().Connect(this, &CQuiBoMixCraftGui::OnClickedBtnCreate));
    m_vecSlots.push_back(m_pStop->SigClicked().Connect(this, &CQuiBoMixCraftGui::OnClickedBtnStop));
    for (gui::CFlash* movie : m_apMovies)
        m_vecSlots.push_back(movie->SigMovieEnd().Connect(this, &CQuiBoMixCraftGui::OnMovieEnd));
    m_vecSlots.push_back(m_pLog->SigPaint().Connect(this, &CQuiBoMixCraftGui::OnPaint));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CQuiBoMixCraftGui::OnMove));
    // Both mouse signals come from the create area, the parent of the slots, so pointer and slots
    // share one coordinate origin.
    m_vecSlots.push_back(m_pCreateArea->SigMouseUp().Connect(this, &CQuiBoMixCraftGui::OnMouseUp));
    m_vecSlots.push_back(m_pCreateArea->SigMouseMove().Connect(this, &CQuiBoMixCraftGui::OnMouseMove));

    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    m_pRecipeSlot = std::make_unique<CRegularSlotGui>();
    m_pRecipeSlot->Create(m_pCreateArea, kDialogId, REGULAR_SLOT_ITEM_TABLE, 0);
    m_pRecipeSlot->SetPosition_fromParent(craftw::kRecipeSlotX, craftw::kRecipeSlotY);
    const CRectangle area = m_pCreateArea->GetScreenRect();
    // Replaces a placeholder panel of the frame with an item slot and a count box at the same
    // spot. It returns false if the panel is missing, which makes Create fail.
    const auto makeSlot = [&](const std::string& panelName, std::unique_ptr<CRegularSlotGui>& slot, unsigned int flags,
                              std::size_t box) {
        gui::CComponent* panel = GetComponent(panelName.c_str());
        if (!panel)
            return false;
        const CRectangle at = panel->GetScreenRect();
        // Turns screen coordinates into an offset inside the create area, plus 2 pixels. With the
        // panel's left at 120 and the area's at 100, x becomes 22.
        const int x = at.left - area.left + 2, y = at.top - area.top + 2;
        slot = std::make_unique<CRegularSlotGui>();
        slot->Create(m_pCreateArea, kDialogId, REGULAR_SLOT_ITEM_TABLE, flags);
        slot->SetPosition_fromParent(x, y);
        panel->Enable(false);
        auto* count = new gui::CStaticBox(CRectangle(x, y, x + 32, y + 32), m_pCreateArea, surfaces,
                                          gui::CStaticBox::TEXT_STYLE_LEFT | gui::CStaticBox::TEXT_STYLE_DOWN, 0);
        char font[] = "detail";
        count->CreateFontStd(font, 75, 0);
        count->SetEffectMode(2, 1);
        count->Enable(false);
        // Materials and results share this array: materials use their own index and result j sits
        // at kMaterials + j. ShowCount relies on a material's box having the material's index.
        m_apCountBoxes[box] = count;
        return true;
    };
    for (int i = 0; i < kMaterials; ++i)
        if (!makeSlot("pnlStuffSlot" + std::to_string(i), m_apMaterialSlots[static_cast<std::size_t>(i)],
                      CSlotGui::FLAG_DISABLE, static_cast<std::size_t>(i)))
            return 0;
    for (int j = 0; j < kResults; ++j)
        if (!makeSlot("pnlPreviewSlot" + std::to_string(j), m_apResultSlots[static_cast<std::size_t>(j)], 0,
                      static_cast<std::size_t>(kMaterials + j)))
            return 0;
    // These panels are hidden when the frame has them and skipped when it does not, unlike the
    // slot panels above, which are required.
    for (int i = 0; i < 3; ++i)
        for (const char* name : {"pnlArrow", "pnlHitLine"})
            if (gui::CComponent* panel = GetComponent((name + std::to_string(i)).c_str()))
                panel->Show(false);
    guis->AddUpdateFunc(this);
    m_pParticle = new gui::CParticleBox(m_pRoot, surfaces);
    m_pParticle->Load("CreateItemEffect");
    m_uiObjectSerial = craftw::kNone;
    for (gui::CFlash* movie : m_apMovies)
        movie->Show(false);
    m_pConcent->SetPos(0);
    m_uiLogLines = 0;
    m_pLog->Clear();
    // The slots know only their offset, so they need the area's screen position once before the
    // first move. This has to follow the creation of all slots, because OnMove uses each of them
    // untested.
    OnMove(0, 0);
    LinkMessages(true);
    MovilCrear();
    Show(false);
    return 1;
}

// The m_bLinked flag makes repeated calls harmless: linking twice or unlinking twice does nothing
// the second time.
void CQuiBoMixCraftGui::LinkMessages(bool link)
{
    if (link == m_bLinked)
        return;
    for (RWS::CEventId* id : craftw::kMessages) {
        if (link)
            LinkMsg(*id, nullptr, 0x8000);
        else
            UnLinkMsg(*id);
    }
    m_bLinked = link;
}

// Undoes Create from the outside in. Updates and messages stop first so that nothing calls into a
// half-removed window, then the slots and connections go, and the components they refer to go
// last. The null tests cover a Create that returned early.
void CQuiBoMixCraftGui::Destroy()
{
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    LinkMessages(false);
    // The resize event is linked apart from kMessages, so LinkMessages does not release it and its
    // own flag decides here.
    if (m_bResizeLinked)
        UnLinkMsg(g_EventResize);
    m_bResizeLinked = false;
    MovilLiberarTex();
    m_touch.back = nullptr;
    if (m_pRecipeSlot)
        m_pRecipeSlot->Destroy();
    m_pRecipeSlot.reset();
    delete m_pParticle;
    m_pParticle = nullptr;
    for (auto& slot : m_apMaterialSlots)
        if (slot)
            slot->Destroy();
    for (auto& slot : m_apResultSlots)
        if (slot)
            slot->Destroy();
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Opening picks the touch or desktop layout and asks for a refresh. Closing cancels the run, gives
// the materials back and empties the log, so the next opening starts clean. The chosen recipe
// index is not reset.
int CQuiBoMixCraftGui::SwitchDialog(bool open)
{
    if (open) {
        CDialogManager* dialogs = CDialogManager::GetInstance();
        ShowTouchLayout(dialogs && dialogs->IsTouchRoutesOn());
        Show(true);
        if (m_bTouchShown)
            MovilUbicar();
        m_iTouchAmount = 1;
        m_wstrLastLog.clear();
        m_bNeedsRefresh = true;
        return 1;
    }
    Stop();
    // Has to run on closing, since it tells the bag that the registered items are no longer held
    // by this window.
    InitItems();
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The information window is shared, so it is closed only when this dialog was the one that
    // opened it.
    if (info && info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 0);
    for (gui::CFlash* movie : m_apMovies)
        movie->Show(false);
    m_pConcent->SetPos(0);
    m_uiLogLines = 0;
    m_pLog->Clear();
    Show(false);
    MovilLiberarTex();
    return 1;
}

// Ends a run without touching m_bCycleRunning. Update needs m_iRemaining of at least 1 as well, so
// the zero set here is enough to halt the timer. The number shown in m_pSetKolda also stays as it
// was.
void CQuiBoMixCraftGui::Stop()
{
    m_bNeedsRefresh = true;
    m_iRemaining = 0;
    if (m_pConcent)
        m_pConcent->SetPos(0);
    m_bCreating = false;
}

// Stops a running craft and releases the old materials before looking up the new recipe, because
// those materials were matched to the old one. With an unknown index the materials are already
// released, but the previous recipe index stays.
void CQuiBoMixCraftGui::SetRecipe(unsigned int recipeIdx)
{
    if (m_bCreating)
        Stop();
    InitItems();
    const sITEM_RECIPE_TBLDAT* recipe = craftw::Recipe(recipeIdx);
    if (!recipe) {
        RWS_ASSERT(false, "Item recipe table is null.");
        return;
    }
    m_uiRecipeIdx = recipeIdx;
    m_pTitleCreate->SetText(QuiboMixRecipeName(*recipe).c_str());
    // The large recipe slot shows the first result. The same entry also fills the first preview
    // slot below.
    m_pRecipeSlot->SetIcon(recipe->asCreateItem[0].itemTblidx, 1);
    for (int i = 0; i < kMaterials; ++i) {
        const std::uint32_t item = recipe->asMaterial[i].itemTblidx;
        if (item == craftw::kNone)
            m_apMaterialSlots[static_cast<std::size_t>(i)]->Clear();
        else
            m_apMaterialSlots[static_cast<std::size_t>(i)]->SetIcon(item, 0);
    }
    for (int j = 0; j < kResults; ++j) {
        const std::uint32_t item = recipe->asCreateItem[j].itemTblidx;
        if (item == craftw::kNone)
            m_apResultSlots[static_cast<std::size_t>(j)]->Clear();
        else
            m_apResultSlots[static_cast<std::size_t>(j)]->SetIcon(item, 0);
    }
    // A new recipe starts with no amount, so the create button answers with an alarm until a
    // number is set.
    m_pSetKolda->SetText(L"0");
    // Needs m_uiRecipeIdx already set, as it reads the recipe through it. InitItems has just
    // emptied the entries, so each needed material now shows 0 out of its quantity.
    MaterialCheck();
    m_bNeedsRefresh = true;
    m_iTouchAmount = 1;
}

// A nonzero stackCount is what marks an entry as registered. Each such entry sends dialog event 2,
// the counterpart of the event 1 sent on registering, and must do so before Clear wipes the
// position and serial the event carries.
void CQuiBoMixCraftGui::InitItems()
{
    for (sCRAFT_MATERIAL& material : m_aMaterials) {
        if (material.stackCount)
            CVyrEventGenerator::DialogEvent(2, kPlace, craftw::kBagPlace,
                                            Logic_ConvertContainerTypeToBagIdx(material.containerType),
                                            material.slotIndex, material.itemSerial, 0xFFFFFFFF);
        material.Clear();
    }
}

// With 3 in hand and 5 needed the box reads 3/5 and the slot is shown as disabled. With 5 or more
// the slot is shown normally.
void CQuiBoMixCraftGui::ShowCount(int material, unsigned int have, unsigned int need, bool shortOf)
{
    wchar_t text[32] = {};
    std::swprintf(text, 32, L"%u/%u", have, need);
    m_apCountBoxes[static_cast<std::size_t>(material)]->SetText(text);
    m_apMaterialSlots[static_cast<std::size_t>(material)]->ShowDisable(shortOf ? 1 : 0);
}

// Brings the registered entries in line with the bag after the items change. Each serial is looked
// up again: a living item gives its current stack, and one that no longer exists empties the
// entry.
void CQuiBoMixCraftGui::MaterialCheck()
{
    m_bNeedsRefresh = true;
    const sITEM_RECIPE_TBLDAT* recipe = craftw::Recipe(m_uiRecipeIdx);
    if (!recipe) {
        RWS_ASSERT(false, "Out of item recipe table index");
        return;
    }
    for (int i = 0; i < kMaterials; ++i) {
        const sITEM_RECIPE_ENTRY& need = recipe->asMaterial[i];
        sCRAFT_MATERIAL& material = m_aMaterials[static_cast<std::size_t>(i)];
        // A recipe may use fewer than kMaterials entries. An unused one gets a blank count instead
        // of 0/0.
        if (need.itemTblidx == craftw::kNone) {
            m_apCountBoxes[static_cast<std::size_t>(i)]->SetText(L"");
            continue;
        }
        const CQelSobItem* item = craftw::Item(material.itemSerial);
        const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
        if (attr) {
            ShowCount(i, attr->m_byStackCount, need.byRateOrQuantity, attr->m_byStackCount < need.byRateOrQuantity);
            // AmountEnableCreate works from this stored count, so it must follow the real stack or
            // the largest amount would be out of date after a craft.
            material.stackCount = attr->m_byStackCount;
        } else {
            ShowCount(i, 0, need.byRateOrQuantity, true);
            material.Clear();
        }
    }
}

// Registers or releases one material, depending on the serial: a real one registers, kNone
// releases. The entry is found through the item's table index, not through a slot number, so
// callers need not know where it belongs. Returns true only when the entry was changed.
bool CQuiBoMixCraftGui::UpdateMaterial(std::uint32_t itemTblidx, std::uint32_t itemSerial, std::uint8_t containerType,
                                       std::uint8_t slotIndex, std::uint8_t stackCount)
{
    m_bNeedsRefresh = true;
    const sITEM_RECIPE_TBLDAT* recipe = craftw::Recipe(m_uiRecipeIdx);
    if (!recipe) {
        RWS_ASSERT(false, "Out of item recipe table index");
        return false;
    }
    int target = -1;
    // The search ends at the first match, so if two entries of a recipe name the same item, the
    // first is used.
    for (int i = 0; i < kMaterials && target < 0; ++i)
        if (recipe->asMaterial[i].itemTblidx == itemTblidx)
            target = i;
    if (target < 0) {
        craftw::Alarm("DST_QUIBOMIX_GUIDE_NEED_TO_CORRECT_MATERIAL");
        return false;
    }
    sCRAFT_MATERIAL& material = m_aMaterials[static_cast<std::size_t>(target)];
    const bool registering = itemSerial != craftw::kNone;
    // A filled entry is not overwritten, as its item would then never get its release event. The
    // player has to take it out first.
    if (registering && material.stackCount) {
        craftw::Alarm("DST_QUIBOMIX_GUIDE_ALREADY_REGIST_THIS_MATERIAL");
        return false;
    }
    const unsigned int need = recipe->asMaterial[target].byRateOrQuantity;
    ShowCount(target, stackCount, need, stackCount < need);
    if (registering) {
        CVyrEventGenerator::DialogEvent(1, kPlace, craftw::kBagPlace, Logic_ConvertContainerTypeToBagIdx(containerType),
                                        slotIndex, itemSerial, 0xFFFFFFFF);
    } else if (material.stackCount) {
        // Uses the stored position and serial, since a release passes only placeholders such as
        // 0xFF in the parameters. It therefore has to come before the assignments below overwrite
        // the entry.
        CVyrEventGenerator::DialogEvent(2, kPlace, craftw::kBagPlace,
                                        Logic_ConvertContainerTypeToBagIdx(material.containerType), material.slotIndex,
                                        material.itemSerial, 0xFFFFFFFF);
        // The amount was chosen for a complete set of materials, so taking one out resets it.
        m_pSetKolda->SetText(L"0");
    }
    // On release stackCount becomes 0 here, which makes the entry free again for the next
    // registration.
    material.containerType = containerType;
    material.slotIndex = slotIndex;
    material.stackCount = stackCount;
    material.itemSerial = itemSerial;
    return true;
}

// The scarcest material sets the limit. With 10 in hand at 3 per craft and 7 at 2 per craft, the
// ratios are 3.33 and 3.5, so the result is 3. A stack smaller than one craft's need gives a ratio
// below 1 and therefore 0.
std::uint32_t CQuiBoMixCraftGui::AmountEnableCreate() const
{
    const sITEM_RECIPE_TBLDAT* recipe = craftw::Recipe(m_uiRecipeIdx);
    if (!recipe)
        return 0;
    float most = 999.0f;
    for (int i = 0; i < kMaterials; ++i) {
        if (recipe->asMaterial[i].itemTblidx == craftw::kNone)
            continue;
        const float need = recipe->asMaterial[i].byRateOrQuantity;
        const float have = m_aMaterials[static_cast<std::size_t>(i)].stackCount;
        // One missing material rules out the whole craft. The test on need also keeps the division
        // below from dividing by zero.
        if (need == 0.0f || have == 0.0f)
            return 0;
        most = std::min(most, have / need);
    }
    // The start value survives only when no material was counted, because the eight-bit stack
    // counts keep a real ratio at 255 or less. A recipe without materials thus yields 0, not 999.
    return most >= 999.0f ? 0 : static_cast<std::uint32_t>(most);
}

void CQuiBoMixCraftGui::OnClickedBtnMax(gui::CComponent*)
{
    const std::uint32_t most = AmountEnableCreate();
    if (!most) {
        craftw::Alarm("DST_QUIBOMIX_CREATE_NEED_MATERIAL");
        return;
    }
    m_pSetKolda->SetText(most);
}

// Only opens the number popup beside the button. The answer arrives later as
// g_EventCalcPopupResult, and kPlace, passed here, lets HandleEvents recognise it as its own.
void CQuiBoMixCraftGui::OnClickedBtnCalc(gui::CComponent*)
{
    const std::uint32_t most = AmountEnableCreate();
    if (!most) {
        craftw::Alarm("DST_QUIBOMIX_CREATE_NEED_MATERIAL");
        return;
    }
    const CRectangle at = m_pCalc->GetScreenRect();
    CVyrEventGenerator::CalcPopupShow(1, 0xFFFFFFFF, kPlace, at.left, at.top, most, false);
}

void CQuiBoMixCraftGui::OnClickedBtnCreate(gui::CComponent*)
{
    // A click during a run ends that run first. The box still shows the crafts left, so a new run
    // takes up that number.
    if (m_bCreating)
        Stop();
    if (m_uiRecipeIdx == kNoRecipe)
        return;
    // Empty text or text without a leading number converts to 0, so it ends in the same alarm as a
    // zero.
    const long amount = std::wcstol(m_pSetKolda->GetText().c_str(), nullptr, 10);
    if (amount == 0) {
        craftw::Alarm("DST_QUIBOMIX_CREATE_NEED_SET_NUMBER");
        return;
    }
    if (amount < 0)
        return;
    // The clamp matters where long has 64 bits, since a larger value would not fit the int
    // counter.
    m_iRemaining = static_cast<int>(std::min<long>(amount, 0x7FFFFFFF));
    // The counter and this flag both have to be set before the first cast: Update advances only
    // while crafts remain, and it sends the request only while m_bCreating is true.
    m_bCreating = true;
    m_bNeedsRefresh = true;
    StartCast();
}

void CQuiBoMixCraftGui::OnClickedBtnStop(gui::CComponent*)
{
    Stop();
}

// Starts a single cast by resetting the timer and the bar. It leaves the number of crafts alone,
// so both the create button and OnReply can use it.
void CQuiBoMixCraftGui::StartCast()
{
    if (!craftw::Recipe(m_uiRecipeIdx)) {
        RWS_ASSERT(false, "Out of item recipe table index");
        return;
    }
    // What the last cast said goes with the new one.
    if (m_pNotify)
        m_pNotify->ClearSurface();
    m_fCycleTime = 0.0f;
    m_pConcent->SetPos(0);
    m_bCycleRunning = true;
    m_bNeedsRefresh = true;
}

// Sends positions in the bags, not item serials: one container and slot pair for each material.
void CQuiBoMixCraftGui::SendCreate()
{
    std::uint8_t pairs[kMaterials][2] = {};
    std::uint8_t count = 0;
    for (const sCRAFT_MATERIAL& material : m_aMaterials) {
        // The first unregistered entry ends the list. With entries 0 and 1 filled and entry 2
        // empty, count is 2.
        if (!material.stackCount)
            break;
        pairs[count][0] = material.containerType;
        pairs[count][1] = material.slotIndex;
        ++count;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendQuiboMixItemCreateReq(m_uiObjectSerial, m_uiRecipeIdx, count, pairs);
}

// Drives the particles, the touch layout, the movies and the cast timer. While the window is
// hidden only the particles advance, so a cast makes no progress then.
void CQuiBoMixCraftGui::Update(float elapsed)
{
    if (m_pParticle)
        m_pParticle->Update(elapsed);
    if (!m_pRoot || !m_pRoot->IsVisible())
        return;
    if (m_bTouchShown) {
        // The row of open windows lines the window up as it opens; the touch panel keeps to its own place.
        const CRectangle at = m_pRoot->GetPosition();
        if (at.left != m_iTouchLeft || at.top != 12)
            MovilUbicar();
        // A full refresh is done only when something set m_bNeedsRefresh. During a cast without
        // other changes, updating the progress is enough.
        if (m_bNeedsRefresh)
            MovilRefrescar();
        else if (m_bCreating)
            MovilProgreso();
    }
    for (gui::CFlash* movie : m_apMovies)
        if (movie->IsVisible())
            movie->Update(elapsed);
    // m_bCycleRunning is false between a finished cast and the server's reply, so the timer waits
    // here even though crafts remain.
    if (m_iRemaining < 1 || !m_bCycleRunning)
        return;
    m_fCycleTime += elapsed;
    float progress = m_fCycleTime / kCastSeconds;
    if (progress >= 1.0f) {
        // The request has to go out before the countdown below. On the last craft Stop clears
        // m_bCreating, and testing the flag after that would skip the final request.
        if (m_bCreating)
            SendCreate();
        // With 3 set, the first finished cast sends a request and shows 2. OnReply then starts the
        // next cast, and the run ends when the counter reaches 0.
        --m_iRemaining;
        m_pSetKolda->SetText(m_iRemaining);
        m_fCycleTime = 0.0f;
        if (m_iRemaining < 1)
            Stop();
        // Holds the next cast back until OnReply calls StartCast, so one request is answered
        // before another is timed.
        m_bCycleRunning = false;
        m_bNeedsRefresh = true;
        // Limits the bar to its full range when the last frame overshoots kCastSeconds. It is
        // applied after Stop, so the bar ends full even on the last craft.
        progress = 1.0f;
    }
    m_pConcent->SetPos(static_cast<int>(progress * kBarRange));
}

// Numbers each line from the counter, which restarts when the window closes. The text without its
// number is kept in full in m_wstrLastLog.
void CQuiBoMixCraftGui::SetOutputLog(const std::wstring& text, unsigned int colour)
{
    m_wstrLastLog = text;
    m_uiLastLogColour = colour;
    m_bNeedsRefresh = true;
    ++m_uiLogLines;
    std::wstring line = std::to_wstring(m_uiLogLines) + L": " + text;
    // Cuts the line to 127 characters, number included. The minimum with the current size keeps
    // resize from padding a shorter line.
    line.resize(std::min<std::size_t>(line.size(), 127));
    m_pLog->AddText(line.c_str(), colour);
}

// Handles the server's answer to one craft and decides whether the run goes on. Success logs the
// item's name and rank; any other code shows the result and stops the run.
void CQuiBoMixCraftGui::OnReply(std::uint16_t result, std::uint32_t itemSerial)
{
    if (result == kVyrResultOk) {
        const CQelSobItem* item = craftw::Item(itemSerial);
        const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
        // Name and rank come from the item object, so the created item must already be known on
        // the client when the reply is handled.
        if (!attr) {
            RWS_ASSERT(false, "CQuiBoMixCraftGui: the created item is not known " << itemSerial);
            return;
        }
        const std::wstring name = Logic_GetItemName(attr->GetTblIdx());
        const std::wstring rank = Logic_GetItemRankName(attr->m_byRank);
        std::wstring text;
        // If the format text is missing, text stays empty and the log still gets a numbered line.
        if (const std::wstring format = DisplayText("DST_QUIBOMIX_CREATE_SUCCESS_NORMAL_NEW"); !format.empty()) {
            const SVyrFormatArg args[] = {name, rank};
            SVyrFormatOptions cut;
            cut.uiMaxLength = 255;
            VyrFormatText(format, args, text, cut);
        }
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->FormattedAlarmMessage("DST_QUIBOMIX_CREATE_SUCCESS_NORMAL_NOTIFY", 0, nullptr, name.c_str());
        SetOutputLog(text, kSuccessColour);
    } else {
        Vyr_ShowResult(result, "GU_QUIBOMIX_ITEM_CREATE_RES");
        Stop();
    }
    // Covers both endings of a run: Stop has already cleared the flag after a failure, and Update
    // did so after the last craft. Only a run with crafts left goes on.
    if (m_bCreating)
        StartCast();
}

// Connected to the log's paint signal, so the slots are drawn whenever the log box paints. No slot
// is tested for null, so all of them have to exist by then.
void CQuiBoMixCraftGui::OnPaint()
{
    m_pRecipeSlot->Paint(false);
    for (auto& slot : m_apMaterialSlots)
        slot->Paint(false);
    for (auto& slot : m_apResultSlots)
        slot->Paint(false);
}

// One handler serves the three movies. The component passed in tells which one ended, and only
// that one is hidden.
void CQuiBoMixCraftGui::OnMovieEnd(gui::CComponent* component)
{
    if (auto* movie = dynamic_cast<gui::CFlash*>(component)) {
        movie->PlayMovie(0);
        movie->Show(false);
    }
}

// Ignores its arguments and reads the area's current screen position instead, which is why Create
// can call it with zeros.
void CQuiBoMixCraftGui::OnMove(int, int)
{
    const CRectangle area = m_pCreateArea->GetScreenRect();
    m_pRecipeSlot->SetParentPosition(area.left, area.top);
    for (auto& slot : m_apMaterialSlots)
        slot->SetParentPosition(area.left, area.top);
    for (auto& slot : m_apResultSlots)
        slot->SetParentPosition(area.left, area.top);
}

// Button 1 takes out the material under the pointer, and button 0 drops an item dragged from the
// bag. Other buttons only end the drag.
void CQuiBoMixCraftGui::OnMouseUp(const CKey& key)
{
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    const auto endDrag = [drag] {
        if (drag)
            drag->IconMoveEnd();
    };
    // The release comes in the panel's own coordinates, as the slots stand.
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    int under = -1;
    for (int i = 0; i < kMaterials && under < 0; ++i)
        if (m_apMaterialSlots[static_cast<std::size_t>(i)]->PtInRect(x, y))
            under = i;
    const sITEM_RECIPE_TBLDAT* recipe = craftw::Recipe(m_uiRecipeIdx);
    if (key.m_nID == 1) {
        // Materials are locked during a run because each request is built from these entries when
        // its cast ends.
        if (m_bCreating) {
            craftw::Alarm("DST_QUIBOMIX_GUIDE_CAN_NOT_UNREGIST_MATERIAL_FOR_CREATING");
            return;
        }
        if (under >= 0 && recipe && m_aMaterials[static_cast<std::size_t>(under)].stackCount)
            UpdateMaterial(recipe->asMaterial[under].itemTblidx, craftw::kNone, 0xFF, 0xFF, 0);
        endDrag();
        return;
    }
    if (key.m_nID != 0) {
        endDrag();
        return;
    }
    // A drag that did not start in the bag, or that carries no item, is left untouched for others
    // to handle.
    if (!drag || !drag->IsPickedUp() || drag->GetSrcPlace() != static_cast<std::uint32_t>(craftw::kBagPlace) ||
        drag->GetSrcSerial() == craftw::kNone)
        return;
    // Dropping beside the material slots cancels the drag. The refusals below return without
    // ending it, so the item stays picked up and can be tried on another slot.
    if (under < 0) {
        endDrag();
        return;
    }
    if (!recipe || recipe->asMaterial[under].itemTblidx == craftw::kNone)
        return;
    if (m_aMaterials[static_cast<std::size_t>(under)].stackCount) {
        craftw::Alarm("DST_QUIBOMIX_GUIDE_NEED_TO_UNREGIST_MATERIAL");
        return;
    }
    const CQelSobItem* item = craftw::Item(drag->GetSrcSerial());
    const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    // UpdateMaterial would place the item by its table index wherever it fits. This test makes
    // sure it also belongs to the slot the player dropped it on.
    if (!attr || attr->GetTblIdx() != recipe->asMaterial[under].itemTblidx) {
        craftw::Alarm("DST_QUIBOMIX_GUIDE_NEED_TO_CORRECT_MATERIAL");
        return;
    }
    UpdateMaterial(attr->GetTblIdx(), drag->GetSrcSerial(), Logic_WhichBagHasItem(drag->GetSrcSerial()),
                   static_cast<std::uint8_t>(drag->GetSrcSlotIdx()), attr->m_byStackCount);
    endDrag();
}

// The pointer comes in the panel's own coordinates, as the slots stand; the tip stands at the slot on screen.
void CQuiBoMixCraftGui::OnMouseMove(int, int x, int y)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    const CRectangle area = m_pCreateArea->GetScreenRect();
    const auto screenOf = [&area](const CRegularSlotGui& slot) {
        return std::pair{area.left + slot.GetX_fromParent(), area.top + slot.GetY_fromParent()};
    };
    if (m_pRecipeSlot->PtInRect(x, y)) {
        const auto [sx, sy] = screenOf(*m_pRecipeSlot);
        if (const sITEM_RECIPE_TBLDAT* recipe = craftw::Recipe(m_uiRecipeIdx)) {
            // The information window takes a pointer to non-const data, hence the cast on a table
            // record that is otherwise read only.
            info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_RECIPE, sx, sy,
                                 const_cast<sITEM_RECIPE_TBLDAT*>(recipe), kDialogId);
        } else {
            wchar_t text[128] = {};
            std::swprintf(text, 128, L"Invalid recipe table idx %d", static_cast<int>(m_uiRecipeIdx));
            info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, sx, sy, text, kDialogId);
        }
        return;
    }
    const auto over = [&](const std::unique_ptr<CRegularSlotGui>& slot) {
        // An empty slot has no item table and counts as not hit, so pointing at it closes the tip
        // like pointing beside the slots.
        if (!slot->PtInRect(x, y) || !slot->GetItemTable())
            return false;
        const auto [sx, sy] = screenOf(*slot);
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, sx, sy, slot->GetItemTable(), kDialogId);
        return true;
    };
    for (const auto& slot : m_apMaterialSlots)
        if (over(slot))
            return;
    for (const auto& slot : m_apResultSlots)
        if (over(slot))
            return;
    // Closes the shared information window only if this dialog requested it. Without the test,
    // moving the pointer here would close another window's tip.
    if (info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::INFOWND_REQUEST_NONE);
}

// Resizing matters only to the visible touch layout. The other branches feed the same methods as
// the buttons and the mouse, so their checks apply here too.
void CQuiBoMixCraftGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventResize) {
        if (m_bTouchShown && m_pRoot && m_pRoot->IsVisible()) {
            MovilUbicar();
            m_bNeedsRefresh = true;
        }
        return;
    }
    if (msg.Id == g_EventCalcPopupResult) {
        const auto* result = static_cast<const SVyrEventCalcPopupResult*>(msg.pData);
        // The popup is shared, so answers meant for another place are ignored. A value of 0 leaves
        // the shown amount as it was.
        if (result->nSrcPlace == kPlace && result->uiValue)
            m_pSetKolda->SetText(result->uiValue);
    } else if (msg.Id == g_EventQuiboMixItemMakeRes) {
        const auto* reply = static_cast<const SVyrEventQuiboMixItemMakeRes*>(msg.pData);
        OnReply(reply->wResultCode, reply->uiValue[3]);
    } else if (msg.Id == g_EventSobInfoUpdate) {
        const auto* update = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Only the avatar's own update with the item bit set counts, and only while the window is
        // visible.
        if (update->hSerialId == CQelSLGlobal::FindAvatarSerial() && (update->uiUpdateType & craftw::kItemsUpdate) &&
            m_pRoot && m_pRoot->IsVisible())
            MaterialCheck();
    } else if (msg.Id == g_EventNPCDialogOpen) {
        const auto* open = static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        if (open->eDialog != 66)
            return;
        // Remembers the object whose dialog was opened, because SendCreate names it in each
        // request. An invalid serial leaves the earlier one in place.
        if (open->hSerial == craftw::kNone)
            RWS_ASSERT(false, "invalid serial id");
        else
            m_uiObjectSerial = open->hSerial;
    } else if (msg.Id == g_EventRegQuiBoMixMaterialItem) {
        // This message carries the structure also used for mail attachments. Only its serial and
        // slot are read.
        const auto* reg = static_cast<const SVyrEventRegMailAttachItem*>(msg.pData);
        const CQelSobItem* item = craftw::Item(reg->uiSerial);
        const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
        if (!attr)
            return;
        // Registers an item without a drop target: UpdateMaterial finds the fitting entry itself
        // and raises the alarm if the recipe does not use the item.
        UpdateMaterial(attr->GetTblIdx(), reg->uiSerial, Logic_WhichBagHasItem(reg->uiSerial),
                       static_cast<std::uint8_t>(reg->uiSlot), attr->m_byStackCount);
    }
}
