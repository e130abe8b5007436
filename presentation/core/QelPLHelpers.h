// Free helpers shared by the presentation layer and its users: the vector,
// size and colour texts of the model scripts, delimited fields, file names
// of paths, a grey level, and the link to a player's uniform colour.
#pragma once

#include <cstddef>

#include "engine/types/RwRGBA.h"
#include "engine/types/RwV2d.h"
#include "engine/types/RwV3d.h"

class CQelPLEntity;
struct sEmblemFactor;

// Attachments between two entities that must both be attachment entities.
void Helper_AttachWorldPos(CQelPLEntity* pSource, CQelPLEntity* pTarget, RwV3d vOffset, int bApplyRotate);
void Helper_AttachWorldPosHeight(CQelPLEntity* pSource, CQelPLEntity* pTarget);
void Helper_AttachBone(CQelPLEntity* pSource, CQelPLEntity* pTarget, const char* pBoneName, RwV3d vOffset);
void Helper_DetachPLEntity(CQelPLEntity* pSource, CQelPLEntity* pTarget);

RwV3d Helper_String2V3D(const char* pText);
RwV2d Helper_String2V2D(const char* pText);
RwV2d Helper_String2V2D(const wchar_t* pText);
RwRGBA Helper_String2RGBA(const char* pText);
void Helper_StringSplit(const char* pSrc, char* pDest, std::size_t nDestSize, const char* pSep, int nIndex);
char* Helper_AbstractFileName(char* pPath);
int Helper_RGB2Gray(unsigned char& r, unsigned char& g, unsigned char& b);

void LinkCallback_GetDogiColorIndex(unsigned char (*pfnCallback)(unsigned int));
unsigned char Logic_GetDogiColorIndex(unsigned int uiSerialId);
