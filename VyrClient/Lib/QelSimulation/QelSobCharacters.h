// The server's other characters as simulation objects: players, NPCs,
// monsters and pets, each with its own class pool and attribute kind flags.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelSobFeelingActor.h"
#include "VyrClient/Lib/QelSimulation/QelSobPool.h"

class CQelSobPlayer : public CQelSobFeelingActor
{
    QEL_DECLARE_FREELIST(CQelSobPlayer)
public:
    CQelSobPlayer();
    virtual std::uint32_t GetCharID() { return 0xFFFFFFFF; }
};

class CQelSobNpc : public CQelSobFeelingActor
{
    QEL_DECLARE_FREELIST(CQelSobNpc)
public:
    CQelSobNpc();
};

class CQelSobMonster : public CQelSobFeelingActor
{
    QEL_DECLARE_FREELIST(CQelSobMonster)
public:
    CQelSobMonster();
};

class CQelSobPet : public CQelSobFeelingActor
{
    QEL_DECLARE_FREELIST(CQelSobPet)
public:
    CQelSobPet();
};
