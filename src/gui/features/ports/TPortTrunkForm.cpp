/*
 * Edits the device's trunk table as a list of rows. Selecting a row lets the binding fill the
 * fields. selectionChanged then splits the hidden stack-wide master number into unit and port, and
 * copies the hidden state into the enable/disable combo. Add, Set and Delete act only when the
 * table is idle; they validate the fields, fill the hidden master and state fields from what the
 * operator entered, and write through table_. Add creates a row with createAndGo and writes the
 * chosen state in a second write, Set writes the selected row in place, and Delete writes destroy;
 * a refused write leaves the form as clearAfterFailure sets it.
 */
#include "gui/features/ports/TPortTrunkForm.h"

#include "core/NvOptionList.h"
#include "core/NvPortList.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/frontpanel/TStackingPortUitForm.h"
#include "gui/platform/Platform.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Each entry pairs a value the device uses with the name shown in the bound combo; the null-named
// entry ends the list.
constexpr NvOptionEntry kTrunkTypes[] = {{2, "static"}, {3, "lacp"}, {0, nullptr}};
constinit const NvOptionList optTrunkType(kTrunkTypes);

// Holds creation and removal actions as well as enable and disable: Add writes createAndGo and
// Delete writes destroy through this list, while the operator only picks enable or disable in
// ComboBox1.
constexpr NvOptionEntry kTrunkStates[] = {{1, "enable"},        {2, "disable"}, {4, "createAndGo"},
                                          {5, "createAndWait"}, {6, "destroy"}, {0, nullptr}};
constinit const NvOptionList optTrunkState(kTrunkStates);

// Upper limit checked by checkMembers; the lower limit of two is written there.
constexpr int kMaxMembers = 8;
const QString kBadMaster = QStringLiteral("set valid master port");

// findText gives -1 when the text is absent, so the combo then shows no choice instead of keeping
// its previous one.
void choose(QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text));
}

} // namespace

// Entries are addressed by the class's Var values, so their order must stay Index, Name,
// MasterPort, Members, FloodingPort, TrunkType, TrunkState, ActivePorts; the all-null entry ends
// the table.
const NvSNMPVarDesc kPortTrunkTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.9.3.1.1", "Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.9.3.1.2", "Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.9.3.1.3", "Master Port", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.9.3.1.4", "Member Ports", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.9.3.1.5", "Flooding Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.9.3.1.6", "Trunk Type", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optTrunkType},
    {"1.3.6.1.4.1.99321.11.70.5.2.9.3.1.7", "Trunk State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optTrunkState},
    {"1.3.6.1.4.1.99321.11.70.5.2.9.3.1.8", "Active Ports", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

TPortTrunkForm::TPortTrunkForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::StatusBar),
      ports_(this->context()), units_(ports::unitList(this->context())) {
    setObjectName(QStringLiteral("PortTrunkForm"));
    setWindowTitle(QStringLiteral("Port Trunk Table :") + this->context().addressText);
    StatusPanel = addStatusPanel("StatusPanel");

    ED_Index = designed<QLineEdit>("ED_Index", this);
    ED_Name = designed<QLineEdit>("ED_Name", this);
    UnitEdit = designed<QLineEdit>("UnitEdit", QStringLiteral("1"), this);
    PortEdit = designed<QLineEdit>("PortEdit", this);
    ED_MasterPort = designed<QLineEdit>("ED_MasterPort", this);
    // ED_MasterPort and Combo_State hold the values as the device reads and writes them; the
    // operator edits UnitEdit, PortEdit and ComboBox1 instead, and the buttons copy from those
    // before writing.
    ED_MasterPort->hide();
    Combo_Type = designed<QComboBox>("Combo_Type", this);
    Combo_State = designed<QComboBox>("Combo_State", this);
    Combo_State->hide();
    ComboBox1 = designed<QComboBox>("ComboBox1", this);
    ComboBox1->addItems({QStringLiteral("enable"), QStringLiteral("disable")});
    ST_FloodingPort = designed<QLabel>("ST_FloodingPort", this);
    ST_FloodingPort->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ports::acceptDigitsOnly(UnitEdit);
    ports::acceptDigitsOnly(PortEdit);
    PageControl1 = designed<QTabWidget>("PageControl1", this);

    addRefreshButton();
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TPortTrunkForm::AddButtonClick);
    SetButton = addButton("SetButton", QStringLiteral("Set"), &TPortTrunkForm::SetButtonClick);
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TPortTrunkForm::DeleteButtonClick);
    addCloseButton();

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Index(1-32)"), ED_Index);
    left->addRow(QStringLiteral("Name"), ED_Name);
    left->addRow(QStringLiteral("Trunk Type"), Combo_Type);
    auto* master = new QHBoxLayout;
    master->addWidget(new QLabel(QStringLiteral("Unit : "), this));
    master->addWidget(UnitEdit);
    master->addWidget(new QLabel(QStringLiteral("Port : "), this));
    master->addWidget(PortEdit);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("Master Port"), master);
    right->addRow(QStringLiteral("Flooding Port"), ST_FloodingPort);
    right->addRow(QStringLiteral("State"), ComboBox1);
    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addLayout(right);
    auto* fields = new QVBoxLayout;
    fields->addLayout(row);
    fields->addWidget(PageControl1, 2);
    layOut(fields);

    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kPortTrunkTable, 1);
        // With asynchronous off, the handlers below rely on write and writeStatus returning the
        // outcome directly before they go on.
        b.asynchronous = false;
        b.request.timeout = kRequestTimeout;
        b.bindEdits(Index, "%i{n1x32}", ED_Index);
        b.bindEdits(Name, "%s{l12}", ED_Name);
        b.bindEdits(MasterPort, "%i", ED_MasterPort);
        b.bindStaticText(FloodingPort, ST_FloodingPort);
        b.bindComboBox(TrunkType, Combo_Type);
        b.bindComboBox(TrunkState, Combo_State);
        MemberSelector = ports_.add(PageControl1, b, Members);
        PageControl1->addTab(MemberSelector, QStringLiteral("Member Ports"));
        ActiveSelector = ports_.add(PageControl1, b, ActivePorts);
        // Active ports come from the device only, so their selector stays read-only.
        ActiveSelector->setEnabled(false);
        PageControl1->addTab(ActiveSelector, QStringLiteral("Active Ports"));
        startList({SetButton, DeleteButton});
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
                &TPortTrunkForm::selectionChanged);
        // A read empties the list without a selection signal.
        connect(ListView1->model(), &QAbstractItemModel::modelReset, this,
                &TPortTrunkForm::selectionChanged);
    });
    // Run once by hand so the buttons start in the no-selection state (Add on, Set and Delete
    // off), also when binding failed and table_ is null.
    selectionChanged();
}

