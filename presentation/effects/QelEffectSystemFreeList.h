// The effect system's shared state that the presentation layer's start-up
// sets: the texture folders of effect models and the index of the
// UV-animation files.
#pragma once

#include <string>

#include "presentation/effects/QelResourceFileManager.h"

class CQelEffectSystemFreeList
{
public:
    static int Create();
    static void Destroy();

    static std::string m_strClumpTexturePath;
    static CQelResourceFileManager m_UvAnimationFileManager;
};
