// The field work items: Begin walks the sector file once with the skip
// readers, noting where each block of each sector starts, and queues one
// sub-element per block; a field already loaded is not loaded again.
#include "presentation/world/QelWSEField.h"

#include "core/RwsDebugStream.h"
#include "presentation/world/terrain/PerformanceChecker.h"
#include "presentation/world/QelWSESector.h"
#include "presentation/world/terrain/QelWorldField.h"
#include "presentation/world/QelActiveWorldType.h"
#include "presentation/world/QelWorldFieldControl.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSectorInfo.h"

namespace {

CQelWorldSectorInfo& fieldInfo()
{
    return *CQelWorldSectorInfo::CreateInstance();
}

// Makes the element of one kind at `lAt` and returns where the block ends (-1 when it does not fit).
template <class Make, class Skip>
long fieldStep(std::vector<CScheduleElement*>& steps, long lAt, Make make, Skip skip)
{
    if (lAt < 0)
        return -1;
    steps.push_back(make(static_cast<int>(lAt)));
    return skip();
}

template <class Step>
long fieldBlock(std::vector<CScheduleElement*>& steps, CQelWorldSector* pSector, FILE* pFile, int iKey, long lAt,
                long (CQelWorldSectorInfo::*pfnSkip)(FILE*))
{
    return fieldStep(
        steps, lAt, [&](int iOffset) { return new Step(iKey, pSector, pFile, iOffset); },
        [&] { return (fieldInfo().*pfnSkip)(pFile); });
}

// Steps 3 to 15 of either layout: water to light objects.
long fieldCommonBlocks(std::vector<CScheduleElement*>& steps, CQelWorldSector* pSector, FILE* pFile, long lAt)
{
    using Info = CQelWorldSectorInfo;
    lAt = fieldBlock<CQelWSEWater>(steps, pSector, pFile, 3, lAt, &Info::SectorWaterSkipToFile);
    lAt = fieldBlock<CQelWSEShadow>(steps, pSector, pFile, 4, lAt, &Info::SectorShadowSkipToFile);
    lAt = fieldBlock<CQelWSEEffect>(steps, pSector, pFile, 5, lAt, &Info::SectorEffectSkipToFile);
    lAt = fieldBlock<CQelWSESE>(steps, pSector, pFile, 6, lAt, &Info::SectorSoundEffectSkipToFile);
    lAt = fieldBlock<CQelWSESectorCull>(steps, pSector, pFile, 7, lAt, &Info::SectorCullSkipToFile);
    lAt = fieldBlock<CQelWSETileTransparency>(steps, pSector, pFile, 8, lAt, &Info::SectorTileTransparencySkipToFile);
    lAt = fieldBlock<CQelWSEShoreLine>(steps, pSector, pFile, 9, lAt, &Info::SectorShoreLineSkipToFile);
    lAt = fieldBlock<CQelWSEDecal>(steps, pSector, pFile, 10, lAt, &Info::SectorDecalSkipToFile);
    lAt = fieldBlock<CQelWSEPlant>(steps, pSector, pFile, 11, lAt, &Info::SectorPlantSkipToFile);
    lAt = fieldBlock<CQelWSEWorldLight>(steps, pSector, pFile, 12, lAt, &Info::SectorWorldLightSkipToFile);
    lAt = fieldBlock<CQelWSEOccluder>(steps, pSector, pFile, 13, lAt, &Info::SectorOccluderSkipToFile);
    lAt = fieldBlock<CQelWSEHeatHazeObject>(steps, pSector, pFile, 14, lAt, &Info::SectorHeatHazeObjectSkipToFile);
    return fieldBlock<CQelWSELightObject>(steps, pSector, pFile, 15, lAt, &Info::SectorLightObjectSkipToFile);
}

} // namespace

CQelWSEFieldCreateBase::~CQelWSEFieldCreateBase()
{
    if (m_pFile != nullptr)
        std::fclose(m_pFile);
    m_pFile = nullptr;
    m_SubScheduler.ClearSchedule();
}

int CQelWSEFieldCreateBase::Begin()
{
    if (m_iFieldIdx == -1 || m_pFields == nullptr || m_pFields->IsFieldLoaded(m_iFieldIdx))
        return 0;
    CQelWorldField* pField = m_pFields->GetField(m_iFieldIdx);
    if (pField == nullptr)
        return 0;
    m_pFile = CQelWorldField::OpenSectorFile(m_iFieldIdx);
    if (m_pFile == nullptr) {
        RWS_ASSERT(false, "file open failed. (wfif" << m_iFieldIdx << ")");
        // As when the field manager loads a field at once: its properties still come, its sectors stay empty.
        // Departure [missing-sector-file-keeps-properties]: a queued field whose sector file is missing still reads
        // its property file, where the design queues nothing; the same field loaded at once has its properties, so
        // its look no longer hangs on which way it was loaded.
        m_SubScheduler.AddSchedule(new CQelWSEField(m_pFields, m_iFieldIdx));
        return 1;
    }
    const RwV3d& origin = pField->GetOrigin();
    const float x0 = static_cast<float>(static_cast<int>(origin.x));
    const float z0 = static_cast<float>(static_cast<int>(origin.z));
    const float size = static_cast<float>(g_sQelWorldParam.WorldSectorSize);
    const float extent = static_cast<float>(g_sQelWorldParam.WorldFieldSize);
    std::vector<SectorSteps> lists;
    bool bFits = size > 0.0f;
    for (float z = z0; bFits && z < z0 + extent; z += size)
        for (float x = x0; bFits && x < x0 + extent; x += size) {
            lists.emplace_back();
            CQelWorldSector* pSector = m_pFields->GetSector(m_pFields->GetSectorIdx(RwV3d{x, 0.0f, z}));
            // A record that does not fit ends the walk: no later block has a known offset.
            bFits = pSector != nullptr && MakeSectorSteps(pSector, lists.back());
            // Departure [damaged-sector-file-named]: a record that does not fit is said, naming the file,
            // where its sector and the ones after it would stay empty in silence.
            RWS_WARNING(bFits || pSector == nullptr,
                        "sector file " << CQelWorldField::GetSectorFilePath(m_iFieldIdx) << ": sector "
                                       << lists.size() << " of the field is damaged or cut short; it and the "
                                       << "sectors after it stay empty");
        }
    QueueSteps(lists);
    return 1;
}

