// CQelWorldField: the property file found by path (never by changing the
// working folder), read from the terrain pack or the world folder.
#include "presentation/world/terrain/QelWorldField.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/RwsDebugStream.h"
#include "port/basics/QelFile.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/world/terrain/QelWorldFieldInfo.h"
#include "presentation/core/QelWorldParam.h"

namespace {

// unique_ptr calls its deleter for a non-null pointer only, so fclose never gets null here. It
// ignores the close result, which is harmless for reading; the write path closes by hand instead.
struct FieldFileCloser {
    void operator()(FILE* pFile) const { std::fclose(pFile); }
};
using FieldFile = std::unique_ptr<FILE, FieldFileCloser>;

// Names longer than 35 characters are cut: the zero fill leaves the last of the 36 bytes as the
// terminator, which strncpy would not add by itself.
void fieldTexName(sCUR_FIELD_TEX_ENTRY& entry, const char* pName)
{
    std::memset(entry.strName, 0, sizeof entry.strName);
    std::strncpy(entry.strName, pName, sizeof entry.strName - 1);
    // Only the low byte of the world's repeat count is kept, so 260 would be stored as 4.
    entry.byUVRepeat = static_cast<unsigned char>(g_sQelWorldParam.WorldTexRepeat & 0xFF);
}

// Type 0 is the outdoor world, and every other value counts as indoor. The type is read on each
// call, so the world parameters have to be filled in before a record is made.
bool fieldIsOutdoor()
{
    return g_sQelWorldParam.WorldType == 0;
}

} // namespace

// A record still loaded is freed without being written; changes survive only through an earlier
// DeleteFieldIntoFile.
CQelWorldField::~CQelWorldField() = default;

int CQelWorldField::GetFieldTileNum()
{
    if (g_sQelWorldParam.WorldFieldSectorNum != 2 || g_sQelWorldParam.WorldSectorTileNum <= 0 ||
        g_sQelWorldParam.WorldSectorTileNum > 4096)
        return 0;
    // With 32 tiles to a sector side this gives 64 x 64 = 4096 tiles. The limit of 4096 per sector
    // keeps the product at 8192 x 8192 = 67108864, well inside an int.
    const int side = 2 * g_sQelWorldParam.WorldSectorTileNum;
    return side * side;
}

std::string CQelWorldField::GetPropFilePath(int iIndex)
{
    if (iIndex < 0 || iIndex >= g_sQelWorldParam.WorldTotalFieldNum)
        return {};
    // The folder name is left in the shared buffer on purpose: GetSectorFilePath reads it back
    // after this call.
    std::snprintf(g_sQelWorldParam.WorldChar64Buf, sizeof g_sQelWorldParam.WorldChar64Buf, "wfif%d", iIndex);
    char chFile[64] = {};
    std::snprintf(chFile, sizeof chFile, "wfpf%d", iIndex);
    std::string path = g_sQelWorldParam.WorldProjectFolderName;
    path += "\\fields\\";
    path += g_sQelWorldParam.WorldChar64Buf;
    path += "\\";
    path += chFile;
    // Index 3 gives "<world folder>\fields\wfif3\wfpf3". The path may have 511 characters at most,
    // leaving room for a terminator in 512 bytes; a longer one becomes empty, which callers treat
    // as no file.
    return path.size() < 512 ? path : std::string();
}

void CQelWorldField::ResetTexInfo()
{
    fieldTexName(m_sTexInfo.sBase, "QEL");
    for (sCUR_FIELD_TEX_ENTRY& layer : m_sTexInfo.sLayer)
        fieldTexName(layer, "not registered");
}

void CQelWorldField::Init(RwV3d& vOrigin)
{
    m_vOrigin = vOrigin;
    ResetTexInfo();
}

// The index is not used. An outdoor field needs a valid tile count and otherwise keeps its present
// record, while an indoor one may be made with 0 tiles. Success frees the former record, so
// pointers got earlier from GetProp go stale.
int CQelWorldField::CreateFieldInMemory(int)
{
    const int tiles = GetFieldTileNum();
    if (tiles == 0 && fieldIsOutdoor())
        return 0;
    m_pProp = std::make_unique<sQEL_FIELD_PROP>(sQEL_FIELD_PROP::Defaults(tiles, fieldIsOutdoor()));
    return 1;
}

std::string CQelWorldField::GetSectorFilePath(int iIndex)
{
    const std::string prop = GetPropFilePath(iIndex);
    if (prop.empty())
        return {};
    // Cuts "wfpf3" off after the last backslash and puts "wfif3" in its place. This works only
    // while the shared buffer still holds what GetPropFilePath wrote, so nothing may write to it
    // in between.
    return prop.substr(0, prop.rfind('\\') + 1) + g_sQelWorldParam.WorldChar64Buf;
}

