// PropModelWriter: one geometry and atomic a box; a door's frames are the
// clump's root and one hinge bone with its hierarchy.
#include "tools/engine/PropModelWriter.h"

#include <cmath>

namespace vyr::tools {

namespace {

// Its name, and for an item a type after it: the game lists an item's atomics only with both.
StreamExtension propName(const std::string& name, bool item = false)
{
    StreamUserDataArray n;
    n.name = "name";
    n.format = 3;
    n.strings = {name};
    std::vector<StreamUserDataArray> arrays{n};
    if (item) {
        StreamUserDataArray type;
        type.name = "type";
        type.format = 1;
        type.ints = {0};
        arrays.push_back(type);
    }
    return StreamExtensions::UserData(arrays);
}

// A textured box: four corners of its own to each face, so that each face carries the texture from its
// corner, u along the face's width and v down its height (across x and z on the top and the bottom).
void texturedFaces(const PropBox& box, StreamGeometry& g, StreamMorphTarget& mt)
{
    static constexpr uint16_t kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                              {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    // The axes of u and v on each face (z-, z+, y-, y+, x-, x+), and whether v runs down the world's y.
    static constexpr int kAxes[6][2] = {{0, 1}, {0, 1}, {0, 2}, {0, 2}, {2, 1}, {2, 1}};
    const float tile = box.tile > 0.0f ? box.tile : 1.0f;
    std::vector<std::array<float, 2>> uv;
    for (int f = 0; f < 6; ++f) {
        const auto base = static_cast<uint16_t>(mt.positions.size());
        for (const uint16_t v : kFaces[f]) {
            const std::array<float, 3> at{box.centre[0] + (v & 1 ? box.half[0] : -box.half[0]),
                                          box.centre[1] + (v & 2 ? box.half[1] : -box.half[1]),
                                          box.centre[2] + (v & 4 ? box.half[2] : -box.half[2])};
            mt.positions.push_back(at);
            g.prelit.push_back(box.colour);
            const float down = kAxes[f][1] == 1 ? -1.0f : 1.0f;
            uv.push_back({at[kAxes[f][0]] / tile, down * at[kAxes[f][1]] / tile});
        }
        g.triangles.push_back({base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2), 0});
        g.triangles.push_back({base, static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3), 0});
    }
    g.texCoordSets = {uv};
    g.numVertices = static_cast<uint32_t>(mt.positions.size());
}

StreamGeometry propBox(const PropBox& box)
{
    StreamGeometry g;
    const bool textured = !box.texture.empty();
    g.flags = 0x02 | 0x08 | 0x40; // positions, prelit, modulated by the material colour
    StreamMorphTarget mt;
    if (textured) {
        g.flags |= 0x04;
        texturedFaces(box, g, mt);
    } else {
        for (int v = 0; v < 8; ++v) {
            mt.positions.push_back({box.centre[0] + (v & 1 ? box.half[0] : -box.half[0]),
                                    box.centre[1] + (v & 2 ? box.half[1] : -box.half[1]),
                                    box.centre[2] + (v & 4 ? box.half[2] : -box.half[2])});
            g.prelit.push_back(box.colour);
        }
        AppendBoxTriangles(g, 0, 0);
        g.numVertices = 8;
    }
    const float radius = std::sqrt(box.half[0] * box.half[0] + box.half[1] * box.half[1] + box.half[2] * box.half[2]);
    mt.sphere = {box.centre[0], box.centre[1], box.centre[2], radius};
    g.morphTargets = {mt};
    for (int i = 0; i < box.materials; ++i) {
        StreamMaterial m;
        m.colour = {255, 255, 255, 255};
        m.textured = textured;
        m.texture.name = box.texture;
        g.materials.push_back(m);
        g.materialEntries.push_back(-1);
    }
    g.extensions = {propName(box.name, box.item)};
    return g;
}

} // namespace

Bytes PropModelWriter::Clump(const PropModel& model)
{
    StreamClump c;
    c.frames.resize(model.door ? 2 : 1);
    if (model.door) {
        StreamFrame& hinge = c.frames[1];
        hinge.parent = 0;
        hinge.matrix[9] = model.hinge[0];
        hinge.matrix[10] = model.hinge[1];
        hinge.matrix[11] = model.hinge[2];
        hinge.extensions.push_back(StreamExtensions::HAnim(0, {{0, 0, 1}}, 0));
        hinge.extensions.push_back(propName("door_hinge"));
    }
    for (const PropBox& box : model.boxes) {
        PropBox placed = box;
        // A hinged box is modelled around its bone.
        if (box.onHinge && model.door)
            for (int k = 0; k < 3; ++k)
                placed.centre[k] -= model.hinge[k];
        c.geometries.push_back(propBox(placed));
        StreamAtomic atom;
        atom.frameIndex = box.onHinge && model.door ? 1 : 0;
        atom.geometryIndex = static_cast<int32_t>(c.geometries.size() - 1);
        if (box.atomicFlags != 0)
            atom.extensions.push_back(StreamExtensions::QelAtomic(box.atomicFlags, 0, 0.0f, 0));
        c.atomics.push_back(atom);
    }
    return EngineStreamWriter().Clump(c);
}

Bytes PropModelWriter::DoorSwing(float duration, float degrees, std::array<float, 3> hinge, float fromDegrees)
{
    StreamAnimation a;
    a.duration = duration;
    constexpr int kKeys = 5;
    for (int k = 0; k < kKeys; ++k) {
        const float phase = static_cast<float>(k) / (kKeys - 1);
        const float half = (fromDegrees + (degrees - fromDegrees) * phase) * 3.14159265f / 360.0f;
        StreamBoneKeyFrame f;
        f.time = duration * phase;
        f.rotation = {0, std::sin(half), 0, std::cos(half)};
        f.translation = hinge;
        f.previous = k == 0 ? -1 : k - 1;
        a.keyFrames.push_back(f);
    }
    return EngineStreamWriter().Animation(a);
}

} // namespace vyr::tools
