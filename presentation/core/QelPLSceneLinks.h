// The GUI manager and the sound manager live in layers above the scene
// manager; the application links their entry points here at start-up.
// An entry left null is skipped (a build or test without that layer).
#pragma once

struct SQelPLSceneLinks {
    int (*pfnGuiCreate)(int iWidth, int iHeight) = nullptr;
    void (*pfnGuiDestroy)() = nullptr;
    void (*pfnGuiUpdate)(float fElapsed) = nullptr;
    void (*pfnGuiUpdateBeforeCamera)(float fElapsed) = nullptr;
    void (*pfnGuiRender)() = nullptr;
    void (*pfnGuiPostRender)() = nullptr;
    void (*pfnSetListenerPosition)(float fX, float fY, float fZ) = nullptr;
    void (*pfnSetListenerFrame)(float fPosX, float fPosY, float fPosZ, float fAtX, float fAtY, float fAtZ, float fUpX,
                                float fUpY, float fUpZ) = nullptr;
    void (*pfnSoundUpdate)(float fElapsed) = nullptr;
};

void LinkSceneManagerServices(const SQelPLSceneLinks& links);
void UnLinkSceneManagerServices();
const SQelPLSceneLinks& GetSceneManagerServices();
