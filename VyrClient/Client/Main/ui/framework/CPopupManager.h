// The two floating popups, the icon menu and the amount popup, and the place
// that asked for them: at most one is shown at a time.
#pragma once
#include "core/RwsEventHandler.h"

class CIconPopupGui;
class CCalcPopupGui;

class CPopupManager : public RWS::CEventHandler
{
public:
    static bool CreateInstance();
    static void DeleteInstance();
    static CPopupManager* GetInstance() { return m_pInstance; }

    ~CPopupManager() override;
    void HandleEvents(RWS::CMsg& msg) override;

    bool IsVisiblePopupGui() const;
    // Only while a popup is shown and the last open request came from the place.
    bool IsVisiblePopupGui(int place) const;
    // Hides both popups; the place that asked stays.
    void AllPopupClose();
    int GetPlace() const { return m_iPlace; }
    CIconPopupGui* GetIconPopup() const { return m_pIconPopup; }
    CCalcPopupGui* GetCalcPopup() const { return m_pCalcPopup; }

private:
    CPopupManager() = default;
    template <class Popup>
    bool MakePopup(Popup*& popup, const char* name);
    void ShowIconPopup(RWS::CMsg& msg);
    void ShowCalcPopup(RWS::CMsg& msg);
    void CloseShareTargetMenu();

    static CPopupManager* m_pInstance;
    CIconPopupGui* m_pIconPopup = nullptr;
    CCalcPopupGui* m_pCalcPopup = nullptr;
    int m_iPlace = 0;
    int m_iAnchorX = 0;
    int m_iAnchorY = 0;
    bool m_bLinked = false;
};
