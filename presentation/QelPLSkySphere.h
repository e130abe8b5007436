// CQelPLSkySphere: the sky drawn as a sphere. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "presentation/QelPLSky.h"

class CQelPLSkySphere : public CQelPLSky
{};
