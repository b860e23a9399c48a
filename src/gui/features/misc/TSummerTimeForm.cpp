/*
 * Edits the device's summer time settings in a generic editor panel, whose four date rows are
 * replaced by composite widgets of combos and edits. The status combo decides which date rows are
 * visible: "repeating" shows the two repeat rows, "annual" shows the two annual rows, and anything
 * else hides all four. The panel's Refresh and Set buttons are rewired to readValues and
 * writeValues. Both work in two passes, the status first and then the offset plus the date pair
 * for that status, using NvAccessGuard to limit each request. Before any write, checksPass
 * validates the ticked rows.
 */
#include "gui/features/misc/TSummerTimeForm.h"

#include "core/NvAccessGuard.h"
#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/panels/SNMPPanels.h"
#include "gui/platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Row indices double as editor-row and binding indices, and the code walks the date rows from
// RepeatStart to AnnualEnd and takes first + 1 as a start row's end. The four date variables must
// therefore stay contiguous start/end pairs after Status and Offset.
const NvSNMPVarDesc kSummerTime[] = {
    {"1.3.6.1.4.1.99321.12.10.12.1", "Summer Time Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optSummerTimeStatus},
    {"1.3.6.1.4.1.99321.12.10.12.2", "Summer Time Offset", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.10.12.3", "Repeat Summer Time Start", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.10.12.4", "Repeat Summer Time End", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.10.12.5", "Annual Summer Time Start", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.10.12.6", "Annual Summer Time End", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

// Applied twice in the constructor: once before the date rows are rebuilt and once after.
constexpr int kEditorWidth = 240;

const QString kRepeating = QStringLiteral("repeating");
const QString kAnnual = QStringLiteral("annual");
const QString kDisable = QStringLiteral("disable");
const QString kTimeError = QStringLiteral("Time error.");

// Repeat rows hold month, week, weekday, hour and minute; the other two date rows hold day, month,
// hour and minute.
bool isRepeat(int row) {
    return row == TSummerTimeForm::RepeatStart || row == TSummerTimeForm::RepeatEnd;
}

// A number typed into a field; one that is not a number counts as -1.
int numberIn(const QLineEdit* edit) {
    bool ok = false;
    const int n = edit->text().toInt(&ok);
    // An empty field, "abc" and "-5" all end up below 0, so every check that needs a value of at
    // least 0 rejects them.
    return ok ? n : -1;
}

} // namespace

TSummerTimeForm::TSummerTimeForm(const FeatureContext& context)
    : TFeatureForm(context, kDesignedWidth, kDesignedHeight, false) {
    setObjectName(QStringLiteral("SummerTimeForm"));
    setWindowTitle(QStringLiteral("Summer Time: ") + context.addressText);
    // Everything after addBinding goes through panel_; showRowsOfStatus returns early while panel_
    // is still null.
    guarded([this] {
        binding_ = &addBinding(kSummerTime, SVT_SV);
        binding_->asynchronous = false;
        panel_ = new TSNMPEditorPanel(this, binding_);
        panel_->messages->memo->setReadOnly(true);
        // Failures go to the panel's memo, which is read-only so that only messages appear there.
        setFailureTarget(panel_->messages->memo);
        panel_->placeInForm(this);
        panel_->setEditorWidth(kEditorWidth);
        panel_->setFieldFormat(Offset, "%i{n30x120l3}");
        // Each date row's generic control is swapped for a composite before the buttons and the
        // status signal are wired.
        for (int row = RepeatStart; row <= AnnualEnd; ++row)
            buildDateRow(row);
        // The window's own read and write behind the panel's buttons.
        QPushButton* refresh = panel_->buttons->refreshButton;
        QPushButton* set = panel_->buttons->setCheckedButton;
        // Drops every slot on clicked, the panel's own included, so a click runs only the form's
        // two-pass read or write.
        disconnect(refresh, &QPushButton::clicked, nullptr, nullptr);
        disconnect(set, &QPushButton::clicked, nullptr, nullptr);
        connect(refresh, &QPushButton::clicked, this, &TSummerTimeForm::readValues);
        connect(set, &QPushButton::clicked, this, &TSummerTimeForm::writeValues);
        // Fires for a change typed by the user and for one made by a read.
        connect(statusCombo(), &QComboBox::currentIndexChanged, this,
                &TSummerTimeForm::showRowsOfStatus);
        // Starts on "repeating" so the repeat rows show before the first read. showRowsOfStatus is
        // called by hand because the signal does not fire if the index does not change.
        panel_->editor->setRowValue(Status, kRepeating);
        showRowsOfStatus();
        panel_->setEditorWidth(kEditorWidth);
        resize(panel_->size());
    });
    // Outside the guarded call; readValues returns at once if binding_ was never set.
    readValues();
}

QComboBox* TSummerTimeForm::statusCombo() const {
    return panel_->editor->combo(Status);
}

QLineEdit* TSummerTimeForm::offsetEdit() const {
    return panel_->editor->edit(Offset);
}

// at() throws std::out_of_range for a bad row instead of reading past the rows.
QCheckBox* TSummerTimeForm::rowBox(int row) const {
    return panel_->editor->rows.at(static_cast<std::size_t>(row)).checkBox;
}

// Unbinds the row's variable and puts a plain QWidget in place of the old control, copying its
// geometry, enabled and visible state. The old control is deleted only after the row refers to the
// new one. The new widget is then filled with parts bound to pieces of the same octet-string
// variable.
void TSummerTimeForm::buildDateRow(int row) {
    TEditsPanel::Row& r = panel_->editor->rows.at(static_cast<std::size_t>(row));
    binding_->unbind(row);
    QWidget* old = r.control;
    DateRow& d = dateRow(row);
    // The new widget takes the old control's parent, so it sits where the old one did.
    d.panel = new QWidget(old->parentWidget());
    d.panel->setGeometry(old->geometry());
    d.panel->setEnabled(old->isEnabled());
    d.panel->setVisible(old->isVisible());
    r.control = d.panel;
    delete old;

    auto* layout = new QHBoxLayout(d.panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto combo = [&](const char* name) {
        auto* c = new QComboBox(d.panel);
        c->setObjectName(QString::fromLatin1(name));
        layout->addWidget(c, 1);
        return c;
    };
    auto edit = [&](const char* name, const QString& hint) {
        auto* e = new QLineEdit(d.panel);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        e->setPlaceholderText(hint);
        layout->addWidget(e, 1);
        return e;
    };
    auto colon = [&] {
        auto* l = new QLabel(QStringLiteral(":"), d.panel);
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        layout->addWidget(l);
        return l;
    };
    // The panel itself heads the list; rowComplete passes over it because it is neither a combo
    // box nor a line edit.
    d.controls.append(d.panel);
    if (isRepeat(row)) {
        d.month = combo("cbxMonth");
        d.week = combo("cbxWeek");
        d.weekday = combo("cbxWeekday");
        d.hour = edit("edtHour", QStringLiteral("Hour"));
        QLabel* c = colon();
        d.minute = edit("edtMinute", QStringLiteral("Minute"));
        d.controls << d.month << d.week << d.weekday << d.hour << c << d.minute;
        // Screen order and value order differ: week is bound at 0, weekday (16 bits) at 1, month
        // at 3, hour at 4 and minute at 5.
        binding_->bindPartialComboBox(row, 3, SYNTAX_UINT8, &optMonths, d.month);
        binding_->bindPartialComboBox(row, 0, SYNTAX_UINT8, &optWeekOrdinals, d.week);
        binding_->bindPartialComboBox(row, 1, SYNTAX_UINT16, &optWeekdays, d.weekday);
        binding_->bindPartialEdits(row, 4, SYNTAX_UINT8, nullptr, "%i", d.hour);
        binding_->bindPartialEdits(row, 5, SYNTAX_UINT8, nullptr, "%i", d.minute);
    } else {
        d.day = edit("edtDay", QStringLiteral("Day"));
        d.month = combo("cbxMonth");
        d.hour = edit("edtHour", QStringLiteral("Hour"));
        QLabel* c = colon();
        d.minute = edit("edtMinute", QStringLiteral("Minute"));
        d.controls << d.day << d.month << d.hour << c << d.minute;
        // Annual rows keep screen order: day at 0, month at 1, hour at 2 and minute at 3.
        binding_->bindPartialEdits(row, 0, SYNTAX_UINT8, nullptr, "%i", d.day);
        binding_->bindPartialComboBox(row, 1, SYNTAX_UINT8, &optMonths, d.month);
        binding_->bindPartialEdits(row, 2, SYNTAX_UINT8, nullptr, "%i", d.hour);
        binding_->bindPartialEdits(row, 3, SYNTAX_UINT8, nullptr, "%i", d.minute);
    }
}

// Any status other than "repeating" or "annual", such as "disable" or an empty combo, hides all
// four date rows. Hidden rows are unticked, so writes skip them and the completeness loop in
// checksPass does not refuse their empty fields.
void TSummerTimeForm::showRowsOfStatus() {
    if (!panel_)
        return;
    const QString status = statusCombo()->currentText();
    TEditsPanel* editor = panel_->editor;
    for (int row = RepeatStart; row <= AnnualEnd; ++row) {
        const bool shown = isRepeat(row) ? status == kRepeating : status == kAnnual;
        if (shown) {
            editor->unhideRow(row);
        } else {
            editor->hideRow(row);
            rowBox(row)->setChecked(false);
        }
    }
    // Runs after the ticks may have changed.
    editor->updateSetButton();
}

// Reads Status alone first. It then reads Offset plus the date pair for that status, or only
// Offset when the status is neither "repeating" nor "annual".
void TSummerTimeForm::readValues() {
    if (!binding_)
        return;
    whenReady([this] {
        {
            NvAccessGuard guard(binding_->request.varList);
            guard.excludeAllBut({Status});
            binding_->get();
        }
        // Shows the right rows for the status just read before the second read fills them.
        showRowsOfStatus();
        std::vector<int> read{Offset};
        const QString status = statusCombo()->currentText();
        if (status == kRepeating)
            read.insert(read.end(), {RepeatStart, RepeatEnd});
        else if (status == kAnnual)
            read.insert(read.end(), {AnnualStart, AnnualEnd});
        NvAccessGuard guard(binding_->request.varList);
        guard.excludeAllBut(read);
        binding_->get();
    });
}

// Every part must hold a value, and then hour must be 0 to 23 and minute 0 to 59. For an annual
// row the day must be from 1 to daysInMonth of the month index + 1. For example, day 31 with month
// index 1 is checked against daysInMonth(2).
bool TSummerTimeForm::dateRowPasses(int row) {
    DateRow& d = dateRow(row);
    const int hour = numberIn(d.hour);
    const int minute = numberIn(d.minute);
    if (isRepeat(row)) {
        if (d.month->currentIndex() < 0 || d.week->currentIndex() < 0 ||
            d.weekday->currentIndex() < 0 || hour < 0 || minute < 0)
            return false;
    } else {
        const int day = numberIn(d.day);
        // Day 0 is no day of any month.
        if (day < 1 || hour < 0 || minute < 0 || d.month->currentIndex() < 0)
            return false;
        if (day > nvcheck::daysInMonth(d.month->currentIndex() + 1))
            return false;
    }
    return hour <= 23 && minute <= 59;
}

bool TSummerTimeForm::checksPass() {
    const bool statusTicked = rowBox(Status)->isChecked();
    // An unchosen status blocks every write. The message appears only when the status row is
    // ticked; otherwise Set does nothing without a word.
    if (statusCombo()->currentIndex() < 0) {
        if (statusTicked)
            platform().message(this, QStringLiteral("Please choose Summer Time Status."));
        return false;
    }
    // An empty ticked offset passes here and is caught by the completeness loop below.
    if (rowBox(Offset)->isChecked() && !offsetEdit()->text().isEmpty()) {
        const int offset = numberIn(offsetEdit());
        // Only 30, 60, 90 and 120 pass: 45 fails on 45 % 30 = 15, and 150 fails on being above
        // 120.
        if (offset < 30 || offset > 120 || offset % 30 != 0) {
            platform().message(
                this, QStringLiteral("Summer Time Offset must chosed from {30, 60, 90, 120}."));
            return false;
        }
    }
    const QString status = statusCombo()->currentText();
    if (status == kRepeating || status == kAnnual) {
        // Only the date pair of the current status is checked, and within it only ticked rows.
        const int first = status == kRepeating ? RepeatStart : AnnualStart;
        for (int row = first; row <= first + 1; ++row) {
            if (rowBox(row)->isChecked() && !dateRowPasses(row)) {
                platform().message(this, kTimeError);
                return false;
            }
        }
        // Compared by combo index: start and end in the same month are refused only when both rows
        // are ticked.
        if (rowBox(first)->isChecked() && rowBox(first + 1)->isChecked() &&
            dateRow(first).month->currentIndex() == dateRow(first + 1).month->currentIndex()) {
            platform().message(this,
                               QStringLiteral("From month and To month should not be the same."));
            return false;
        }
    }
    // The editor's own check, here before the first write, so that an
    // incomplete row leaves the status as it was too.
    for (int row = Status; row <= AnnualEnd; ++row) {
        if (rowBox(row)->isChecked() && !rowComplete(row)) {
            platform().message(this, QStringLiteral("Some items are empty!"));
            return false;
        }
    }
    return true;
}

// Status needs a chosen entry and Offset any text. A date row needs every combo chosen and every
// line edit non-empty. dates_ is indexed from RepeatStart, so the date rows must keep their order
// there.
bool TSummerTimeForm::rowComplete(int row) const {
    if (row == Status)
        return statusCombo()->currentIndex() >= 0;
    if (row == Offset)
        return !offsetEdit()->text().isEmpty();
    const DateRow& d = dates_.at(static_cast<std::size_t>(row - RepeatStart));
    for (QWidget* w : d.controls) {
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->currentIndex() < 0)
            return false;
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->text().isEmpty())
            return false;
    }
    return true;
}

bool TSummerTimeForm::writeOnly(const std::vector<int>& variables) {
    // Keeps only the ticked variables. With none ticked, no request is sent and true comes back,
    // so writeValues goes on to its second pass.
    std::vector<int> ticked;
    for (int v : variables)
        if (rowBox(v)->isChecked())
            ticked.push_back(v);
    if (ticked.empty())
        return true;
    NvAccessGuard guard(binding_->request.varList);
    guard.excludeAllBut(ticked);
    // Returns what guarded returns for the write; a false result stops writeValues before its
    // second pass.
    return guarded([this] { binding_->set(false, true); });
}

void TSummerTimeForm::writeValues() {
    if (!binding_)
        return;
    whenReady([this] {
        if (!checksPass())
            return;
        // The status first: the device takes dates for the status it has.
        if (!writeOnly({Status}))
            return;
        // The pair is chosen from the status the combo shows now, so a newly chosen status and its
        // ticked dates are written in that order. Under "disable", only the offset goes in this
        // pass.
        std::vector<int> second{Offset};
        const QString status = statusCombo()->currentText();
        if (status == kRepeating)
            second.insert(second.end(), {RepeatStart, RepeatEnd});
        else if (status == kAnnual)
            second.insert(second.end(), {AnnualStart, AnnualEnd});
        writeOnly(second);
    });
}
