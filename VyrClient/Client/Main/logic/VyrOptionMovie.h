// The switch into and out of a full-screen movie (logo, opening): the sound is
// muted, input and drawing stop while it plays. The screen side (cursor, post
// effects, the application's rendering) lies above the logic and is linked in.
#pragma once

void Logic_SetOptionMoviePlay();
void Logic_SetOptionMovieStop();

// The screen side of the switch: called with true when a movie starts, false when it stops.
void Vyr_LinkOptionMovieScreen(void (*screen)(bool playing));
