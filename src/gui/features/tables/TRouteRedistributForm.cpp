/*
 * Edits the route redistribution table, where each row is keyed by a source and a destination
 * protocol and carries a route type, a metric and a row status, all bound to the fields under the
 * list. The type is held in a hidden combo box and shown through ten radio buttons, and the two
 * are kept in step both ways. When either protocol box changes, a rule table picks the metric
 * range text and the type buttons that can be used. Before Add or Set, the metric is checked
 * against the destination's bound. Writes leave out an empty metric, and Add forces the status to
 * createAndGo.
 */
#include "gui/features/tables/TRouteRedistributForm.h"

#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/platform/Platform.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Entries follow the order of the Var enum, which the bind calls use as positions; the final
// all-null entry ends the list.
const NvSNMPVarDesc kRedistributionTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.5.1.1", "Source Protocol", SYNTAX_INTEGER, ACCESS_NOTACCESS,
     &optRedistSourceProtocol},
    {"1.3.6.1.4.1.99321.11.70.5.3.5.1.2", "Destination Protocol", SYNTAX_INTEGER, ACCESS_NOTACCESS,
     &optRedistDestinationProtocol},
    {"1.3.6.1.4.1.99321.11.70.5.3.5.1.3", "Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optRedistType},
    {"1.3.6.1.4.1.99321.11.70.5.3.5.1.4", "Metric", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.5.1.5", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

// Button captions; button n stands for the n-th value of the type list.
const QStringList kTypeButtons = {QStringLiteral("other"),    QStringLiteral("all"),
                                  QStringLiteral("type-1"),   QStringLiteral("type-2"),
                                  QStringLiteral("internal"), QStringLiteral("external"),
                                  QStringLiteral("inter+E1"), QStringLiteral("inter+E2"),
                                  QStringLiteral("extType1"), QStringLiteral("extType2")};

// What a pair of protocols allows; pairs without a rule leave the window as
// it is.
struct TypeRule {
    // Compared with the destination box's current text, so it must match an option's text exactly.
    QString destination;
    QStringList sources; // empty: any source
    QString range;
    QStringList enabled; // the usable type buttons
};

// Searched in order and the first match wins; the ospf rule has no sources and so fits any source.
// Example: source "local" with destination "rip" fails the first rule and matches the second,
// giving the range [0..16] with only "all" usable.
const TypeRule kTypeRules[] = {
    {.destination = QStringLiteral("rip"),
     .sources = {QStringLiteral("ospf")},
     .range = QStringLiteral("[0..16]"),
     .enabled = {QStringLiteral("other"), QStringLiteral("all"), QStringLiteral("internal"),
                 QStringLiteral("external"), QStringLiteral("inter+E1"), QStringLiteral("inter+E2"),
                 QStringLiteral("extType1"), QStringLiteral("extType2")}},
    {.destination = QStringLiteral("rip"),
     .sources = {QStringLiteral("static"), QStringLiteral("local")},
     .range = QStringLiteral("[0..16]"),
     .enabled = {QStringLiteral("all")}},
    {.destination = QStringLiteral("ospf"),
     .sources = {},
     .range = QStringLiteral("[0..16777214]"),
     .enabled = {QStringLiteral("type-1"), QStringLiteral("type-2")}},
};

// The metric's bounds by destination protocol.
struct MetricBound {
    QString destination;
    long long highest;
    QString message;
};

// Keep highest in step with the range text that kTypeRules shows for the same destination; message
// is what the operator sees when the check fails.
const MetricBound kMetricBounds[] = {
    {QStringLiteral("rip"), 16, QStringLiteral("Metric out of Bound [0..16]")},
    {QStringLiteral("ospf"), 16777214, QStringLiteral("Metric out of Bound [0..16777214]")},
};

} // namespace

TRouteRedistributForm::TRouteRedistributForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QStringLiteral("RouteRedistributForm"));
    setWindowTitle(QStringLiteral("Route Redistribution Table"));
    ComboBox1 = designed<QComboBox>("ComboBox1", this);
    ComboBox2 = designed<QComboBox>("ComboBox2", this);
    TypeGroupBox = designed<QGroupBox>("TypeGroupBox", QStringLiteral("Type"), this);
    typeButtons_ = new QButtonGroup(this);
    auto* typeGrid = new QGridLayout(TypeGroupBox);
    // The ten buttons sit five to a row, with n / 5 as the row and n % 5 as the column, so n = 6
    // ("inter+E1") lands in row 1, column 1. The button id n is the value that idClicked later
    // hands to the type combo as its index.
    for (int n = 0; n < static_cast<int>(RadioButtons.size()); ++n) {
        const QByteArray name = "RadioButton" + QByteArray::number(n + 1);
        RadioButtons[n] = designed<QRadioButton>(name.constData(), kTypeButtons[n], TypeGroupBox);
        typeButtons_->addButton(RadioButtons[n], n);
        typeGrid->addWidget(RadioButtons[n], n / 5, n % 5);
    }
    TypeComboBox = designed<QComboBox>("TypeComboBox", this);
    // Bound to the Type variable; the operator works it only through the radio buttons.
    TypeComboBox->hide();
    MetricEdit = designed<QLineEdit>("MetricEdit", this);
    MetricRangeLabel = designed<QLabel>("MetricRangeLabel", this);
    StatusComboBox = designed<QComboBox>("StatusComboBox", this);
    addRefreshButton();
    AddButton =
        addButton("AddButton", QStringLiteral("Add"), &TRouteRedistributForm::AddButtonClick);
    SetButton =
        addButton("SetButton", QStringLiteral("Set"), &TRouteRedistributForm::SetButtonClick);
    DeleteButton = addButton("DeleteButton", QStringLiteral("Delete"),
                             &TRouteRedistributForm::DeleteButtonClick);
    addCloseButton();

    auto* metric = new QHBoxLayout;
    metric->addWidget(MetricEdit);
    metric->addWidget(MetricRangeLabel);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Source Protocol"), ComboBox1);
    fields->addRow(QStringLiteral("Destination Protocol"), ComboBox2);
    fields->addRow(TypeGroupBox);
    fields->addRow(QStringLiteral("Metric"), metric);
    fields->addRow(QStringLiteral("Row Status"), StatusComboBox);
    layOut(fields);

    guarded([this] {
        // Each bind ties a Var value to a widget, so the enum order must match
        // kRedistributionTable.
        NvSNMPRequest2Edits& b = bindList(kRedistributionTable, 2);
        b.bindComboBox(SourceProtocol, ComboBox1);
        b.bindComboBox(DestinationProtocol, ComboBox2);
        b.bindComboBox(Type, TypeComboBox);
        b.bindEdits(Metric, "%i", MetricEdit);
        b.bindComboBox(RowStatus, StatusComboBox);
        // The protocols name the row: never leave them without a choice.
        ComboBox1->setCurrentIndex(0);
        ComboBox2->setCurrentIndex(0);
        // Type and status are chosen, or left to the agent on Add.
        TypeComboBox->setCurrentIndex(-1);
        StatusComboBox->setCurrentIndex(-1);

        // The buttons are the face of the type value: a click picks the
        // value, a value shown (a selected row) ticks its button.
        connect(typeButtons_, &QButtonGroup::idClicked, TypeComboBox, &QComboBox::setCurrentIndex);
        // The button click sets the combo index to the button id, which relies on the combo's
        // options running in the order of kTypeButtons. When the combo gets an index with no
        // button, such as -1 after clearing, the checked button is unticked instead. An exclusive
        // group will not let its checked button be unchecked, so exclusivity is dropped around
        // that call.
        connect(TypeComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (QAbstractButton* b = typeButtons_->button(index)) {
                b->setChecked(true);
            } else if (QAbstractButton* checked = typeButtons_->checkedButton()) {
                typeButtons_->setExclusive(false);
                checked->setChecked(false);
                typeButtons_->setExclusive(true);
            }
        });
        // Also when a selected row sets the protocols, so that the usable
        // types always match the protocols shown.
        connect(ComboBox1, &QComboBox::currentIndexChanged, this,
                &TRouteRedistributForm::applyTypeRules);
        connect(ComboBox2, &QComboBox::currentIndexChanged, this,
                &TRouteRedistributForm::applyTypeRules);

        startList({SetButton, DeleteButton});
    });
}

