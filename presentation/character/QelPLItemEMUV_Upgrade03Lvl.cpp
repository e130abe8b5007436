// The third-grade glow's texture and steps.
#include "presentation/character/QelPLItemEMUV_Upgrade03Lvl.h"

CQelPLItemEMUV_Upgrade03Lvl::CQelPLItemEMUV_Upgrade03Lvl()
    : CQelPLItemEMUVController("Armor_Grade_03", {{1, 0.5f}, {0, 4.0f}})
{}
