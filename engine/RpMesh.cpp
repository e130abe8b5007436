// Mesh headers, build meshes, the material order, the tri-list and tri-strip
// generators and the mesh extension. The strip builder keeps open edges in a
// map keyed by their vertex pair and the strips to join indexed by their first
// vertex, so large meshes build in near-linear time with the same results as
// the plain list searches.
#include "engine/RpMesh.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/RpMaterial.h"
#include "engine/RwBase.h"
#include "engine/RwError.h"
#include "engine/RwRaster.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"

namespace rpmesh_detail {
RpMeshHeader emptyHeader{};
uint16_t serialCounter = 1;
RwFreeList* buildMeshFreeList = nullptr;
RwFreeList buildMeshListRecord;
int32_t opens = 0;

uint16_t nextSerial()
{
    return serialCounter++;
}

bool translucent(const RpMaterial* m)
{
    if (m->color.alpha != 255)
        return true;
    if (m->texture && m->texture->raster) {
        const uint32_t code = (m->texture->raster->format & 0x0Fu) << 8;
        return code == 0x100 || code == 0x300 || code == 0x500;
    }
    return false;
}

int compareTriangles(const void* a, const void* b)
{
    const auto* l = *static_cast<const RpBuildMeshTriangle* const*>(a);
    const auto* r = *static_cast<const RpBuildMeshTriangle* const*>(b);
    if (l->material == r->material)
        return 0;
    auto key = [](const RpBuildMeshTriangle* s, const RpBuildMeshTriangle* o) {
        int k = translucent(s->material) ? 16 : 0;
        if (s->rasterIndex > o->rasterIndex)
            k += 8;
        if (s->pipelineIndex > o->pipelineIndex)
            k += 4;
        if (s->textureIndex > o->textureIndex)
            k += 2;
        if (s->matIndex > o->matIndex)
            k += 1;
        return k;
    };
    return key(l, r) - key(r, l);
}

// Sorted pointers and the runs of equal materials: [begin, end) pairs.
bool sortRuns(RpBuildMesh* mesh, std::vector<RpBuildMeshTriangle*>& sorted,
              std::vector<std::pair<uint32_t, uint32_t>>& runs)
{
    sorted.resize(mesh->numTriangles);
    for (uint32_t i = 0; i < mesh->numTriangles; ++i)
        sorted[i] = &mesh->meshTriangles[i];
    std::qsort(sorted.data(), sorted.size(), sizeof(RpBuildMeshTriangle*), compareTriangles);
    for (uint32_t i = 0; i < sorted.size();) {
        uint32_t j = i + 1;
        while (j < sorted.size() && sorted[j]->material == sorted[i]->material)
            ++j;
        runs.emplace_back(i, j);
        i = j;
    }
    return true;
}

RpMeshHeader* allocateHeader(size_t meshes, size_t indices, uint32_t flags)
{
    const size_t bytes = sizeof(RpMeshHeader) + meshes * sizeof(RpMesh) + indices * sizeof(uint16_t);
    auto* header = static_cast<RpMeshHeader*>(RwMalloc(bytes, 0x30502));
    if (header == nullptr)
        return nullptr;
    header->flags = flags;
    header->numMeshes = static_cast<uint16_t>(meshes);
    header->serialNum = nextSerial();
    header->totalIndicesInMesh = static_cast<uint32_t>(indices);
    header->firstMeshOffset = 0;
    return header;
}

// Emits, pass after pass, the triangles that share no vertex with one
// emitted earlier in the same pass.
void spreadTriangles(uint16_t* indices, uint32_t count)
{
    uint32_t top = 0;
    for (uint32_t i = 0; i < count; ++i)
        top |= indices[i];
    std::vector<uint8_t> marked(top + 1);
    std::vector<uint16_t> copy(indices, indices + count);
    const uint32_t triangles = count / 3;
    std::vector<uint8_t> emitted(triangles);
    uint32_t out = 0;
    uint32_t left = triangles;
    while (left > 0) {
        std::fill(marked.begin(), marked.end(), 0);
        for (uint32_t t = 0; t < triangles; ++t) {
            if (emitted[t])
                continue;
            const uint16_t* v = &copy[3 * t];
            if (marked[v[0]] || marked[v[1]] || marked[v[2]])
                continue;
            marked[v[0]] = marked[v[1]] = marked[v[2]] = 1;
            std::memcpy(indices + out, v, 3 * sizeof(uint16_t));
            out += 3;
            emitted[t] = 1;
            --left;
        }
    }
}

// One run's strips, joined into a single index list.
class StripBuilder
{
public:
    explicit StripBuilder(const std::vector<RpBuildMeshTriangle*>& run) : count_(run.size())
    {
        verts_.resize(count_ * 3);
        for (size_t t = 0; t < count_; ++t)
            std::memcpy(&verts_[3 * t], run[t]->vertIndex, 6);
        buildAdjacency();
        buildBins();
    }

