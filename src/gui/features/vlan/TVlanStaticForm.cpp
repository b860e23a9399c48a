/*
 * Edits the bridge's static VLAN table: each row holds a VLAN ID, a name, three port lists ticked
 * on selector tabs, and a row status; a separate scalar binding shows the next free local VLAN
 * index. Selecting a row locks the ID field and enables Set and Delete, while clearing the
 * selection enables only Add. Add makes the row with CreateAndGo and sends the forbidden ports in
 * a second write. Set sends up to three synchronous writes so that no port is ever egress and
 * forbidden at the same time. Every write goes through writeOnly, which limits the request to the
 * listed variables, and each ends with a read of the list.
 */
#include "gui/features/vlan/TVlanStaticForm.h"

#include "core/NvAccessGuard.h"
#include "core/NvChecks.h"
#include "core/NvOptionList.h"
#include "core/NvPortList.h"
#include "core/Oids.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/frontpanel/TStackingPortUitForm.h"
#include "gui/platform/Platform.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// RowStatus values 1 to 6; the option list ends at the null-name row.
constexpr NvOptionEntry kStaticRowStatus[] = {
    {1, "Active"},        {2, "NotInService"}, {3, "NotReady"}, {4, "CreateAndGo"},
    {5, "CreateAndWait"}, {6, "Destroy"},      {0, nullptr}};
constinit const NvOptionList optStaticRowStatus(kStaticRowStatus);

// Column order matches the header's Var enum (VlanId, Name, Egress, Forbidden, Untagged,
// RowStatus), because the enum values index this table; the VLAN ID is the not-accessible index
// column.
const NvSNMPVarDesc kVlanStaticTable[] = {
    {oids::kDot1qVlanIndex, "VLAN ID", SYNTAX_UINTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "VLAN Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optStaticRowStatus},
    {nullptr, nullptr, 0, 0},
};

const NvSNMPVarDesc kNextFreeLocalVlanIndex[] = {
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

// This is the combo index counting from zero, so it selects the fourth entry, CreateAndGo (value
// 4).
constexpr int kCreateAndGoEntry = 3;

} // namespace

TVlanStaticForm::TVlanStaticForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo),
      ports_(this->context()) {
    setObjectName(QStringLiteral("VlanStaticForm"));
    setWindowTitle(QStringLiteral("VLAN Static Form"));
    // The base class's list and count label are given the names this form was designed with.
    LV_dot1qVlanStaticEntry = ListView1;
    ListView1->setObjectName(QStringLiteral("LV_dot1qVlanStaticEntry"));
    ST_Count2 = StaticText1;
    StaticText1->setObjectName(QStringLiteral("ST_Count2"));
    setRowCountCaption(QStringLiteral("Samples"));

    ED_VLANID = designed<QLineEdit>("ED_VLANID", this);
    ED_VLANName = designed<QLineEdit>("ED_VLANName", this);
    Status = designed<QComboBox>("Status", this);
    NextFreeLocalVlanIndex = designed<QLabel>("NextFreeLocalVlanIndex", this);
    NextFreeLocalVlanIndex->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PageControl1 = designed<QTabWidget>("PageControl1", this);
    RefreshBtn =
        addButton("RefreshBtn", QStringLiteral("Refresh"), &TVlanStaticForm::RefreshBtnClick);
    SetBtn = addButton("SetBtn", QStringLiteral("Set"), &TVlanStaticForm::SetBtnClick);
    AddBtn = addButton("AddBtn", QStringLiteral("Add"), &TVlanStaticForm::AddBtnClick);
    DeleteBtn = addButton("DeleteBtn", QStringLiteral("Delete"), &TVlanStaticForm::DeleteBtnClick);

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("VLAN ID"), ED_VLANID);
    left->addRow(QStringLiteral("VLAN Name"), ED_VLANName);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("Status"), Status);
    right->addRow(QStringLiteral("Next Free Local VLAN Index"), NextFreeLocalVlanIndex);
    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addLayout(right);
    auto* fields = new QVBoxLayout;
    fields->addLayout(row);
    fields->addWidget(PageControl1, 2);
    layOut(fields);

    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kVlanStaticTable, 1);
        // A VLAN ID is a number from 1 to 4094, never free text.
        b.bindEdits(VlanId, "%i{n1x4094l4}", ED_VLANID);
        b.bindEdits(Name, "%s", ED_VLANName);
        // Each ports_.add call returns a selector bound to one port-list variable, and each
        // selector becomes its own tab.
        EgressSelector = ports_.add(PageControl1, b, Egress);
        PageControl1->addTab(EgressSelector, QStringLiteral("Egress Ports"));
        ForbiddenSelector = ports_.add(PageControl1, b, Forbidden);
        PageControl1->addTab(ForbiddenSelector, QStringLiteral("Forbidden Egress Ports"));
        UntaggedSelector = ports_.add(PageControl1, b, Untagged);
        PageControl1->addTab(UntaggedSelector, QStringLiteral("Untagged Ports"));
        b.bindComboBox(RowStatus, Status);
        startList({SetBtn, DeleteBtn});
        // Set and Delete, and the lock on the ID field, follow the selection.
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
                &TVlanStaticForm::selectionChanged);
        // A read empties the list without a selection signal.
        connect(ListView1->model(), &QAbstractItemModel::modelReset, this,
                &TVlanStaticForm::selectionChanged);
    });
    guarded([this] {
        // The scalar binding is kept apart from the list binding, and its status messages go to
        // the memo; its first read is made at once.
        scalar_ = &addBinding(kNextFreeLocalVlanIndex, SVT_SV);
        scalar_->bindStaticText(0, NextFreeLocalVlanIndex);
        scalar_->setStatusTarget(Memo1);
        readScalar();
    });
    // There is no selection yet, so this enables only Add and clears the editor.
    selectionChanged();
}

