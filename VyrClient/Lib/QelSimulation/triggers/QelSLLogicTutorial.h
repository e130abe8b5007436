// The object rules that ask the running tutorial.
#pragma once

// True unless a running tutorial locks the keyboard input kind; a refusal is told to the player.
bool Logic_CanKeybaordInput_in_Tutorial(unsigned int kind);
bool Logic_CanMouseInput_in_Tutorial(unsigned int kind);
bool Logic_CanAttack_in_Tutorial(unsigned int kind);
// Raises the tutorial condition, only while a tutorial runs.
void Logic_SendTutorialCondition(unsigned int type, int value);