    std::vector<uint16_t> build()
    {
        std::deque<std::vector<uint16_t>> strips;
        size_t usedCount = 0;
        while (usedCount < count_) {
            int32_t t = lowestBinFront();
            if (t < 0)
                break;
            std::vector<uint16_t> strip;
            if (count(t) == 0) {
                markUsed(t);
                ++usedCount;
                strip.assign(&verts_[3 * t], &verts_[3 * t] + 3);
            } else {
                const int s = chooseStart(t);
                const uint16_t* v = &verts_[3 * t];
                std::vector<uint16_t> forward{v[s], v[(s + 1) % 3], v[(s + 2) % 3]};
                markUsed(t);
                ++usedCount;
                usedCount += follow(forward, t, edge(t, (s + 1) % 3));
                const int32_t back = edge(t, s);
                if (open(back, t)) {
                    std::vector<uint16_t> backward{forward[1], forward[0]};
                    usedCount += follow(backward, t, back);
                    if (backward.size() % 2)
                        backward.push_back(backward[backward.size() - 2]);
                    for (size_t i = backward.size(); i-- > 2;)
                        strip.push_back(backward[i]);
                    strip.insert(strip.end(), forward.begin(), forward.end());
                } else {
                    strip = std::move(forward);
                }
            }
            strips.push_front(std::move(strip));
        }
        return join(strips);
    }

private:
    struct Edge {
        uint16_t v0, v1;
        int32_t first, second;
    };

    static uint32_t pairKey(uint16_t a, uint16_t b) { return static_cast<uint32_t>(a) << 16 | b; }

    void buildAdjacency()
    {
        edgesOf_.resize(count_ * 3);
        neighbours_.assign(count_, 0);
        edges_.reserve(count_ * 2);
        // Edges still waiting for a second triangle, per directed vertex
        // pair: the newest first, each record linking to the one before it.
        std::unordered_map<uint32_t, int32_t> waiting;
        waiting.reserve(count_ * 2);
        std::vector<int32_t> older;
        older.reserve(count_ * 2);
        for (size_t t = 0; t < count_; ++t) {
            for (int e = 0; e < 3; ++e) {
                const uint16_t a = verts_[3 * t + e];
                const uint16_t b = verts_[3 * t + (e + 1) % 3];
                auto it = waiting.find(pairKey(b, a));
                if (it != waiting.end() && it->second >= 0) {
                    const int32_t record = it->second;
                    it->second = older[static_cast<size_t>(record)];
                    edges_[static_cast<size_t>(record)].second = static_cast<int32_t>(t);
                    ++neighbours_[t];
                    ++neighbours_[static_cast<size_t>(edges_[static_cast<size_t>(record)].first)];
                    edgesOf_[3 * t + e] = record;
                } else {
                    edges_.push_back(Edge{a, b, static_cast<int32_t>(t), -1});
                    const auto record = static_cast<int32_t>(edges_.size() - 1);
                    auto [slot, fresh] = waiting.try_emplace(pairKey(a, b), -1);
                    older.push_back(slot->second);
                    slot->second = record;
                    edgesOf_[3 * t + e] = record;
                }
            }
        }
    }

