// Makes the attribute object of an object class, and deletes it.
#pragma once
#include <cstdint>

class CQelSobAttr;

class CQelSobAttrFactory
{
public:
    static CQelSobAttr* CreateSobAttrFactory(std::uint32_t classId);
    static void DeleteSobAttrFactory(CQelSobAttr* attr);
};
