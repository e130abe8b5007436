// The HUD's per-frame costs: three full buff bars (48 slots) updating their
// sweeps and time texts, goal 0.02 ms a frame; and one minimap refresh with
// 2,000 monsters and 50 NPCs around the avatar, goal 1 ms; and the collection
// event's check for a whole wish-item set over full bags, goal 0.2 ms; and the
// minimap's frame after a world change, which reads all nine tiles, goal 16.7 ms;
// and 200 casting gauges following their characters on screen, goal 0.3 ms.
#include <benchmark/benchmark.h>

#include <iterator>

#include <unistd.h>

#include <filesystem>

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemOptionSet.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "core/RwsEventHandler.h"
#include "engine/RwEngine.h"
#include "gui/GuiComponentTypes.h"
#include "port/device/BgfxDevice.h"
#include "presentation/core/QelPLEventHandler.h"
#include "VyrClient/Client/Main/ui/framework/gauge/CSubGaugeGui.h"
#include "VyrClient/Client/Main/ui/hud/CMinimapGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/types/RwMatrixRules.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "presentation/core/QelPLGlobal.h"
#include "tests/engine/RasterCamera.h"
#include "VyrClient/Client/Main/ui/hud/buff/CBuffDispBar.h"
#include "VyrClient/Client/Main/ui/hud/buff/CBuffDispGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelBuffContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobBuff.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBuffAttr.h"
#include "gui/core/CSurfaceManager.h"
#include "presentation/core/QelWorldParam.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "VyrClient/Client/Main/ui/hud/CMapItem.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "tests/support/BgraPng.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CZRXSideIconGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"

namespace {

// The engine on its no-op renderer (text boxes keep their text in engine
// textures), the message handlers, the GUI bridge, the object manager and an
// avatar of serial 70, in a scratch folder.
// The minimap's world: 4 x 4 fields of 512 units, for the bench's life.
struct MinimapFields {
    // The copy is taken in the initialiser list, before the body overwrites three values of the
    // global.
    MinimapFields() : saved(g_sQelWorldParam)
    {
        g_sQelWorldParam.WorldFieldNum = 4;
        // The square of the 4 fields a side, giving field numbers 0 to 15.
        g_sQelWorldParam.WorldTotalFieldNum = 16;
        g_sQelWorldParam.WorldFieldSize = 512;
    }
    // Puts the whole struct back, so benches that run later in the process see the earlier values.
    ~MinimapFields() { g_sQelWorldParam = saved; }
    const sQelWorldParam saved;
};

// Unlike GuiWorld, this one starts the engine through its Init, Open and Start calls. The
// handlers, the client global and the object manager are members and so are constructed before the
// body runs, but they come into use in the order of the Create calls there. Everything is set up
// through process-wide state, so one world must be gone before the next is made.
struct HudWorld {
    HudWorld()
    {
        char tmpl[] = "/tmp/vyr_hud_bench_XXXXXX";
        folder = ::mkdtemp(tmpl);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        // The backend is chosen before the engine is initialised and opened.
        RwBgfxSetBackend(1);
        RwEngineInit(nullptr, 1, 0x400000);
        RwEngineOpenParams params{nullptr};
        RwEngineOpen(&params);
        RwEngineStart();
        RWS::CEventHandler::Open(0, 0);
        sl.Create();
        pl.Create();
        client.Create();
        gui::RegisterGuiComponentTypes();
        global.m_iClientWidth = 1024;
        global.m_iClientHeight = 768;
        CQelPLGuiManager::GetInstance()->Create(1024, 768);
        // The pages are written into the scratch folder first, because AddPage below names one of
        // them by relative path.
        vyr_dialogs_tools::GameScriptWriter::WriteCommonPages(".");
        vyr_dialogs_tools::HudScriptWriter::WriteMinimap(".");
        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\GameCommon.srf");
        sobs.Create();
        // The avatar info and the avatar object must carry the same serial. The benches address
        // buffs and items to 70 and expect them to arrive at this avatar.
        slGlobal.GetAvatarInfo()->uiSerialID = 70;
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0));
    }
    ~HudWorld()
    {
        // The objects go while the handlers and the engine are still up.
        sobs.RemoveAllObject();
        sobs.Destroy();
        CQelPLGuiManager::GetInstance()->Destroy();
        gui::UnregisterGuiComponentTypes();
        client.Destroy();
        pl.Destroy();
        sl.Destroy();
        RWS::CEventHandler::Close();
        // Stop, Close and Term undo Start, Open and Init in reverse.
        RwEngineStop();
        RwEngineClose();
        RwEngineTerm();
        std::error_code ec;
        std::filesystem::current_path(previous, ec);
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder, previous;
    CQelSLEventHandler sl;
    CQelPLEventHandler pl;
    CVyrEventHandler client;
    CVyrGlobal global;
    CQelSobManager sobs;
    CQelSLGlobal slGlobal;
    CQelSobAvatar* avatar = nullptr;
};

