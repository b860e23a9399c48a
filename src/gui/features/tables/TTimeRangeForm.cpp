/*
 * Edits the time range table in fields under the list: a name, the days of the week as check
 * boxes, a start time, an end time and a row status. With no row selected the fields are empty and
 * ready for Add. With a row selected, the name and status are locked, Add is disabled and Edit
 * changes the days and times. selectionChanged keeps that state in step with the list's selection
 * and with reads that empty the list. Add writes the whole row as createAndGo, and Edit writes it
 * without the status.
 */
#include "gui/features/tables/TTimeRangeForm.h"

#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Entries follow the order of the Var enum used by the bind calls; the name is the only variable
// that is not accessible, and the all-null entry ends the list.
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
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::StatusBar) {
    setObjectName(QStringLiteral("TimeRangeForm"));
    setWindowTitle(QStringLiteral("Time Range Form"));
    // Messages go to the status bar, as chosen in the base constructor call.
    StatusPanel = addStatusPanel(nullptr);
    NameEdit = designed<QLineEdit>("NameEdit", this);
    MondayCheckBox = designed<QCheckBox>("MondayCheckBox", QStringLiteral("Monday"), this);
    TuesdayCheckBox = designed<QCheckBox>("TuesdayCheckBox", QStringLiteral("Tuesday"), this);
    WednesdayCheckBox = designed<QCheckBox>("WednesdayCheckBox", QStringLiteral("Wednesday"), this);
    ThursdayCheckBox = designed<QCheckBox>("ThursdayCheckBox", QStringLiteral("Thursday"), this);
    FridayCheckBox = designed<QCheckBox>("FridayCheckBox", QStringLiteral("Friday"), this);
    SaturdayCheckBox = designed<QCheckBox>("SaturdayCheckBox", QStringLiteral("Saturday"), this);
    SundayCheckBox = designed<QCheckBox>("SundayCheckBox", QStringLiteral("Sunday"), this);
    NoneCheckBox = designed<QCheckBox>("NoneCheckBox", QStringLiteral("None"), this);
    // It stays hidden but is still bound as the eighth box of the Days variable; the day check
    // counts only the seven weekdays.
    NoneCheckBox->hide();
    StartTimeEdit = designed<QLineEdit>("StartTimeEdit", this);
    StartTimeEdit->setPlaceholderText(QStringLiteral("hh:mm:ss"));
    EndTimeEdit = designed<QLineEdit>("EndTimeEdit", this);
    EndTimeEdit->setPlaceholderText(QStringLiteral("hh:mm:ss"));
    StatusComboBox = designed<QComboBox>("StatusComboBox", this);
    addRefreshButton();
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TTimeRangeForm::AddButtonClick);
    EditButton = addButton("EditButton", QStringLiteral("Edit"), &TTimeRangeForm::EditButtonClick);
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TTimeRangeForm::DeleteButtonClick);
    addCloseButton();

    auto* days = new QHBoxLayout;
    // weekdays() gives the seven visible boxes in the order they are bound, which is also their
    // order on screen.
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
    layOut(fields);

    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kTimeRangeTable, 1);
        b.bindEdits(Name, "%s", NameEdit);
        b.bindCheckBoxes(Days, "0,1,2,3,4,5,6,7", MondayCheckBox, TuesdayCheckBox,
                         WednesdayCheckBox, ThursdayCheckBox, FridayCheckBox, SaturdayCheckBox,
                         SundayCheckBox, NoneCheckBox);
        b.bindEdits(StartTime, "%s", StartTimeEdit);
        b.bindEdits(EndTime, "%s", EndTimeEdit);
        b.bindComboBox(Status, StatusComboBox);
        // The selection signals are connected after startList, which the list view's use here
        // follows.
        startList({EditButton, DeleteButton});
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
                &TTimeRangeForm::selectionChanged);
        // A read empties the list without a selection signal.
        connect(ListView1->model(), &QAbstractItemModel::modelReset, this,
                &TTimeRangeForm::selectionChanged);
        // Sets the starting state: no row is selected, so Add is open and the fields are empty.
        selectionChanged();
    });
}

// Without these disconnects, selectionChanged would run while the list and its model are torn
// down, touching the widgets of a form that is being destroyed.
TTimeRangeForm::~TTimeRangeForm() {
    // The list empties itself as it goes.
    disconnect(ListView1->model(), nullptr, this, nullptr);
    disconnect(ListView1, nullptr, this, nullptr);
}

std::vector<QCheckBox*> TTimeRangeForm::weekdays() const {
    return {MondayCheckBox, TuesdayCheckBox,  WednesdayCheckBox, ThursdayCheckBox,
            FridayCheckBox, SaturdayCheckBox, SundayCheckBox};
}

void TTimeRangeForm::selectionChanged() {
    // With a row selected, Add, the name and the status are locked: the name is the row's instance
    // and Edit leaves the status out of its write.
    const bool selected = table_->hasSelection();
    AddButton->setEnabled(!selected);
    NameEdit->setEnabled(!selected);
    StatusComboBox->setEnabled(!selected);
    // Losing the selection empties the fields for the next Add; this happens after Edit clears the
    // selection and after a read resets the list.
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
    StatusComboBox->setCurrentIndex(-1);
}

bool TTimeRangeForm::checksPass(bool adding) {
    const auto days = weekdays();
    const auto time = [](const QLineEdit* e) {
        return nvcheck::isTimeOfDay(e->text().toStdString());
    };
    // Built as a list so that the name check is included, first, only when adding; on Edit the
    // name box is locked. The lambdas capture days and time by reference, and those stay alive
    // until passChecks returns.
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
                 // At least one of the seven visible weekdays must be ticked; the hidden None box
                 // does not count.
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

void TTimeRangeForm::AddButtonClick() {
    // When a check fails, requireIdle is never asked.
    if (!table_ || !checksPass(true) || !table_->requireIdle())
        return;
    // Forces the createAndGo status; if no option has that text, findText gives -1 and the status
    // is left empty.
    StatusComboBox->setCurrentIndex(StatusComboBox->findText(QStringLiteral("createAndGo")));
    // A refused row keeps what was typed; the reason is in the status bar.
    if (table_->write({}))
        clearFields();
}

void TTimeRangeForm::EditButtonClick() {
    // Edit needs a selected row, then the day and time checks, without the name check.
    if (!table_ || !table_->requireSelection() || !checksPass(false) || !table_->requireIdle())
        return;
    // The status is not the operator's to change here.
    if (table_->write({Status}))
        table_->clearSelection();
}

void TTimeRangeForm::DeleteButtonClick() {
    // Writes "destroy" to the selected row's Status, with no field checks.
    if (table_)
        table_->writeSelectedStatus(Status, "destroy");
}
