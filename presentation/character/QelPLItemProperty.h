// CQelPLItemProperty: an item property: one model of the item sets; the set's version and data folder are shared by the
// class.
#pragma once

#include <string>

#include "engine/types/RwV3d.h"
#include "presentation/core/QelPLProperty.h"

class CQelPLItemProperty : public CQelPLProperty
{
public:
    static unsigned int m_strVer;
    static std::string m_strItemDataPath;

    // The script's SLOT_TYPE (how the item is worn), ATTACH_OFFSET and TRACE_ENABLE.
    int m_eSlotType = 0;
    RwV3d m_vAttachOffset{0.0f, 0.0f, 0.0f};
    int m_bTraceEnable = 0;
    // Whether the item has animations of its own.
    int m_bHaveAnimData = 0;
};
