// sQEL_FIELD_PROP: the defaults of an outdoor and an indoor field.
#include "presentation/core/QelFieldProp.h"

sQEL_FIELD_PROP sQEL_FIELD_PROP::Defaults(int tiles, bool bOutdoor)
{
    sQEL_FIELD_PROP prop;
    if (bOutdoor && tiles > 0) {
        prop.vecBitProp.assign(static_cast<std::size_t>(tiles), 0u);
        prop.vecMaterial.assign(static_cast<std::size_t>(tiles), 0);
    }
    if (!bOutdoor) {
        const float indoor = 100.0f / 255.0f;
        for (float& c : prop.clrAmbient)
            c = indoor;
        for (float& c : prop.clrLight[0])
            c = indoor;
    }
    return prop;
}
