// The owner of the in-game dialog set: dialogs registered by id, opened, closed
// and placed by the manager's rules, the raise order the escape key walks, the
// dialog modes and the dialog hot keys.
#pragma once
#include <cstdint>
#include <list>
#include <map>

#include "VyrClient/Client/Main/ui/framework/CQelCallbackWidget1bool.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogIds.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "core/RwsEventHandler.h"
#include "engine/types/RwV3d.h"
#include "gui/core/CSlot.h"

namespace gui {
class CGUIManager;
}
class CKey;
class CQelSob;

// pDialog is the window and pCallSwitch wraps its int(bool) member; RegistDialog fills both
// together from one typed pointer.
struct sDialogInfo {
    CQelPLGui* pDialog = nullptr;
    CQelCallbackParam1bool* pCallSwitch = nullptr;
};

// Holds the three arguments of OpenDialog, so a request made at a bad moment can wait. OffMode
// replays the queue in order when narration ends.
struct sDialogRequest {
    std::int32_t eRequestedDialogType;
    std::uint32_t uiSerial;
    std::int32_t bSound;
};

class CDialogManager : public RWS::CEventHandler
{
public:
    // DIALOGMODE_UNKNOWN is the resting state that OffMode returns to. OnMode checks the value
    // against a literal 12, so a new mode needs that bound raised as well as a case in its switch.
    enum eDialogMode : std::int32_t {
        DIALOGMODE_ITEM_REPAIR = 0,
        DIALOGMODE_ITEM_IDENTIFICATION = 1,
        DIALOGMODE_ITEM_IDENTIFICATION2 = 2,
        DIALOGMODE_NARRATION = 3,
        DIALOGMODE_CHATTING_RESIZE_HORI = 4,
        DIALOGMODE_CHATTING_RESIZE_RIGHTUP = 5,
        DIALOGMODE_CHATTING_RESIZE_RIGHTDOWN = 6,
        DIALOGMODE_CHATTING_RESIZE_VERT = 7,
        DIALOGMODE_POPUP = 8,
        DIALOGMODE_ITEM = 9,
        DIALOGMODE_SKILL_SELECT = 10,
        DIALOGMODE_UNKNOWN = 11,
    };
    // Bits that may be combined in one row of the regular set: 5 is dRA_KEEP_OPEN with
    // dRA_EXCEPT_ESC.
    enum eRegularAttr : std::uint32_t {
        dRA_KEEP_OPEN = 0x01,
        dRA_HALF_POSITION = 0x02,
        dRA_EXCEPT_ESC = 0x04,
    };
    static constexpr std::uint32_t INVALID_SERIAL = 0xFFFFFFFF;

    static void CreateInstance(gui::CGUIManager* pGuiManager);
    static void DestoryInstance();
    static CDialogManager* GetInstance() { return m_pInstance; }

    // Registry.
    template <class T>
    void RegistDialog(int iDialog, CQelPLGui* pDialog, int (T::*member)(bool))
    {
        // The first registration of an id wins; a second is dropped before a callback is allocated
        // for it.
        if (m_mapDialog.count(iDialog))
            return;
        // ProcessMovableDialogs reaches just the dialogs already in the map, so a later one has to
        // pick up the current setting here.
        pDialog->SetMovable(m_bMovable);
        // The cast is unchecked: pDialog must really be a T, the class that declares the member.
        sDialogInfo info{pDialog, new CQelCallbackWidget1bool<T>(static_cast<T*>(pDialog), member)};
        // Stored before OnRegistered runs, because that call is handed the id alone.
        m_mapDialog[iDialog] = info;
        OnRegistered(iDialog);
    }
    void UnRegistDialog(int iDialog);
    CQelPLGui* GetDialog(int iDialog);
    sDialogInfo* GetDialogInfo(int iDialog);
    int IsOpenDialog(int iDialog);
    // The touch layer takes the requests for the ids it stands for before any
    // step of the manager's own, and the bag switch; null unlinks. Not owned.
    void RegistTouchDialog(int iDialog, IVyrTouchTaker* pTouch);
    void RegistTouchLayer(IVyrTouchTaker* pTouch);
    // Answers null while the routes are off, so callers such as ProcessESC need one null test to
    // fall through to the desktop dialogs.
    IVyrTouchTaker* GetTouchLayer() const { return m_bTouchRoutesOn ? m_pTouchLayer : nullptr; }
    // Off, the touch layer keeps its links but takes nothing: the desktop
    // windows answer, as a test road asks.
    void SetTouchRoutesOn(bool bOn) { m_bTouchRoutesOn = bOn; }
    bool IsTouchRoutesOn() const { return m_bTouchRoutesOn; }
    void RegistNarrationListener(IVyrNarrationListener* pListener);
    void UnRegistNarrationListener(IVyrNarrationListener* pListener);