    void buildBins()
    {
        used_.assign(count_, 0);
        prev_.assign(count_, -1);
        next_.assign(count_, -1);
        for (size_t t = 0; t < count_; ++t)
            pushFront(static_cast<int32_t>(t), neighbours_[t]);
    }

    int count(int32_t t) const { return neighbours_[static_cast<size_t>(t)]; }
    int32_t edge(int32_t t, int e) const { return edgesOf_[3 * static_cast<size_t>(t) + static_cast<size_t>(e)]; }

    int32_t across(int32_t record, int32_t t) const
    {
        const Edge& e = edges_[static_cast<size_t>(record)];
        return e.first == t ? e.second : e.first;
    }

    bool open(int32_t record, int32_t t) const
    {
        const int32_t other = across(record, t);
        return other >= 0 && other != t && !used_[static_cast<size_t>(other)];
    }

    void pushFront(int32_t t, int bin)
    {
        prev_[static_cast<size_t>(t)] = -1;
        next_[static_cast<size_t>(t)] = heads_[bin];
        if (heads_[bin] >= 0)
            prev_[static_cast<size_t>(heads_[bin])] = t;
        heads_[bin] = t;
    }

    void unlink(int32_t t)
    {
        const int bin = neighbours_[static_cast<size_t>(t)];
        const int32_t p = prev_[static_cast<size_t>(t)];
        const int32_t n = next_[static_cast<size_t>(t)];
        if (p >= 0)
            next_[static_cast<size_t>(p)] = n;
        else
            heads_[bin] = n;
        if (n >= 0)
            prev_[static_cast<size_t>(n)] = p;
    }

    void markUsed(int32_t t)
    {
        unlink(t);
        used_[static_cast<size_t>(t)] = 1;
        for (int e = 0; e < 3; ++e) {
            const int32_t other = across(edge(t, e), t);
            if (other < 0 || other == t || used_[static_cast<size_t>(other)])
                continue;
            unlink(other);
            int& c = neighbours_[static_cast<size_t>(other)];
            if (c > 0)
                --c;
            pushFront(other, c);
        }
    }

    int32_t lowestBinFront() const
    {
        for (int32_t head : heads_)
            if (head >= 0)
                return head;
        return -1;
    }

    int chooseStart(int32_t t) const
    {
        const bool o0 = open(edge(t, 0), t), o1 = open(edge(t, 1), t), o2 = open(edge(t, 2), t);
        if (o2 && o1)
            return 1;
        if (o0 && o2)
            return 2;
        if (o1 && o0)
            return 0;
        if (o0)
            return 2;
        if (o1)
            return 0;
        if (o2)
            return 1;
        return 0;
    }

    // The edge of triangle t joining a and b, or -1.
    int32_t edgeJoining(int32_t t, uint16_t a, uint16_t b) const
    {
        for (int e = 0; e < 3; ++e) {
            const Edge& r = edges_[static_cast<size_t>(edge(t, e))];
            if ((r.v0 == a && r.v1 == b) || (r.v0 == b && r.v1 == a))
                return edge(t, e);
        }
        return -1;
    }

    // Extends the strip across `record` from triangle t; returns the triangles used.
    size_t follow(std::vector<uint16_t>& strip, int32_t t, int32_t record)
    {
        size_t usedHere = 0;
        for (;;) {
            const int32_t next = across(record, t);
            if (next < 0 || next == t || used_[static_cast<size_t>(next)])
                return usedHere;
            markUsed(next);
            ++usedHere;
            const Edge& entered = edges_[static_cast<size_t>(record)];
            const uint16_t* v = &verts_[3 * static_cast<size_t>(next)];
            uint16_t b = v[0];
            for (int k = 0; k < 3; ++k)
                if (v[k] != entered.v0 && v[k] != entered.v1)
                    b = v[k];
            const uint16_t last = strip.back();
            const int32_t tested = edgeJoining(next, last, b);
            if (tested >= 0 && tested != record && open(tested, next)) {
                strip.push_back(b);
                t = next;
                record = tested;
                continue;
            }
            int32_t remaining = -1;
            for (int e = 0; e < 3; ++e) {
                const int32_t r = edge(next, e);
                if (r != record && r != tested)
                    remaining = r;
            }
            if (remaining >= 0 && open(remaining, next) && strip.size() % 2 == 0) {
                strip.push_back(strip[strip.size() - 2]);
                strip.push_back(b);
                t = next;
                record = remaining;
                continue;
            }
            strip.push_back(b);
            return usedHere;
        }
    }

