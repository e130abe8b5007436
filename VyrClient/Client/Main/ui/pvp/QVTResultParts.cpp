/*
 * Supplies the steps a tournament result dialog goes through, from finding its reward to closing.
 * A dialog looks up the match, settings and item, makes its reward controls hidden, and is then
 * held by Wait, which registers it for frame updates. The reveal functions show those controls
 * later, and StopWaiting and EndResult undo the registration and the shared displays. Nothing is
 * stored here: textures, counts and controls belong to the dialog, while the counter, narration
 * and bracket board are reached through singletons.
 */
#include "VyrClient/Client/Main/ui/pvp/QVTResultParts.h"

#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/framework/notify/CResultNarrationGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentGui.h"
#include "gui/core/CComponent.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"

namespace qvt_result {

namespace {
// The item tip's kind for an item table record.
constexpr int kInfoTableItem = 4;
} // namespace

CQelWorldConceptQVT* Match()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    // A missing match is returned silently, unlike the side dialogs' lookup, which logs it.
    return concepts ? dynamic_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                    : nullptr;
}

const sITEM_TBLDAT* Item(std::uint32_t tblidx)
{
    CTableContainer* tables = API_GetTableContainer();
    auto* items = tables ? dynamic_cast<CItemTable*>(tables->GetTable(CTableContainer::TABLE_ITEM)) : nullptr;
    return items ? static_cast<const sITEM_TBLDAT*>(items->FindData(tblidx)) : nullptr;
}

const sTOLVAR_SETTINGS* Settings(bool& junior)
{
    const CQelTTolvar* tolvar = Avatar_Tolvar();
    const sTOLVAR_SETTINGS* settings = tolvar ? tolvar->GetTableData() : nullptr;
    // `junior` is written even without settings, as false. Settings can be non-null only when
    // `tolvar` is, so the state is not read through a null pointer.
    junior = settings && GetTolvarType(tolvar->GetStateInfo().byState) == 0;
    return settings;
}

bool LoadRewardIcon(CSurfaceGui& icon, gui::CTexture*& texture, const sITEM_TBLDAT& item, const CRectangle& slot)
{
    // This overwrites `texture`, so one held from before must go through ForgetRewardIcon first.
    // On failure it is left null and the icon keeps its old surface.
    texture = Logic_CreateTexture(item.szIcon_Name, TEXTTYPE_ICON);
    if (!texture)
        return false;
    gui::CSurface surface = GuiColor(255, 255, 255, 255, slot.GetWidth(), slot.GetHeight());
    surface.m_pTexture = texture;
    icon.SetSurface(surface);
    icon.SetSize(slot.GetWidth(), slot.GetHeight());
    return true;
}

void ForgetRewardIcon(CSurfaceGui& icon, gui::CTexture*& texture, gui::CStaticBox*& count)
{
    icon.Show(false);
    // The icon lets go of the texture before it is deleted, so it is not left with a freed one.
    // Both pointers end as null, so a second call deletes nothing.
    icon.UnsetTexture();
    if (texture)
        Logic_DeleteTexture(texture);
    texture = nullptr;
    delete count;
    count = nullptr;
}

gui::CStaticBox* MakeStackCount(const CRectangle& slot, gui::CComponent* parent, unsigned int style, unsigned int count)
{
    // A 32 by 32 box: a slot with left 100 and bottom 250 gives (100, 218) to (132, 250).
    const CRectangle at(slot.left, slot.bottom - 32, slot.left + 32, slot.bottom);
    auto* box = new gui::CStaticBox(at, parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), style, 0);
    box->CreateFontStd(const_cast<char*>("detail"), 75, 0);
    box->SetEffectMode(2, 0);
    box->SetText(count);
    box->Enable(false);
    box->Show(false);
    return box;
}

void ShowDigits(CNumberGui& number, bool show)
{
    for (int glyph = 0; glyph < CNumberGui::NUM_GLYPHS; ++glyph)
        number.Glyph(glyph).Show(show);
}

void RevealNumber(CNumberGui& number)
{
    number.EffectRate(8.0f, 1.0f, 0.5f);
    ShowDigits(number, true);
}

