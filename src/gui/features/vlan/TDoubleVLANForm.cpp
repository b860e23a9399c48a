/*
 * Shows and edits the switch's Double VLAN table, but only after a synchronous read of the global
 * state decides how much of the form works. If that read fails, every control is disabled and the
 * tabs are hidden. If it gives "enabled", the uplink and access port tabs are built and Set, Add
 * and Delete write rows. If it gives "disabled", only the unknown ports tab is built.
 * configurable_ holds that decision and every slot checks it, while selectionChanged, fed by the
 * list's selection and reset signals, keeps the buttons and fields in step with the selected row.
 */
#include "gui/features/vlan/TDoubleVLANForm.h"

#include "core/NvChecks.h"
#include "core/Oids.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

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

// The global state is a single scalar whose option list gives the text the constructor compares
// with "enabled" and "disabled"; the all-null entry ends each descriptor table.
const NvSNMPVarDesc kGlobalState[] = {
    {oids::kDoubleVlanGlobalState, "Double VLAN Global State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optOtherDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};

// Descriptors are in Var order, SpVid at 0 through Status at 6, so each enum value indexes its
// entry here; only the SP VID index is not accessible.
const NvSNMPVarDesc kDoubleVlanTable[] = {
    {"1.3.6.1.4.1.99321.12.28.3.1.1.1", "Double VLAN SP VID Index", SYNTAX_INTEGER,
     ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.28.3.1.1.2", "Double VLAN Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.28.3.1.1.3", "Double VLAN TP ID", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.28.3.1.1.4", "Double VLAN UplinkPorts", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.28.3.1.1.5", "Double VLAN AccessPorts", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.28.3.1.1.6", "Double VLAN UnknowPorts", SYNTAX_OCTETSTR,
     ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.28.3.1.1.9", "Double VLAN Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TDoubleVLANForm::TDoubleVLANForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo),
      ports_(this->context()) {
    setObjectName(QStringLiteral("DoubleVLANForm"));
    setWindowTitle(QStringLiteral("Double VLAN"));
    lbState = designed<QLabel>("lbState", this);
    lbmsg = designed<QLabel>("lbmsg", this);
    edtID = designed<QLineEdit>("edtID", this);
    edtName = designed<QLineEdit>("edtName", this);
    edtTPID = designed<QLineEdit>("edtTPID", this);
    cbxStatus = designed<QComboBox>("cbxStatus", this);
    PageControl1 = designed<QTabWidget>("PageControl1", this);
    tsUplink = designed<QWidget>("tsUplink", this);
    tsAccess = designed<QWidget>("tsAccess", this);
    tsUnknown = designed<QWidget>("tsUnknown", this);
    // Each page gets a vertical layout so a port selector can later be added through layout(), and
    // stays hidden until showTab puts it into the tab widget, so pages never shown stay out of
    // sight.
    for (QWidget* page : {tsUplink, tsAccess, tsUnknown}) {
        new QVBoxLayout(page);
        page->hide();
    }
    addRefreshButton();
    SetButton = addButton("SetButton", QStringLiteral("Set"), &TDoubleVLANForm::SetButtonClick);
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TDoubleVLANForm::AddButtonClick);
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TDoubleVLANForm::DeleteButtonClick);
    addCloseButton();

    auto* state = new QHBoxLayout;
    state->addWidget(lbState);
    state->addWidget(lbmsg);
    state->addStretch();
    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Double VLAN SP VID Index"), edtID);
    left->addRow(QStringLiteral("Double VLAN Name"), edtName);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("Double VLAN TP ID"), edtTPID);
    right->addRow(QStringLiteral("Double VLAN Status"), cbxStatus);
    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addLayout(right);
    auto* fields = new QVBoxLayout;
    fields->addLayout(state);
    fields->addLayout(row);
    fields->addWidget(PageControl1, 2);
    layOut(fields);

    // Nothing is built before the global state is known.
    QString stateText;
    NvSNMPRequest2Edits* global = nullptr;
    // The read is synchronous so stateText is filled before the branch below, and a false result
    // from guarded takes the disabled path.
    const bool read = guarded([&] {
        global = &addBinding(kGlobalState, SVT_SV);
        global->asynchronous = false;
        global->get();
        stateText = QString::fromStdString(global->request.varList.item(0).value);
    });
    const std::vector<QWidget*> controls = {ListView1, edtID,     edtName,   edtTPID,     cbxStatus,
                                            GetButton, SetButton, AddButton, DeleteButton};
    if (!read) {
        lbmsg->setText(QStringLiteral("Can't get the global state.Can not config"));
        for (QWidget* w : controls)
            w->setEnabled(false);
        PageControl1->hide();
        return;
    }
    lbState->setText(QStringLiteral("The current Double VLAN State is ") + stateText);
    // Only the exact text "enabled" makes the form configurable; any other text, "disabled"
    // included, leaves it read-only.
    configurable_ = stateText == QStringLiteral("enabled");
    lbmsg->setText(configurable_ ? QStringLiteral(", you can config!")
                                 : QStringLiteral(", you can't config!"));
    // The tabs built depend on the state: configurable gets the Uplink and Access selectors,
    // "disabled" gets the Unknown selector, and any other state text gets none.
    guarded([&] {
        NvSNMPRequest2Edits& b = bindList(kDoubleVlanTable, 1);
        b.bindEdits(SpVid, "%i", edtID);
        b.bindEdits(Name, "%s", edtName);
        b.bindEdits(TpId, "%s{l4}", edtTPID);
        b.bindComboBox(Status, cbxStatus);
        if (configurable_) {
            UplinkSelector = ports_.add(tsUplink, b, Uplink);
            tsUplink->layout()->addWidget(UplinkSelector);
            showTab(tsUplink, QStringLiteral("Up link Ports"));
            AccessSelector = ports_.add(tsAccess, b, Access);
            tsAccess->layout()->addWidget(AccessSelector);
            showTab(tsAccess, QStringLiteral("Access Ports"));
        } else if (stateText == QStringLiteral("disabled")) {
            UnknownSelector = ports_.add(tsUnknown, b, Unknown);
            tsUnknown->layout()->addWidget(UnknownSelector);
            showTab(tsUnknown, QStringLiteral("Unknow Ports"));
        }
        // Set and Delete are handed to startList only when configurable; otherwise the list starts
        // with no buttons tied to it.
        startList(configurable_ ? std::vector<QWidget*>{SetButton, DeleteButton}
                                : std::vector<QWidget*>{});
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
                &TDoubleVLANForm::selectionChanged);
        connect(ListView1->model(), &QAbstractItemModel::modelReset, this,
                &TDoubleVLANForm::selectionChanged);
    });
    // Called once directly so the buttons and fields match the empty selection before any signal
    // arrives.
    selectionChanged();
}