    static std::vector<uint16_t> join(std::deque<std::vector<uint16_t>>& strips)
    {
        std::vector<uint16_t> out;
        if (strips.empty())
            return out;
        const size_t n = strips.size();
        std::vector<uint8_t> taken(n);
        std::unordered_map<uint16_t, std::vector<size_t>> byFirst;
        for (size_t i = 1; i < n; ++i)
            byFirst[strips[i].front()].push_back(i);
        std::unordered_map<uint16_t, size_t> cursor;
        size_t firstLeft = 1;
        auto takeStarting = [&](uint16_t v) -> size_t {
            auto it = byFirst.find(v);
            if (it == byFirst.end())
                return 0;
            size_t& c = cursor[v];
            while (c < it->second.size() && taken[it->second[c]])
                ++c;
            return c < it->second.size() ? it->second[c] : 0;
        };
        out = std::move(strips[0]);
        for (size_t left = n - 1; left > 0; --left) {
            const uint16_t e = out.back();
            const uint16_t h = out[out.size() - 2];
            const bool odd = out.size() % 2 == 1;
            size_t pick = takeStarting(e);
            if (pick) {
                if (odd)
                    out.push_back(e);
            } else if ((pick = takeStarting(h))) {
                out.push_back(h);
                if (!odd)
                    out.push_back(h);
            } else {
                while (taken[firstLeft])
                    ++firstLeft;
                pick = firstLeft;
                const uint16_t f = strips[pick].front();
                out.push_back(e);
                out.push_back(f);
                if (odd)
                    out.push_back(f);
            }
            taken[pick] = 1;
            out.insert(out.end(), strips[pick].begin(), strips[pick].end());
        }
        return out;
    }

    size_t count_;
    std::vector<uint16_t> verts_;
    std::vector<Edge> edges_;
    std::vector<int32_t> edgesOf_;
    std::vector<int> neighbours_;
    std::vector<uint8_t> used_;
    std::vector<int32_t> prev_, next_;
    int32_t heads_[4] = {-1, -1, -1, -1};
};

} // namespace rpmesh_detail

RpBuildMesh* _rpBuildMeshCreate(uint32_t bufferSize)
{
    auto* mesh = static_cast<RpBuildMesh*>(
        rpmesh_detail::buildMeshFreeList ? RwFreeListAlloc(rpmesh_detail::buildMeshFreeList, 0x30502) : nullptr);
    if (mesh == nullptr) {
        _rwErrorReport(E_RW_NOMEM);
        return nullptr;
    }
    mesh->triangleBufferSize = bufferSize;
    mesh->numTriangles = 0;
    mesh->meshTriangles = nullptr;
    if (bufferSize) {
        mesh->meshTriangles =
            static_cast<RpBuildMeshTriangle*>(RwMalloc(sizeof(RpBuildMeshTriangle) * bufferSize, 0x1030502));
        if (mesh->meshTriangles == nullptr) {
            RwFreeListFree(rpmesh_detail::buildMeshFreeList, mesh);
            _rwErrorReport(E_RW_NOMEM);
            return nullptr;
        }
    }
    return mesh;
}

