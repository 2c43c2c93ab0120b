// Real skins through the renderer and back through the compiler.

#include "formfile/objectcompiler.h"
#include "formfile/objecttext.h"
#include "paths.h"
#include "skintext.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using formfile::ObjectBinaryToText;
using formfile::ObjectTextToBinary;

// Skins whose rendering cannot come back byte for byte: they only reach the fixed
// point. Each is listed once, under the first reason that applies.
const std::set<std::string> NotByteExact = {
    // Older writers: non-ASCII text as raw code-page bytes in vaString (one also in
    // vaLString). The bytes come back as text, which the writer's rules store as
    // vaUTF8String or vaWString.
    "07d7f176afb4", "0d55542b6f06", "1342464ef4f8", "15b4ec15b07e", "1961f386a407", "1a95200ed4fb",
    "1d686f467896", "24018429bd9a", "3fd53e26c3ef", "42beaad07adf", "4380ae0f6a91", "480b2fd2fac0",
    "49e4f8ba3397", "4b32722db6a6", "4f6bbc831e03", "50dd4141b2f3", "5685010d25e2", "56dddbd91a4d",
    "58f2586f614b", "5998a5edccd8", "5f0c2a2b078c", "617de55c398b", "70fc4f649244", "75642b9f8001",
    "7ba96ddb4ac7", "80f577df3b3f", "8780db5ca8df", "88a0f0fb1075", "890ea4a2098c", "8b67598676f8",
    "9081331527f0", "98a2f5aca87f", "99d029eaf2a2", "9b16df4946b2", "9dcf7d933d77", "9f4892903988",
    "aaf8405f4de2", "ab4384efd16c", "b3ec801124ec", "b477434ad137", "b947c753d383", "ba5fddf941b9",
    "c579bcc10d70", "d00331ec5495", "d1419a2c4c44", "d8176bd88667", "de88c6bed135", "e6067eba1437",
    "e9e365cf9805", "ea3153c5c624", "ecc14a745ea9", "ed3b47d3588a", "efad34b479bc", "f45b739cfd20",
    "fac18804c6a8", "feff897c6c0e", "ffe72f221724",
    // Older writers: the empty text as an empty vaString; it comes back as an empty vaWString.
    "15f8f6218a97", "185d7b0cb102", "37eee8c7597f", "5d5eaadd6fd4", "5eb8d25729c1", "6491630ffca3",
    "71da9b60725e", "7b23df4625da", "973892744d0c", "9b9f1297be8c", "a072a989fb56", "a84a28d2f6f2",
    "b596c9735c8d", "df1911e12740", "e39c88d3f67a", "eccc912ffe1d",
    // An older writer: vaUTF8String where the UTF-8 form is not shorter than the UTF-16 one.
    "11c9cf505f72",
    // vaExtended values with more significant digits than the rendering's 16 (1905 stored
    // as 1904.99999999999999989): the text gives back the 80-bit value nearest those 16 digits.
    "095616228c6f", "37800336e1a2", "3ced7f9dc7ce", "4f307bc76440", "529b2aceedaf", "5b296ed38d8d",
    "5e80b2868575", "660a741ff4c7", "688d7249feab", "700eef7f5941", "72789b776c96", "85f8a8d3c90e",
    "8cef3a4767c8", "93843f02c4dc", "978e113877d8", "ca1a037915e3", "da7e1896619b", "e1f5c8bf7b85",
    "e47e10149924", "f281b9961ef4", "f6cc9fb7dfda",
};