// Disconnects first so a selection change or model reset emitted during teardown no longer reaches
// selectionChanged.
TDoubleVLANForm::~TDoubleVLANForm() {
    disconnect(ListView1->model(), nullptr, this, nullptr);
    disconnect(ListView1, nullptr, this, nullptr);
}

void TDoubleVLANForm::showTab(QWidget* page, const QString& text) {
    PageControl1->addTab(page, text);
}

void TDoubleVLANForm::clearFields() {
    edtID->clear();
    edtName->clear();
    edtTPID->clear();
    cbxStatus->setCurrentIndex(-1);
    ports_.clearAll();
}

void TDoubleVLANForm::selectionChanged() {
    // table_ stays null if the list setup failed, which counts as no selection.
    const bool selected = table_ && table_->hasSelection();
    // A read-only form disables all four action buttons on every call and clears the fields only
    // when the selection is gone.
    if (!configurable_) {
        for (QPushButton* b : {GetButton, SetButton, AddButton, DeleteButton})
            b->setEnabled(false);
        if (!selected)
            clearFields();
        return;
    }
    // With a row selected, the SP VID is passed to lockKeyField and Set and Delete are enabled;
    // with none, the fields are cleared for a new entry.
    lockKeyField(edtID, selected);
    SetButton->setEnabled(selected);
    DeleteButton->setEnabled(selected);
    if (!selected)
        clearFields();
}

void TDoubleVLANForm::SetButtonClick() {
    // Writes the bound fields to the selected row; the empty list excludes no variable.
    if (table_ && configurable_ && table_->requireSelection() && table_->requireIdle())
        table_->write({});
}

void TDoubleVLANForm::AddButtonClick() {
    if (!table_ || !configurable_ || !table_->requireIdle())
        return;
    // The SP VID is the row's instance: an empty one would be written as 0.
    if (!passChecks(this,
                    {{[this] { return nvcheck::isNumberIn(edtID->text().toStdString(), 1, 4094); },
                      "Double VLAN SP VID should be between 1 and 4094", edtID}}))
        return;
    // The status is forced to createAndGo so the write creates the row; if that text is absent,
    // findText gives -1 and the combo is left blank.
    cbxStatus->setCurrentIndex(cbxStatus->findText(QStringLiteral("createAndGo")));
    table_->write({});
}

void TDoubleVLANForm::DeleteButtonClick() {
    // Deletion writes destroy into the Status variable of the selected row.
    if (table_ && configurable_)
        table_->writeSelectedStatus(Status, "destroy");
}
