// CQelInstanceEffect's own part of a sector record.
#include "presentation/effects/QelInstanceEffect.h"

#include "presentation/core/QelRecordReader.h"
#include "presentation/core/QelRecordWriter.h"

int CQelInstanceEffect::LoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    const float fDistance = in.F32();
    // Checked before the setter, so a short read leaves the old distance in place.
    if (!in.Ok())
        return 0;
    SetVisibleCullingDistance(fDistance);
    return 1;
}

int CQelInstanceEffect::SaveIntoFile(FILE* pFile)
{
    CQelRecordWriter(pFile).F32(GetVisibleCullingDistance());
    return 1;
}

long CQelInstanceEffect::SkipToFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    // Four bytes are the one float SaveIntoFile writes; the three methods must change together.
    in.Skip(4);
    return in.Result();
}