// The buffs are added to the avatar before the display exists, and SetBuffAll then picks them up
// by the avatar's serial. Only Update is timed.
void BM_BuffBarsFrame(benchmark::State& state)
{
    HudWorld world;
    // 16 blessings, 16 other skill buffs and 16 item buffs, each with its time running.
    for (int i = 0; i < 48; ++i) {
        // The times differ per buff, from 20000 for the first to 67000 for the last, so the bars
        // do not all show one value.
        CQelSLEventGenerator::SobBuffAdd(70, static_cast<std::uint8_t>(i), i < 32 ? 0 : 1, 1000 + i, 20000 + 1000 * i,
                                         60000, nullptr);
        // GetEndBuff is one past the last entry, so the step back gives the buff just added. This
        // relies on the event being handled before the call returns and on new buffs going to the
        // end.
        CQelSobBuff* buff = *std::prev(world.avatar->GetBuffContainer()->GetEndBuff());
        auto* attr = static_cast<CQelSobBuffAttr*>(buff->GetSobAttr());
        // Sets the attributes by hand, since the buffs were added without a table entry: 0 to 15
        // are blessings, 16 to 31 share their type without the mark, and 32 to 47 have the other
        // type.
        attr->m_byBuffType = i < 32 ? 0 : 1;
        attr->m_bBlessing = i < 16;
    }
    {
        // The inner scope ends the display before the world is torn down.
        CBuffDispGui display;
        display.Create(7, CBuffDispGui::ICONSIZE_NORMAL, 5, 5, 1, CBuffDispGui::ORIGIN_SOB);
        display.Show(true);
        display.SetBuffAll(70);
        for (auto _ : state)
            display.Update(1.0f / 60.0f);
    }
}
BENCHMARK(BM_BuffBarsFrame)->Unit(benchmark::kMicrosecond);

// Fills the object manager first and then creates the map, so the timed updates work on a crowd
// that does not change.
void BM_MinimapRefresh(benchmark::State& state)
{
    HudWorld world;
    // Declared after the world, so the world parameters are restored before the world is
    // destroyed.
    const MinimapFields fields;
    for (std::uint32_t i = 0; i < 2000; ++i) {
        // A grid of 50 columns and 40 rows, 6 units apart: monster 0 stands at x -150, z -120 and
        // monster 1999 at x 144, z 114.
        const RwV3d at{static_cast<float>(i % 50) * 6.0f - 150.0f, 0.0f, static_cast<float>(i / 50) * 6.0f - 120.0f};
        CQelSob* monster = CQelSLEventGenerator::SobMonsterCreate(4, 1000 + i, at, {0, 0, 1}, nullptr, nullptr, 0);
        // Levels run from 1 to 20 and repeat.
        Logic_SetLevel(monster, static_cast<unsigned char>(1 + i % 20));
    }
    for (std::uint32_t i = 0; i < 50; ++i)
        CQelSLEventGenerator::SobNpcCreate(3, 5000 + i, {static_cast<float>(i) * 4.0f, 0, 30}, {0, 0, 1}, nullptr,
                                           nullptr, 0, 0);
    {
        CMinimapGui map("Minimap");
        map.Create();
        map.Show(true);
        for (auto _ : state)
            map.Update(0.1f);
        // Read before Destroy, it shows how many monsters the map holds after its last refresh.
        state.counters["monsters"] = static_cast<double>(map.GetMonsters().size());
        map.Destroy();
    }
}
BENCHMARK(BM_MinimapRefresh)->Unit(benchmark::kMicrosecond);

