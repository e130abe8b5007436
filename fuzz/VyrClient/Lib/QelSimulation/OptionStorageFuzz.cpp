// Arbitrary option files through the storage's group loads: the first byte
// picks the group, the rest is the file's content. A load may fail but must
// stay within its bytes, and the group must save what it then holds.
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageBinarySerializer.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroup.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageTextSerializer.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > (1 << 20))
        return 0;
    const auto type = static_cast<eQEL_STORAGE_GROUP_TYPE>(data[0] % eQEL_STORAGE_GROUP_NUMS);
    CQelStorageGroup* group = CQelStorageManager::GetInstance()->GetStorageGroup(type);
    const int length = static_cast<int>(size - 1);
    std::unique_ptr<CQelStorageSerializer> in;
    std::unique_ptr<CQelStorageSerializer> out;
    if (group->GetSerializerType() == eQEL_STORAGE_SERIALIZER_BINARY) {
        in = std::make_unique<CQelStorageBinarySerializer>(length, length / 10 + 1);
        out = std::make_unique<CQelStorageBinarySerializer>(10000, 5000);
    } else {
        in = std::make_unique<CQelStorageTextSerializer>(length, length / 10 + 1);
        out = std::make_unique<CQelStorageTextSerializer>(10000, 5000);
    }
    in->In(data + 1, length);
    group->Load(in.get());
    group->Save(out.get());
    CQelStorageManager::GetInstance()->Reset(type);
    return 0;
}
