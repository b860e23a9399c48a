/*
 * Sets port mirroring on a stack: one target port, given as unit and port, the ingress and egress
 * source ports as two stack port selectors, and an on/off status. The target is written as one
 * stack-wide number through a hidden field, which showTarget turns back into unit and port after
 * each read or write. A second binding reads the trunk table into a hidden list, so checkedTarget
 * can refuse a target in an enabled trunk. Set Member writes the sources with a checked target;
 * Clear Member empties all sources and writes only a checked target.
 */
#include "gui/features/ports/TPortMirrorForm.h"

#include "core/NvPortList.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/ports/TPortTrunkForm.h"
#include "gui/frontpanel/TStackingPortUitForm.h"
#include "gui/platform/Platform.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const NvSNMPVarDesc kPortMirror[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.10.1", "Logic Target Port", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.10.2", "Port Source Ingress", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.10.3", "Port Source Egress", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.10.4", "Port State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};

// Message for any out-of-range unit or port.
const QString kBadTarget = QStringLiteral("Set valid target port");
// Upper bound that only Clear Member applies to the port number, on top of the unit's own port
// count.
constexpr int kMaxClearPort = 54;

// Group box with a vertical layout and 2-pixel margins, into which a port selector is added later.
QGroupBox* framed(const char* name, const QString& title, QWidget* parent) {
    auto* group = designed<QGroupBox>(name, title, parent);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(2, 2, 2, 2);
    return group;
}

} // namespace

TPortMirrorForm::TPortMirrorForm(const FeatureContext& context)
    : TScalarFeatureForm(context, kDesignedWidth, kDesignedHeight), ports_(this->context()),
      units_(ports::unitList(this->context())) {
    setObjectName(QStringLiteral("PortMirrorForm"));
    setWindowTitle(QStringLiteral("Port Mirror Table:") + this->context().addressText);
    // Holds the stack-wide target number bound to TargetPort; the operator edits UnitEdit and
    // PortEdit instead.
    ET_TargetPort = designed<QLineEdit>("ET_TargetPort", this);
    ET_TargetPort->hide();
    UnitEdit = designed<QLineEdit>("UnitEdit", QStringLiteral("1"), this);
    PortEdit = designed<QLineEdit>("PortEdit", this);
    ports::acceptDigitsOnly(UnitEdit);
    ports::acceptDigitsOnly(PortEdit);
    CK_Status = designed<QCheckBox>("CK_Status", QStringLiteral("Mirroring Status"), this);
    GroupIngress = framed("GroupIngress", QStringLiteral("Ingress Port"), this);
    GroupEgress = framed("GroupEgress", QStringLiteral("Egress Port"), this);
    TrunkList = designed<QTreeWidget>("TrunkList", this);
    TrunkList->hide();
    btnSetMember = addButton("btnSetMember", QStringLiteral("Set Member"),
                             &TPortMirrorForm::btnSetMemberClick);
    btnClearMember = addButton("btnClearMember", QStringLiteral("Clear Member"),
                               &TPortMirrorForm::btnClearMemberClick);
    btnRefresh =
        addButton("btnRefresh", QStringLiteral("Refresh"), &TPortMirrorForm::btnRefreshClick);
    addStatusBar();
    StatusPanel = addStatusPanel("StatusPanel");

    auto* target = new QHBoxLayout;
    target->addWidget(new QLabel(QStringLiteral("Target Port "), this));
    target->addWidget(new QLabel(QStringLiteral("Unit : "), this));
    target->addWidget(UnitEdit);
    target->addWidget(new QLabel(QStringLiteral("Port : "), this));
    target->addWidget(PortEdit);
    target->addStretch();
    target->addWidget(CK_Status);
    auto* fields = new QVBoxLayout;
    fields->addLayout(target);
    fields->addWidget(GroupIngress, 1);
    fields->addWidget(GroupEgress, 1);
    layOut(fields, Spare::Fields);

    guarded([this] {
        binding_ = &addBinding(kPortMirror, SVT_SV);
        binding_->asynchronous = false;
        binding_->bindEdits(TargetPort, "%i", ET_TargetPort);
        IngressSelector = ports_.add(GroupIngress, *binding_, Ingress);
        GroupIngress->layout()->addWidget(IngressSelector);
        EgressSelector = ports_.add(GroupEgress, *binding_, Egress);
        GroupEgress->layout()->addWidget(EgressSelector);
        binding_->bindCheckBox(State, CK_Status);
        binding_->setStatusTarget(StatusPanel);
    });
    guarded([this] {
        // The trunk table is read into TrunkList only so isEnabledTrunkMember can scan it.
        trunks_ = &addBinding(kPortTrunkTable, MVT_UMV, 1);
        trunks_->asynchronous = false;
        trunks_->attachListView(TrunkList, false);
    });
    btnRefreshClick();
}

