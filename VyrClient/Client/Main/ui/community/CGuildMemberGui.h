// One row of the guild page's member list: the class or rank mark, the name,
// level and place, and the button of the member's popup.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSignal.h"

struct sGuildMember;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
} // namespace gui

class CGuildMemberGui
{
public:
    static constexpr std::uint32_t kNoMember = 0xFFFFFFFF;
    static constexpr int kWidth = 275, kHeight = 19;
    static constexpr unsigned int kMasterColor = 0x1C94F7, kSecondColor = 0xF0DF51, kPlainColor = 0xFFFFFF,
                                  kOfflineColor = 0x959595;

    explicit CGuildMemberGui(gui::CComponent* owner);
    virtual ~CGuildMemberGui();
    CGuildMemberGui(const CGuildMemberGui&) = delete;
    CGuildMemberGui& operator=(const CGuildMemberGui&) = delete;

    void SetPosition(int x, int y);
    void SetMember(const sGuildMember* member);
    void Clear();
    // The icon, name, level and place; the popup button only with a member.
    void Show(bool show);
    void ClickedMemberButton(gui::CComponent*);

    std::uint32_t GetCharID() const { return m_uiCharID; }
    const CRectangle& GetRect() const { return m_rtRow; }
    gui::CStaticBox* Name() const { return m_pName; }
    gui::CStaticBox* Level() const { return m_pLevel; }
    gui::CStaticBox* Area() const { return m_pArea; }
    gui::CPanel* Icon() const { return m_pIcon; }
    gui::CButton* PopupButton() const { return m_pButton; }

private:
    gui::CComponent* m_pOwner = nullptr;
    gui::CPanel* m_pIcon = nullptr;
    gui::CStaticBox* m_pName = nullptr;
    gui::CStaticBox* m_pLevel = nullptr;
    gui::CStaticBox* m_pArea = nullptr;
    gui::CButton* m_pButton = nullptr;
    CRectangle m_rtRow;
    std::uint32_t m_uiCharID = kNoMember;
    gui::CSlot m_slotClick;
};
