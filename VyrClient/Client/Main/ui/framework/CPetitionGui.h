// The petition form (dialog 85): a top category, a sub-category and a text of at
// most 256 characters, sent as a new petition or a change of the open one.
#pragma once
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComboBox;
class CComponent;
class CInputBox;
class CStaticBox;
} // namespace gui

// Keeps two kinds of sub-category number apart: the place in the second combo box, used by the
// selection methods, and the global index, held as item data and used for sending and storing. A
// successful send locks the controls until a petition event frees them. Create must return 1
// before the methods that change controls are called.
class CPetitionGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    // Used both as the input box's limit and as the check before sending.
    static constexpr std::size_t kMaxContent = 256;

    explicit CPetitionGui(const char* name = "Petition");
    ~CPetitionGui() override = default;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    static const wchar_t* GetCategory1Text(int category);
    static const wchar_t* GetCategory2Text(int subCategory);
    // A category number, or -1 for the one selected in the first box.
    void SetTextCategory(int category);
    // A place in the second list, not a global index.
    void SetTextCategory2(int index);
    void EnableControll(bool enable);

    void OnSelectCategory(int index);
    void OnSelectCategory2(int index);
    void OnClickedSend(gui::CComponent* = nullptr);
    void OnClickedExit(gui::CComponent* = nullptr);
    void OnGotFocus();
    void OnLostFocus();
    void OnMove(int oldX, int oldY);
    void OnPaint();

    // The choices as the combo boxes hold them (-1: none), the sub-categories by their global index.
    int GetSelectedCategory() const;
    int GetSelectedCategory2() const;
    std::vector<unsigned int> GetCategory2Items() const;
    void SelectCategory(int category);
    void SetInputText(const std::wstring& text);
    std::wstring GetInputText() const;
    bool IsControlEnabled() const { return m_bEnabled; }
    gui::CComboBox* GetCategoryBox() const { return m_pCategory; }
    gui::CComboBox* GetCategory2Box() const { return m_pCategory2; }
    gui::CInputBox* GetInputBox() const { return m_pInput; }

private:
    // Found by name in Create and owned by the form's component tree; never deleted here.
    gui::CButton* m_pExit = nullptr;
    gui::CButton* m_pSend = nullptr;
    gui::CStaticBox* m_pBig = nullptr;
    gui::CStaticBox* m_pSmall = nullptr;
    gui::CComboBox* m_pCategory = nullptr;
    gui::CComboBox* m_pCategory2 = nullptr;
    gui::CInputBox* m_pInput = nullptr;
    CWindowby3 m_Panel;
    // One back for each of the two category boxes.
    CSurfaceGui m_surCategoryBack[2];
    gui::CSlot m_slotExit, m_slotSend, m_slotGotFocus, m_slotLostFocus, m_slotMove, m_slotPaint;
    gui::CSlot m_slotCategory, m_slotCategory2;
    // Can be false while the exit button is enabled, as after a send.
    bool m_bEnabled = true;
    // True only between a successful Create and Destroy.
    bool m_bLinked = false;
};
