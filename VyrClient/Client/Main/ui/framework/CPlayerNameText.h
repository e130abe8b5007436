// CPlayerNameText: the GUI's fonts and textures lent to the name plates of the
// presentation layer, which cannot reach the GUI itself.
#pragma once

class CPlayerNameText
{
public:
    static void Link();
    static void UnLink();
};
