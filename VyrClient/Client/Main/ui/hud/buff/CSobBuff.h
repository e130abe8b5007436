// A buff bar slot showing one buff object of a living actor.
#pragma once
#include "VyrClient/Client/Main/ui/hud/buff/CBuff.h"

class CQelSobBuff;

class CSobBuff : public CBuff
{
public:
    bool SetBuff(void* buff, TYPE type) override;
    void ShowInfoWnd(int x, int y, int dialogType) override;
    // Only blessings go, and a running item buff of effect kind 4 stays.
    void DropBuff() override;
    void Update(float elapsed) override;
    float GetRestante() override;

    CQelSobBuff* GetBuff() const { return m_pBuff; }

private:
    CQelSobBuff* m_pBuff = nullptr;
};
