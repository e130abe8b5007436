// CQelWorldBlockMananger: the block file is found by path (never by changing
// the working folder) and read record by record, so a short file leaves the
// blocks it does not hold at their defaults.
#include "presentation/world/terrain/QelWorldBlockMananger.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/RwsDebugStream.h"
#include "engine/RpCollisionQuery.h"
#include "engine/RpWorld.h"
#include "port/basics/QelFile.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/world/terrain/QelWorldFieldInfo.h"
#include "presentation/core/QelWorldParam.h"
#include "shared/maths/QelMath.h"

namespace {

// Departure [block-grid-cap]: more blocks than this is a header that no indoor
// world has; the grid stays empty (with an assertion) instead of allocating
// whatever the header asks.
constexpr long long kMaxBlocks = 65536;

// Closes the file on every early return. The save methods release the pointer first, because they
// need the result of fclose.
struct BlockFileCloser {
    void operator()(FILE* pFile) const { std::fclose(pFile); }
};
using BlockFile = std::unique_ptr<FILE, BlockFileCloser>;

sQEL_FIELD_PROP blockDefaultProp()
{
    return sQEL_FIELD_PROP::Defaults(0, false);
}

} // namespace

// Gives an empty string when the whole path reaches 512 characters; the load and save methods
// treat that as a file that cannot be opened.
std::string CQelWorldBlockMananger::GetFilePath()
{
    std::string path = g_sQelWorldParam.WorldProjectFolderName;
    path += "\\";
    path += kFileName;
    return path.size() < 512 ? path : std::string();
}

void CQelWorldBlockMananger::Init(int iWorldSize, int iBlockSize)
{
    m_BlockSize = iBlockSize;
    // Blocks per side, with any remainder dropped: 1000 / 300 gives 3. A size of zero or less
    // gives an empty grid instead of a division by zero.
    m_BlockNum = iBlockSize > 0 && iWorldSize > 0 ? iWorldSize / iBlockSize : 0;
    // Multiplied as long long so that a huge side cannot overflow int before it is compared: 256
    // per side is exactly the limit and stays, 257 gives 66049 and is refused.
    if (static_cast<long long>(m_BlockNum) * m_BlockNum > kMaxBlocks) {
        RWS_ASSERT(false, "too many blocks (" << m_BlockNum << " per side)");
        m_BlockNum = 0;
    }
    const auto count = static_cast<std::size_t>(GetBlockCount());
    // An empty grid still gets an array of length 0, so the pointer is not null and the index
    // range is what rejects lookups.
    m_pFieldProp = std::make_unique<sQEL_FIELD_PROP[]>(count);
    for (std::size_t i = 0; i < count; ++i)
        m_pFieldProp[i] = blockDefaultProp();
    m_pBlockProp = std::make_unique<sQEL_BLOCK_PROP[]>(count);
}

void CQelWorldBlockMananger::Free()
{
    // m_BlockNum keeps its value, so after this the null test in IsBlockValid is what turns
    // lookups away.
    m_pBlockProp.reset();
    m_pFieldProp.reset();
}

bool CQelWorldBlockMananger::IsBlockValid(RwV3d& vPos)
{
    const float lo = static_cast<float>(g_sQelWorldParam.WorldValueMin);
    const float hi = static_cast<float>(g_sQelWorldParam.WorldValueMax);
    // Both edges count as inside and the height is not looked at.
    return vPos.x >= lo && vPos.x <= hi && vPos.z >= lo && vPos.z <= hi;
}

bool CQelWorldBlockMananger::IsBlockValid(int iIndex)
{
    return iIndex >= 0 && iIndex < GetBlockCount() && m_pFieldProp != nullptr;
}

int CQelWorldBlockMananger::GetBlockIdx(RwV3d& vPos)
{
    if (!IsBlockValid(vPos) || m_BlockSize <= 0)
        return -1;
    const int index = CQelMath::GetSafeIdx3D(vPos, g_sQelWorldParam.WorldSizeHalf, m_BlockSize, m_BlockNum);
    // The index is checked again, since a position on the far edge passes the first test and the
    // grid may be smaller than the world's limits suggest. -1 is the answer for no block.
    return IsBlockValid(index) ? index : -1;
}

