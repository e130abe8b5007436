// The default looks table and its XML file.
#include "presentation/character/QelDefaultItemTable.h"

#include <cstdlib>
#include <iterator>
#include <strings.h>

#include "core/RwsDebugStream.h"
#include "engine/RwTexture.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/core/QelPLResourceManager.h"
#include "shared/xml/IXMLDOMNode.h"
#include "shared/xml/IXMLDOMNodeList.h"
#include "shared/xml/QelXMLDoc.h"

namespace {

// ClassGenderFromName casts the matching index straight to EClassGenderType, so the order here
// must follow that enum. Index 0 is the place of CLASS_GENDER_NONE and is left out of the search.
constexpr const char* kClassGenderNames[CLASS_GENDER_COUNT] = {
    "",
    "HUMAN_ADULT_MALE",
    "HUMAN_ADULT_FEMALE",
    "HUMAN_CHILD_MALE",
    "HUMAN_CHILD_FEMALE",
    "VUREVO_ADULT",
    "VUREVO_CHILD",
    "GUMERI_ADULT_MALE",
    "GUMERI_ADULT_FEMALE",
    "GUMERI_CHILD_MALE",
    "GUMERI_CHILD_FEMALE",
};

// Indexed by eRACE_GENDER_CLASS_TYPE, and the numbers in GetCharType's rows are positions in this
// list: its row {0, 3, 6, 9} is the human fighter as adult male, child male, adult female and
// child female. Moving a name changes what the XML's CHAR_TYPE resolves to without changing
// GetCharType.
constexpr const char* kCharTypeNames[RACE_GENDER_CLASS_TYPE_COUNT] = {
    "HUMAN_ADULT_MALE_FIGHTER",   "HUMAN_ADULT_MALE_MYSTIC",    "HUMAN_ADULT_MALE_ENGINEER",
    "HUMAN_CHILD_MALE_FIGHTER",   "HUMAN_CHILD_MALE_MYSTIC",    "HUMAN_CHILD_MALE_ENGINEER",
    "HUMAN_ADULT_FEMALE_FIGHTER", "HUMAN_ADULT_FEMALE_MYSTIC",  "HUMAN_ADULT_FEMALE_ENGINEER",
    "HUMAN_CHILD_FEMALE_FIGHTER", "HUMAN_CHILD_FEMALE_MYSTIC",  "HUMAN_CHILD_FEMALE_ENGINEER",
    "VUREVO_ADULT_FIGHTER",       "VUREVO_ADULT_MYSTIC",        "VUREVO_CHILD_FIGHTER",
    "VUREVO_CHILD_MYSTIC",        "GUMERI_ADULT_MALE_MIGHTY",   "GUMERI_ADULT_MALE_WONDER",
    "GUMERI_CHILD_MALE_MIGHTY",   "GUMERI_CHILD_MALE_WONDER",   "GUMERI_ADULT_FEMALE_MIGHTY",
    "GUMERI_ADULT_FEMALE_WONDER", "GUMERI_CHILD_FEMALE_MIGHTY", "GUMERI_CHILD_FEMALE_WONDER",
};

constexpr const char* kError = "script/DefaultItemList.xml error";

// The second part of a two-part key fills the low 16 bits; the parts of a
// three-part key 8 bits each.
// Departure [default-looks-key-in-range]: a key part wider than its field is refused, where ORing
// it in would spill into the neighbouring part and make the entry answer for another kind or look.
bool TwoPartKey(unsigned int type, unsigned int number, std::uint32_t& key)
{
    // On refusal the key is left unwritten, so callers must look at the result before they use it.
    if (number > 0xFFFF || type > 0xFFFF)
        return false;
    // Type 3 with number 5 gives 0x00030005. Without the check above, type 2 with number 0x10001
    // would give 0x00030001, which is the key of type 3, number 1.
    key = (type << 16) | number;
    return true;
}

bool ThreePartKey(unsigned int type, unsigned int first, unsigned int second, std::uint32_t& key)
{
    // The two lower parts have 8 bits each, so 255 is the highest face, colour, body or slot
    // number that can be stored.
    if (first > 0xFF || second > 0xFF || type > 0xFFFF)
        return false;
    // Type 1, first 2, second 3 gives 0x00010203.
    key = (type << 16) | (first << 8) | second;
    return true;
}

// Inserts once; a taken key or a key part out of range is reported under the adder's name.
template <class Map, class Value>
bool AddOnce(Map& map, bool keyFits, std::uint32_t key, Value&& value, const char* adder)
{
    // Tested before the map is touched, because a refused key still holds the caller's initial 0
    // and would otherwise be stored as a real entry.
    if (!keyFits) {
        RWS_ASSERT(false, adder << ", a key part out of range");
        return false;
    }
    // emplace does not replace, so when the XML repeats a key the first entry stays and the later
    // one is dropped.
    if (!map.emplace(key, std::forward<Value>(value)).second) {
        RWS_ASSERT(false, adder << ", the key already exists");
        return false;
    }
    return true;
}

// Null stands for both a key that does not fit and one that is not in the map. The pointer leads
// into the map's own node, so later insertions leave it valid, but Destroy ends it.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, bool keyFits, std::uint32_t key)
{
    if (!keyFits)
        return nullptr;
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

template <class Map>
const typename Map::mapped_type* Find2(const Map& map, unsigned int type, unsigned int number)
{
    std::uint32_t key = 0;
    // Kept as a statement of its own: written inside the call to Find, the key argument could be
    // evaluated before TwoPartKey has filled it, since argument order is unspecified.
    const bool fits = TwoPartKey(type, number, key);
    return Find(map, fits, key);
}

template <class Map>
const typename Map::mapped_type* Find3(const Map& map, unsigned int type, unsigned int first, unsigned int second)
{
    std::uint32_t key = 0;
    // The key is built before the call for the same reason as in Find2.
    const bool fits = ThreePartKey(type, first, second, key);
    return Find(map, fits, key);
}

// Passes a failed lookup on as null instead of dereferencing it. The returned characters belong to
// the string in the map, so callers must copy them if they need them after Destroy.
const char* NameOf(const std::string* name)
{
    return name == nullptr ? nullptr : name->c_str();
}

// Shared by the name and colour tables with two-part keys; the value is forwarded so that a
// temporary string is moved into the map.
template <class Map, class Value>
bool Add2(Map& map, unsigned int type, unsigned int number, Value&& value, const char* adder)
{
    std::uint32_t key = 0;
    const bool fits = TwoPartKey(type, number, key);
    return AddOnce(map, fits, key, std::forward<Value>(value), adder);
}

// The string is built from the name even when the key is refused, so the name must not be null.
bool Add3(std::map<std::uint32_t, std::string>& map, unsigned int type, unsigned int first, unsigned int second,
          const char* name, const char* adder)
{
    std::uint32_t key = 0;
    const bool fits = ThreePartKey(type, first, second, key);
    return AddOnce(map, fits, key, std::string(name), adder);
}

// Packs alpha, red, green and blue from the high byte down, with alpha full: 0x12, 0x34, 0x56
// gives 0xFF123456. GetSkinTex relies on the same layout and alpha.
constexpr std::uint32_t OpaqueColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return 0xFF000000u | (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
}

// Text that does not start with a number reads as 0. A negative number wraps to a large unsigned
// one, so "-1" as a key part becomes 0xFFFFFFFF and is refused by the key range checks.
unsigned int Number(const char* text)
{
    return static_cast<unsigned int>(std::atoi(text));
}

EClassGenderType ClassGenderFromName(const char* name)
{
    // Starts at 1 so that index 0 can mean "not found". The comparison ignores case.
    for (unsigned int i = 1; i < CLASS_GENDER_COUNT; ++i)
        if (strcasecmp(name, kClassGenderNames[i]) == 0)
            return static_cast<EClassGenderType>(i);
    return CLASS_GENDER_NONE;
}

int EquipSlotFromName(const char* name)
{
    static constexpr const char* kSlots[] = {"EQUIP_JACKET", "EQUIP_PANTS", "EQUIP_BOOTS", "EQUIP_TWO_HAND"};
    // Slots are numbered from 3 in list order: EQUIP_JACKET is 3, EQUIP_PANTS 4, EQUIP_BOOTS 5 and
    // EQUIP_TWO_HAND 6. The result becomes the lowest part of the body key, so reordering the
    // names would move the entries away from the slots GetBodyKeyName is asked for.
    for (std::size_t i = 0; i < std::size(kSlots); ++i)
        if (strcasecmp(name, kSlots[i]) == 0)
            return static_cast<int>(i) + 3;
    return -1;
}

// Reads the named attributes of one DATA element into fixed rooms; false
// (reported) when one is missing or longer than its room allows. The first
// attribute's report can be its own.
template <std::size_t N>
bool ReadAttributes(CQelXMLDoc& doc, IXMLDOMNode* data, const char* const (&names)[N], const int (&rooms)[N],
                    std::string (&values)[N], const char* firstError = kError)
{
    // Holds the largest room in use, 63 characters, plus the terminator. A room above 63 needs a
    // larger buffer here, because the size passed below is taken from the room and not from the
    // buffer.
    char buffer[64];
    for (std::size_t i = 0; i < N; ++i) {
        if (!doc.GetTextWithAttributeName(data, names[i], buffer, rooms[i] + 1)) {
            // On failure the values already read stay in the array, so callers must drop the whole
            // element when this returns false.
            RWS_ASSERT(false, (i == 0 ? firstError : kError));
            return false;
        }
        values[i] = buffer;
    }
    return true;
}

} // namespace

CQelDefaultItemTable* CQelDefaultItemTable::GetInstance()
{
    // Built on the first call, so that call also reads and parses the XML file; later calls only
    // return the pointer.
    static CQelDefaultItemTable s_table;
    return &s_table;
}

CQelDefaultItemTable::CQelDefaultItemTable()
{
    // The result is not kept. After a failed load the table still exists, holds what was added
    // before the failure, and answers null for the rest.
    LoadXml();
}

CQelDefaultItemTable::~CQelDefaultItemTable()
{
    Destroy();
}

EClassGenderType CQelDefaultItemTable::GetClassGenderType(unsigned int race, unsigned int gender, int adult)
{
    // Gender 0 is male and any other value counts as female, unlike GetCharType, which refuses
    // values above 1 for most rows.
    const bool male = gender == 0;
    switch (race) {
    case 0:
        if (adult)
            return male ? CLASS_GENDER_HUMAN_ADULT_MALE : CLASS_GENDER_HUMAN_ADULT_FEMALE;
        return male ? CLASS_GENDER_HUMAN_CHILD_MALE : CLASS_GENDER_HUMAN_CHILD_FEMALE;
    // This race has no separate male and female looks, so gender is ignored.
    case 1: return adult ? CLASS_GENDER_VUREVO_ADULT : CLASS_GENDER_VUREVO_CHILD;
    case 2:
        if (adult)
            return male ? CLASS_GENDER_GUMERI_ADULT_MALE : CLASS_GENDER_GUMERI_ADULT_FEMALE;
        return male ? CLASS_GENDER_GUMERI_CHILD_MALE : CLASS_GENDER_GUMERI_CHILD_FEMALE;
    default: return CLASS_GENDER_NONE;
    }
}

eRACE_GENDER_CLASS_TYPE CQelDefaultItemTable::GetCharType(unsigned int charClass, unsigned int gender, int adult)
{
    // Each base class 0-6 and its two follow-up classes (7 + 2n, 8 + 2n) share a row:
    // male adult, male child, female adult, female child; 25 where the row has none.
    struct SRow {
        int types[4];
        // Set for the rows whose types do not depend on gender; it also lets gender values above 1
        // through.
        bool anyGender;
    };
    static constexpr SRow kRows[7] = {
        {{0, 3, 6, 9}, false},    {{1, 4, 7, 10}, false},    {{2, 5, 8, 11}, false},    {{12, 14, 12, 14}, true},
        {{13, 15, 13, 15}, true}, {{16, 18, 20, 22}, false}, {{17, 19, 21, 23}, false},
    };
    // 20 is the last class with a row: (20 - 7) / 2 = 6. Class 21 would give 7, past the end of
    // kRows.
    if (charClass > 20)
        return RACE_GENDER_CLASS_TYPE_INVALID;
    // Integer division puts both follow-up classes on their base row: 7 and 8 give row 0, 19 and
    // 20 give row 6.
    const SRow& row = kRows[charClass < 7 ? charClass : (charClass - 7) / 2];
    if (gender > 1 && !row.anyGender)
        return RACE_GENDER_CLASS_TYPE_INVALID;
    // Class 12, gender 1, child: row (12 - 7) / 2 = 2, column 2 + 1 = 3, type 11, which is
    // HUMAN_CHILD_FEMALE_ENGINEER. Rows with anyGender stay in columns 0 and 1.
    const int column = (gender == 0 || row.anyGender ? 0 : 2) + (adult ? 0 : 1);
    return static_cast<eRACE_GENDER_CLASS_TYPE>(row.types[column]);
}

eRACE_GENDER_CLASS_TYPE CQelDefaultItemTable::CharTypeFromName(const char* name)
{
    // A null name never enters the loop and so ends as invalid, the same as an unknown name.
    for (int i = 0; name != nullptr && i < RACE_GENDER_CLASS_TYPE_COUNT; ++i)
        if (strcasecmp(name, kCharTypeNames[i]) == 0)
            return static_cast<eRACE_GENDER_CLASS_TYPE>(i);
    return RACE_GENDER_CLASS_TYPE_INVALID;
}

// The type here and in the other name and colour getters is the class gender that
// LoadCharacterType stored under, not the eRACE_GENDER_CLASS_TYPE used by GetGaugelAttachInfo.
// Both are small integers, so mixing them up compiles and finds the wrong entry.
const char* CQelDefaultItemTable::GetHeadKeyName(unsigned int type, unsigned int hair) const
{
    return NameOf(Find2(m_mapHeadKeyName, type, hair));
}

const char* CQelDefaultItemTable::GetSuperSolvanHeadKeyName(unsigned int type, unsigned int hair) const
{
    return NameOf(Find2(m_mapSuperSolvanHeadKeyName, type, hair));
}

const char* CQelDefaultItemTable::GetFaceKeyName(unsigned int type, unsigned int face) const
{
    return NameOf(Find2(m_mapFaceKeyName, type, face));
}

const char* CQelDefaultItemTable::GetFaceBaseTextureName(unsigned int type, unsigned int face,
                                                         unsigned int colour) const
{
    return NameOf(Find3(m_mapFaceBaseTextureName, type, face, colour));
}

const char* CQelDefaultItemTable::GetFaceMultiTextureName(unsigned int type, unsigned int face,
                                                          unsigned int colour) const
{
    return NameOf(Find3(m_mapFaceMultiTextureName, type, face, colour));
}

const char* CQelDefaultItemTable::GetSuperSolvanFaceMultiTextureName(unsigned int type, unsigned int face,
                                                                     unsigned int colour) const
{
    return NameOf(Find3(m_mapSuperSolvanFaceMultiTextureName, type, face, colour));
}

const char* CQelDefaultItemTable::GetFaceAniMultiTextureName(unsigned int type, unsigned int face,
                                                             unsigned int colour) const
{
    return NameOf(Find3(m_mapFaceAniMultiTextureName, type, face, colour));
}

// For entries read from the XML the slot is one of the numbers 3 to 6 from EquipSlotFromName.
const char* CQelDefaultItemTable::GetBodyKeyName(unsigned int type, unsigned int body, unsigned int slot) const
{
    return NameOf(Find3(m_mapBodyKeyName, type, body, slot));
}

const SDefaultItemColor* CQelDefaultItemTable::GetSkinColor(unsigned int type, unsigned int index) const
{
    return Find2(m_mapSkinColor, type, index);
}

const SDefaultItemColor* CQelDefaultItemTable::GetHeadColor(unsigned int type, unsigned int index) const
{
    return Find2(m_mapHeadColor, type, index);
}

RwTexture* CQelDefaultItemTable::GetSkinTex(const std::uint32_t& colour) const
{
    // The alpha is forced to full because AddSkinColor stores its keys that way, so a colour
    // passed as 0x00123456 finds the texture kept under 0xFF123456. The table keeps the texture
    // and unloads it in Destroy.
    const auto it = m_mapSkinTex.find(colour | 0xFF000000u);
    return it == m_mapSkinTex.end() ? nullptr : it->second;
}

const SGaugelAttachInfo* CQelDefaultItemTable::GetGaugelAttachInfo(eRACE_GENDER_CLASS_TYPE charType) const
{
    // The character type is the whole key, with no second part. A value outside the range
    // AddGaugelAttachInfo accepts is simply not found.
    const auto it = m_mapGaugelAttachInfo.find(static_cast<std::uint32_t>(charType));
    return it == m_mapGaugelAttachInfo.end() ? nullptr : &it->second;
}

// False means a repeated key or one out of range, already reported by AddOnce. As in the other
// name adders, the name must not be null because a string is built from it first.
bool CQelDefaultItemTable::AddHeadKeyName(unsigned int type, unsigned int hair, const char* name)
{
    return Add2(m_mapHeadKeyName, type, hair, std::string(name), "AddHeadKeyName");
}

bool CQelDefaultItemTable::AddSuperSolvanHeadKeyName(unsigned int type, unsigned int hair, const char* name)
{
    return Add2(m_mapSuperSolvanHeadKeyName, type, hair, std::string(name), "AddSuperSolvanHeadKeyName");
}

bool CQelDefaultItemTable::AddFaceKeyName(unsigned int type, unsigned int face, const char* name)
{
    return Add2(m_mapFaceKeyName, type, face, std::string(name), "AddFaceKeyName");
}

bool CQelDefaultItemTable::AddHeadBaseTextureName(unsigned int type, unsigned int head, unsigned int colour,
                                                  const char* name)
{
    return Add3(m_mapHeadBaseTextureName, type, head, colour, name, "AddHeadBaseTextureName");
}

bool CQelDefaultItemTable::AddFaceBaseTextureName(unsigned int type, unsigned int face, unsigned int colour,
                                                  const char* name)
{
    return Add3(m_mapFaceBaseTextureName, type, face, colour, name, "AddFaceBaseTextureName");
}

bool CQelDefaultItemTable::AddFaceMultiTextureName(unsigned int type, unsigned int face, unsigned int colour,
                                                   const char* name)
{
    return Add3(m_mapFaceMultiTextureName, type, face, colour, name, "AddFaceMultiTextureName");
}

bool CQelDefaultItemTable::AddSuperSolvanFaceMultiTextureName(unsigned int type, unsigned int face, unsigned int colour,
                                                              const char* name)
{
    return Add3(m_mapSuperSolvanFaceMultiTextureName, type, face, colour, name, "AddSuperSolvanFaceMultiTextureName");
}

bool CQelDefaultItemTable::AddFaceAniMultiTextureName(unsigned int type, unsigned int face, unsigned int colour,
                                                      const char* name)
{
    return Add3(m_mapFaceAniMultiTextureName, type, face, colour, name, "AddFaceAniMultiTextureName");
}

bool CQelDefaultItemTable::AddBodyKeyName(unsigned int type, unsigned int body, unsigned int slot, const char* name)
{
    return Add3(m_mapBodyKeyName, type, body, slot, name, "AddBodyKeyName");
}

bool CQelDefaultItemTable::AddSkinColor(unsigned int type, unsigned int index, std::uint8_t red, std::uint8_t green,
                                        std::uint8_t blue)
{
    // The colour is entered first, so a refused key creates no texture.
    if (!Add2(m_mapSkinColor, type, index, SDefaultItemColor{red, green, blue}, "AddSkinColor"))
        return false;
    const std::uint32_t colour = OpaqueColor(red, green, blue);
    // Textures are kept by colour and not by type and index, so two types with the same RGB share
    // one texture. This also means each is unloaded just once.
    if (m_mapSkinTex.count(colour) != 0)
        return true;
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    // Two by two texels are enough, since SetColor below gives the whole texture a single colour.
    RwTexture* texture = resources->CreateTexture("SkinTex", 2, 2, 32, rwRASTERFORMAT8888);
    if (texture == nullptr) {
        RWS_ASSERT(false, "AddSkinColor, the skin texture cannot be made");
        // Still a success: the colour entry is in place, GetSkinColor finds it, and GetSkinTex
        // answers null for it unless a later entry with the same RGB manages to create the
        // texture.
        return true;
    }
    resources->SetColor(texture, colour);
    m_mapSkinTex.emplace(colour, texture);
    return true;
}

bool CQelDefaultItemTable::AddHeadColor(unsigned int type, unsigned int index, std::uint8_t red, std::uint8_t green,
                                        std::uint8_t blue)
{
    // Unlike a skin colour, a head colour gets no texture.
    return Add2(m_mapHeadColor, type, index, SDefaultItemColor{red, green, blue}, "AddHeadColor");
}

bool CQelDefaultItemTable::AddGaugelAttachInfo(eRACE_GENDER_CLASS_TYPE charType, const SGaugelAttachInfo& info)
{
    // This range test takes the place of the key part checks, since the type is used as the key
    // unpacked.
    const bool fits = charType >= RACE_GENDER_CLASS_TYPE_FIRST && charType < RACE_GENDER_CLASS_TYPE_COUNT;
    return AddOnce(m_mapGaugelAttachInfo, fits, static_cast<std::uint32_t>(charType), SGaugelAttachInfo(info),
                   "AddGaugelAttachInfo");
}

void CQelDefaultItemTable::Destroy()
{
    // Must run before the clear below: the map holds the table's pointers to these textures, and
    // clearing it first would leave nothing to unload. A second call finds the map empty and
    // unloads nothing. Names, colours and textures handed out earlier are no longer valid
    // afterwards.
    for (const auto& [colour, texture] : m_mapSkinTex)
        CQelPLResourceManager::GetInstance()->UnLoadTexture(texture);
    m_mapSkinTex.clear();
    m_mapHeadColor.clear();
    m_mapSkinColor.clear();
    m_mapHeadKeyName.clear();
    m_mapHeadBaseTextureName.clear();
    m_mapFaceKeyName.clear();
    m_mapFaceBaseTextureName.clear();
    m_mapFaceMultiTextureName.clear();
    m_mapFaceAniMultiTextureName.clear();
    m_mapBodyKeyName.clear();
    m_mapGaugelAttachInfo.clear();
    m_mapSuperSolvanHeadKeyName.clear();
    m_mapSuperSolvanFaceMultiTextureName.clear();
}

// Does not empty the tables first, so a repeated load without Destroy would have its keys refused
// as duplicates. A failure part way keeps the entries already added.
bool CQelDefaultItemTable::LoadXml()
{
    CQelXMLDoc doc;
    if (!doc.Create()) {
        RWS_ASSERT(false, "xmlDoc.Create Fail");
        return false;
    }
    // A script the pack lacks leaves the document empty: the data reader then reports it.
    if (!CQelPLResoucePackManager::GetInstance()->LoadScriptDocument(kFile, doc)) {
        doc.Destroy();
        return false;
    }
    const bool read = LoadXmlData(doc);
    if (!read)
        RWS_ASSERT(false, "Item/DefaultItemList.xml parse Fail");
    // Reached for good and bad data alike, so a parse failure does not skip closing the document.
    doc.Destroy();
    return read;
}

bool CQelDefaultItemTable::LoadXmlData(CQelXMLDoc& doc)
{
    IXMLDOMNodeList* properties = doc.SelectNodeList("DEFAULT_ITEM_PROPERTY");
    long count = 0;
    if (properties != nullptr)
        properties->get_length(&count);
    // Covers both a missing list and an empty one. The list is released here because this path
    // returns without handing it to VyrXmlForEachNode.
    if (count == 0) {
        if (properties != nullptr)
            properties->Release();
        RWS_ASSERT(false, kError);
        return false;
    }
    return VyrXmlForEachNode(properties, [&](IXMLDOMNode* property) {
        IXMLDOMNodeList* types = nullptr;
        // A negative result is a failed query. Here that is an error, whereas the section reader
        // in LoadCharacterType takes it as nothing to read.
        if (property->selectNodes(L"CHARACTER_TYPE", &types) < 0 || types == nullptr) {
            RWS_ASSERT(false, kError);
            return false;
        }
        return VyrXmlForEachNode(types, [&](IXMLDOMNode* type) { return LoadCharacterType(doc, type); });
    });
}

bool CQelDefaultItemTable::LoadCharacterType(CQelXMLDoc& doc, IXMLDOMNode* characterType)
{
    char name[64];
    if (!doc.GetTextWithAttributeName(characterType, "TYPE", name, sizeof name)) {
        RWS_ASSERT(false, kError);
        return false;
    }
    // Becomes the type part of the keys for the names, textures and colours read below; the
    // GAUGEL_TRANSFORM entries bring their own type.
    const unsigned int type = ClassGenderFromName(name);
    if (type == CLASS_GENDER_NONE) {
        RWS_ASSERT(false, kError);
        return false;
    }

    // Every DATA of every section element of that name, in document order.
    const auto section = [&](const wchar_t* sectionName, auto&& readData) {
        IXMLDOMNodeList* sections = nullptr;
        // A failed query counts as success, so it does not stop the sections that follow; the same
        // holds for the DATA query below.
        if (characterType->selectNodes(sectionName, &sections) < 0)
            return true;
        return VyrXmlForEachNode(sections, [&](IXMLDOMNode* element) {
            IXMLDOMNodeList* datas = nullptr;
            if (element->selectNodes(L"DATA", &datas) < 0)
                return true;
            return VyrXmlForEachNode(datas, readData);
        });
    };
    using KeyAdder = bool (CQelDefaultItemTable::*)(unsigned int, unsigned int, const char*);
    const auto keyNames = [&](KeyAdder add) {
        // The adder is captured by value because the returned reader runs after keyNames has
        // ended. The document can be held by reference, as it outlives the whole read.
        return [this, &doc, type, add](IXMLDOMNode* data) {
            static constexpr const char* kNames[] = {"TYPE", "KEY_NAME"};
            static constexpr int kRooms[] = {31, 63};
            std::string values[2];
            // A missing or overlong attribute makes the reader return false, but the adder's own
            // result is dropped: a repeated or out-of-range key is reported and reading goes on
            // with the next element.
            if (!ReadAttributes(doc, data, kNames, kRooms, values))
                return false;
            (this->*add)(type, Number(values[0].c_str()), values[1].c_str());
            return true;
        };
    };
    using TextureAdder = bool (CQelDefaultItemTable::*)(unsigned int, unsigned int, unsigned int, const char*);
    const auto textures = [&](TextureAdder add, const char* error) {
        // The error text is used for the first attribute's report; the other two fall back to
        // kError inside ReadAttributes.
        return [this, &doc, type, add, error](IXMLDOMNode* data) {
            static constexpr const char* kNames[] = {"TYPE", "COLOR_TYPE", "TEX_NAME"};
            static constexpr int kRooms[] = {31, 31, 63};
            std::string values[3];
            if (!ReadAttributes(doc, data, kNames, kRooms, values, error))
                return false;
            (this->*add)(type, Number(values[0].c_str()), Number(values[1].c_str()), values[2].c_str());
            return true;
        };
    };
    using ColorAdder =
        bool (CQelDefaultItemTable::*)(unsigned int, unsigned int, std::uint8_t, std::uint8_t, std::uint8_t);
    // A component above 255 wraps instead of being refused: "300" is stored as 44. The index in
    // TYPE is not cut this way and must fit 16 bits.
    const auto colours = [&](ColorAdder add) {
        return [this, &doc, type, add](IXMLDOMNode* data) {
            static constexpr const char* kNames[] = {"TYPE", "RED", "GREEN", "BLUE"};
            static constexpr int kRooms[] = {31, 31, 31, 31};
            std::string values[4];
            if (!ReadAttributes(doc, data, kNames, kRooms, values))
                return false;
            // Only the low 8 bits of each component count.
            (this->*add)(type, Number(values[0].c_str()), static_cast<std::uint8_t>(Number(values[1].c_str())),
                         static_cast<std::uint8_t>(Number(values[2].c_str())),
                         static_cast<std::uint8_t>(Number(values[3].c_str())));
            return true;
        };
    };
    const auto body = [this, &doc, type](IXMLDOMNode* data) {
        static constexpr const char* kNames[] = {"TYPE", "EQUIP", "KEY_NAME"};
        static constexpr int kRooms[] = {31, 31, 63};
        std::string values[3];
        if (!ReadAttributes(doc, data, kNames, kRooms, values))
            return false;
        const int slot = EquipSlotFromName(values[1].c_str());
        // An unknown EQUIP name fails the element, and must be caught before the cast below, where
        // -1 would turn into a huge slot number.
        if (slot < 0) {
            RWS_ASSERT(false, kError);
            return false;
        }
        AddBodyKeyName(type, Number(values[0].c_str()), static_cast<unsigned int>(slot), values[2].c_str());
        return true;
    };
    // Keyed by CHAR_TYPE and not by the enclosing character type, so the same CHAR_TYPE under two
    // CHARACTER_TYPE elements is a duplicate and the first one stays. TYPE has to be present and
    // fit its room, but its value does not affect the entry.
    const auto gaugel = [this, &doc](IXMLDOMNode* data) {
        static constexpr const char* kNames[] = {"TYPE",  "CHAR_TYPE", "SCL_X", "SCL_Y", "SCL_Z",
                                                 "ROT_X", "POS_X",     "POS_Y", "POS_Z"};
        static constexpr int kRooms[] = {63, 63, 31, 31, 31, 31, 31, 31, 31};
        std::string values[9];
        if (!ReadAttributes(doc, data, kNames, kRooms, values))
            return false;
        const eRACE_GENDER_CLASS_TYPE charType = CharTypeFromName(values[1].c_str());
        if (charType == RACE_GENDER_CLASS_TYPE_INVALID) {
            RWS_ASSERT(false, kError << "; <GAUGEL_TRANSFORM> node's got some wrong values");
            return false;
        }
        float f[7];
        // values[2] to values[8] become f[0] to f[6]: three scales, the X rotation, then three
        // positions. This follows the order of kNames, and the initializer below passes them on by
        // position, so the names and the fields of SGaugelAttachInfo must stay in step. Text that
        // is not a number gives 0.
        for (int i = 0; i < 7; ++i)
            f[i] = static_cast<float>(std::atof(values[2 + i].c_str()));
        AddGaugelAttachInfo(charType, SGaugelAttachInfo{f[0], f[1], f[2], f[3], f[4], f[5], f[6]});
        return true;
    };

    // The chain stops at the first section that fails: a bad FACE_MESH element leaves this type
    // without its head, body and colour entries too. What earlier sections added stays in the
    // maps.
    return section(L"FACE_MESH", keyNames(&CQelDefaultItemTable::AddFaceKeyName)) &&
           section(L"FACE_BASE_TEXTURE",
                   textures(&CQelDefaultItemTable::AddFaceBaseTextureName, "scirpt/DefaultItemList.xml error")) &&
           section(L"FACE_MULTI_TEXTURE", textures(&CQelDefaultItemTable::AddFaceMultiTextureName, kError)) &&
           section(L"FACE_MULTI_TEXTURE_SUPER_SOLVAN",
                   textures(&CQelDefaultItemTable::AddSuperSolvanFaceMultiTextureName, kError)) &&
           section(L"FACE_ANI_MULTI_TEXTURE", textures(&CQelDefaultItemTable::AddFaceAniMultiTextureName, kError)) &&
           section(L"HEAD_MESH", keyNames(&CQelDefaultItemTable::AddHeadKeyName)) &&
           section(L"HEAD_MESH_SUPER_SOLVAN", keyNames(&CQelDefaultItemTable::AddSuperSolvanHeadKeyName)) &&
           section(L"HEAD_BASE_TEXTURE", textures(&CQelDefaultItemTable::AddHeadBaseTextureName, kError)) &&
           section(L"BODY_MESH", body) && section(L"SKIN_COLOR", colours(&CQelDefaultItemTable::AddSkinColor)) &&
           section(L"HEAD_COLOR", colours(&CQelDefaultItemTable::AddHeadColor)) && section(L"GAUGEL_TRANSFORM", gaugel);
}
