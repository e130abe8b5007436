// The full pipe: every treatment in one pass on up to seven stages.
#pragma once

#include "presentation/character/QelPLCharMeshRenderPipe.h"

class CQelPLCharMeshRenderPipe01 : public CQelPLCharMeshRenderPipe
{
public:
    static CQelPLCharMeshRenderPipe01* GetInstance();

private:
    CQelPLCharMeshRenderPipe01() = default;

    void RenderPetrify() override;
    void RenderGumeriWithVest() override;
    void RenderCHARWithDogiEmblem() override;
    void RenderCHARWithDogi() override;
    void RenderCHARNMVWithSEM() override;
    void RenderCHARPlayers() override;
};
