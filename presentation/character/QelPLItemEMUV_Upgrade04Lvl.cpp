// The fourth-grade glow's texture and steps.
#include "presentation/character/QelPLItemEMUV_Upgrade04Lvl.h"

// Hands the base class eight alternating on and off steps totalling 6.3 seconds, which Advance
// cycles through.
CQelPLItemEMUV_Upgrade04Lvl::CQelPLItemEMUV_Upgrade04Lvl()
    : CQelPLItemEMUVController("Armor_Grade_04",
                               {{1, 0.2f}, {0, 0.3f}, {1, 0.2f}, {0, 0.5f}, {1, 0.4f}, {0, 0.5f}, {1, 0.2f}, {0, 4.0f}})
{}