// Both connections are removed here, so that a model reset or selection change raised while the
// base class destroys its widgets cannot call selectionChanged on a form whose own members are
// already gone.
TVlanStaticForm::~TVlanStaticForm() {
    disconnect(ListView1->model(), nullptr, this, nullptr);
    disconnect(ListView1, nullptr, this, nullptr);
}

// Skipped before the binding exists and while a read is already running, so reads never overlap.
void TVlanStaticForm::readScalar() {
    if (scalar_ && !scalar_->busy)
        guarded([this] { scalar_->get(); });
}

// The ID field is unlocked so that a new VLAN ID can be typed; index -1 leaves the status combo
// blank.
void TVlanStaticForm::clearEditor() {
    ports_.clearAll();
    lockKeyField(ED_VLANID, false);
    ED_VLANID->clear();
    ED_VLANName->clear();
    Status->setCurrentIndex(-1);
}

void TVlanStaticForm::selectionChanged() {
    const bool selected = table_ && table_->hasSelection();
    AddBtn->setEnabled(!selected);
    SetBtn->setEnabled(selected);
    DeleteBtn->setEnabled(selected);
    if (!selected)
        clearEditor();
    else
        lockKeyField(ED_VLANID, true); // a VLAN's lists never move to another
}

// For example "0", "4095" or "abc" fails, and passChecks shows the message tied to the ID field.
bool TVlanStaticForm::idPasses() {
    return passChecks(
        this, {{[this] { return nvcheck::isNumberIn(ED_VLANID->text().toStdString(), 1, 4094); },
                "VLAN ID should be between 1 and 4094", ED_VLANID}});
}

// This reads the values that collectValues gathered, so it must run after that call. Ports are
// numbered 1 to kStackUnits*kPortsPerUnit across the stack. The first port found in both the
// egress and forbidden lists is reported, naming its unit on a stacked device, and the forbidden
// tab is brought forward.
bool TVlanStaticForm::portsConsistent() {
    // The agent refuses such a port only after part of the VLAN is written.
    const NvSNMPVarList& vars = binding_->request.varList;
    const std::string& egress = vars.item(Egress).value;
    const std::string& forbidden = vars.item(Forbidden).value;
    for (int n = 1; n <= nvports::kStackUnits * nvports::kPortsPerUnit; ++n) {
        if (!nvports::hasPort(egress, n) || !nvports::hasPort(forbidden, n))
            continue;
        const nvports::UnitPort at = nvports::unitPort(n);
        const QString port = context().stacked
                                 ? QStringLiteral("Port %1 of unit %2").arg(at.port).arg(at.unit)
                                 : QStringLiteral("Port %1").arg(at.port);
        platform().message(this, port + QStringLiteral(" cannot be both an egress port and a "
                                                       "forbidden egress port."));
        PageControl1->setCurrentWidget(ForbiddenSelector);
        return false;
    }
    return true;
}

void TVlanStaticForm::RefreshBtnClick() {
    readScalar();
    if (table_) {
        // The next free index and the list are read again; the selection and the editor are
        // cleared, so Add is ready.
        table_->refresh();
        table_->clearSelection();
    }
    clearEditor();
}

