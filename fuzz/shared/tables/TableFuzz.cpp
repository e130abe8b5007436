// Fuzz target of the table readers: the ".rdf" records of several tables,
// the text file's binary form, and the ".edf" path of the container (DES
// under a test key, then the length prefix) through a loader that serves the
// input. The first byte picks the reader.
#include <cstdint>
#include <cstring>

#include "shared/tables/MobTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/io/QelFileSerializer.h"
#include "shared/tables/SpawnTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/WorldTable.h"

namespace tablefuzz_detail {

const char* const kFuzzKey = "PRUEBA_CLAVE_DE_TABLAS1";

// Serves the fuzz input as every table file; deciphers when asked.
class InputLoader : public CTableContainer::ICallBack
{
public:
    InputLoader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Call(const char*, CQelFileSerializer* serializer, const char* key) override
    {
        if (m_size == 0)
            return false;
        if (key)
            return serializer->LoadFile(reinterpret_cast<const char*>(m_data), static_cast<int>(m_size), true, key);
        serializer->In(m_data, static_cast<int>(m_size));
        return true;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
};

template <class T>
void roundTrip(const uint8_t* data, size_t size)
{
    T table;
    table.Create(65001);
    CQelSerializer in;
    if (size)
        in.In(data, static_cast<int>(size));
    table.LoadFromBinary(in, false, false);
    CQelSerializer out;
    table.SaveToBinary(out);
}

void throughContainer(const uint8_t* data, size_t size, CTableContainer::eTABLE id, CTable::eLOADING_METHOD method)
{
    InputLoader loader(data, size);
    CQelBitFlagManager selection;
    selection.Create(81);
    selection.Set(id);
    CTableFileNameList names;
    names.SetFileName(id, "fuzz");
    CTableContainer::SetTableKey(kFuzzKey);
    CTableContainer container;
    container.Create(selection, "data", &names, method, 65001, &loader);
}

} // namespace tablefuzz_detail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tablefuzz_detail;
    CTable::SetErrorCallbackFunction(nullptr, nullptr);
    if (size < 1)
        return 0;
    const uint8_t selector = data[0];
    ++data;
    --size;
    switch (selector % 7) {
    case 0: roundTrip<CWorldTable>(data, size); break;
    case 1: roundTrip<CObjectTable>(data, size); break;
    case 2: roundTrip<CSpawnTable>(data, size); break;
    case 3: roundTrip<CMobTable>(data, size); break;
    case 4: {
        CTextAllTable texts;
        texts.Create(65001);
        CQelSerializer in;
        if (size)
            in.In(data, static_cast<int>(size));
        texts.LoadFromBinary(in, false, false);
        CQelSerializer out;
        texts.SaveToBinary(out);
        break;
    }
    case 5:
        throughContainer(data, size, CTableContainer::TABLE_WORLD_ZONE, CTable::LOADING_METHOD_SECURED_BINARY);
        break;
    case 6: throughContainer(data, size, CTableContainer::TABLE_TEXT_ALL, CTable::LOADING_METHOD_SECURED_BINARY); break;
    }
    return 0;
}
