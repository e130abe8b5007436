// Every plain engine value type in one include.
#pragma once

#include "engine/types/RwBaseTypes.h"
#include "engine/types/RwBBox.h"
#include "engine/types/RwMatrix.h"
#include "engine/types/RwRGBA.h"
#include "engine/types/RwSphere.h"
#include "engine/types/RwV2d.h"
#include "engine/types/RwV3d.h"
