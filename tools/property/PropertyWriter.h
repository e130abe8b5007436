// Writes the framing of the property files: the XML property scripts with
// their headers, the serialized property sets (.rdf) and the effect files.
// Records inside a set are given whole; a name record is the least one.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vyr_property {

using Bytes = std::vector<std::uint8_t>;

class CPropertyWriter
{
public:
    // Version, data folder with its terminator, record count, then the records.
    static Bytes PropertySet(std::uint32_t version, const std::string& dataPath, const std::vector<Bytes>& records);
    // A record holding only the property's name and its terminator.
    static Bytes NameRecord(const std::string& name);

    // "effect" (or the given word), version, spline paths of one frame and effects of no parts, by name.
    static Bytes EffectFile(std::uint32_t version, const std::vector<std::string>& paths,
                            const std::vector<std::string>& effects, const std::string& word = "effect");

    // A water type's attributes as the file holds them (texts, so a test can spoil one).
    struct WaterType {
        std::string name, fps, frame, specular;
    };
    static std::string WaterXml(const std::string& version, const std::string& texPath,
                                const std::vector<WaterType>& types);
    // Containers named single_i, dual_i and sequence_i (0.5 a second over 0.25; 10 frames a second of 4).
    static std::string ShoreLineXml(int single, int dual, int sequence);
    static std::string GuiXml(int version, const std::string& scriptPath, const std::string& texPath,
                              const std::vector<std::string>& names);
    // One plant set of the plant property file: its counts, heights, slope flag and models.
    struct PlantSet {
        int index = 0;
        std::string name;
        int numMin = 1, numMax = 1;
        std::string scaleMin = "1", scaleMax = "1";
        int rotationTerrain = 0;
        std::vector<std::string> models;
    };
    static std::string PlantXml(const std::string& resPath, const std::string& texPath, const std::string& clip,
                                const std::vector<PlantSet>& sets);
    // One weather emitter with every key of its element: rain by default.
    struct WeatherEmitter {
        using ATTRIBUTES = std::vector<std::pair<std::string, std::string>>;
        WeatherEmitter();
        // Replaces an attribute's value (adds it when missing), or drops it.
        void Set(const std::string& element, const std::string& attribute, const std::string& value);
        void Drop(const std::string& element, const std::string& attribute);

        int index = 0;
        std::string name = "rain";
        std::vector<std::pair<std::string, ATTRIBUTES>> elements;
        // The sound element's particle_sound children: name, particle count.
        std::vector<std::pair<std::string, std::string>> particleSounds;
    };
    static std::string WeatherXml(const std::string& soundPath, const std::string& texPath,
                                  const std::vector<WeatherEmitter>& emitters);
    // Field sound ids and their files under the sound folder's BGM.
    static std::string SoundFieldXml(const std::vector<std::pair<int, std::string>>& sounds);

    // Every XML script of a whole load, by its game path under "script".
    static std::map<std::string, std::string> AllScripts();
};

} // namespace vyr_property
