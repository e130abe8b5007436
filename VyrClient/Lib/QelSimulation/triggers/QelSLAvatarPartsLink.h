// Links the avatar's parts that the layers above the objects own: the rank
// battle and tournament records and the trigger agencies. The simulation's
// start calls it; a test that makes an avatar alone may too.
#pragma once

void API_LinkSLAvatarParts();
