// The block grid of an indoor world: one environment record and one block
// record per square block, answered by position, announced when the avatar
// enters another block, and stored together in the block property file "wfp".
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/types/RwBBox.h"
#include "presentation/core/QelFieldProp.h"

// The field window's direction of its last move: 0 to 7 a neighbour, 8 built, 9 being rebuilt.
enum eQEL_WORLD_DIR : int {
    eQEL_WORLD_DIR_NONE = -1,
    eQEL_WORLD_DIR_BUILT = 8,
    eQEL_WORLD_DIR_REBUILD = 9,
};

enum eQEL_BLOCK_PROPID : int {
    eBLOCK_PROP_TILEATTR = 0,
};

struct sQEL_BLOCK_PROP {
    static constexpr float kSmallest = 1.17549435e-38f;
    static constexpr float kLargest = 3.40282347e+38f;

    std::uint32_t TileAttr = 0;
    // Empty until the editing tools fill it.
    RwBBox BBox{{kSmallest, kSmallest, kSmallest}, {kLargest, kLargest, kLargest}};
};

class CQelWorldBlockMananger
{
public:
    // The bytes of one block in the block property file.
    static constexpr long kRecordBytes = 433;
    static constexpr const char* kFileName = "wfp";

    virtual ~CQelWorldBlockMananger() = default;

    virtual void Init(int iWorldSize, int iBlockSize);
    virtual void Free();
    virtual bool LoadProperty();
    virtual bool SaveProperty();
    virtual bool SaveProperty(unsigned int uiIndex);
    virtual void Update(float fElapsed, RwV3d& vPos, eQEL_WORLD_DIR eDir);
    virtual void UpdateAnotherBlock(float fElapsed, RwV3d& vPos, eQEL_WORLD_DIR eDir);
    virtual bool IsBlockValid(RwV3d& vPos);
    virtual bool IsBlockValid(int iIndex);
    virtual int GetBlockIdx(RwV3d& vPos);
    virtual void SetAnotherBlock(float fSeconds) { m_fAnotherBlockTime = fSeconds; }
    virtual bool GetAFieldProp(RwV3d& vPos, sQEL_FIELD_PROP& out);
    virtual bool SetAFieldProp(RwV3d& vPos, sQEL_FIELD_PROP& in, eQEL_FIELD_PROPID eId);
    virtual bool GetABlockProp(RwV3d& vPos, sQEL_BLOCK_PROP& out);
    virtual bool SetABlockProp(RwV3d& vPos, sQEL_BLOCK_PROP& in, eQEL_BLOCK_PROPID eId);
    virtual bool GenBlockBBox(int iIndex);

    // Reads the records of a block property file from its position; returns the blocks read whole.
    int ReadRecords(FILE* pFile, long lLimit);
    int WriteRecord(FILE* pFile, int iIndex) const;
    int GetBlockCount() const { return m_BlockNum * m_BlockNum; }
    float GetAnotherBlockTime() const { return m_fAnotherBlockTime; }
    // "<world folder>\wfp", or empty when it does not fit the 512-byte path buffer.
    static std::string GetFilePath();

    std::int32_t m_BlockSize = 0;
    std::int32_t m_BlockNum = 0;
    std::int32_t m_DatumBlockIdx = -1;
    std::int32_t m_CurBlockIdx = -1;
    std::int32_t m_CurMapNameNum = -1;
    float m_fAnotherBlockTime = sQEL_BLOCK_PROP::kSmallest;
    std::unique_ptr<sQEL_FIELD_PROP[]> m_pFieldProp;
    std::unique_ptr<sQEL_BLOCK_PROP[]> m_pBlockProp;

private:
    void AnnounceDelayed(RwV3d& vPos);
};
