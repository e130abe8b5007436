// Links the action layer's factories into the objects below it: the
// character layers, the projectile behaviours and the states' teardown flag.
// The simulation's start calls it; a test that makes actors alone may too.
#pragma once

void API_LinkSLActions();
