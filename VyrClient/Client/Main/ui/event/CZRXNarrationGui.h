// The wish creature's narrations in the cinematic window: the summoning
// speech and the farewell. The summoning raises each page; the bars, backdrop,
// picture and text fade in and out here, and the end is told back.
#pragma once

#include <cstdint>

#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CKey;
class CQelPLCinematicObject;

class CZRXNarrationGui : public RWS::CEventHandler
{
public:
    enum STATE : std::int32_t {
        STATE_IDLE = 0,
        STATE_DIRECTION_IN = 1,
        STATE_TEXT_FADE_IN = 2,
        STATE_TEXT_SHOWN = 3,
        STATE_DIRECTION_OUT = 4,
    };

    CZRXNarrationGui() = default;
    ~CZRXNarrationGui() override;
    CZRXNarrationGui(const CZRXNarrationGui&) = delete;
    CZRXNarrationGui& operator=(const CZRXNarrationGui&) = delete;

    static void CreateInstance();
    static void DeleteInstance();
    static CZRXNarrationGui* GetInstance() { return m_pInstance; }

    bool Create();
    void SetState(STATE state);
    int StateUpdate(unsigned int elapsedMs);
    void BeginStateDirection();
    void EndStateDirection();
    void SetUIData(const char* image, const wchar_t* text, int type);
    void OnMouseDown(const CKey& key);
    void HandleEvents(RWS::CMsg& msg) override;

    STATE GetState() const { return m_eState; }
    int GetUIType() const { return m_nUIType; }

private:
    // The bars and backdrop shown at once, everything opaque, ready to fade out.
    void JumpToEnd();
    void StartTextFadeIn();
    void Unlink();

    static CZRXNarrationGui* m_pInstance;

    gui::CSlot m_slotMouseDown;
    STATE m_eState = STATE_IDLE;
    int m_nUIType = 0;
    CQelPLCinematicObject* m_pCinematic = nullptr;
    bool m_bLinked = false;
};
