#include "gui/features/tables/TIpStaticRouteForm.h"

#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/platform/Platform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Wide enough for the caption with the device address.
constexpr int kDialogWidth = 400;

// Destination, mask and backup state are the three not-accessible columns and come first, matching
// the 3 given to bindList. Next hop, metric and status are the writable ones.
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
constexpr int kValid = 2;

const QString kZero = QStringLiteral("0.0.0.0");
const QStringList kMasks = {QStringLiteral("255.0.0.0"), QStringLiteral("255.255.0.0"),
                            QStringLiteral("255.255.255.0"), QStringLiteral("255.255.255.255")};

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TIpStaticRouteEditForm::TIpStaticRouteEditForm(TIpStaticRouteForm& list)
    : TRowDialog(&list, "IpStaticRouteEditForm", QStringLiteral("Ip Static Route Edit"),
                 kDialogWidth),
      list_(list) {
    DesEdit = designed<QLineEdit>("DesEdit", this);
    MaskEdit = designed<QLineEdit>("MaskEdit", this);
    NextHopEdit = designed<QLineEdit>("NextHopEdit", this);
    MetricEdit = designed<QLineEdit>("MetricEdit", this);
    BakeupComboBox = designed<QComboBox>("BakeupComboBox", this);
    StatusComboBox = designed<QComboBox>("StatusComboBox", this);
    addField(QStringLiteral("Destination"), DesEdit);
    addField(QStringLiteral("Mask"), MaskEdit);
    addField(QStringLiteral("Bakeup State"), BakeupComboBox);
    addField(QStringLiteral("Next Hop"), NextHopEdit);
    addField(QStringLiteral("Metric"), MetricEdit);
    addField(QStringLiteral("Status"), StatusComboBox);
    layOut();
}

void TIpStaticRouteEditForm::FormActivate() {
    // Add starts with an empty, editable destination and mask. The backup state keeps its last
    // choice and falls back to the first position only when none is set.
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
    // In every mode next hop and metric start empty, and status is set to valid and locked.
    NextHopEdit->clear();
    MetricEdit->clear();
    StatusComboBox->setCurrentIndex(kValid);
    StatusComboBox->setEnabled(false);
    // Focus goes to the next hop unless Add moves it on to the destination.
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
        return nvcheck::canonicalQuad(t.toStdString()).value_or(t.toStdString());
    };

    // Destination and mask are checked only in Add. In Add Default Route they hold the fixed zeros
    // and skip these checks.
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

bool TIpStaticRouteEditForm::replaceAgreed() {
    // Adding over a listed route would replace its next hop and metric
    // without a word: the operator says so first.
    if (mode == Mode::Edit)
        return true;
    using F = TIpStaticRouteForm;
    // This runs after checksPass, so the destination text is already in canonical form when it is
    // matched against the list. The backup state is matched by its shown text: adding a
    // destination and mask that are listed with the same backup state asks before writing, while a
    // different backup state counts as a new route.
    const int row = list_.table().findRow({{F::Destination, DesEdit->text()},
                                           {F::Mask, MaskEdit->text()},
                                           {F::BackupState, BakeupComboBox->currentText()}});
    if (row < 0)
        return true;
    return platform().askYesNo(
        this,
        QStringLiteral("The route %1 / %2 (%3) already exists. Replace it?")
            .arg(DesEdit->text(), MaskEdit->text(), BakeupComboBox->currentText()),
        false);
}

void TIpStaticRouteEditForm::SetButtonClick() {
    if (!checksPass() || !replaceAgreed())
        return;
    std::vector<int> excluded;
    // An empty metric is not sent as an empty value: the Metric column is left out of the write.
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
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QStringLiteral("IpStaticRouteForm"));
    setWindowTitle(QStringLiteral("IP Static Route: ") + context.addressText);
    addRefreshButton();
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TIpStaticRouteForm::AddButtonClick);
    btnDefaultRoute = addButton("btnDefaultRoute", QStringLiteral("Add Default Route"),
                                &TIpStaticRouteForm::btnDefaultRouteClick);
    EditButton = addButton("EditButton", QStringLiteral("Edit"));
    EditButton->hide();
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TIpStaticRouteForm::DeleteButtonClick);
    addCloseButton();
    layOut();

    // Stays disabled until a successful read shows that no default route is listed.
    btnDefaultRoute->setEnabled(false);
    dialog_ = new TIpStaticRouteEditForm(*this);
    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kRouteTable, 3);
        b.bindEdits(Destination, "%s{l16}", dialog_->DesEdit);
        b.bindEdits(Mask, "%s{l16}", dialog_->MaskEdit);
        b.bindComboBox(BackupState, dialog_->BakeupComboBox);
        b.bindEdits(NextHop, "%s{l16}", dialog_->NextHopEdit);
        b.bindEdits(Metric, "%i{n1x65535l5}", dialog_->MetricEdit);
        b.bindComboBox(Status, dialog_->StatusComboBox);
        // Any nonzero error code counts as a failed read and disables Add Default Route.
        b.onGetDone = [this](NvSNMPRequest2Controls*, const NvSNMPError& result) {
            readDone(result.code != 0);
        };
        startList({EditButton, DeleteButton});
    });
}

void TIpStaticRouteForm::readDone(bool failed) {
    if (failed) {
        btnDefaultRoute->setEnabled(false);
        return;
    }
    const bool listed = table_->findRow({{Destination, kZero}, {Mask, kZero}}) >= 0;
    btnDefaultRoute->setEnabled(!listed);
}

void TIpStaticRouteForm::openDialog(TIpStaticRouteEditForm::Mode mode) {
    dialog_->mode = mode;
    // The caption is the list window's title, which already carries the device address, with the
    // mode appended.
    showRowDialog(*dialog_, windowTitle() + (mode == TIpStaticRouteEditForm::Mode::AddDefaultRoute
                                                 ? QStringLiteral(" (Add Default Route)")
                                                 : QStringLiteral(" (Add)")));
}

void TIpStaticRouteForm::AddButtonClick() {
    openDialog(TIpStaticRouteEditForm::Mode::Add);
}

void TIpStaticRouteForm::btnDefaultRouteClick() {
    openDialog(TIpStaticRouteEditForm::Mode::AddDefaultRoute);
}

void TIpStaticRouteForm::DeleteButtonClick() {
    // Nothing happens without a table. Otherwise the selected row's status is written "invalid"
    // without opening the dialog.
    if (table_)
        table_->writeSelectedStatus(Status, "invalid");
}
