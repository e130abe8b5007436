// The little quest tracker's progress reader: any kind, 72 progress bytes and
// time left as the quest messages carry them, read against a few monster,
// quest-item and quest texts (with markup), into its five boxes.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/quest/CLittleQuestContainer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "engine/RwEngine.h"
#include "gui/GuiComponentTypes.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CStaticBox.h"
#include "port/device/BgfxDevice.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"

namespace {

using vyr_tables::CTableWriter;

// Indexes the input can name: the texts and records exist for these.
constexpr std::uint32_t kTitle = 500;

struct Harness {
    // Members are destroyed in reverse order, so the tracker goes first, then the component tree,
    // and the tables last.
    std::filesystem::path folder;
    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<gui::CComponent> root;
    // Plain pointers that Stop() never deletes itself; each box is made with root as its parent.
    gui::CStaticBox* boxes[5] = {};
    CLittleQuestContainer tracker;
};

// False when no schema has that name; otherwise the result of the write. The first list in rows
// names the columns, and each later entry is one record with its cells as text.
bool WriteRows(const char* schemaName, const char* file, const vyr_tables::TableData& rows)
{
    const vyr_tables::TableSchema* schema = vyr_tables::FindTableSchema(schemaName);
    return schema && CTableWriter::WriteFile(file, CTableWriter::ToRdf(*schema, rows));
}

Harness* g_harness;

// Undoes Prepare() from the end backwards: the harness goes while the GUI manager and engine are
// still up, and the engine is stopped, closed and terminated in that order.
void Stop()
{
    delete g_harness;
    g_harness = nullptr;
    CQelPLGuiManager::GetInstance()->Destroy();
    gui::UnregisterGuiComponentTypes();
    RwEngineStop();
    RwEngineClose();
    RwEngineTerm();
    _rwDeviceSetEntry(nullptr);
}

Harness& Prepare()
{
    // Tables, engine and boxes are built once and then reused by every later input.
    if (g_harness)
        return *g_harness;
    auto* h = new Harness;
    // mkdtemp fills in the X's in place, so this has to be a writable array and not a pointer to a
    // literal.
    char tmpl[] = "/tmp/vyr_fuzz_little_quest_XXXXXX";
    h->folder = ::mkdtemp(tmpl);
    // Changes the directory of the whole process: the bare file names below and the "." given to
    // the table container both resolve here.
    std::filesystem::current_path(h->folder);
    CTableWriter::WriteFile(
        "table_quest_text_data.rdf",
        CTableWriter::QuestTextToBinary(
            {{kTitle, "[font color=\"FF0000\"]Rescate[/font] del reloj"}, {501, "Habla con [br]Bo"}, {502, "[font"}}));
    // These ids tie the tables together: mob 1001 has Name 9001, "Grul", and quest item 40 has
    // Item_Name 9101, "Engranaje".
    vyr_tables::TextData texts;
    texts.categories[5] = {{9001, "Grul"}};
    texts.categories[12] = {{9101, "Engranaje"}};
    CTableWriter::WriteFile("table_text_all_data.rdf", CTableWriter::TextToBinary(texts));
    WriteRows("CMobTable", "table_mob_data.rdf",
              {{"Tblidx", "Validity_Able", "Mob_Group", "Name"}, {{"1001", "1", "7", "9001"}}});
    WriteRows("CQuestItemTable", "table_quest_item_data.rdf", {{"Item_Tblidx", "Item_Name"}, {{"40", "9101"}}});
    CQelBitFlagManager selection;
    selection.Create(CTableContainer::TABLE_COUNT);
    CTableFileNameList names;
    names.Create();
    for (const auto& [table, file] : {std::pair{CTableContainer::TABLE_QUEST_TEXT_DATA, "table_quest_text_data"},
                                      std::pair{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                      std::pair{CTableContainer::TABLE_MOB, "table_mob_data"},
                                      std::pair{CTableContainer::TABLE_QUEST_ITEM, "table_quest_item_data"}}) {
        // A table needs both its flag and its file name, given here without the .rdf ending the
        // files were written with.
        selection.Set(table);
        names.SetFileName(table, file);
    }
    h->tables = std::make_unique<CTableContainer>();
    if (!h->tables->Create(selection, ".", &names, CTable::LOADING_METHOD_BINARY, 65001, nullptr))
        std::abort();
    // Only borrowed: the harness keeps ownership, so the pointer is good until Stop() deletes it.
    g_pTableContainer = h->tables.get();
    RwBgfxSetBackend(1);
    RwEngineInit(nullptr, 1, 0x400000);
    RwEngineOpenParams params{nullptr};
    RwEngineOpen(&params);
    RwEngineStart();
    gui::RegisterGuiComponentTypes();
    CQelPLGuiManager::GetInstance()->Create(1024, 768);
    h->root = std::make_unique<gui::CComponent>(CRectangle(0, 0, 300, 200), nullptr, nullptr);
    // Taken by reference, so that each new box lands in h->boxes and not in a loop copy.
    for (auto*& box : h->boxes)
        box = new gui::CStaticBox(CRectangle(0, 0, 300, 20), h->root.get(), nullptr, 0, 0);
    h->tracker.Create(2, h->boxes[0], h->boxes[1], h->boxes[2], h->boxes[3], h->boxes[4]);
    g_harness = h;
    // Registered last, so static objects completed during the setup are still alive when Stop()
    // runs.
    std::atexit(Stop);
    return *h;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Harness& h = Prepare();
    // The progress message's layout: kind at 0, the 72 progress bytes at 4, the time left at 76.
    CLittleQuestContainer::sQuestData quest{};
    quest.uiTitle = kTitle;
    // Short inputs are padded with zeros and bytes past 80 are ignored: 10 bytes give the kind,
    // six progress bytes and zeros for the rest.
    std::uint8_t bytes[80] = {};
    if (size)
        std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    // Copied as raw bytes, so the kind can also hold values that no enumerator names.
    std::memcpy(&quest.eProgType, bytes, 4);
    std::memcpy(&quest.uProgData, bytes + 4, sizeof quest.uProgData);
    std::memcpy(&quest.nRemainTime, bytes + 76, 4);
    h.tracker.SetIndicator(&quest);
    // The tracker outlives this call while quest is a local, so each input ends by handing it
    // null.
    h.tracker.SetIndicator(nullptr);
    return 0;
}
