/*
 * Makes the inputs of the converter benchmarks and reads files back for them. One builder writes a
 * form as text, which its callers compile; the other assembles a binary skin directly, without the
 * compiler. Neither uses a clock or a random seed, so equal arguments give equal bytes and runs
 * can be compared.
 */
#include "sampleskins.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace bench {

std::string manyComponentsText(int count)
{
    std::string text = "object Form1: TForm1\r\n  Left = 192\r\n  Top = 107\r\n  Caption = 'Benchmark'\r\n"
                       "  Font.Style = [fsBold]\r\n";
    const char* kinds[] = {"TButton", "TLabel", "TEdit", "TPanel", "TListBox"};
    for (int i = 0; i < count; ++i) {
        const std::string kind = kinds[i % 5];
        const std::string n = std::to_string(i);
        text += "  object C" + n + ": " + kind + "\r\n";
        text += "    Left = " + std::to_string(8 + i % 600) + "\r\n";
        text += "    Top = " + std::to_string(8 + (i * 7) % 40000) + "\r\n";
        text += "    Width = 75\r\n    Height = 25\r\n";
        text += "    Caption = 'Component number " + n + "'\r\n";
        text += "    Font.Color = clWindowText\r\n    Font.Style = [fsBold, fsItalic]\r\n";
        text += "    TabOrder = " + std::to_string(i % 100) + "\r\n";
        // Index 4 of the five kinds is TListBox, the only one given items.
        if (i % 5 == 4) text += "    Items.Strings = (\r\n      'one'\r\n      'two'\r\n      'three')\r\n";
        text += "  end\r\n";
    }
    text += "end\r\n";
    return text;
}

std::string binaryHeavySkin(std::size_t bytes)
{
    // Each name follows its length: 6 for TForm1, 5 for Form1, 12 for Picture.Data. The literal is
    // split after \x05 because the F of Form1 is a hex digit and would be read as part of the
    // escape.
    std::string skin = "TPF0\x06TForm1\x05" "Form1\x0CPicture.Data\x0A";
    const auto count = static_cast<std::int32_t>(bytes);
    char length[4];
    std::memcpy(length, &count, 4);
    skin.append(length, 4);
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < bytes; ++i) {
        // Unsigned arithmetic wraps at 32 bits by definition. The top byte is taken because the
        // low bits of such a generator repeat after short periods.
        state = state * 1103515245u + 12345u;
        skin += static_cast<char>(state >> 24);
    }
    skin += std::string(2, '\0');
    return skin;
}

std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace bench
