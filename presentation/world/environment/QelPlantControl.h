// What a sector asks of the scene's plants as it is emptied: to forget what
// grew on it. The plants implement it.
#pragma once

class CQelWorldSector;

class CQelPlantControl
{
public:
    virtual void OnUnload(CQelWorldSector* pSector) = 0;

protected:
    CQelPlantControl() = default;
    virtual ~CQelPlantControl() = default;
};
