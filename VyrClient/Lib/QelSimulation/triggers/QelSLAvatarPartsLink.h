// Links the avatar's parts that the layers above the objects own: the rank
// battle and tournament records and the trigger agencies. The simulation's
// start calls it; a test that makes an avatar alone may too.
#pragma once

class CVyrTSCQAgency;
class CVyrTSCTAgency;

void API_LinkSLAvatarParts();

// The avatar's quest agency; null without an avatar or while the client
// trigger system is not created.
CVyrTSCQAgency* API_GetQuestAgency();
// The avatar's player-trigger agency, on the same terms.
CVyrTSCTAgency* API_GetTriggerAgency();
