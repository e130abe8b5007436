// The simulation objects by serial.
#pragma once

#include <map>
#include <memory>

class CQelSob;

class CQelSobManager
{
public:
    static CQelSobManager* GetInstance();

    // Null for an unknown serial and for 0xFFFFFFFF.
    CQelSob* GetSobObject(unsigned int serial);
    // Takes the object over, replacing one of the same serial.
    CQelSob* AddSobObject(std::unique_ptr<CQelSob> sob);
    void DeleteSobObject(unsigned int serial);
    void DeleteAllSobObject();

private:
    std::map<unsigned int, std::unique_ptr<CQelSob>> m_mapObject;
};
