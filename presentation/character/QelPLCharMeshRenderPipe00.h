// The reduced pipe for devices with fewer than five simultaneous textures: no glow and no closing colour stage.
#pragma once

#include "presentation/character/QelPLCharMeshRenderPipe.h"

class CQelPLCharMeshRenderPipe00 : public CQelPLCharMeshRenderPipe
{
public:
    static CQelPLCharMeshRenderPipe00* GetInstance();

    void Execute(void* pParam) override;

private:
    CQelPLCharMeshRenderPipe00() = default;

    void RenderPetrify();
    void RenderGumeriWithVest();
    void RenderCHARWithDogiEmblem();
    void RenderCHARWithDogi();
    void RenderCHARNMVWithSEM();
    void RenderCHARPlayers();
};
