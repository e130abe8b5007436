// The character and item layer's hold on the material extension: its engine
// plug-in, attached once at start-up, and the flag word the render path reads.
#pragma once

#include <cstdint>

struct RpMaterial;

// Registers the layer's plug-in (id 508) and then the material extension; 0 when either fails.
int QelMatExtPluginAttach();
void* QelMatExtOpen(void* pInstance, std::int32_t iOffset, std::int32_t iSize);
void* QelMatExtClose(void* pInstance, std::int32_t iOffset, std::int32_t iSize);

std::uint32_t QelMatExtGetFlag(RpMaterial* pMaterial);
void QelMatExtSetFlag(RpMaterial* pMaterial, std::uint32_t uiFlags);
