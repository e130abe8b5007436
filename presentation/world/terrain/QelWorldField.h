// One cell of the field table: its origin, the default texture entries its
// sectors start from and, while it is loaded, its property record.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "engine/types/RwV3d.h"
#include "presentation/core/QelFieldProp.h"

struct sCUR_FIELD_TEX_ENTRY {
    char strName[36] = {};
    unsigned char byUVRepeat = 0;
};

struct sCUR_FIELD_TEX_INFO {
    sCUR_FIELD_TEX_ENTRY sBase;
    sCUR_FIELD_TEX_ENTRY sLayer[5];
};

class CQelWorldField
{
public:
    static constexpr long kSectionBytes = 64 + 12 + 62 + 100 + 28 + 4 + 90 + 25 + 4 + 20 + 20;

    virtual ~CQelWorldField();

    void Init(RwV3d& vOrigin);
    int CreateFieldInMemory(int iIndex);
    int CreateFieldFromFile(int iIndex);
    int DeleteFieldInMemory(int iIndex);
    int DeleteFieldIntoFile(int iIndex);

    const RwV3d& GetOrigin() const { return m_vOrigin; }
    const sCUR_FIELD_TEX_INFO& GetTexInfo() const { return m_sTexInfo; }
    sQEL_FIELD_PROP* GetProp() const { return m_pProp.get(); }

    // The tiles of a field, or 0 when the world's fields are not the 2 x 2 sectors the arrays are made for.
    static int GetFieldTileNum();
    // Bytes of a whole property file for `iTiles` tiles.
    static long GetPropFileSize(int iTiles) { return kSectionBytes + 5L * iTiles; }
    // "<world folder>/fields/wfif<N>/wfpf<N>", or empty for a negative or out-of-range index.
    static std::string GetPropFilePath(int iIndex);
    // "<world folder>/fields/wfif<N>/wfif<N>": the field's four sector records.
    static std::string GetSectorFilePath(int iIndex);
    // The sector file open for reading at its first record (pack entry or loose file), or null.
    static FILE* OpenSectorFile(int iIndex);
    // Reads the field's property file (pack entry or loose file) into `out`; false when there is none.
    static bool ReadPropFile(int iIndex, sQEL_FIELD_PROP& out);

private:
    void ResetTexInfo();

    RwV3d m_vOrigin{0.0f, 0.0f, 0.0f};
    sCUR_FIELD_TEX_INFO m_sTexInfo;
    std::unique_ptr<sQEL_FIELD_PROP> m_pProp;
};
