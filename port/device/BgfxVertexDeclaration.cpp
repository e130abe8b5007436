// The declaration registry: records outlive their objects, so an equal
// declaration made after the last release reuses its record.
#include "port/device/BgfxVertexDeclaration.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/gpu/rwgpu.h"

namespace bgfxvertexdeclaration_detail {

// Keeps a registry of vertex declarations in which equal element lists share one reference-counted
// object. Creation looks for a matching record first, then adds a reference, makes a new object
// for a retired record or registers a new one. The calls that take a declaration look it up in the
// registry by address before using it, and the last release retires the object but leaves its
// record. The same element lists are also translated into the GPU layer's vertex format. The
// registry is a plain static vector with no locking of its own.
struct Record {
    // Null while no reference is held; the element list below is then enough to make the object
    // again.
    BgfxDeclObject* object;
    // Includes the end marker, so position plus normal counts 3.
    uint32_t count;
    std::vector<D3DVERTEXELEMENT9> elements;
};

std::vector<Record>& registry()
{
    static std::vector<Record> r;
    return r;
}

// Compares addresses without reading the object. The null test matters because retired records
// hold a null object and would match. The returned pointer is good only until the registry grows.
Record* recordOf(const void* object)
{
    if (!object)
        return nullptr;
    for (Record& r : registry())
        if (r.object == object)
            return &r;
    return nullptr;
}

// Returns 0 when no end marker appears within the first 20 elements, which creation treats as an
// error.
uint32_t countWithEnd(const D3DVERTEXELEMENT9* elements)
{
    for (uint32_t i = 0; i < kBgfxDeclMaxElements; ++i)
        if (elements[i].Type == kD3DDeclTypeUnused)
            return i + 1;
    return 0;
}

// The object begins with one reference, owned by the caller. The count must not exceed
// kBgfxDeclMaxElements, as the copy does not check it.
BgfxDeclObject* makeObject(const D3DVERTEXELEMENT9* elements, uint32_t count)
{
    auto* o = static_cast<BgfxDeclObject*>(std::calloc(1, sizeof(BgfxDeclObject)));
    if (!o)
        return nullptr;
    o->vtbl = BgfxDeclVtbl;
    o->tag = kBgfxDeclTag;
    o->refs = 1;
    o->count = count;
    std::memcpy(o->elements, elements, count * sizeof(D3DVERTEXELEMENT9));
    return o;
}

// The caller has to clear or drop the record's pointer afterwards, since the object is gone.
void retire(BgfxDeclObject* o)
{
    o->tag = 0;
    _rwBgfxLiberarObjeto(o);
}

// The GPU layer's attribute of a usage and index, or -1.
int attributeOf(uint8_t usage, uint8_t index)
{
    // Usages follow Direct3D 9 numbering. Colours take attributes 3 and 4 and texture coordinates
    // 5 to 8, so texture coordinate set 2 becomes 7; higher indices have no slot.
    switch (usage) {
    case 0: return index == 0 ? 0 : -1;
    case 9: return index == 0 ? 1 : -1;
    case 3: return index == 0 ? 2 : -1;
    case 10: return index <= 1 ? 3 + index : -1;
    case 5: return index <= 3 ? 5 + index : -1;
    case 1: return index == 0 ? 9 : -1;
    case 2: return index == 0 ? 10 : -1;
    case 6: return index == 0 ? 11 : -1;
    default: return -1;
    }
}

bool kindOf(uint8_t type, uint8_t& kind, uint8_t& components)
{
    // Types 0 to 3 are one to four floats, so type 2 yields three components. On false the outputs
    // are left as they were.
    if (type <= 3) {
        kind = 0;
        components = uint8_t(type + 1);
        return true;
    }
    switch (type) {
    case 4:
        kind = 3;
        components = 1;
        return true;
    case 5:
        kind = 1;
        components = 4;
        return true;
    case 6:
        kind = 4;
        components = 2;
        return true;
    case 8:
        kind = 2;
        components = 4;
        return true;
    default: return false;
    }
}

} // namespace bgfxvertexdeclaration_detail

using namespace bgfxvertexdeclaration_detail;

extern "C" {

// Bytes per element, indexed by type. The end marker's type, 17, lies just past the table and must
// not be looked up.
const uint32_t D3D9VertexTypeSize[17] = {4, 8, 12, 16, 4, 4, 4, 8, 4, 4, 8, 4, 8, 4, 4, 4, 8};

// The slot order is that of the COM interface: the three IUnknown methods, then GetDevice and
// GetDeclaration. Callers through the table rely on it.
void* const BgfxDeclVtbl[5] = {
    reinterpret_cast<void*>(&BgfxDeclComQueryInterface), reinterpret_cast<void*>(&BgfxDeclComAddRef),
    reinterpret_cast<void*>(&BgfxDeclComRelease),        reinterpret_cast<void*>(&BgfxDeclComGetDevice),
    reinterpret_cast<void*>(&BgfxDeclComGetDeclaration),
};

int RwD3D9CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements, void** out)
{
    if (!elements || !out) {
        _rwBgfxUsoError();
        return 0;
    }
    *out = nullptr;
    const uint32_t count = countWithEnd(elements);
    if (count == 0) {
        _rwBgfxUsoError();
        return 0;
    }
    for (Record& r : registry()) {
        // The comparison is bytewise and covers the end marker, so the same elements in another
        // order make a separate declaration.
        if (r.count != count || std::memcmp(r.elements.data(), elements, count * sizeof(D3DVERTEXELEMENT9)) != 0)
            continue;
        // A live object gains a reference; a retired record gets a fresh object that starts at
        // one. If that allocation fails, the record simply stays retired.
        if (r.object)
            ++r.object->refs;
        else
            r.object = makeObject(r.elements.data(), r.count);
        *out = r.object;
        return r.object != nullptr;
    }
    BgfxDeclObject* o = makeObject(elements, count);
    if (!o)
        return 0;
    // Growing the registry or copying the elements can throw. The object is not registered yet at
    // that point, so it is freed directly and out stays null.
    try {
        std::vector<Record>& reg = registry();
        if (reg.size() == reg.capacity())
            reg.reserve(reg.capacity() + 16);
        reg.push_back(Record{o, count, std::vector<D3DVERTEXELEMENT9>(elements, elements + count)});
    } catch (const std::bad_alloc&) {
        std::free(o);
        return 0;
    }
    *out = o;
    return 1;
}

