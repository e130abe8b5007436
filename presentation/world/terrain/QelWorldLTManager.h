// CQelWorldLTManager: writes a placed object's lightmap as a PNG file into
// the world's lightmap folder.
#pragma once

struct RwTexture;

class CQelWorldLTManager
{
public:
    // "<working folder>\texture\verav\ltmap\<resource id>\Objlm\<name>.png"; returns 1.
    static int SaveLightmap(RwTexture* pTexture, const char* pName);
};
