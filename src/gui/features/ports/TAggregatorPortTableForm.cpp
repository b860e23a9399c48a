/*
 * Lists the link-aggregation settings of each port and edits one row at a time: the two admin
 * keys, the partner's admin system ID and the actor and partner admin state octets. Each state
 * octet is shown as eight check boxes on its own tab, and the oper tabs stay read-only. Fields
 * start disabled and are enabled by readDone once a read ends; selectionChanged keeps the Edit
 * button and the fields in step with the list's selection, and a successful Edit is followed by a
 * fresh read through GetButtonClick.
 */
#include "gui/features/ports/TAggregatorPortTableForm.h"

#include "core/NvChecks.h"
#include "core/NvOptionList.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

// Pastes the column number onto the OID prefix as text, so KX_LACP(4) ends in ".4"; rows are in
// the order of Var.
#define KX_LACP(n) "1.3.6.1.4.1.99321.12.4.1.2.1.1." #n
const NvSNMPVarDesc kAggregatorPortTable[] = {
    {KX_LACP(1), "Port Index", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {KX_LACP(2), "Actor System Priority", SYNTAX_INTEGER, ACCESS_READONLY},
    {KX_LACP(3), "Actor System ID", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {KX_LACP(4), "Actor Admin Key", SYNTAX_INTEGER, ACCESS_READWRITE},
    {KX_LACP(5), "Actor Oper Key", SYNTAX_INTEGER, ACCESS_READONLY},
    {KX_LACP(6), "Partner Admin System Priority", SYNTAX_INTEGER, ACCESS_READONLY},
    {KX_LACP(7), "Partner Oper System Priority", SYNTAX_INTEGER, ACCESS_READONLY},
    {KX_LACP(8), "Partner Admin System ID", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {KX_LACP(9), "Partner Oper System ID", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {KX_LACP(10), "Partner Admin Key", SYNTAX_INTEGER, ACCESS_READWRITE},
    {KX_LACP(11), "Partner Oper Key", SYNTAX_INTEGER, ACCESS_READONLY},
    {KX_LACP(12), "Selected Agg ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {KX_LACP(13), "Attached Agg ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {KX_LACP(14), "Actor Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {KX_LACP(15), "Actor Port Priority", SYNTAX_INTEGER, ACCESS_READONLY},
    {KX_LACP(16), "Partner Admin Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {KX_LACP(17), "Partner Oper Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {KX_LACP(18), "Partner Admin Port Priority", SYNTAX_INTEGER, ACCESS_READONLY},
    {KX_LACP(19), "Partner Oper Port Priority", SYNTAX_INTEGER, ACCESS_READONLY},
    {KX_LACP(20), "Actor Admin State", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {KX_LACP(21), "Actor Oper State", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {KX_LACP(22), "Partner Admin State", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {KX_LACP(23), "Partner Oper State", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {KX_LACP(24), "Aggregate Or Individual", SYNTAX_INTEGER, ACCESS_READONLY, &optTrueFalse},
    {nullptr, nullptr, 0, 0},
};
#undef KX_LACP

// kStateBits names the eight boxes of a tab in bit order; the four arrays below are indexed by
// tab, so entry t of each belongs together.
constexpr const char* kStateBits[] = {"lacpActivity",    "lacpTimeout", "aggregation",
                                      "synchronisation", "collecting",  "distributing",
                                      "defaulted",       "expired"};
constexpr const char* kStateTabs[] = {"Actor Admin State", "Actor Oper State",
                                      "Partner Admin State", "Partner Oper State"};
constexpr int kStateVars[] = {
    TAggregatorPortTableForm::ActorAdminState, TAggregatorPortTableForm::ActorOperState,
    TAggregatorPortTableForm::PartnerAdminState, TAggregatorPortTableForm::PartnerOperState};
// Only the two admin octets are editable, matching the ACCESS_READWRITE columns KX_LACP(20) and
// KX_LACP(22).
constexpr bool kStateEditable[] = {true, false, true, false};
// Shared by both admin key fields.
constexpr const char* kKeyFormat = "%i{n0x65535l5}";

} // namespace

TAggregatorPortTableForm::TAggregatorPortTableForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::StatusBar) {
    setObjectName(QStringLiteral("AggregatorPortTableForm"));
    setWindowTitle(QStringLiteral("Aggregator Port Table: ") + this->context().addressText);
    addStatusPanel("StatusPanel");
    edtActorAdminKey = designed<QLineEdit>("edtActorAdminKey", this);
    edtPartnerAdminKey = designed<QLineEdit>("edtPartnerAdminKey", this);
    edtPartnerAdminSystemID = designed<QLineEdit>("edtPartnerAdminSystemID", this);
    PageControl1 = designed<QTabWidget>("PageControl1", this);
    // Four tabs of eight boxes, placed four to a row: bit 5 goes to row 5/4 = 1, column 5%4 = 1,
    // and on tab 2 is named ck2_5.
    for (int t = 0; t < 4; ++t) {
        auto* page = new QWidget(PageControl1);
        auto* grid = new QGridLayout(page);
        for (int bit = 0; bit < 8; ++bit) {
            auto* box = new QCheckBox(QString::fromLatin1(kStateBits[bit]), page);
            box->setObjectName(QStringLiteral("ck%1_%2").arg(t).arg(bit));
            grid->addWidget(box, bit / 4, bit % 4);
            StateBoxes[static_cast<std::size_t>(t)][static_cast<std::size_t>(bit)] = box;
        }
        PageControl1->addTab(page, QString::fromLatin1(kStateTabs[t]));
    }
    addRefreshButton();
    EditButton =
        addButton("EditButton", QStringLiteral("Edit"), &TAggregatorPortTableForm::EditButtonClick);
    addCloseButton();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Actor Admin Key"), edtActorAdminKey);
    form->addRow(QStringLiteral("Partner Admin Key"), edtPartnerAdminKey);
    form->addRow(QStringLiteral("Partner Admin System ID"), edtPartnerAdminSystemID);
    auto* fields = new QVBoxLayout;
    fields->addLayout(form);
    fields->addWidget(PageControl1);
    layOut(fields);

    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kAggregatorPortTable, 1);
        b.bindEdits(ActorAdminKey, kKeyFormat, edtActorAdminKey);
        b.bindEdits(PartnerAdminKey, kKeyFormat, edtPartnerAdminKey);
        b.bindEdits(PartnerAdminSystemID, "%s{l12}", edtPartnerAdminSystemID);
        for (int t = 0; t < 4; ++t) {
            const auto& boxes = StateBoxes[static_cast<std::size_t>(t)];
            // The list gives one bit position per box, in box order.
            b.bindCheckBoxList(kStateVars[t], "0,1,2,3,4,5,6,7",
                               std::vector<QCheckBox*>(boxes.begin(), boxes.end()));
        }
        b.onGetDone = [this](NvSNMPRequest2Controls*, const NvSNMPError&) {
            // After the binding's own steps, once the read is over.
            QTimer::singleShot(0, this, &TAggregatorPortTableForm::readDone);
        };
        // Fields stay disabled until a read completes and readDone enables them.
        enableFields(false);
        startList({});
        // Selection changes and a reset of the list's model both re-run selectionChanged, so a
        // reload that empties the list also clears the fields.
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
                &TAggregatorPortTableForm::selectionChanged);
        connect(ListView1->model(), &QAbstractItemModel::modelReset, this,
                &TAggregatorPortTableForm::selectionChanged);
    });
    // Sets the initial Edit state; selectionChanged tolerates table_ being unset.
    selectionChanged();
}

// Drops the connections to selectionChanged before the base class destroys the list, so its
// signals no longer reach this partly destroyed object.
TAggregatorPortTableForm::~TAggregatorPortTableForm() {
    disconnect(ListView1->model(), nullptr, this, nullptr);
    disconnect(ListView1, nullptr, this, nullptr);
}

// Oper-state boxes stay disabled even when enabled is true, through kStateEditable.
void TAggregatorPortTableForm::enableFields(bool enabled) {
    for (QWidget* w :
         {static_cast<QWidget*>(edtActorAdminKey), static_cast<QWidget*>(edtPartnerAdminKey),
          static_cast<QWidget*>(edtPartnerAdminSystemID)})
        w->setEnabled(enabled);
    for (int t = 0; t < 4; ++t)
        for (QCheckBox* box : StateBoxes[static_cast<std::size_t>(t)])
            box->setEnabled(enabled && kStateEditable[t]);
}

void TAggregatorPortTableForm::clearFields() {
    edtActorAdminKey->clear();
    edtPartnerAdminKey->clear();
    edtPartnerAdminSystemID->clear();
    for (const auto& boxes : StateBoxes)
        for (QCheckBox* box : boxes)
            box->setChecked(false);
}

// Runs from the queued onGetDone callback: enables the fields, then re-checks the selection so an
// empty list still clears them and Edit follows ready().
void TAggregatorPortTableForm::readDone() {
    enableFields(true);
    selectionChanged();
}

// Edit needs both a selected row and ready(); with no selection the fields are emptied so they
// show no row's values.
void TAggregatorPortTableForm::selectionChanged() {
    const bool selected = table_ && table_->hasSelection();
    EditButton->setEnabled(selected && ready());
    if (!selected)
        clearFields();
}

// Disables Edit and empties the fields for the new read; when onGetDone fires, readDone re-enables
// them.
void TAggregatorPortTableForm::GetButtonClick() {
    if (!binding_ || !ready())
        return;
    binding_->request.alive = true;
    EditButton->setEnabled(false);
    table_->refresh();
    clearFields();
}

void TAggregatorPortTableForm::EditButtonClick() {
    if (!table_ || !ready())
        return;
    binding_->request.alive = true;
    // The partner system ID must be a MAC address; the keys are not checked here.
    if (!passChecks(
            this,
            {{[this] { return nvcheck::isMac(edtPartnerAdminSystemID->text().toStdString()); },
              "Invalid MAC address", edtPartnerAdminSystemID}}))
        return;
    // On a failed write the form disables Edit and clears the fields; on success it re-reads the
    // table to show what the device kept.
    if (!table_->write({}, false)) {
        EditButton->setEnabled(false);
        clearFields();
        return;
    }
    GetButtonClick();
}
