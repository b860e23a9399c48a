/*
 * Lists the route table through the list base's binding and shows the selected route's four keys
 * in read-only edits. A second, multi-variable binding reads the interface table into a hidden
 * tree. The constructor lays the four edits out as label-over-field columns, then adds Refresh,
 * two hidden buttons and a status panel. It then sets up the route list and the interface table in
 * two separate guarded calls. Refresh goes through table_: it is skipped while a read is busy, and
 * it empties the four key edits.
 */
#include "gui/features/misc/TExpandIPForm.h"

#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Builds a column OID by pasting the stringised column number onto the entry prefix, so KX_CIDR(5)
// becomes the prefix literal followed by "5" as one string.
#define KX_CIDR(n) "1.3.6.1.2.1.4.24.4.1." #n
// Row positions are the variable numbers used below: Destination IP is 0, NextHop is 3, and "Route
// Status", the sixteenth row, is 15.
const NvSNMPVarDesc kRouteTable[] = {
    {KX_CIDR(1), "Destination IP", SYNTAX_IPADDRESS, ACCESS_NOTACCESS},
    {KX_CIDR(2), "NetMask", SYNTAX_IPADDRESS, ACCESS_NOTACCESS},
    {KX_CIDR(3), "Tos", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {KX_CIDR(4), "Next Hop", SYNTAX_IPADDRESS, ACCESS_NOTACCESS},
    {KX_CIDR(5), "IF Index", SYNTAX_INTEGER, ACCESS_READWRITE},
    {KX_CIDR(6), "Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optRouteType},
    {KX_CIDR(7), "Protocol", SYNTAX_INTEGER, ACCESS_READONLY, &optRouteProtocol},
    {KX_CIDR(8), "Age", SYNTAX_INTEGER, ACCESS_READONLY},
    {KX_CIDR(9), "Info", SYNTAX_OBJECTID, ACCESS_READWRITE},
    {KX_CIDR(10), "Next Hop Autonomous System", SYNTAX_INTEGER, ACCESS_READWRITE},
    {KX_CIDR(11), "Metric1", SYNTAX_INTEGER, ACCESS_READWRITE},
    {KX_CIDR(12), "Metric2", SYNTAX_INTEGER, ACCESS_READWRITE},
    {KX_CIDR(13), "Metric3", SYNTAX_INTEGER, ACCESS_READWRITE},
    {KX_CIDR(14), "Metric4", SYNTAX_INTEGER, ACCESS_READWRITE},
    {KX_CIDR(15), "Metric5", SYNTAX_INTEGER, ACCESS_READWRITE},
    {KX_CIDR(16), "Route Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
#undef KX_CIDR

// The same pasting scheme as KX_CIDR, for the interface table's columns; it is undefined right
// after the table, like KX_CIDR.
#define KX_IF(n) "1.3.6.1.4.1.99321.11.70.5.3.2.1.1.1." #n
const NvSNMPVarDesc kInterfaceTable[] = {
    {KX_IF(1), "IP Address", SYNTAX_IPADDRESS, ACCESS_NOTACCESS},
    {KX_IF(2), "IF Index", SYNTAX_INTEGER, ACCESS_READWRITE},
    {KX_IF(3), "Interface Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {KX_IF(4), "IP Subnet Mask", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {KX_IF(5), "VLAN Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {KX_IF(6), "Mode", SYNTAX_INTEGER, ACCESS_READWRITE, &optIpGetMode},
    {KX_IF(7), "Secondary", SYNTAX_INTEGER, ACCESS_READWRITE, &optTrueFalse},
    {KX_IF(8), "State", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {KX_IF(9), "Oper State", SYNTAX_INTEGER, ACCESS_READONLY, &optOperState},
    {nullptr, nullptr, 0, 0},
};
#undef KX_IF

// Only the bound columns are named. RouteStatus = 15 must stay equal to the index of "Route
// Status" in kRouteTable, and the first four must match its first four rows.
enum Var { Destination, Mask, Tos, NextHop, RouteStatus = 15 };

} // namespace

TExpandIPForm::TExpandIPForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::StatusBar) {
    setObjectName(QStringLiteral("ExpandIPForm"));
    setWindowTitle(QStringLiteral("Routing Table"));
    IPEdit = designed<QLineEdit>("IPEdit", this);
    NetMaskEdit = designed<QLineEdit>("NetMaskEdit", this);
    TOSEdit = designed<QLineEdit>("TOSEdit", this);
    NextHopEdit = designed<QLineEdit>("NextHopEdit", this);
    ComboBox1 = designed<QComboBox>("ComboBox1", this);
    ComboBox1->hide();
    ListView2 = designed<QTreeWidget>("ListView2", this);
    ListView2->hide();
    auto* fields = new QGridLayout;
    // Each pair puts its label in grid row 0 and its edit in row 1 of the same column, so the keys
    // read left to right in columns 0 to 3.
    const std::pair<const char*, QLineEdit*> edits[] = {{"Destination IP", IPEdit},
                                                        {"NetMask", NetMaskEdit},
                                                        {"Tos", TOSEdit},
                                                        {"Next Hop", NextHopEdit}};
    int column = 0;
    for (const auto& [label, edit] : edits) {
        edit->setReadOnly(true);
        fields->addWidget(new QLabel(QString::fromLatin1(label), this), 0, column);
        fields->addWidget(edit, 1, column++);
    }
    addRefreshButton();
    AddDefaultButton = addButton("AddDefaultButton", QStringLiteral("Add Default Route"));
    DeleteButton = addButton("DeleteButton", QStringLiteral("Delete"));
    AddDefaultButton->hide();
    DeleteButton->hide();
    QLabel* panel = addStatusPanel(nullptr);
    layOut(fields);

    // The route list and the interface table are set up in separate guarded calls, so each one is
    // guarded on its own.
    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kRouteTable, 4);
        b.bindEdits(Destination, "%s{l16}", IPEdit);
        b.bindEdits(Mask, "%s{l16}", NetMaskEdit);
        b.bindEdits(Tos, "%i{n0x30l2}", TOSEdit);
        b.bindEdits(NextHop, "%s{l16}", NextHopEdit);
        // The status column is bound to the hidden combo box, so it is read with the selected row
        // but not shown.
        b.bindComboBox(RouteStatus, ComboBox1);
        startList({});
    });
    guarded([this, panel] {
        // interfaces() dereferences this pointer without a check, so it is valid only once this
        // call has got past the assignment.
        interfaces_ = &addBinding(kInterfaceTable, MVT_UMV, 1);
        interfaces_->attachListView(ListView2, false);
        interfaces_->setStatusTarget(panel);
        interfaces_->get();
    });
}

void TExpandIPForm::GetButtonClick() {
    // table_ comes from the list base. With no table, or while one read is still busy, the click
    // is dropped, so one refresh is never started on top of another from here.
    if (!table_ || table_->busy())
        return;
    table_->refresh();
    // The key edits are emptied so that no route from before the refresh stays shown.
    for (QLineEdit* e : {IPEdit, NetMaskEdit, TOSEdit, NextHopEdit})
        e->clear();
}
