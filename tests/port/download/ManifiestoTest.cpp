// Manifest validation: valid forms, and a table of malformed manifests that
// are refused with their message and leave the previous manifest untouched.
#include "port/download/Manifiesto.h"
#include <gtest/gtest.h>

namespace {

// Well formed but the digest of nothing in particular: reading a manifest checks the form of a
// digest, not the bytes of a file.
const std::string kSha = std::string(64, 'a');
// The SHA-256 of zero bytes, for the entries of size 0.
const std::string kShaEmpty = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// The arguments go into the JSON as they are. The size has no quotes, so a case can pass 1.9 or a
// quoted "1", and a path must carry its own JSON escapes: "a\\\\b" in C++ is a\\b in the JSON and
// a\b once read.
std::string Entry(const std::string& r, const std::string& t = "1", const std::string& h = kSha)
{
    return "{\"r\":\"" + r + "\",\"t\":" + t + ",\"h\":\"" + h + "\"}";
}

// The total is raw JSON too, and the caller puts the commas between the entries.
std::string Manifiesto(const std::string& files, const std::string& total = "10")
{
    return "{\"version\":\"v1\",\"total\":" + total + ",\"archivos\":[" + files + "]}";
}

} // namespace

// One manifest object serves for the whole test, so each accepted text must replace what the one
// before it left: the list has one entry after the path at the limits and two after the next text,
// not three.
TEST(Manifiesto, Valid)
{
    vyr::Manifiesto m;
    std::string error;
    ASSERT_TRUE(vyr::LeerManifiesto(" " + Manifiesto("") + "\r\n\t ", m, &error)) << error;
    EXPECT_EQ(m.version, "v1");
    EXPECT_EQ(m.total, 10);
    EXPECT_TRUE(m.archivos.empty());

    // At the limits: 1024 bytes, 255-byte folders, a 250-byte name; a version with blanks inside it.
    const std::string inLimit = std::string(255, 'c') + "/" + std::string(255, 'd') + "/" + std::string(255, 'e') +
                                   "/corto/" + std::string(250, 'n');
    // The path adds up to 3 * 255 + 2 slashes + 7 for "/corto/" + 250 = 1024 bytes. The last name
    // may have 250 bytes and not 255; with the 5 bytes of ".part" behind it, it comes to 255
    // again.
    ASSERT_TRUE(
        vyr::LeerManifiesto("{\"version\":\" v 1\",\"total\":1,\"archivos\":[" + Entry(inLimit) + "]}", m, &error))
        << error;
    // Blanks at the start and inside stay; one at the end is refused, as the other test shows.
    // LeerLinea drops blanks at the end of a line, so such a version would not come back equal
    // from a file read with it.
    EXPECT_EQ(m.version, " v 1");
    EXPECT_EQ(m.archivos.at(0).ruta, inLimit);

    ASSERT_TRUE(vyr::LeerManifiesto(
        Manifiesto(Entry("empty.bin", "0", kShaEmpty) + "," + Entry("con espacio/ñandú.dat", "5")), m, &error))
        << error;
    ASSERT_EQ(m.archivos.size(), 2u);
    EXPECT_EQ(m.archivos[0].tamano, 0);
    // Names that only look alike stay apart.
    ASSERT_TRUE(vyr::LeerManifiesto(Manifiesto(Entry("a") + "," + Entry("ab/c") + "," + Entry("a.b/c") + "," +
                                               Entry("caf\xC3\xA9") + "," + Entry("cafe")),
                                    m, &error))
        << error;
    ASSERT_TRUE(vyr::LeerManifiesto(
        Manifiesto(Entry("empty.bin", "0", kShaEmpty) + "," + Entry("con espacio/ñandú.dat", "5")), m, &error))
        << error;
    // The literal is split because a hexadecimal escape takes every hex digit that follows it:
    // written in one piece, the a of "and" would become part of \xB1.
    EXPECT_EQ(m.archivos[1].ruta, "con espacio/\xC3\xB1"
                                  "and\xC3\xBA.dat");

    // Python's json.dump writes a character past the BMP as an escaped surrogate pair.
    ASSERT_TRUE(vyr::LeerManifiesto(Manifiesto(Entry("\\ud83d\\ude00.txt")), m, &error)) << error;
    EXPECT_EQ(m.archivos[0].ruta, "\xF0\x9F\x98\x80.txt");
    // The refusal comes from the reader, before the rules for paths are reached.
    EXPECT_FALSE(vyr::LeerManifiesto(Manifiesto(Entry("\\ud83d.txt")), m, &error)) << "a lone surrogate is no name";

    // The first "version" wins; unknown members are ignored.
    ASSERT_TRUE(
        vyr::LeerManifiesto("{\"version\":\"a\",\"version\":\"b\",\"x\":null,\"total\":0,\"archivos\":[]}", m, &error));
    // This follows from Json::Field, which gives the first of the repeated keys.
    EXPECT_EQ(m.version, "a");
}

