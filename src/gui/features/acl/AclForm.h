// What the access profile and access rule windows share: a list window with
// a status bar and the edit fields under the list; the idle state (Add and
// the number fields enabled, the row buttons not, fields empty) and the
// selected state (the row in the fields, Add and the numbers locked); one
// write that leaves out what the selections do not use, after which the
// window is idle again, whether or not the agent took it.
#pragma once

#include "gui/features/common/ListFeatureForm.h"

#include <string>
#include <vector>

class NvOptionList;
class QComboBox;
class QLineEdit;

class TAclForm : public TListFeatureForm {
    Q_OBJECT
public:
    ~TAclForm() override;

    QLabel* StatusPanel; // the status bar's panel, where failures and read outcomes go

    // The option value a combo box shows (0 when it shows none).
    static int shownValue(const QComboBox* combo, const NvOptionList& list);
    // The value of `variable` in the selected row as listed (0 when none).
    int selectedValue(int variable, const NvOptionList& list) const;

public slots:
    // Refresh: the table read again, then the idle state.
    void GetButtonClick() override;

protected:
    TAclForm(const FeatureContext& context, int designedWidth, int designedHeight);

    // The buttons and fields usable only in the idle state (Add, the
    // numbers); the row buttons (Edit, Delete) go to startList.
    void setIdleControls(std::vector<QWidget*> controls) { idleControls_ = std::move(controls); }
    // Connects the selection to the two states; call after startList.
    void followSelection();
    // The fields emptied on return to the idle state.
    virtual void clearFields() = 0;
    // After a row was chosen (the binding has filled the controls).
    virtual void rowChosen() {}

    // A row of the list with these cells (variable, value), the duplicate test.
    bool listed(const std::vector<std::pair<int, QString>>& cells) const;

    // One write of the controls with `leftOut` not sent; the list read again
    // after a write the agent took; then the idle state. True when written.
    bool writeLeavingOut(const std::vector<int>& leftOut);
    // The selected row's keys and "destroy" in its status, nothing else.
    bool destroySelected(int statusVariable, QComboBox* statusCombo);
    // Back to the idle state: no selection, fields empty.
    void idle();

private:
    void selectionChanged();

    std::vector<QWidget*> idleControls_;
};
