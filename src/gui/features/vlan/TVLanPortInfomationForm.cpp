/*
 * Shows the bridge's per-port VLAN table in the list and ties its seven columns to the fields
 * below it. The constructor builds the widgets and layouts first, then binds the columns, and only
 * then starts the list. Refresh reads the whole table through the table controller. Set writes the
 * selected row, reads the table again at once, and then selects the same port again, found by the
 * number that was shown before the write.
 */
#include "gui/features/vlan/TVLanPortInfomationForm.h"

#include "core/NvOptionList.h"
#include "core/Oids.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/platform/Platform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Values 1 and 2 are the choices the frame-type combo offers; the {0, nullptr} row ends the list.
constexpr NvOptionEntry kFrameTypes[] = {{1, "admitAll"}, {2, "admitOnlyVLANTagged"}, {0, nullptr}};
constinit const NvOptionList optFrameTypes(kFrameTypes);

// Column descriptors, one per value of the header's Var enum and in the same order, because each
// bind call below uses an enum value as the index into this table; Port Number is the read-only
// index column, and the null row ends the table.
const NvSNMPVarDesc kPortVlanTable[] = {
    {oids::kDot1dBasePort, "Port Number", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.5.1.1", "Port VLAN ID", SYNTAX_UINTEGER, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.5.1.2", "Acceptable Frame Types", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optFrameTypes},
    {"1.3.6.1.2.1.17.7.1.4.5.1.3", "Ingress Filtering", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optTrueFalse},
    {"1.3.6.1.2.1.17.7.1.4.5.1.4", "GVRP Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.2.1.17.7.1.4.5.1.5", "GVRP Failed Registrations", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.5.1.6", "GVRP Last PDU Origin", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

// Shown when Refresh or Set is pressed while a read of the table is still running.
const QString kNotComplete = QStringLiteral("Refresh Not Complete");

} // namespace

TVLanPortInfomationForm::TVLanPortInfomationForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QStringLiteral("VLanPortInfomationForm"));
    setWindowTitle(QStringLiteral("VLAN Port Information Form"));
    ST_PortNumber = designed<QLabel>("ST_PortNumber", this);
    PortVLanID = designed<QLineEdit>("PortVLanID", this);
    CB_AcceptableFrameTypes = designed<QComboBox>("CB_AcceptableFrameTypes", this);
    CB_IngressFiltering = designed<QComboBox>("CB_IngressFiltering", this);
    CB_GVRPStatus = designed<QComboBox>("CB_GVRPStatus", this);
    ST_GVRPFailedRegistrations = designed<QLabel>("ST_GVRPFailedRegistrations", this);
    ST_GVRPLastPduOrigin = designed<QLabel>("ST_GVRPLastPduOrigin", this);
    // The three read-only values get a sunken panel frame, so they stand apart from the fields
    // that can be edited.
    for (QLabel* text : {ST_PortNumber, ST_GVRPFailedRegistrations, ST_GVRPLastPduOrigin})
        text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    addRefreshButton();
    SetButton =
        addButton("SetButton", QStringLiteral("Set"), &TVLanPortInfomationForm::SetButtonClick);
    addCloseButton();

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Port Number"), ST_PortNumber);
    left->addRow(QStringLiteral("Port VLAN ID"), PortVLanID);
    left->addRow(QStringLiteral("Acceptable Frame Types"), CB_AcceptableFrameTypes);
    left->addRow(QStringLiteral("Ingress Filtering"), CB_IngressFiltering);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("GVRP Status"), CB_GVRPStatus);
    right->addRow(QStringLiteral("GVRP Failed Registrations"), ST_GVRPFailedRegistrations);
    right->addRow(QStringLiteral("GVRP Last PDU Origin"), ST_GVRPLastPduOrigin);
    auto* fields = new QHBoxLayout;
    fields->addLayout(left);
    fields->addLayout(right);
    layOut(fields);

    // The bindings are made after the layout exists, and startList runs last, once every column is
    // bound.
    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kPortVlanTable, 1);
        b.bindStaticText(PortNumber, ST_PortNumber);
        b.bindEdits(Pvid, "%i{}", PortVLanID);
        b.bindComboBox(AcceptableFrameTypes, CB_AcceptableFrameTypes);
        b.bindComboBox(IngressFiltering, CB_IngressFiltering);
        b.bindComboBox(GvrpStatus, CB_GVRPStatus);
        b.bindStaticText(GvrpFailedRegistrations, ST_GVRPFailedRegistrations);
        b.bindStaticText(GvrpLastPduOrigin, ST_GVRPLastPduOrigin);
        startList({SetButton});
    });
}

void TVLanPortInfomationForm::GetButtonClick() {
    if (!table_)
        return;
    // A refresh that starts while another is running is refused with a message rather than queued.
    if (table_->busy()) {
        platform().message(this, kNotComplete);
        return;
    }
    table_->refresh();
}

void TVLanPortInfomationForm::SetButtonClick() {
    // Each check stops the write: there must be a table, a selected row and no read in progress.
    if (!table_ || !table_->requireSelection() || !table_->requireIdle(kNotComplete))
        return;
    // The port number is taken before the write, because the read that follows rebuilds the list
    // rows and the fields.
    const QString port = ST_PortNumber->text();
    if (!table_->write({}, false))
        return;
    // The port written is selected again once the list is read anew.
    const bool asynchronous = binding_->asynchronous;
    // The read is made synchronous so that the rows exist before findRow searches them; the
    // caller's setting is restored right after.
    binding_->asynchronous = false;
    guarded([this] { binding_->get(); });
    binding_->asynchronous = asynchronous;
    // The search matches the Port Number column against the saved text; when it returns -1 the
    // list keeps no selection.
    const int row = table_->findRow({{PortNumber, port}});
    if (row >= 0)
        ListView1->setCurrentItem(ListView1->topLevelItem(row));
}
