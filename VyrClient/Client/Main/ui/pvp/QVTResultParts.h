// What the tournament's result dialogs have alike: the running match, a
// reward's item record, and the tournament table's reward column for the
// match's kind (party or single) and the tournament's age (junior or adult).
#pragma once
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "gui/core/CSlot.h"
#include "gui/widgets/CFlash.h"
#include "shared/tables/TolvarTable.h"

#include <cstdint>
#include <vector>

class CNumberGui;
class CQelPLGui;
class CRectangle;
class CSurfaceGui;
struct sITEM_TBLDAT;
namespace gui {
class CComponent;
class CFlash;
class CStaticBox;
class CTexture;
} // namespace gui

namespace qvt_result {

// The running match, or null.
CQelWorldConceptQVT* Match();
// The item table's record, or null when the table or the record is missing.
const sITEM_TBLDAT* Item(std::uint32_t tblidx);
// The table's settings the avatar's tournament state holds, null without them; `junior` tells whether
// the tournament is the junior one.
const sTOLVAR_SETTINGS* Settings(bool& junior);

// The column of the settings for the match's kind and the tournament's age; null without settings.
template <class T>
const T* Column(const CQelWorldConceptQVT& match, T sTOLVAR_SETTINGS::*juniorPersonal, T sTOLVAR_SETTINGS::*personal,
                T sTOLVAR_SETTINGS::*juniorParty, T sTOLVAR_SETTINGS::*party)
{
    bool junior = false;
    const sTOLVAR_SETTINGS* settings = Settings(junior);
    if (!settings)
        return nullptr;
    if (match.IsPartyBattle())
        return &(settings->*(junior ? juniorParty : party));
    return &(settings->*(junior ? juniorPersonal : personal));
}

// A reward item's icon in `slot`, its texture made from the item's icon; false when none could be made.
bool LoadRewardIcon(CSurfaceGui& icon, gui::CTexture*& texture, const sITEM_TBLDAT& item, const CRectangle& slot);
// The reward's icon hidden with its texture and stack count gone.
void ForgetRewardIcon(CSurfaceGui& icon, gui::CTexture*& texture, gui::CStaticBox*& count);
// The stack count over the slot's bottom-left corner, hidden until the reveal.
gui::CStaticBox* MakeStackCount(const CRectangle& slot, gui::CComponent* parent, unsigned int style,
                                unsigned int count);
// Every glyph of a number shown or hidden.
void ShowDigits(CNumberGui& number, bool show);
// A number's reveal: its glyphs shown, growing into place.
void RevealNumber(CNumberGui& number);
// The hub's counter takes over once `remain` seconds are at most `from`.
void CountDown(float remain, float from);
// The hub's narration says `key`'s text over the result.
void Narrate(const char* key);

// The reward slot's back over `slot`, hidden until the reveal.
void MakeSlotBack(CSurfaceGui& back, const CRectangle& slot);
// The frame over a pointed reward, hidden.
void MakeFocus(CSurfaceGui& focus);
// The result movie's calls, paints, moves and pointer followed by the dialog.
template <class Dialog>
void FollowResult(Dialog& dialog, gui::CFlash& result, std::vector<gui::CSlot>& slots)
{
    slots.push_back(result.SigFSCallBack().Connect(&dialog, &Dialog::OnFSCallBack));
    slots.push_back(result.SigPaint().Connect(&dialog, &Dialog::OnPaint));
    slots.push_back(result.SigMove().Connect(&dialog, &Dialog::OnMove));
    slots.push_back(result.SigMouseMove().Connect(&dialog, &Dialog::OnMouseMove));
    slots.push_back(result.SigMouseLeave().Connect(&dialog, &Dialog::OnMouseLeave));
}
// A made result waits for its match's end: its movies held, itself hidden
// below the others and updated every frame.
void Wait(CQelPLGui& dialog, gui::CFlash& result, gui::CFlash& bar);
// The frame updates end, and the item tip goes when `tip` says one shows.
void StopWaiting(CQelPLGui& dialog, bool tip);
// The item tip of a reward in `slot` of the dialog at `root`, or none.
void ShowItemTip(const CRectangle& root, const CRectangle& slot, const sITEM_TBLDAT* item);
void HideItemTip();
// The frame over the reward in `slot` of the dialog at `root`.
void FocusSlot(CSurfaceGui& focus, const CRectangle& root, const CRectangle& slot);
// A reward's back and icon over `slot` of the dialog at `root`.
void PlaceReward(CSurfaceGui& back, CSurfaceGui& icon, const CRectangle& root, const CRectangle& slot);
// A reward's reveal: its back, its icon when it has a texture and its stack count when it has one.
void RevealReward(CSurfaceGui& back, CSurfaceGui& icon, const gui::CTexture* texture, gui::CStaticBox* count);

// A result centred on a width x height screen, its bar movie stretched across the whole width.
void CentreOnScreen(gui::CComponent& root, gui::CFlash& bar, int width, int height);
// A result's end: the narration and the hub's counter go, and the bracket board the result opened with them.
void EndResult(bool closeBracket);

// A result centred on a width x height screen and its parts placed with it.
template <class Dialog>
void CentreResult(Dialog& dialog, gui::CComponent& root, gui::CFlash& bar, int width, int height)
{
    CentreOnScreen(root, bar, width, height);
    dialog.OnMove(0, 0);
}
// A result shown centred on the client, or hidden with its time over and
// its narration, counter and bracket board gone.
template <class Dialog>
void ShowResult(Dialog& dialog, gui::CComponent& root, gui::CFlash& bar, bool show, float& remain)
{
    dialog.CQelPLGui::Show(show);
    if (show) {
        CentreResult(dialog, root, bar, Vyr_ClientWidth(), Vyr_ClientHeight());
        return;
    }
    remain = 0.0f;
    EndResult(true);
}

} // namespace qvt_result