int CQelWSEFieldCreateBase::End()
{
    if (m_pFile != nullptr)
        std::fclose(m_pFile);
    m_pFile = nullptr;
    return 1;
}

float CQelWSEFieldCreateBase::GetUsedTime() const
{
    if (GetScheduleStep() != SCHEDULE_STEP_SCHEDULING)
        return CScheduleElement::GetUsedTime();
    CScheduleElement* pFront = const_cast<CScheduler&>(m_SubScheduler).GetFirstScedule();
    return pFront != nullptr ? pFront->GetUsedTime() : 0.0f;
}

bool CQelWSEFieldCreate::MakeSectorSteps(CQelWorldSector* pSector, SectorSteps& steps)
{
    using Info = CQelWorldSectorInfo;
    const sCUR_FIELD_TEX_INFO* pTexInfo = &m_pFields->GetField(m_iFieldIdx)->GetTexInfo();
    long at = std::ftell(m_pFile);
    at = fieldStep(
        steps, at, [&](int iOffset) { return new CQelWSEMHD(pSector, m_pFile, iOffset, pTexInfo); },
        [&] { return fieldInfo().SectorMeshSkipToFile(m_pFile); });
    at = fieldStep(
        steps, at, [&](int iOffset) { return new CQelWSEDoodads(pSector, m_pFile, iOffset); },
        [&] { return fieldInfo().SectorObjectSkipToFile(m_pFile, AW_HEIGHTFIELD); });
    at = fieldCommonBlocks(steps, pSector, m_pFile, at);
    at = fieldBlock<CQelWSEDojo>(steps, pSector, m_pFile, 16, at, &Info::SectorDojoSkipToFile);
    return at >= 0;
}

bool CQelWSEFieldCreateIndoor::MakeSectorSteps(CQelWorldSector* pSector, SectorSteps& steps)
{
    using Info = CQelWorldSectorInfo;
    long at = std::ftell(m_pFile);
    // An indoor record begins with its objects: the preparation and the objects share the offset.
    at = fieldStep(
        steps, at, [&](int iOffset) { return new CQelWSEMHDIndoor(pSector, m_pFile, iOffset); }, [at] { return at; });
    at = fieldStep(
        steps, at, [&](int iOffset) { return new CQelWSEDoodadsIndoor(pSector, m_pFile, iOffset); },
        [&] { return fieldInfo().SectorObjectSkipToFile(m_pFile, AW_RWWORLD); });
    at = fieldCommonBlocks(steps, pSector, m_pFile, at);
    at = fieldBlock<CQelWSEDecalVolume>(steps, pSector, m_pFile, 16, at, &Info::SectorDecalVolumeSkipToFile);
    at = fieldBlock<CQelWSEGameProperty>(steps, pSector, m_pFile, 17, at, &Info::SectorGamePropertySkipToFile);
    at = fieldBlock<CQelWSEDojo>(steps, pSector, m_pFile, 18, at, &Info::SectorDojoSkipToFile);
    return at >= 0;
}

namespace {

// The i-th step of every sector, for i from `first` on.
void fieldQueueByKind(CScheduler& queue, std::vector<std::vector<CScheduleElement*>>& lists, std::size_t first)
{
    std::size_t longest = 0;
    for (const auto& steps : lists)
        longest = steps.size() > longest ? steps.size() : longest;
    for (std::size_t i = first; i < longest; ++i)
        for (auto& steps : lists)
            if (i < steps.size())
                queue.AddSchedule(steps[i]);
}

} // namespace

void CQelWSEFieldCreate::QueueSteps(std::vector<SectorSteps>& lists)
{
    // The field's meshes first, then its properties, then each further kind for all sectors.
    for (auto& steps : lists)
        if (!steps.empty())
            m_SubScheduler.AddSchedule(steps[0]);
    m_SubScheduler.AddSchedule(new CQelWSEField(m_pFields, m_iFieldIdx));
    fieldQueueByKind(m_SubScheduler, lists, 1);
}

void CQelWSEFieldCreateIndoor::QueueSteps(std::vector<SectorSteps>& lists)
{
    fieldQueueByKind(m_SubScheduler, lists, 0);
}

int CQelWSEFieldCreateBase::Scheduling()
{
    return PerformanceChecked("CQelWSEFieldCreate", [this] { return m_SubScheduler.SchedulingProcess(); });
}

int CQelWSEField::Scheduling()
{
    return PerformanceChecked("CQelWSEField", [this] {
        CQelWorldField* pField = m_pFields != nullptr ? m_pFields->GetField(m_iFieldIdx) : nullptr;
        if (pField != nullptr && !pField->CreateFieldFromFile(m_iFieldIdx))
            pField->CreateFieldInMemory(m_iFieldIdx);
        return 0;
    });
}

int CQelWSEFieldDelete::Scheduling()
{
    return PerformanceChecked("CQelWSEFieldDelete", [this] {
        m_pFields->DeleteFieldInMemory(m_iFieldIdx, 1);
        return 0;
    });
}
