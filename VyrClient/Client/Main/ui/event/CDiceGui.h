// One dice dialog of the dice manager: a dice movie the player starts, the
// number the server rolled and a close button. The manager readies, shows and
// feeds it; the dialog raises the roll request and the number's show itself.
#pragma once
#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "gui/core/CSlot.h"

class CKey;
namespace gui {
class CButton;
class CComponent;
class CFlash;
class CStaticBox;
} // namespace gui

enum eDICE_FUNC_FLAG : std::uint8_t {
    DICE_FUNC_DISABLE_CLOSE = 0x01,
    DICE_FUNC_DISABLE_CLICK = 0x02,
};

class CDiceGui : public CQelPLGui
{
public:
    static constexpr const char* kDiceMovie = "Dice_play.swf";
    // The owner id of the dice's tooltips: the manager's dialog.
    static constexpr int kDiceDialogId = 14;

    CDiceGui(const char* name, std::uint8_t workId) : CQelPLGui(name), m_byWorkID(workId) {}

    virtual bool Create(std::uint8_t functionFlags) = 0;
    virtual bool ReadyDice() = 0;
    virtual void SetResultNum(std::uint8_t number);
    virtual void Switch(bool open);

    void Destroy() override;
    void SetExplain(const wchar_t* text);

    void OnClicked_CloseButton(gui::CComponent* component);
    void OnFSCallback(const char* command, const char* args);
    // The movie player takes no clicks: a press on the movie plays its roll part, as its button would.
    void OnMovieMouseDown(const CKey& key);
    virtual void OnMovieEnd(gui::CComponent* component) = 0;

    std::uint8_t GetWorkID() const { return m_byWorkID; }
    std::uint8_t GetResultNum() const { return m_byResultNum; }
    bool IsWaitResult() const { return m_bWaitResult != 0; }
    std::uint8_t GetFunctionFlag() const { return m_byFunctionFlag; }
    gui::CFlash* GetMovie() const { return m_pflaDice; }
    gui::CStaticBox* GetResultBox() const { return m_pstbResultNum; }
    gui::CButton* GetCloseButton() const { return m_pbtnExit; }

protected:
    // The page's shared components and their signals; false when one is missing.
    bool CreatePage(const char* frm, const char* explainBox, std::uint8_t functionFlags);
    // Loads the movie and sizes its component to the movie's frames.
    bool LoadMovie();
    void ShowResultNum();
    void RaiseResultShow();
    void HideOwnTooltip();
    // What a variant clears besides the number when it is hidden.
    virtual void OnSwitchOff() {}

    std::uint8_t m_byWorkID = 0;
    std::uint8_t m_byResultNum = 0;
    int m_bWaitResult = 0;
    std::uint8_t m_byFunctionFlag = 0;

    gui::CButton* m_pbtnExit = nullptr;
    gui::CFlash* m_pflaDice = nullptr;
    gui::CStaticBox* m_pstbExplain = nullptr;
    gui::CStaticBox* m_pstbResultNum = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
};
