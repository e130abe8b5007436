// The side icon column near the top right: icons and views registered by type,
// ordered and placed, the one open view, messages passed between the sides,
// and the icons the tournament, tutorial and petition messages add or remove.
#pragma once
#include <list>
#include <string>
#include <map>
#include <utility>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CSideIconBase;
class CSideViewBase;

enum eSideIconType : int {
    SIDEICON_HINT = 0,
    SIDEICON_ZRX = 1,
    SIDEICON_RB = 2,
    SIDEICON_DOREPAIR = 3,
    SIDEICON_TUTORIAL = 4,
    SIDEICON_CAUTION = 5,
    SIDEICON_TOLVAR = 6,
    SIDEICON_PETITION = 7,
    SIDEICON_GM = 8,
    SIDEICON_DOJO = 9,
    SIDEICON_UNUSED = 10,
    SIDEICON_QMX = 11,
};

enum eSideViewType : int {
    SIDEVIEW_HELP_HINT = 0,
    SIDEVIEW_GUIDE_HINT = 1,
    SIDEVIEW_STRING_HINT = 2,
    SIDEVIEW_ZRX = 3,
    SIDEVIEW_RB = 4,
    SIDEVIEW_DOREPAIR = 5,
    SIDEVIEW_TUTORIAL = 6,
    SIDEVIEW_CAUTION = 7,
    SIDEVIEW_TOLVAR = 8,
    SIDEVIEW_PETITION = 9,
    SIDEVIEW_GM = 10,
    SIDEVIEW_DOJO = 11,
    SIDEVIEW_UNUSED = 12,
    SIDEVIEW_QMX = 13,
    SIDEVIEW_NONE = 15,
};

// The icons and views are made by the dialog libraries above the framework,
// and the game GUI group links their makers. A maker constructs its type
// under the given dialog name and creates it; it returns null for a type
// not built, and null with *pFailed set when the creation failed (it has
// then destroyed and deleted the object).
struct SSideIconMakers {
    CSideIconBase* (*pfnIcon)(eSideIconType type, const char* name, bool* pFailed) = nullptr;
    CSideViewBase* (*pfnView)(eSideViewType type, const char* name, bool* pFailed) = nullptr;
};

class CSideIconGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static CSideIconGui* s_pSideIconGui;
    static void LinkMakers(const SSideIconMakers& makers);

    explicit CSideIconGui(const char* name);
    ~CSideIconGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool bOpen);
    void HandleEvents(RWS::CMsg& msg) override;
    void OnMove(int, int);

    void RegSideIcon(const eSideIconType& type, CSideIconBase* pIcon);
    void UnRegSideIcon(eSideIconType type);
    CSideIconBase* GetSideIcon(eSideIconType type) const;
    void RegSideView(const eSideViewType& type, CSideViewBase* pView);
    void UnRegSideView(eSideViewType type);
    CSideViewBase* GetSideView(eSideViewType type) const;
    // An icon or a view by its window name (they stand in no name list of the GUI manager), or null.
    CQelPLGui* FindByName(const std::string& name) const;

    void OpenSideView(CSideIconBase* pIcon, eSideViewType type, void* pData);
    void CloseSideView(eSideViewType type);
    void OnSideIconSend(eSideIconType type, void* pData);
    void OnSideViewSend(eSideViewType type, void* pData);
    void RocateSideIcon();
    static bool SortSideIconCompare(const CSideIconBase* a, const CSideIconBase* b);

    // The bases' part of the open view's state.
    void SortIcons();
    CSideIconBase* GetCurrentIcon() const { return m_pCurrentIcon; }
    CSideViewBase* GetCurrentView() const { return m_pCurrentView; }
    eSideViewType GetCurrentViewType() const { return m_eCurrentView; }
    // Clears the open view when it is this view (the view closed) or when its icon is this icon.
    void ForgetView(const CSideViewBase* view);
    void ForgetIcon(const CSideIconBase* icon);

private:
    // False when the maker failed; a type not built is no failure.
    bool MakeIcon(eSideIconType type);
    bool MakeView(eSideViewType type);
    bool MakeTolvar();
    void RemoveIcon(eSideIconType type);
    void RemoveView(eSideViewType type);

    std::list<CSideIconBase*> m_listIcon;
    std::map<eSideIconType, CSideIconBase*> m_mapIcon;
    std::map<eSideViewType, CSideViewBase*> m_mapView;
    CSideIconBase* m_pCurrentIcon = nullptr;
    CSideViewBase* m_pCurrentView = nullptr;
    eSideViewType m_eCurrentView = SIDEVIEW_NONE;
    // What the column made, in the order made: icon (true) or view, and its type.
    std::vector<std::pair<bool, int>> m_vecOwned;
    gui::CSlot m_slotMove;
    bool m_bLinked = false;
};
