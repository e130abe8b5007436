/*
 * Reads and writes the name-list form from memory or a file. Loading fetches the whole file and
 * then parses it as a buffer, so both sources pass the same checks.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListForm.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSMemInput.h"
#include "QelLib/Shared/QelTrigger/QelTSMapperFile.h"

namespace vyrts_namelist_detail {
bool ReadNames(CQelTSMemInput& input, CQelTSEvtMapper::NAME_MAP& names)
{
    std::int32_t nameCount = 0;
    if (!input.Read(&nameCount, sizeof(nameCount)))
        return false;
    for (std::int32_t n = 0; n < nameCount; ++n) {
        std::int32_t length = 0;
        // The length is checked against the bytes left before it sizes the string, so a bad count
        // cannot cause a huge allocation.
        if (!input.Read(&length, sizeof(length)) || length < 0 || length > input.GetRemaining())
            return false;
        std::string name(static_cast<size_t>(length), '\0');
        std::int32_t idCount = 0;
        if (!input.Read(name.data(), length) || !input.Read(&idCount, sizeof(idCount)))
            return false;
        // The name ends at its first zero byte.
        name.resize(std::strlen(name.c_str()));
        // The entry is made before the id count is looked at, so a name without ids still gets an
        // empty list. A name that occurs twice has its ids appended to one list.
        CQelTSEvtMapper::TS_LIST& ids = names[name];
        if (idCount <= 0)
            continue;
        // Dividing avoids overflow in idCount * 2: with 9 bytes left, at most 4 ids pass.
        if (idCount > input.GetRemaining() / 2)
            return false;
        const size_t first = ids.size();
        ids.resize(first + static_cast<size_t>(idCount));
        if (!input.Read(ids.data() + first, idCount * 2))
            return false;
    }
    return true;
}
} // namespace vyrts_namelist_detail

bool VyrTSReadNameList(const void* buffer, int size, CQelTSEvtMapper::NAME_MAP& names)
{
    names.clear();
    CQelTSMemInput input(static_cast<const char*>(buffer), size);
    if (vyrts_namelist_detail::ReadNames(input, names))
        return true;
    // Names parsed before the failure are dropped, so no partial list remains.
    names.clear();
    return false;
}

bool VyrTSLoadNameList(const char* path, CQelTSEvtMapper::NAME_MAP& names)
{
    std::vector<char> bytes;
    const int opened = QelTSReadMapperFile(path, bytes);
    if (opened < 0)
        return false;
    // A result of zero empties the list, while a negative one above leaves it untouched.
    if (opened == 0) {
        names.clear();
        return false;
    }
    return VyrTSReadNameList(bytes.data(), static_cast<int>(bytes.size()), names);
}

bool VyrTSSaveNameList(const char* path, const CQelTSEvtMapper::NAME_MAP& names)
{
    CQelTSMapperWriter out(path);
    // The order of writes must match the reads in ReadNames.
    out.Int(static_cast<std::int32_t>(names.size()));
    for (const auto& [name, ids] : names) {
        out.Int(static_cast<std::int32_t>(name.size()));
        out.Bytes(name.data(), name.size());
        out.Int(static_cast<std::int32_t>(ids.size()));
        for (const unsigned short id : ids)
            out.Short(id);
    }
    return out.Close();
}