bool CQelWorldBlockMananger::GetAFieldProp(RwV3d& vPos, sQEL_FIELD_PROP& out)
{
    const int index = GetBlockIdx(vPos);
    if (index == -1)
        return false;
    // out is written only on success. AnnounceDelayed and UpdateAnotherBlock rely on this: they
    // pass in defaults and keep them when the position has no block.
    out = m_pFieldProp[index];
    return true;
}

bool CQelWorldBlockMananger::GetABlockProp(RwV3d& vPos, sQEL_BLOCK_PROP& out)
{
    const int index = GetBlockIdx(vPos);
    if (index == -1)
        return false;
    out = m_pBlockProp[index];
    return true;
}

bool CQelWorldBlockMananger::SetAFieldProp(RwV3d& vPos, sQEL_FIELD_PROP& in, eQEL_FIELD_PROPID eId)
{
    const int index = GetBlockIdx(vPos);
    if (index == -1)
        return false;
    // Copies just the group eId names, then rewrites this one record in the file. The returned
    // true speaks for the grid in memory, not for the file.
    QelFieldPropCopyGroup(m_pFieldProp[index], in, eId);
    SaveProperty(static_cast<unsigned int>(index));
    SetAnotherBlock(0.001f);
    return true;
}

bool CQelWorldBlockMananger::SetABlockProp(RwV3d& vPos, sQEL_BLOCK_PROP& in, eQEL_BLOCK_PROPID eId)
{
    const int index = GetBlockIdx(vPos);
    if (index == -1)
        return false;
    // The tile attribute is the one member that can be set here; another id leaves the block as it
    // was, though its record is still saved.
    if (eId == eBLOCK_PROP_TILEATTR)
        m_pBlockProp[index].TileAttr = in.TileAttr;
    SaveProperty(static_cast<unsigned int>(index));
    SetAnotherBlock(0.001f);
    return true;
}

void CQelWorldBlockMananger::Update(float fElapsed, RwV3d& vPos, eQEL_WORLD_DIR eDir)
{
    UpdateAnotherBlock(fElapsed, vPos, eDir);
}

void CQelWorldBlockMananger::AnnounceDelayed(RwV3d& vPos)
{
    sQEL_FIELD_PROP prop = blockDefaultProp();
    GetAFieldProp(vPos, prop);
    // A block without a name clears the memory and raises no name event. Codes 7, 7 announce once,
    // while 7, -1, 7 announce twice, because the gap makes the second 7 new again.
    if (const int code = prop.GetMapNameCode(); code == -1) {
        m_CurMapNameNum = -1;
    } else {
        if (m_CurMapNameNum == -1 || m_CurMapNameNum != code) {
            m_CurMapNameNum = code;
            CQelPLEventGenerator::OnMapNameChange(&m_CurMapNameNum);
        }
    }
    // Raised whether or not the name changed, with default properties if the position is off the
    // grid.
    CQelPLEventGenerator::IsAnotherBlockChanged(&prop);
}

void CQelWorldBlockMananger::UpdateAnotherBlock(float fElapsed, RwV3d& vPos, eQEL_WORLD_DIR eDir)
{
    if (m_fAnotherBlockTime > 0.0f) {
        m_fAnotherBlockTime -= fElapsed;
        // The step that runs the timer out announces for the position held now, not the one that
        // started the timer, and leaves the block comparison to the next call.
        if (m_fAnotherBlockTime < 0.0f) {
            AnnounceDelayed(vPos);
            return;
        }
    }
    const int index = GetBlockIdx(vPos);
    // Off the grid both stored indices stay, so coming back into the same block counts as no
    // change.
    if (index == -1)
        return;
    m_CurBlockIdx = index;
    if (index == m_DatumBlockIdx)
        return;
    m_DatumBlockIdx = index;
    // A rebuild or a call without direction asks for a delay that is nearly nothing; moving into
    // another block asks for 5.
    SetAnotherBlock(eDir == eQEL_WORLD_DIR_REBUILD || eDir == eQEL_WORLD_DIR_NONE ? 0.0001f : 5.0f);
    sQEL_FIELD_PROP prop = blockDefaultProp();
    GetAFieldProp(vPos, prop);
    // Sent at once on entering a block, ahead of the delayed event from AnnounceDelayed.
    CQelPLEventGenerator::IsAnotherBlockChangedWithoutDelay(&prop);
}

