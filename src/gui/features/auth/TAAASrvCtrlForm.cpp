/*
 * Adds a server to a server group, or removes it, by writing one operation to the control table.
 * The group name, address and protocol columns are not-accessible, and only the operation is
 * writable. The hidden list view is attached to the binding, and the binding is read once at
 * start. Set checks the fields, rewrites the address to its canonical form and writes with
 * asynchronous turned off.
 */
#include "gui/features/auth/TAAASrvCtrlForm.h"

#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Operation values: 1 is add and 2 is delete. The zero entry with a null name ends the list.
constexpr NvOptionEntry kOperations[] = {{1, "add"}, {2, "delete"}, {0, nullptr}};
constinit const NvOptionList optServerGroupOperation(kOperations);

const NvSNMPVarDesc kControlTable[] = {
    {"1.3.6.1.4.1.99321.12.5.12.1.1", "AAC Control Server Group Name", SYNTAX_DISPLAYSTR,
     ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.5.12.1.2", "AAC Control Server IP Address", SYNTAX_IPADDRESS,
     ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.5.12.1.3", "AAC Control Server Auth Protocol", SYNTAX_INTEGER,
     ACCESS_NOTACCESS, &optServerAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.12.1.4", "AAC Control Server Row State", SYNTAX_INTEGER,
     ACCESS_READWRITE, &optServerGroupOperation},
    {nullptr, nullptr, 0, 0},
};

enum Var { GroupName, Address, Protocol, Operation };

} // namespace

TAAASrvCtrlForm::TAAASrvCtrlForm(const FeatureContext& context)
    : TScalarFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("AAASrvCtrlForm"));
    setWindowTitle(QStringLiteral("Server Control: ") + context.addressText);
    edtSrvGrpName = designed<QLineEdit>("edtSrvGrpName", this);
    edtSrvIP = designed<QLineEdit>("edtSrvIP", this);
    cbxAuthPtcl = designed<QComboBox>("cbxAuthPtcl", this);
    cbxOper = designed<QComboBox>("cbxOper", this);
    ListView1 = designed<QTreeWidget>("ListView1", this);
    ListView1->hide();
    SetButton = addButton("SetButton", QStringLiteral("Set"), &TAAASrvCtrlForm::SetButtonClick);
    CloseButton = addCloseButton("CloseButton");
    addStatusBar();

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Server Group Name"), edtSrvGrpName);
    fields->addRow(QStringLiteral("Server IP Address"), edtSrvIP);
    fields->addRow(QStringLiteral("Authentication Protocol"), cbxAuthPtcl);
    fields->addRow(QStringLiteral("Operate"), cbxOper);
    layOut(fields);

    guarded([this] {
        // binding_ stays null if the guarded body does not reach this assignment, and
        // SetButtonClick checks for that.
        binding_ = &addBinding(kControlTable, MVT_UMV, 3);
        binding_->attachListView(ListView1, true);
        binding_->bindEdits(GroupName, "%s{l15}", edtSrvGrpName);
        binding_->bindEdits(Address, "%s{l16}", edtSrvIP);
        binding_->bindComboBox(Protocol, cbxAuthPtcl);
        binding_->bindComboBox(Operation, cbxOper);
        binding_->setStatusTarget(StatusBar1);
        binding_->get();
    });
    // No protocol and no operation are preselected, so Set refuses until the operator picks both.
    cbxAuthPtcl->setCurrentIndex(-1);
    cbxOper->setCurrentIndex(-1);
}

void TAAASrvCtrlForm::SetButtonClick() {
    if (!binding_)
        return;
    using nvcheck::Check;
    // Only the address check names a widget to focus. The others report with no focus target.
    const std::vector<Check<QWidget>> checks{
        {[this] { return !edtSrvGrpName->text().isEmpty(); }, "Please input Server Group Name.",
         nullptr},
        {[this] { return !edtSrvIP->text().isEmpty(); }, "Please input Server IP Address.",
         nullptr},
        // The address is part of the instance: a part past 255 would name
        // another member than the one typed.
        {[this] { return nvcheck::canonicalQuad(edtSrvIP->text().toStdString()).has_value(); },
         "Please input a valid ip!", edtSrvIP},
        {[this] { return cbxAuthPtcl->currentIndex() >= 0; },
         "Please choose Server Authentication Protocol.", nullptr},
        {[this] { return cbxOper->currentIndex() >= 0; }, "Please choose Operate.", nullptr},
    };
    if (!passChecks(this, checks))
        return;
    // The address is replaced by its canonical dotted form, which canonicalQuad has just accepted,
    // before the write.
    canonicalizeQuads({edtSrvIP});
    // A one-shot write: its outcome is known before the window goes on.
    const bool asynchronous = binding_->asynchronous;
    // The previous asynchronous setting is saved and then restored after whenReady, so only this
    // Set runs with it turned off.
    binding_->asynchronous = false;
    // The group, address and protocol typed make the instance.
    ListView1->clearSelection();
    whenReady([this] { binding_->set(false, true); });
    binding_->asynchronous = asynchronous;
}
