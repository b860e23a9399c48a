// "Route Redistribution Table": which routes one protocol hands on to RIP or
// OSPF, with which route type and metric, edited in the fields under the
// list. The types a pair of protocols allows, and the metric's range, follow
// the two protocol boxes.
#pragma once

#include "gui/features/common/ListFeatureForm.h"

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

class TRouteRedistributForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TRouteRedistributForm(const FeatureContext& context);

    QComboBox* ComboBox1; // source protocol
    QComboBox* ComboBox2; // destination protocol
    QGroupBox* TypeGroupBox;
    // "other", "all", "type-1", "type-2", "internal", "external", "inter+E1",
    // "inter+E2", "extType1", "extType2": button n is the n-th type value.
    std::array<QRadioButton*, 10> RadioButtons;
    QComboBox* TypeComboBox; // hidden: the type value the buttons show
    QLineEdit* MetricEdit;
    QLabel* MetricRangeLabel;
    QComboBox* StatusComboBox;
    QPushButton* AddButton;
    QPushButton* SetButton;
    QPushButton* DeleteButton;

    // Variables of the redistribution table.
    enum Var { SourceProtocol, DestinationProtocol, Type, Metric, RowStatus };

    static constexpr int kDesignedWidth = 600;
    static constexpr int kDesignedHeight = 500;

public slots:
    void AddButtonClick();
    void SetButtonClick();
    void DeleteButtonClick();

private:
    // The range label and the usable type buttons for the two protocols.
    void applyTypeRules();
    // The metric against the destination protocol's bounds; false after
    // showing the failure.
    bool metricInBounds();
    // The fields' row, without the variables of empty fields.
    bool writeRow(bool adding);

    QButtonGroup* typeButtons_ = nullptr;
};
