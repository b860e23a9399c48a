/*
 * Runs a time-range editor in one window: the list of ranges above, and under it fields for name,
 * weekdays, daily start and end time and status, which the binding fills from the selected row. A
 * TTableController built in guarded() reads the table, tracks the selection and performs the
 * writes. selectionChanged switches the fields between add mode (name, status and Add enabled,
 * fields cleared) and edit mode. Add and Edit run checksPass, then requireIdle, then write. Add
 * forces the status to createAndGo, and Delete writes destroy to the status column. Failures and
 * binding status go to the status bar panel.
 */
#include "features/tables/TTimeRangeForm.h"

#include "binding/NvChecks.h"
#include "binding/NvSNMPRequest2Edits.h"
#include "binding/OptionLists.h"
#include "features/common/TableController.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The entries follow the header's Var order: Name, Days, StartTime, EndTime, Status. The name is
// not-accessible, and the all-null entry ends the table.
const NvSNMPVarDesc kTimeRangeTable[] = {
    {"1.3.6.1.4.1.99321.12.50.3.1.1.1", "Time Range Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.50.3.1.1.2", "Time Range Select Days", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.50.3.1.1.3", "Time Range Start Time", SYNTAX_DISPLAYSTR,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.50.3.1.1.4", "Time Range End Time", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.50.3.1.1.5", "Time Range Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TTimeRangeForm::TTimeRangeForm(const FeatureContext& context)
    : TFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("TimeRangeForm"));
    setWindowTitle(QStringLiteral("Time Range Form"));

    ListView1 = designed<QTreeWidget>("ListView1", this);
    StaticText1 = designed<QLabel>("StaticText1", this);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setMinimumWidth(48);
    NameEdit = designed<QLineEdit>("NameEdit", this);
    MondayCheckBox = designed<QCheckBox>("MondayCheckBox", QStringLiteral("Monday"), this);
    TuesdayCheckBox = designed<QCheckBox>("TuesdayCheckBox", QStringLiteral("Tuesday"), this);
    WednesdayCheckBox = designed<QCheckBox>("WednesdayCheckBox", QStringLiteral("Wednesday"), this);
    ThursdayCheckBox = designed<QCheckBox>("ThursdayCheckBox", QStringLiteral("Thursday"), this);
    FridayCheckBox = designed<QCheckBox>("FridayCheckBox", QStringLiteral("Friday"), this);
    SaturdayCheckBox = designed<QCheckBox>("SaturdayCheckBox", QStringLiteral("Saturday"), this);
    SundayCheckBox = designed<QCheckBox>("SundayCheckBox", QStringLiteral("Sunday"), this);
    NoneCheckBox = designed<QCheckBox>("NoneCheckBox", QStringLiteral("None"), this);
    // Hidden but still bound as the eighth day box; clearFields unchecks it and the weekday check
    // ignores it.
    NoneCheckBox->hide();
    StartTimeEdit = designed<QLineEdit>("StartTimeEdit", this);
    // Only a hint; the text itself is tested with nvcheck::isTimeOfDay in checksPass.
    StartTimeEdit->setPlaceholderText(QStringLiteral("hh:mm:ss"));
    EndTimeEdit = designed<QLineEdit>("EndTimeEdit", this);
    EndTimeEdit->setPlaceholderText(QStringLiteral("hh:mm:ss"));
    StatusComboBox = designed<QComboBox>("StatusComboBox", this);
    GetButton = designed<QPushButton>("GetButton", QStringLiteral("Refresh"), this);
    AddButton = designed<QPushButton>("AddButton", QStringLiteral("Add"), this);
    EditButton = designed<QPushButton>("EditButton", QStringLiteral("Edit"), this);
    DeleteButton = designed<QPushButton>("DeleteButton", QStringLiteral("Delete"), this);
    CloseButton = designed<QPushButton>("CloseButton", QStringLiteral("Close"), this);
    StatusBar1 = designed<QStatusBar>("StatusBar1", this);
    StatusBar1->setSizeGripEnabled(false);
    // With stretch 1 the panel fills the bar; it receives both failures and binding status.
    StatusPanel = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusPanel, 1);

    auto* days = new QHBoxLayout;
    // weekdays() yields Monday to Sunday in order, so the row reads Monday to Sunday with the
    // hidden None box last.
    for (QCheckBox* box : weekdays())
        days->addWidget(box);
    days->addWidget(NoneCheckBox);
    days->addStretch();
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Time Range Name"), NameEdit);
    fields->addRow(QStringLiteral("Time Range Select Days"), days);
    fields->addRow(QStringLiteral("Time Range Start Time"), StartTimeEdit);
    fields->addRow(QStringLiteral("Time Range End Time"), EndTimeEdit);
    fields->addRow(QStringLiteral("Time Range Status"), StatusComboBox);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StaticText1);
    buttons->addStretch();
    for (QPushButton* b : {GetButton, AddButton, EditButton, DeleteButton, CloseButton})
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addWidget(ListView1, 1);
    top->addLayout(fields);
    top->addLayout(buttons);
    top->addWidget(StatusBar1);

    connect(GetButton, &QPushButton::clicked, this, &TTimeRangeForm::GetButtonClick);
    connect(AddButton, &QPushButton::clicked, this, &TTimeRangeForm::AddButtonClick);
    connect(EditButton, &QPushButton::clicked, this, &TTimeRangeForm::EditButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TTimeRangeForm::DeleteButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    // Set before guarded() so failures while binding are shown.
    setFailureTarget(StatusPanel);
    guarded([this] {
        binding_ = &addBinding(kTimeRangeTable, MVT_UMV, 1);
        binding_->attachListView(ListView1, false);
        binding_->bindEdits(Name, "%s", NameEdit);
        // The value list has eight entries, matching the eight boxes passed after it, with None
        // last.
        binding_->bindCheckBoxes(Days, "0,1,2,3,4,5,6,7", MondayCheckBox, TuesdayCheckBox,
                                 WednesdayCheckBox, ThursdayCheckBox, FridayCheckBox,
                                 SaturdayCheckBox, SundayCheckBox, NoneCheckBox);
        binding_->bindEdits(StartTime, "%s", StartTimeEdit);
        binding_->bindEdits(EndTime, "%s", EndTimeEdit);
        binding_->bindComboBox(Status, StatusComboBox);
        binding_->setStatusTarget(StatusPanel);
        table_ = std::make_unique<TTableController>(*this, *binding_, StaticText1);
        table_->setRowButtons({EditButton, DeleteButton});
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
                &TTimeRangeForm::selectionChanged);
        // A read empties the list without a selection signal.
        connect(ListView1->model(), &QAbstractItemModel::modelReset, this,
                &TTimeRangeForm::selectionChanged);
        // Called once directly so the fields start in add mode before any signal has fired.
        selectionChanged();
        table_->refresh();
    });
}

