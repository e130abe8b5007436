// Hands the stages their GUI groups: the screens lie above the shell, so the
// start-up links them before the first stage is made.
#pragma once

void Vyr_LinkScreens();
void Vyr_UnLinkScreens();
