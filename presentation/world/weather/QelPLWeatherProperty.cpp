// CQelPLWeatherProperty: a weather emitter element, child by child, into a
// local record that joins the map only when the whole element read.
#include "presentation/world/weather/QelPLWeatherProperty.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "core/RwsDebugStream.h"
#include "shared/xml/IXMLDOMNode.h"
#include "shared/xml/IXMLDOMNodeList.h"
#include "shared/xml/QelXMLDoc.h"

namespace weather_property_detail {

// The attributes of one child element at a time; the first failure sticks.
class CEmitterReader
{
public:
    // The document and the weather node are borrowed and must outlive the reader. Only the
    // selected child element is released here.
    CEmitterReader(CQelXMLDoc& doc, IXMLDOMNode* weather) : m_doc(doc), m_pWeather(weather) {}
    ~CEmitterReader() { Drop(); }
    // A copy would hold the same m_pElement and release it a second time.
    CEmitterReader(const CEmitterReader&) = delete;
    CEmitterReader& operator=(const CEmitterReader&) = delete;

    bool Ok() const { return m_bOk; }
    void Fail() { m_bOk = false; }

    // Makes a child element the current one, releasing the previous one first. After a failure
    // nothing more is selected and m_pElement stays null.
    void Select(const wchar_t* child)
    {
        Drop();
        // Both tests are needed: a lookup without a match can report S_FALSE, which is not
        // negative, and leave the pointer null.
        if (m_bOk && (m_pWeather->selectSingleNode(child, &m_pElement) < 0 || !m_pElement))
            m_bOk = false;
    }
    IXMLDOMNode* Element() const { return m_pElement; }

    // The attribute's text; a missing one, or one of 512 bytes or more, fails.
    std::string Text(const char* name, IXMLDOMNode* node = nullptr)
    {
        char buffer[512];
        // m_bOk is tested first, so after a failed Select the null element is never passed on. A
        // given node replaces the selected element, as for the weather element itself and for the
        // particle sounds.
        if (!m_bOk || !m_doc.GetTextWithAttributeName(node ? node : m_pElement, name, buffer, sizeof buffer)) {
            m_bOk = false;
            return {};
        }
        return buffer;
    }
    // Text that is not a number reads as 0 without failing, here and in Int. Only a missing or too
    // long attribute sets the failure.
    float Real(const char* name) { return static_cast<float>(std::atof(Text(name).c_str())); }
    int Int(const char* name) { return std::atoi(Text(name).c_str()); }
    bool Flag(const char* name) { return Int(name) != 0; }
    // Keeps the low eight bits, so 300 becomes 44 and -1 becomes 255.
    std::uint8_t Byte(const char* name) { return static_cast<std::uint8_t>(Int(name)); }
    // The keyword's position in the list; a word outside it fails.
    std::uint32_t Keyword(const char* name, std::initializer_list<const char*> words)
    {
        const std::string text = Text(name);
        std::uint32_t index = 0;
        for (const char* word : words) {
            // The match is exact and case-sensitive. With the motion_type list, "line" returns 2.
            if (text == word)
                return index;
            ++index;
        }
        m_bOk = false;
        return 0;
    }
    // Braced initialisation evaluates from left to right, so the attributes are read in the order
    // x, y, z.
    RwV3d Vector(const char* x, const char* y, const char* z) { return RwV3d{Real(x), Real(y), Real(z)}; }
    RwRGBA Colour(const char* r, const char* g, const char* b, const char* a)
    {
        // The file lists alpha first.
        const std::uint8_t alpha = Byte(a);
        const std::uint8_t red = Byte(r);
        const std::uint8_t green = Byte(g);
        const std::uint8_t blue = Byte(b);
        return RwRGBA{red, green, blue, alpha};
    }

private:
    // Clearing the pointer keeps the destructor or the next Select from releasing the same element
    // again.
    void Drop()
    {
        if (m_pElement)
            m_pElement->Release();
        m_pElement = nullptr;
    }

