/*
 * Lists each port's traffic segmentation row. The table's walk fills the list, and the selected
 * row's port number lands in the hidden ST_Port. Its forward-port bit string lands in a stack port
 * selector that ports_ builds. selectionChanged turns that number into the unit and port combo
 * choices and enables Set only while a row is selected. Set writes the selected row back, and Stop
 * ends a running walk.
 */
#include "gui/features/ports/TTrafficSegmentationForm.h"

#include "core/NvPortList.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column 1 is the read-only port number and column 2 the writable forward-port list. The all-null
// entry ends the table.
const NvSNMPVarDesc kTrafficSegmentation[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.14.1.1.1", "Traffic Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.14.1.1.2", "Traffic Forward Ports", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

// Refresh and Set pass this to requireIdle as the message for a table that is still busy.
const QString kNotComplete = QStringLiteral("Refresh not complete");
constexpr int kStopWaitMs = 2000;

} // namespace

TTrafficSegmentationForm::TTrafficSegmentationForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::StatusBar),
      ports_(this->context()) {
    setObjectName(QStringLiteral("TrafficSegmentationForm"));
    setWindowTitle(QStringLiteral("Traffic Segmentation Table:") + this->context().addressText);
    StatusPanel = addStatusPanel("StatusPanel");
    ST_Port = designed<QLabel>("ST_Port", this);
    ST_Port->hide();
    Combo_Unit = designed<QComboBox>("Combo_Unit", this);
    Combo_Port = designed<QComboBox>("Combo_Port", this);
    // The combos list 1..kStackUnits and 1..kPortsPerUnit, so findText in selectionChanged finds a
    // unit or port only within those ranges.
    for (int u = 1; u <= nvports::kStackUnits; ++u)
        Combo_Unit->addItem(QString::number(u));
    for (int p = 1; p <= nvports::kPortsPerUnit; ++p)
        Combo_Port->addItem(QString::number(p));
    auto* forward = designed<QGroupBox>("GroupForward", QStringLiteral("Forward Ports"), this);
    new QVBoxLayout(forward);
    addRefreshButton();
    SetButton =
        addButton("SetButton", QStringLiteral("Set"), &TTrafficSegmentationForm::SetButtonClick);
    StopButton =
        addButton("StopButton", QStringLiteral("Stop"), &TTrafficSegmentationForm::StopButtonClick);
    addCloseButton();

    auto* port = new QHBoxLayout;
    port->addWidget(new QLabel(QStringLiteral("Unit : "), this));
    port->addWidget(Combo_Unit);
    port->addWidget(new QLabel(QStringLiteral("Port : "), this));
    port->addWidget(Combo_Port);
    port->addStretch();
    auto* fields = new QVBoxLayout;
    fields->addLayout(port);
    fields->addWidget(forward, 2);
    layOut(fields);

    // The forward selector is created here, together with the binding, because ports_.add ties it
    // to the ForwardPorts column. It then goes into the group box's layout made above.
    guarded([&] {
        NvSNMPRequest2Edits& b = bindList(kTrafficSegmentation, 1);
        b.bindStaticText(TrafficPort, ST_Port);
        ForwardSelector = ports_.add(forward, b, ForwardPorts);
        forward->layout()->addWidget(ForwardSelector);
        startList({SetButton});
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
                &TTrafficSegmentationForm::selectionChanged);
        connect(ListView1->model(), &QAbstractItemModel::modelReset, this,
                &TTrafficSegmentationForm::selectionChanged);
    });
    // With no selection yet, this disables Set and blanks the fields. It also covers the case
    // where the guarded block left table_ unset.
    selectionChanged();
}

// Members such as ports_ are destroyed before the base class tears down the list view.
// Disconnecting first keeps signals from the view or its model, such as a model reset, from
// reaching selectionChanged, which uses those members.
TTrafficSegmentationForm::~TTrafficSegmentationForm() {
    disconnect(ListView1->model(), nullptr, this, nullptr);
    disconnect(ListView1, nullptr, this, nullptr);
}

void TTrafficSegmentationForm::clearFields() {
    Combo_Unit->setCurrentIndex(-1);
    Combo_Port->setCurrentIndex(-1);
    ST_Port->clear();
    ports_.clearAll();
}

void TTrafficSegmentationForm::selectionChanged() {
    const bool selected = table_ && table_->hasSelection();
    SetButton->setEnabled(selected);
    if (!selected) {
        clearFields();
        return;
    }
    // ST_Port holds the selected row's stack-wide number. A unit or port missing from the combos
    // makes findText return -1, which leaves that combo blank.
    const nvports::UnitPort up = nvports::unitPort(ST_Port->text().toInt());
    Combo_Unit->setCurrentIndex(Combo_Unit->findText(QString::number(up.unit)));
    Combo_Port->setCurrentIndex(Combo_Port->findText(QString::number(up.port)));
}

void TTrafficSegmentationForm::GetButtonClick() {
    // Refreshes only when the controller exists and is idle.
    if (table_ && table_->requireIdle(kNotComplete))
        table_->refresh();
}

void TTrafficSegmentationForm::SetButtonClick() {
    if (!table_ || !table_->requireIdle(kNotComplete) || !table_->requireSelection())
        return;
    // An empty exclusion list writes every writable column, which here is only the forward ports.
    // The selection is cleared whatever the write returns.
    table_->write({});
    table_->clearSelection();
}

void TTrafficSegmentationForm::StopButtonClick() {
    // binding_ may be null. stopWalk waits at most kStopWaitMs for the walk to end.
    if (binding_)
        binding_->stopWalk(kStopWaitMs);
}
