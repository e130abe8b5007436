// CQelDefaultItemTable: the default looks of every playable character kind.
// Made on first use; the presentation layer's end empties it. Its records
// and lookups come with the character equipment.
#pragma once

class CQelDefaultItemTable
{
public:
    static CQelDefaultItemTable* GetInstance();

    virtual ~CQelDefaultItemTable() = default;
    virtual void Destroy() {}

private:
    CQelDefaultItemTable() = default;
};