    // Open and close.
    int OpenDialog(int iDialog, std::uint32_t uiSerial = INVALID_SERIAL, int bSound = 1);
    // Nonzero means the dialog did close. The row rules rely on this: Locate_AutoPosition counts
    // down its surplus by it, and ProcessOpenRegular gives up on zero.
    int CloseDialog(int iDialog, int bSound = 1);
    int SwitchDialog(int iDialog);
    void RaiseDialogbyUser(int iDialog);
    void HideDialogbyUser(int iDialog);
    // DIALOG_UNKNOWN means there is nothing for escape to close, and ProcessESC then moves on to
    // the target, the vehicle and the escape menu.
    int GetTopDialog();

    // NPC dialogs.
    static int IsNPCDialog(int iDialog) { return iDialog >= DIALOG_NPC_FIRST && iDialog <= DIALOG_NPC_LAST; }
    int GetOpendNPCDIalog();
    int IsTriggerSystemDialogOpen();

    // Groups.
    void OpenDefaultDialog();
    void OpenGMDialog();
    void CloseGMDialog();
    void CloseAll();
    void CloseNotDefaultDialog();

    // Bags.
    void SwitchBag(int bOpen);
    // The index counts from 1: hot key actions 54 to 57 arrive as 1 to 4.
    void SwitchBagByIndex(int iIndex);
    int IsBagOpen();

    // Other.
    void Disable_OnObserver(int bDisable) { m_bObserverDisable = bDisable; }
    int IsDialogMovable() const { return m_bMovable; }
    void Update(float fElapsed);
    void HandleEvents(RWS::CMsg& msg) override;

    // Attribute sets.
    void RegisteRegularDialog();
    void RegisteEntireFocusingDialog();
    int IsRegularDialog(int iDialog) const { return m_mapRegularAttr.count(iDialog) != 0; }
    int IsHaveAttribute(int iDialog, std::uint32_t mask) const;
    int IsEFDialog(int iDialog) const { return m_mapEntireFocus.count(iDialog) != 0; }
    int IsOpenEFDialog();
    int HowManyOpenMaxRegular() const;
    int CanOpenRegularDialog() const;
    void ProcessLayer(int iDialog);
    void PlayOpenSound(int iDialog) const;
    void PlayCloseSound(int iDialog) const;
    static bool IsSoundDialog(int iDialog, const CDialogManager* manager);

    // Placement.
    void LocationDialogs(int iWidth, int iHeight);
    void Locate_AutoPosition(int iWidth, int iHeight);
    void Locate_UserPosition(int iWidth, int iHeight);
    void Locate_UserDefaultPosition(int iWidth, int iHeight);
    void Locate_MovableDefaultPosition();
    // Without bForce, just the shown bags are placed, and none at all while dialogs are movable.
    // With it, hidden bags get a place too.
    void LocateBag(int iWidth, int iHeight, int bForce);
    // Works as a pair with ProcessCloseRegular; together they keep m_listOpenedRegular and the row
    // on screen in step.
    void ProcessOpenRegular(int iDialog);
    void ProcessCloseRegular(int iDialog);
    int GetPosY_of_HalfRegular();
    void ProcessMovableDialogs(int bMovable);