int CQelWorldBlockMananger::ReadRecords(FILE* pFile, long lLimit)
{
    if (pFile == nullptr || m_pFieldProp == nullptr)
        return 0;
    CQelWorldFieldInfo::CreateInstance();
    CQelWorldFieldInfo& sections = *CQelWorldFieldInfo::GetInstance();
    const int count = GetBlockCount();
    // A limit holds whole records only: room for two and a half reads two. A negative limit means
    // none was given, and the grid's size decides.
    const long records = lLimit >= 0 ? lLimit / kRecordBytes : count;
    int whole = 0;
    for (int i = 0; i < count && i < records; ++i) {
        // A record is its field sections followed by four attribute bytes. The order must match
        // WriteRecord, or each later record would be read from the wrong place.
        if (!sections.LoadAll(pFile, &m_pFieldProp[i], 0))
            break;
        std::uint8_t attr[4] = {};
        if (std::fread(attr, 1, 4, pFile) != 4)
            break;
        // The lowest byte comes first whatever the machine: 01 02 00 00 gives 513. The bytes are
        // widened before the shift, as a set top bit moved up 24 places would not fit an int.
        m_pBlockProp[i].TileAttr = static_cast<std::uint32_t>(attr[0]) | static_cast<std::uint32_t>(attr[1]) << 8 |
                                   static_cast<std::uint32_t>(attr[2]) << 16 |
                                   static_cast<std::uint32_t>(attr[3]) << 24;
        ++whole;
    }
    return whole;
}