    CQelXMLDoc& m_doc;
    IXMLDOMNode* m_pWeather;
    IXMLDOMNode* m_pElement = nullptr;
    // Once false it is never set back to true, which lets Load read straight through and test the
    // result at the end.
    bool m_bOk = true;
};

float EmitterLength(const RwV3d& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). A zero vector is returned unchanged, which
// avoids dividing by zero.
RwV3d EmitterNormalised(const RwV3d& v)
{
    const float length = EmitterLength(v);
    return length > 0.0f ? RwV3d{v.x / length, v.y / length, v.z / length} : v;
}

// Splits at commas and drops empty pieces, but does not trim blanks: "a,,b" gives "a" and "b", "a,
// b" gives "a" and " b", and empty text gives no names.
std::vector<std::string> SplitEffectNames(const std::string& text)
{
    std::vector<std::string> names;
    size_t start = 0;
    // start may equal the size after a trailing comma. That last pass finds an empty piece, adds
    // nothing and ends the loop.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start)
            names.push_back(text.substr(start, end - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return names;
}

} // namespace weather_property_detail

using weather_property_detail::CEmitterReader;
using weather_property_detail::EmitterLength;
using weather_property_detail::EmitterNormalised;
using weather_property_detail::SplitEffectNames;

// Everything is read into the local e, so a return of 0 leaves the map untouched. Reads after the
// first failure return empty or zero values that are thrown away with e.
int CQelPLWeatherProperty::Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    RWS_ASSERT(pDoc, "Failed PRE-condition: pDoc");
    RWS_ASSERT(pNode, "Failed PRE-condition: pNode");
    if (!pDoc || !pNode)
        return 0;
    CEmitterReader read(*pDoc, pNode);
    SPLWeatherEmitter e;
    // The index is the map key, and text that is not a number gives key 0.
    const int index = std::atoi(read.Text("index", pNode).c_str());
    e.strName = read.Text("name", pNode);

    read.Select(L"emitter");
    // The stored value is the word's position, so the order of this list must match the numbers
    // documented for ePlaceType. The same holds for the other Keyword lists below.
    e.ePlaceType = read.Keyword("place_type", {"camera_pos", "camera_at"});
    e.vOffset = read.Vector("x", "y", "z");
    e.vArea = read.Vector("cx", "cy", "cz");
    e.fAreaLength = EmitterLength(e.vArea);

    read.Select(L"particle");
    e.strTexture = read.Text("texture");
    e.vSize = RwV2d{read.Real("cx"), read.Real("cy")};
    // Half size and diagonal are worked out once here: a size of 3 by 4 gives halves of 1.5 and 2
    // and a length of 5.
    e.vHalfSize = RwV2d{e.vSize.x * 0.5f, e.vSize.y * 0.5f};
    e.fSizeLength = std::sqrt(e.vSize.x * e.vSize.x + e.vSize.y * e.vSize.y);

    read.Select(L"motion");
    e.eMotionType = read.Keyword("motion_type", {"static", "tsnap", "line", "spline"});
    // Stored at unit length, with the speed kept apart in fVelocity. A direction of all zeros
    // stays zero.
    e.vDirection = EmitterNormalised(read.Vector("dir_x", "dir_y", "dir_z"));
    e.fVelocity = read.Real("velocity");
    e.fSplinePower = read.Real("spline_power");
    e.fSplineTime = read.Real("spline_time");

    read.Select(L"color");
    e.eBlendType = read.Keyword("blend_type", {"n", "y"});
    e.rgbaStart = read.Colour("s_r", "s_g", "s_b", "s_a");
    e.rgbaMiddle = read.Colour("c_r", "c_g", "c_b", "c_a");
    e.rgbaEnd = read.Colour("e_r", "e_g", "e_b", "e_a");
    e.fStartTime = read.Real("s_time");
    e.fMiddleTime = read.Real("c_time");
    e.fEndTime = read.Real("e_time");

    read.Select(L"create");
    e.fCreateTime = read.Real("time");
    e.fCreateTimeGap = read.Real("time_gap");
    e.iCreateNum = read.Int("num");
    e.iCreateNumGap = read.Int("num_gap");
    e.iMaxParticle = read.Int("max");
    // The attribute must be present but may be empty, which gives no names and leaves
    // FLAG_CREATE_EFFECT unset. The destroy and collision effects follow the same rule.
    e.vecCreateEffect = SplitEffectNames(read.Text("effect"));
    if (!e.vecCreateEffect.empty())
        e.uiFlags |= SPLWeatherEmitter::FLAG_CREATE_EFFECT;
    const std::string event = read.Text("event");
    // Unlike Keyword, an unknown word here is not a failure and simply means no event.
    e.eEvent = event == "lightning" ? 1 : event == "lightning2" ? 2 : 0;
    e.fTerrainDist = read.Real("terrain_dist");

    read.Select(L"destroy");
    e.strDestroyEffect = read.Text("effect");
    if (!e.strDestroyEffect.empty())
        e.uiFlags |= SPLWeatherEmitter::FLAG_DESTROY_EFFECT;
    e.fLifeTime = read.Real("lifetime");

    read.Select(L"collision");
    e.fLineScale = read.Real("linescale");
    e.strCollisionEffect = read.Text("effect");
    if (!e.strCollisionEffect.empty())
        e.uiFlags |= SPLWeatherEmitter::FLAG_COLLISION_EFFECT;
    e.strCollisionWaterEffect = read.Text("effect_water");
    if (!e.strCollisionWaterEffect.empty())
        e.uiFlags |= SPLWeatherEmitter::FLAG_COLLISION_WATER_EFFECT;
    // The switches are gathered into one mask: terrain and destroy alone give 0x10000002.
    if (read.Flag("terrain"))
        e.uiCollisionFlags |= SPLWeatherEmitter::COLLISION_TERRAIN;
    if (read.Flag("water"))
        e.uiCollisionFlags |= SPLWeatherEmitter::COLLISION_WATER;
    if (read.Flag("object"))
        e.uiCollisionFlags |= SPLWeatherEmitter::COLLISION_OBJECT;
    if (read.Flag("destroy"))
        e.uiCollisionFlags |= SPLWeatherEmitter::COLLISION_DESTROY;

    read.Select(L"frustum");
    const float renderLength = read.Real("render_length");
    // Both ranges are kept squared, 50 being stored as 2500, so they must be compared with squared
    // distances.
    e.fRenderLengthSq = renderLength * renderLength;
    const float effectLength = read.Real("effect_render_length");
    e.fEffectRenderLengthSq = effectLength * effectLength;
    e.iRenderMax = read.Int("render_max");
    e.fUpdateFast = read.Real("update_fast");

    read.Select(L"billboard");
    e.eBillboardType = read.Keyword("billboard_type", {"n", "y"});
    e.vBillboardUp = EmitterNormalised(read.Vector("v_x", "v_y", "v_z"));

    read.Select(L"renderstate");
    if (read.Flag("fog"))
        e.uiRenderState |= SPLWeatherEmitter::RENDER_FOG;
    if (read.Flag("light"))
        e.uiRenderState |= SPLWeatherEmitter::RENDER_LIGHT;
    if (read.Flag("ztest"))
        e.uiRenderState |= SPLWeatherEmitter::RENDER_ZTEST;

    read.Select(L"sound");
    const std::string global = read.Text("global_sound");
    if (!global.empty()) {
        // The path is joined at load time, so m_strSoundPath has to be set before Load. Changing
        // it later does not alter emitters already read.
        e.strGlobalSound = m_strSoundPath + global;
        e.uiFlags |= SPLWeatherEmitter::FLAG_GLOBAL_SOUND;
    }
    e.fParticleSoundTime = read.Real("particle_sound_time");
    IXMLDOMNodeList* sounds = nullptr;
    // Ok is tested first because Element is null when the sound element could not be selected.
    // Having no particle_sound children is no failure.
    if (read.Ok() && read.Element()->selectNodes(L"particle_sound", &sounds) >= 0) {
        VyrXmlForEachNode(sounds, [&](IXMLDOMNode* sound) {
            const std::string name = read.Text("name", sound);
            if (!read.Ok())
                return false;
            // An empty name skips this one sound, whereas a missing name attribute has already
            // failed the whole emitter.
            if (name.empty())
                return true;
            const int particles = std::atoi(read.Text("particle", sound).c_str());
            // Each entry pairs the particle number from the file with the full sound path, in file
            // order.
            e.vecParticleSound.emplace_back(particles, m_strSoundPath + name);
            e.uiFlags |= SPLWeatherEmitter::FLAG_PARTICLE_SOUND;
            return read.Ok();
        });
    }
    // The one test that covers every read above, so nothing may enter the map before it.
    if (!read.Ok())
        return 0;
    // A second element with the same index replaces the first. e is moved from and must not be
    // used afterwards.
    m_mapEmitter[index] = std::move(e);
    return 1;
}

// Returns a pointer into the map, or null for an unknown index. Loading other indices leaves it
// valid, as std::map does not move its nodes, but loading the same index again overwrites the
// emitter it points to.
const SPLWeatherEmitter* CQelPLWeatherProperty::FindEmitter(std::int32_t index) const
{
    const auto it = m_mapEmitter.find(index);
    return it == m_mapEmitter.end() ? nullptr : &it->second;
}
