// The side dialogs at the right-hand edge (ids 500 to 509): opened and closed
// by id, at most one shown at a time, the others set aside or minimised. The
// manager is itself dialog 9, an empty dialog whose bottom edge anchors them.
#pragma once
#include <cstdint>
#include <map>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CSideDialogManager : public CQelPLGui, public RWS::CEventHandler
{
public:
    enum eSideDialogType : std::int32_t {
        SDIALOG_FIRST = 500,
        SDIALOG_QUEST_INDICATOR = 504,
        SDIALOG_DEFAULT_LAST = 508,
        SDIALOG_LAST = 509,
        SDIALOG_UNKNOWN = 510,
    };
    enum ePresentation : std::uint32_t {
        SDPS_SHOW = 0,
        SDPS_MINIMIZE = 1,
        SDPS_SETASIDE = 2,
    };
    enum eSideDialogMessage : std::uint8_t {
        SDIALOG_MESSAGE_OPEN = 0,
        SDIALOG_MESSAGE_CLOSE = 1,
        SDIALOG_MESSAGE_MINIMIZE = 2,
        SDIALOG_MESSAGE_RESTORE = 3,
    };
    // The same registration record as the dialog manager's.
    using DialogInfo = sDialogInfo;
    // The dialog is read through the registration, so a replaced registration is followed.
    struct sPresentationDialog {
        std::int32_t iSDialog;
        std::uint32_t uiState;
    };

    static void CreateInstance();
    static void DestoryInstance();
    static CSideDialogManager* GetInstance();

    template <class T>
    void RegistDialog(int iSDialog, CQelPLGui* pDialog, int (T::*member)(bool))
    {
        DialogInfo& info = m_mapDialog[iSDialog];
        delete info.pCallSwitch;
        info.pDialog = pDialog;
        info.pCallSwitch = new CQelCallbackWidget1bool<T>(static_cast<T*>(pDialog), member);
        OnRegistered(pDialog);
    }
    void UnRegistDialog(int iSDialog);

    int OpenDialog(int iSDialog, int bSound = 1);
    int CloseDialog(int iSDialog, int bSound = 1);
    void OpenDefaultDialog();
    void CloseAll();
    bool IsOpenDialog(int iSDialog) const;
    int SwitchDialog(bool open);
    void OnMove(int, int);

    void Update(float) override {}
    void HandleEvents(RWS::CMsg& msg) override;

    // The presentation state of an open side dialog, or -1 when it is not open.
    int GetPresentation(int iSDialog) const;

private:
    CSideDialogManager();
    ~CSideDialogManager() override;
    void OnRegistered(CQelPLGui* pDialog);
    CQelPLGui* RegisteredDialog(int iSDialog) const;
    void PlaceBelowAnchor(CQelPLGui* pDialog, const CRectangle& anchor);

    static CSideDialogManager* m_pInstance;

    std::map<int, DialogInfo> m_mapDialog;
    std::map<int, sPresentationDialog> m_mapPresentation;
    gui::CSlot m_slotMove;
};
