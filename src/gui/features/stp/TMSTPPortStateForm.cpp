/*
 * Shows the MSTP port table in a list and edits one row in a dialog that shares the list's table
 * controller. A separate single-variable binding reads the STP version into the hidden ST_Version.
 * It reads before the table starts, and again on Refresh and on Edit. The dialog's Set compares
 * that text to "mstp" to decide whether the admin hello time goes into the write. The dialog is
 * built before the table binding because that binding ties each column to one of the dialog's
 * fields.
 */
#include "gui/features/stp/TMSTPPortStateForm.h"

#include "core/Oids.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int kDialogWidth = 380;
// The bindings wait this long for an answer (hundredths of a second).
constexpr int kTimeout = 300;

const NvSNMPVarDesc kStpVersion[] = {
    {oids::kStpVersion, "STP Version", SYNTAX_INTEGER, ACCESS_READWRITE, &optStpVersion},
    {nullptr, nullptr, 0, 0},
};

// The column order matches TMSTPPortStateForm's Var enum. Each enum value is the column index
// passed to the bind calls and to the write's exclusion list.
const NvSNMPVarDesc kMstpPortTable[] = {
    {"1.3.6.1.4.1.99321.12.15.2.4.1.1", "MSTP Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.4.1.2", "MSTP Port Oper Hello Time", SYNTAX_INTEGER,
     ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.4.1.3", "MSTP Port Admin Hello Time", SYNTAX_INTEGER,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.15.2.4.1.4", "MSTP STP Port Enable", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.15.2.4.1.5", "MSTP Port External Path Cost", SYNTAX_INTEGER,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.15.2.4.1.6", "MSTP Port Migration", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optTrueFalse},
    {"1.3.6.1.4.1.99321.12.15.2.4.1.7", "MSTP Port Admin Edge Port", SYNTAX_INTEGER,
     ACCESS_READWRITE, &optTrueFalse},
    {"1.3.6.1.4.1.99321.12.15.2.4.1.8", "MSTP Port Oper Edge Port", SYNTAX_INTEGER, ACCESS_READONLY,
     &optTrueFalse},
    {"1.3.6.1.4.1.99321.12.15.2.4.1.9", "MSTP Port Admin P2P", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optPointToPointMode},
    {"1.3.6.1.4.1.99321.12.15.2.4.1.10", "MSTP Port Oper P2P", SYNTAX_INTEGER, ACCESS_READONLY,
     &optPointToPointMode},
    {"1.3.6.1.4.1.99321.12.15.2.4.1.11", "MSTP Port LBD", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optDisabledEnabled},
    {"1.3.6.1.4.1.99321.12.15.2.4.1.12", "MSTP Port BPDU Filtering", SYNTAX_INTEGER,
     ACCESS_READWRITE, &optOtherDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TMSTPPortStateEditForm::TMSTPPortStateEditForm(TMSTPPortStateForm& list)
    : TRowDialog(&list, "MSTPPortStateEditForm", QStringLiteral("MSTP Port State Edit "),
                 kDialogWidth),
      list_(list) {
    edtPortIndex = designed<QLineEdit>("edtPortIndex", this);
    edtOperHelloTime = designed<QLineEdit>("edtOperHelloTime", this);
    edtAdminHelloTime = designed<QLineEdit>("edtAdminHelloTime", this);
    cbxPortEnable = designed<QComboBox>("cbxPortEnable", this);
    edtExtPathCost = designed<QLineEdit>("edtExtPathCost", this);
    cbxMigration = designed<QComboBox>("cbxMigration", this);
    cbxAdminEdgePort = designed<QComboBox>("cbxAdminEdgePort", this);
    cbxOperEdgePort = designed<QComboBox>("cbxOperEdgePort", this);
    cbxAdminP2P = designed<QComboBox>("cbxAdminP2P", this);
    cbxOperP2P = designed<QComboBox>("cbxOperP2P", this);
    cbxSTPlbd = designed<QComboBox>("cbxSTPlbd", this);
    cbxBPDUFlt = designed<QComboBox>("cbxBPDUFlt", this);
    addField(QStringLiteral("Port Index"), edtPortIndex);
    addField(QStringLiteral("Operate Hello Time"), edtOperHelloTime);
    addField(QStringLiteral("Admin Hello Time"), edtAdminHelloTime);
    addField(QStringLiteral("Port Enable"), cbxPortEnable);
    addField(QStringLiteral("External Path Cost"), edtExtPathCost);
    addField(QStringLiteral("Migration"), cbxMigration);
    addField(QStringLiteral("Admin Edge"), cbxAdminEdgePort);
    addField(QStringLiteral("Operate Edge"), cbxOperEdgePort);
    addField(QStringLiteral("Admin P2P"), cbxAdminP2P);
    addField(QStringLiteral("Operate P2P"), cbxOperP2P);
    addField(QStringLiteral("Loopback Detection"), cbxSTPlbd);
    addField(QStringLiteral("BPDU Filtering"), cbxBPDUFlt);
    layOut();
}

// The four disabled fields are exactly the table's read-only columns: port, oper hello time, oper
// edge and oper P2P.
void TMSTPPortStateEditForm::FormActivate() {
    for (QWidget* w : std::initializer_list<QWidget*>{edtPortIndex, edtOperHelloTime,
                                                      cbxOperEdgePort, cbxOperP2P})
        w->setEnabled(false);
}

void TMSTPPortStateEditForm::SetButtonClick() {
    // The dialog writes through the list's controller, so while the list is still busy, Set does
    // nothing and shows no message.
    TTableController& table = list_.table();
    if (table.busy())
        return;
    // The version its window read last: only MSTP keeps a hello time per
    // port, so anything else leaves it out.
    const bool mstp = list_.ST_Version->text() == QLatin1String("mstp");
    // AdminHelloTime is excluded for any version text other than mstp, including an empty one
    // before the first read. The other writable columns are still sent.
    std::vector<int> excluded;
    if (!mstp)
        excluded.push_back(TMSTPPortStateForm::AdminHelloTime);
    // A refused write keeps the dialog and what was typed; the reason is in
    // the memo.
    if (table.write(excluded))
        accept();
}

// ---------------------------------------------------------------------------
// The list window

TMSTPPortStateForm::TMSTPPortStateForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QStringLiteral("MSTPPortStateForm"));
    setWindowTitle(QStringLiteral("MSTP Port State"));
    // ListView1 and Memo1 are the base form's list and memo. Here they get the names this form's
    // fields use.
    lvMSTPPortState = ListView1;
    lvMSTPPortState->setObjectName(QStringLiteral("lvMSTPPortState"));
    memMsg = Memo1;
    memMsg->setObjectName(QStringLiteral("memMsg"));
    ST_Version = designed<QLabel>("ST_Version", this);
    ST_Version->hide();
    addRefreshButton();
    EditButton =
        addButton("EditButton", QStringLiteral("Edit"), &TMSTPPortStateForm::EditButtonClick);
    addCloseButton();
    layOut();
    // Double-clicking a row opens the edit dialog just as the Edit button does.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &TMSTPPortStateForm::EditButtonClick);

    dialog_ = new TMSTPPortStateEditForm(*this);
    guarded([this] {
        version_ = &addBinding(kStpVersion, SVT_SV);
        version_->asynchronous = false;
        version_->bindStaticText(0, ST_Version);
        // The version binding reports its status into the memo, the same place the list's messages
        // go.
        version_->setStatusTarget(Memo1);
    });
    // The version is read once before the list binding exists, so the first Edit has a value to
    // compare against.
    readVersion();
    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kMstpPortTable, 1);
        // A timeout of 300 hundredths gives each request of the list three seconds.
        b.request.timeout = kTimeout;
        b.bindEdits(Port, "%u", dialog_->edtPortIndex);
        b.bindEdits(OperHelloTime, "%u", dialog_->edtOperHelloTime);
        b.bindEdits(AdminHelloTime, "%u", dialog_->edtAdminHelloTime);
        b.bindComboBox(PortEnable, dialog_->cbxPortEnable);
        b.bindEdits(ExtPathCost, "%u", dialog_->edtExtPathCost);
        b.bindComboBox(Migration, dialog_->cbxMigration);
        b.bindComboBox(AdminEdgePort, dialog_->cbxAdminEdgePort);
        b.bindComboBox(OperEdgePort, dialog_->cbxOperEdgePort);
        b.bindComboBox(AdminP2P, dialog_->cbxAdminP2P);
        b.bindComboBox(OperP2P, dialog_->cbxOperP2P);
        b.bindComboBox(PortLbd, dialog_->cbxSTPlbd);
        b.bindComboBox(BpduFiltering, dialog_->cbxBPDUFlt);
        startList({EditButton});
    });
}

void TMSTPPortStateForm::readVersion() {
    // A read that is still running is not started again. version_ stays null if its guarded block
    // never reached the assignment.
    if (version_ && !version_->busy)
        guarded([this] { version_->get(); });
}

void TMSTPPortStateForm::GetButtonClick() {
    readVersion();
    if (!table_)
        return;
    // Marks the list request alive, then has the controller refresh the list. The version is
    // re-read first, and the list part is skipped when table_ is unset.
    binding_->request.alive = true;
    table_->refresh();
}

void TMSTPPortStateForm::EditButtonClick() {
    if (!table_ || !table_->hasSelection())
        return;
    // Stops any running walk of the list before the dialog opens, waiting at most
    // NvSNMPRequest::kDestroyWaitMs.
    binding_->stopWalk(NvSNMPRequest::kDestroyWaitMs);
    showRowDialog(*dialog_,
                  QStringLiteral("Port State Information(Edit): ") + context().addressText);
    // Edit is disabled once the dialog call returns. The version is read again for the check in
    // the dialog's Set.
    EditButton->setEnabled(false);
    readVersion();
}