TPortTrunkForm::~TPortTrunkForm() {
    // Disconnecting first keeps a model reset or selection change emitted while the list is torn
    // down from reaching selectionChanged on a form being destroyed.
    disconnect(ListView1->model(), nullptr, this, nullptr);
    disconnect(ListView1, nullptr, this, nullptr);
}

void TPortTrunkForm::clearFields() {
    // Unlocks the index so a new row can be keyed for Add; UnitEdit keeps its unit, and the hidden
    // master and state fields are left alone because Add and Set refill them before any write.
    lockKeyField(ED_Index, false);
    ED_Index->clear();
    ED_Name->clear();
    PortEdit->clear();
    ST_FloodingPort->clear();
    ports_.clearAll();
}

void TPortTrunkForm::selectionChanged() {
    // table_ is null when binding failed; the form then behaves as if nothing were selected.
    const bool selected = table_ && table_->hasSelection();
    AddButton->setEnabled(!selected);
    SetButton->setEnabled(selected);
    DeleteButton->setEnabled(selected);
    if (!selected) {
        clearFields();
        return;
    }
    // The binding has put the row into the fields.
    lockKeyField(ED_Index, true);
    // The hidden master number, just filled by the binding, is split into the unit and port the
    // operator sees.
    ports::showPort(UnitEdit, PortEdit, ED_MasterPort->text().toInt());
    // A state that is neither (not read, or another value) shows empty, so
    // that Set cannot write a state the operator never chose.
    choose(ComboBox1, Combo_State->currentText());
}

void TPortTrunkForm::clearAfterFailure() {
    PortEdit->clear();
    ST_FloodingPort->clear();
    ports_.clearAll();
    // Clearing the selection signals only when a row was selected, so the buttons are set
    // explicitly below for the case where none was.
    if (table_ && table_->hasSelection())
        table_->clearSelection();
    SetButton->setEnabled(false);
    DeleteButton->setEnabled(false);
    AddButton->setEnabled(true);
}

// Valid only when the port is positive and within the port count of a unit found in units_. On
// failure the focus goes to PortEdit when the unit exists and the port is positive but too large,
// e.g. port 30 on a unit of 24 ports, and to UnitEdit otherwise, including port 0 on a present
// unit.
int TPortTrunkForm::checkedMaster() {
    const int unit = ports::number(UnitEdit);
    const int port = ports::number(PortEdit);
    const ports::UnitRecord* record = ports::findUnit(units_, unit);
    const bool valid = port > 0 && !units_.empty() && record && port <= record->portCount;
    if (!valid) {
        passChecks(this, {{[] { return false; }, kBadMaster.toStdString(),
                           port > 0 && record ? PortEdit : UnitEdit}});
        return 0;
    }
    return nvports::stackPort(unit, port);
}

bool TPortTrunkForm::checkMembers() {
    // Members may lie on any unit of the stack: count them all.
    int ticked = 0;
    // The ninth ticked box found is unticked and the check fails at once.
    for (QCheckBox* box : MemberSelector->checkBoxes) {
        if (!box->isChecked())
            continue;
        if (++ticked > kMaxMembers) {
            box->setChecked(false);
            platform().message(this, QStringLiteral("The trunk member can't over eight!"));
            return false;
        }
    }
    if (ticked < 2) {
        platform().message(this, QStringLiteral("You must choose at least two members!"));
        return false;
    }
    return true;
}

