// "Host Table": the OSPF host routes. Rows are added (RowStatus
// "createAndGo"), edited and deleted ("destroy") through one dialog that
// writes only the fields whose boxes the operator ticked.
#pragma once

#include "gui/features/common/CheckedFields.h"
#include "gui/features/common/ListFeatureForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class THostTableForm;

// Its rows of check box and field and its four buttons make no Set/Close
// form, so it builds its own layout.

class THostTableEditForm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Edit, Add };

    explicit THostTableEditForm(THostTableForm& list);

    QLineEdit* IPAddressEdit;
    QLineEdit* TOSEdit;
    QLineEdit* MetricEdit;
    QLineEdit* AreaIDEdit;
    QComboBox* StatusComboBox;
    QCheckBox* MetricCheckBox;
    QCheckBox* AreaIDCheckBox;
    QCheckBox* StatusCheckBox;
    QPushButton* SetCheckedButton;
    QPushButton* CheckAllButton;
    QPushButton* ClearCheckedButton;
    QPushButton* CloseButton;

    Mode mode = Mode::Add;

public slots:
    void FormActivate();
    void SetCheckedButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The checks of the mode in their order; false after showing the first
    // failure.
    bool checksPass();

    THostTableForm& list_;
    TCheckedFields fields_;
};

class THostTableForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit THostTableForm(const FeatureContext& context);

    QPushButton* EditButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;

    THostTableEditForm* dialog() const { return dialog_; }

    // Variables of the host table.
    enum Var { IpAddress, Tos, Metric, AreaId, Status };

    static constexpr int kDesignedWidth = 520;
    static constexpr int kDesignedHeight = 400;

public slots:
    void EditButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();

private:
    void openDialog(THostTableEditForm::Mode mode);

    THostTableEditForm* dialog_ = nullptr;
};
