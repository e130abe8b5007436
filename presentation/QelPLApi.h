// The presentation layer's start and stop, called by the application shell
// around the creation and destruction of its subsystems.
#pragma once

int API_PLInit();
int API_PLTerminate();
int API_PLEffectCreate();