// 200 monsters in front of the camera, each casting: every frame each gauge
// finds its character, reads the cast and follows it on screen.
void BM_CastGaugesOf200Characters(benchmark::State& state)
{
    HudWorld world;
    vyr_dialogs_tools::GameScriptWriter::WriteSubGauge(".");
    RwCamera* camera = createRasterCamera(1024, 768, 300.0f);
    const RwV3d eye{0, 5.0f, -40.0f};
    // CombineReplace sets the position outright instead of adding to what the frame held.
    RwFrameTranslate(RwCameraGetFrame(camera), &eye, CombineReplace);
    // Published through the global before the gauges are made, and cleared again at the end.
    CQelPLGlobal::m_RwCamera = camera;
    {
        CSubGaugeGui gauges("SubGaugeGui");
        // Created before any cast starts, so that it is there when the casting events are sent.
        gauges.Create();
        for (std::uint32_t i = 0; i < 200; ++i) {
            // 20 columns and 10 rows, 3 units apart, with x from -30 to 27 and z from 0 to 27. The
            // eye is at z -40, so even the nearest row is 40 units ahead along z.
            const RwV3d at{static_cast<float>(i % 20) * 3.0f - 30.0f, 0.0f, static_cast<float>(i / 20) * 3.0f};
            auto* monster = static_cast<CQelSobActor*>(
                CQelSLEventGenerator::SobMonsterCreate(4, 1000 + i, at, {0, 0, 1}, nullptr, nullptr, 0));
            // The event data lives on the stack for this pass only, so its address is good just
            // for the send below.
            SQelEventSobCastingDirect start{monster, 1, 1};
            RWS::CMsg msg(g_EventSobCastingDirect, &start);
            RWS::_SendMsg(msg);
        }
        for (auto _ : state)
            gauges.Update(1.0f / 60.0f);
        // Shows whether the casts really produced gauges; fewer than 200 means the timing covers
        // less work.
        state.counters["gauges"] = static_cast<double>(gauges.GetCastGauges().size());
        state.counters["goal_ms"] = 0.3;
        gauges.Destroy();
    }
    // Cleared before the camera is destroyed, so the global never points at a freed camera.
    CQelPLGlobal::m_RwCamera = nullptr;
    destroyRasterCamera(camera);
}
BENCHMARK(BM_CastGaugesOf200Characters)->Unit(benchmark::kMicrosecond);