RpBuildMesh* _rpBuildMeshAddTriangle(RpBuildMesh* mesh, RpMaterial* material, int32_t vert1, int32_t vert2,
                                     int32_t vert3, uint16_t matIndex, uint16_t textureIndex, uint16_t rasterIndex,
                                     uint16_t pipelineIndex)
{
    if (mesh->numTriangles >= mesh->triangleBufferSize) {
        const size_t bytes = sizeof(RpBuildMeshTriangle) * (mesh->triangleBufferSize + 1);
        auto* grown = static_cast<RpBuildMeshTriangle*>(
            mesh->meshTriangles ? RwRealloc(mesh->meshTriangles, bytes, 0x1030502) : RwMalloc(bytes, 0x1030502));
        if (grown == nullptr) {
            _rwErrorReport(E_RW_NOMEM);
            return nullptr;
        }
        mesh->meshTriangles = grown;
        ++mesh->triangleBufferSize;
    }
    RpBuildMeshTriangle& t = mesh->meshTriangles[mesh->numTriangles++];
    t.vertIndex[0] = static_cast<uint16_t>(vert1);
    t.vertIndex[1] = static_cast<uint16_t>(vert2);
    t.vertIndex[2] = static_cast<uint16_t>(vert3);
    t.material = material;
    t.matIndex = matIndex;
    t.textureIndex = textureIndex;
    t.rasterIndex = rasterIndex;
    t.pipelineIndex = pipelineIndex;
    return mesh;
}

RpBuildMesh* _rpBuildMeshAddKeyedTriangle(RpBuildMesh* mesh, rpBuildMeshKeys* keys, RpMaterial* material,
                                          const uint16_t vertIndex[3], uint16_t matIndex)
{
    auto indexOf = [](std::vector<const void*>& seen, const void* value) {
        auto found = std::find(seen.begin(), seen.end(), value);
        if (found == seen.end())
            found = seen.insert(seen.end(), value);
        return static_cast<uint16_t>(found - seen.begin());
    };
    const uint16_t texture = indexOf(keys->textures, material->texture);
    const uint16_t raster = indexOf(keys->rasters, material->texture ? material->texture->raster : nullptr);
    const uint16_t pipeline = indexOf(keys->pipelines, material->pipeline);
    return _rpBuildMeshAddTriangle(mesh, material, vertIndex[0], vertIndex[1], vertIndex[2], matIndex, texture, raster,
                                   pipeline);
}

int32_t _rpBuildMeshDestroy(RpBuildMesh* mesh)
{
    if (mesh->meshTriangles)
        RwFree(mesh->meshTriangles);
    RwFreeListFree(rpmesh_detail::buildMeshFreeList, mesh);
    return 1;
}

RpMeshHeader* _rpTriListMeshGenerate(RpBuildMesh* buildMesh)
{
    using namespace rpmesh_detail;
    std::vector<RpBuildMeshTriangle*> sorted;
    std::vector<std::pair<uint32_t, uint32_t>> runs;
    sortRuns(buildMesh, sorted, runs);
    RpMeshHeader* header = allocateHeader(runs.size(), sorted.size() * 3, 0);
    if (header == nullptr) {
        _rwErrorReport(E_RW_NOMEM);
        return nullptr;
    }
    RpMesh* meshes = rpMeshHeaderGetMeshes(header);
    auto* indices = reinterpret_cast<uint16_t*>(meshes + runs.size());
    for (size_t r = 0; r < runs.size(); ++r) {
        RpMesh& mesh = meshes[r];
        mesh.indices = indices;
        mesh.numIndices = (runs[r].second - runs[r].first) * 3;
        mesh.material = sorted[runs[r].first]->material;
        for (uint32_t i = runs[r].first; i < runs[r].second; ++i) {
            std::memcpy(indices, sorted[i]->vertIndex, 6);
            indices += 3;
        }
        spreadTriangles(mesh.indices, mesh.numIndices);
    }
    return header;
}

