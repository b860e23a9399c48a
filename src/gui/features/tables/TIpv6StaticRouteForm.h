// "Ipv6 Static Route": the device's static IPv6 routes, read synchronously,
// added through a dialog (a route, or a default route through a next hop)
// and deleted by writing their status "invalid". Addresses and masks are
// typed as 32 hexadecimal digits.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/RowDialog.h"

class QComboBox;
class QLineEdit;
class TIpv6StaticRouteForm;

class TIpv6StaticRouteEditForm : public TRowDialog {
    Q_OBJECT
public:
    enum class Mode { Add, AddDefault };

    explicit TIpv6StaticRouteEditForm(TIpv6StaticRouteForm& list);

    QLineEdit* DesEdit;
    QLineEdit* MaskEdit;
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

    TIpv6StaticRouteForm& list_;
};

class TIpv6StaticRouteForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TIpv6StaticRouteForm(const FeatureContext& context);

    QPushButton* AddButton;
    QPushButton* btnDefaultRoute;
    QPushButton* DeleteButton;

    TIpv6StaticRouteEditForm* dialog() const { return dialog_; }

    // Variables of the route table.
    enum Var { Destination, Mask, NextHop, Metric, Status };

    static constexpr int kDesignedWidth = 620;
    static constexpr int kDesignedHeight = 420;

public slots:
    void AddButtonClick();
    void btnDefaultRouteClick();
    void DeleteButtonClick();

private:
    void openDialog(TIpv6StaticRouteEditForm::Mode mode);

    TIpv6StaticRouteEditForm* dialog_ = nullptr;
};
