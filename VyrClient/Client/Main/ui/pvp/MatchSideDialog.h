// What the rank battle's and the tournament rounds' match side dialogs share:
// the side dialog they are with its messages, the title and the minimize
// button, the moves, paints and minimize they follow, and the two counters
// kept over the dialog's top. Each dialog keeps its rows and what it counts.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <span>
#include <vector>

class CNumberGui;

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class MatchSideDialog : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kRows = 5;
    // A message the dialog follows and its priority.
    struct Message {
        RWS::CEventId* id;
        unsigned int priority;
    };

    virtual void OnMove(int oldX, int oldY) = 0;
    virtual void OnPaint() = 0;
    // After the versus mark has painted; a dialog without one draws nothing there.
    virtual void OnPostPaint() {}
    void OnClickMinimize(gui::CComponent* component);

protected:
    MatchSideDialog(const char* name, int sideDialogId, std::span<const Message> messages);
    ~MatchSideDialog() override;

    // Loads the pages, creates the components and takes the root; false
    // when the pages or the root are missing.
    bool LoadForm(const char* surface, const char* form);
    // Keeps both counters over the dialog as it moves.
    void PlaceScores(CNumberGui& first, CNumberGui& second);
    // Draws each counter once it has a value (a negative one has none yet).
    static void RenderScores(CNumberGui& first, long long firstValue, CNumberGui& second, long long secondValue);
    // Opens or closes the side dialog through the side dialog manager.
    void OpenSide();
    void CloseSide();
    // Follows the dialog's moves, paints (the versus mark's too, when it has
    // one) and minimize, hides it and follows its messages.
    void Start();
    // Stops following what `Start` followed.
    void Stop();

    gui::CStaticBox* m_pVS = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pMinimize = nullptr;

private:
    int m_iSideDialogId;
    std::span<const Message> m_Messages;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
