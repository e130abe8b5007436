// The transform-and-light hooks and the loader that reads each variant's
// compiled program for every renderer profile it can find.
#include "port/device/BgfxTnl.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/RwFile.h"
#include "port/device/BgfxD3D9Draw.h"
#include "port/gpu/Rwvs.h"
#include "port/gpu/RwGpuStates.h"

namespace bgfxtnl_detail {

struct Profile {
    uint32_t renderer;
    const char* dir;
};
constexpr Profile kProfiles[] = {{2, "dxbc"}, {3, "dxbc"}, {4, "spirv"}, {6, "glsl"}, {5, "essl"}};
constexpr uint32_t kRejectsPrinted = 8;

// State shared by the loader and the two draw hooks. The blobs point into buffers, which hold one
// compiled program for each row of kProfiles.
struct Tnl {
    bool open = false;
    uint32_t rejections = 0;
    RwvsContext context{};
    RwvsState state{};
    std::vector<uint8_t> buffers[5];
    std::vector<RwvsBlob> blobs;
};

Tnl& tnl()
{
    static Tnl t;
    return t;
}

// Reads in chunks until nothing more comes, so the size need not be known. An empty file counts as
// a failure, as does a read error.
bool readAll(const char* path, std::vector<uint8_t>& out)
{
    out.clear();
    FILE* f = _rwPosixFopen(path, "rb");
    if (!f)
        return false;
    uint8_t chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0)
        out.insert(out.end(), chunk, chunk + n);
    // A zero-length read means either end of file or an error; only this test tells them apart.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok)
        out.clear();
    return ok && !out.empty();
}

int theLoader(void*, uint32_t part, const RwvsBlob** blobs, uint32_t* count)
{
    Tnl& t = tnl();
    t.blobs.clear();
    char path[1024];
    for (size_t i = 0; i < std::size(kProfiles); ++i) {
        BgfxTnlProgramPath(kProfiles[i].dir, part, path, sizeof(path));
        if (readAll(path, t.buffers[i]))
            t.blobs.push_back(RwvsBlob{kProfiles[i].renderer, t.buffers[i].data(), uint32_t(t.buffers[i].size())});
    }
    // Always added last, so the list has at least one entry even when no program file was found.
    static const char kNoop[4] = {'r', 'w', 'v', 's'};
    t.blobs.push_back(RwvsBlob{1, kNoop, 4});
    *blobs = t.blobs.data();
    *count = uint32_t(t.blobs.size());
    return 1;
}

bool belongsToContext(uint32_t program)
{
    // Zero means no program is bound, so it must not be compared with the table, where a zero
    // entry would match.
    if (!program)
        return false;
    for (uint32_t p : tnl().context.programs)
        if (p == program)
            return true;
    return false;
}

// Runs before a draw: 1 lets it go ahead and 0 reports that no program could be bound for it.
int Antes(const RwGpuVertexFormat* format)
{
    const RwGpuShadow* sh = rwgpuGetShadow();
    // A program bound by someone else, such as the skinning one, is left in place.
    if (sh->vertexProgram)
        return 1;
    Tnl& t = tnl();
    RwvsState& s = t.state;
    rwvsEstadoDesdeSombra(sh, &s);
    // The vertex inputs come from the format of this draw alone, so whatever the shared state held
    // from the last one is cleared.
    s.color0 = s.color1 = s.normalsIn = s.texCoordSets = s.weightList = s.morph = 0;
    for (uint32_t i = 0; format && i < format->count && i < 12; ++i) {
        switch (format->elements[i].attribute) {
        case 2: s.normalsIn = 1; break;
        case 3: s.color0 = 1; break;
        case 4: s.color1 = 1; break;
        case 5:
        case 6: ++s.texCoordSets; break;
        default: break;
        }
    }
    const float depth[4] = {sh->viewport.minZ, sh->viewport.maxZ, float(sh->render[RWGPU_RS_DEPTHBIAS]), 0.0f};
    char msg[160] = {};
    uint32_t descriptor = 0;
    if (rwvsRwgpuAplicarZ(&t.context, &s, depth, &descriptor, msg, sizeof(msg)))
        return 1;
    if (t.rejections++ < kRejectsPrinted)
        std::fprintf(stderr, "rwgpu bgfxtnl: draw rechazado, descriptor 0x%08x: %s\n", descriptor, msg);
    return 0;
}

// Unbinds only programs of this context. If one stayed bound, Antes would take it for a foreign
// program and skip choosing again for the next draw.
int Despues(int result)
{
    if (belongsToContext(rwgpuGetShadow()->vertexProgram))
        rwgpuSetProgram(0, 0);
    return result;
}

} // namespace bgfxtnl_detail

using namespace bgfxtnl_detail;

bool _rwBgfxTnlActiva()
{
    return tnl().open;
}

uint32_t BgfxTnlRejections()
{
    return tnl().rejections;
}

// Without the environment variable, profile "dxbc" and part 0x2a give
// ./rwvs_ffp/dxbc/rwvs_0000002a.bin. A path longer than size is cut short.
void BgfxTnlProgramPath(const char* profile, uint32_t part, char* out, uint32_t size)
{
    if (const char* dir = std::getenv("RWGPU_RWVS_DIR"))
        std::snprintf(out, size, "%s/%s/rwvs_%08x.bin", dir, profile, part);
    else
        std::snprintf(out, size, "%s/rwvs_ffp/%s/rwvs_%08x.bin", ".", profile, part);
}

extern "C" {

int32_t _rwBgfxTnlOpen(void)
{
    Tnl& t = tnl();
    if (t.open)
        return 1;
    if (!rwvsRwgpuIniciar(&t.context, &theLoader, nullptr)) {
        rwvsRwgpuTerminar(&t.context);
        return 0;
    }
    t.open = true;
    t.rejections = 0;
    // The hooks go in last, once the context they use is ready.
    _rwBgfxSetTnlGanchos(&Antes, &Despues);
    return 1;
}

void _rwBgfxTnlClose(void)
{
    Tnl& t = tnl();
    if (!t.open)
        return;
    // The hooks come out before the context ends, so no draw can reach a closed context through
    // them.
    _rwBgfxSetTnlGanchos(nullptr, nullptr);
    rwvsRwgpuTerminar(&t.context);
    t.open = false;
    for (auto& b : t.buffers)
        std::vector<uint8_t>().swap(b);
    t.blobs.clear();
}

} // extern "C"
