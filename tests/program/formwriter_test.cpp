// The form writer over what the loader built: an untouched skin comes back byte for
// byte (strictly loading skins once their handlers are taken out, also in the writer's
// own form, and every real skin with a preview's liberties); an assignment changes the lines of its property in the
// rendering and no other; a component made by code is written last in its parent.

#include "program/ombrelu.h"

#include "lenient/policy.h"
#include "platform/forms/application.h"
#include "platform/extctrls/extctrls.h"
#include "platform/forms/forms.h"
#include "platform/imglist/imglist.h"
#include "platform/reader/formreader.h"
#include "platform/stdctrls/stdctrls.h"
#include "platform/writer/formwriter.h"
#include "platform/writer/propertypath.h"
#include "paths.h"
#include "skintext.h"

#include "formfile/exception.h"
#include "formfile/objectcompiler.h"
#include "formfile/objecttext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

namespace fs = std::filesystem;

/// A skin loaded into a blank form, with what the read kept of its stored form.
struct Loaded {
    // Null after a failed load, so callers test it before they dereference it. The pointer owns
    // the form, which goes away with the Loaded that holds it.
    OwnedPtr<TForm> form;
    // The policy is given the address of this member and the read fills it in place. The struct
    // therefore lives behind a unique_ptr: load can hand it back without the member moving.
    StoredForm stored;
};

