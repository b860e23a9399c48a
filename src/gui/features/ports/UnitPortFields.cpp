/*
 * Helpers for windows that take a port as unit and port fields. unitList builds the unit records
 * the operator's unit is checked against, and findUnit looks one up. DigitsOnly filters key
 * presses, while showPort and number move a stack-wide port number into and out of the two edits.
 */
#include "gui/features/ports/UnitPortFields.h"

#include "core/NvPortList.h"
#include "gui/features/common/FeatureForm.h"
#include "gui/frontpanel/TStackingPortUitForm.h"
#include "gui/platform/Platform.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace ports {

namespace {

constexpr const char* kStandaloneModel = "KX-7180";

class DigitsOnly : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning false lets the key reach the edit, and returning true swallows it. Events other
    // than key presses go to the base filter.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys without text (arrows, Tab, modifiers) move or select; they pass.
        if (key->key() == Qt::Key_Backspace || text.isEmpty() || !text.front().isPrint())
            return false;
        // Only a single digit character passes: '7' is typed, while 'a' or '-' beeps and is
        // dropped.
        if (text.size() == 1 && text.front() >= u'0' && text.front() <= u'9')
            return false;
        platform().beep();
        return true;
    }
};

} // namespace

std::vector<UnitRecord> unitList(const FeatureContext& context) {
    std::vector<UnitRecord> units;
    if (!context.stacked) {
        // With no discovered unit, the default model names the only record.
        const QString model = context.units.empty() ? QString::fromLatin1(kStandaloneModel)
                                                    : context.units.front().model;
        units.push_back({1, model, TStackingPortUitForm::portCount(model)});
        return units;
    }
    for (const StackUnit& u : context.units) {
        bool ok = false;
        // Units whose id is not an integer, or whose model is NOT_EXIST, are skipped. For example,
        // ids "1", "x" and "3", with unit 3 marked NOT_EXIST, give one record: unit 1.
        const int id = u.id.toInt(&ok);
        if (ok && u.model != QStringLiteral("NOT_EXIST"))
            units.push_back({id, u.model, TStackingPortUitForm::portCount(u.model)});
    }
    return units;
}

const UnitRecord* findUnit(const std::vector<UnitRecord>& units, int unit) {
    // The first match wins. The returned pointer stays valid only while the vector is unchanged.
    for (const UnitRecord& r : units)
        if (r.unit == unit)
            return &r;
    return nullptr;
}

void acceptDigitsOnly(QLineEdit* edit) {
    // The filter is parented to the edit, so Qt deletes it along with the edit.
    edit->installEventFilter(new DigitsOnly(edit));
}

void showPort(QLineEdit* unitEdit, QLineEdit* portEdit, int n) {
    const nvports::UnitPort up = nvports::unitPort(n);
    unitEdit->setText(QString::number(up.unit));
    portEdit->setText(QString::number(up.port));
}

int number(const QLineEdit* edit) {
    bool ok = false;
    const int n = edit->text().toInt(&ok);
    // "12" gives 12, while "" or "1a" gives -1.
    return ok && !edit->text().isEmpty() ? n : -1;
}

} // namespace ports