// Five sets of seven items, each missing its last item, and four bags of 16
// filled with the rest and other items: every set is searched to its end.
void BM_CollectionSetCheck(benchmark::State& state)
{
    HudWorld world;
    using vyr_tables::CTableWriter;
    // The one row given here is the bag, with a size of 16; the loop below adds plain items 7000
    // to 7099 with size 0.
    vyr_tables::TableData items{
        {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size", "Durability"},
        {{"1000", "1", "27", "255", "1", "16", "10"}}};
    for (int i = 0; i < 100; ++i)
        items.rows.push_back({std::to_string(7000 + i), "1", "10", "255", "1", "0", "10"});
    vyr_tables::TableData sets{{"Tblidx", "Altar_Group", "Ball_Type", "Ball_1_Tblidx", "Ball_2_Tblidx", "Ball_3_Tblidx",
                                "Ball_4_Tblidx", "Ball_5_Tblidx", "Ball_6_Tblidx", "Ball_7_Tblidx"},
                               {}};
    // Set t takes ids from 7000 + 10t: set 1 holds 7010 to 7016 and set 5 holds 7050 to 7056. The
    // three leading cells and seven ids fill the ten columns.
    for (int type = 1; type <= 5; ++type) {
        sets.rows.push_back({std::to_string(type), "1", std::to_string(type)});
        for (int ball = 0; ball < 7; ++ball)
            sets.rows.back().push_back(std::to_string(7000 + type * 10 + ball));
    }
    // Both files must be on disk before the container is created below, as it loads from the
    // current folder.
    CTableWriter::WriteFile("table_item_data.rdf",
                            CTableWriter::ToRdf(*vyr_tables::FindTableSchema("CItemTable"), items));
    CTableWriter::WriteFile("table_wishgem_data.rdf",
                            CTableWriter::ToRdf(*vyr_tables::FindTableSchema("CWishgemTable"), sets));
    CQelBitFlagManager selection;
    selection.Create(81);
    // Just these two tables are selected, matching the two files written above.
    selection.Set(CTableContainer::TABLE_ITEM);
    selection.Set(CTableContainer::TABLE_WISHGEM);
    CTableFileNameList names;
    names.Create();
    // The names are given without the .rdf ending that the files carry.
    names.SetFileName(CTableContainer::TABLE_ITEM, "table_item_data");
    names.SetFileName(CTableContainer::TABLE_WISHGEM, "table_wishgem_data");
    CTableContainer tables;
    tables.Create(selection, ".", &names, CTable::LOADING_METHOD_BINARY, 65001, nullptr);
    // The global points at a local container, so it is set back to null before the function ends.
    g_pTableContainer = &tables;
    sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
    std::uint32_t serial = 500;
    // Captures by reference, so each call takes the next serial and no two items share one.
    const auto add = [&](std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot) {
        CQelSLEventGenerator::SobItemAdd(70, serial++, tblidx, &options, place, slot, 1, 0, 0, 9, 9, 0, 0, 0, nullptr,
                                         0, 0, 0);
    };
    // The bags go into their slots first, because the items added next are placed inside them.
    for (std::uint8_t bag = 0; bag < 4; ++bag)
        add(1000, CONTAINER_TYPE_BAGSLOT, bag);
    // One running index yields both bag and slot: item 17 goes to the second bag, slot 1. Stopping
    // at ball 6 leaves out each set's seventh item, so 30 places are used.
    int filled = 0;
    for (int type = 1; type <= 5; ++type)
        for (int ball = 0; ball < 6; ++ball, ++filled)
            add(7000 + type * 10 + ball, static_cast<std::uint8_t>(CONTAINER_TYPE_BAG1 + filled / 16),
                static_cast<std::uint8_t>(filled % 16));
    // Fills the other 34 of the 64 places with item 7090, which belongs to no set, as the highest
    // id in a set is 7056.
    for (; filled < 64; ++filled)
        add(7090, static_cast<std::uint8_t>(CONTAINER_TYPE_BAG1 + filled / 16), static_cast<std::uint8_t>(filled % 16));
    for (auto _ : state)
        benchmark::DoNotOptimize(CZRXSideIconGui::IsCompleteSet());
    g_pTableContainer = nullptr;
}
BENCHMARK(BM_CollectionSetCheck)->Unit(benchmark::kMicrosecond);

// Writes one image per field, then changes the world id in every iteration so that the map has to
// load its tiles anew. File reading and image decoding are therefore part of the measured time.
void BM_MinimapWorldChange(benchmark::State& state)
{
    HudWorld world;
    const MinimapFields fields;
    // Registered before any tile is read, so that the engine can decode PNG files.
    RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite);
    std::filesystem::create_directories("texture/gui");
    // Four bytes per pixel.
    std::vector<std::uint8_t> tile(CMapItem::kTileSize * CMapItem::kTileSize * 4);
    // The cast keeps the low byte, so the pattern varies instead of being one flat colour: byte 37
    // gives 259, stored as 3.
    for (std::size_t i = 0; i < tile.size(); ++i)
        tile[i] = static_cast<std::uint8_t>(i * 7);
    // Names run from 0000.png to 0015.png, one for each of the 16 fields.
    for (int field = 0; field < 16; ++field) {
        char name[64];
        std::snprintf(name, sizeof name, "texture/gui/%04d.png", field);
        writeBgraPng(name, tile, CMapItem::kTileSize, CMapItem::kTileSize);
    }
    {
        CMinimapGui map("Minimap");
        map.Create();
        map.Show(true);
        CMapItem& item = map.GetMapItem();
        // Field 5 is row 1, column 1 when the 4 x 4 grid is counted from 0, so it has neighbours
        // on every side and all nine tiles exist. In a world centred on the origin, (-256, -256)
        // is the middle of that field.
        item.MoveToField(5, {-256, 0, -256});
        std::uint32_t worldId = 1;
        // The read count is static and keeps running, so the reads made so far are noted and
        // subtracted afterwards.
        const int before = CMapItem::GetTileReads();
        for (auto _ : state) {
            // Raised before use, so the first iteration already sees world 2 and each one differs
            // from the last. The id must change before the two calls below.
            world.slGlobal.GetAvatarInfo()->sWorldInfo.worldID = ++worldId;
            item.UpdatePotalMapUpdateResource();
            map.Update(0.1f);
        }
        // Averaged over the iterations: 900 reads in 100 iterations are reported as 9.
        state.counters["tiles"] = benchmark::Counter(static_cast<double>(CMapItem::GetTileReads() - before),
                                                     benchmark::Counter::kAvgIterations);
        map.Destroy();
    }
}
BENCHMARK(BM_MinimapWorldChange)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
