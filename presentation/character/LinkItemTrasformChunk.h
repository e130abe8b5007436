// The fit corrections of one item mesh name, one per character type.
#pragma once

#include "presentation/character/QelDefaultItemTable.h"

// Holds one transform per character type: the constructor fills a single slot and the others keep
// unit scale without turn or shift. The type indexes the array unchecked, so callers must test its
// range first.
struct sLINK_ITEM_TRASFORM {
    float SCL_X = 1.0f, SCL_Y = 1.0f, SCL_Z = 1.0f;
    float ROT_X = 0.0f, ROT_Y = 0.0f, ROT_Z = 0.0f;
    float POS_X = 0.0f, POS_Y = 0.0f, POS_Z = 0.0f;
};

class CLinkItemTrasformChunk
{
public:
    CLinkItemTrasformChunk(eRACE_GENDER_CLASS_TYPE type, const sLINK_ITEM_TRASFORM& transform)
    {
        m_aTransform[type] = transform;
    }
    sLINK_ITEM_TRASFORM& operator[](eRACE_GENDER_CLASS_TYPE type) { return m_aTransform[type]; }

private:
    sLINK_ITEM_TRASFORM m_aTransform[RACE_GENDER_CLASS_TYPE_COUNT];
};
