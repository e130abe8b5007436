// The wish creature's short lines while its reward is chosen: an upper line
// that stays until replaced or hidden, and a lower one that fades out by
// itself. Made on first use and gone at the frame after the summoning ends.
#pragma once

#include <cstdint>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"

class CTextTable;
namespace gui {
class CPanel;
class CStaticBox;
} // namespace gui

class CZRXDjinnDialogGUI : public CQelPLGui, public RWS::CEventHandler
{
public:
    enum EDialogType : int { DIALOG_UPPER = 0, DIALOG_LOWER = 1, DIALOG_COUNT = 2 };

    struct sDjinnLine {
        gui::CPanel* pPanel = nullptr;
        gui::CStaticBox* pText = nullptr;
        float fRemain = 0.0f;
    };

    explicit CZRXDjinnDialogGUI(const char* name);
    ~CZRXDjinnDialogGUI() override;

    static CZRXDjinnDialogGUI* GetInstance();
    static CZRXDjinnDialogGUI* PeekInstance() { return m_pInstance; }
    static void DeleteInstance();

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void SetText(int textId, EDialogType type);
    void SetText(std::wstring& text, EDialogType type);
    void ShowNormalDialog(bool show);

    const sDjinnLine& GetLine(EDialogType type) const { return m_aLine[type]; }

private:
    static CZRXDjinnDialogGUI* m_pInstance;

    sDjinnLine m_aLine[DIALOG_COUNT];
    CTextTable* m_pTextTable = nullptr;
    bool m_bDestroyPending = false;
    bool m_bLinked = false;
};
