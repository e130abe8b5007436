// The deliberation rank panel at the top of the screen. In play it shows for
// three seconds once an hour, with an alarm; outside the game it shows from the
// login's fifth message on and stays. It is no registered dialog: the
// container owns it and its timer.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"

class CDeliberationRankGui : public CQelPLGui
{
public:
    explicit CDeliberationRankGui(const char* name);
    ~CDeliberationRankGui() override;

    bool Create(int gameStage);
    void Destroy() override;
    // The container passes on the messages it does not keep.
    void HandleEvents(RWS::CMsg& msg);

private:
    void Place(int screenWidth);

    int m_bGameStage = 0;
};

class CDeliberationRankContainer : public RWS::CEventHandler
{
public:
    static constexpr float kWaitSeconds = 3600.0f;
    static constexpr float kShowSeconds = 3.0f;

    CDeliberationRankContainer() = default;
    ~CDeliberationRankContainer() override;

    bool Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;
    void Update(float elapsed);

    CDeliberationRankGui* GetPanel() const { return m_pDeliberationRankGui; }
    bool IsGameStage() const { return m_bGameStage != 0; }
    float GetWaitTime() const { return m_fWaitTime; }

private:
    // The panel made with that stage flag, or null when its pages are missing.
    static CDeliberationRankGui* MakePanel(int gameStage);
    void DestroyPanel();

    CDeliberationRankGui* m_pDeliberationRankGui = nullptr;
    int m_bGameStage = 0;
    float m_fWaitTime = kWaitSeconds;
    float m_fShowTime = kShowSeconds;
    bool m_bLinked = false;
};
