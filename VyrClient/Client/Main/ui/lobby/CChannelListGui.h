// What the lobby's channel list and the in-game channel change dialog share:
// one row per channel record of the selected farm with its load gauge, a
// nine-row window with a scroll bar, and the hover, press and selection bars
// that follow the rows. Each dialog places its rows by its own layout.
#pragma once

#include <cstdint>
#include <list>

#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/base/global/VyrCharServerStructs.h"
#include "VyrClient/Client/Main/ui/lobby/RowListDialog.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CProgressBar;
class CScrollBar;
class CStaticBox;
} // namespace gui
class CKey;
struct CPos;
class CLobby;

class CChannelListGui : public RowListDialog
{
public:
    static constexpr int kRows = 9;
    static constexpr int kRowPitch = 23;

    struct sChannelGui {
        gui::CStaticBox* pName = nullptr;
        gui::CStaticBox* pState = nullptr;
        gui::CProgressBar* pGauge = nullptr;
        CSurfaceGui srfGaugeBack;
        std::uint8_t byChannelId = 0;
    };
    // Where a dialog puts a row's widgets, from the row's top d = 112 + 23k.
    struct SRowLayout {
        const char* pcSurfacePage;
        int iNameWidth;
        int iStateLeft, iStateWidth;
        int iGaugeLeft, iGaugeWidth, iGaugeHeight;
    };

    void CreateChannels();
    void SetChannelState(sChannelGui* row, sVYR_GAME_SERVER_CHANNEL_INFO* record);
    void UpdateList(int first) override;
    void CalcDownBarPosition(unsigned char row);
    std::uint8_t GetSelectedChannelIndex() const { return m_bySelectIndex; }

    virtual void OnClickOKButton(gui::CComponent* component) = 0;
    virtual void OnClickCancleButton(gui::CComponent* component) = 0;
    void OnScrollChanged(int value);
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);
    void OnPaint();

    const std::list<sChannelGui*>& GetRows() const { return m_listChannel; }
    gui::CScrollBar* GetScrollBar() const { return m_pScrollBar; }
    const CSurfaceGui& GetSelectBar() const { return m_srfSelectBar; }
    gui::CStaticBox* GetServerNameLabel() const { return m_pServerName; }

protected:
    CChannelListGui(const char* name, const SRowLayout& layout);

    // The scroll bar, OK and cancel with their captions and colours, the three bars.
    void CreateListControls();
    // The root's mouse and paint signals and the GUI's wheel.
    void ConnectListSignals();
    // Every signal let go, the components and pages destroyed, the row records freed.
    void DestroyList();
    void DestroyChannels();
    // A click that selects window row `row`: each dialog places its selection its own way.
    virtual void PlaceSelection(unsigned char row) = 0;
    int EntryCount() const override { return static_cast<int>(m_listChannel.size()); }
    void PlaceBar(CSurfaceGui& bar, std::uint8_t row) override;
    sChannelGui* RowOf(int index) const;
    gui::CSurface ListSurface(const char* name) const;
    static CLobby* SelectedLobby();

    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pServerName = nullptr;
    gui::CButton* m_pOkButton = nullptr;
    gui::CButton* m_pCancelButton = nullptr;
    std::list<sChannelGui*> m_listChannel;

private:
    SRowLayout m_layout;
    gui::CSlot m_slotOk, m_slotCancel, m_slotScroll, m_slotSlider, m_slotWheel;
    gui::CSlot m_slotDown, m_slotUp, m_slotMove, m_slotLeave, m_slotPaint;
};
