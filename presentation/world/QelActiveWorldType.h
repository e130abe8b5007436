// The kinds of world the scene can hold: none, a placed world of its own
// geometry, or the height-field terrain of fields and sectors.
#pragma once

enum EActiveWorldType { AW_NONE = 0, AW_RWWORLD = 1, AW_HEIGHTFIELD = 2 };
