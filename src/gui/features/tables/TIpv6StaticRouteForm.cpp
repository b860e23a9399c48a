/*
 * Builds the Ipv6 Static Route list window and its add dialog over one table binding whose columns
 * are bound to the dialog's fields. Add and Add Default open the same dialog in different modes.
 * FormActivate prepares the fields for the mode, and Set runs checksPass before writing the row,
 * leaving Metric out when it is empty. Delete writes "invalid" to the selected row's status
 * without opening the dialog.
 */
#include "gui/features/tables/TIpv6StaticRouteForm.h"

#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Destination, mask and next hop are the three not-accessible columns and come first, matching the
// 3 given to bindList. Metric and status are the writable ones.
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

// Thirty-two zero digits: the destination and mask of a default route in the form they are typed.
const QString kZeros(32, QLatin1Char('0'));

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TIpv6StaticRouteEditForm::TIpv6StaticRouteEditForm(TIpv6StaticRouteForm& list)
    : TRowDialog(&list, "Ipv6StaticRouteEditForm", QStringLiteral("IPV6 Static Route")),
      list_(list) {
    DesEdit = designed<QLineEdit>("DesEdit", this);
    MaskEdit = designed<QLineEdit>("MaskEdit", this);
    NextHopEdit = designed<QLineEdit>("NextHopEdit", this);
    MetricEdit = designed<QLineEdit>("MetricEdit", this);
    StatusComboBox = designed<QComboBox>("StatusComboBox", this);
    // Room for 32 digits.
    for (QLineEdit* e : {DesEdit, MaskEdit, NextHopEdit})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(36, QLatin1Char('F'))));

    addField(QStringLiteral("Destination"), DesEdit);
    addField(QStringLiteral("Mask"), MaskEdit);
    addField(QStringLiteral("Next Hop"), NextHopEdit);
    addField(QStringLiteral("Metric"), MetricEdit);
    addField(QStringLiteral("Status"), StatusComboBox);
    layOut();
}

void TIpv6StaticRouteEditForm::FormActivate() {
    // Add leaves destination and mask empty and editable. Add Default fills both with the 32 zeros
    // and locks them, so only next hop and metric are typed.
    const bool add = mode == Mode::Add;
    DesEdit->setText(add ? QString() : kZeros);
    MaskEdit->setText(add ? QString() : kZeros);
    DesEdit->setEnabled(add);
    MaskEdit->setEnabled(add);
    NextHopEdit->clear();
    MetricEdit->clear();
    // In both modes status is forced to valid and locked.
    StatusComboBox->setCurrentIndex(kValid);
    StatusComboBox->setEnabled(false);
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

    std::vector<Check<QWidget>> checks;
    // Destination and mask checks are only added in Add. In Add Default these fields hold the
    // fixed zeros.
    if (mode == Mode::Add)
        checks = {
            {[&] { return !des.isEmpty(); }, "Please Set Destination Address", DesEdit},
            {[&] { return ipv6(des); }, "Please input a valid IPv6 address", DesEdit},
            {[&] { return !mask.isEmpty(); }, "Please Set Mask", MaskEdit},
            {[&] { return nvcheck::isIpv6Mask(mask.toStdString()); }, "Please input a valid Mask",
             MaskEdit},
        };
    // The next-hop and metric checks are appended in both modes, so in Add they run after the
    // destination and mask checks. The comparison with the destination ignores case, so a next hop
    // equal to the destination but typed with upper-case hex digits is still refused.
    checks.insert(checks.end(),
                  {
                      {[&] { return !hop.isEmpty(); }, "Please Set Next Hop Address", NextHopEdit},
                      {[&] { return ipv6(hop); }, "Please input a valid IPv6 address", NextHopEdit},
                      {[&] { return hop.compare(des, Qt::CaseInsensitive) != 0; },
                       "Duplicate IP address, Please input a valid Next Hop", NextHopEdit},
                      {[&] {
                           // An empty metric passes, and Set then leaves Metric out of the write.
                           // Values such as 0 or 65536 fail.
                           return metric.isEmpty() ||
                                  nvcheck::isNumberIn(metric.toStdString(), 1, 65535);
                       },
                       "Metric should between 1-65535", MetricEdit},
                  });
    return passChecks(this, checks);
}

void TIpv6StaticRouteEditForm::SetButtonClick() {
    if (!checksPass())
        return;
    std::vector<int> excluded;
    // An empty metric is not sent as an empty value: the Metric column is left out of the write.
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
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QStringLiteral("Ipv6StaticRouteForm"));
    setWindowTitle(QStringLiteral("Ipv6 Static Route"));
    addRefreshButton();
    AddButton =
        addButton("AddButton", QStringLiteral("Add"), &TIpv6StaticRouteForm::AddButtonClick);
    btnDefaultRoute = addButton("btnDefaultRoute", QStringLiteral("Add Default"),
                                &TIpv6StaticRouteForm::btnDefaultRouteClick);
    DeleteButton = addButton("DeleteButton", QStringLiteral("Delete"),
                             &TIpv6StaticRouteForm::DeleteButtonClick);
    addCloseButton();
    layOut();

    dialog_ = new TIpv6StaticRouteEditForm(*this);
    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kRouteTable, 3);
        b.asynchronous = false;
        b.bindEdits(Destination, "%s{l32}", dialog_->DesEdit);
        b.bindEdits(Mask, "%s{l32}", dialog_->MaskEdit);
        b.bindEdits(NextHop, "%s{l32}", dialog_->NextHopEdit);
        b.bindEdits(Metric, "%i{n1x65535l5}", dialog_->MetricEdit);
        b.bindComboBox(Status, dialog_->StatusComboBox);
        startList({DeleteButton});
    });
}

void TIpv6StaticRouteForm::openDialog(TIpv6StaticRouteEditForm::Mode mode) {
    dialog_->mode = mode;
    // The caption names the mode and ends with the device address.
    showRowDialog(*dialog_, (mode == TIpv6StaticRouteEditForm::Mode::AddDefault
                                 ? QStringLiteral("IPV6 Static Route(Add default): ")
                                 : QStringLiteral("IPV6 Static Route(Add): ")) +
                                context().addressText);
}

void TIpv6StaticRouteForm::AddButtonClick() {
    openDialog(TIpv6StaticRouteEditForm::Mode::Add);
}

void TIpv6StaticRouteForm::btnDefaultRouteClick() {
    openDialog(TIpv6StaticRouteEditForm::Mode::AddDefault);
}

void TIpv6StaticRouteForm::DeleteButtonClick() {
    // Nothing happens without a table. Otherwise the selected row's status is written "invalid".
    if (table_)
        table_->writeSelectedStatus(Status, "invalid");
}
