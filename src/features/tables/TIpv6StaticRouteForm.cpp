/*
 * Lists IPv6 static routes, adds a route or the default route through a modal dialog, and deletes
 * the selected route by writing Status "invalid". The list window builds one binding over
 * kRouteTable with asynchronous switched off. It binds each variable to a dialog field and gives
 * reads, writes and selection to a TTableController. openDialog stores the mode and titles the
 * dialog with the device address before exec. showEvent then runs FormActivate, and Set runs
 * checksPass before writing.
 */
#include "features/tables/TIpv6StaticRouteForm.h"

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

// Destination, Mask and Next Hop are marked not-accessible; only Metric and Status are read-write.
// The list ends in the all-null row.
const NvSNMPVarDesc kRouteTable[] = {
    {"1.3.6.1.4.1.99321.12.26.3.1.1.1", "Destination", SYNTAX_IPV6ADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.26.3.1.1.2", "Mask", SYNTAX_IPV6ADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.26.3.1.1.3", "Next Hop", SYNTAX_IPV6ADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.26.3.1.1.4", "Metric", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.26.3.1.1.5", "Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optInvalidValid},
    {nullptr, nullptr, 0, 0},
};

// Option list position of "valid".
constexpr int kValid = 1;

// A string of 32 '0' characters, put into destination and mask in every mode except Add.
const QString kZeros(32, QLatin1Char('0'));

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TIpv6StaticRouteEditForm::TIpv6StaticRouteEditForm(TIpv6StaticRouteForm& list)
    : QDialog(&list), list_(list) {
    setObjectName(QStringLiteral("Ipv6StaticRouteEditForm"));
    setWindowTitle(QStringLiteral("IPV6 Static Route"));
    setModal(true);
    DesEdit = designed<QLineEdit>("DesEdit", this);
    MaskEdit = designed<QLineEdit>("MaskEdit", this);
    NextHopEdit = designed<QLineEdit>("NextHopEdit", this);
    MetricEdit = designed<QLineEdit>("MetricEdit", this);
    StatusComboBox = designed<QComboBox>("StatusComboBox", this);
    SetButton = designed<QPushButton>("SetButton", "Set", this);
    CloseButton = designed<QPushButton>("CloseButton", "Close", this);
    // Room for 32 digits.
    for (QLineEdit* e : {DesEdit, MaskEdit, NextHopEdit})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(36, QLatin1Char('F'))));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Destination"), DesEdit);
    form->addRow(QStringLiteral("Mask"), MaskEdit);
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

    connect(SetButton, &QPushButton::clicked, this, &TIpv6StaticRouteEditForm::SetButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TIpv6StaticRouteEditForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Add leaves destination and mask empty and editable. Any other mode, here the default route,
// fills both with kZeros and locks them.
void TIpv6StaticRouteEditForm::FormActivate() {
    const bool add = mode == Mode::Add;
    DesEdit->setText(add ? QString() : kZeros);
    MaskEdit->setText(add ? QString() : kZeros);
    DesEdit->setEnabled(add);
    MaskEdit->setEnabled(add);
    NextHopEdit->clear();
    MetricEdit->clear();
    // Status is set to valid and disabled in every mode.
    StatusComboBox->setCurrentIndex(kValid);
    StatusComboBox->setEnabled(false);
    // Focus starts on the first field that can be typed in: the destination in Add, otherwise the
    // next hop.
    if (add)
        DesEdit->setFocus();
    else
        NextHopEdit->setFocus();
}

bool TIpv6StaticRouteEditForm::checksPass() {
    using nvcheck::Check;
    const QString des = DesEdit->text();
    const QString mask = MaskEdit->text();
    const QString hop = NextHopEdit->text();
    const QString metric = MetricEdit->text();
    const auto ipv6 = [](const QString& t) { return nvcheck::isIpv6(t.toStdString()); };

    // Add contributes its destination and mask checks first, and the next-hop and metric checks
    // are appended in every mode. The order is therefore destination, mask, next hop, metric.
    std::vector<Check<QWidget>> checks;
    if (mode == Mode::Add)
        checks = {
            {[&] { return !des.isEmpty(); }, "Please Set Destination Address", DesEdit},
            {[&] { return ipv6(des); }, "Please input a valid IPv6 address", DesEdit},
            {[&] { return !mask.isEmpty(); }, "Please Set Mask", MaskEdit},
            {[&] { return nvcheck::isIpv6Mask(mask.toStdString()); }, "Please input a valid Mask",
             MaskEdit},
        };
    // The next hop must differ from the destination, ignoring case, so fe80::1 against FE80::1
    // counts as the same. In the default mode, a next hop of 32 zeros would also be refused by
    // this check if it got that far.
    checks.insert(checks.end(),
                  {
                      {[&] { return !hop.isEmpty(); }, "Please Set Next Hop Address", NextHopEdit},
                      {[&] { return ipv6(hop); }, "Please input a valid IPv6 address", NextHopEdit},
                      {[&] { return hop.compare(des, Qt::CaseInsensitive) != 0; },
                       "Duplicate IP address, Please input a valid Next Hop", NextHopEdit},
                      {[&] {
                           // An empty metric passes and is then left out of the write, while 0 or
                           // 70000 fail.
                           return metric.isEmpty() ||
                                  nvcheck::isNumberIn(metric.toStdString(), 1, 65535);
                       },
                       "Metric should between 1-65535", MetricEdit},
                  });
    // firstFailure gives the first check that fails, or null when all pass, so only that one
    // message is shown.
    if (const auto* failed = nvcheck::firstFailure(checks)) {
        platform().message(this, QString::fromStdString(failed->message));
        // Focus moves only if the failing field is enabled.
        if (failed->focus->isEnabled())
            failed->focus->setFocus();
        return false;
    }
    return true;
}

void TIpv6StaticRouteEditForm::SetButtonClick() {
    if (!checksPass())
        return;
    std::vector<int> excluded;
    // An empty metric is excluded, so the write sends the row without Metric.
    if (MetricEdit->text().isEmpty())
        excluded.push_back(TIpv6StaticRouteForm::Metric);
    // A refused write keeps the dialog and what was typed; the reason is in
    // the list window's memo.
    if (list_.table().write(excluded))
        accept();
}

// ---------------------------------------------------------------------------
// The list window

TIpv6StaticRouteForm::TIpv6StaticRouteForm(const FeatureContext& context)
    : TFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("Ipv6StaticRouteForm"));
    setWindowTitle(QStringLiteral("Ipv6 Static Route"));

    ListView1 = designed<QTreeWidget>("ListView1", this);
    StaticText1 = designed<QLabel>("StaticText1", this);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setMinimumWidth(48);
    Memo1 = designed<QPlainTextEdit>("Memo1", this);
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(80);
    GetButton = designed<QPushButton>("GetButton", "Refresh", this);
    AddButton = designed<QPushButton>("AddButton", "Add", this);
    btnDefaultRoute = designed<QPushButton>("btnDefaultRoute", "Add Default", this);
    DeleteButton = designed<QPushButton>("DeleteButton", "Delete", this);
    CloseButton = designed<QPushButton>("CloseButton", "Close", this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StaticText1);
    buttons->addStretch();
    for (QPushButton* b : {GetButton, AddButton, btnDefaultRoute, DeleteButton, CloseButton})
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addWidget(ListView1, 1);
    top->addWidget(Memo1);
    top->addLayout(buttons);

    connect(GetButton, &QPushButton::clicked, this, &TIpv6StaticRouteForm::GetButtonClick);
    connect(AddButton, &QPushButton::clicked, this, &TIpv6StaticRouteForm::AddButtonClick);
    connect(btnDefaultRoute, &QPushButton::clicked, this,
            &TIpv6StaticRouteForm::btnDefaultRouteClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TIpv6StaticRouteForm::DeleteButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    setFailureTarget(Memo1);
    // The dialog has to exist before the block below, because the bind calls take its fields.
    dialog_ = new TIpv6StaticRouteEditForm(*this);
    // table_ is assigned only near the end of this block. If the block does not finish, table_
    // stays null, and each slot checks it first.
    guarded([this] {
        binding_ = &addBinding(kRouteTable, MVT_UMV, 3);
        binding_->asynchronous = false;
        binding_->attachListView(ListView1, false);
        binding_->bindEdits(Destination, "%s{l32}", dialog_->DesEdit);
        binding_->bindEdits(Mask, "%s{l32}", dialog_->MaskEdit);
        binding_->bindEdits(NextHop, "%s{l32}", dialog_->NextHopEdit);
        binding_->bindEdits(Metric, "%i{n1x65535l5}", dialog_->MetricEdit);
        binding_->bindComboBox(Status, dialog_->StatusComboBox);
        binding_->setStatusTarget(Memo1);
        table_ = std::make_unique<TTableController>(*this, *binding_, StaticText1);
        // Only Delete depends on a selected row. Add and Add Default are always enabled, with no
        // check for an existing default route.
        table_->setRowButtons({DeleteButton});
        table_->refresh();
    });
}