RpMeshHeader* TriStripMeshGenerate(RpBuildMesh* buildMesh)
{
    using namespace rpmesh_detail;
    std::vector<RpBuildMeshTriangle*> sorted;
    std::vector<std::pair<uint32_t, uint32_t>> runs;
    sortRuns(buildMesh, sorted, runs);
    std::vector<std::vector<uint16_t>> joined;
    joined.reserve(runs.size());
    size_t total = 0;
    for (const auto& run : runs) {
        std::vector<RpBuildMeshTriangle*> triangles(sorted.begin() + run.first, sorted.begin() + run.second);
        joined.push_back(StripBuilder(triangles).build());
        total += joined.back().size();
    }
    RpMeshHeader* header = allocateHeader(runs.size(), total, rpMESHHEADERTRISTRIP);
    if (header == nullptr)
        return nullptr;
    RpMesh* meshes = rpMeshHeaderGetMeshes(header);
    auto* indices = reinterpret_cast<uint16_t*>(meshes + runs.size());
    for (size_t r = 0; r < runs.size(); ++r) {
        meshes[r].indices = indices;
        meshes[r].numIndices = static_cast<uint32_t>(joined[r].size());
        meshes[r].material = sorted[runs[r].first]->material;
        std::memcpy(indices, joined[r].data(), joined[r].size() * sizeof(uint16_t));
        indices += joined[r].size();
    }
    return header;
}

RpMeshHeader* RpBuildMeshGenerateDefaultTriStrip(RpBuildMesh* buildMesh, void* data)
{
    return TriStripMeshGenerate(buildMesh);
}

RpMeshHeader* _rpMeshOptimise(RpBuildMesh* buildMesh, uint32_t flags)
{
    if (buildMesh == nullptr)
        return nullptr;
    if (buildMesh->numTriangles == 0) {
        _rpBuildMeshDestroy(buildMesh);
        return &rpmesh_detail::emptyHeader;
    }
    RpMeshHeader* header =
        (flags & 0x1) ? RpBuildMeshGenerateDefaultTriStrip(buildMesh, nullptr) : _rpTriListMeshGenerate(buildMesh);
    if (header)
        _rpBuildMeshDestroy(buildMesh);
    return header;
}

RpMeshHeader* _rpMeshHeaderForAllMeshes(RpMeshHeader* meshHeader, RpMeshCallBack callBack, void* data)
{
    RpMesh* meshes = rpMeshHeaderGetMeshes(meshHeader);
    for (uint16_t i = 0; i < meshHeader->numMeshes; ++i)
        if (callBack(&meshes[i], meshHeader, data) == nullptr)
            break;
    return meshHeader;
}

int32_t _rpMeshDestroy(RpMeshHeader* meshHeader)
{
    const RpMeshHeader& h = *meshHeader;
    const bool empty =
        h.flags == 0 && h.numMeshes == 0 && h.serialNum == 0 && h.totalIndicesInMesh == 0 && h.firstMeshOffset == 0;
    if (!empty && meshHeader != &rpmesh_detail::emptyHeader)
        RwFree(meshHeader);
    return 1;
}

RpMeshHeader* _rpMeshGetEmptyHeader()
{
    return &rpmesh_detail::emptyHeader;
}

RpMeshHeader* _rpMeshRead(RwStream* stream, bool native, const RpMaterialList* matList, uint32_t numVertices)
{
    int32_t head[3];
    if (!RwStreamReadInt32(stream, head, sizeof head))
        return nullptr;
    const auto numMeshes = static_cast<uint32_t>(head[1]);
    const auto total = static_cast<uint32_t>(head[2]);
    if (numMeshes >= 65536 || total > 16777216)
        return nullptr;
    RpMeshHeader* header = rpmesh_detail::allocateHeader(numMeshes, native ? 0 : total, static_cast<uint32_t>(head[0]));
    if (header == nullptr)
        return nullptr;
    header->totalIndicesInMesh = total;
    RpMesh* meshes = rpMeshHeaderGetMeshes(header);
    auto* indices = reinterpret_cast<uint16_t*>(meshes + numMeshes);
    uint32_t unaccounted = total;
    auto fail = [&]() -> RpMeshHeader* {
        RwFree(header);
        return nullptr;
    };
    for (uint32_t m = 0; m < numMeshes; ++m) {
        int32_t pair[2];
        if (!RwStreamReadInt32(stream, pair, sizeof pair))
            return fail();
        const auto count = static_cast<uint32_t>(pair[0]);
        if (pair[1] < 0 || pair[1] >= matList->numMaterials || count > unaccounted)
            return fail();
        unaccounted -= count;
        meshes[m].numIndices = count;
        meshes[m].material = matList->materials[pair[1]];
        meshes[m].indices = native ? nullptr : indices;
        if (native)
            continue;
        int32_t batch[256];
        for (uint32_t done = 0; done < count;) {
            const uint32_t n = std::min<uint32_t>(256, count - done);
            if (!RwStreamReadInt32(stream, batch, 4 * n))
                return fail();
            for (uint32_t i = 0; i < n; ++i) {
                // Departure [geometry-stream-bounds]: an index past the owner's vertices fails the
                // read, where keeping it would have the draw read past the vertex buffer.
                if (static_cast<uint32_t>(batch[i]) >= numVertices)
                    return fail();
                indices[done + i] = static_cast<uint16_t>(batch[i]);
            }
            done += n;
        }
        indices += count;
    }
    return header;
}

