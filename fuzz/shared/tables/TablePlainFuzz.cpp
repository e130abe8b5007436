// Fuzz target of the plain ".rdf" form as the container loads it: from a
// file of the data folder, or handed over by a pack through the loader
// callback. The first byte picks the table (its low bits) and the source
// (its top bit).
#include <cstdint>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "shared/io/QelFileSerializer.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"

namespace tableplainfuzz_detail {

constexpr CTableContainer::eTABLE kTables[] = {
    CTableContainer::TABLE_MOB,
    CTableContainer::TABLE_NEWBIE,
    CTableContainer::TABLE_NPC,
    CTableContainer::TABLE_PC,
    CTableContainer::TABLE_LAND_MARK,
    CTableContainer::TABLE_WORLD_MAP,
    CTableContainer::TABLE_WORLD,
    CTableContainer::TABLE_WORLD_ZONE,
    CTableContainer::TABLE_PORTAL,
    CTableContainer::TABLE_DYNAMIC_OBJECT,
    CTableContainer::TABLE_MOB_MOVE_PATTERN,
    CTableContainer::TABLE_NPC_SERVER,
    CTableContainer::TABLE_TEXT_ALL,
};

// A pack that holds the input under every name.
class PackLoader : public CTableContainer::ICallBack
{
public:
    PackLoader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Call(const char*, CQelFileSerializer* serializer, const char*) override
    {
        if (m_size == 0)
            return false;
        serializer->In(m_data, static_cast<int>(m_size));
        return true;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
};

} // namespace tableplainfuzz_detail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tableplainfuzz_detail;
    CTable::SetErrorCallbackFunction(nullptr, nullptr);
    if (size < 1)
        return 0;
    const uint8_t selector = data[0];
    const bool fromPack = (selector & 0x80) != 0;
    const CTableContainer::eTABLE id = kTables[(selector & 0x7F) % std::size(kTables)];
    ++data;
    --size;

    const vyr_fuzz::Scratch& scratch = vyr_fuzz::Scratch::Get();
    PackLoader pack(data, size);
    if (!fromPack)
        scratch.Write("fuzz.rdf", data, size);
    CQelBitFlagManager selection;
    selection.Create(81);
    selection.Set(id);
    CTableFileNameList names;
    names.SetFileName(id, "fuzz");
    CTableContainer container;
    container.Create(selection, scratch.Dir().string().c_str(), &names, CTable::LOADING_METHOD_BINARY, 65001,
                     fromPack ? &pack : nullptr);
    return 0;
}
