/*
 * Supplies the enable method list's table and Design to TMethodListForm, which does all of the
 * work. The table lists the name, four type and server-group pairs, and the row status. This is
 * the column order that the shared form's Var enum and typeVariable and groupVariable index, and
 * the types take their names from optEnableMethodType.
 */
#include "gui/features/auth/TEnableMethodForm.h"

#include "core/OptionLists.h"

namespace {

// KX_ENABLE appends the stringized column number to the table prefix, and it is undefined right
// after the table.
#define KX_ENABLE(n) "1.3.6.1.4.1.99321.12.5.4.1." #n
const NvSNMPVarDesc kEnableMethodTable[] = {
    {KX_ENABLE(1), "Enable MethodList Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS},
    {KX_ENABLE(2), "Enable Method1 Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnableMethodType},
    {KX_ENABLE(3), "Enable Method1 Server Group", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {KX_ENABLE(4), "Enable Method2 Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnableMethodType},
    {KX_ENABLE(5), "Enable Method2 Server Group", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {KX_ENABLE(6), "Enable Method3 Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnableMethodType},
    {KX_ENABLE(7), "Enable Method3 Server Group", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {KX_ENABLE(8), "Enable Method4 Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnableMethodType},
    {KX_ENABLE(9), "Enable Method4 Server Group", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {KX_ENABLE(10), "Enable Method List Row Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
#undef KX_ENABLE

// The shared form keeps this Design by reference, so it lives at namespace scope. Its widget names
// are the ones the designed lookups use.
const TMethodListForm::Design kEnable{
    .objectName = "EnableMethodForm",
    .table = kEnableMethodTable,
    .nameEdit = "NameEdit",
    .typeCombos = {"Type1ComboBox", "Type2ComboBox", "Type3ComboBox", "Type4ComboBox"},
    .groupEdits = {"ServerGroupEdit1", "ServerGroupEdit2", "ServerGroupEdit3", "ServerGroupEdit4"},
    .nameLabel = "Enable MethodList Name",
    .nameMissing = "Enable MethodList Name must be set.",
    .nameDuplicate = "Has already a record with the same Enable MethodList Name. Please Change "
                     "Enable MethodList Name.",
};

} // namespace

TEnableMethodForm::TEnableMethodForm(const FeatureContext& context)
    : TMethodListForm(context, kEnable) {
    // The design's own caption, kept by the command.
    setWindowTitle(QStringLiteral("Enable Method List"));
}
