// Fuzz target of the binary form of every table kind the container makes:
// the first byte picks the table id, the rest is its ".rdf" bytes; a load is
// followed by a save and a reload of what was saved.
#include <cstdint>
#include <memory>

#include "shared/tables/TableContainer.h"

namespace tablekindsfuzz_detail {

void loadSaveReload(CTable& table, const uint8_t* data, size_t size)
{
    CQelSerializer in;
    if (size)
        in.In(data, static_cast<int>(size));
    table.LoadFromBinary(in, false, false);
    CQelSerializer out;
    table.SaveToBinary(out);
    table.LoadFromBinary(out, false, false);
}

} // namespace tablekindsfuzz_detail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tablekindsfuzz_detail;
    CTable::SetErrorCallbackFunction(nullptr, nullptr);
    if (size < 1)
        return 0;
    const auto kind = static_cast<CTableContainer::eTABLE>(data[0] % CTableContainer::TABLE_COUNT);
    std::unique_ptr<CTable> table = CTableContainer::MakeTable(kind, 65001);
    if (table)
        loadSaveReload(*table, data + 1, size - 1);
    return 0;
}
