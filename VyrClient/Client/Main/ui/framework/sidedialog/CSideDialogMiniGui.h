// The mini form of a minimised side dialog: its name and a button restoring it.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CSideDialogMiniGui : public CQelPLGui
{
public:
    // The type held while no dialog is minimised; the button's handler asserts that it never runs
    // with this value.
    static constexpr std::uint32_t kNone = 510;

    explicit CSideDialogMiniGui(const char* name = "SideDialogMini");
    ~CSideDialogMiniGui() override;

    int Create();
    void Destroy() override;
    // A null name is shown as empty text.
    void Active(std::uint32_t uiSDialog, const wchar_t* pName);
    void Inactive();
    std::uint32_t GetSideDialogType() const { return m_uiSDialog; }
    void OnClicked_NormalizeButton(gui::CComponent*);

    gui::CStaticBox* GetName() const { return m_pName; }

private:
    // Both pointers are looked up among the form's components by Create and nulled by Destroy once
    // those components are gone.
    gui::CButton* m_pNormalize = nullptr;
    gui::CStaticBox* m_pName = nullptr;
    gui::CSlot m_slotNormalize;
    std::uint32_t m_uiSDialog = kNone;
};
