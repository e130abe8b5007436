// Fuzz target over the default looks and the projectile types: the bytes as
// "script\DefaultItemList.XML" read into the default-item table (whose skin
// colours make textures on the no-op device) and emptied again, and as
// "script\sldef.lua" read into the projectile table.
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "engine/RwEngine.h"
#include "fuzz/FuzzScratch.h"
#include "presentation/character/QelDefaultItemTable.h"
#include "presentation/character/QelPLCharacterParser.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/core/QelPLResourceManager.h"
#include "tests/engine/EngineDevice.h"

namespace {

bool defaultLooksEngine()
{
    static const bool started = [] {
        if (!installEngineDevice() || !RwEngineInit(nullptr, 1, 0x10000))
            return false;
        RwEngineOpenParams params{nullptr};
        if (!RwEngineOpen(&params) || !RwEngineStart())
            return false;
        CQelPLResourceManager::GetInstance()->Create();
        // Scripts are read loose from the working folder, the fuzz scratch folder.
        CQelPLResoucePackManager::GetInstance()->SetActiveTypeFlags(0);
        return ::chdir(vyr_fuzz::Scratch::Get().Dir().c_str()) == 0;
    }();
    return started;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!defaultLooksEngine())
        return 0;
    const vyr_fuzz::Scratch& scratch = vyr_fuzz::Scratch::Get();
    scratch.Write("script/DefaultItemList.XML", data, size);
    CQelDefaultItemTable* table = CQelDefaultItemTable::GetInstance();
    (void)table->LoadXml();
    table->Destroy();
    (void)CQelPLCharacterParser::GetInstance()->LoadLuaProjectileEffectType(scratch.Write("sldef.lua", data, size));
    return 0;
}