    // Modes, escape and hot keys.
    void OnMode(eDialogMode eMode);
    // Undoes what the mode being left had set up. The mode is reset first, so code called from
    // here already sees DIALOGMODE_UNKNOWN.
    void OffMode();
    int IsMode(eDialogMode eMode) const { return m_eMode == eMode; }
    eDialogMode GetMode() const { return m_eMode; }
    void HandleMouse(const CKey& key);
    // One press does one thing: the first step that applies ends the walk, so the order of the
    // steps is the priority.
    void ProcessESC();
    int HandleDialogAction(unsigned int uiAction);
    // Names the item whose icon OffMode enables again on leaving DIALOGMODE_ITEM; OffMode then
    // clears it.
    void SetModeItem(std::uint32_t hItemSerial) { m_hModeItem = hItemSerial; }
    std::uint32_t GetModeItem() const { return m_hModeItem; }

    // Read by the tests and the benchmark.
    const std::list<int>& GetOpenedRegular() const { return m_listOpenedRegular; }
    const std::list<int>& GetRaiseOrder() const { return m_listRaiseOrder; }
    const std::list<sDialogRequest>& GetRequestedOpen() const { return m_listRequestedOpenDialog; }
    int GetRegularY() const { return m_iRegularY; }

private:
    CDialogManager();
    ~CDialogManager() override;
    void OnRegistered(int iDialog);
    void RaiseNPCDialogEnd(int iDialog);
    void EndGaugelAndDice();
    void CommunityOnItsGuildPage();
    int LowestShownNPCDialog();
    void ForgetHiddenDialogs();
    int ScreenWidth() const;
    int ScreenHeight() const;
    int RowY(int iDialog);
    int RightEdge(int iDialog);
    void Place(int iDialog, int x, int y);
    void Centre(int iDialog, int w, int h);

    static CDialogManager* m_pInstance;

    gui::CSlot m_slotCaptureMouseDown;
    std::map<int, sDialogInfo> m_mapDialog;
    std::uint32_t m_hOpenedNPC = INVALID_SERIAL;
    RwV3d m_vOpenedNPCPos{};
    eDialogMode m_eMode = DIALOGMODE_UNKNOWN;
    // Top of the row of regular dialogs, worked out by LocationDialogs; until that has run it is
    // 0.
    int m_iRegularY = 0;
    // Size at the last LocationDialogs pass, kept so that Locate_UserPosition can tell whether the
    // screen grew.
    int m_iLastScreenWidth = 0;
    int m_iLastScreenHeight = 0;
    int m_bReopenNPCMenu = 0;
    // One-shot: ProcessESC clears it and swallows that single press.
    int m_bSkipESC = 0;
    int m_bMovable = 0;
    std::uint32_t m_hReopenNPC = 0xFFFFFFFF; // the NPC of a menu held back until another NPC dialog closed
    int m_bObserverDisable = 0;
    // Order of opening, which without movable dialogs is also left to right on screen. The
    // earliest entry without dRA_KEEP_OPEN gives way first.
    std::list<int> m_listOpenedRegular;
    std::list<sDialogRequest> m_listRequestedOpenDialog;
    std::list<int> m_listRaiseOrder;
    std::map<int, std::uint32_t> m_mapRegularAttr;
    // The keys alone matter; the value is a filler 1.
    std::map<int, int> m_mapEntireFocus;
    std::map<int, IVyrTouchTaker*> m_mapTouchDialog;
    IVyrTouchTaker* m_pTouchLayer = nullptr;
    bool m_bTouchRoutesOn = true;
    // OnMode and OffMode walk this list in place, so erasing the current entry from inside
    // OnNarration would break the walk.
    std::list<IVyrNarrationListener*> m_listNarration;
    std::uint32_t m_hModeItem = INVALID_SERIAL;
    gui::CGUIManager* m_pGuiManager = nullptr;
};