void CountDown(float remain, float from)
{
    CQVTGui* hub = CQVTGui::GetInstance();
    // Meant for repeated calls: with `from` 10, a remain of 10.2 does nothing and 9.9 sets the
    // counter. While the hub reports the counter as shown, later calls do not set it again.
    if (remain <= from && hub && !hub->IsCounterShown())
        hub->SetCounterTime(remain);
}

void Narrate(const char* key)
{
    CQVTGui* hub = CQVTGui::GetInstance();
    if (CResultNarrationGui* narration = hub ? hub->GetResultNarration() : nullptr)
        narration->SetData("QVT_MatchFinish_npc.swf", DisplayText(key).c_str());
}

void MakeSlotBack(CSurfaceGui& back, const CRectangle& slot)
{
    back.SetSurface(CQelPLGuiManager::GetInstance()->GetSurfaceManager()->GetSurface("TolvarResult.srf", "srfSlotBack"));
    // This place is relative to the parent; PlaceReward later sets one from the dialog's root
    // corner.
    back.SetPositionfromParent(slot.left, slot.top);
    back.Show(false);
}

void MakeFocus(CSurfaceGui& focus)
{
    focus.SetSurface(CQelPLGuiManager::GetInstance()->GetSurfaceManager()->GetSurface("GameCommon.srf",
                                                                                     "srfSlotFocusEffect"));
    focus.Show(false);
}

void Wait(CQelPLGui& dialog, gui::CFlash& result, gui::CFlash& bar)
{
    // A page's movies start as they load: they wait for the result.
    result.PlayMovie(0);
    bar.PlayMovie(0);
    // The qualified call bypasses the dialog's own Show. One that goes through ShowResult would
    // also zero the remaining time and close the bracket board here.
    dialog.CQelPLGui::Show(false);
    dialog.Lower();
    // The dialog is registered by pointer, so StopWaiting has to run before it is destroyed.
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(&dialog);
}

void StopWaiting(CQelPLGui& dialog, bool tip)
{
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(&dialog);
    if (tip)
        HideItemTip();
}

void ShowItemTip(const CRectangle& root, const CRectangle& slot, const sITEM_TBLDAT* item)
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(true, kInfoTableItem, root.left + slot.left, root.top + slot.top,
                             const_cast<sITEM_TBLDAT*>(item), 255);
}

void HideItemTip()
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(false, 0, 0, 0, nullptr, 255);
}

void FocusSlot(CSurfaceGui& focus, const CRectangle& root, const CRectangle& slot)
{
    // The frame starts 2 pixels left of and above the slot.
    focus.SetPosition(root.left + slot.left - 2, root.top + slot.top - 2);
    focus.Show(true);
}

void PlaceReward(CSurfaceGui& back, CSurfaceGui& icon, const CRectangle& root, const CRectangle& slot)
{
    back.SetPosition(root.left + slot.left, root.top + slot.top);
    icon.SetPosition(root.left + slot.left, root.top + slot.top);
}

void RevealReward(CSurfaceGui& back, CSurfaceGui& icon, const gui::CTexture* texture, gui::CStaticBox* count)
{
    back.Show(true);
    // An icon without a texture stays hidden, while the back is shown either way.
    icon.Show(texture != nullptr);
    if (count)
        count->Show(true);
}

void CentreOnScreen(gui::CComponent& root, gui::CFlash& bar, int width, int height)
{
    const int x = (width - root.GetWidth()) / 2, y = (height - root.GetHeight()) / 2;
    root.SetPosition(x, y);
    // The bar is placed relative to the root, so its left edge is moved back by `x`. On a screen
    // 1280 wide a root of 800 gives x 240, and the bar runs from -240 to 1040, the full 1280. Its
    // top and bottom are kept.
    const CRectangle place = bar.GetPosition();
    bar.SetPosition(CRectangle(-x, place.top, width - x, place.bottom));
}

void EndResult(bool closeBracket)
{
    CQVTGui* hub = CQVTGui::GetInstance();
    if (CResultNarrationGui* narration = hub ? hub->GetResultNarration() : nullptr)
        narration->Show(false);
    if (hub)
        hub->HideCounterTime();
    // The narration and counter are gone by now in either case; the flag decides only about the
    // bracket board, which is closed if it is open.
    if (!closeBracket)
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (dialogs && dialogs->IsOpenDialog(CQVTTournamentGui::kDialogId))
        dialogs->CloseDialog(CQVTTournamentGui::kDialogId, 1);
}

} // namespace qvt_result
