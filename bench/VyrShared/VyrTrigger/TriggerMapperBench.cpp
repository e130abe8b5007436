// The NPC event mapper at the size of a full game: 2,000 NPCs that start
// triggers and 4,000 quest triggers, each starting on one of them. The goal
// is 100 ms a build; a lookup allocates nothing.
#include "bench/AllocationCount.h"
#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContStart.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickNPC.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMNPC.h"
#include "shared/tables/NPCTable.h"
#include "shared/xml/QelXMLDoc.h"
#include "tools/tables/TableWriter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The table and the triggers both number NPCs 1000 to 1000 + kNpcs - 1, and the lookup bench wraps
// its key at that last number, 2999, written as a literal. A change here must be carried there.
constexpr int kNpcs = 2000;
constexpr int kTriggers = 4000;

// Every NPC carries the trigger flag.
std::unique_ptr<CNPCTable> FlaggedNpcs()
{
    vyr_tables::TableData data{{"Tblidx", "Validity_Able", "Function_Bit_Flag"}, {}};
    for (int n = 0; n < kNpcs; ++n)
        data.rows.push_back({std::to_string(1000 + n), "1", "20"});
    // The table is filled through the same XML path as a table file: the rows become XML text, the
    // document parses it, and the table reads the document. The document is needed for the filling
    // alone and ends with this function.
    auto table = std::make_unique<CNPCTable>();
    CQelXMLDoc doc;
    doc.Create();
    doc.LoadXML(vyr_tables::CTableWriter::ToXml(data).c_str());
    table->InitializeFromXmlDoc(&doc, u"npc.xml", false, false);
    return table;
}

// Trigger t starts on NPC 1000 + t % 2000: two triggers per NPC.
struct sTriggers {
    // Owns the script objects. The map and the attach calls get raw pointers, so this vector must
    // live as long as the map is used. Moving a unique_ptr into it leaves the object where it is,
    // so pointers handed out earlier stay valid.
    std::vector<std::unique_ptr<CQelTSScrObject>> owned;
    CQelTSEvtMapper::TRIGGER_MAP map;

    // Builds one chain per trigger: trigger, group, start container, click event. Trigger 2001,
    // for example, gets 1000 + 2001 % 2000 = 1001, the NPC that trigger 1 has too.
    sTriggers()
    {
        for (int t = 0; t < kTriggers; ++t) {
            auto trigger = std::make_unique<CQelTSTrigger>();
            auto group = std::make_unique<CQelTSGroup>();
            auto start = std::make_unique<CVyrTSContStart>();
            auto click = std::make_unique<CVyrTSClickNPC>();
            trigger->SetID(static_cast<unsigned short>(t));
            click->npcidx.push_back(static_cast<std::uint32_t>(1000 + t % kNpcs));
            group->SetID(0);
            start->SetID(0);
            start->AttachChildForScript(click.get());
            group->AttachChildForScript(start.get());
            trigger->AttachChildForScript(group.get());
            map[static_cast<unsigned short>(t)] = trigger.get();
            owned.push_back(std::move(click));
            owned.push_back(std::move(start));
            owned.push_back(std::move(group));
            owned.push_back(std::move(trigger));
        }
    }
};

void BM_NpcMapperBuildTwoThousandKeysFourThousandTriggers(benchmark::State& state)
{
    // Table and triggers are made before the loop, so the time covers making, filling and
    // destroying the mapper. A new mapper per iteration keeps a build from starting on the keys of
    // the one before.
    const auto npcs = FlaggedNpcs();
    const sTriggers triggers;
    for (auto _ : state) {
        CVyrTSEMNPC mapper;
        mapper.AddBuildData("quest", triggers.map, npcs.get(), nullptr);
        benchmark::DoNotOptimize(mapper.GetTable().size());
        state.counters["keys"] = static_cast<double>(mapper.GetTable().size());
    }
}
BENCHMARK(BM_NpcMapperBuildTwoThousandKeysFourThousandTriggers)->Unit(benchmark::kMillisecond);

void BM_NpcMapperLookup(benchmark::State& state)
{
    const auto npcs = FlaggedNpcs();
    const sTriggers triggers;
    CVyrTSEMNPC mapper;
    // Built once, ahead of the allocation count, so the count covers the lookups alone.
    mapper.AddBuildData("quest", triggers.map, npcs.get(), nullptr);
    const std::string quest = "quest";
    std::uint32_t key = 1000;
    const long long before = vyr_bench::g_allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mapper.FindTSList(key, quest));
        // Steps through the NPC ids in turn and goes back to 1000 after 2999, so each lookup asks
        // for an id that has triggers.
        key = key == 2999 ? 1000 : key + 1;
    }
    // This is the total over the whole run, not a share per lookup, so a single allocating lookup
    // shows as a value above zero.
    state.counters["allocations"] = static_cast<double>(vyr_bench::g_allocations.load() - before);
}
BENCHMARK(BM_NpcMapperLookup);

} // namespace

BENCHMARK_MAIN();