// While the guard lives, every variable except `sent` is left out of the request. The write is
// synchronous, so its outcome is known before the caller decides on a next write; the caller's
// asynchronous setting is restored whatever the result.
bool TVlanStaticForm::writeOnly(const std::vector<int>& sent) {
    NvAccessGuard guard(binding_->request.varList);
    guard.excludeAllBut(sent);
    const bool asynchronous = binding_->asynchronous;
    binding_->asynchronous = false;
    const bool written = guarded([this] { binding_->set(false, false); });
    binding_->asynchronous = asynchronous;
    return written;
}

void TVlanStaticForm::AddBtnClick() {
    if (!table_ || !table_->requireIdle() || !idPasses())
        return;
    // The status is set before the values are collected, so the RowStatus that is sent is
    // CreateAndGo.
    Status->setCurrentIndex(kCreateAndGoEntry);
    if (!guarded([this] { binding_->collectValues(); }) || !portsConsistent())
        return;
    // The row is made without its forbidden ports; they go in a second write
    // once it exists, so that what was ticked is not dropped.
    if (!writeOnly({VlanId, Name, Egress, Untagged, RowStatus}))
        return; // nothing was made: what was typed stays
    // The second write is made only when some forbidden port is ticked; if it fails, the row stays
    // in place without those ports.
    if (nvports::anyPort(binding_->request.varList.item(Forbidden).value))
        writeOnly({VlanId, Forbidden});
    // The new read clears the editor; after a refused second write the list
    // shows the row that was made and the memo why its forbidden ports are not.
    table_->refresh();
    clearEditor();
}

void TVlanStaticForm::SetBtnClick() {
    if (!table_ || !table_->requireSelection() || !table_->requireIdle() || !idPasses())
        return;
    // requireSelection has passed, so the list of selected items is not empty.
    QTreeWidgetItem* selected = ListView1->selectedItems().first();
    // Gives the selected row's text for a variable as it was last read, or an empty string when
    // the variable has no column in the list.
    auto before = [&](int v) {
        const int column = binding_->columnOf(v);
        return column < 0 ? std::string() : selected->text(column).toStdString();
    };
    if (!guarded([this] { binding_->collectValues(); }) || !portsConsistent())
        return;
    NvSNMPVarList& vars = binding_->request.varList;
    // The selected VLAN's lists go to that VLAN, whatever the field holds.
    vars.item(VlanId).value = before(VlanId);
    const int lists[] = {Egress, Forbidden, Untagged};
    std::string after[3];
    std::vector<int> narrowed{VlanId};
    bool forbiddenWritten = false; // whole, by the narrowing write
    // For example, take old egress {1,2} and old forbidden {3}, and move port 2 to forbidden and
    // port 3 to egress. Egress loses port 2 and is narrowed to {1}; forbidden loses port 3 and is
    // narrowed to what it keeps. The first write therefore holds no port in both lists.
    for (int i = 0; i < 3; ++i) {
        after[i] = vars.item(lists[i]).value;
        const std::string old = before(lists[i]);
        if (!nvports::losesPorts(old, after[i]))
            continue;
        vars.item(lists[i]).value = nvports::keptPorts(old, after[i]);
        narrowed.push_back(lists[i]);
        // When the narrowed forbidden list already equals its final value, the narrowing write has
        // sent it whole, and the last write is skipped.
        forbiddenWritten =
            forbiddenWritten || (lists[i] == Forbidden && vars.item(lists[i]).value == after[i]);
    }
    // An agent refuses a port that is egress and forbidden at once, so a
    // port moving between the lists must leave one before it joins the
    // other: first every list that loses ports, narrowed to what it keeps;
    // then the egress and untagged lists, then the forbidden one.
    bool written = narrowed.size() == 1 || writeOnly(narrowed);
    // The full target lists are restored for the writes that follow.
    for (int i = 0; i < 3; ++i)
        vars.item(lists[i]).value = after[i];
    // Skipped if the narrowing write failed; it adds the ports that egress and untagged gain.
    written = written && writeOnly({VlanId, Name, Egress, Untagged, RowStatus});
    // The forbidden list goes last, after egress has dropped any port that is moving to forbidden.
    if (written && !forbiddenWritten)
        writeOnly({VlanId, Name, Forbidden, RowStatus});
    // The list is read again after any of the outcomes, so it shows what the agent now holds.
    table_->refresh();
    table_->clearSelection();
    clearEditor();
}

void TVlanStaticForm::DeleteBtnClick() {
    if (!table_)
        return;
    // Only the VLAN and its status go out, no port list.
    table_->writeSelectedStatus(RowStatus, "Destroy");
    clearEditor();
}
