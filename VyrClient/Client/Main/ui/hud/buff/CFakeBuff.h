// A buff bar slot showing a fake buff record: a party member's buff, which
// keeps its own running time instead of a buff object.
#pragma once
#include "VyrClient/Client/Main/ui/hud/buff/CBuff.h"

struct sQelFakeBuff;

class CFakeBuff : public CBuff
{
public:
    bool SetBuff(void* buff, TYPE type) override;
    void ShowInfoWnd(int x, int y, int dialogType) override;
    void Update(float elapsed) override;
    float GetRestante() override;

    sQelFakeBuff* GetBuff() const { return m_pBuff; }

private:
    sQelFakeBuff* m_pBuff = nullptr;
};
