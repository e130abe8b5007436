// Vertex and pixel programs given as Direct3D 9 shader token streams: the
// stream's shape is checked, the GPU layer makes the program, and a handle
// carries a serial so a stale handle is refused after its record is reused.
#pragma once

#include <cstdint>

#include "port/basics/VyrWindowsTypes.h"

extern "C" {

int BrwCrearShader(int kind, const DWORD* tokens, uintptr_t* out);
void BrwBorrarShader(int kind, uintptr_t handle);
int RwD3D9CreateVertexShader(const DWORD* tokens, uintptr_t* out);
int RwD3D9CreatePixelShader(const DWORD* tokens, uintptr_t* out);
void RwD3D9DeleteVertexShader(uintptr_t handle);
void RwD3D9DeletePixelShader(uintptr_t handle);
void _rwD3D9SetVertexShader(uintptr_t handle);
void _rwD3D9SetPixelShader(uintptr_t handle);
void _rwD3D9SetVertexShaderConstant(DWORD first, const void* data, DWORD count);

} // extern "C"

// Device start forgets every program.
void BgfxD3D9ProgramsReset();
// The number of tokens of a well-formed stream of that kind (end token
// included), or 0.
uint32_t BgfxShaderTokenCount(int kind, const DWORD* tokens);
