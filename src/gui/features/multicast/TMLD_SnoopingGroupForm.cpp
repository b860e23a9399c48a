/*
 * Read-only view of the IPv6 groups learnt by MLD snooping. The list is keyed by VLAN and IP
 * address, and the selected row fills a VLAN label, three read-only fields and a port map inside a
 * "Port Map" group box. When the selection is lost, every field and the port map are emptied;
 * there is only "Refresh", and messages go to the status bar.
 */
#include "gui/features/multicast/TMLD_SnoopingGroupForm.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Order follows the Var enum, and every variable is read-only.
const NvSNMPVarDesc kMldGroupTable[] = {
    {"1.3.6.1.4.1.99321.12.34.3.3.1.1", "MLD Snooping Group Info VLAN ID", SYNTAX_INTEGER,
     ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.34.3.3.1.2", "MLD Snooping Group Info IP Address", SYNTAX_IPV6ADDRESS,
     ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.34.3.3.1.3", "MLD Snooping Group Info MAC Address", SYNTAX_MACADDRESS,
     ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.34.3.3.1.4", "MLD Snooping Group Info Port Map", SYNTAX_OCTETSTR,
     ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.34.3.3.1.5", "MLD Snooping Group Info Report Count", SYNTAX_INTEGER,
     ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

// Creates a designed line edit and sets it read-only, so its value can be selected but not typed
// over.
QLineEdit* readOnlyEdit(const char* name, QWidget* parent) {
    auto* edit = designed<QLineEdit>(name, parent);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

TMLD_SnoopingGroupForm::TMLD_SnoopingGroupForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::StatusBar),
      ports_(this->context()) {
    setObjectName(QStringLiteral("MLD_SnoopingGroupForm"));
    setWindowTitle(QStringLiteral("MLD Snooping Group  Information"));
    stVID = designed<QLabel>("stVID", this);
    stVID->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    edtIPAddress = readOnlyEdit("edtIPAddress", this);
    edtMACAddress = readOnlyEdit("edtMACAddress", this);
    edtReportCount = readOnlyEdit("edtReportCount", this);
    addRefreshButton();
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("VLAN ID"), stVID);
    fields->addRow(QStringLiteral("IP Address"), edtIPAddress);
    fields->addRow(QStringLiteral("MAC Address"), edtMACAddress);
    fields->addRow(QStringLiteral("Report Count"), edtReportCount);
    auto* group = new QGroupBox(QStringLiteral("Port Map"), this);
    auto* groupLayout = new QVBoxLayout(group);
    auto* under = new QVBoxLayout;
    under->addLayout(fields);
    under->addWidget(group, 1);
    guarded([&] {
        // Two keys: the VLAN ID and the IPv6 address.
        NvSNMPRequest2Edits& b = bindList(kMldGroupTable, 2);
        b.bindStaticText(VlanId, stVID);
        b.bindEdits(IpAddress, "%s{l32}", edtIPAddress);
        b.bindEdits(MacAddress, "%s", edtMACAddress);
        // One port list, so a single selector goes into the group box instead of a tab page; the
        // returned stacking-port widget is kept in PortMap.
        PortMap = ports_.add(group, b, PortMapList);
        groupLayout->addWidget(PortMap);
        b.bindEdits(ReportCount, "%i", edtReportCount);
        startList({});
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
                &TMLD_SnoopingGroupForm::selectionChanged);
    });
    layOut(under);
}

// Runs on each selection change; while a row is still selected, it leaves the fields alone.
void TMLD_SnoopingGroupForm::selectionChanged() {
    if (table_->hasSelection())
        return;
    ports_.clearAll();
    stVID->clear();
    edtIPAddress->clear();
    edtMACAddress->clear();
    edtReportCount->clear();
}
