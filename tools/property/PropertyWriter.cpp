// CPropertyWriter: little-endian framing and XML texts of the property files.
#include "tools/property/PropertyWriter.h"

#include "tools/property/EffectFileWriter.h"
#include "tools/property/LittleEndian.h"

namespace vyr_property {

namespace {

// The binary files are framed by appending to a byte vector, the XML ones by joining strings from
// an opening tag to its closing one. Texts enter the XML as they are, without escaping, so callers
// pass them ready for an attribute value.
constexpr auto putU32 = AppendU32;

void putText(Bytes& out, const std::string& text, bool terminated)
{
    out.insert(out.end(), text.begin(), text.end());
    if (terminated)
        out.push_back(0);
}

} // namespace

// The records are joined with no length or separator between them, so each must mark its own end,
// as a NameRecord does with its zero. One record named "x" under the data path "a" gives 4 + 2 + 4
// + 2 = 12 bytes; an empty list still writes a count of 0.
Bytes CPropertyWriter::PropertySet(std::uint32_t version, const std::string& dataPath,
                                   const std::vector<Bytes>& records)
{
    Bytes out;
    putU32(out, version);
    putText(out, dataPath, true);
    putU32(out, static_cast<std::uint32_t>(records.size()));
    for (const Bytes& record : records)
        out.insert(out.end(), record.begin(), record.end());
    return out;
}

Bytes CPropertyWriter::NameRecord(const std::string& name)
{
    Bytes out;
    putText(out, name, true);
    return out;
}

// Turns the plain names into the specs that CEffectFileWriter takes and leaves the layout to it.
// Only the names are set, so the other fields keep the defaults of their types, and the order of
// both lists is kept.
Bytes CPropertyWriter::EffectFile(std::uint32_t version, const std::vector<std::string>& paths,
                                  const std::vector<std::string>& effects, const std::string& word)
{
    std::vector<EffectPath> pathSpecs;
    for (const std::string& name : paths)
        pathSpecs.push_back(EffectPath{name});
    std::vector<EffectSpec> effectSpecs;
    for (const std::string& name : effects) {
        EffectSpec spec;
        spec.name = name;
        effectSpecs.push_back(std::move(spec));
    }
    return CEffectFileWriter::File(version, pathSpecs, effectSpecs, word);
}

// The numbers arrive as text and are not parsed, so "7.5" reaches the file exactly as given and a
// malformed value can be written on purpose. With no types the object_element is still there, but
// empty.
std::string CPropertyWriter::WaterXml(const std::string& version, const std::string& texPath,
                                      const std::vector<WaterType>& types)
{
    std::string out = "<object_property><header ver=\"" + version + "\" texpath=\"" + texPath + "\"/><object_element>";
    for (const WaterType& t : types)
        out += "<element name=\"" + t.name + "\" fps=\"" + t.fps + "\" frame=\"" + t.frame + "\" specular=\"" +
               t.specular + "\"/>";
    return out + "</object_element></object_property>";
}

// The three containers are written whatever the counts are; a count of zero or less leaves its
// container empty. Numbering starts at 0 in each, so a count of 2 for single gives single_0 and
// single_1.
std::string CPropertyWriter::ShoreLineXml(int single, int dual, int sequence)
{
    std::string out = "<shoreline_property><uv_single_element>";
    for (int i = 0; i < single; ++i)
        out += "<element name=\"single_" + std::to_string(i) +
               "\" size=\"4\" mps=\"0.5\" uvrange=\"0.25\" texname0=\"shore_foam\"/>";
    out += "</uv_single_element><uv_dual_element>";
    for (int i = 0; i < dual; ++i)
        out += "<element name=\"dual_" + std::to_string(i) +
               "\" size=\"4\" mps0=\"0.5\" mps1=\"0.25\" uvrange0=\"0.25\" uvrange1=\"0.5\" "
               "texname0=\"shore_foam\" texname1=\"shore_wave\"/>";
    out += "</uv_dual_element><sequence_element>";
    for (int i = 0; i < sequence; ++i)
        out += "<element name=\"sequence_" + std::to_string(i) +
               "\" size=\"4\" fps=\"10\" frame=\"4\" texname0=\"shore_seq\"/>";
    return out + "</sequence_element></shoreline_property>";
}

// One name yields three file names that differ only in their extension: "Cursor" becomes
// gui\Cursor.rsr, gui\Cursor.srf and gui\Cursor.frm. The doubled backslashes in the literals are
// single ones in the file.
std::string CPropertyWriter::GuiXml(int version, const std::string& scriptPath, const std::string& texPath,
                                    const std::vector<std::string>& names)
{
    std::string out = "<gui_property><header ver=\"" + std::to_string(version) + "\" scriptpath=\"" + scriptPath +
                      "\" texpath=\"" + texPath + "\"/><gui_element>";
    for (const std::string& name : names)
        out += "<element name=\"" + name + "\" res=\"gui\\" + name + ".rsr\" sur=\"gui\\" + name +
               ".srf\" comp=\"gui\\" + name + ".frm\"/>";
    return out + "</gui_element></gui_property>";
}

// Counts and the slope flag are integers formatted here, while the scales and the clip distance
// are texts passed through, which keeps their spelling, such as "300.5" or "1". A set without
// models still gets its opening and closing tags.
std::string CPropertyWriter::PlantXml(const std::string& resPath, const std::string& texPath, const std::string& clip,
                                      const std::vector<PlantSet>& sets)
{
    std::string out = "<plant_property><header respath=\"" + resPath + "\" texpath=\"" + texPath +
                      "\" clipdistance=\"" + clip + "\"/>";
    for (const PlantSet& set : sets) {
        out += "<set_element index=\"" + std::to_string(set.index) + "\" name=\"" + set.name + "\" nummin=\"" +
               std::to_string(set.numMin) + "\" nummax=\"" + std::to_string(set.numMax) + "\" scalemin=\"" +
               set.scaleMin + "\" scalemax=\"" + set.scaleMax + "\" rotationterrain=\"" +
               std::to_string(set.rotationTerrain) + "\">";
        for (const std::string& model : set.models)
            out += "<set_res_element name=\"" + model + "\"/>";
        out += "</set_element>";
    }
    return out + "</plant_property>";
}

// The nested vectors keep elements and attributes in the order listed, and WeatherXml writes them
// in that order. An attribute with an empty value, such as the effect of "destroy", is still
// written as effect=""; use Drop to leave one out.
CPropertyWriter::WeatherEmitter::WeatherEmitter()
    : elements{
          {"emitter",
           {{"place_type", "camera_pos"},
            {"x", "0"},
            {"y", "12"},
            {"z", "0"},
            {"cx", "20"},
            {"cy", "4"},
            {"cz", "20"}}},
          {"particle", {{"texture", "rain.png"}, {"cx", "0.05"}, {"cy", "1.2"}}},
          {"motion",
           {{"motion_type", "line"},
            {"dir_x", "0"},
            {"dir_y", "-1"},
            {"dir_z", "0"},
            {"velocity", "18"},
            {"spline_power", "0"},
            {"spline_time", "0"}}},
          {"color",
           {{"blend_type", "y"},
            {"s_a", "0"},
            {"s_r", "170"},
            {"s_g", "190"},
            {"s_b", "220"},
            {"c_a", "160"},
            {"c_r", "170"},
            {"c_g", "190"},
            {"c_b", "220"},
            {"e_a", "0"},
            {"e_r", "170"},
            {"e_g", "190"},
            {"e_b", "220"},
            {"s_time", "0"},
            {"c_time", "0.2"},
            {"e_time", "1"}}},
          {"create",
           {{"time", "0.05"},
            {"time_gap", "0.01"},
            {"num", "20"},
            {"num_gap", "5"},
            {"max", "2000"},
            {"effect", ""},
            {"event", ""},
            {"terrain_dist", "0"}}},
          {"destroy", {{"effect", ""}, {"lifetime", "1.5"}}},
          {"collision",
           {{"linescale", "1"},
            {"effect", "rain_splash"},
            {"effect_water", "rain_splash"},
            {"terrain", "1"},
            {"water", "1"},
            {"object", "1"},
            {"destroy", "1"}}},
          {"frustum",
           {{"render_length", "30"}, {"effect_render_length", "15"}, {"render_max", "1500"}, {"update_fast", "5"}}},
          {"billboard", {{"billboard_type", "y"}, {"v_x", "0"}, {"v_y", "1"}, {"v_z", "0"}}},
          {"renderstate", {{"fog", "1"}, {"light", "0"}, {"ztest", "1"}}},
          {"sound", {{"global_sound", "rain.wav"}, {"particle_sound_time", "1"}}},
      }
{}

// Ends in one of three ways: the value of an existing attribute is replaced where it stands, a
// missing attribute is added at the end of its element, or a missing element is added after the
// others with this one attribute. A mistyped name therefore raises no error but shows up as an
// extra entry in the XML.
void CPropertyWriter::WeatherEmitter::Set(const std::string& element, const std::string& attribute,
                                          const std::string& value)
{
    for (auto& [name, attributes] : elements) {
        if (name != element)
            continue;
        // The bindings are references, so the assignment changes the emitter itself and not a
        // copy.
        for (auto& [key, text] : attributes) {
            if (key == attribute) {
                text = value;
                return;
            }
        }
        attributes.emplace_back(attribute, value);
        return;
    }
    elements.push_back({element, {{attribute, value}}});
}

// Removes the attribute and leaves the element in place, even when no attributes remain. A name
// that is not found changes nothing, and calling Set afterwards puts the attribute back at the end
// instead of at its old position.
void CPropertyWriter::WeatherEmitter::Drop(const std::string& element, const std::string& attribute)
{
    for (auto& [name, attributes] : elements) {
        if (name == element)
            std::erase_if(attributes, [&](const auto& pair) { return pair.first == attribute; });
    }
}

// Elements are written from the emitter's own list, so what Set and Drop did shows directly in the
// output. With no emitters the result is just the header inside its root.
std::string CPropertyWriter::WeatherXml(const std::string& soundPath, const std::string& texPath,
                                        const std::vector<WeatherEmitter>& emitters)
{
    std::string out = "<weather_property><header sound_path=\"" + soundPath + "\" texture_path=\"" + texPath + "\"/>";
    for (const WeatherEmitter& emitter : emitters) {
        out += "<weather index=\"" + std::to_string(emitter.index) + "\" name=\"" + emitter.name + "\">";
        for (const auto& [element, attributes] : emitter.elements) {
            out += "<" + element;
            for (const auto& [key, value] : attributes)
                out += " " + key + "=\"" + value + "\"";
            // The "sound" element alone can have children, so the others close themselves at once.
            // The particle sounds hang on it: an emitter whose list has no "sound" element writes
            // none of them.
            if (element != "sound") {
                out += "/>";
                continue;
            }
            out += ">";
            // An empty count leaves the attribute out.
            for (const auto& [name, particles] : emitter.particleSounds)
                out += "<particle_sound name=\"" + name + "\"" +
                       (particles.empty() ? std::string() : " particle=\"" + particles + "\"") + "/>";
            out += "</sound>";
        }
        out += "</weather>";
    }
    return out + "</weather_property>";
}

// The sounds keep the order of the list, and their ids are neither sorted nor checked for repeats.
std::string CPropertyWriter::SoundFieldXml(const std::vector<std::pair<int, std::string>>& sounds)
{
    std::string out = "<sound_property>";
    for (const auto& [index, name] : sounds)
        out += "<sound index=\"" + std::to_string(index) + "\" name=\"" + name + "\"/>";
    return out + "</sound_property>";
}

namespace {

// The rain a whole load shows: its box stands low and ahead enough to fall through a view that looks down.
CPropertyWriter::WeatherEmitter ShownRain()
{
    CPropertyWriter::WeatherEmitter rain;
    rain.Set("emitter", "y", "2");
    rain.Set("emitter", "cx", "15");
    rain.Set("emitter", "cy", "3");
    rain.Set("emitter", "cz", "15");
    rain.Set("create", "num", "60");
    rain.Set("create", "num_gap", "10");
    rain.Set("color", "s_a", "120"); // seen from the first frame of a short fall
    return rain;
}

} // namespace

// Builds the texts anew on each call. The keys are the paths a script is looked up by, and the map
// iterates in sorted key order, not in the order listed here. A second entry with the same path
// would be ignored, since the map keeps the first.
std::map<std::string, std::string> CPropertyWriter::AllScripts()
{
    return {
        {"script/waterproperty.xml",
         WaterXml("1.5", "texture\\water\\", {{"sea", "10", "4", "1"}, {"lake", "7.5", "2", "0"}})},
        {"script/shorelineprop.xml", ShoreLineXml(1, 1, 1)},
        {"script/guiproperty.xml", GuiXml(3, "script\\gui\\", "texture\\gui\\", {"Cursor", "Target"})},
        {"script/plantproperty.xml",
         PlantXml("world\\plant\\", "texture\\plant\\", "300.5",
                  {{1, "grass", 90, 60, "0.8", "1.4", 1, {"grass_a.dff", "grass_b.dff", "flower.dff"}},
                   {2, "flowers", 2, 2, "1", "1", 0, {"flower.dff"}}})},
        // The lowest weather detail, a player's "off", shows none.
        {"script/weatherproperty.xml", WeatherXml("sound\\weather\\", "texture\\weather\\", {})},
        {"script/weatherproperty_lv1.xml", WeatherXml("sound\\weather\\", "texture\\weather\\lv1\\", {ShownRain()})},
        {"script/weatherproperty_lv2.xml", WeatherXml("sound\\weather\\", "texture\\weather\\lv2\\", {ShownRain()})},
        {"script/bgmsoundproperty.xml", SoundFieldXml({{1, "field_plain.wav"}, {2, "field_night.wav"}})},
        {"script/envsoundproperty.xml", SoundFieldXml({{1, "wind.wav"}})},
        {"script/sharesoundproperty.xml", SoundFieldXml({{1, "share_a.wav"}, {2, "share_b.wav"}, {3, "share_c.wav"}})},
    };
}

} // namespace vyr_property
