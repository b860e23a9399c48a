#include "features/tables/TIpStaticRouteForm.h"

#include "binding/NvChecks.h"
#include "binding/NvSNMPRequest2Edits.h"
#include "binding/OptionLists.h"
#include "features/common/TableController.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Rows follow the Var enum in the header, Destination through Status, and end in the all-null row.
// The first three are marked not-accessible, and Next Hop, Metric and Status are read-write.
const NvSNMPVarDesc kRouteTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.2.5.1.1", "Route Destination", SYNTAX_IPADDRESS,
     ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.5.1.2", "Route Mask", SYNTAX_IPADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.5.1.3", "Backup State", SYNTAX_INTEGER, ACCESS_NOTACCESS,
     &optBackupState},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.5.1.4", "Next Hop", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.5.1.5", "Metric", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.5.1.6", "Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optOtherInvalidValid},
    {nullptr, nullptr, 0, 0},
};

// Option list positions of the combo boxes.
constexpr int kPrimary = 0;
// The Status position that checksPass insists on; FormActivate selects it and disables the box.
constexpr int kValid = 2;

const QString kZero = QStringLiteral("0.0.0.0");
const QStringList kMasks = {QStringLiteral("255.0.0.0"), QStringLiteral("255.255.0.0"),
                            QStringLiteral("255.255.255.0"), QStringLiteral("255.255.255.255")};

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TIpStaticRouteEditForm::TIpStaticRouteEditForm(TIpStaticRouteForm& list)
    : QDialog(&list), list_(list) {
    setObjectName(QStringLiteral("IpStaticRouteEditForm"));
    setWindowTitle(QStringLiteral("Ip Static Route Edit"));
    setModal(true);
    setMinimumWidth(400); // room for the caption with the device address
    DesEdit = designed<QLineEdit>("DesEdit", this);
    MaskEdit = designed<QLineEdit>("MaskEdit", this);
    NextHopEdit = designed<QLineEdit>("NextHopEdit", this);
    MetricEdit = designed<QLineEdit>("MetricEdit", this);
    BakeupComboBox = designed<QComboBox>("BakeupComboBox", this);
    StatusComboBox = designed<QComboBox>("StatusComboBox", this);
    SetButton = designed<QPushButton>("SetButton", QStringLiteral("Set"), this);
    CloseButton = designed<QPushButton>("CloseButton", QStringLiteral("Close"), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Destination"), DesEdit);
    form->addRow(QStringLiteral("Mask"), MaskEdit);
    form->addRow(QStringLiteral("Bakeup State"), BakeupComboBox);
    form->addRow(QStringLiteral("Next Hop"), NextHopEdit);
    form->addRow(QStringLiteral("Metric"), MetricEdit);
    form->addRow(QStringLiteral("Status"), StatusComboBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SetButton);
    buttons->addWidget(CloseButton);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);

    connect(SetButton, &QPushButton::clicked, this, &TIpStaticRouteEditForm::SetButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

// FormActivate runs on every show, after the base handling, so each exec starts from the fields
// set for the current mode.
void TIpStaticRouteEditForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TIpStaticRouteEditForm::FormActivate() {
    // Add clears destination and mask for typing. It keeps the backup state chosen last time and
    // falls back to the primary position only when nothing is selected.
    if (mode == Mode::Add) {
        DesEdit->setEnabled(true);
        MaskEdit->setEnabled(true);
        DesEdit->clear();
        MaskEdit->clear();
        BakeupComboBox->setEnabled(true);
        if (BakeupComboBox->currentIndex() < 0)
            BakeupComboBox->setCurrentIndex(kPrimary);
    } else if (mode == Mode::AddDefaultRoute) {
        DesEdit->setText(kZero);
        MaskEdit->setText(kZero);
        DesEdit->setEnabled(false);
        MaskEdit->setEnabled(false);
        BakeupComboBox->setCurrentIndex(kPrimary);
        BakeupComboBox->setEnabled(false);
    }
    // These apply in every mode, including Edit, which changes neither destination nor mask. Next
    // hop and metric start empty, and status is fixed at valid.
    NextHopEdit->clear();
    MetricEdit->clear();
    StatusComboBox->setCurrentIndex(kValid);
    StatusComboBox->setEnabled(false);
    // Focus goes to the next hop, except in Add, where the later call moves it to the destination.
    NextHopEdit->setFocus();
    if (mode == Mode::Add)
        DesEdit->setFocus();
}

bool TIpStaticRouteEditForm::checksPass() {
    using nvcheck::Check;
    const QString des = DesEdit->text();
    const QString mask = MaskEdit->text();
    const QString hop = NextHopEdit->text();
    const QString metric = MetricEdit->text();
    const auto quad = [](const QString& t) { return nvcheck::isDottedQuad(t.toStdString()); };
    const auto canonical = [](const QString& t) {
        // Falls back to the typed text when canonicalQuad yields nothing, so an unparsable value
        // still compares as it was written.
        return nvcheck::canonicalQuad(t.toStdString()).value_or(t.toStdString());
    };

    // Destination and mask are checked only in Add. In the default route mode, FormActivate has
    // already set and locked them.
    if (mode == Mode::Add) {
        if (des.isEmpty()) {
            platform().message(this, QStringLiteral("Destination Ip should be Set!"));
            DesEdit->setFocus();
            return false;
        }
        if (des.size() > 16) {
            platform().message(this, QStringLiteral("Ip should be 16 bit"));
            DesEdit->setFocus();
            return false;
        }
        if (des == kZero) {
            if (platform().confirm(
                    this,
                    QStringLiteral(
                        "If you want to add a default route which Destination ip and Mask both "
                        "are 0.0.0.0, you should use Add Default Route button. If not, you can "
                        "not add a static route with 0.0.0.0 as Mask. Do you want to add a "
                        "defaut route?")))
                reject();
            else
                DesEdit->setFocus();
            return false;
        }
        // Checked in this order: not the broadcast address, a dotted quad, then a non-empty mask
        // of at most 16 characters that must be one of kMasks.
        const std::vector<Check<QWidget>> checks{
            {[&] { return des != QStringLiteral("255.255.255.255"); },
             "Destination ip can not be 255.255.255.255", DesEdit},
            {[&] { return quad(des); }, "Please input a valid ip", DesEdit},
            {[&] { return !mask.isEmpty(); }, "Mask should be Set", MaskEdit},
            {[&] { return mask.size() <= 16; }, "Ip should be 16 bit", MaskEdit},
            {[&] { return kMasks.contains(mask); }, "Please input a valid mask", MaskEdit},
        };
        if (!passChecks(this, checks))
            return false;
    }
    const std::vector<Check<QWidget>> checks{
        {[&] { return !hop.isEmpty(); }, "Next Hop should be Set", NextHopEdit},
        {[&] { return hop.size() <= 16; }, "Next Hop should be 16 bit", NextHopEdit},
        {[&] { return hop != kZero; }, "Next Hop can not be 0.0.0.0", NextHopEdit},
        {[&] { return canonical(hop) != canonical(list_.context().addressText); },
         "Next Hop can not be itself", NextHopEdit},
        {[&] { return quad(hop); }, "Please input a valid ip", NextHopEdit},
        {[&] { return metric.isEmpty() || nvcheck::isNumberIn(metric.toStdString(), 1, 65535); },
         "Metric should between 1-65535", MetricEdit},
        {[&] { return StatusComboBox->currentIndex() == kValid; }, "Status should be createAndGo!",
         StatusComboBox},
    };
    if (!passChecks(this, checks))
        return false;
    // The instance is built from these texts: write them in canonical form.
    DesEdit->setText(QString::fromStdString(canonical(des)));
    NextHopEdit->setText(QString::fromStdString(canonical(hop)));
    return true;
}

void TIpStaticRouteEditForm::SetButtonClick() {
    if (!checksPass())
        return;
    std::vector<int> excluded;
    if (MetricEdit->text().isEmpty())
        excluded.push_back(TIpStaticRouteForm::Metric);
    // A refused write keeps the dialog and what was typed; the reason is in
    // the list window's memo.
    if (list_.table().write(excluded))
        accept();
}

// ---------------------------------------------------------------------------
// The list window

TIpStaticRouteForm::TIpStaticRouteForm(const FeatureContext& context)
    : TFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("IpStaticRouteForm"));
    setWindowTitle(QStringLiteral("IP Static Route: ") + context.addressText);

    ListView1 = designed<QTreeWidget>("ListView1", this);
    StaticText1 = designed<QLabel>("StaticText1", this);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setMinimumWidth(48);
    Memo1 = designed<QPlainTextEdit>("Memo1", this);
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(80);
    GetButton = designed<QPushButton>("GetButton", QStringLiteral("Refresh"), this);
    AddButton = designed<QPushButton>("AddButton", QStringLiteral("Add"), this);
    btnDefaultRoute =
        designed<QPushButton>("btnDefaultRoute", QStringLiteral("Add Default Route"), this);
    EditButton = designed<QPushButton>("EditButton", QStringLiteral("Edit"), this);
    // Edit stays hidden, but the controller still gets it as a row button alongside Delete.
    EditButton->hide();
    DeleteButton = designed<QPushButton>("DeleteButton", QStringLiteral("Delete"), this);
    CloseButton = designed<QPushButton>("CloseButton", QStringLiteral("Close"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StaticText1);
    buttons->addStretch();
    for (QPushButton* b :
         {GetButton, AddButton, btnDefaultRoute, EditButton, DeleteButton, CloseButton})
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addWidget(ListView1, 1);
    top->addWidget(Memo1);
    top->addLayout(buttons);

    connect(GetButton, &QPushButton::clicked, this, &TIpStaticRouteForm::GetButtonClick);
    connect(AddButton, &QPushButton::clicked, this, &TIpStaticRouteForm::AddButtonClick);
    connect(btnDefaultRoute, &QPushButton::clicked, this,
            &TIpStaticRouteForm::btnDefaultRouteClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TIpStaticRouteForm::DeleteButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    setFailureTarget(Memo1);
    // Off until a successful read shows no default route; readDone turns it on.
    btnDefaultRoute->setEnabled(false);
    dialog_ = new TIpStaticRouteEditForm(*this);
    guarded([this] {
        binding_ = &addBinding(kRouteTable, MVT_UMV, 3);
        binding_->attachListView(ListView1, false);
        binding_->bindEdits(Destination, "%s{l16}", dialog_->DesEdit);
        binding_->bindEdits(Mask, "%s{l16}", dialog_->MaskEdit);
        binding_->bindComboBox(BackupState, dialog_->BakeupComboBox);
        binding_->bindEdits(NextHop, "%s{l16}", dialog_->NextHopEdit);
        binding_->bindEdits(Metric, "%i{n1x65535l5}", dialog_->MetricEdit);
        binding_->bindComboBox(Status, dialog_->StatusComboBox);
        binding_->setStatusTarget(Memo1);
        // Every completed read reports here, and a nonzero error code counts as a failure.
        binding_->onGetDone = [this](NvSNMPRequest2Controls*, const NvSNMPError& result) {
            readDone(result.code != 0);
        };
        table_ = std::make_unique<TTableController>(*this, *binding_, StaticText1);
        table_->setRowButtons({EditButton, DeleteButton});
        table_->refresh();
    });
}

TIpStaticRouteForm::~TIpStaticRouteForm() {
    // The controller was given this form, the binding and StaticText1, so it goes first, before
    // the base destructor removes the child widgets.
    table_.reset();
}

void TIpStaticRouteForm::readDone(bool failed) {
    // After a failed read the list cannot show whether a default route exists, so the button stays
    // off.
    if (failed) {
        btnDefaultRoute->setEnabled(false);
        return;
    }
    const bool listed = table_->findRow({{Destination, kZero}, {Mask, kZero}}) >= 0;
    btnDefaultRoute->setEnabled(!listed);
}

void TIpStaticRouteForm::GetButtonClick() {
    if (table_)
        table_->refresh();
}

void TIpStaticRouteForm::openDialog(TIpStaticRouteEditForm::Mode mode) {
    if (!table_)
        return;
    dialog_->mode = mode;
    // The window title already holds the device address, and the mode is appended to it.
    dialog_->setWindowTitle(windowTitle() + (mode == TIpStaticRouteEditForm::Mode::AddDefaultRoute
                                                 ? QStringLiteral(" (Add Default Route)")
                                                 : QStringLiteral(" (Add)")));
    dialog_->exec();
    table_->clearSelection();
}

void TIpStaticRouteForm::AddButtonClick() {
    openDialog(TIpStaticRouteEditForm::Mode::Add);
}

void TIpStaticRouteForm::btnDefaultRouteClick() {
    openDialog(TIpStaticRouteEditForm::Mode::AddDefaultRoute);
}

void TIpStaticRouteForm::DeleteButtonClick() {
    if (!table_ || !table_->requireSelection() || !table_->requireIdle())
        return;
    // Deleting a route is a write of Status "invalid" on the selected row, made only after the
    // selection and idle checks pass.
    table_->writeStatus(Status, "invalid");
    table_->clearSelection();
}
