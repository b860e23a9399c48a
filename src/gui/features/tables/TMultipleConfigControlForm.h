// "Multiple Config Control": the device's configuration slots and the action
// to run on one (make it the active configuration, delete it, boot from it).
// Making a slot active takes the device a while, shown by a progress window.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/RowDialog.h"

class QComboBox;
class TMultipleConfigControlForm;

class TMultiConfigControlEditForm : public TRowDialog {
    Q_OBJECT
public:
    explicit TMultiConfigControlEditForm(TMultipleConfigControlForm& list);

    QComboBox* IDComboBox;
    QComboBox* ActionComboBox;

public slots:
    void SetButtonClick() override;

private:
    TMultipleConfigControlForm& list_;
};

class TMultipleConfigControlForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TMultipleConfigControlForm(const FeatureContext& context);

    QPushButton* EditButton;

    TMultiConfigControlEditForm* dialog() const { return dialog_; }

    // Variables of the configuration control table.
    enum Var { ConfigId, ConfigAction };

    // The device takes its time over a configuration action (hundredths of
    // a second per attempt).
    static constexpr int kRequestTimeout = 300;
    // Seconds the progress window stays after an "active" write.
    static constexpr int kActivateSteps = 15;

    static constexpr int kDesignedWidth = 420;
    static constexpr int kDesignedHeight = 320;

public slots:
    void EditButtonClick();

private:
    TMultiConfigControlEditForm* dialog_ = nullptr;
};