TTimeRangeForm::~TTimeRangeForm() {
    // The list empties itself as it goes.
    disconnect(ListView1->model(), nullptr, this, nullptr);
    disconnect(ListView1, nullptr, this, nullptr);
    // Only after both disconnects, since selectionChanged dereferences table_ without a check and
    // must not run once the controller is gone.
    table_.reset();
}

// Returns a fresh vector on each call, holding the seven day boxes without None.
std::vector<QCheckBox*> TTimeRangeForm::weekdays() const {
    return {MondayCheckBox, TuesdayCheckBox,  WednesdayCheckBox, ThursdayCheckBox,
            FridayCheckBox, SaturdayCheckBox, SundayCheckBox};
}

// Needs table_, and is only connected, and first called, inside guarded() after the controller
// exists.
void TTimeRangeForm::selectionChanged() {
    const bool selected = table_->hasSelection();
    // With a row selected, the name and status are locked: the name becomes the row's instance,
    // and Edit leaves Status out of its write.
    AddButton->setEnabled(!selected);
    NameEdit->setEnabled(!selected);
    StatusComboBox->setEnabled(!selected);
    // Clearing on deselect gives Add empty fields; after a read, the modelReset connection lands
    // here too.
    if (!selected)
        clearFields();
}

void TTimeRangeForm::clearFields() {
    NameEdit->clear();
    for (QCheckBox* box : weekdays())
        box->setChecked(false);
    NoneCheckBox->setChecked(false);
    StartTimeEdit->clear();
    EndTimeEdit->clear();
    // Index -1 leaves no status chosen; AddButtonClick sets createAndGo itself.
    StatusComboBox->setCurrentIndex(-1);
}

// Builds the checks in order (name only when adding, then at least one weekday, start time, end
// time) and hands them in that order to passChecks.
bool TTimeRangeForm::checksPass(bool adding) {
    const auto days = weekdays();
    const auto time = [](const QLineEdit* e) {
        return nvcheck::isTimeOfDay(e->text().toStdString());
    };
    std::vector<nvcheck::Check<QWidget>> checks;
    // The name becomes the row's instance.
    if (adding)
        checks.push_back({[this] { return !NameEdit->text().isEmpty(); },
                          "Please input the time range name", NameEdit});
    // A time that is no time of day is refused like a missing one: the
    // device would keep whatever text it was given.
    checks.insert(
        checks.end(),
        {
            {[&] {
                 // Only the seven weekdays count, so None alone does not pass; the message points
                 // at the Monday box.
                 return std::any_of(days.begin(), days.end(),
                                    [](QCheckBox* b) { return b->isChecked(); });
             },
             "Please select the weekdays", MondayCheckBox},
            {[&] { return time(StartTimeEdit); }, "Please select the daily start time",
             StartTimeEdit},
            {[&] { return time(EndTimeEdit); }, "Please select the daily end time", EndTimeEdit},
        });
    return passChecks(this, checks);
}

void TTimeRangeForm::GetButtonClick() {
    if (table_)
        table_->refresh();
}

void TTimeRangeForm::AddButtonClick() {
    // The input is checked before the idle test, and nothing runs if the controller was never
    // built.
    if (!table_ || !checksPass(true) || !table_->requireIdle())
        return;
    // If "createAndGo" is not among the options, findText gives -1 and the status box is left
    // blank.
    StatusComboBox->setCurrentIndex(StatusComboBox->findText(QStringLiteral("createAndGo")));
    // A refused row keeps what was typed; the reason is in the status bar.
    if (table_->write({}))
        clearFields();
}

void TTimeRangeForm::EditButtonClick() {
    if (!table_ || !table_->requireSelection() || !checksPass(false) || !table_->requireIdle())
        return;
    // The status is not the operator's to change here.
    if (table_->write({Status}))
        table_->clearSelection();
}

void TTimeRangeForm::DeleteButtonClick() {
    if (!table_ || !table_->requireSelection() || !table_->requireIdle())
        return;
    // No input checks apply to a delete, and the selection is cleared whatever the write's
    // outcome.
    table_->writeStatus(Status, "destroy");
    table_->clearSelection();
}
