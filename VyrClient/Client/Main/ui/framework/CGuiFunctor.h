// Projection of world points to the screen, distances, and the colour chosen by comparing two values.
#pragma once
#include "engine/types/RwV3d.h"

struct CPos;
struct RwCamera;

class CGuiFunctor
{
public:
    enum DECISION { DECISION_LOWER_IS_A = 0, DECISION_LOWER_IS_B = 1 };

    static CGuiFunctor* GetInstance();

    int Calc3DPosTo2D(const RwV3d& pos, float height, CPos* offset, CPos* result);
    // The same against a given camera and screen size.
    int Calc3DPosTo2D(const RwCamera* camera, int width, int height, const RwV3d& pos, float heightOffset, CPos* offset,
                      CPos* result);
    float GetDistanceFromAvatar(const RwV3d& pos);
    // From the main camera's position; 0 without a camera.
    float GetDistanceFromCamera(const RwV3d& pos);
    unsigned int ColorDecisionF(float value, float reference, DECISION decision, unsigned int equal, unsigned int a,
                                unsigned int b);
};
