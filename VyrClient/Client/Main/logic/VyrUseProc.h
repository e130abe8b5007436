// The one way the player uses an item or a skill: the world's and the
// vehicle's refusals, the item types used through a dialog or a request of
// their own, and otherwise the object's icon, which sends the use itself.
#pragma once
#include <cstdint>

class CQelSob;

// False when refused, and also when the icon's use request went out: its
// reply decides the rest. True when a dialog or request of its own took it.
bool Logic_UseProc(std::uint32_t serial, std::uint32_t rpBonusType, std::uint32_t targetSerial,
                   bool fromSkillTargetPick);
bool Logic_UseProcSub(std::uint32_t serial, std::uint32_t rpBonusType, std::uint32_t targetSerial,
                      bool fromSkillTargetPick);
// 0 refused, 1 an ordinary use, 2 handled here.
int Logic_UseProcSubForSpecialTypeItem(CQelSob* object);
// Uses the avatar's target skill with its point bonus, or opens the bonus choice.
bool Logic_UseProcRpBonusSkill(std::uint32_t skillSerial);
// The extension dialog's mode for an item bought with that kind of common point.
std::uint8_t Logic_ItemGetGUI_EXTEND_MODEByCommonPointType(std::uint8_t commonPointType);
