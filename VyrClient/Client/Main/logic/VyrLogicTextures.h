// The textures the dialogs draw by file name, each kind from its own folder,
// and the named surfaces of classes, NPC jobs, point-bonus types and battle
// attributes.
#pragma once
#include "gui/core/CSurface.h"

#include <cstdint>

namespace gui {
class CPanel;
class CTexture;
} // namespace gui

enum eTEXTURETYPE : int {
    TEXTTYPE_ICON = 1,
    TEXTTYPE_ILLUST = 2,
    TEXTTYPE_FOLDER = 3,
    TEXTTYPE_LANDMARK = 4,
    TEXTTYPE_WARFOG = 5,
    TEXTTYPE_EMBLEM = 6,
    TEXTTYPE_JXQ_CARD = 7,
};

// A missing icon gives the default icon; a missing file of any other kind null.
gui::CTexture* Logic_CreateTexture(const char* fileName, eTEXTURETYPE kind = TEXTTYPE_ICON,
                                   const char* folder = nullptr);
void Logic_DeleteTexture(gui::CTexture* texture);

// A player class's icon (0-20), an NPC job's (0-62 but 35; 200 is the gamble
// merchant), each with its outline when asked; an unknown one is the empty
// surface. The surfaces are copies.
gui::CSurface Logic_GetPCClassIconSurface(std::uint8_t classId, bool outline);
gui::CSurface Logic_GetNPCClassIconSurface(std::uint8_t job, bool outline);
// A skill's point-bonus type mark.
gui::CSurface Logic_GetSmallRPTypeMark(int type);
// A battle attribute's icon (0-5), the small one unless `large`.
gui::CSurface Logic_GetBattleAttributeIconSurface(std::uint8_t attribute, bool large);
// The panel shows that icon alone.
void Logic_SetBattleAttributeMark(gui::CPanel* panel, std::uint8_t attribute, bool large);
