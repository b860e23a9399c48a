// "Traffic Segmentation Table": for every port (a stack-wide number shown
// as unit and port) the ports it may forward to, ticked on a stack port
// selector.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/PortListEditor.h"

class QComboBox;
class TStackingPortUitForm;

class TTrafficSegmentationForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TTrafficSegmentationForm(const FeatureContext& context);
    ~TTrafficSegmentationForm() override;

    QLabel* ST_Port;
    QComboBox* Combo_Unit;
    QComboBox* Combo_Port;
    TStackingPortUitForm* ForwardSelector = nullptr;
    QLabel* StatusPanel; // the first status panel
    QPushButton* SetButton;
    QPushButton* StopButton;

    enum Var { TrafficPort, ForwardPorts };

    static constexpr int kDesignedWidth = 600;
    static constexpr int kDesignedHeight = 560;

public slots:
    void GetButtonClick() override;
    void SetButtonClick();
    void StopButtonClick();

private:
    void selectionChanged();
    void clearFields();

    TPortListEditor ports_;
};
