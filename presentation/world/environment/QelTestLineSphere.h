// The segment-sphere pre-test the terrain and water picks run before testing triangles.
#pragma once

struct RwSphere;
struct RwV3d;

// True when the segment from start to end meets the sphere (touching counts).
bool QelTestLineSphere(const RwV3d* pStart, const RwV3d* pEnd, const RwSphere* pSphere);
