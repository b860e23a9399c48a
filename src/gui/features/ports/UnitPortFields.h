// The "Unit : " and "Port : " fields of the windows that write one port as a
// stack-wide number (trunk master, mirror target, a port whose learnt
// addresses are cleared), and the unit list the operator's unit is checked
// against: the units present, each with its model's port count.
#pragma once

#include <QString>

#include <vector>

class QLineEdit;
struct FeatureContext;

namespace ports {

struct UnitRecord {
    int unit = 0;
    QString model;
    int portCount = 0;
};

// Stand-alone: unit 1 (of the model discovery read, else KX-7180); on a
// stack one record per present unit, as the port selectors show them.
std::vector<UnitRecord> unitList(const FeatureContext& context);
// The record of `unit`, or null.
const UnitRecord* findUnit(const std::vector<UnitRecord>& units, int unit);

// The edit takes digits and backspace only; any other key is dropped with a
// beep.
void acceptDigitsOnly(QLineEdit* edit);

// Shows the stack-wide number `n` as unit and port (n = 0: "0" and "0").
void showPort(QLineEdit* unitEdit, QLineEdit* portEdit, int n);

// The number in an edit of digits, or -1 when it holds none.
int number(const QLineEdit* edit);

} // namespace ports
