// The reduced pipe for devices with fewer than five simultaneous textures: no glow and no closing colour stage.
#pragma once

#include "presentation/character/QelPLCharMeshRenderPipe.h"

class CQelPLCharMeshRenderPipe00 : public CQelPLCharMeshRenderPipe
{
public:
    static CQelPLCharMeshRenderPipe00* GetInstance();

private:
    CQelPLCharMeshRenderPipe00() = default;

    void RenderPetrify() override;
    void RenderGumeriWithVest() override;
    void RenderCHARWithDogiEmblem() override;
    void RenderCHARWithDogi() override;
    void RenderCHARNMVWithSEM() override;
    void RenderCHARPlayers() override;
};
