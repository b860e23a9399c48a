// The generic commands of the "Single IP" menu: each one's descriptor tables, list
// kinds, row status, field formats, title and size adjustments.
#include "catalogue/Catalogue.h"
#include "core/OptionLists.h"

namespace {

// clang-format off

// Single IP > Single IP Control
const NvSNMPVarDesc kSingleIPControl[] = {
    {"1.3.6.1.4.1.99321.12.8.1.2.1", "Single IP Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.8.1.2.2", "Group Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.8.1.2.3", "Hold Time", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.8.1.2.4", "Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Each GenericFieldFormat pairs a zero-based descriptor index with a format string. Here 2 picks
// Hold Time and 3 picks Interval in kSingleIPControl. The {-1, nullptr} row ends the list, just as
// the all-null row ends a descriptor table. Inserting or reordering descriptors above shifts these
// indices, so both arrays must change together.
const GenericFieldFormat kSingleIPControlFormats[] = {
    {2, "%i{n100x255l3}"},
    {3, "%i{n30x90l2}"},
    {-1, nullptr},
};
// One SVT_SV list over the control scalars, closed by an empty spec. It is one of only two lists
// in this file that attach field formats, the other being Member Switch.
const GenericListSpec kSingleIPControlLists[] = {
    {.table = kSingleIPControl, .kind = SVT_SV, .formats = kSingleIPControlFormats},
    {},
};

// Single IP > My Information
const NvSNMPVarDesc kMyInformation[] = {
    {"1.3.6.1.4.1.99321.12.8.1.1.1", "Device Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.1.2", "Commander MAC Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.1.3", "Single IP Role", SYNTAX_INTEGER, ACCESS_READONLY, &optSingleIpRole},
    {nullptr, nullptr, 0, 0},
};
// Read-only scalars with no formats. optSingleIpRole is attached to the role integer, and the
// empty spec after the list ends the array.
const GenericListSpec kMyInformationLists[] = {
    {.table = kMyInformation, .kind = SVT_SV},
    {},
};

// Single IP > Member Switch
const NvSNMPVarDesc kMemberSwitch[] = {
    {"1.3.6.1.4.1.99321.12.8.1.3.1.1", "Member ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.3.1.2", "MAC Address", SYNTAX_MACADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.8.1.3.1.3", "Device Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.3.1.4", "Model Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.3.1.5", "Firmware Version", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.3.1.6", "Hold Time", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.3.1.7", "Role", SYNTAX_INTEGER, ACCESS_READONLY, &optClusterRole},
    {"1.3.6.1.4.1.99321.12.8.1.3.1.8", "Result", SYNTAX_INTEGER, ACCESS_READONLY, &optSingleIpResult},
    {"1.3.6.1.4.1.99321.12.8.1.3.1.9", "Password", SYNTAX_DISPLAYSTR, ACCESS_WRITEONLY},
    {"1.3.6.1.4.1.99321.12.8.1.3.1.10", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// Index 8 is the write-only Password descriptor of kMemberSwitch, counting Member ID as 0. The
// string applies to that column only.
const GenericFieldFormat kMemberSwitchFormats[] = {
    {8, "%s{l16}"},
    {-1, nullptr},
};
// rowStatus = 9 is the zero-based position of Status, the last real descriptor of kMemberSwitch,
// and keyCount = 1 matches the leading Member ID column. addText and deleteText come from
// kRowStatusCreate and kRowStatusDestroy, the same pair every row-status table in these catalogues
// uses. If a descriptor is inserted before Status, rowStatus and the format index 8 must move with
// it.
const GenericListSpec kMemberSwitchLists[] = {
    {.table = kMemberSwitch, .kind = MVT_UMV, .keyCount = 1, .rowStatus = 9, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy, .formats = kMemberSwitchFormats},
    {},
};

// Single IP > Candidate Switch
const NvSNMPVarDesc kCandidateSwitch[] = {
    {"1.3.6.1.4.1.99321.12.8.1.4.1.1", "Candidate ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.4.1.2", "MAC Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.4.1.3", "Device Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.4.1.4", "Model Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.4.1.5", "Firmware Version", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.4.1.6", "Hold Time", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.4.1.7", "Role", SYNTAX_INTEGER, ACCESS_READONLY, &optClusterRole},
    {nullptr, nullptr, 0, 0},
};
// An MVT_FMV list keyed on its first descriptor, Candidate ID. Every column is read-only, and no
// row status, add or delete text is set.
const GenericListSpec kCandidateSwitchLists[] = {
    {.table = kCandidateSwitch, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Single IP > Group Information
const NvSNMPVarDesc kGroupInformation[] = {
    {"1.3.6.1.4.1.99321.12.8.1.5.1.1", "Group Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.5.1.2", "Commander MAC Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.5.1.3", "Device Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.5.1.4", "Model Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.5.1.5", "Firmware Version", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.5.1.6", "Member Count", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.5.1.7", "Hold Time", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.5.1.8", "Role", SYNTAX_INTEGER, ACCESS_READONLY, &optClusterRole},
    {nullptr, nullptr, 0, 0},
};
// Same shape as Candidate Switch: one key column, every column read-only, and optClusterRole
// attached to Role.
const GenericListSpec kGroupInformationLists[] = {
    {.table = kGroupInformation, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Single IP > Neighbor Switch
const NvSNMPVarDesc kNeighborSwitch[] = {
    {"1.3.6.1.4.1.99321.12.8.1.6.1.1", "Local Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.6.1.2", "MAC Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.6.1.3", "Role", SYNTAX_INTEGER, ACCESS_READONLY, &optClusterRole},
    {nullptr, nullptr, 0, 0},
};
// keyCount = 2 matches the first two descriptors, Local Port and MAC Address. Only Role carries an
// option list.
const GenericListSpec kNeighborSwitchLists[] = {
    {.table = kNeighborSwitch, .kind = MVT_FMV, .keyCount = 2},
    {},
};

// Single IP > MS Trap Message
const NvSNMPVarDesc kMSTrapMessage[] = {
    {"1.3.6.1.4.1.99321.12.8.6.1.1", "MS Trap Message", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// A one-descriptor scalar list with no formats.
const GenericListSpec kMSTrapMessageLists[] = {
    {.table = kMSTrapMessage, .kind = SVT_SV},
    {},
};

// Each entry gives the menu path, a flag, CommandExtra::None, and a generic description made of
// title, layout, list array and optional size operations. SVT_SV lists are paired with
// GenericLayout::Editor and MVT lists with GenericLayout::Table. Member Switch, Candidate Switch
// and Group Information pass a nullptr title, and Member Switch alone adds HideEditButton. Only MS
// Trap Message sets the flag to true here.
const CatalogueEntry kEntries[] = {
    {"Single IP > Single IP Control", false, CommandExtra::None,
     {"Single IP Control: ", GenericLayout::Editor, kSingleIPControlLists}},
    {"Single IP > My Information", false, CommandExtra::None,
     {"My Information: ", GenericLayout::Editor, kMyInformationLists}},
    {"Single IP > Member Switch", false, CommandExtra::None,
     {nullptr, GenericLayout::Table, kMemberSwitchLists, {{GenericSizeOp::HideEditButton}}}},
    {"Single IP > Candidate Switch", false, CommandExtra::None,
     {nullptr, GenericLayout::Table, kCandidateSwitchLists}},
    {"Single IP > Group Information", false, CommandExtra::None,
     {nullptr, GenericLayout::Table, kGroupInformationLists}},
    {"Single IP > Neighbor Switch", false, CommandExtra::None,
     {"Neighbor Switch: ", GenericLayout::Table, kNeighborSwitchLists}},
    {"Single IP > MS Trap Message", true, CommandExtra::None,
     {"MS Trap Message: ", GenericLayout::Editor, kMSTrapMessageLists}},
};
// clang-format on

} // namespace

// Returns a view over kEntries in the order listed. The array has static storage duration, so the
// span stays valid for the whole program.
std::span<const CatalogueEntry> singleIpCommands() {
    return kEntries;
}
