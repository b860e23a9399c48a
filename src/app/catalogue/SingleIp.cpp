// Generic commands of the "Single IP" menu: descriptor tables and command records.
#include "app/catalogue/GenericCommand.h"
#include "binding/OptionLists.h"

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
// Each entry pairs a zero-based position in kSingleIPControl with a format string. Position 2 is
// Hold Time and position 3 is Interval, the two integer read-write columns. The terminating
// all-null row is not counted, so inserting or reordering descriptors above changes which column
// each entry hits.
const NvFieldFormatEntry kSingleIPControlFormats[] = {
    {2, "%i{n100x255l3}"},
    {3, "%i{n30x90l2}"},
};
// This is one SVT_SV page over the four scalar control variables, and the format entries above are
// passed in its last field. The 0 and -1 are the same values every SVT_SV page in these files
// uses.
const GenericPage kSingleIPControlPages[] = {
    {nullptr, kSingleIPControl, SVT_SV, 0, -1, kSingleIPControlFormats},
};

// Single IP > My Information
const NvSNMPVarDesc kMyInformation[] = {
    {"1.3.6.1.4.1.99321.12.8.1.1.1", "Device Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.1.2", "Commander MAC Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.1.3", "Single IP Role", SYNTAX_INTEGER, ACCESS_READONLY, &optSingleIpRole},
    {nullptr, nullptr, 0, 0},
};
// This page has the same scalar shape as the control page, but its format list is empty, so none
// of the three read-only values gets an override.
const GenericPage kMyInformationPages[] = {
    {nullptr, kMyInformation, SVT_SV, 0, -1, {}},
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
// Position 8 in kMemberSwitch is Password, the table's only write-only column, so it is the one
// column here with its own format string.
const NvFieldFormatEntry kMemberSwitchFormats[] = {
    {8, "%s{l16}"},
};
// The 1 matches the single leading column, Member ID. The 9 is the zero-based position of Status:
// ten descriptors counted from 0 put Status at 9. If columns move, these numbers and the format
// position above no longer line up.
const GenericPage kMemberSwitchPages[] = {
    {nullptr, kMemberSwitch, MVT_UMV, 1, 9, kMemberSwitchFormats},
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
// The 1 matches the leading Candidate ID column. The -1 sits where editable tables put the
// position of their row-status column, and this table has no such column.
const GenericPage kCandidateSwitchPages[] = {
    {nullptr, kCandidateSwitch, MVT_FMV, 1, -1, {}},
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
// Like the candidate page, this has one leading column (Group Name) and -1, because no column
// carries row status.
const GenericPage kGroupInformationPages[] = {
    {nullptr, kGroupInformation, MVT_FMV, 1, -1, {}},
};

// Single IP > Neighbor Switch
const NvSNMPVarDesc kNeighborSwitch[] = {
    {"1.3.6.1.4.1.99321.12.8.1.6.1.1", "Local Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.6.1.2", "MAC Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.8.1.6.1.3", "Role", SYNTAX_INTEGER, ACCESS_READONLY, &optClusterRole},
    {nullptr, nullptr, 0, 0},
};
// The 2 matches the first two columns, Local Port and MAC Address. That is the most leading
// columns of any Single IP table.
const GenericPage kNeighborSwitchPages[] = {
    {nullptr, kNeighborSwitch, MVT_FMV, 2, -1, {}},
};

// Single IP > MS Trap Message
const NvSNMPVarDesc kMSTrapMessage[] = {
    {"1.3.6.1.4.1.99321.12.8.6.1.1", "MS Trap Message", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// There is one read-only scalar here, so the page uses the same 0, -1 and empty format list as My
// Information.
const GenericPage kMSTrapMessagePages[] = {
    {nullptr, kMSTrapMessage, SVT_SV, 0, -1, {}},
};

// There is one record per menu path. Only Member Switch, Candidate Switch and Group Information
// have a nullptr label. Only MS Trap Message sets the first boolean, and only Member Switch sets
// the final value of the sizing block. No record fills a SizeStep slot. Each catalogue file
// defines its own kCommands inside an anonymous namespace, which gives every copy internal
// linkage, so the names never collide.
const GenericCommand kCommands[] = {
    {"Single IP > Single IP Control",
     "Single IP Control: ",
     false, false, kSingleIPControlPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Single IP > My Information",
     "My Information: ",
     false, false, kMyInformationPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Single IP > Member Switch",
     nullptr,
     false, false, kMemberSwitchPages,
     {{}, {}, {}, true},
     CommandExtra::None},
    {"Single IP > Candidate Switch",
     nullptr,
     false, false, kCandidateSwitchPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Single IP > Group Information",
     nullptr,
     false, false, kGroupInformationPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Single IP > Neighbor Switch",
     "Neighbor Switch: ",
     false, false, kNeighborSwitchPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Single IP > MS Trap Message",
     "MS Trap Message: ",
     true, false, kMSTrapMessagePages,
     {{}, {}, {}, false},
     CommandExtra::None},
};
// clang-format on

} // namespace

// Returns all seven records as a span over the namespace-scope const array. The array has static
// storage, so the span stays valid for the whole run.
std::span<const GenericCommand> singleIpCommands() {
    // The array converts to the span implicitly, so the length follows the initializer and a new
    // record needs no count updated here.
    return kCommands;
}
