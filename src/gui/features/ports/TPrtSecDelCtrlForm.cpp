/*
 * Writes one delete request for port-security addresses: VLAN name, port and MAC address go to the
 * device together with the start action. The constructor binds the fields, reads the current
 * values once and splits the read stack-wide port into the unit and port fields. btnSetClick
 * validates those fields, joins unit and port back into the hidden edtPort and writes.
 */
#include "gui/features/ports/TPrtSecDelCtrlForm.h"

#include "core/NvChecks.h"
#include "core/NvPortList.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace {

// Entry order follows the Var values VlanName, Port, Mac and Activity, by which the binding
// addresses them; the all-null entry ends the table.
const NvSNMPVarDesc kPortSecurityDelete[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.7.2.1", "Delete VLAN Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.7.2.2", "Delete Port", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.7.2.3", "Delete MAC Address", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.7.2.4", "Delete Activity", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optNoneStart},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TPrtSecDelCtrlForm::TPrtSecDelCtrlForm(const FeatureContext& context)
    : TScalarFeatureForm(context, kDesignedWidth, kDesignedHeight),
      units_(ports::unitList(this->context())) {
    setObjectName(QStringLiteral("PrtSecDelCtrlForm"));
    setWindowTitle(QStringLiteral("Port Sercurity Delete Control Form"));
    edtVlan = designed<QLineEdit>("edtVlan", this);
    UnitEdit = designed<QLineEdit>("UnitEdit", QStringLiteral("1"), this);
    PortEdit = designed<QLineEdit>("PortEdit", this);
    ports::acceptDigitsOnly(UnitEdit);
    ports::acceptDigitsOnly(PortEdit);
    edtPort = designed<QLineEdit>("edtPort", this);
    edtPort->hide();
    edtMac = designed<QLineEdit>("edtMac", this);
    cbxOper = designed<QComboBox>("cbxOper", this);
    btnSet = addButton("btnSet", QStringLiteral("Set"), &TPrtSecDelCtrlForm::btnSetClick);
    addStatusBar();
    StatusPanel = addStatusPanel("StatusPanel");

    auto* port = new QHBoxLayout;
    port->addWidget(new QLabel(QStringLiteral("Unit : "), this));
    port->addWidget(UnitEdit);
    port->addWidget(new QLabel(QStringLiteral("Port : "), this));
    port->addWidget(PortEdit);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Delete VLAN Name"), edtVlan);
    form->addRow(QStringLiteral("Delete Port"), port);
    form->addRow(QStringLiteral("Delete MAC Address"), edtMac);
    form->addRow(QStringLiteral("Delete Activity"), cbxOper);
    layOut(form);

    guarded([this] {
        binding_ = &addBinding(kPortSecurityDelete, SVT_SV);
        binding_->asynchronous = false;
        binding_->bindEdits(VlanName, "%s{l32}", edtVlan);
        // The format built here embeds the stack's total port count, kStackUnits times
        // kPortsPerUnit, for the hidden stack-wide number.
        binding_->bindEdits(
            Port, "%i{n0x" + std::to_string(nvports::kStackUnits * nvports::kPortsPerUnit) + "l3}",
            edtPort);
        binding_->bindEdits(Mac, "%s{l12}", edtMac);
        binding_->bindComboBox(Activity, cbxOper);
        binding_->setStatusTarget(StatusPanel);
        binding_->get();
        // Shows the read stack-wide port as unit and port, the two fields the operator edits.
        ports::showPort(UnitEdit, PortEdit, edtPort->text().toInt());
    });
}

void TPrtSecDelCtrlForm::btnSetClick() {
    if (!binding_)
        return;
    if (!passChecks(this, {{[this] { return !edtVlan->text().isEmpty(); },
                            "You should input VLAN name.", edtVlan}}))
        return;
    // The unit the operator chose, one of the stack's.
    const int unit = ports::number(UnitEdit);
    const int port = ports::number(PortEdit);
    const ports::UnitRecord* record = ports::findUnit(units_, unit);
    // A unit missing from units_, or a port outside 1 to that unit's port count, is refused.
    if (!record || port < 1 || port > record->portCount) {
        // Numbers beyond what the stack can hold are cleared; anything else
        // the operator typed stays to be mended.
        if (unit > nvports::kStackUnits || (record && port > record->portCount)) {
            // Example: on a unit of 24 ports, port 30 sets both fields to 0; a unit absent from
            // units_ but no higher than kStackUnits is left as typed.
            UnitEdit->setText(QStringLiteral("0"));
            PortEdit->setText(QStringLiteral("0"));
        }
        passChecks(this, {{[] { return false; }, "You should input valid port.", PortEdit}});
        return;
    }
    // Only a checked pair is turned into the stack-wide number the binding writes.
    edtPort->setText(QString::number(nvports::stackPort(unit, port)));
    if (!passChecks(this, {{[this] { return nvcheck::isMac(edtMac->text().toStdString()); },
                            "You should input valid MAC address.", edtMac}}))
        return;
    // The activity is forced to start on every Set, so each click issues the delete action
    // whatever the combo showed.
    cbxOper->setCurrentIndex(cbxOper->findText(QStringLiteral("start")));
    whenReady([this] {
        // After the write, the unit and port fields are derived again from the hidden number.
        binding_->set(true, true);
        ports::showPort(UnitEdit, PortEdit, edtPort->text().toInt());
    });
}
