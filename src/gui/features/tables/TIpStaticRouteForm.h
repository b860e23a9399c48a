// "IP Static Route": the device's static IPv4 routes in a list, added through
// a dialog (a route, or the default route 0.0.0.0/0.0.0.0 while none is
// listed) and deleted by writing their status "invalid".
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/RowDialog.h"

class QComboBox;
class QLineEdit;
class TIpStaticRouteForm;

class TIpStaticRouteEditForm : public TRowDialog {
    Q_OBJECT
public:
    enum class Mode { Edit, Add, AddDefaultRoute };

    explicit TIpStaticRouteEditForm(TIpStaticRouteForm& list);

    QLineEdit* DesEdit;
    QLineEdit* MaskEdit;
    QComboBox* BakeupComboBox;
    QLineEdit* NextHopEdit;
    QLineEdit* MetricEdit;
    QComboBox* StatusComboBox;

    Mode mode = Mode::Add;

public slots:
    void FormActivate() override;
    void SetButtonClick() override;

private:
    // The checks in their order; false after showing the first failure.
    bool checksPass();
    // False when the route is listed and the operator would not replace it.
    bool replaceAgreed();

    TIpStaticRouteForm& list_;
};

class TIpStaticRouteForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TIpStaticRouteForm(const FeatureContext& context);

    QPushButton* AddButton;
    QPushButton* btnDefaultRoute;
    QPushButton* EditButton;
    QPushButton* DeleteButton;

    TIpStaticRouteEditForm* dialog() const { return dialog_; }

    // Variables of the route table.
    enum Var { Destination, Mask, BackupState, NextHop, Metric, Status };

    static constexpr int kDesignedWidth = 560;
    static constexpr int kDesignedHeight = 420;

public slots:
    void AddButtonClick();
    void btnDefaultRouteClick();
    void DeleteButtonClick();

private:
    void openDialog(TIpStaticRouteEditForm::Mode mode);
    void readDone(bool failed);

    TIpStaticRouteEditForm* dialog_ = nullptr;
};