TIpv6StaticRouteForm::~TIpv6StaticRouteForm() {
    // The controller holds this form, the binding and StaticText1, so it is destroyed before the
    // base destructor removes the child widgets.
    table_.reset();
}

void TIpv6StaticRouteForm::GetButtonClick() {
    if (table_)
        table_->refresh();
}

void TIpv6StaticRouteForm::openDialog(TIpv6StaticRouteEditForm::Mode mode) {
    // With no controller there is nothing to write through, so no dialog opens.
    if (!table_)
        return;
    dialog_->mode = mode;
    // The caption names the mode and ends with the device address.
    dialog_->setWindowTitle((mode == TIpv6StaticRouteEditForm::Mode::AddDefault
                                 ? QStringLiteral("IPV6 Static Route(Add default): ")
                                 : QStringLiteral("IPV6 Static Route(Add): ")) +
                            context().addressText);
    dialog_->exec();
    // Whether the dialog was accepted or closed, the selection is dropped afterwards.
    table_->clearSelection();
}

void TIpv6StaticRouteForm::AddButtonClick() {
    openDialog(TIpv6StaticRouteEditForm::Mode::Add);
}

void TIpv6StaticRouteForm::btnDefaultRouteClick() {
    openDialog(TIpv6StaticRouteEditForm::Mode::AddDefault);
}

void TIpv6StaticRouteForm::DeleteButtonClick() {
    if (!table_ || !table_->requireSelection() || !table_->requireIdle())
        return;
    // Deleting is a write of Status "invalid" on the selected row, made after the selection and
    // idle checks pass.
    table_->writeStatus(Status, "invalid");
    table_->clearSelection();
}
