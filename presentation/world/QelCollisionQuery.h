// The collision questions the game asks of the rendered world: heights under
// a point (top-down lines against terrain, indoor world or placed objects),
// what a moving character's box touches and where a line hits it, and where
// the follow camera may stand with no placed object between it and its
// target. Each reports the nearest hit with its triangle's normal.
#pragma once

#include "engine/RpCollisionQuery.h"
#include "engine/types/RwBBox.h"

struct RpAtomic;

struct _SWorldIntersect {
    RpIntersection Intersection;
    float fMinDist;
    RpAtomic* pAtomic;
    RwV3d vCollPos;
    RwV3d vNormal;
    int bCollision;
};

struct _SWorldCharIntersectionData {
    RpAtomic* pAtomic;
    int bCollision;
    float fMinDist;
    RwV3d vCollPos;
    RwV3d vNormal;
};

struct _SWorldCharIntersectionInfo {
    static constexpr int kMaxAtomic = 10;
    unsigned char byAtomicCount;
    RpAtomic* apAtomic[kMaxAtomic];
};

// The state the camera queries share; they are not reentrant.
struct _SCameraInterParam {
    static constexpr int kMaxAtomic = 20;
    unsigned char byAtomicCount;
    RpAtomic* apAtomic[kMaxAtomic];
    int bCollision[kMaxAtomic];
    float fMinDist[kMaxAtomic];
    RwV3d vCollPos[kMaxAtomic];
};
extern _SCameraInterParam g_CameraInterParam;

// Each returns bCollision; the line is copied into the record.
int Collision_HeightFieldIntersectionLineTopDown(RwLine& line, _SWorldIntersect& data);
int Collision_IndoorIntersectionLineTopDown(RwLine& line, _SWorldIntersect& data);
int Collision_WorldIntersectionLineTopDown(RwLine& line, _SWorldIntersect& data);

// Lists at most 10 visible character atomics and collision objects in the box; 1 when it listed one.
int Collision_WorldIntersectionCharacter(RwBBox& box, _SWorldCharIntersectionInfo& info);
int Collision_WorldIntersectionWorldSector(RwLine& line, _SWorldCharIntersectionData& data);
int Collision_WorldIntersectionCharacterData(RwLine& line, RpAtomic* pAtomic, _SWorldCharIntersectionData& data);

// 1 when vOut was written: the camera position short of the placed objects between it and its target.
int Collision_CameraCenterIntersection(const RwV3d& vCam, const RwV3d& vTarget, float fRadius, RwV3d& vOut);
int Collision_CameraBoundaryIntersection(const RwV3d& vCam, const RwV3d& vTarget, float fRadius, RwV3d& vOut);
int Collision_WorldIntersectionCameraData(const RwV3d* pCam, const RwV3d* pTargetPos, float fRadius, RwV3d& vOut);
