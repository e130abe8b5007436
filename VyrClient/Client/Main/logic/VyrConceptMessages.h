// The alarms that tell the player why an action waits: the dialog mode in the
// way, or the world concept that refuses it.
#pragma once
#include <string>

// Shows the alarm of a dialog mode (0 to 7); any other mode only asserts.
void Logic_DialogModeMessage(int eMode);
// The refusal key of the active world concept of a grade; empty when none is active or known.
std::string Logic_GetWarnningWorldConceptActionMessageIndex(unsigned int uiGrade);
// Shows that key as an alarm, when there is one.
void Logic_WarnningWorldConceptActionMessage(unsigned int uiGrade);