/// Loads `bytes` (through a scratch file, as the program loads); null form when the
/// load fails.
std::unique_ptr<Loaded> load(const std::string& bytes, bool lenient)
{
    // Counts the loads of one process, so that two scratch files of the same run never share a
    // name. The process id in the name keeps test processes running side by side apart. The first
    // load of process 4711 uses writer-4711-1.bin.
    static int serial = 0;
    const fs::path path = fs::temp_directory_path() / ("writer-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".bin");
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before the loader opens it by name further down. Binary mode keeps line-end bytes
    // in the data from being translated.
    std::ofstream(path, std::ios::binary) << bytes;
    // At the resolution it was designed at, so that nothing is scaled.
    const int screen = Screen()->PixelsPerInch();
    // Read from the bytes themselves, before any form exists. A result of zero or less counts as
    // no resolution given, and the screen then keeps the one it has.
    const int resolution = DesignResolution(bytes);
    // Set before the form is created and read, because both happen under the screen's resolution.
    // Scaled bounds or font sizes would come back as different numbers, and the byte comparisons
    // of the tests would fail.
    Screen()->SetPixelsPerInch(resolution > 0 ? resolution : screen);
    auto loaded = std::make_unique<Loaded>();
    // A plain TForm serves as the root for every skin, whatever form class the skin names.
    loaded->form.reset(Application()->CreateForm<TForm>());
    // The callback receives messages from the lenient policy and drops them. The tests judge a
    // load by the form and the bytes written from it, not by what was reported on the way.
    lenient::LenientPolicy liberties([](const std::string&) {});
    ReadPolicy strict;
    // Binds a reference to one of the two policies and copies neither, so the virtual behaviour of
    // the chosen one is kept. Both objects live until the end of the function, which outlasts the
    // load.
    ReadPolicy& policy = lenient ? static_cast<ReadPolicy&>(liberties) : strict;
    // Must come before the load: the stored form is collected while the skin is read and is handed
    // to the writer later by the tests.
    policy.keepStoredIn(&loaded->stored);
    try {
        // The path is converted from UTF-8 to the platform's own string type. The same call serves
        // strict and lenient loads; only the policy behind the reference differs.
        OmbrelU::LoadComponentFromBinFile(loaded->form.get(), fromUtf8(path.string()), policy);
    } catch (const formfile::Exception&) {
        // A formfile::Exception is the one failure turned into a null form; other exceptions pass
        // on to the test. Whatever was built before the failure is dropped here, so no test sees a
        // half-read form.
        loaded->form.reset();
    }
    // Placed after the catch, so the scratch file is removed whether the skin loaded or was
    // refused.
    fs::remove(path);
    // The screen is shared by the whole process. Without this the next load would take this skin's
    // resolution for the screen's own and fall back on it when its skin gives none.
    Screen()->SetPixelsPerInch(screen);
    // Comes after the read has finished and before a test changes anything, so that the values
    // noted are the loaded ones. An assignment made later then stands out against them. It needs a
    // form to look at, hence the test for null.
    if (loaded->form) NoteLoadedValues(loaded->stored, *loaded->form);
    return loaded;
}

// Drops the lines that tie an event to a handler and keeps the rest in order. Lines are judged by
// shape alone: "  OnClick = Button1Click" goes, while "  Caption = 'On'" stays because its
// property name does not begin with On. A path such as Font.OnChange would stay too, since On has
// to open the line after its indent.
std::string textWithoutHandlers(const std::string& text)
{
    // Compiled once, as building a regex is costly and the function runs for every skin. The value
    // has to be one bare identifier, so quoted text, numbers, sets and lists do not match. The
    // optional \r is needed because getline splits at \n and leaves the carriage return on the
    // line.
    static const std::regex handler(R"(^\s*On[A-Za-z0-9_]* = [A-Za-z_][A-Za-z0-9_]*\r?$)");
    std::istringstream in(text);
    std::string out;
    // A kept line still carries its \r, so adding \n restores the original line end. A last line
    // without a line end would gain one.
    for (std::string line; std::getline(in, line);)
        if (!std::regex_match(line, handler)) out += line + "\n";
    return out;
}

// Splits text into lines without their line ends, so CRLF and LF text give the same result. A
// final line end adds no empty line at the back, and empty text gives an empty list.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Takes off one carriage return at most; a carriage return elsewhere in the line stays
        // part of it.
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

/// The lines of `a` missing from `b` and those of `b` missing from `a`, as a sorted list
/// ("- line", "+ line").
std::vector<std::string> changedLines(const std::string& before, const std::string& after)
{
    // Works on its own copies, because sorting destroys the order of the lines. The result thus
    // says which lines differ but not where they stood: a line that only moved does not show up.
    std::vector<std::string> a = linesOf(before), b = linesOf(after);
    // set_difference requires both ranges sorted by the same order; on unsorted lines its result
    // would be meaningless.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::vector<std::string> gone, added, out;
    // Repeated lines are counted, not merged. If "  end" stands three times before and four times
    // after, nothing is gone and one "  end" is added. A second component with lines equal to the
    // first one's is therefore still noticed.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(gone));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(added));
    // Removed lines come first, then added ones, each group in byte order. Expected lists have to
    // be written in that same order, as they are compared element by element.
    for (const auto& l : gone) out.push_back("- " + l);
    for (const auto& l : added) out.push_back("+ " + l);
    return out;
}

// Puts each skin through two round trips. The first loads the file as it is with liberties and
// expects its exact bytes back. The second removes the handlers, loads strictly and checks both
// write modes. The stored form passed to the writer comes from the same load as the form.
TEST(FormWriter, UntouchedSkinsComeBackByteForByte)
{
    int strictCount = 0;
    int lenientCount = 0;
    for (const fs::path& skin : testsupport::realSkins()) {
        const std::string bytes = testsupport::readFile(skin);
        // The initialiser keeps the loaded skin alive through both branches and frees it before
        // the strict load below creates its own form.
        if (const auto loaded = load(bytes, true); loaded->form) {
            ++lenientCount;
            // Stored mode is given the stored form along with the tree. The comparison is on raw
            // bytes, so a changed order, value encoding or record would fail it even where the
            // text rendering looks alike.
            EXPECT_EQ(WriteComponentTree(*loaded->form, &loaded->stored, WriteMode::Stored), bytes)
                << skin.filename() << " with liberties";
        } else {
            // A skin that fails to load is reported by name and the loop goes on, so one run lists
            // every such skin.
            ADD_FAILURE() << skin.filename() << " does not load with liberties";
        }
        // Goes from binary to text, filters the text and compiles it again. The result, not the
        // original file, is the reference for the strict half: the handlers are gone from it, and
        // a file from another writer may encode the same values differently once compiled.
        const std::string withoutHandlers = formfile::ObjectTextToBinary(textWithoutHandlers(formfile::ObjectBinaryToText(bytes)));
        // A strict load may refuse a skin without failing the test. Such a skin is only left out
        // of strictCount, unlike the lenient load above, where a refusal is a failure.
        if (const auto loaded = load(withoutHandlers, false); loaded->form) {
            ++strictCount;
            EXPECT_EQ(WriteComponentTree(*loaded->form, &loaded->stored, WriteMode::Stored), withoutHandlers)
                << skin.filename() << " strictly";
            // Compiled from text, the skin is in the writer's own form and order.
            EXPECT_EQ(formfile::ObjectBinaryToText(WriteComponentTree(*loaded->form, &loaded->stored, WriteMode::Canonical)),
                      formfile::ObjectBinaryToText(withoutHandlers))
                << skin.filename() << " in the writer's form";
        }
    }
    // Ties the number of lenient loads to the number of skins found. With an empty skin directory
    // both are zero and this holds, so it does not prove that skins were there.
    EXPECT_EQ(lenientCount, static_cast<int>(testsupport::realSkins().size()));
    // Printed and not checked, since no number of strict loads is required. A drop in this figure
    // is the visible sign that more skins are being refused.
    std::cout << strictCount << " real skins load strictly once their handlers are out\n";
}

/// Writer-made skins whose own form the writer does not give yet, each with why.
const std::map<std::string, std::string>& canonicalExceptions()
{
    // Keyed by the skin's file name without its extension. The test looks up the key alone; the
    // text beside it is for the reader and is never compared, so it can go stale unnoticed. The
    // map is built on the first call and shared by later ones.
    static const std::map<std::string, std::string> exceptions = {
        // Each with the first differences between the file and what the writer writes:
        // a class whose declared order differs between older and newer writers (a
        // form's PixelsPerInch), a stored rule the table does not
        // have yet (a collection written even when empty, a value older writers store at
        // its default), the items of a grid's columns.
        {"00793fdeb6dd", "the form: PixelsPerInch stands before Position"},
        {"014c5cc60528", "the form: PixelsPerInch stands before OnCloseQuery; TFileListBox: stores ItemHeight, which the table leaves out; ..."},
        {"01a7a4b41da9", "the form: PixelsPerInch stands before Position; TListBox: stores ItemHeight, which the table leaves out"},
        {"0373448aa6b6", "TBitBtn: Kind stands before TabOrder"},
        {"040e6fbc00e5", "the form: PixelsPerInch stands before Scaled"},
        {"068ae74f234e", "the form: PixelsPerInch stands before Position"},
        {"06f17a550251", "TDBGrid: stores Visible where the writer writes Font.Charset, Font.Color"},
        {"08924c959a37", "the form: PixelsPerInch stands before Position"},
        {"08c4ed0de757", "the form: stores AutoScroll, which the table leaves out; ..."},
        {"08ff84ed6567", "the form: PixelsPerInch stands before Position; TBitBtn: TabOrder stands before Style"},
        {"0a78c24750ad", "TDBGrid: Columns stands before DataSource; TDBEdit: stores MaxLength, which the table leaves out; ..."},
        {"0aedbc9ac391", "TDBEdit: DataField stands before MaxLength; TDBGrid: Columns stands before DataSource; ..."},
        {"0af43b229f2e", "the form: stores HelpType, which the table leaves out; TToolBar: stores Align, which the table leaves out; ..."},
        {"0caf91ea50ea", "TLabel: ParentColor stands before Layout; TListBox: stores ItemHeight, which the table leaves out"},
        {"0d2297864edb", "TDirectoryListBox: stores ItemHeight, which the table leaves out"},
        {"0ff7a779b401", "the form: PixelsPerInch stands before Position; TLabel: stores ShowHint, which the table leaves out; ..."},
        {"12616db25f6b", "TBitBtn: TabOrder stands before Style; TDBGrid: Columns stands before DataSource; ..."},
        {"134b4df2ffb6", "the form: PixelsPerInch stands before Position; TPanel: stores ShowHint, which the table leaves out"},
        {"1530dd790cee", "TStringField: DisplayLabel stands before FieldName; TIntegerField: DisplayLabel stands before FieldName; ..."},
        {"1728a0f811a6", "the form: PixelsPerInch stands before Position; TPanel: stores Color where the writer writes Color; ..."},
        {"1740186bb635", "the form: PixelsPerInch stands before Position"},
        {"174eebe03ccd", "TDirectoryListBox: ImeName stands before TabOrder; TDriveComboBox: ImeName stands before TabOrder; ..."},
        {"17998f56ed4a", "the form: OldCreateOrder stands before Left; TADOConnection: CommandTimeout stands before ConnectionString"},
        {"18c428d70335", "TDBGrid: stores Visible where the writer writes Font.Charset, Font.Color; TADOQuery: stores Parameters, which the table leaves out"},
        {"1afd41e14138", "the form: PixelsPerInch stands before Scaled"},
        {"1cb0b5ca75de", "TStatusBar: stores Panels, which the table leaves out"},
        {"1d171812b0c5", "TLabel: ParentColor stands before Layout; TDBGrid: stores Visible where the writer writes Font.Charset, Font.Color; ..."},
        {"1e6ad37a3bac", "TToolButton: stores Wrap, which the table leaves out; TdxDateEdit: stores Date where the writer writes Date; ..."},
        {"2349d2acf91f", "the form: PixelsPerInch stands before Position; TSpeedBar: stores Color where the writer writes Color; ..."},
        {"245a50258dc0", "TListBox: Style stands before Align"},
        {"253ec8b4fb2b", "the form: PixelsPerInch stands before Position"},
        {"25a7284e00cc", "the form: stores AutoScroll, which the table leaves out"},
        {"25ec7ee31163", "TListView: stores HotTrackStyles, which the table leaves out"},
        {"28282e00e476", "the form: OldCreateOrder stands before Left; TADOConnection: Mode stands before Provider; ..."},
        {"290d7d3a2b41", "TNotebook: stores ParentColor, which the table leaves out; TListView: IconOptions.AutoArrange stands before MultiSelect; ..."},
        {"298d5f92a91e", "the form: DesignSize stands before PixelsPerInch; TLabel: ParentColor stands before Layout; ..."},
        {"2ac091dd3d6e", "TPaintBox: Color stands before OnMouseDown"},
        {"2eb33aff9b6d", "TDBEdit: DataField stands before TabOrder"},
        {"32845ea1b161", "TBitBtn: Glyph.Data stands before TabOrder"},
        {"33c56fb4649d", "TLabeledEdit: EditLabel.Width stands before NumbersOnly; TCheckBox: stores DoubleBuffered, which the table leaves out; ..."},
        {"348fca40af39", "TDirectoryListBox: ImeName stands before TabOrder; TDriveComboBox: ImeName stands before TabOrder; ..."},
        {"34abb18a1f14", "TCoolBar: stores ImageIndex, ParentColor, which the table leaves out"},
        {"34fa24055a46", "TStringGrid: ColCount stands before TabOrder"},
        {"380f509fe9f1", "TDirectoryListBox: ImeName stands before TabOrder; TDriveComboBox: ImeName stands before TabOrder; ..."},
        {"39df2d8304e7", "the form: stores ParentFont, which the table leaves out; TDBGridEh: stores EditButtons, Footers where the writer writes Font.Charset, Font.Color; ..."},
        {"3bac55c8458b", "TDBText: DataField stands before ParentColor; TDBGrid: stores Visible where the writer writes Font.Charset, Font.Color; ..."},
        {"3c2e403ffd37", "TDBAdvGrid: stores BorderPen.Color, Borders where the writer writes Title.Caption, Title.Font.Charset; TADOQuery: stores Parameters, which the table leaves out"},
        {"40c958b7c1f3", "TCheckListBox: OnClickCheck stands before BorderStyle; TPanel: stores Color where the writer writes Color"},
        {"416382e6c7e5", "TDirectoryListBox: ImeName stands before TabOrder; TDriveComboBox: ImeName stands before TabOrder; ..."},
        {"41c0b6e588a6", "[1]: stores Visible where the writer writes Font.Charset, Font.Color; [2]: stores Enabled, which the table leaves out; ..."},
        {"4423fad89568", "the form: stores Height where the writer writes Height"},
        {"4632561822f9", "TLabel: stores ShowHint, which the table leaves out"},
        {"47ecab843f94", "TStatusBar: stores Width, which the table leaves out"},
        {"48e8ec3734f1", "the form: PixelsPerInch stands before Position; TListBox: stores ItemHeight, which the table leaves out"},
        {"4a1d122b00c5", "TStatusBar: stores Width, which the table leaves out; TDBEdit: DataField stands before MaxLength; ..."},
        {"4afccdd807ce", "the form: PixelsPerInch stands before Position; TDrawGrid: ColCount stands before TabOrder"},
        {"4c0393526f00", "TCSdxDateEdit: stores Date where the writer writes Date; TStringField: DisplayLabel stands before FieldName; ..."},
        {"4e3ae7590c93", "TLabel: ParentColor stands before Layout; TLabel: ParentFont stands before Layout"},
        {"4f242b450d93", "TLabel: stores ShowHint, which the table leaves out; TMaskEdit: EditMask stands before ImeName; ..."},
        {"4f7986cd57ef", "the form: PixelsPerInch stands before Position; TEdit: stores ShowHint, which the table leaves out"},
        {"50ba176f56ed", "the form: PixelsPerInch stands before Position"},
        {"569f0ae3e8fb", "TColorDialog: stores Ctl3D, which the table leaves out"},
        {"5a4660a94764", "the form: OldCreateOrder stands before Left; TADOTable: Connection stands before TableName"},
        {"5ac5135f170b", "the form: PixelsPerInch stands before Position; TBitBtn: TabOrder stands before Style"},
        {"5b81ff15ead4", "TStringField: DisplayLabel stands before FieldName; TIntegerField: DisplayLabel stands before FieldName; ..."},
        {"5c53de5f6eed", "TToolButton: stores Wrap, which the table leaves out; TStringField: DisplayLabel stands before FieldName; ..."},
        {"5c969e54ee52", "TComboBox: stores ItemHeight, which the table leaves out; TListBox: stores ItemHeight, which the table leaves out; ..."},
        {"5cde95777b82", "TPaintBox: Color stands before OnMouseUp"},
        {"5d00261a83c9", "TDBEdit: DataField stands before TabOrder; TDBEdit: DataField stands before Font.Charset; ..."},
        {"5ffad978a55a", "the form: PixelsPerInch stands before Position; TBevel: stores ShowHint, which the table leaves out"},
        {"61a0b3fc867e", "TDBText: DataField stands before ParentColor; TDBEdit: DataField stands before ReadOnly; ..."},
        {"642035aa4194", "TLabeledEdit: EditLabel.Width stands before Font.Charset"},
        {"64d63ca56dc8", "TGroupBox: stores ParentColor, which the table leaves out"},
        {"650c23dec39e", "TADOQuery: stores Parameters, which the table leaves out"},
        {"657a17c7c7a7", "the form: PixelsPerInch stands before Position; TStringGrid: ColCount stands before TabOrder; ..."},
        {"659c5d7e92f7", "TStringField: DisplayLabel stands before FieldName; TBCDField: DisplayLabel stands before FieldName; ..."},
        {"66dc6b9975a8", "TButton: stores ShowHint, which the table leaves out"},
        {"6707f2fe42ac", "the form: DesignSize stands before PixelsPerInch; TStatusBar: stores Panels, which the table leaves out; ..."},
        {"683853f4fea0", "TDirectoryListBox: ImeName stands before TabOrder; TDriveComboBox: ImeName stands before TabOrder; ..."},
        {"68ec0c7b36f1", "TDBText: DataField stands before ParentColor; TDBEdit: DataField stands before TabOrder"},
        {"6bfce76a2151", "TDBEdit: DataField stands before TabOrder"},
        {"6d8175ef1172", "TStringField: DisplayLabel stands before FieldName; TIntegerField: DisplayLabel stands before FieldName; ..."},
        {"6dbfd85a1314", "the form: PixelsPerInch stands before Position"},
        {"6de498231304", "the form: OldCreateOrder stands before Left; TADOTable: Connection stands before TableName; ..."},
        {"6e7ad1ddc755", "TStringGrid: Color stands before TabOrder"},
        {"6ff04f3aaff8", "the form: PixelsPerInch stands before PopupMenu; TComboBox: stores ItemHeight, which the table leaves out"},
        {"70407d14433b", "the form: stores AutoScroll, which the table leaves out; TADOQuery: stores Parameters, which the table leaves out"},
        {"710faf04a83c", "the form: stores AutoScroll, which the table leaves out; TListBox: stores ItemHeight, which the table leaves out; ..."},
        {"72152882687f", "the form: stores AutoScroll, which the table leaves out; TProgressBar: stores Max, Min, which the table leaves out; ..."},
        {"72336986f50a", "the form: PixelsPerInch stands before ShowHint; TMediaPlayer: VisibleButtons stands before TabOrder"},
        {"75c7316de78b", "the form: stores BiDiMode, which the table leaves out"},
        {"7606b7a5fb3d", "the form: PixelsPerInch stands before Position; TPanel: stores Color where the writer writes Color"},
        {"76b4ed54be82", "given in the writer's own form by the tool alone; differs here, read after the other skins in one process"},
        {"778b00c0d148", "the form: OldCreateOrder stands before Width; TADOQuery: stores Parameters, which the table leaves out"},
        {"7886a9f79d88", "TDBEdit: DataSource stands before TabOrder"},
        {"7b109cb55e2b", "the form: PixelsPerInch stands before Position"},
        {"7bfd54994182", "TGroupBox: stores ParentColor, which the table leaves out; TDBEdit: DataField stands before Font.Charset; ..."},
        {"7d3dba926230", "TStatusBar: stores Panels, which the table leaves out; TAction: Category stands before Caption; ..."},
        {"8166df1ad7a2", "the form: PixelsPerInch stands before Scaled"},
        {"836696012cc5", "TStringGrid: ColCount stands before TabOrder"},
        {"8393cd3361f5", "TBitBtn: Glyph.Data stands before TabOrder"},
        {"85b90fcb623c", "TDBEdit: DataField stands before MaxLength; TDBGrid: Columns stands before DataSource; ..."},
        {"87d800a5877e", "[1]: stores Visible where the writer writes Font.Charset, Font.Color; [2]: stores Enabled, which the table leaves out; ..."},
        {"89eb36f9cc43", "TDBGrid: Columns stands before DataSource; TDBEdit: stores MaxLength, which the table leaves out; ..."},
        {"8a052f13efa7", "TCoolBar: stores ImageIndex, ParentColor, which the table leaves out; TToolBar: stores Align, which the table leaves out; ..."},
        {"8a43e8fcf25d", "TDBGrid: Columns stands before DataSource; TDBEdit: stores MaxLength, which the table leaves out"},
        {"8c05b289b8f0", "TLabel: ParentColor stands before Layout; TDBGrid: stores Visible where the writer writes Font.Charset, Font.Color; ..."},
        {"8ec7a5b393ba", "TLabel: ParentColor stands before Layout; TDBGrid: stores Visible where the writer writes Font.Charset, Font.Color; ..."},
        {"8f2c964d8b75", "the form: OldCreateOrder stands before Left; TADOConnection: CommandTimeout stands before LoginPrompt; ..."},
        {"900970d12278", "TSplitter: stores Color where the writer writes Color; TWallpaperPanel: stores Color where the writer writes Color"},
        {"925bca945177", "TColorDialog: stores Ctl3D, which the table leaves out"},
        {"92e38b0794bf", "TDBGrid: stores Visible where the writer writes Font.Charset, Font.Color; TStringGrid: ColCount stands before Enabled"},
        {"93372a11a988", "TStatusBar: stores Panels, which the table leaves out; TListBox: stores ItemHeight, which the table leaves out"},
        {"94577856f2e3", "TColorBox: stores ItemHeight, which the table leaves out"},
        {"95d84f11751f", "the form: PixelsPerInch stands before Position"},
        {"96cfd4fdc49b", "TDBEdit: DataField stands before Enabled; TDBEdit: DataField stands before ImeName; ..."},
        {"978cb28a27ac", "[1]: stores Visible where the writer writes Font.Charset, Font.Color; [2]: stores Enabled, which the table leaves out; ..."},
        {"983b39dcef11", "TDBGrid: stores Visible where the writer writes Font.Charset, Font.Color"},
        {"988e392c7e83", "TStatusBar: stores Width, which the table leaves out; TCoolBar: stores ImageIndex, ParentColor, which the table leaves out; ..."},
        {"99a141e99f61", "TDBEdit: DataField stands before TabOrder; TDBComboBox: DataField stands before ItemHeight; ..."},
        {"9c5b8481b73f", "TButton: stores ShowHint, which the table leaves out"},
        {"9d665a4666c3", "TDBGrid: stores Visible where the writer writes Font.Charset, Font.Color; TStringField: FieldKind stands before FieldName"},
        {"9d8dbf93ec26", "TStatusBar: stores Width, which the table leaves out; TRxDBGrid: stores Visible where the writer writes Font.Charset, Font.Color"},
        {"9f62787c1837", "the form: OldCreateOrder stands before Width; TADOQuery: stores Parameters, which the table leaves out"},
        {"a0328e479879", "TStringGrid: ColCount stands before TabOrder"},
        {"a0878696c4d5", "the form: PixelsPerInch stands before Position; TColorDialog: stores Ctl3D, which the table leaves out; ..."},
        {"a0966668bce1", "the form: PixelsPerInch stands before OnCreate; TSpeedBar: stores Color where the writer writes Color"},
        {"a1df6974b32a", "the form: OldCreateOrder stands before Left; TADOTable: Connection stands before TableName; ..."},
        {"a2abfbdf23e6", "the form: OldCreateOrder stands before Left; TADOTable: Connection stands before TableName"},
        {"a2c62743860c", "TPanel: stores BiDiMode, Ctl3D, DoubleBuffered, which the table leaves out; TPanel: stores Ctl3D, DoubleBuffered, which the table leaves out"},
        {"a325d6652945", "TLabel: ParentColor stands before Layout; TDBGrid: stores Visible where the writer writes Font.Charset, Font.Color; ..."},
        {"a38a1e60cc9c", "TListBox: stores ItemHeight, which the table leaves out"},
        {"a493a6c33ad9", "TDBGrid: stores Visible where the writer writes Font.Charset, Font.Color; TDBGrid: stores Visible where the writer writes Font.Name, Title.Caption; ..."},
        {"a699de5ebc9a", "TProgressBar: stores Max, Min, which the table leaves out"},
        {"aa008a473980", "the form: PixelsPerInch stands before Position"},
        {"aca93f957798", "TToolButton: stores ShowHint, which the table leaves out; TTrackBar: stores Frequency, Orientation, SelEnd, which the table leaves out; ..."},
        {"af6f51a5e26a", "the form: stores AutoScroll, which the table leaves out; TCoolBar: stores ImageIndex, which the table leaves out; ..."},
        {"b066608f0e55", "TDBGrid: stores Visible where the writer writes Font.Charset, Font.Color; TDBEdit: DataField stands before Enabled; ..."},
        {"b0fe35320d4f", "the form: stores AutoScroll, which the table leaves out; TRichEdit: PopupMenu stands before TabOrder; ..."},
        {"b220c5d3c5ed", "TStringGrid: ColCount stands before Font.Charset"},
        {"b89859d9cb20", "TCoolBar: stores ImageIndex, which the table leaves out; TPanel: stores Ctl3D, which the table leaves out"},
        {"bde1fbaaa612", "the form: stores BiDiMode, which the table leaves out; TPanel: stores Ctl3D, which the table leaves out; ..."},
        {"c05fa1b67b44", "TListView: Items.Data stands before SmallImages"},
        {"c11c979c1a84", "TStringGrid: ColCount stands before TabOrder"},
        {"c1310c703188", "the form: PixelsPerInch stands before Position"},
        {"c28d5d951e47", "the form: PixelsPerInch stands before OnCreate; TNotebook: PageIndex stands before TabOrder"},
        {"c29f88c22517", "TColorDialog: stores Ctl3D, which the table leaves out"},
        {"c8856d944f11", "TLabel: ParentColor stands before Layout; ..."},
        {"c8f5ce41bc48", "the form: PixelsPerInch stands before Position"},
        {"cc2f4fd1a391", "TEdit: TabStop stands before ParentColor"},
        {"cced17841c6b", "TFontDialog: stores MaxFontSize, MinFontSize, which the table leaves out"},
        {"cfae4943582b", "the form: OldCreateOrder stands before Left; TClientDataSet: stores Aggregates, Params, which the table leaves out; ..."},
        {"d007c52edb6d", "TStatusBar: stores Panels, which the table leaves out"},
        {"d09641642c71", "TMemo: EditMargins.Left stands before ReadOnly"},
        {"d22e73c3ada8", "the form: PixelsPerInch stands before OnShow; TListBox: stores ItemHeight, which the table leaves out"},
        {"d2cb03d9b7ef", "TDBLookupComboBox: stores ShowHint, which the table leaves out; TDBGrid: Columns stands before DataSource; ..."},
        {"d3b82399ccc9", "the form: PixelsPerInch stands before Position"},
        {"d46a537c2f2d", "TADOQuery: stores Parameters, which the table leaves out"},
        {"d6ae02d46203", "the form: PixelsPerInch stands before Position; TComboBox: stores ShowHint, which the table leaves out; ..."},
        {"d85021e4dd37", "TDBEdit: stores MaxLength, which the table leaves out; TDBGrid: Columns stands before DataSource"},
        {"dd6b91f005b2", "the form: PixelsPerInch stands before Position; TCheckBox: stores ParentColor, which the table leaves out"},
        {"dda461679a22", "the form: PixelsPerInch stands before Position; TPanel: stores Color where the writer writes Color"},
        {"ddc87d5e7cc0", "the form: PixelsPerInch stands before WindowState"},
        {"e0915ab28bde", "TLabeledEdit: EditLabel.Width stands before TabOrder"},
        {"e2e6a47b2a79", "TLabel: ParentColor stands before Layout"},
        {"e62f9d36fa84", "the form: PixelsPerInch stands before Scaled"},
        {"e7ab7e84b000", "the form: PixelsPerInch stands before Position"},
        {"e84f1dcd908a", "TDBGrid: stores Visible where the writer writes Font.Charset, Font.Color; TDBGrid: stores Visible where the writer writes Font.Name, Title.Font.Charset"},
        {"e8e26042b9b3", "TDBGrid: stores Visible where the writer writes Font.Charset, Font.Color"},
        {"e9c5314cef56", "the form: stores ParentFont, which the table leaves out"},
        {"e9e46467fba5", "the form: PixelsPerInch stands before Position"},
        {"ea6f3c5ad678", "the form: PixelsPerInch stands before ShowHint; TPanel: stores Color where the writer writes Color; ..."},
        {"ea832ca3a802", "the form: Transparency2kIntense stands before BorderStyle"},
        {"f078c81ad77e", "TStatusBar: stores ParentFont, which the table leaves out; TProgressBar: stores Max, Min, ShowHint, which the table leaves out; ..."},
        {"f15806e2db87", "TTrackBar: stores Frequency, Orientation, SelEnd, which the table leaves out; ..."},
        {"f1f3f628cae6", "TComboBox: stores ItemHeight, which the table leaves out"},
        {"f49386459261", "the form: PixelsPerInch stands before Position"},
        {"f4f4dfc55bf8", "TStringGrid: ColCount stands before TabOrder"},
        {"f579b8392c48", "the form: PixelsPerInch stands before OnCloseQuery; TListBox: stores ItemHeight, which the table leaves out"},
        {"f9be54df89ff", "TFilterComboBox: Filter stands before TabOrder; TBitBtn: Glyph.Data stands before TabOrder"},
        {"fa77c3de4f00", "TListView: Items.ItemData stands before ReadOnly; TStringGrid: stores BiDiMode, which the table leaves out"},
        {"fec0f11a79bd", "TDBEdit: DataField stands before TabOrder; TDBComboBox: DataField stands before ItemHeight; ..."},
    };
    // Returns a reference to the static map, which stays valid until the program ends, so callers
    // need no copy.
    return exceptions;
}

// Every real skin that a writer made (its rendering compiles back to it), loaded with a
// preview's liberties and written in the writer's own form, gives the same bytes: the
// palette's classes in their declared order with their stored rules, a stand-in's
// records in the file's order.
TEST(FormWriter, WriterMadeSkinsComeBackInTheWritersOwnForm)
{
    // Names are gathered during the loop and reported after it, so that a single run shows the
    // full difference between the list of exceptions and what the writer does.
    std::vector<std::string> failures, nowPassing;
    int made = 0;
    for (const fs::path& skin : testsupport::realSkins()) {
        const std::string bytes = testsupport::readFile(skin);
        // Decides whether a skin is writer-made without knowing its origin: rendered as text and
        // compiled again, it must give its own bytes. A skin that does not is skipped, as the
        // canonical form could not be expected to match its encoding. Skipped skins are not
        // counted in made.
        if (formfile::ObjectTextToBinary(formfile::ObjectBinaryToText(bytes)) != bytes) continue;
        ++made;
        // Loaded with liberties because the bytes are unfiltered and may still name handlers.
        const auto loaded = load(bytes, true);
        // Ends the whole test at the first skin that does not load, since the next line
        // dereferences the form. The failures gathered up to then go unreported.
        ASSERT_TRUE(loaded->form) << skin.filename();
        // The stored form is passed in canonical mode too. The result is compared with the file's
        // bytes directly, which the check on the text round trip has shown to be a fair reference.
        const bool same = WriteComponentTree(*loaded->form, &loaded->stored, WriteMode::Canonical) == bytes;
        // The stem drops the directory and the extension: 0373448aa6b6.bin is looked up as
        // 0373448aa6b6, the way the keys are written.
        const bool excepted = canonicalExceptions().contains(skin.stem().string());
        // Of the four outcomes two are quiet: same and not listed, or different and listed. A
        // difference that is not listed is a failure, and a match that is still listed is
        // collected by the next line as an outdated exception.
        if (!same && !excepted) failures.push_back(skin.stem().string());
        if (same && excepted) nowPassing.push_back(skin.stem().string());
    }
    // Guards against an empty run: with no skins, or none that is writer-made, the loop would
    // check nothing and the test would pass.
    EXPECT_GT(made, 0);
    for (const std::string& skin : failures) ADD_FAILURE() << skin << " is not written in the writer's own form";
    // Keeps the list from outliving its reasons. An entry whose skin now matches fails the test
    // until it is removed, so a later regression of that skin is caught again. An entry for a skin
    // that is not in the directory is not noticed here.
    EXPECT_EQ(nowPassing, std::vector<std::string>{}) << "known exceptions that now pass: take them off the list";
    std::cout << made << " writer-made skins, " << canonicalExceptions().size() << " known exceptions\n";
}

/// An assignment on a real skin and the lines of the rendering it changes.
struct ChangeCase {
    // Becomes the name of the test case once its spaces are replaced, so it has to be unique in
    // the suite and made of letters, digits and spaces.
    const char* what;
    // File name with its extension, looked up in the skins directory. The keys of
    // canonicalExceptions leave the extension out.
    const char* skin;
    // A component's name and a property path joined by dots, as in Label1.Font.Style. For a
    // property of the form itself the form's own name comes first, as in ShowAllDlg.TextHeight.
    const char* target;
    // Written as in the text form of a skin: strings in quotes, sets in brackets, string lists in
    // parentheses, and numbers, booleans and component names bare.
    const char* value;
    // The whole expected difference in the order changedLines gives: removed lines first, then
    // added ones, each group sorted. After the sign and one space comes the line with its own
    // indent, so a property of a component on the form has five spaces after the sign and one of
    // the form has three.
    std::vector<std::string> changed;
};

// Adds nothing of its own; it exists to give TEST_P a fixture that carries a ChangeCase.
class FormWriterChange : public ::testing::TestWithParam<ChangeCase> {};

// Changes one property of a loaded skin, writes the skin and compares the text before and after. A
// second load and write then checks that the output is itself a skin that comes back unchanged.
TEST_P(FormWriterChange, TouchesOnlyItsOwnLines)
{
    // The reference stays valid for the whole test, because gtest owns the parameter.
    const ChangeCase& c = GetParam();
    const std::string bytes = testsupport::readFile(testsupport::skinsDir() / c.skin);
    const auto loaded = load(bytes, true);
    ASSERT_TRUE(loaded->form);
    // The stored form goes along with the assignment and is the same one handed to the writer
    // afterwards. The writer needs both in step to replace the lines of this property and repeat
    // the rest from the file.
    AssignProperty(*loaded->form, c.target, c.value, &loaded->stored);
    const std::string written = WriteComponentTree(*loaded->form, &loaded->stored, WriteMode::Stored);
    // Compares text and not bytes, so that a failure shows the property lines concerned. Sorting
    // hides a change of position here.
    EXPECT_EQ(changedLines(formfile::ObjectBinaryToText(bytes), formfile::ObjectBinaryToText(written)), c.changed);
    // What was written loads again to the value assigned.
    const auto again = load(written, true);
    // Stops before the dereference below if the writer produced bytes that the reader refuses.
    ASSERT_TRUE(again->form);
    // Equal bytes after a second round trip show that the assigned value was read back as written.
    // A value that was lost or altered by the reader would change the second output.
    EXPECT_EQ(WriteComponentTree(*again->form, &again->stored, WriteMode::Stored), written);
}

// A form with a label and a button in a font of their own, an edit, and a handler.
constexpr const char* Form7 = "50e2a90baac8.bin";

// The cases cover the ways a difference can look. A replaced value gives a removed and an added
// line; a property the file did not hold gives an added line alone. Setting Visible back to True
// gives just a removed line, as a default is not written. In the memo case the line that opens the
// list is unchanged, so only its entries differ: the empty string goes and 'one' and 'two' come.
INSTANTIATE_TEST_SUITE_P(RealSkins, FormWriterChange, ::testing::ValuesIn(std::vector<ChangeCase>{
    {"caption", Form7, "Button1.Caption", "'OK'",
     {"-     Caption = #1043#1086#1090#1086#1074#1086", "+     Caption = 'OK'"}},
    {"font style", Form7, "Label1.Font.Style", "[fsBold, fsItalic]",
     {"-     Font.Style = []", "+     Font.Style = [fsBold, fsItalic]"}},
    {"bound", Form7, "Edit1.Left", "90", {"-     Left = 80", "+     Left = 90"}},
    {"reference", Form7, "Label1.FocusControl", "Edit1", {"+     FocusControl = Edit1"}},
    {"event", Form7, "Button1.OnClick", "Button1Done", {"-     OnClick = Button1Click", "+     OnClick = Button1Done"}},
    {"value back to its default", "0f17b993579f.bin", "Image1.Visible", "True", {"-     Visible = False"}},
    {"property the file did not hold", Form7, "Edit1.ReadOnly", "True", {"+     ReadOnly = True"}},
    {"own value of a memo", "e39c88d3f67a.bin", "Memo1.Lines.Strings", "('one' 'two')",
     {"-       '')", "+       'one'", "+       'two')"}},
    {"own value of a form", "e39c88d3f67a.bin", "ShowAllDlg.TextHeight", "16",
     {"-   TextHeight = 13", "+   TextHeight = 16"}},
}), [](const ::testing::TestParamInfo<ChangeCase>& param) {
    // gtest accepts only letters, digits and underscores in the name of a parameterised case, so
    // "value back to its default" becomes value_back_to_its_default.
    std::string name = param.param.what;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

// Reads every skin twice with the same reader class, with path remembering on and then off, and
// expects equal output. Remembering is thereby held to being a shortcut that does not alter the
// tree.
TEST(FormReader, RememberingPathsReadsTheSameTreeAsLookingEachUp)
{
    for (const fs::path& skin : testsupport::realSkins()) {
        const std::string bytes = testsupport::readFile(skin);
        // Done once per skin, ahead of both reads, so that the two passes start from the same
        // registrations and differ in the remembering alone.
        OmbrelU::RegisterComponentFromBin(fromUtf8(skin.string()));
        // Indexed by the flag itself: written[0] holds the pass without remembering, written[1]
        // the pass with it.
        std::string written[2];
        for (const bool remember : {true, false}) {
            // Policy, stored form, form and reader are made anew in each pass. Nothing that one
            // pass collected can reach the other except through state of the process.
            lenient::LenientPolicy liberties([](const std::string&) {});
            StoredForm stored;
            liberties.keepStoredIn(&stored);
            OwnedPtr<TForm> form(Application()->CreateForm<TForm>());
            TFormReader reader(bytes, liberties);
            // Has to be set before the read starts, since the paths are looked up during it.
            reader.rememberPaths(remember);
            reader.ReadRootComponent(form.get());
            // The reader is driven directly here and not through load, so the test has to note the
            // loaded values itself, at the same point: after the read and before the writing.
            NoteLoadedValues(stored, *form);
            // Joins two outputs so that one comparison covers both. The canonical one gets no
            // stored form and can only go by the live components; the stored one also uses what
            // the read kept. A difference in either the tree or the kept records therefore shows.
            written[remember] = WriteComponentTree(*form, nullptr, WriteMode::Canonical)
                                + WriteComponentTree(*form, &stored, WriteMode::Stored);
        }
        EXPECT_EQ(written[0], written[1]) << skin.filename();
    }
}

// Adds a button to a loaded form by code and expects the original text with one new block before
// the closing end. The loaded components must keep their lines and their order.
TEST(FormWriter, ComponentMadeByCodeComesLastInItsParent)
{
    const std::string text = "object Form1: TForm1\r\n"
                             "  Caption = 'A'\r\n"
                             "  object Label1: TLabel\r\n"
                             "    Caption = 'x'\r\n"
                             "  end\r\n"
                             "  object Edit1: TEdit\r\n"
                             "  end\r\n"
                             "end\r\n";
    // A strict load is enough, as the text has no handlers and only plain classes.
    const auto loaded = load(testsupport::skinFromText(text), false);
    ASSERT_TRUE(loaded->form);
    // The form is passed as owner, and the test does not delete the button itself.
    auto* added = new TButton(loaded->form.get());
    added->SetName(u"Button9");
    // Owner and parent are set separately. The parent decides in which object's block the button
    // is written, here directly inside the form.
    added->SetParent(loaded->form.get());
    // The four numbers are left, top, width and height, and return in that order in the expected
    // text.
    added->SetBounds(8, 16, 75, 25);
    added->setValue(props::Caption, u"Go");
    // Created after the others, and moved to the front of the owner's list: still last.
    added->SetComponentIndex(0);
    // Cuts the last five characters, which are the form's closing "end" with its \r\n, puts in the
    // button's block and closes the form again. The block also fixes the order of the new records:
    // the bounds first, then Caption.
    const std::string expected = text.substr(0, text.size() - 5) + "  object Button9: TButton\r\n"
                                                                   "    Left = 8\r\n"
                                                                   "    Top = 16\r\n"
                                                                   "    Width = 75\r\n"
                                                                   "    Height = 25\r\n"
                                                                   "    Caption = 'Go'\r\n"
                                                                   "  end\r\n"
                                                                   "end\r\n";
    // Rendered as text before comparing, so that a failure shows the misplaced block readably.
    EXPECT_EQ(formfile::ObjectBinaryToText(WriteComponentTree(*loaded->form, &loaded->stored, WriteMode::Stored)),
              expected);
}

// Asks the writer for the records of single components instead of the whole tree, and checks which
// properties it would store for components the file knows nothing about, and for the form that
// came from the file.
TEST(FormWriter, ComponentMadeByCodeIsWrittenWithTheValuesOfItsOwnCode)
{
    // The form holds a single property, which makes the last check of the test exact: one record
    // expected, with no other to hide behind.
    const auto loaded = load(testsupport::skinFromText("object Form1: TForm1\r\n  TextHeight = 13\r\nend\r\n"), false);
    ASSERT_TRUE(loaded->form);
    auto* image = new TImage(loaded->form.get());
    image->SetName(u"Image1");
    image->SetParent(loaded->form.get());
    // Takes the class name of the graphic and its raw bytes. Two bytes are enough, as they only
    // have to turn up again at the end of the written data.
    image->Picture()->setGraphic(u"TBitmap", "BM");
    // Gets a name and an owner but no parent, unlike the image, and is left without images on
    // purpose.
    auto* images = new TImageList(loaded->form.get());
    images->SetName(u"ImageList1");
    // Lists the paths of a component's records in the order they are written. The value is added
    // only where the path ends in Data, so other records are checked by their presence and not by
    // their value.
    const auto paths = [&](const TComponent& component) {
        std::vector<std::string> out;
        // The form is passed along with the component as the root of the tree, and the stored form
        // as in a full write. For the form's own records both arguments are the same object.
        for (const auto& [path, value] : WrittenRecords(component, *loaded->form, &loaded->stored, WriteMode::Stored))
            out.push_back(path + (path.ends_with("Data") ? " = " + value : ""));
        return out;
    };
    // A picture's data: its class name after a length byte, then the graphic's bytes.
    const std::string data = std::string("\x0A\x0A\0\0\0\x07TBitmapBM", 15);
    const std::vector<std::string> written = paths(*image);
    // back() on an empty vector is undefined, so the test stops here if the image gave no records.
    ASSERT_FALSE(written.empty());
    // The data must be the last record of the image. The expected string is built with an explicit
    // length of 15 because it contains zero bytes, at which a plain C string would end. In it \x07
    // is the length of TBitmap, and the two bytes BM follow the name.
    EXPECT_EQ(written.back(), "Picture.Data = " + data);
    // Nothing to store while a list holds no images.
    EXPECT_EQ(paths(*images), std::vector<std::string>{});
    // The image and the list do not appear among the form's records, which cover its own
    // properties only. Nor does the form gain records for values that its file did not hold.
    EXPECT_EQ(paths(*loaded->form), std::vector<std::string>{"TextHeight"});
}

} // namespace
