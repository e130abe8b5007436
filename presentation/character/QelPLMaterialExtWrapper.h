// The character and item layer's hold on the material extension: its engine
// plug-in, attached once at start-up, the pipeline items and placed objects
// draw with, and the multi texture and flag word the render path reads.
#pragma once

#include <cstdint>

struct RpAtomic;
struct RpMaterial;
struct RwResEntry;
struct RwTexture;
struct RxPipeline;

// The material-extension atomic pipeline while the engine has the plug-in open; null otherwise.
extern RxPipeline* g_sQelMatExtAtomicPipe;

// Registers the layer's plug-in (id 508) and then the material extension; 0 when either fails.
int QelMatExtPluginAttach();
void* QelMatExtOpen(void* pInstance, std::int32_t iOffset, std::int32_t iSize);
void* QelMatExtClose(void* pInstance, std::int32_t iOffset, std::int32_t iSize);
void QelMatExtPipelineCreate();
// Gives the atomic the pipeline; reported when either is missing.
void QelMatExtSetPipeline(RpAtomic* pAtomic);
void QelMatExtRenderCallback(RwResEntry* pEntry, void* pObject, std::uint8_t type, std::uint32_t flags);
// An atomic's user data, when it holds no texture, is the world's projected shadow; the world (a layer above)
// links how one is read: brought up to date for the active camera, its texture and texture matrix, or null
// when it has no texture or the world's shadows are off. Unlinked, no atomic shows a shadow.
using QelMatExtWorldShadowFn = RwTexture* (*)(void* pUserData, const float** ppTextureMatrix);
void QelMatExtLinkWorldShadow(QelMatExtWorldShadowFn pfnShadow);
void QelMatExtSetMultiTexture(RpMaterial* pMaterial, RwTexture* pTexture);

std::uint32_t QelMatExtGetFlag(RpMaterial* pMaterial);
void QelMatExtSetFlag(RpMaterial* pMaterial, std::uint32_t uiFlags);
