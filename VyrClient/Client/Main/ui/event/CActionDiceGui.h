// The action dice and the tournament preliminary's select-winner dice: the
// movie, the number and two lines of explanation.
#pragma once
#include "VyrClient/Client/Main/ui/event/CDiceGui.h"

class CActionDiceGui : public CDiceGui
{
public:
    CActionDiceGui(const char* name, std::uint8_t workId) : CDiceGui(name, workId) {}

    bool Create(std::uint8_t functionFlags) override;
    bool ReadyDice() override;
    void Update(float elapsed) override;
    void OnMovieEnd(gui::CComponent* component) override;
    void SetExplain2(const wchar_t* text);

    gui::CStaticBox* GetExplain2() const { return m_pstbExplain2; }

private:
    gui::CStaticBox* m_pstbExplain2 = nullptr;
};
