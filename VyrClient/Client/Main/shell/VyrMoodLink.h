// Links the music mood manager and the input action map into the simulation's
// session: made with every API_SLInit and API_SLReset, gone with API_SLReset and
// API_SLTerminate.
#pragma once

void Vyr_LinkMoodManager();
