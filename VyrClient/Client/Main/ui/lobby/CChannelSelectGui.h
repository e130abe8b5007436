// The lobby dialog "ChannelSelectGui": the selected farm's channels with load
// gauges, an automatic pick of the least loaded open channel, and the confirm
// that starts the entry into the game world.
#pragma once

#include "VyrClient/Client/Main/ui/lobby/CChannelListGui.h"

class CChannelSelectGui : public CChannelListGui
{
public:
    using sChannelGui = CChannelListGui::sChannelGui;

    explicit CChannelSelectGui(const char* name);
    ~CChannelSelectGui() override;

    int Create();
    void Destroy() override;
    void SetPosition(int x, int y) override;
    void SetAlpha(unsigned char alpha) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void CalcSelectBarPosition(unsigned char row);
    void SetServerInfo();
    int EntrarAuto();
    void SelectDefaultChannel();

    void OnClickOKButton(gui::CComponent* component) override;
    void OnClickCancleButton(gui::CComponent* component) override;

private:
    void PlaceSelection(unsigned char row) override { CalcSelectBarPosition(row); }
    void HideAndUnpopup();
    void EnterGameWaitCheck();
    void SelectCharacterInChannel();
    static bool InSelectIdle();

    bool m_bLinked = false;
};