// Selector boxes are indexed by stack-wide number minus one, so master 1 is boxes[0]; a number
// outside the boxes counts as unticked.
bool TPortTrunkForm::masterTicked(int master) {
    const auto& boxes = MemberSelector->checkBoxes;
    if (master >= 1 && master <= boxes.size() && boxes[master - 1]->isChecked())
        return true;
    platform().message(this, QStringLiteral("Master port must be checked."));
    return false;
}

void TPortTrunkForm::AddButtonClick() {
    if (!table_ || !table_->requireIdle())
        return;
    const bool filled =
        passChecks(this, {{[this] { return !ED_Index->text().isEmpty(); },
                           "The index should not be empty.", ED_Index},
                          {[this] {
                               // The index must match no existing row, since Add only creates.
                               return table_->findRow({{Index, ED_Index->text()}}) < 0;
                           },
                           "The Index must be different!", ED_Index},
                          {[this] { return !UnitEdit->text().isEmpty(); },
                           "The Unit should not be empty.", UnitEdit},
                          {[this] { return !PortEdit->text().isEmpty(); },
                           "The Port should not be empty.", PortEdit}});
    if (!filled)
        return;
    const int master = checkedMaster();
    if (!master)
        return;
    // currentIndex is -1 while no type has been chosen.
    const bool typed = passChecks(this, {{[this] { return Combo_Type->currentIndex() >= 0; },
                                          "Please choose trunk type.", Combo_Type}});
    if (!typed)
        return;
    const QString masterText = QString::number(master);
    const bool masterFree =
        passChecks(this, {{[&] {
                               // The master is compared as its stack-wide number against the
                               // MasterPort column of every row, so a port already master of
                               // another trunk is refused.
                               return table_->findRow({{MasterPort, masterText}}) < 0;
                           },
                           "The master port must be different!", PortEdit}});
    if (!masterFree || !masterTicked(master))
        return;
    ED_MasterPort->setText(masterText);
    // The row is created with createAndGo; the operator's enable or disable follows in its own
    // write below.
    choose(Combo_State, QStringLiteral("createAndGo"));
    if (!checkMembers())
        return;
    // An empty list leaves no variable out, so the hidden master and createAndGo go out with the
    // other writable fields of the row.
    if (!table_->write({}, false)) {
        clearAfterFailure();
        return;
    }
    // The device runs a trunk made by createAndGo: the state the operator
    // chose goes in a write of its own, and a refusal says the trunk exists
    // in another state.
    const QString state = ComboBox1->currentText();
    const QString index = ED_Index->text(); // the refresh below empties the fields
    if (!table_->writeStatus(TrunkState, state.toStdString(), false)) {
        // The status text is taken before the refresh, so the message reports the reason for the
        // refused state write.
        const QString why = StatusPanel->text();
        table_->refresh();
        showFailure(
            QStringLiteral("Trunk %1 was created but is not %2d: %3").arg(index, state, why));
        return;
    }
    // Re-reads the table so the new row appears with the values the device holds.
    table_->refresh();
}

void TPortTrunkForm::SetButtonClick() {
    if (!table_ || !table_->requireIdle())
        return;
    const bool filled = passChecks(this, {{[this] { return !ED_Index->text().isEmpty(); },
                                           "Please select trunk group.", ED_Index},
                                          {[this] { return !UnitEdit->text().isEmpty(); },
                                           "The Unit Edit should not be empty", UnitEdit},
                                          {[this] { return !PortEdit->text().isEmpty(); },
                                           "The Port Edit should not be empty", PortEdit}});
    if (!filled)
        return;
    // With no state chosen, TrunkState is left out of the write below and the device keeps its
    // state.
    const bool stateChosen = ComboBox1->currentIndex() >= 0;
    if (stateChosen)
        choose(Combo_State, ComboBox1->currentText());
    const int master = checkedMaster();
    if (!master)
        return;
    ED_MasterPort->setText(QString::number(master));
    if (!masterTicked(master) || !checkMembers())
        return;
    if (!table_->write(stateChosen ? std::vector<int>{} : std::vector<int>{TrunkState}, false)) {
        clearAfterFailure();
        return;
    }
    // After a successful write the visible choice is resynced to the hidden state that was
    // written.
    choose(ComboBox1, Combo_State->currentText());
    table_->refresh();
    // Clearing the selection returns the form to adding a new row.
    table_->clearSelection();
}

void TPortTrunkForm::DeleteButtonClick() {
    if (!table_ || !table_->requireIdle())
        return;
    if (!passChecks(this, {{[this] { return !ED_Index->text().isEmpty(); },
                            "Please select trunk group.", ED_Index}}))
        return;
    // Removal is a single status write of destroy; the selection is cleared whether or not it
    // succeeded.
    if (!table_->writeStatus(TrunkState, "destroy"))
        clearAfterFailure();
    table_->clearSelection();
}
