// Fuzz target over the sector record loaders: whatever the bytes, a load
// ends inside the file or fails, the sector it filled is written back and
// emptied, outdoor and indoor, in both versions, its placed things made as
// entities of a scene: objects, effects, shore lines, plants and sounds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/RpWorld.h"
#include "engine/RwEngine.h"
#include "fuzz/FuzzScratch.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/effects/records/QelResourceEffect.h"
#include "presentation/world/terrain/QelWorldField.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/QelWorldSectorInfo.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "tests/engine/EngineDevice.h"
#include "tools/property/PropertyWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

bool sectorLoadEngine()
{
    static const bool started = [] {
        if (!installEngineDevice() || !RwEngineInit(nullptr, 1, 0x10000) || !RpWorldPluginAttach())
            return false;
        RwEngineOpenParams params{nullptr};
        if (!RwEngineOpen(&params) || !RwEngineStart())
            return false;
        CQelPLResourceManager::GetInstance()->Create();
        // A scene with the writer's default names, so the records become entities.
        CQelPLEntityFreeList::AllocFreeList();
        // Kept for the whole run: nothing of them may go before the debug stream at exit.
        static auto* scene = new CQelPLVisualManager;
        CQelPLSceneManagerFactory::ActiveSceneManager(scene);
        static auto* properties = new CQelPLPropertyContainer;
        auto* pObject = new CQelPLObjectProperty;
        pObject->SetName("object");
        properties->AddProp(PLENTITY_OBJECT, pObject);
        properties->AddProp(PLENTITY_EFFECT, new CQelResourceEffect("fire"));
        // And the shore-line containers, plant sets and field sounds of the writers' names.
        static vyr_fuzz::Scratch scripts;
        auto script = [](const char* name, const std::string& text) {
            return scripts.Write(name, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        };
        using vyr_property::CPropertyWriter;
        CQelPLResoucePackManager::GetInstance()->SetActiveTypeFlags(0);
        CPropertyWriter::PlantSet grass;
        grass.index = 1;
        grass.name = "grass";
        grass.models = {"grass.dff"};
        properties->LoadShoreLine(script("shore.xml", CPropertyWriter::ShoreLineXml(1, 1, 1)).c_str());
        properties->LoadPlant(
            script("plant.xml", CPropertyWriter::PlantXml("plant\\", "plant\\", "100", {grass})).c_str());
        properties->LoadSoundField(script("bgm.xml", CPropertyWriter::SoundFieldXml({{1, "field.wav"}})).c_str(),
                                   "FIELD_SOUND_BGM");
        return true;
    }();
    return started;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static vyr_fuzz::Scratch scratch;
    if (!sectorLoadEngine())
        return 0;
    CQelWorldSectorInfo* info = CQelWorldSectorInfo::CreateInstance();
    const std::string path = scratch.Write("wfif0", data, size);
    for (const char* version : {"1.4", "1.1"}) {
        g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(2, 8);
        std::strcpy(g_sQelWorldParam.WorldLoadVer, version);
        std::strcpy(g_sQelWorldParam.WorldSaveVer, version);
        for (int indoor = 0; indoor < 2; ++indoor) {
            FILE* file = std::fopen(path.c_str(), "rb");
            FILE* out = std::tmpfile();
            if (file == nullptr || out == nullptr)
                std::abort();
            CQelWorldSector sector;
            sector.MaterialContructor();
            sCUR_FIELD_TEX_INFO texInfo{};
            const int ok = indoor ? info->IndoorSectorLoadFromFile(file, &sector)
                                  : info->OutdoorSectorLoadFromFile(file, &sector, &texInfo);
            if (std::ftell(file) > static_cast<long>(size))
                std::abort();
            if (ok)
                indoor ? info->IndoorSectorSaveIntoFile(out, &sector) : info->OutdoorSectorSaveIntoFile(out, &sector);
            sector.MaterialDestructor(0);
            std::fclose(out);
            std::fclose(file);
        }
    }
    return 0;
}