// The caller owns the returned stream and has to fclose it. For a pack entry it is the pack file
// itself, placed at the entry's offset, so reading does not stop at the entry's end.
FILE* CQelWorldField::OpenSectorFile(int iIndex)
{
    const std::string path = GetSectorFilePath(iIndex);
    if (path.empty())
        return nullptr;
    CQelPLResoucePackManager* pPacks = CQelPLResoucePackManager::GetInstance();
    // The active flag alone decides the source: with the terrain pack on, an entry that is not
    // found gives null and the loose file is not tried.
    if ((pPacks->GetActiveTypeFlags() & CQelPLResoucePackManager::kActiveTerrain) == 0)
        return qel_fopen(path.c_str(), "rb");
    _SPackResFileData location;
    if (!pPacks->LoadTerrain(path.c_str(), &location))
        return nullptr;
    FieldFile file(std::fopen(location.strPath.c_str(), "rb"));
    if (file && std::fseek(file.get(), static_cast<long>(location.uiOffset), SEEK_SET) != 0)
        file.reset();
    return file.release();
}

// `out` is assigned only at the end, so a false return leaves it as it was. A tile count of 0 is
// refused here for indoor worlds too, unlike in CreateFieldInMemory.
bool CQelWorldField::ReadPropFile(int iIndex, sQEL_FIELD_PROP& out)
{
    const int tiles = GetFieldTileNum();
    const std::string path = GetPropFilePath(iIndex);
    if (tiles == 0 || path.empty()) {
        RWS_TRACE("CreateFieldFromFile "
                  << "file open failed. (" << path << ")");
        return false;
    }
    FieldFile file;
    CQelPLResoucePackManager* pPacks = CQelPLResoucePackManager::GetInstance();
    _SPackResFileData location;
    if ((pPacks->GetActiveTypeFlags() & CQelPLResoucePackManager::kActiveTerrain) != 0) {
        // Reads stay inside the entry: it must hold the whole file.
        if (pPacks->LoadTerrain(path.c_str(), &location) && location.uiSize >= GetPropFileSize(tiles)) {
            file.reset(std::fopen(location.strPath.c_str(), "rb"));
            if (file && std::fseek(file.get(), static_cast<long>(location.uiOffset), SEEK_SET) != 0)
                file.reset();
        }
    } else {
        file.reset(qel_fopen(path.c_str(), "rb"));
    }
    if (!file) {
        RWS_TRACE("CreateFieldFromFile "
                  << "file open failed. (" << path << ")");
        return false;
    }
    // The defaults have to be in place before loading, since LoadAll leaves sections it cannot
    // read untouched. A short file is traced but still counts as read.
    auto pProp = std::make_unique<sQEL_FIELD_PROP>(sQEL_FIELD_PROP::Defaults(tiles, fieldIsOutdoor()));
    CQelWorldFieldInfo::CreateInstance();
    if (!CQelWorldFieldInfo::GetInstance()->LoadAll(file.get(), pProp.get(), tiles))
        RWS_TRACE("CreateFieldFromFile "
                  << "short field property file, the rest at its defaults. (" << path << ")");
    out = std::move(*pProp);
    return true;
}

// Reads into a local record first, so a failed read keeps the one already loaded.
int CQelWorldField::CreateFieldFromFile(int iIndex)
{
    sQEL_FIELD_PROP prop;
    if (!ReadPropFile(iIndex, prop))
        return 0;
    m_pProp = std::make_unique<sQEL_FIELD_PROP>(std::move(prop));
    return 1;
}

// Drops the record without saving it and puts the texture names back to their defaults; the origin
// stays. The index is not used.
int CQelWorldField::DeleteFieldInMemory(int)
{
    ResetTexInfo();
    m_pProp.reset();
    return 1;
}

// Despite its name this writes the loaded record to the loose property file and keeps it in
// memory. A terrain pack is not written to.
int CQelWorldField::DeleteFieldIntoFile(int iIndex)
{
    const std::string path = GetPropFilePath(iIndex);
    const int tiles = GetFieldTileNum();
    // "wb" empties an existing file, so the path and the record are checked before opening.
    FieldFile file(path.empty() || !m_pProp ? nullptr : qel_fopen(path.c_str(), "wb"));
    if (!file) {
        RWS_TRACE("DeleteFieldIntoFile "
                  << "file open failed. (" << path << ")");
        return 0;
    }
    CQelWorldFieldInfo::CreateInstance();
    const int written = CQelWorldFieldInfo::GetInstance()->SaveAll(file.get(), m_pProp.get(), tiles);
    // Buffered bytes may reach the disk only at fclose, so its result counts towards success.
    // release() hands the stream over first, or the closer would close it a second time.
    return std::fclose(file.release()) == 0 ? written : 0;
}
