// CQelPLEmblemStuffList: the part images of each emblem type that exist, as
// ".\script\emblemstuff.dat" lists them, for the emblem editing dialog.
#pragma once

#include <map>
#include <string>

enum eEmblemType : unsigned int {
    EMBLEMTYPE_A = 0,
    EMBLEMTYPE_B = 1,
    EMBLEMTYPE_C = 2,
};

class CQelPLEmblemStuffList
{
public:
    using StuffMap = std::map<unsigned char, unsigned char>;

    virtual ~CQelPLEmblemStuffList() = default;

    bool Create();
    void Destroy();
    // The image numbers of one type; an unknown type gets an empty set.
    const StuffMap& GetStuffList(eEmblemType eType) const;
    // Reads the list from its text: tokens each ended by ";", the type switched by <EmblemTypeB>/<EmblemTypeC>.
    void ParseScript(const std::string& text);

    static constexpr const char* kFile = ".\\script\\emblemstuff.dat";

private:
    void LoadScript();

    StuffMap m_mapStuff[3];
};
