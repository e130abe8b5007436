// A started engine with the world plug-in attached, and a model built by the
// stream writer: a three-frame hierarchy, two geometries (one with two morph
// targets and a shared material), two atomics, a light and a camera.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/RpClump.h"
#include "engine/RpWorld.h"
#include "engine/RwStream.h"
#include "tests/engine/EngineStartedFixture.h"
#include "tools/engine/EngineStreamWriter.h"

// Gives tests a started engine with the world plug-in attached, ready-made stream data and readers
// for it. `model` describes a clump, building its two geometries from `quad`; once turned into
// bytes, such data goes through `readClump` or `readWorld`, which look for the matching chunk and
// return null when the stream does not open or has no such chunk.
class SceneEngine : public EngineStarted
{
protected:
    void attachPlugins() override { ASSERT_TRUE(RpWorldPluginAttach()); }

    static RpClump* readClump(const vyr::tools::Bytes& bytes)
    {
        // The memory stream takes a pointer to writable bytes, so it gets a copy, which lives
        // until after the stream is closed.
        std::vector<uint8_t> copy = bytes;
        RwMemory memory{copy.data(), static_cast<uint32_t>(copy.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        if (stream == nullptr)
            return nullptr;
        RpClump* clump = nullptr;
        if (RwStreamFindChunk(stream, rwID_CLUMP, nullptr, nullptr))
            clump = RpClumpStreamRead(stream);
        // Reached whether or not the chunk was found, so the stream is closed in both cases.
        RwStreamClose(stream, &memory);
        return clump;
    }

    static RpWorld* readWorld(const vyr::tools::Bytes& bytes)
    {
        std::vector<uint8_t> copy = bytes;
        RwMemory memory{copy.data(), static_cast<uint32_t>(copy.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        if (stream == nullptr)
            return nullptr;
        RpWorld* world = nullptr;
        if (RwStreamFindChunk(stream, rwID_WORLD, nullptr, nullptr))
            world = RpWorldStreamRead(stream);
        RwStreamClose(stream, &memory);
        return world;
    }

    // A quad of two triangles sharing the edge 1-2, in one material.
    static vyr::tools::StreamGeometry quad(uint32_t flags)
    {
        vyr::tools::StreamGeometry g;
        g.flags = flags;
        g.numVertices = 4;
        g.triangles = {{0, 1, 2, 0}, {2, 1, 3, 0}};
        vyr::tools::StreamMorphTarget mt;
        mt.sphere = {0.5f, 0.5f, 0, 0.75f};
        mt.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        g.morphTargets = {mt};
        // -1 stands for a material given in full, 0 or more repeats the entry of that index. The
        // number of -1 entries must equal the number of materials.
        g.materialEntries = {-1};
        g.materials = {vyr::tools::StreamMaterial{}};
        return g;
    }

    static vyr::tools::StreamClump model()
    {
        using namespace vyr::tools;
        StreamClump c;
        // The frames form a chain: 0 is the parent of 1, and 1 of 2.
        c.frames.resize(3);
        c.frames[1].parent = 0;
        c.frames[1].matrix[9] = 2;
        c.frames[2].parent = 1;
        c.frames[2].matrix[10] = 3;

        StreamGeometry first = quad(0x02 | 0x01 | 0x10 | 0x04);
        first.texCoordSets = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
        first.morphTargets[0].normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
        // Copied after the normals are set, so both targets have the same positions and normals
        // and differ only in their sphere.
        StreamMorphTarget second = first.morphTargets[0];
        second.sphere = {1, 1, 0, 2};
        first.morphTargets.push_back(second);
        // Materials A, B, then A again.
        first.materialEntries = {-1, -1, 0};
        // Two materials for three entries, as the third entry repeats the first.
        first.materials.resize(2);
        first.materials[1].colour = {10, 20, 30, 255};
        first.triangles[1].material = 1;

        StreamGeometry plain = quad(0x02 | 0x08);
        plain.prelit = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
        c.geometries = {first, plain};
        // Frame index, then geometry index: the first atomic puts geometry 0 on frame 2, the
        // second geometry 1 on frame 1.
        c.atomics = {StreamAtomic{2, 0, 0x05, {}}, StreamAtomic{1, 1, 0x01, {}}};
        StreamLight light;
        light.frameIndex = 1;
        light.radius = 7;
        light.flagsAndType = 0x00810003;
        c.lights = {light};
        c.cameras = {StreamCamera{}};
        return c;
    }
};
