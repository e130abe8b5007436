// The one information window: which state it shows and which dialog asked for
// it. Dialogs hide it only while it still answers their own id. The window
// and the touch item window live above the framework; the game's dialog set
// links their makers before the manager is made.
#pragma once

#include "core/RwsEventHandler.h"

class CQelPLGui;
struct SQelEventToolTip;

// The information window as the manager drives it.
class IVyrInfoWindow
{
public:
    virtual ~IVyrInfoWindow() = default;
    virtual CQelPLGui* AsGui() = 0;
    virtual bool CreateWindow() = 0;
    virtual void DestroyWindow() = 0;
    virtual void ShowWindow(bool bShow) = 0;
    virtual void CalcPos(int iX, int iY) = 0;
    // Fills the window for a state; false for a state this window has no page for.
    virtual bool FillState(int iState, void* pData) = 0;
};

// The touch item window: the item states nobody asked for go here.
class IVyrTouchItemInfo
{
public:
    virtual ~IVyrTouchItemInfo() = default;
    // True when the window took the request (it then stands for the desktop window).
    virtual bool ShowItemState(IVyrInfoWindow* pWindow, int iState, void* pData) = 0;
    virtual void CloseItemInfo() = 0;
    // The window keeps to the screen left of x (a window along the right edge); 0 lets it centre.
    virtual void SetItemLimit(int x) { (void)x; }
};

struct SInfoWndMakers {
    IVyrInfoWindow* (*pfnMakeWindow)(const char* name) = nullptr;
    // The touch window, made on first use when bCreate is set; null when there is none.
    IVyrTouchItemInfo* (*pfnTouchItemInfo)(bool bCreate) = nullptr;
};

class CInfoWndManager : public RWS::CEventHandler
{
public:
    enum eINFOWNDSTATE {
        INFOWND_NOTSHOW = 0,
        INFOWND_STATE_NONE = 0,
        INFOWND_STATE_ITEM = 1,
        INFOWND_STATE_ITEM_DATA = 2,
        INFOWND_STATE_PROFILE_ITEM = 3,
        INFOWND_STATE_TABLE_ITEM = 4,
        INFOWND_STATE_JUST_ITEM_NAME = 5,
        INFOWND_STATE_UNIDENTIFIED_ITEM = 6,
        INFOWND_STATE_SKILL = 7,
        INFOWND_STATE_NOTLEARN_SKILL = 8,
        INFOWND_STATE_SKILL_RQ = 9,
        INFOWND_STATE_BUFF = 10,
        INFOWND_STATE_QZB_SKILL = 11,
        INFOWND_STATE_NOTLEARN_QZB_SKILL = 12,
        INFOWND_STATE_JUST_WTEXT = 13,
        INFOWND_STATE_ACTION_SKILL = 14,
        INFOWND_STATE_QUEST_ITEM = 15,
        INFOWND_STATE_TABLE_BUFF = 16,
        INFOWND_STATE_REWARD = 17,
        INFOWND_STATE_FAKE_BUFF = 18,
        INFOWND_STATE_MINIMAP = 19,
        INFOWND_STATE_PORTAL = 20,
        INFOWND_STATE_FRIEND = 21,
        INFOWND_STATE_UPGRADE = 22,
        INFOWND_STATE_BATTLEATTR = 23,
        INFOWND_STATE_QUEST_SEARCH = 24,
        INFOWND_STATE_QUEST_INDICATE = 25,
        INFOWND_STATE_SKILL_UPGRADE = 26,
        INFOWND_STATE_RECIPE = 27,
        INFOWND_STATE_CASH_ITEM = 28,
        INFOWND_FIRST_STATE = 1,
        INFOWND_LAST_STATE = 28
    };
    static constexpr int kNoRequester = 255;
    static constexpr int INFOWND_REQUEST_NONE = 255;

    // Linked by the game's dialog set before each CreateInstance; the window is made from them.
    static void LinkMakers(const SInfoWndMakers& makers) { s_makers = makers; }
    static bool CreateInstance();
    static void DeleteInstance();
    static CInfoWndManager* GetInstance() { return m_pInstance; }

    ~CInfoWndManager() override = default;

    void ShowInfoWindow(int bShow, int iState, int iX, int iY, void* pData, int iRequestGui);
    // The touch item window, made when needed, keeps to the screen left of x.
    void SetTouchItemLimit(int x);
    // Closes the touch item window, whoever opened it; the desktop window is left as it is.
    void CloseTouchItemInfo();
    int GetInfoWndState() const { return m_eWndState; }
    int GetRequestGui() const { return m_iRequestGui; }
    void HandleEvents(RWS::CMsg& msg) override;

    // The window itself, null while it could not be made (tests read it).
    IVyrInfoWindow* GetWindow() const { return m_pWindow; }

private:
    CInfoWndManager() = default;
    void HideFromEvent();
    void ShowWorldToolTip(const SQelEventToolTip& tip);

    static CInfoWndManager* m_pInstance;
    static SInfoWndMakers s_makers;
    IVyrInfoWindow* m_pWindow = nullptr;
    bool m_bLinked = false;
    int m_eWndState = INFOWND_NOTSHOW;
    int m_iRequestGui = kNoRequester;
};