int CQelWorldBlockMananger::WriteRecord(FILE* pFile, int iIndex) const
{
    if (pFile == nullptr || iIndex < 0 || iIndex >= GetBlockCount() || m_pFieldProp == nullptr)
        return 0;
    CQelWorldFieldInfo::CreateInstance();
    if (!CQelWorldFieldInfo::GetInstance()->SaveAll(pFile, &m_pFieldProp[iIndex], 0))
        return 0;
    const std::uint32_t v = m_pBlockProp[iIndex].TileAttr;
    // The reverse of the assembly in ReadRecords: 513 is written as 01 02 00 00.
    const std::uint8_t attr[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                  static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    return std::fwrite(attr, 1, 4, pFile) == 4 ? 1 : 0;
}

bool CQelWorldBlockMananger::LoadProperty()
{
    const std::string path = GetFilePath();
    BlockFile file;
    long limit = -1;
    CQelPLResoucePackManager* pPacks = CQelPLResoucePackManager::GetInstance();
    // With the terrain pack active the loose file is not tried: an entry missing from the pack
    // makes the load fail.
    if (!path.empty() && (pPacks->GetActiveTypeFlags() & CQelPLResoucePackManager::kActiveTerrain) != 0) {
        _SPackResFileData location;
        if (pPacks->LoadTerrain(path.c_str(), &location)) {
            file.reset(qel_fopen(location.strPath.c_str(), "rb"));
            // A failed seek drops the file, so records are never read from the wrong offset, and
            // the failure is handled as one to open.
            if (file && std::fseek(file.get(), static_cast<long>(location.uiOffset), SEEK_SET) != 0)
                file.reset();
            // Reads stay inside the entry.
            limit = static_cast<long>(location.uiSize);
        }
    } else if (!path.empty()) {
        file.reset(qel_fopen(path.c_str(), "rb"));
    }
    if (!file) {
        RWS_TRACE("file open failed. (" << kFileName << ")");
        return false;
    }
    // A short file still counts as loaded: the number of whole records is not passed on.
    ReadRecords(file.get(), limit);
    return true;
}

bool CQelWorldBlockMananger::SaveProperty()
{
    const std::string path = GetFilePath();
    // Opening with "wb" empties the file at once, so the whole grid has to be written again.
    BlockFile file(path.empty() ? nullptr : qel_fopen(path.c_str(), "wb"));
    if (!file) {
        RWS_TRACE("file open failed. (" << kFileName << ")");
        return false;
    }
    bool ok = true;
    // The write stands before && ok, so the remaining records are still written after one has
    // failed, and a single failure is enough to make the result false.
    for (int i = 0; i < GetBlockCount(); ++i)
        ok = WriteRecord(file.get(), i) != 0 && ok;
    // Buffered data may fail to reach the disk only at the close, so its result counts too.
    // release() keeps the deleter from closing the file a second time.
    return std::fclose(file.release()) == 0 && ok;
}

bool CQelWorldBlockMananger::SaveProperty(unsigned int uiIndex)
{
    const std::string path = GetFilePath();
    // "rb+" keeps the other records in place, but needs a file that already exists.
    BlockFile file(path.empty() ? nullptr : qel_fopen(path.c_str(), "rb+"));
    if (!file) {
        RWS_TRACE("file open failed. (" << kFileName << ")");
        return false;
    }
    // Checked before the seek, since writing past the last block would lengthen the file. The
    // offset works because records all take kRecordBytes.
    if (uiIndex >= static_cast<unsigned int>(GetBlockCount()) ||
        std::fseek(file.get(), static_cast<long>(uiIndex) * kRecordBytes, SEEK_SET) != 0)
        return false;
    const bool ok = WriteRecord(file.get(), static_cast<int>(uiIndex)) != 0;
    return std::fclose(file.release()) == 0 && ok;
}

namespace {

// Called for each triangle found, it widens the box in y to take in the three corners. Returning
// the triangle tells RenderWare to go on; null would end the search.
RpCollisionTriangle* QelBlockBBoxGetY(RpIntersection*, RpWorldSector*, RpCollisionTriangle* pTriangle, float,
                                      void* pData)
{
    auto* pBox = static_cast<RwBBox*>(pData);
    for (const RwV3d* pVertex : pTriangle->vertices) {
        pBox->inf.y = std::min(pBox->inf.y, pVertex->y);
        pBox->sup.y = std::max(pBox->sup.y, pVertex->y);
    }
    return pTriangle;
}

} // namespace

bool CQelWorldBlockMananger::GenBlockBBox(int iIndex)
{
    RpWorld* pWorld = CQelPLGlobal::m_pRpWorld;
    const int perSide = g_sQelWorldParam.WorldBlockNum;
    if (pWorld == nullptr || perSide <= 0 || !IsBlockValid(iIndex))
        return false;
    const float size = static_cast<float>(g_sQelWorldParam.WorldBlockSize);
    const float half = static_cast<float>(g_sQelWorldParam.WorldSizeHalf);
    RwBBox& box = m_pBlockProp[iIndex].BBox;
    // Indices run along x first. With 4 blocks per side, size 100 and half 200, index 6 is column
    // 2, row 1: x from 0 to 100, z from -100 to 0.
    box.inf.x = static_cast<float>(iIndex % perSide) * size - half;
    box.sup.x = box.inf.x + size;
    box.inf.z = static_cast<float>(iIndex / perSide) * size - half;
    box.sup.z = box.inf.z + size;
    // The search covers the full height of the world, so no triangle over or under the block's
    // square is missed.
    box.inf.y = pWorld->boundingBox.inf.y;
    box.sup.y = pWorld->boundingBox.sup.y;
    RpIntersection query;
    query.type = rpINTERSECTBOX;
    // The query takes its copy of the box before the heights are turned into start values below;
    // the other way round it would search an inverted box.
    query.t.box = box;
    // Starting from the opposite extremes lets the first vertex replace both heights. If no
    // triangle is reported, these two values remain.
    box.inf.y = sQEL_BLOCK_PROP::kLargest;
    box.sup.y = sQEL_BLOCK_PROP::kSmallest;
    return RpCollisionWorldForAllIntersections(pWorld, &query, QelBlockBBoxGetY, &box) != nullptr;
}
