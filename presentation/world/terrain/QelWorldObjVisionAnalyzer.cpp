// CQelWorldObjVisionAnalyzer: the one instance.
#include "presentation/world/terrain/QelWorldObjVisionAnalyzer.h"

// Hands out the one shared flag word, built on the first call.
CQelWorldObjVisionAnalyzer* CQelWorldObjVisionAnalyzer::GetInstance()
{
    static CQelWorldObjVisionAnalyzer s_instance;
    return &s_instance;
}
