// The transform-and-light layer: before every draw without a vertex program
// of its own, the fixed-function state is turned into one of the precompiled
// vertex programs and its uniforms; after the draw the program is unbound.
#pragma once

#include <cstdint>

struct RwGpuVertexFormat;

extern "C" {

int32_t _rwBgfxTnlOpen(void);
void _rwBgfxTnlClose(void);

} // extern "C"

// Whether the layer is open (the camera and 2-D drawing ask).
bool _rwBgfxTnlActiva();
// Draws the layer refused since it opened.
uint32_t BgfxTnlRejections();
// The path of a variant's program for a profile directory, from
// RWGPU_RWVS_DIR or the working directory's bundle layout.
void BgfxTnlProgramPath(const char* profile, uint32_t staticPart, char* out, uint32_t size);