RwStream* _rpMeshWrite(const RpMeshHeader* meshHeader, bool native, RwStream* stream, const RpMaterialList* matList)
{
    const int32_t head[3] = {static_cast<int32_t>(meshHeader->flags), meshHeader->numMeshes,
                             static_cast<int32_t>(meshHeader->totalIndicesInMesh)};
    if (!RwStreamWriteInt32(stream, head, sizeof head))
        return nullptr;
    const RpMesh* meshes = rpMeshHeaderGetMeshes(const_cast<RpMeshHeader*>(meshHeader));
    for (uint16_t m = 0; m < meshHeader->numMeshes; ++m) {
        const int32_t found = _rpMaterialListFindMaterialIndex(matList, meshes[m].material);
        const int32_t pair[2] = {static_cast<int32_t>(meshes[m].numIndices), found < 0 ? 0 : found};
        if (!RwStreamWriteInt32(stream, pair, sizeof pair))
            return nullptr;
        if (native)
            continue;
        int32_t batch[256];
        for (uint32_t done = 0; done < meshes[m].numIndices;) {
            const uint32_t n = std::min<uint32_t>(256, meshes[m].numIndices - done);
            for (uint32_t i = 0; i < n; ++i)
                batch[i] = meshes[m].indices[done + i];
            if (!RwStreamWriteInt32(stream, batch, 4 * n))
                return nullptr;
            done += n;
        }
    }
    return stream;
}

int32_t _rpMeshSize(const RpMeshHeader* meshHeader, bool native)
{
    return 12 + 8 * meshHeader->numMeshes + (native ? 0 : 4 * static_cast<int32_t>(meshHeader->totalIndicesInMesh));
}

int32_t _rpMeshTypeToPrimType(uint32_t meshType)
{
    switch (meshType) {
    case 0: return 3;
    case 1: return 4;
    case 2: return 5;
    case 4: return 1;
    case 8: return 2;
    case 16: return 6;
    default: return 0;
    }
}

uint32_t _rpMeshPrimTypeToMeshType(int32_t primType)
{
    switch (primType) {
    case 1: return 4;
    case 2: return 8;
    case 3: return 0;
    case 4: return 1;
    case 5: return 2;
    case 6: return 16;
    default: return 0;
    }
}

void* _rpMeshOpen(void* instance, int32_t offset, int32_t size)
{
    using namespace rpmesh_detail;
    if (opens++ == 0) {
        buildMeshFreeList = RwFreeListCreateAndPreallocateSpace(static_cast<int32_t>(sizeof(RpBuildMesh)), 50, 4, 1,
                                                                &buildMeshListRecord, 0x40502);
        if (buildMeshFreeList == nullptr) {
            --opens;
            return nullptr;
        }
    }
    serialCounter = 1;
    return instance;
}

void* _rpMeshClose(void* instance, int32_t offset, int32_t size)
{
    using namespace rpmesh_detail;
    if (--opens == 0 && buildMeshFreeList) {
        RwFreeListDestroy(buildMeshFreeList);
        buildMeshFreeList = nullptr;
    }
    return instance;
}
