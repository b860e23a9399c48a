/*
 * Gives TMethodListForm the login method list's table and Design, and titles the window with the
 * device address. The ten columns keep the order the shared Var enum indexes: name, four type and
 * group pairs, then the row status. The types take their names from optLoginMethodType.
 */
#include "gui/features/auth/TLoginMethodListForm.h"

#include "core/OptionLists.h"

namespace {

#define KX_LOGIN(n) "1.3.6.1.4.1.99321.12.5.3.1." #n
const NvSNMPVarDesc kLoginMethodTable[] = {
    {KX_LOGIN(1), "AAC Login Method List Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS},
    {KX_LOGIN(2), "Method1 Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optLoginMethodType},
    {KX_LOGIN(3), "Method1 Server Group", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {KX_LOGIN(4), "Method2 Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optLoginMethodType},
    {KX_LOGIN(5), "Method2 Server Group", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {KX_LOGIN(6), "Method3 Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optLoginMethodType},
    {KX_LOGIN(7), "Method3 Server Group", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {KX_LOGIN(8), "Method4 Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optLoginMethodType},
    {KX_LOGIN(9), "Method4 Server Group", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {KX_LOGIN(10), "MethodList Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
#undef KX_LOGIN

// Held by reference in the shared form for the form's whole life, so it stays at namespace scope.
// Its widget names are the ones the designed lookups use.
const TMethodListForm::Design kLogin{
    .objectName = "LoginMethodListForm",
    .table = kLoginMethodTable,
    .nameEdit = "ListnameEdit",
    .typeCombos = {"ComboBoxType1", "ComboBoxType2", "ComboBoxType3", "ComboBoxType4"},
    .groupEdits = {"Server1Edit", "Server2Edit", "Server3Edit", "Server4Edit"},
    .nameLabel = "Login Method List Name",
    .nameMissing = "AAC Login Method List Name must be set.",
    .nameDuplicate = "Has already a record with the same Login Method List Name. Please Change "
                     "Login Method List Name.",
};

} // namespace

TLoginMethodListForm::TLoginMethodListForm(const FeatureContext& context)
    : TMethodListForm(context, kLogin) {
    setWindowTitle(QStringLiteral("Login Method List: ") + context.addressText);
}
