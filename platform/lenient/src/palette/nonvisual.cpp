// The palette's non-visual components: data sources, datasets and their fields,
// connections, actions, dialogs, application events.

#include "paletterows.h"

#include "platform/menus/menus.h"

namespace lenient {

using namespace paletterows;

namespace {

/// A part of a non-visual component (a string list, a collection), by the row that
/// publishes it: `Part` makes it on first use.
template <auto Part>
PropValue getPart(const TPersistent& self, const TPropInfo& prop)
{
    // The key picks the part, so rows of the same type on one component have separate parts. Part
    // is called on a const component although it may make the object at that moment, so a mere
    // read can create it. The result is cast to TObject* because that is the form in which
    // assignPart looks for an object in a PropValue. The cast of self is unchecked: a row with
    // these accessors belongs only in the table of a class whose objects are TNonVisual.
    return static_cast<TObject*>((static_cast<const TNonVisual&>(self).*Part)(prop.key()));
}
// Writes into the component's own part instead of putting the given object in its place, so the
// part keeps its identity and the caller keeps its object. The part is made first if nothing has
// used it yet.
template <auto Part>
void assignPart(TPersistent& self, const TPropInfo& prop, const PropValue& value)
{
    // get_if gives null when the value holds something other than an object; Assign is then called
    // with null rather than with a wrongly read pointer.
    const auto* object = std::get_if<TObject*>(&value);
    (static_cast<TNonVisual&>(self).*Part)(prop.key())->Assign(object ? dynamicAs<TPersistent>(*object) : nullptr);
}
// The row of a string list. Every such row has the same two accessors and differs by its key
// alone: ModifySQL, InsertSQL and DeleteSQL of one component are three separate lists.
constexpr TPropInfo stringsProp(std::string_view name)
{
    return customProp(name, ltypes::Strings, getPart<&TNonVisual::Part<TStringList>>, assignPart<&TNonVisual::Part<TStringList>>);
}

// The enumerators serve as defaults in ParamProperties, and the name lists under names:: feed the
// type infos below. A parameter has both a ParamType and a Direction because the table serves two
// kinds of parameter, each with an enumeration of its own.
PLATFORM_ENUM(ParamType, ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult)
PLATFORM_ENUM(ParameterDirection, pdUnknown, pdInput, pdOutput, pdInputOutput, pdReturnValue)
PLATFORM_ENUM(ParamFlag, paSigned, paNullable, paLong)
inline constexpr TTypeInfo ParamTypeInfo = enumTypeInfo("TParamType", names::ParamType);
inline constexpr TTypeInfo ParameterDirectionInfo = enumTypeInfo("TParameterDirection", names::ParameterDirection);
// The names are those of single flags, but the property holds a set of them, so the default 0 of
// Attributes means the empty set, not paSigned.
inline constexpr TTypeInfo ParamFlagsInfo = setTypeInfo("TParameterAttributes", names::ParamFlag);

} // namespace

/// A parameter of a query or stored procedure, or an aggregate of a client dataset: only
/// its description; its value is the data's.
PLATFORM_COMPONENT_SHELL(TParam, TCollectionItem)
class TParams : public TOwnedCollection {
    PLATFORM_CLASS(TOwnedCollection)
public:
    // The class given for the items and the function that makes them must both be for TParam; with
    // a mismatch, the items' rows would be looked up for one class and applied to objects of
    // another.
    explicit TParams(TPersistent* AOwner) : TOwnedCollection(AOwner, TParam::classInfo(), makeCollectionItem<TParam>) {}
};

namespace {

// One table for parameters and aggregates alike: Expression, AggregateName and GroupingLevel
// describe an aggregate, while DataType, Direction and ParamType describe a parameter. An item
// therefore accepts keys of the other kind too.
inline constexpr TPropInfo ParamProperties[] = {
    strProp("Name", types::UnicodeString), ordProp("Attributes", ParamFlagsInfo, 0), ordProp("DataType", types::BlobType, ftUnknown),
    ordProp("Direction", ParameterDirectionInfo, pdInput), ordProp("NumericScale", types::Integer, 0),
    ordProp("ParamType", ParamTypeInfo, ptUnknown), ordProp("Precision", types::Integer, 0), ordProp("Size", types::Integer, 0),
    strProp("Expression", types::UnicodeString), boolProp("Active", false), strProp("AggregateName", types::UnicodeString),
    strProp("GroupingLevel", types::UnicodeString), strProp("IndexName", types::UnicodeString), boolProp("Visible", true),
};
// Holds the address of the classInfo function, not its result, which lets it be a constant here,
// ahead of the class record further down.
inline constexpr TTypeInfo ParamsInfo = classTypeInfo("TParams", &TParams::classInfo, ClassRole::Collection);

// The collection counterpart of stringsProp: the same accessors over TParams, so that Params,
// Parameters, ParamData and Aggregates of one dataset are four collections, told apart by their
// keys.
constexpr TPropInfo paramsProp(std::string_view name)
{
    return customProp(name, ParamsInfo, getPart<&TNonVisual::Part<TParams>>, assignPart<&TNonVisual::Part<TParams>>);
}

// The connection's Mode is stored by these names; cmUnknown is its default in
// ConnectionProperties.
PLATFORM_ENUM(ConnectMode, cmUnknown, cmRead, cmWrite, cmReadWrite, cmShareDenyRead, cmShareDenyWrite, cmShareExclusive,
              cmShareDenyNone)
inline constexpr TTypeInfo ConnectModeInfo = enumTypeInfo("TConnectMode", names::ConnectMode);

inline constexpr TPropInfo DataSourceProperties[] = {
    boolProp("AutoEdit", true), refProp("DataSet", ltypes::ComponentRef), boolProp("Enabled", true),
    event("OnDataChange"), event("OnStateChange"), event("OnUpdateData"),
};

// The union of what tables, queries, stored procedures, commands and client datasets publish,
// shared by all their records. A table thus accepts SQL and a query accepts TableName; a row added
// here appears in every one of those classes, and a changed default changes for all of them.
// PacketRecords has -1 as its default, so a 0 there is a value of its own.
inline constexpr TPropInfo DataSetProperties[] = {
    boolProp("Active", false), boolProp("AutoCalcFields", true), strProp("DatabaseName", types::UnicodeString),
    strProp("SessionName", types::UnicodeString), strProp("TableName", types::UnicodeString),
    strProp("IndexName", types::UnicodeString), strProp("IndexFieldNames", types::UnicodeString),
    strProp("MasterFields", types::UnicodeString), refProp("MasterSource", ltypes::ComponentRef),
    refProp("DataSource", ltypes::ComponentRef), stringsProp("SQL"), refProp("Connection", ltypes::ComponentRef),
    strProp("ConnectionString", types::UnicodeString), ordProp("CursorType", types::CursorType, ctKeyset),
    strProp("Filter", types::UnicodeString), boolProp("Filtered", false), boolProp("ReadOnly", false),
    boolProp("RequestLive", false), boolProp("CachedUpdates", false), refProp("UpdateObject", ltypes::ComponentRef),
    strProp("ProviderName", types::UnicodeString), ordProp("PacketRecords", types::Integer, -1),
    refProp("RemoteServer", ltypes::ComponentRef), strProp("CommandText", types::UnicodeString),
    paramsProp("Params"), paramsProp("Parameters"), paramsProp("ParamData"), paramsProp("Aggregates"),
    event("BeforeOpen"), event("AfterOpen"), event("BeforeClose"), event("AfterClose"), event("BeforeInsert"),
    event("AfterInsert"), event("BeforeEdit"), event("AfterEdit"), event("BeforePost"), event("AfterPost"),
    event("BeforeCancel"), event("AfterCancel"), event("BeforeDelete"), event("AfterDelete"), event("BeforeScroll"),
    event("AfterScroll"), event("OnCalcFields"), event("OnFilterRecord"), event("OnNewRecord"), event("OnPostError"),
    event("OnDeleteError"), event("OnEditError"), event("AfterRefresh"), event("BeforeRefresh"),
};

// Besides connections, this serves the session, batch move, provider and update classes, hence the
// three SQL lists for modifying, inserting and deleting. Params is a string list here, whereas the
// row of the same name in DataSetProperties is a collection; the two must not be exchanged.
inline constexpr TPropInfo ConnectionProperties[] = {
    boolProp("Connected", false), strProp("ConnectionString", types::UnicodeString), boolProp("LoginPrompt", true),
    strProp("Provider", types::UnicodeString), ordProp("CommandTimeout", types::Integer, 30),
    ordProp("ConnectionTimeout", types::Integer, 15), ordProp("Mode", ConnectModeInfo, cmUnknown), boolProp("KeepConnection", true),
    boolProp("Active", false), boolProp("AutoSessionName", false),
    strProp("AliasName", types::UnicodeString), strProp("DatabaseName", types::UnicodeString), stringsProp("Params"),
    strProp("SessionName", types::UnicodeString), strProp("DefaultDatabase", types::UnicodeString),
    refProp("DataSet", ltypes::ComponentRef), stringsProp("ModifySQL"), stringsProp("InsertSQL"), stringsProp("DeleteSQL"),
    event("AfterConnect"), event("BeforeConnect"), event("AfterDisconnect"), event("BeforeDisconnect"), event("OnLogin"),
};

// Shared by every name in FieldClasses, so a string field also accepts Currency and a float field
// also accepts BlobType. ProviderFlags is a set whose default has two members, so a stored empty
// set differs from an absent key.
inline constexpr TPropInfo FieldProperties[] = {
    FieldName, strProp("DisplayLabel", types::UnicodeString), ordProp("DisplayWidth", types::Integer, 0),
    strProp("DisplayFormat", types::UnicodeString), strProp("EditFormat", types::UnicodeString),
    strProp("EditMask", types::UnicodeString), strProp("DisplayValues", types::UnicodeString),
    ordProp("Size", types::Integer, 0), ordProp("Precision", types::Integer, 0), boolProp("Visible", true),
    boolProp("Required", false), boolProp("ReadOnly", false), ordProp("FieldKind", types::FieldKind, fkData),
    boolProp("Calculated", false), boolProp("Lookup", false), refProp("LookupDataSet", ltypes::ComponentRef),
    strProp("LookupKeyFields", types::UnicodeString), strProp("LookupResultField", types::UnicodeString),
    strProp("KeyFields", types::UnicodeString), boolProp("LookupCache", false), strProp("Origin", types::UnicodeString),
    ordProp("ProviderFlags", types::ProviderFlags, bit(pfInUpdate) | bit(pfInWhere)), Alignment,
    ordProp("BlobType", types::BlobType, ftBlob), boolProp("FixedChar", false), boolProp("Currency", false),
    ordProp("MaxValue", types::Integer, 0), ordProp("MinValue", types::Integer, 0),
    event("OnGetText"), event("OnSetText"), event("OnValidate"), event("OnChange"),
};

// This table and the next belong to classes with records of their own at the end, not to the list
// of NonVisualClasses.
inline constexpr TPropInfo ActionListProperties[] = {Images, event("OnExecute"), event("OnUpdate"), event("OnChange")};
inline constexpr TPropInfo ActionProperties[] = {
    Caption, strProp("Category", types::UnicodeString), pal::Checked, Enabled,
    GroupIndex, ordProp("HelpContext", types::HelpContext, 0), Hint, ImageIndex, menu::ShortCut,
    Visible, boolProp("AutoCheck", false), event("OnExecute"), event("OnUpdate"), event("OnHint"),
};

// The common start of the dialogs' tables. The printer setup and page setup dialogs use it as it
// stands.
inline constexpr TPropInfo DialogRows[] = {
    Ctl3D, ordProp("HelpContext", types::HelpContext, 0), event("OnShow"), event("OnClose"),
};
// FilterIndex starts at 1 because the filters of a file dialog are counted from one.
inline constexpr TPropInfo FileDialogOwnRows[] = {
    strProp("DefaultExt", types::UnicodeString), strProp("FileName", types::FileName), strProp("Filter", types::UnicodeString),
    ordProp("FilterIndex", types::Integer, 1), strProp("InitialDir", types::UnicodeString), strProp("Title", types::UnicodeString),
};
// The parts are copied at compile time, in order: 4 common rows and 6 own ones make a table of 10.
inline constexpr auto FileDialogProperties = join(DialogRows, FileDialogOwnRows);
// Color is the shared row with another default, black. CustomColors is a string list, one of the
// component's parts.
inline constexpr TPropInfo ColorDialogOwnRows[] = {
    withDefault(Color, clBlack), stringsProp("CustomColors"), ordProp("Options", types::ColorDialogOptions, 0),
};
inline constexpr auto ColorDialogProperties = join(DialogRows, ColorDialogOwnRows);
// The font is a part of the component like a string list, so it uses the same accessors, with
// TFont as the part's type.
inline constexpr TPropInfo FontDialogOwnRows[] = {
    customProp("Font", types::Font, getPart<&TNonVisual::Part<TFont>>, assignPart<&TNonVisual::Part<TFont>>),
    ordProp("Device", types::FontDialogDevice, fdScreen), ordProp("MinFontSize", types::Integer, 0),
    ordProp("MaxFontSize", types::Integer, 0), ordProp("Options", types::FontDialogOptions, bit(fdEffects)), event("OnApply"),
};
inline constexpr auto FontDialogProperties = join(DialogRows, FontDialogOwnRows);
inline constexpr TPropInfo PrintDialogOwnRows[] = {
    boolProp("Collate", false), ordProp("Copies", types::Integer, 0), ordProp("FromPage", types::Integer, 0),
    ordProp("ToPage", types::Integer, 0), ordProp("MinPage", types::Integer, 0), ordProp("MaxPage", types::Integer, 0),
    ordProp("Options", types::PrintDialogOptions, 0), boolProp("PrintToFile", false),
};
inline constexpr auto PrintDialogProperties = join(DialogRows, PrintDialogOwnRows);
// Serves both the find and the replace dialog, so the find dialog accepts ReplaceText and
// OnReplace as well. The default set holds frDown: a dialog without stored Options searches
// downwards.
inline constexpr TPropInfo FindDialogOwnRows[] = {
    strProp("FindText", types::UnicodeString), strProp("ReplaceText", types::UnicodeString),
    ordProp("Options", types::FindOptions, bit(frDown)), event("OnFind"), event("OnReplace"),
};
inline constexpr auto FindDialogProperties = join(DialogRows, FindDialogOwnRows);

inline constexpr TPropInfo ApplicationEventsProperties[] = {
    event("OnActivate"), event("OnDeactivate"), event("OnException"), event("OnHint"), event("OnIdle"),
    event("OnMessage"), event("OnMinimize"), event("OnRestore"), event("OnShowHint"), event("OnShortCut"),
    event("OnActionExecute"), event("OnActionUpdate"), event("OnHelp"), event("OnModalBegin"), event("OnModalEnd"),
};

/// A non-visual class of the palette: its name, module and properties.
struct NonVisualClass {
    // The three members only view their data: string literals and tables at namespace scope, which
    // last for the whole run. A table with a shorter life must not be put here.
    std::u16string_view name;
    std::u16string_view module;
    std::span<const TPropInfo> properties;
};


// Each entry becomes a ClassInfo in nonVisualRecords. Names must be unique here, in FieldClasses
// and among the classes with code of their own, since paletteClass stops at the first match and a
// second entry would never be found. An empty list of properties, as for TXPManifest, leaves the
// class with no rows of its own.
inline const NonVisualClass NonVisualClasses[] = {
    {u"TDataSource", Data, DataSourceProperties},
    {u"TTable", u"DBTables", DataSetProperties},
    {u"TQuery", u"DBTables", DataSetProperties},
    {u"TStoredProc", u"DBTables", DataSetProperties},
    {u"TUpdateSQL", u"DBTables", ConnectionProperties},
    {u"TDatabase", u"DBTables", ConnectionProperties},
    {u"TSession", u"DBTables", ConnectionProperties},
    {u"TBatchMove", u"DBTables", ConnectionProperties},
    {u"TADOQuery", u"ADODB", DataSetProperties},
    {u"TADOTable", u"ADODB", DataSetProperties},
    {u"TADODataSet", u"ADODB", DataSetProperties},
    {u"TADOStoredProc", u"ADODB", DataSetProperties},
    {u"TADOCommand", u"ADODB", DataSetProperties},
    {u"TADOConnection", u"ADODB", ConnectionProperties},
    {u"TClientDataSet", u"DBClient", DataSetProperties},
    {u"TDataSetProvider", u"Provider", ConnectionProperties},
    {u"TColorDialog", module::Dialogs, ColorDialogProperties},
    {u"TFontDialog", module::Dialogs, FontDialogProperties},
    {u"TPrintDialog", module::Dialogs, PrintDialogProperties},
    {u"TPrinterSetupDialog", module::Dialogs, DialogRows},
    {u"TPageSetupDialog", module::Dialogs, DialogRows},
    {u"TFindDialog", module::Dialogs, FindDialogProperties},
    {u"TReplaceDialog", module::Dialogs, FindDialogProperties},
    {u"TOpenPictureDialog", u"ExtDlgs", FileDialogProperties},
    {u"TSavePictureDialog", u"ExtDlgs", FileDialogProperties},
    {u"TApplicationEvents", u"AppEvnts", ApplicationEventsProperties},
    {u"TXPManifest", u"XPMan", {}},
};

/// The field classes: each a field of the dataset its record is nested in.
inline constexpr std::u16string_view FieldClasses[] = {
    u"TStringField",  u"TWideStringField", u"TIntegerField", u"TSmallintField", u"TWordField",     u"TLargeintField",
    u"TAutoIncField", u"TFloatField",      u"TCurrencyField", u"TBCDField",     u"TFMTBCDField",   u"TBooleanField",
    u"TDateField",    u"TTimeField",       u"TDateTimeField", u"TBlobField",    u"TMemoField",     u"TGraphicField",
    u"TBytesField",   u"TVarBytesField",   u"TWideMemoField", u"TGuidField",    u"TVariantField",  u"TSQLTimeStampField",
    u"TAggregateField",
};

} // namespace

// TNonVisual's record lists no rows; it is the parent of every record made below.
PLATFORM_CLASS_RECORD(TNonVisual, module::Classes)
PLATFORM_CLASS_RECORD(TParam, Data, ParamProperties)
PLATFORM_CLASS_RECORD(TParams, Data)
PLATFORM_CLASS_RECORD(TActionList, module::ActnList, ActionListProperties)
PLATFORM_CLASS_RECORD(TAction, module::ActnList, ActionProperties)

const std::vector<std::unique_ptr<ClassInfo>>& paletterows::nonVisualRecords()
{
    // Built on the first call, and once only, even when several threads make that call. The
    // records are held by pointer, so their addresses stay the same while the vector grows and
    // when it is returned; paletteClass hands these addresses out.
    static const auto records = [] {
        std::vector<std::unique_ptr<ClassInfo>> made;
        for (const NonVisualClass& c : NonVisualClasses)
            made.push_back(std::make_unique<ClassInfo>(c.name, &TNonVisual::classInfo(), c.module, nullptr, c.properties));
        // The fields differ only by name: all share one module and one table. They follow the
        // other records, so a search by name reaches them last.
        for (std::u16string_view name : FieldClasses)
            made.push_back(std::make_unique<ClassInfo>(name, &TNonVisual::classInfo(), Data, nullptr, FieldProperties));
        return made;
    }();
    return records;
}

} // namespace lenient
