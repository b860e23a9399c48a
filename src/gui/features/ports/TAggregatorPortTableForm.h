// "Aggregator Port Table": the 802.3ad (LACP) settings of every port; the
// admin keys, the partner's admin system ID and the two admin state octets
// are edited, the state octets as eight boxes each on tabs.
#pragma once

#include "gui/features/common/ListFeatureForm.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QTabWidget;

class TAggregatorPortTableForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TAggregatorPortTableForm(const FeatureContext& context);
    ~TAggregatorPortTableForm() override;

    QLineEdit* edtActorAdminKey;
    QLineEdit* edtPartnerAdminKey;
    QLineEdit* edtPartnerAdminSystemID;
    QTabWidget* PageControl1;
    // The state octets' boxes, per tab: actor admin, actor oper, partner
    // admin, partner oper.
    std::array<std::array<QCheckBox*, 8>, 4> StateBoxes{};
    QPushButton* EditButton;

    enum Var {
        PortIndex,
        ActorSystemPriority,
        ActorSystemID,
        ActorAdminKey,
        ActorOperKey,
        PartnerAdminSystemPriority,
        PartnerOperSystemPriority,
        PartnerAdminSystemID,
        PartnerOperSystemID,
        PartnerAdminKey,
        PartnerOperKey,
        SelectedAggID,
        AttachedAggID,
        ActorPort,
        ActorPortPriority,
        PartnerAdminPort,
        PartnerOperPort,
        PartnerAdminPortPriority,
        PartnerOperPortPriority,
        ActorAdminState,
        ActorOperState,
        PartnerAdminState,
        PartnerOperState,
        AggregateOrIndividual,
    };

    static constexpr int kDesignedWidth = 640;
    static constexpr int kDesignedHeight = 560;

public slots:
    void GetButtonClick() override;
    void EditButtonClick();

private:
    void readDone();
    void selectionChanged();
    void clearFields();
    void enableFields(bool enabled);
};
