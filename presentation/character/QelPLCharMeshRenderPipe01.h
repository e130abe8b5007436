// The full pipe: every treatment in one pass on up to seven stages.
#pragma once

#include "presentation/character/QelPLCharMeshRenderPipe.h"

class CQelPLCharMeshRenderPipe01 : public CQelPLCharMeshRenderPipe
{
public:
    static CQelPLCharMeshRenderPipe01* GetInstance();

    void Execute(void* pParam) override;

private:
    CQelPLCharMeshRenderPipe01() = default;

    void RenderPetrify();
    void RenderGumeriWithVest();
    void RenderCHARWithDogiEmblem();
    void RenderCHARWithDogi();
    void RenderCHARNMVWithSEM();
    void RenderCHARPlayers();
};
