// Pictures of real skins' windows beside reference pictures kept in tests/data: a change
// that moves, hides or repaints controls shows up as pixels that differ. Set
// TARNWICK_UPDATE_SCREENSHOTS=1 to write the pictures of this build as the references.

#include "widgettest.h"

#include "paths.h"

#include "formfile/objecttext.h"

#include "platform/forms/application.h"
#include "widgets/widgets.h"
#include "program/ombrelu.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

using namespace widgettest;
using namespace platform;

/// The share of pixels whose colour differs by more than a little in some channel
/// (font smoothing may differ that much); a size that differs counts as all.
double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    long long differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            if (d > 48) ++differing;
        }
    return static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
}

/// A real skin without its event values, which the program refuses: written as text,
/// the On... lines dropped, compiled again.
std::string withoutEvents(const std::string& skin)
{
    static const std::regex event(R"(\n *On[A-Za-z]+ = [A-Za-z_0-9]+)");
    const std::string text = formfile::ObjectBinaryToText(testsupport::readFile(skin));
    return writeSkin(std::regex_replace(text, event, ""));
}

class Screenshots : public WidgetTest {
protected:
    /// Compares with tests/data/screenshots/NAME.png, or writes it there when asked to.
    static void expectLikeReference(const std::string& name, const QImage& actual)
    {
        const QString reference = QString::fromStdString(std::string(TARNWICK_TEST_DATA_DIR) + "/screenshots/" + name + ".png");
        if (std::getenv("TARNWICK_UPDATE_SCREENSHOTS") != nullptr) {
            ASSERT_TRUE(actual.save(reference));
            return;
        }
        const QImage expected(reference);
        ASSERT_FALSE(expected.isNull()) << "no reference picture " << reference.toStdString();
        const double share = differingShare(actual, expected);
        if (share > 0.005) actual.save(QStringLiteral("/tmp/tarnwick-screenshot-%1.png").arg(QString::fromStdString(name)));
        EXPECT_EQ(actual.size(), expected.size());
        EXPECT_LE(share, 0.005) << "the picture of this build is in /tmp/tarnwick-screenshot-" << name << ".png";
    }
};

TEST_F(Screenshots, RealSkinsLookAsTheirReferencePictures)
{
    const std::string skins = TARNWICK_SKINS_DIR;
    const std::string samples = std::string(TARNWICK_TEST_DATA_DIR) + "/../../resources/skins";
    const std::pair<std::string, std::string> cases[] = {
        {"d00331ec5495", skins + "/d00331ec5495.bin"}, // a label, an edit, default and cancel buttons
        {"3b976c477853", skins + "/3b976c477853.bin"}, // a wide form with an empty image
        {"details", samples + "/details.bin"},         // edits with hints, a scroll bar, buttons
        // Bitmaps stretched into three images at the top and the bottom edge.
        {"d1419a2c4c44", withoutEvents(skins + "/d1419a2c4c44.bin")},
        // A picture under labels that leave their background to it.
        {"19be0bbf7c7b", withoutEvents(skins + "/19be0bbf7c7b.bin")},
    };
    for (const auto& [name, skin] : cases) {
        SCOPED_TRACE(name);
        auto* form = Application()->CreateForm<TForm>();
        OmbrelU::LoadComponentFromBinFile(form, fromUtf8(skin));
        ASSERT_GT(form->ComponentCount() + form->Width(), 0) << "the skin did not load";
        const QImage actual = widgets::grabForm(*form);
        TComponent::Free(form);
        expectLikeReference(name, actual);
    }
}

TEST_F(Screenshots, LenientPicturesOfSkinsWithClassesNotCarriedLookAsTheirReferences)
{
    struct Case {
        std::string name, skin, options;
    };
    const Case cases[] = {
        {"lenient-9082052c8024", "9082052c8024", ""}, // labels and edits beside combo boxes and bit buttons
        {"lenient-e2e6a47b2a79", "e2e6a47b2a79", ""}, // images, Chinese captions, a page control of inline frames
        // Ukrainian captions stored in 8 bits under fonts of the default charset.
        {"lenient-42beaad07adf-1251", "42beaad07adf", "--codepage 1251"},
        // Chinese captions stored in 8 bits under fonts of GB2312_CHARSET.
        {"lenient-aaf8405f4de2-auto", "aaf8405f4de2", "--codepage auto"},
        // The standard controls of the preview palette.
        {"lenient-d2cb03d9b7ef", "d2cb03d9b7ef", ""}, // a data grid's titles, bit buttons, check boxes in a group box
        {"lenient-92e38b0794bf", "92e38b0794bf", ""}, // a data grid, a string grid, date pickers, a disabled panel
        {"lenient-7ba96ddb4ac7", "7ba96ddb4ac7", ""}, // string grids on panels, a status bar at the bottom
        {"lenient-0d55542b6f06", "0d55542b6f06", ""}, // a page control's active page, speed buttons, a track bar
        {"lenient-50dd4141b2f3", "50dd4141b2f3", ""}, // labels on a grid of bevels, a readable placeholder
        // Other libraries' controls shown by the standard ones they look like.
        {"lenient-5e80b2868575", "5e80b2868575", ""}, // a report's bands, labels and data texts
        {"lenient-5c53de5f6eed", "5c53de5f6eed", ""}, // edits, check edits and a grid of another library
        {"lenient-94577856f2e3", "94577856f2e3", ""}, // buttons that store no size
        // Faults a new user saw.
        {"lenient-7b109cb55e2b", "7b109cb55e2b", ""}, // opaque labels over bevels' lines
        {"lenient-0af43b229f2e", "0af43b229f2e", ""}, // tool buttons without captions, a divider
        {"lenient-34abb18a1f14", "34abb18a1f14", ""}, // tool buttons of actions
        {"lenient-58e4e03ccfc3", "58e4e03ccfc3", ""}, // an inherited form that stores no size
        {"lenient-41c0b6e588a6", "41c0b6e588a6", ""}, // inherited labels under an inherited panel
        // Russian captions under fonts of the default charset, their code page found.
        {"lenient-b947c753d383-auto", "b947c753d383", "--codepage auto"},
        {"lenient-07d7f176afb4-auto", "07d7f176afb4", "--codepage auto"},
    };
    const std::string pictures = std::filesystem::temp_directory_path() / ("tarnwick-lenient-" + std::to_string(::getpid()));
    for (const auto& [name, skin, options] : cases) {
        SCOPED_TRACE(name);
        const std::string png = pictures + "-" + skin + ".png";
        // The tool itself, as a person runs it.
        const std::string command = std::string(TARNWICK_TOOL_PATH) + " screenshot --lenient " + options + " " +
                                    TARNWICK_SKINS_DIR + "/" + skin + ".bin -o " + png + " 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const QImage actual(QString::fromStdString(png));
        std::filesystem::remove(png);
        ASSERT_FALSE(actual.isNull());
        expectLikeReference(name, actual);
    }
}

} // namespace
