#include "tools/property/EffectFileWriter.h"

#include "tools/property/LittleEndian.h"

#include <algorithm>
#include <cstring>

namespace vyr_property {

namespace effect_writer_detail {

void Zeros(Bytes& out, std::size_t n)
{
    out.insert(out.end(), n, 0);
}

} // namespace effect_writer_detail


void CEffectFileWriter::PutString(Bytes& out, const std::string& text)
{
    // The tools counted the terminating zero.
    AppendU32(out, static_cast<std::uint32_t>(text.size() + 1));
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

Bytes CEffectFileWriter::Header(std::uint32_t version, const EffectPartHeader& h)
{
    Bytes out;
    const std::uint32_t flags =
        h.dataFlags | (h.endAction.empty() ? 0u : 0x04000000u) | (h.textures.empty() ? 0u : 0x01000000u);
    AppendU32(out, flags);
    AppendU32(out, h.subSystem);
    AppendU32(out, h.eternity);
    AppendF32(out, h.startTime);
    AppendF32(out, h.lifeTime);
    AppendU32(out, h.pathName.empty() ? 0u : 0x10000000u);
    if (!h.pathName.empty()) {
        Bytes block(296, 0);
        std::memcpy(block.data(), h.pathName.data(), std::min<std::size_t>(h.pathName.size(), 255));
        out.insert(out.end(), block.begin(), block.end());
    }
    if (!h.endAction.empty()) {
        Bytes block(268, 0);
        std::memcpy(block.data() + 8, h.endAction.data(), std::min<std::size_t>(h.endAction.size(), 255));
        out.insert(out.end(), block.begin(), block.end());
    }
    if (!h.textures.empty()) {
        AppendF32(out, 0.0f); // first-texture delay
        AppendU32(out, 1);    // loops
        AppendU32(out, static_cast<std::uint32_t>(h.textures.size()));
        for (const std::string& texture : h.textures) {
            AppendF32(out, 0.1f);
            AppendF32(out, 0.0f);
            PutString(out, texture);
        }
    }
    AppendU32(out, h.alphaBlend);
    AppendU32(out, h.srcBlend);
    AppendU32(out, h.destBlend);
    for (float v : h.position)
        AppendF32(out, v);
    for (float v : h.rotate)
        AppendF32(out, v);
    AppendU32(out, h.groundSnap);
    AppendF32(out, h.groundOffset);
    if (version >= 18)
        AppendF32(out, h.boundingRadius);
    if (version >= 101)
        AppendU32(out, 0);
    return out;
}

Bytes CEffectFileWriter::Lines(std::uint32_t version, EffectPartHeader header, const EffectLines& l)
{
    header.dataFlags |= (l.colour ? 0x2u : 0u) | (l.sphere ? 0x30000u : 0u);
    Bytes out = Header(version, header);
    PutString(out, l.texture);
    if (l.colour) {
        const std::array<float, 4> noBias{};
        for (const std::array<float, 4>* colour : {&l.startColour, &noBias, &l.endColour, &noBias})
            for (float channel : *colour)
                AppendF32(out, channel);
    }
    AppendF32(out, l.lineLife);
    AppendU32(out, static_cast<std::uint32_t>(l.maxLines));
    AppendU32(out, static_cast<std::uint32_t>(l.perEmission));
    AppendF32(out, l.gap);
    AppendF32(out, l.radius);
    AppendF32(out, l.startBias);
    AppendF32(out, l.spread);
    AppendF32(out, l.width);
    AppendF32(out, l.length);
    AppendF32(out, l.speed);
    AppendU32(out, 0);    // no shake
    AppendF32(out, 0.1f); // shake amplitude
    AppendU32(out, 1);    // the tail follows
    AppendU32(out, 1);    // depth test
    AppendU32(out, static_cast<std::uint32_t>(l.cameraFacing));
    if (version == 3)
        effect_writer_detail::Zeros(out, 12 + 48 + 8);
    else if (l.sphere)
        for (int i = 0; i < 3; ++i)
            AppendF32(out, 1.0f);
    return out;
}

Bytes CEffectFileWriter::File(std::uint32_t version, const std::vector<EffectPath>& paths,
                              const std::vector<EffectSpec>& effects, const std::string& word)
{
    Bytes out(word.begin(), word.end());
    AppendU32(out, version);
    AppendU32(out, static_cast<std::uint32_t>(paths.size()));
    for (const EffectPath& path : paths) {
        PutString(out, path.name);
        Bytes header(52, 0);
        std::memcpy(header.data() + 12, &path.controlPoints, 4);
        std::memcpy(header.data() + 16, &path.framesPerSegment, 4);
        out.insert(out.end(), header.begin(), header.end());
        effect_writer_detail::Zeros(out, static_cast<std::size_t>(path.controlPoints) * 28);
        for (const auto& frame : path.frames) {
            for (int i = 0; i < 3; ++i)
                AppendF32(out, frame[static_cast<std::size_t>(i)]);
            for (float q : {0.0f, 0.0f, 0.0f, 1.0f})
                AppendF32(out, q);
            AppendF32(out, frame[3]);
        }
    }
    AppendU32(out, static_cast<std::uint32_t>(effects.size()));
    for (const EffectSpec& effect : effects) {
        PutString(out, effect.name);
        AppendU32(out, static_cast<std::uint32_t>(effect.parts.size()));
        for (const EffectPart& part : effect.parts) {
            AppendU32(out, static_cast<std::uint32_t>(part.type));
            PutString(out, part.name);
            out.insert(out.end(), part.record.begin(), part.record.end());
        }
        Bytes sound(536, 0);
        std::memcpy(sound.data(), effect.sound.data(), std::min<std::size_t>(effect.sound.size(), 127));
        const float tail[] = {0.0f, 100.0f, 4.0f, 18.0f, 1.0f, 1.0f};
        std::memcpy(sound.data() + 512, tail, sizeof tail);
        sound.resize(version < 20 ? 532 : 536);
        out.insert(out.end(), sound.begin(), sound.end());
        if (version >= 24)
            effect_writer_detail::Zeros(out, 4);
        AppendU32(out, static_cast<std::uint32_t>(effect.useSphere));
        AppendF32(out, effect.sphereRadius);
    }
    return out;
}

} // namespace vyr_property
