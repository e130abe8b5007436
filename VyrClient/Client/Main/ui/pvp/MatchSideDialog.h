// What the rank battle's and the tournament rounds' match side dialogs share:
// the form with its five enemy rows, the versus mark, the title, the enemy
// caption and the minimize button; their captions; the moves, paints and
// minimize they follow; and the messages they link. Each dialog keeps its
// rows, scores, colours and when it paints them.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <functional>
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

    virtual void OnMove(int oldX, int oldY) = 0;
    virtual void OnPostPaint() = 0;
    virtual void OnPaint() = 0;
    void OnClickMinimize(gui::CComponent* component);

protected:
    struct Names {
        const char* surface;
        const char* form;
        const char* firstTeam;
        const char* secondTeam;
    };

    MatchSideDialog(const char* name, int sideDialogId, std::span<RWS::CEventId* const> messages,
                    unsigned int priority);
    ~MatchSideDialog() override;

    // Loads the form with its root and common boxes; each row's name box is
    // hidden and handed to `row`. False when one is missing.
    bool CreateForm(const Names& names, gui::CStaticBox*& firstTeam, gui::CStaticBox*& secondTeam,
                    const std::function<void(int, gui::CStaticBox*)>& row);
    // The two teams' stage scores, placed over the dialog's top.
    bool CreateScores(CNumberGui& first, CNumberGui& second);
    // Keeps the scores over the dialog as it moves.
    void PlaceScores(CNumberGui& first, CNumberGui& second);
    // The versus mark, both teams', the enemy caption and `titleKey`'s title.
    void SetCaptions(const char* titleKey);
    // Follows the dialog's moves, paints and minimize, hides it and follows
    // its messages.
    void Start();
    // Stops following what `Start` followed.
    void Stop();

    gui::CStaticBox* m_pVS = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pEnemyMember = nullptr;
    gui::CButton* m_pMinimize = nullptr;

private:
    gui::CStaticBox* m_pFirstTeamName = nullptr;
    gui::CStaticBox* m_pSecondTeamName = nullptr;
    int m_iSideDialogId;
    std::span<RWS::CEventId* const> m_Messages;
    unsigned int m_uiPriority;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