// A size or total must be a number with its integer flag set and not negative, which refuses -0,
// 1.9 and 9223372036854775808. Sizes are also added up: two of INT64_MAX overflow, and the second
// entry is blamed. Paths are compared without regard to case and Unicode form. A repeated path is
// named as its later entry spells it; in a clash of file and folder the longer path is named,
// whichever came first. The names of the client's own files are refused in any letter case shown
// here.
TEST(Manifiesto, MalformedOnesAreRefusedLeavingThePreviousOne)
{
    // A message for an overlong path shows at most 80 bytes of it. With 79 letters and then a
    // two-byte ñ, a cut at 80 would split the ñ, so 79 are shown; the length in the message is
    // still the full one, 79 + 2 + 1000 = 1081.
    const struct {
        std::string text;
        // A std::string and not a const char*, since one expected message holds a zero byte, at
        // which a C string would end.
        std::string error;
    } caseRows[] = {
        {"{\"version\":", "JSON: fin inesperado en 11"},
        {Manifiesto("") + " x", "JSON: texto sobrante"},
        {"[]", "manifiesto: no es un objeto"},
        {"{\"total\":0,\"archivos\":[]}", "manifiesto: falta version"},
        {"{\"version\":\"\",\"total\":0,\"archivos\":[]}", "manifiesto: falta version"},
        {"{\"version\":1,\"total\":0,\"archivos\":[]}", "manifiesto: falta version"},
        {Manifiesto("", "-1"), "manifiesto: falta total"},
        {Manifiesto("", "\"10\""), "manifiesto: falta total"},
        {Manifiesto("", "1.9"), "manifiesto: falta total"},
        {Manifiesto("", "1e3"), "manifiesto: falta total"},
        {Manifiesto("", "99999999999999999999"), "manifiesto: falta total"},
        {"{\"version\":\"v\",\"total\":0,\"archivos\":{}}", "manifiesto: faltan archivos"},
        {Manifiesto("1"), "manifiesto: archivo mal formado"},
        {Manifiesto("{}"), "manifiesto: archivo mal formado"},
        {Manifiesto("{\"r\":\"a\",\"t\":1}"), "manifiesto: archivo mal formado"},
        {Manifiesto(Entry("a", "-1")), "manifiesto: archivo mal formado"},
        {Manifiesto(Entry("a", "1.9")), "manifiesto: archivo mal formado"},
        {Manifiesto(Entry("a", "\"1\"")), "manifiesto: archivo mal formado"},
        {Manifiesto(Entry("a", "-0")), "manifiesto: archivo mal formado"},
        {Manifiesto(Entry("a", "9223372036854775808")), "manifiesto: archivo mal formado"},
        {Manifiesto(Entry("a", "9223372036854775807") + "," + Entry("b", "9223372036854775807")),
         "manifiesto: tamaño excesivo en b"},
        {Manifiesto(Entry("")), "manifiesto: ruta no permitida: "},
        {Manifiesto(Entry("a//b")), "manifiesto: ruta no permitida: a//b"},
        {Manifiesto(Entry("a/")), "manifiesto: ruta no permitida: a/"},
        {Manifiesto(Entry("/a")), "manifiesto: ruta no permitida: /a"},
        {Manifiesto(Entry("./a")), "manifiesto: ruta no permitida: ./a"},
        {Manifiesto(Entry("a/../b")), "manifiesto: ruta no permitida: a/../b"},
        {Manifiesto(Entry("..")), "manifiesto: ruta no permitida: .."},
        {Manifiesto(Entry("a\\\\b")), "manifiesto: ruta no permitida: a\\b"},
        {Manifiesto(Entry("\\\\a")), "manifiesto: ruta no permitida: \\a"},
        {Manifiesto(Entry("c:x")), "manifiesto: ruta no permitida: c:x"},
        {Manifiesto(Entry("a\\u0000b")), std::string("manifiesto: ruta no permitida: a") + '\0' + "b"},
        {Manifiesto(Entry("datos_estado.txt")), "manifiesto: ruta no permitida: datos_estado.txt"},
        {Manifiesto(Entry("DATOS_VERSION.TXT")), "manifiesto: ruta no permitida: DATOS_VERSION.TXT"},
        {Manifiesto(Entry("datos_manifiesto.json.tmp")), "manifiesto: ruta no permitida: datos_manifiesto.json.tmp"},
        {Manifiesto(Entry("configoptions.local.xml")), "manifiesto: ruta no permitida: configoptions.local.xml"},
        {Manifiesto(Entry("a", "1", std::string(63, 'a'))), "manifiesto: sha invalido en a"},
        {Manifiesto(Entry("a", "1", std::string(63, 'a') + "A")), "manifiesto: sha invalido en a"},
        {Manifiesto(Entry("a", "1", std::string(63, 'a') + "g")), "manifiesto: sha invalido en a"},
        {Manifiesto(Entry("a/b") + "," + Entry("a/b")), "manifiesto: ruta repetida: a/b"},
        {Manifiesto(Entry("Mapa/X.dat") + "," + Entry("mapa/x.DAT")), "manifiesto: ruta repetida: mapa/x.DAT"},
        {Manifiesto(Entry("x.dat.part") + "," + Entry("x.dat")), "manifiesto: ruta no permitida: x.dat.part"},
        {Manifiesto(Entry("x.dat") + "," + Entry("X.DAT.PART")), "manifiesto: ruta no permitida: X.DAT.PART"},
        // A line feed in a path would forge a line of the state file.
        {Manifiesto(Entry("a\\nb")), "manifiesto: ruta no permitida: a\nb"},
        {Manifiesto(Entry("a\\u0001b")), "manifiesto: ruta no permitida: a\x01"
                                           "b"},
        {Manifiesto(Entry("a\\u001fb")), "manifiesto: ruta no permitida: a\x1f"
                                           "b"},
        {Manifiesto(Entry("a\\u007fb")), "manifiesto: ruta no permitida: a\x7f"
                                           "b"},
        {Manifiesto(Entry("a\\tb")), "manifiesto: ruta no permitida: a\tb"},
        {"{\"version\":\"v1\\nx\",\"total\":0,\"archivos\":[]}", "manifiesto: version no permitida"},
        {"{\"version\":\"v\\u007f\",\"total\":0,\"archivos\":[]}", "manifiesto: version no permitida"},
        {"{\"version\":\"v1 \",\"total\":0,\"archivos\":[]}", "manifiesto: version no permitida"},
        {"{\"version\":\" \",\"total\":0,\"archivos\":[]}", "manifiesto: version no permitida"},
        // Past the file systems' limits; a long path is shown by its start, cut on a whole letter.
        {Manifiesto(Entry(std::string(1025, 'a'))),
         "manifiesto: ruta de 1025 bytes (más de 1024): " + std::string(80, 'a') + "..."},
        {Manifiesto(Entry(std::string(79, 'a') + "\xC3\xB1" + std::string(1000, 'b'))),
         "manifiesto: ruta de 1081 bytes (más de 1024): " + std::string(79, 'a') + "..."},
        {Manifiesto(Entry(std::string(256, 'a') + "/b")),
         "manifiesto: nombre de 256 bytes (más de 255) en " + std::string(256, 'a') + "/b"},
        {Manifiesto(Entry("a/" + std::string(251, 'b'))),
         "manifiesto: nombre de 251 bytes (más de 250) en a/" + std::string(251, 'b')},
        // A file and a folder of one name cannot both exist.
        {Manifiesto(Entry("a") + "," + Entry("a/b")), "manifiesto: archivo y carpeta con el mismo nombre: a/b"},
        {Manifiesto(Entry("x/y/z") + "," + Entry("X/Y")),
         "manifiesto: archivo y carpeta con el mismo nombre: x/y/z"},
        // Names one after Unicode normalisation (NFC) or case folding.
        {Manifiesto(Entry("caf\xC3\xA9") + "," + Entry("cafe\xCC\x81")), "manifiesto: ruta repetida: cafe\xCC\x81"},
        {Manifiesto(Entry("\xC3\x91"
                            "and\xC3\xBA") +
                    "," +
                    Entry("\xC3\xB1"
                            "AND\xC3\x9A")),
         "manifiesto: ruta repetida: \xC3\xB1"
         "AND\xC3\x9A"},
        {Manifiesto(Entry("\xCE\xA3"
                            ".dat") +
                    "," +
                    Entry("\xCF\x83"
                            ".dat")),
         "manifiesto: ruta repetida: \xCF\x83"
         ".dat"},
        {Manifiesto(Entry("stra\xC3\x9F"
                            "e") +
                    "," + Entry("STRASSE")),
         "manifiesto: ruta repetida: STRASSE"},
        {Manifiesto(Entry("\xC3\x89"
                            "/a") +
                    "," + Entry("e\xCC\x81")),
         "manifiesto: archivo y carpeta con el mismo nombre: \xC3\x89"
         "/a"},
        // Bytes that are no UTF-8 are no name.
        {Manifiesto(Entry("a\xFF")), "manifiesto: ruta no permitida: a\xFF"},
    };
    for (const auto& c : caseRows) {
        // A new object for each row, so a row that wrongly changed it cannot spoil the next.
        vyr::Manifiesto m;
        // A mark that no row's text contains: if it is still there afterwards, the refused text
        // was not copied in.
        m.version = "anterior";
        std::string error;
        EXPECT_FALSE(vyr::LeerManifiesto(c.text, m, &error)) << c.text;
        // The whole message is compared, so a row refused by another rule than the one it is meant
        // for fails too.
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(m.version, "anterior");
        // Several rows are refused at their second entry, when the first was already found good;
        // that first one must not be left behind in the list.
        EXPECT_TRUE(m.archivos.empty());
    }
}