// Gives up one reference; the object survives while others hold it.
void RwD3D9DeleteVertexDeclaration(void* declaration)
{
    BgfxDeclComRelease(declaration);
}

HRESULT BgfxDeclComQueryInterface(void*, const void*, void** out)
{
    if (out)
        *out = nullptr;
    // This is E_NOINTERFACE: no other interface is offered.
    return static_cast<HRESULT>(0x80004002u);
}

ULONG BgfxDeclComAddRef(void* object)
{
    Record* r = recordOf(object);
    if (!r) {
        _rwBgfxUsoError();
        return 0;
    }
    return ++r->object->refs;
}

ULONG BgfxDeclComRelease(void* object)
{
    Record* r = recordOf(object);
    if (!r) {
        _rwBgfxUsoError();
        return 0;
    }
    if (--r->object->refs > 0)
        return r->object->refs;
    // Reached at zero references. Clearing the pointer keeps the record reusable and stops later
    // lookups from matching the old address.
    retire(r->object);
    r->object = nullptr;
    return 0;
}

HRESULT BgfxDeclComGetDevice(void*, void** out)
{
    if (out)
        *out = nullptr;
    return BGFX_D3DERR_INVALIDCALL;
}

HRESULT BgfxDeclComGetDeclaration(void* object, D3DVERTEXELEMENT9* destination, UINT* count)
{
    Record* r = recordOf(object);
    if (!r || !count) {
        _rwBgfxUsoError();
        return BGFX_D3DERR_INVALIDCALL;
    }
    *count = r->count;
    if (destination)
        std::memcpy(destination, r->object->elements, r->count * sizeof(D3DVERTEXELEMENT9));
    return 0;
}

// The pointer refers into the object itself, so it lasts only while a reference is held. An
// unknown declaration gives null and a count of 0.
const D3DVERTEXELEMENT9* _rwBgfxVertexDeclarationElements(void* declaration, uint32_t* count)
{
    Record* r = recordOf(declaration);
    if (count)
        *count = r ? r->count : 0;
    return r ? r->object->elements : nullptr;
}

void _rwBgfxPipeDeclaracion(void* declaration, D3DVERTEXELEMENT9* destination, uint32_t* count)
{
    uint32_t n = 0;
    const D3DVERTEXELEMENT9* e = _rwBgfxVertexDeclarationElements(declaration, &n);
    if (e && destination && n <= kBgfxDeclMaxElements)
        std::memcpy(destination, e, n * sizeof(D3DVERTEXELEMENT9));
    if (count)
        *count = n;
}

RwGpuVertexFormat* _rwBgfxVertexDeclarationFormat(void* declaration, uint32_t stream, uint32_t stride,
                                                  RwGpuVertexFormat* out)
{
    uint32_t n = 0;
    const D3DVERTEXELEMENT9* e = _rwBgfxVertexDeclarationElements(declaration, &n);
    if (!e || !out)
        return nullptr;
    *out = RwGpuVertexFormat{};
    out->stride = stride;
    // The end marker is left out, and elements of other streams are skipped without being checked.
    for (uint32_t i = 0; i + 1 < n; ++i) {
        if (e[i].Stream != stream)
            continue;
        const int attribute = attributeOf(e[i].Usage, e[i].UsageIndex);
        uint8_t kind = 0, components = 0;
        // One element that cannot be expressed rejects the whole format. Three floats at offset 24
        // in a stride of 32 would end at 36, so the result is null. kindOf runs before the size
        // table is read, which keeps the type within its range.
        if (attribute < 0 || !kindOf(e[i].Type, kind, components) || e[i].Method != 0 || out->count >= 12 ||
            e[i].Offset > 255 || e[i].Offset + D3D9VertexTypeSize[e[i].Type] > stride)
            return nullptr;
        out->elements[out->count++] = RwGpuVertexElement{uint8_t(attribute), kind, components, uint8_t(e[i].Offset)};
    }
    // A stream without elements also gives null, although out has already been reset.
    return out->count ? out : nullptr;
}

uint32_t _rwBgfxVertexDeclTypesCaps(void)
{
    return 3;
}

void _rwBgfxVertexDeclarationsClose(void)
{
    // Objects are retired whatever their reference count, so a release that comes later finds no
    // record and reports an error.
    for (Record& r : registry())
        if (r.object)
            retire(r.object);
    // Swapping with an empty vector also gives back the capacity, which clear would keep.
    std::vector<Record>().swap(registry());
}

// Orders by stream, then by offset: stream 0 offset 12 comes before stream 1 offset 0.
int D3D9VertexElementSortCB(const void* a, const void* b)
{
    const auto* x = static_cast<const D3DVERTEXELEMENT9*>(a);
    const auto* y = static_cast<const D3DVERTEXELEMENT9*>(b);
    if (x->Stream != y->Stream)
        return x->Stream < y->Stream ? -1 : 1;
    if (x->Offset != y->Offset)
        return x->Offset < y->Offset ? -1 : 1;
    return 0;
}

} // extern "C"
