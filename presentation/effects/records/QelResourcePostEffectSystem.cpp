/*
 * Loads and clears a full-screen effect's record. Load reads the fields in stored order, an
 * optional block only when its m_uiDataFlags bit is set, so a changed order misaligns every later
 * read; failure shows in in.Ok().
 */
#include "presentation/effects/records/QelResourcePostEffectSystem.h"

void CQelResourcePostEffectSystem::Destroy()
{
    m_EmitterPrtMultiCol.list.clear();
    CQelResourceComponentSystem::Destroy();
}

int CQelResourcePostEffectSystem::Load(CQelRecordReader& in)
{
    CQelResourceComponentSystem::Load(in);
    Load(in, m_strTextureName);
    QelReadBlock(in, m_EmitterStandard);
    if (m_uiDataFlags & kQelEffectFlagColor)
        QelReadBlock(in, m_EmitterPrtCol);
    if (m_uiDataFlags & kQelEffectFlagMultiColor) {
        for (std::uint32_t& setting : m_uiMultiColorSetting)
            setting = in.U32();
        QelReadList(in, m_EmitterPrtMultiCol.list);
    }
    return in.Ok() ? 1 : 0;
}
