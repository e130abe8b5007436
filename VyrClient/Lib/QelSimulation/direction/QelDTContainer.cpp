// CQelDTContainer: the file read from the property pack or from disk, and
// its top-level records.
#include "VyrClient/Lib/QelSimulation/direction/QelDTContainer.h"

#include "VyrClient/Lib/QelSimulation/direction/QelDTSpline.h"
#include "core/RwsDebugStream.h"
#include "port/basics/QelFile.h"
#include "port/basics/VyrRegularFile.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "shared/io/QelSerializer.h"

#include <cstdio>
#include <vector>

namespace dtcontainer_detail {

// Every top-level record opens with one of these tag bytes. A tag outside the set consumes nothing
// more, so the byte after it is read as the next tag.
constexpr unsigned char kTagIgnored = 0;
constexpr unsigned char kTagPropKey = 1;
constexpr unsigned char kTagSpline = 2;
constexpr unsigned char kTagEnd = 255;

// All or nothing: the serializer receives the bytes only when the whole file was read. A short
// read returns false and leaves it untouched.
bool ReadFile(const char* path, CQelSerializer& into)
{
    FILE* file = nullptr;
    if (!path || qel_fopen_s(&file, path, "rb") != 0 || !file) {
        RWS_ASSERT(false, "Open the file is failed" << (path ? path : "NULL"));
        return false;
    }
    const long long size = vyr_fs::RegularFileSize(file, path);
    // A size of zero or less gives an empty buffer and skips the fread, and the file is closed
    // before the size is tested, so no exit leaves it open.
    std::vector<char> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    const bool read = size > 0 && std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    if (size <= 0) {
        RWS_ASSERT(false, "iSize Failed");
        return false;
    }
    if (read)
        into.In(bytes.data(), static_cast<int>(bytes.size()));
    return read;
}

} // namespace dtcontainer_detail

CQelDTContainer::CQelDTContainer() : m_mapProp(0)
{
    m_mapProp.max_load_factor(1.0f);
}

CQelDTContainer::~CQelDTContainer() = default;

bool CQelDTContainer::Load(const char* path)
{
    CQelSerializer in;
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    // With property packs active the disk is not tried: a file the pack cannot supply is a
    // failure.
    if (packs && (packs->GetActiveTypeFlags() & CQelPLResoucePackManager::kActiveProperty)) {
        void* data = nullptr;
        int size = 0;
        packs->LoadProperty(path, &data, &size);
        // Takes over the pack's buffer and frees it when this block ends. Parsing starts after
        // that, so it relies on the serializer no longer needing these bytes.
        const std::unique_ptr<char[]> bytes(static_cast<char*>(data));
        if (!bytes) {
            RWS_ASSERT(false, "pBuffer Failed");
            return false;
        }
        in.In(bytes.get(), size);
    } else if (!dtcontainer_detail::ReadFile(path, in)) {
        return false;
    }
    return Load(in);
}

bool CQelDTContainer::Load(CQelSerializer& in)
{
    using namespace dtcontainer_detail;
    while (!in.IsEmpty()) {
        unsigned char tag = 0;
        in >> tag;
        if (tag == kTagEnd)
            break;
        if (tag == kTagIgnored) {
            // Read only to step over the four bytes, so the next read lands on a tag.
            float ignored = 0.0f;
            in >> ignored;
        } else if (tag == kTagPropKey) {
            in >> g_uiDTPropKey;
        } else if (tag == kTagSpline) {
            // Constructing the spline uses up one number of g_uiDTPropKey for its automatic name,
            // which stays unless the record carries a name.
            auto spline = std::make_unique<CQelDTSpline>();
            // Departure [damaged-spline-file-stops]: a record whose counts claim more points than the file
            // holds, or a curve sound outside its curve, ends the read with a failure instead of
            // filling the splines with what the bytes happen to say; the splines read before it stay.
            if (!spline->Load(in)) {
                RWS_ASSERT(false,
                           "direction spline " << spline->GetName() << " is damaged; the file is read no further");
                return false;
            }
            // The name is copied out before the pointer is moved into the map. A repeated name
            // destroys the earlier spline, along with any pointer Find gave for it.
            const std::string name = spline->GetName();
            m_mapProp[name] = std::move(spline);
        }
    }
    return true;
}

void CQelDTContainer::Destroy()
{
    // Destroys the splines, so pointers obtained from Find must not be used afterwards.
    m_mapProp.clear();
}

CQelDTProp* CQelDTContainer::Find(const char* name) const
{
    // The lookup builds a std::string from the name, which is undefined for null.
    if (!name)
        return nullptr;
    const auto it = m_mapProp.find(name);
    return it == m_mapProp.end() ? nullptr : it->second.get();
}