// Shows the number in the hidden field as unit and port.
void TPortMirrorForm::showTarget() {
    ports::showPort(UnitEdit, PortEdit, ET_TargetPort->text().toInt());
}

void TPortMirrorForm::btnRefreshClick() {
    if (!binding_ || !trunks_)
        return;
    whenReady([this] {
        // The mirror settings are read even when the trunk table cannot be.
        guarded([this] { trunks_->get(); });
        binding_->get();
        // showTarget runs after the read so the unit and port fields show the target the device
        // holds.
        showTarget();
    });
}

// n is a stack-wide port number. Returns false when either column is missing (columnOf below
// zero); otherwise true only if some row with state enable lists n among its members.
bool TPortMirrorForm::isEnabledTrunkMember(int n) const {
    const int state = trunks_->columnOf(TPortTrunkForm::TrunkState);
    const int members = trunks_->columnOf(TPortTrunkForm::Members);
    if (state < 0 || members < 0)
        return false;
    for (int row = 0; row < TrunkList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = TrunkList->topLevelItem(row);
        if (item->text(state) == QStringLiteral("enable") &&
            nvports::hasPort(item->text(members).toStdString(), n))
            return true;
    }
    return false;
}

// Returns the stack-wide target number, or 0 after reporting the first failed check. Order: unit
// in 1..kStackUnits and known to the stack; port above zero; port within the unit's port count and
// not in an enabled trunk; then not ticked as a source.
int TPortMirrorForm::checkedTarget() {
    const int unit = ports::number(UnitEdit);
    const int port = ports::number(PortEdit);
    const ports::UnitRecord* record = ports::findUnit(units_, unit);
    if (unit < 1 || unit > nvports::kStackUnits || !record) {
        passChecks(this, {{[] { return false; }, kBadTarget.toStdString(), UnitEdit}});
        return 0;
    }
    if (port <= 0) {
        platform().message(this, QStringLiteral("set valid master port"));
        passChecks(this, {{[] { return false; }, kBadTarget.toStdString(), PortEdit}});
        return 0;
    }
    const int n = nvports::stackPort(unit, port);
    const bool valid = passChecks(
        this, {{[&] { return port <= record->portCount; }, kBadTarget.toStdString(), PortEdit},
               {[&] { return !isEnabledTrunkMember(n); }, "Target port can not be Trunk port!",
                PortEdit}});
    if (!valid)
        return 0;
    ET_TargetPort->setText(QString::number(n));
    // checkBoxes is indexed from zero, so stack port n is box n - 1: port 1 is box 0.
    const bool source = IngressSelector->checkBoxes[n - 1]->isChecked() ||
                        EgressSelector->checkBoxes[n - 1]->isChecked();
    if (!passChecks(this,
                    {{[&] { return !source; }, "Target port can not be member port!", PortEdit}}))
        return 0;
    return n;
}

void TPortMirrorForm::btnSetMemberClick() {
    if (!binding_)
        return;
    auto anyTicked = [](const TStackingPortUitForm* s) {
        for (const QCheckBox* box : s->checkBoxes)
            if (box->isChecked())
                return true;
        return false;
    };
    // At least one ingress or egress box must be ticked before the target is checked.
    if (!anyTicked(IngressSelector) && !anyTicked(EgressSelector)) {
        platform().message(this,
                           QStringLiteral("Ingress Ports and Egress Ports can not be empty."));
        return;
    }
    // The unit the operator chose is written, checked against the stack.
    if (!checkedTarget())
        return;
    whenReady([this] {
        binding_->set(true, true);
        showTarget();
    });
}

void TPortMirrorForm::btnClearMemberClick() {
    if (!binding_)
        return;
    // Clears every source box before the checks, so the later write carries empty ingress and
    // egress lists; if the checks fail the boxes stay cleared but nothing is sent.
    ports_.clearAll();
    const int unit = ports::number(UnitEdit);
    const int port = ports::number(PortEdit);
    const ports::UnitRecord* record = ports::findUnit(units_, unit);
    // Unlike checkedTarget, this does not refuse a trunk member, and the port must also be at most
    // kMaxClearPort: unit 1 with port 55 fails even on a unit with more ports.
    const bool valid = passChecks(
        this, {{[&] { return unit >= 1 && unit <= nvports::kStackUnits && record; },
                kBadTarget.toStdString(), UnitEdit},
               {[&] { return port >= 1 && port <= kMaxClearPort && port <= record->portCount; },
                kBadTarget.toStdString(), PortEdit}});
    if (!valid)
        return;
    // The target is written as the stack-wide number built from unit and port.
    ET_TargetPort->setText(QString::number(nvports::stackPort(unit, port)));
    whenReady([this] {
        binding_->set(true, true);
        showTarget();
    });
}
