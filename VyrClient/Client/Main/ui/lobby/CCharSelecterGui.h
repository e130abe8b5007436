// The selection screen's desktop list "CharSelecter": eight slots with race
// icon, name and level or deletion countdown, free slots that lead to
// creation, and the Delete and Recover buttons.
#pragma once

#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
// Keeps a fixed row of widgets for each of eight list places and reacts to two kinds of input:
// widget signals, held through the CSlot members, and events that arrive in HandleEvents. A row
// has two alternative buttons, and byButton says which one stands for it at the moment. The
// command buttons and the hovered index belong to the list as a whole.
class CButton;
class CComponent;
class CFrame;
class CStaticBox;
} // namespace gui

class CCharSelecterGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kSlots = 8;

    struct sCharSlot {
        gui::CButton* pBtnChar = nullptr;
        gui::CButton* pBtnReservated = nullptr;
        gui::CStaticBox* pName = nullptr;
        gui::CStaticBox* pDetail = nullptr;
        gui::CStaticBox* pMakeCaption = nullptr;
        CSurfaceGui surRace;
        CSurfaceGui surNewChar;
        CSurfaceGui surNewCharFoc;
        gui::CSlot slotClick, slotMove, slotLeave, slotResClick, slotResMove, slotResLeave;
        int bHaveChar = 1;
        std::uint8_t byButton = 0;
        // Only the value 1 picks pBtnReservated; the initial 0 and any other value pick pBtnChar.
        // The result is null as long as the chosen pointer has not been set.
        gui::CButton* InUse() const { return byButton == 1 ? pBtnReservated : pBtnChar; }
    };

    explicit CCharSelecterGui(const char* name);
    ~CCharSelecterGui() override;

    virtual int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void SetPosition(int x, int y) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void SelectSlot(unsigned char index);
    void SetDelButton();

    void OnClickCharButton(gui::CComponent* component);
    void OnMouseButtonMove(int flags, int x, int y);
    void OnMouseButtonLeave(gui::CComponent* component);
    void OnClickDelCharButton(gui::CComponent* component);
    void OnClickRecoveryCharButton(gui::CComponent* component);
    void OnPaint();
    void OnPostPaint();

    // There is no range check, so i must be 0 to 7. The reference points into this object and must
    // not outlive it.
    const sCharSlot& GetSlot(int i) const { return m_aSlot[i]; }
    gui::CButton* GetDelButton() const { return m_pDelButton; }
    gui::CButton* GetRecoveryButton() const { return m_pRecoveryButton; }
    std::uint8_t GetMouseOverSlot() const { return m_byMouseOverSlot; }

private:
    void Refresh();
    void RefreshSlot(int i, const struct sLOBBY_CHARACTER* c);

    gui::CSlot m_slotDel, m_slotRecovery, m_slotPaint, m_slotPostPaint;
    CWindowby3 m_Background;
    CSurfaceGui m_srfBar;
    gui::CButton* m_pDelButton = nullptr;
    gui::CButton* m_pRecoveryButton = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CFrame* m_pPostPaintFrame = nullptr;
    // 255 lies outside the row indices 0 to 7, so it must be ruled out before the value is used to
    // index m_aSlot.
    std::uint8_t m_byMouseOverSlot = 255;
    sCharSlot m_aSlot[kSlots];
    bool m_bLinked = false;
};
