#include "gui/features/common/CheckedFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

bool isEmpty(const QWidget* field) {
    if (auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text().isEmpty();
    if (auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->currentIndex() < 0;
    return false;
}

// A row whose box the window disabled is not the operator's to send, even if
// it stayed ticked. Relative to the window, so a busy window changes nothing.
bool counts(const TCheckedFields::Row& r) {
    return r.box->isChecked() && r.box->isEnabledTo(r.box->window());
}

} // namespace

void TCheckedFields::checkAll() {
    for (const Row& r : rows_)
        if (r.box->isEnabled())
            r.box->setChecked(true);
}

void TCheckedFields::clear() {
    for (const Row& r : rows_)
        r.box->setChecked(false);
}

const TCheckedFields::Row* TCheckedFields::firstTickedEmpty() const {
    for (const Row& r : rows_)
        if (counts(r) && isEmpty(r.field))
            return &r;
    return nullptr;
}

std::vector<int> TCheckedFields::unticked() const {
    std::vector<int> out;
    for (const Row& r : rows_)
        if (!counts(r))
            out.push_back(r.variable);
    return out;
}

std::vector<int> TCheckedFields::ticked() const {
    std::vector<int> out;
    for (const Row& r : rows_)
        if (counts(r))
            out.push_back(r.variable);
    return out;
}