// Reads both protocols by their shown text. Disabling a button neither unticks it nor changes the
// type combo, so a type chosen earlier stays in the fields even when the new pair does not allow
// it.
void TRouteRedistributForm::applyTypeRules() {
    const QString source = ComboBox1->currentText();
    const QString destination = ComboBox2->currentText();
    for (const TypeRule& rule : kTypeRules) {
        if (rule.destination != destination ||
            (!rule.sources.isEmpty() && !rule.sources.contains(source)))
            continue;
        MetricRangeLabel->setText(rule.range);
        for (QRadioButton* b : RadioButtons)
            b->setEnabled(rule.enabled.contains(b->text()));
        return;
    }
}

// Passes an empty metric, which writeRow leaves out, and passes any destination that has no entry
// in kMetricBounds. Example: destination "rip" with metric "17" is above 16, so the message shows,
// focus returns to the metric and the caller stops.
bool TRouteRedistributForm::metricInBounds() {
    const QString metric = MetricEdit->text();
    if (metric.isEmpty())
        return true;
    for (const MetricBound& bound : kMetricBounds) {
        if (bound.destination != ComboBox2->currentText())
            continue;
        if (nvcheck::isNumberIn(metric.toStdString(), 0, bound.highest))
            return true;
        platform().message(this, bound.message);
        MetricEdit->setFocus();
        return false;
    }
    return true;
}

bool TRouteRedistributForm::writeRow(bool adding) {
    // findText gives -1 when no option reads createAndGo, and that leaves the status empty.
    if (adding)
        StatusComboBox->setCurrentIndex(StatusComboBox->findText(QStringLiteral("createAndGo")));
    std::vector<int> excluded;
    // An empty metric is left out of the write, so no empty text is sent for it.
    if (MetricEdit->text().isEmpty())
        excluded.push_back(Metric);
    const bool written = table_->write(excluded);
    if (written)
        table_->clearSelection();
    return written;
}

void TRouteRedistributForm::AddButtonClick() {
    // A missing table controller stops silently, a bad metric shows its message, and requireIdle
    // is asked only after both pass.
    if (!table_ || !metricInBounds() || !table_->requireIdle())
        return;
    writeRow(true);
}

void TRouteRedistributForm::SetButtonClick() {
    // Set acts on the selected row, so requireSelection is checked before the metric.
    if (!table_ || !table_->requireSelection() || !metricInBounds() || !table_->requireIdle())
        return;
    writeRow(false);
}

void TRouteRedistributForm::DeleteButtonClick() {
    // Writes "destroy" to the selected row's RowStatus, with no field checks.
    if (table_)
        table_->writeSelectedStatus(RowStatus, "destroy");
}
