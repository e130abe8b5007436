// One particle recipe of the 2-D particle script: the settings of its particle,
// emitter, gravity, colour and path sections.
#pragma once

#include <cstdint>
#include <string>

#include "gui/core/CValueItem.h"

namespace gui {
class CParticleItem
{
public:
    enum eItemType : uint8_t {
        ITEM_PARTICLE = 0,
        ITEM_EMITTER = 1,
        ITEM_GRAVITY = 2,
        ITEM_COLOR = 3,
        ITEM_PATH = 4,
        ITEM_NONE = 255,
    };
    static constexpr int kItemCount = 5;

    CParticleItem();

    int AddValue(eItemType kind, const std::string& key, const std::string& value);
    CValueItem* GetValueItem(eItemType kind);
    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }

private:
    std::string m_strName;
    CValueItem m_Items[kItemCount];
};
} // namespace gui
