// CQelDefaultItemTable: the default looks of every playable character kind,
// read once from ".\script\DefaultItemList.XML": the bare head, face and body
// pieces worn where no item covers a slot, face textures and their blink
// variants, transformed-hair variants, skin and hair colours, and where the
// power-reading device sits per character type. Made on first use; the
// presentation layer's end empties it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class CQelXMLDoc;
class IXMLDOMNode;
struct RwTexture;

// The character kind by race, gender and age: the first part of every key.
enum EClassGenderType : unsigned int {
    CLASS_GENDER_NONE = 0,
    CLASS_GENDER_HUMAN_ADULT_MALE = 1,
    CLASS_GENDER_HUMAN_ADULT_FEMALE = 2,
    CLASS_GENDER_HUMAN_CHILD_MALE = 3,
    CLASS_GENDER_HUMAN_CHILD_FEMALE = 4,
    CLASS_GENDER_VUREVO_ADULT = 5,
    CLASS_GENDER_VUREVO_CHILD = 6,
    CLASS_GENDER_GUMERI_ADULT_MALE = 7,
    CLASS_GENDER_GUMERI_ADULT_FEMALE = 8,
    CLASS_GENDER_GUMERI_CHILD_MALE = 9,
    CLASS_GENDER_GUMERI_CHILD_FEMALE = 10,
    CLASS_GENDER_COUNT = 11,
};

// The character type that indexes per-character-type records (race, gender, class).
enum eRACE_GENDER_CLASS_TYPE : int {
    RACE_GENDER_CLASS_TYPE_FIRST = 0,
    RACE_GENDER_CLASS_TYPE_COUNT = 24,
    RACE_GENDER_CLASS_TYPE_INVALID = 25,
};

// A colour of the table: red, green, blue.
struct SDefaultItemColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// Where the power-reading device model sits on one character type.
struct SGaugelAttachInfo {
    float fScaleX = 1.0f;
    float fScaleY = 1.0f;
    float fScaleZ = 1.0f;
    float fRotX = 0.0f;
    float fPosX = 0.0f;
    float fPosY = 0.0f;
    float fPosZ = 0.0f;
};

class CQelDefaultItemTable
{
public:
    static constexpr const char* kFile = ".\\script\\DefaultItemList.XML";

    static CQelDefaultItemTable* GetInstance();

    static EClassGenderType GetClassGenderType(unsigned int race, unsigned int gender, int adult);
    static eRACE_GENDER_CLASS_TYPE GetCharType(unsigned int charClass, unsigned int gender, int adult);
    // The character type its file literal names (case-blind), or RACE_GENDER_CLASS_TYPE_INVALID.
    static eRACE_GENDER_CLASS_TYPE CharTypeFromName(const char* name);

    CQelDefaultItemTable(const CQelDefaultItemTable&) = delete;
    CQelDefaultItemTable& operator=(const CQelDefaultItemTable&) = delete;
    ~CQelDefaultItemTable();

    // Null when the key is absent; valid until Destroy.
    const char* GetHeadKeyName(unsigned int type, unsigned int hair) const;
    const char* GetSuperSolvanHeadKeyName(unsigned int type, unsigned int hair) const;
    const char* GetFaceKeyName(unsigned int type, unsigned int face) const;
    const char* GetFaceBaseTextureName(unsigned int type, unsigned int face, unsigned int colour) const;
    const char* GetFaceMultiTextureName(unsigned int type, unsigned int face, unsigned int colour) const;
    const char* GetSuperSolvanFaceMultiTextureName(unsigned int type, unsigned int face, unsigned int colour) const;
    const char* GetFaceAniMultiTextureName(unsigned int type, unsigned int face, unsigned int colour) const;
    const char* GetBodyKeyName(unsigned int type, unsigned int body, unsigned int slot) const;
    const SDefaultItemColor* GetSkinColor(unsigned int type, unsigned int index) const;
    const SDefaultItemColor* GetHeadColor(unsigned int type, unsigned int index) const;
    // The skin texture of an opaque colour (0xAARRGGBB; the alpha byte is not read).
    RwTexture* GetSkinTex(const std::uint32_t& colour) const;

    // The loader's adders: false when the key is taken (the first entry
    // stays) or a key part does not fit its field.
    bool AddHeadKeyName(unsigned int type, unsigned int hair, const char* name);
    bool AddSuperSolvanHeadKeyName(unsigned int type, unsigned int hair, const char* name);
    bool AddFaceKeyName(unsigned int type, unsigned int face, const char* name);
    bool AddHeadBaseTextureName(unsigned int type, unsigned int head, unsigned int colour, const char* name);
    bool AddFaceBaseTextureName(unsigned int type, unsigned int face, unsigned int colour, const char* name);
    bool AddFaceMultiTextureName(unsigned int type, unsigned int face, unsigned int colour, const char* name);
    bool AddSuperSolvanFaceMultiTextureName(unsigned int type, unsigned int face, unsigned int colour,
                                            const char* name);
    bool AddFaceAniMultiTextureName(unsigned int type, unsigned int face, unsigned int colour, const char* name);
    bool AddBodyKeyName(unsigned int type, unsigned int body, unsigned int slot, const char* name);
    // Also makes the colour's 2 by 2 skin texture when none exists yet.
    bool AddSkinColor(unsigned int type, unsigned int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    bool AddHeadColor(unsigned int type, unsigned int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    bool AddGaugelAttachInfo(eRACE_GENDER_CLASS_TYPE charType, const SGaugelAttachInfo& info);

    std::size_t GetSkinTexCount() const { return m_mapSkinTex.size(); }
    const SGaugelAttachInfo* GetGaugelAttachInfo(eRACE_GENDER_CLASS_TYPE charType) const;

    // Reads the file again into the table (for tests and tools; the game reads it once).
    bool LoadXml();
    void Destroy();

private:
    using NameMap = std::map<std::uint32_t, std::string>;
    using ColorMap = std::map<std::uint32_t, SDefaultItemColor>;

    CQelDefaultItemTable();

    bool LoadXmlData(CQelXMLDoc& doc);
    bool LoadCharacterType(CQelXMLDoc& doc, IXMLDOMNode* characterType);

    std::map<std::uint32_t, RwTexture*> m_mapSkinTex;
    ColorMap m_mapHeadColor;
    ColorMap m_mapSkinColor;
    NameMap m_mapHeadKeyName;
    NameMap m_mapHeadBaseTextureName;
    NameMap m_mapFaceKeyName;
    NameMap m_mapFaceBaseTextureName;
    NameMap m_mapFaceMultiTextureName;
    NameMap m_mapFaceAniMultiTextureName;
    NameMap m_mapBodyKeyName;
    std::map<std::uint32_t, SGaugelAttachInfo> m_mapGaugelAttachInfo;
    NameMap m_mapSuperSolvanHeadKeyName;
    NameMap m_mapSuperSolvanFaceMultiTextureName;
};
