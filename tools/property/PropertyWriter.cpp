// CPropertyWriter: little-endian framing and XML texts of the property files.
#include "tools/property/PropertyWriter.h"

#include "tools/property/EffectFileWriter.h"
#include "tools/property/LittleEndian.h"

namespace vyr_property {

namespace {

constexpr auto putU32 = AppendU32;

void putText(Bytes& out, const std::string& text, bool terminated)
{
    out.insert(out.end(), text.begin(), text.end());
    if (terminated)
        out.push_back(0);
}

std::string repeat(const std::string& element, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += element;
    return out;
}

} // namespace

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

Bytes CPropertyWriter::EffectFile(std::uint32_t version, const std::vector<std::string>& paths,
                                  const std::vector<std::string>& effects, const std::string& word)
{
    std::vector<EffectPath> pathSpecs;
    for (const std::string& name : paths)
        pathSpecs.push_back(EffectPath{name});
    std::vector<EffectSpec> effectSpecs;
    for (const std::string& name : effects)
        effectSpecs.push_back(EffectSpec{name});
    return CEffectFileWriter::File(version, pathSpecs, effectSpecs, word);
}

std::string CPropertyWriter::WaterXml(const std::string& version, const std::string& texPath,
                                      const std::vector<WaterType>& types)
{
    std::string out =
        "<object_property><header ver=\"" + version + "\" texpath=\"" + texPath + "\"/><object_element>";
    for (const WaterType& t : types)
        out += "<element name=\"" + t.name + "\" fps=\"" + t.fps + "\" frame=\"" + t.frame + "\" specular=\"" +
               t.specular + "\"/>";
    return out + "</object_element></object_property>";
}

std::string CPropertyWriter::ShoreLineXml(int single, int dual, int sequence)
{
    return "<shoreline_property><uv_single_element>" + repeat("<element/>", single) +
           "</uv_single_element><uv_dual_element>" + repeat("<element/>", dual) +
           "</uv_dual_element><sequence_element>" + repeat("<element/>", sequence) +
           "</sequence_element></shoreline_property>";
}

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

std::string CPropertyWriter::PlantXml(const std::string& resPath, const std::string& texPath, const std::string& clip,
                                      int sets)
{
    return "<plant_property><header respath=\"" + resPath + "\" texpath=\"" + texPath + "\" clipdistance=\"" + clip +
           "\"/>" + repeat("<set_element/>", sets) + "</plant_property>";
}

std::string CPropertyWriter::WeatherXml(const std::string& soundPath, const std::string& texPath, int weathers)
{
    return "<weather_property><header sound_path=\"" + soundPath + "\" texture_path=\"" + texPath + "\"/>" +
           repeat("<weather/>", weathers) + "</weather_property>";
}

std::string CPropertyWriter::SoundFieldXml(int sounds)
{
    return "<sound_property>" + repeat("<sound/>", sounds) + "</sound_property>";
}

std::map<std::string, std::string> CPropertyWriter::AllScripts()
{
    return {
        {"script/waterproperty.xml", WaterXml("1.5", "texture\\water\\", {{"sea", "10", "4", "1"}, {"lake", "7.5", "2", "0"}})},
        {"script/shorelineprop.xml", ShoreLineXml(1, 1, 1)},
        {"script/guiproperty.xml", GuiXml(3, "script\\gui\\", "texture\\gui\\", {"Cursor", "Target"})},
        {"script/plantproperty.xml", PlantXml("world\\plant\\", "texture\\plant\\", "120.5", 2)},
        {"script/weatherproperty.xml", WeatherXml("sound\\weather\\", "texture\\weather\\", 1)},
        {"script/weatherproperty_lv1.xml", WeatherXml("sound\\weather\\", "texture\\weather\\lv1\\", 1)},
        {"script/weatherproperty_lv2.xml", WeatherXml("sound\\weather\\", "texture\\weather\\lv2\\", 1)},
        {"script/bgmsoundproperty.xml", SoundFieldXml(2)},
        {"script/envsoundproperty.xml", SoundFieldXml(1)},
        {"script/sharesoundproperty.xml", SoundFieldXml(3)},
    };
}

} // namespace vyr_property
