// The render-state brackets an atomic's client flags ask for: alpha-tested,
// two-sided and alpha-blended. Kept at the bottom of presentation, as the
// characters' previews draw with them as well as the scene's sorter.
#pragma once

void BeginQelAtomicTwoSideState();
void EndQelAtomicTwoSideState();
void BeginQelAotmicAlphaTestState();
void BeginQelAotmicAlphaTestStateShadow();
void EndQelAtomicAlphaTestState();
void UpdateAlphaState(int bAlpha);
