// The sector schedule elements' steps.
#include "presentation/world/QelWSESector.h"

#include "presentation/world/terrain/PerformanceChecker.h"
#include "presentation/world/QelActiveWorldType.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/terrain/RpQelWorld.h"

// Seeks from the start of the file, since the steps of one field share the FILE* and may leave it
// anywhere; an offset of -1 reads from where the file stands.
int CQelWSESector::Scheduling()
{
    return PerformanceChecked("CQelWSESector", [this] {
        if (m_iOffset != -1)
            std::fseek(m_pFile, m_iOffset, SEEK_SET);
        Read();
        return 0;
    });
}

int CQelWSEMHD::Scheduling()
{
    // A sector whose link fails returns before its materials, loaded mark and mesh, so none of the
    // three happens.
    return PerformanceChecked("CQelWSEMHD", [this] {
        if (RpQelWorldSectorLinkCreate(m_pSector) == 0)
            return 0;
        m_pSector->MaterialContructor();
        m_pSector->m_bLoaded = 1;
        if (m_iOffset != -1)
            std::fseek(m_pFile, m_iOffset, SEEK_SET);
        Read();
        return 0;
    });
}

void CQelWSEMHD::Read()
{
    (void)m_pTexInfo;
    Info().SectorMeshLoadFromFile(m_pFile, m_pSector);
}

// Replaces the base step whole: no seek and no Read, so the file is left untouched.
int CQelWSEMHDIndoor::Scheduling()
{
    return PerformanceChecked("CQelWSEMHDIndoor", [this] {
        m_pSector->MaterialContructor();
        m_pSector->m_bLoaded = 1;
        return 0;
    });
}

void CQelWSEDoodads::Read()
{
    Info().SectorObjectLoadFromFile(m_pFile, m_pSector, AW_HEIGHTFIELD);
}

void CQelWSEDoodadsIndoor::Read()
{
    Info().SectorObjectLoadFromFile(m_pFile, m_pSector, AW_RWWORLD);
}
