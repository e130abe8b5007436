// The five value items of a particle recipe.
#include "gui/widgets/CParticleItem.h"

namespace gui {
CParticleItem::CParticleItem()
{
    m_Items[ITEM_EMITTER].SetName("point", "emitter");
}

int CParticleItem::AddValue(eItemType kind, const std::string& key, const std::string& value)
{
    CValueItem* item = GetValueItem(kind);
    return item ? item->AddValue(key, value) : 0;
}

CValueItem* CParticleItem::GetValueItem(eItemType kind)
{
    return kind < kItemCount ? &m_Items[kind] : nullptr;
}
} // namespace gui
