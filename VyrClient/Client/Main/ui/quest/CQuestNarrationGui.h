// The scripted conversations of quests and triggers, page by page in the
// cinematic window: a speaker's lines, the player's lines and the player's
// choices. Each page is one request of the trigger system, answered when the
// page is done; the first page brings the letterbox and the last takes it away.
#pragma once

#include <cstdint>
#include <vector>

#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "gui/core/CSlot.h"

class CKey;
class CQelPLCinematicObject;
class CQelTCUnit;
class CQuestGui;
struct SQelEventQuestNarrationDialog_Req;
struct SQelEventQuestNarrationUserSelectDialog_Req;
namespace RWS {
struct CMsg;
}
namespace gui {
class CComponent;
class CHtmlBox;
} // namespace gui

class CQuestNarrationGui
{
public:
    enum STATE : std::int32_t {
        STATE_IDLE = 0,
        STATE_BEGIN = 1,
        STATE_SHOWING = 2,
        STATE_SHOWN = 3,
        STATE_END = 4,
        STATE_ANSWERED = 5,
    };
    enum OWNERTYPE : std::int32_t {
        OWNER_NONE = 0,
        OWNER_SPEAKER = 1,
        OWNER_PC_TEXT = 2,
        OWNER_PC_SELECT = 4,
        OWNER_ALL = 7,
    };

    CQuestNarrationGui() = default;
    ~CQuestNarrationGui();
    CQuestNarrationGui(const CQuestNarrationGui&) = delete;
    CQuestNarrationGui& operator=(const CQuestNarrationGui&) = delete;

    bool Create(CQuestGui* hub);
    void Destroy() {}
    void HandleEvents(RWS::CMsg& msg);
    void SetUIData(const SQelEventQuestNarrationDialog_Req* page);
    void SetUIData(const SQelEventQuestNarrationUserSelectDialog_Req* page);
    void SetState(STATE state, OWNERTYPE owner);
    int StateUpdate(unsigned int elapsedMs);

    void OnMouseUp(const CKey& key);
    void OnHtmlPageDone(int page);
    void OnHtmlPCPageDone(int page);
    void OnPCCSelect(int choice);
    void OnFocusSelect(int choice);
    void OnPCCSelect1(gui::CComponent*) { OnPCCSelect(0); }
    void OnPCCSelect2(gui::CComponent*) { OnPCCSelect(1); }
    void OnPCCSelect3(gui::CComponent*) { OnPCCSelect(2); }
    void OnPCCSelect4(gui::CComponent*) { OnPCCSelect(3); }
    void OnFocusSelect1(gui::CComponent*) { OnFocusSelect(0); }
    void OnFocusSelect2(gui::CComponent*) { OnFocusSelect(1); }
    void OnFocusSelect3(gui::CComponent*) { OnFocusSelect(2); }
    void OnFocusSelect4(gui::CComponent*) { OnFocusSelect(3); }

    STATE GetState() const { return m_eState; }
    OWNERTYPE GetOwner() const { return m_eOwner; }
    std::uint32_t GetLifetimeLimit() const { return m_uiLimit; }

private:
    void BeginStateDirection(float t);
    void IngStateDirection(float t);
    void EndStateDirection(float t);
    // The owner's parts shown as the showing state asks.
    void ShowOwnerParts(OWNERTYPE owner);
    // The bars and backdrop at once to hidden or shown.
    void BarsAtOnce(bool shown);
    void Answer();
    // A page click, a choice or the lifetime: the last page ends, another is answered.
    void Done();
    // Answers nothing chosen and closes at once, without fading.
    void Abort();
    void PageDone(gui::CHtmlBox* box, int page);
    bool IsLastPage() const { return m_iProgress == 2 || m_iProgress == 3; }
    std::int32_t AnswerKind() const;

    CQelTCUnit* m_pTCUnit = nullptr;
    sTS_KEY m_sTSKey;
    STATE m_eState = STATE_IDLE;
    std::int32_t m_iProgress = -1;
    std::int32_t m_iTextDir = -1;
    std::uint32_t m_uiLimit = 0xFFFFFFFF;
    std::uint32_t m_uiElapsed = 0;
    std::int32_t m_iPartsShown = 0;
    OWNERTYPE m_eOwner = OWNER_NONE;
    std::uint8_t m_abyBranch[4] = {255, 255, 255, 255};
    std::uint8_t m_byAccepted = 1;
    std::uint8_t m_bySelection = 255;
    CQuestGui* m_pHub = nullptr;
    CQelPLCinematicObject* m_pCinematic = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
};