std::size_t firstDifference(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

TEST(RoundTripTest, CompilingTheRenderingGivesBackTheSkin)
{
    for (const auto& path : testsupport::realSkins()) {
        const std::string name = path.stem().string();
        SCOPED_TRACE(name);
        const std::string skin = testsupport::readFile(path);
        const std::string compiled = ObjectTextToBinary(ObjectBinaryToText(skin));
        if (NotByteExact.contains(name))
            EXPECT_NE(compiled, skin) << "comes back byte for byte: take it off the list";
        else
            EXPECT_EQ(compiled, skin) << "first difference at byte " << firstDifference(compiled, skin) << " of "
                                      << skin.size();
    }
}

// render(compile(render(f))) compiles and renders to itself, for every real skin.
TEST(RoundTripTest, OnePassReachesTheFixedPoint)
{
    for (const auto& path : testsupport::realSkins()) {
        SCOPED_TRACE(path.stem().string());
        const std::string once = ObjectBinaryToText(ObjectTextToBinary(ObjectBinaryToText(testsupport::readFile(path))));
        const std::string twice = ObjectBinaryToText(ObjectTextToBinary(once));
        EXPECT_EQ(twice, once) << "first difference at byte " << firstDifference(twice, once);
    }
}

// Texts the compiler fuzz target stopped on.
TEST(RoundTripTest, FuzzFindingsReachTheFixedPoint)
{
    const std::string texts[] = {
        // Set names in the code page beside UTF-8 names, well-formed UTF-8 in both readings.
        "\xEF\xBB\xBFOBJECT B\xC3\xBC" "2\nS = [\xC3\x91\xC2\xA2,old]\n\tI = \xC3\nEND\n",
    };
    for (const auto& text : texts) {
        const std::string once = ObjectBinaryToText(ObjectTextToBinary(ObjectBinaryToText(ObjectTextToBinary(text))));
        EXPECT_EQ(ObjectBinaryToText(ObjectTextToBinary(once)), once);
    }
}

// What the real skins lack: item indexes, vaInt64, vaSingle, vaCurrency, vaDate,
// long and wrapped strings, supplementary characters, non-ASCII names, a class name
// behind a prefix byte with no flag, infinities and NaN in every float format, set
// names whose code-page bytes are well-formed UTF-8 too. Skins written as text by the writer's rules come
// back byte for byte through their rendering.
TEST(RoundTripTest, HandWrittenSkinsComeBackThroughTheirRendering)
{
    const std::string texts[] = {
        "inline Frame\xC3\xA9: TFrame [-1]\n"
        "  Big = 9223372036854775807\n"
        "  Small = -2147483649\n"
        "  Ratio = 0.100000001490116s\n"
        "  Price = -15000c\n"
        "  When = 36910.6421431713d\n"
        "  Scale = -1.189731495357232E4932\n"
        "  Tiny = 0.000000000000000001\n"
        "  Flags = [a\xC3\xA9, b]\n"
        "  Items = <item [-5] A = (1 (2 'x') [] {}) end item end item [70000] end>\n"
        "  inherited TPanel [3]\n"
        "  end\n"
        "end\n",
        "object A: TA\n"
        "  Exactly64 = '" + std::string(63, 'a') + "'#39\n"
        "  Wrapped = '" + std::string(130, 'b') + "'\n"
        "  Mixed = 'line'#13#10'\xE2\x82\xAC'#55357#56832\n"
        "  Wide = #20013#25991\n"
        "  Empty = ''\n"
        "  Data = {" + std::string(130, 'F') + "}\n"
        "  object " + std::string(250, 'T') + "\n"
        "  end\n"
        "end\n",
        "object A: TA\n"
        "  E = (INF -INF NAN -NAN)\n"
        "  S = (INFs -INFs NANs -NANs)\n"
        "  D = (INFd -INFd NANd -NANd)\n"
        "  L = (null Nil)\n"
        "  Flags = [\xC3\x83\xC2\xA9, \xC3\x91\xE2\x80\x98, b]\n"
        "end\n",
    };
    for (const auto& text : texts) {
        const std::string skin = testsupport::skinFromText(text);
        ASSERT_FALSE(skin.empty());
        const std::string rendered = ObjectBinaryToText(skin);
        EXPECT_EQ(ObjectTextToBinary(rendered), skin) << rendered;
    }
}

} // namespace
