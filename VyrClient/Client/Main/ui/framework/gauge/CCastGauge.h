// The casting gauge under one character: a bar over its back, following the
// character on screen while it casts a skill or uses an item.
#pragma once

namespace gui {
class CComponent;
class CPanel;
class CProgressBar;
} // namespace gui
class CQelSobActor;

class CCastGauge
{
public:
    CCastGauge(gui::CComponent* parent, CQelSobActor* actor);
    ~CCastGauge();
    CCastGauge(const CCastGauge&) = delete;
    CCastGauge& operator=(const CCastGauge&) = delete;

    // The cast's progress in milliseconds, then the place under the character.
    void Update();
    void PositionUpdate();

    gui::CProgressBar* GetBar() const { return m_pBar; }
    gui::CPanel* GetBack() const { return m_pBack; }

private:
    gui::CProgressBar* m_pBar = nullptr;
    gui::CPanel* m_pBack = nullptr;
    // The character is looked up at each use: it may go before its cast ends.
    unsigned int m_hActor = 0xFFFFFFFF;
};
