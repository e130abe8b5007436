// Staged speech (dialog 44): a speaker's picture with a balloon, its name and
// a text shown at once, faded in or typed out, page by page. One broadcast
// plays at a time, entry after entry, with an in- and an out-transition; a
// broadcast a newer one interrupts waits in the queue and comes back after it.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "presentation/core/QelPLAccelController.h"

struct SUIConfigBroadCast;
namespace gui {
class CFlash;
class CHtmlBox;
class CStaticBox;
} // namespace gui

// One broadcast: its kind and the entries still to be spoken, the first being the one on screen.
// It is copied whole into and out of the queue.
class CBroadCastUnit
{
public:
    CBroadCastUnit() = default;
    CBroadCastUnit(const CBroadCastUnit&) = default;
    CBroadCastUnit& operator=(const CBroadCastUnit&) = default;
    virtual ~CBroadCastUnit() = default;

    void SetData(unsigned char kind, std::vector<sBROAD_MSG_DATA>& entries);

    // 255 stands for no broadcast yet; it lies outside the kinds 0 to 2 that have a priority.
    std::uint8_t m_byMsgType = 255;
    std::vector<sBROAD_MSG_DATA> m_vecMsgDataList;
};

// Create must have succeeded before a begin message arrives, because the state functions that
// Update then runs use the components and m_pSettings unchecked.
class CBroadCastGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_BROADCAST;
    // A broadcast runs through these from top to bottom, with two ways back: from
    // DIRECTION_OUT_START to OPEN for its next entry, and from DIRECTION_OUT_END to
    // DIRECTION_IN_START for a queued broadcast.
    enum EState {
        STATE_DIRECTION_IN_START,
        STATE_DIRECTION_IN,
        STATE_DIRECTION_IN_END,
        STATE_OPEN,
        STATE_DIRECTION_OUT_START,
        STATE_DIRECTION_OUT,
        STATE_DIRECTION_OUT_END,
        STATE_CLOSE,
        STATE_COUNT
    };
    // Three shapes in two sizes; the names in the source file follow the same order.
    static constexpr int kBalloons = 6;
    // Texts shorter than this get the small balloon.
    static constexpr int kSmallTextLength = 34;

    explicit CBroadCastGui(const char* name = "BroadCastGui");
    ~CBroadCastGui() override = default;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void OnPaint();
    void OnMove(int, int);
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void SetCurMsgData(CBroadCastUnit& unit);
    void SetIllust(unsigned int tblidx, unsigned int condition);
    void SetHtmlString(const wchar_t* text, int length);
    void HideAllBalloon();

    void UpdateDirectionInStart(float elapsed);
    void UpdateDirectionIn(float elapsed);
    void UpdateDirectionInEnd(float elapsed);
    void UpdateOpen(float elapsed);
    void UpdateDirectionOutStart(float elapsed);
    void UpdateDirectionOut(float elapsed);
    void UpdateDirectionOutEnd(float elapsed);
    void UpdateClose(float elapsed);

    int GetState() const { return m_iState; }
    bool IsPlaying() const { return m_bPlay; }
    bool IsActive() const { return m_bActive; }
    bool IsSmallBalloon() const { return m_bSmallBalloon; }
    const CBroadCastUnit& GetCurUnit() const { return m_CurUnit; }
    const std::deque<CBroadCastUnit>& GetQueue() const { return m_deqUnit; }
    const sBROAD_MSG_DATA& GetCurMsgData() const { return m_CurMsgData; }
    gui::CStaticBox* GetNameBox() const { return m_pNameBox; }
    gui::CHtmlBox* GetHtml() const { return m_pHtml; }
    bool ShownPortrait(const gui::CComponent*& painter, CRectangle& rect) const override;
    CSurfaceGui& GetIllust() { return m_surIllust; }

private:
    void Begin(std::uint8_t kind, const std::vector<sBROAD_MSG_DATA>& entries);
    void SetPriorityByKind(std::uint8_t kind);
    void RemoveQueued(std::uint8_t kind);
    void PlaceIllust(const CRectangle& resting);
    void ShowBalloon();
    void SetAlphas(unsigned char alpha);
    void StartSpeech();
    void StepTransition(float elapsed, bool in, int next);
    int RestX() const;
    int RestY() const;
    int ScreenWidth() const;

    gui::CComponent* m_pBack = nullptr;
    gui::CStaticBox* m_pNameBox = nullptr;
    gui::CHtmlBox* m_pHtml = nullptr;
    gui::CFlash* m_apBalloon[kBalloons] = {};
    gui::CComponent* m_pIllustPanel = nullptr;
    CSurfaceGui m_surIllust;
    gui::CSlot m_slotPaint, m_slotMove;

    std::deque<CBroadCastUnit> m_deqUnit;
    CBroadCastUnit m_CurUnit;
    // A copy of the entry on screen, still valid after that entry has been removed from m_CurUnit.
    sBROAD_MSG_DATA m_CurMsgData;
    // False as soon as the broadcast is told to end, while m_bActive stays true until the
    // out-transition has run and UpdateClose is reached.
    bool m_bPlay = false;
    bool m_bActive = false;
    int m_iState = STATE_CLOSE;
    // Time on the current page, not on the whole speech.
    float m_fElapsed = 0.0f;
    float m_fShakeElapsed = 0.0f;
    bool m_bSmallBalloon = false;
    // The picture's resting place, the centre of the shake.
    CRectangle m_rtIllust{};
    CQelPLAccelController m_conAccel;
    // Shared by the window's fade and the blending text, which take turns.
    CQelPLAccelController m_conAlpha;
    // Not owned: it points at the client's configuration or at a static fallback.
    SUIConfigBroadCast* m_pSettings = nullptr;
    bool m_bLinked = false;
};
