// Direct3D 9 style vertex declarations: equal element lists share one
// reference-counted object, and a declaration converts into the GPU layer's
// vertex format record for one stream.
#pragma once

#include <cstdint>

#include "port/basics/VyrWindowsTypes.h"

// Declares the element layout, the shared declaration object and the calls that create, count
// references to, query and convert it. Creation returns the object as an opaque pointer, which the
// other calls take back.
struct RwGpuVertexFormat;

// Eight bytes without padding, which lets element lists be compared and copied as raw memory.
struct D3DVERTEXELEMENT9 {
    uint16_t Stream;
    uint16_t Offset;
    uint8_t Type;
    uint8_t Method;
    uint8_t Usage;
    uint8_t UsageIndex;
};

constexpr uint32_t kBgfxDeclTag = 0x4C434442u; // "BDCL"
// Includes the end marker, leaving 19 usable elements.
constexpr uint32_t kBgfxDeclMaxElements = 20;
constexpr uint8_t kD3DDeclTypeUnused = 17;

struct BgfxDeclObject {
    // Must stay the first member, because COM callers read the method table from the start of the
    // object.
    void* const* vtbl;
    uint32_t tag;
    // Changed by creation, AddRef and Release; the object is retired when it reaches zero.
    uint32_t refs;
    uint32_t count; // end marker included
    D3DVERTEXELEMENT9 elements[kBgfxDeclMaxElements];
};

extern "C" {

extern const uint32_t D3D9VertexTypeSize[17];
extern void* const BgfxDeclVtbl[5];

int RwD3D9CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements, void** out);
void RwD3D9DeleteVertexDeclaration(void* declaration);

HRESULT BgfxDeclComQueryInterface(void* object, const void* id, void** out);
ULONG BgfxDeclComAddRef(void* object);
ULONG BgfxDeclComRelease(void* object);
HRESULT BgfxDeclComGetDevice(void* object, void** out);
HRESULT BgfxDeclComGetDeclaration(void* object, D3DVERTEXELEMENT9* destination, UINT* count);

// Borrowed pointer: it takes no reference.
const D3DVERTEXELEMENT9* _rwBgfxVertexDeclarationElements(void* declaration, uint32_t* count);
void _rwBgfxPipeDeclaracion(void* declaration, D3DVERTEXELEMENT9* destination, uint32_t* count);
RwGpuVertexFormat* _rwBgfxVertexDeclarationFormat(void* declaration, uint32_t stream, uint32_t stride,
                                                  RwGpuVertexFormat* out);
uint32_t _rwBgfxVertexDeclTypesCaps(void);
void _rwBgfxVertexDeclarationsClose(void);
int D3D9VertexElementSortCB(const void* a, const void* b);

} // extern "C"
