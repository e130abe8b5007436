// The two floating popups, the icon menu and the amount popup, and the place
// that asked for them.
#pragma once
#include "VyrClient/Client/Main/dialogs/CQelPLGui.h"

class CPopupManager
{
public:
    static bool CreateInstance();
    static void DeleteInstance();
    static CPopupManager* GetInstance() { return m_pInstance; }

    // Hides both popups; the place that asked stays.
    void AllPopupClose();
    int GetPlace() const { return m_iPlace; }

private:
    static CPopupManager* m_pInstance;
    CQelPLGui* m_pIconPopup = nullptr;
    CQelPLGui* m_pCalcPopup = nullptr;
    int m_iPlace = 0;
};
