// A distant character's mesh as a flat grey silhouette, with its highlight.
#pragma once

#include "presentation/character/QelPLCharMeshRenderPipe.h"

class CQelPLCharMeshRenderPipeFarAway : public CQelPLCharMeshRenderPipe
{
public:
    static CQelPLCharMeshRenderPipeFarAway* GetInstance();

    void Execute(void* pParam) override;

private:
    CQelPLCharMeshRenderPipeFarAway() = default;
};
