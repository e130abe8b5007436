// The presentation layer's own dialogs: the world-point balloons, the full-screen
// fade and the profiler window, registered with the GUI bridge from the game
// GUI group's creation to its destruction.
#pragma once

class CQelPLSceneChangerGui;
class CQelPLProfilerGui;

class CQelPLGuiGroup
{
public:
    CQelPLGuiGroup() = default;
    ~CQelPLGuiGroup() = default;
    CQelPLGuiGroup(const CQelPLGuiGroup&) = delete;
    CQelPLGuiGroup& operator=(const CQelPLGuiGroup&) = delete;

    int Create();
    void Destroy();

    CQelPLSceneChangerGui* GetSceneChanger() const { return m_pSceneChanger; }
    CQelPLProfilerGui* GetProfiler() const { return m_pProfiler; }

private:
    CQelPLSceneChangerGui* m_pSceneChanger = nullptr;
    CQelPLProfilerGui* m_pProfiler = nullptr;
};
