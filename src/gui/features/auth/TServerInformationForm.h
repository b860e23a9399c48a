// "Server Information": the authentication servers (TACACS, XTACACS,
// TACACS+ and RADIUS hosts) in a list with an editor under it. A server is
// known by its address and protocol, so both are fixed once it is listed;
// its key is never shown and written only when the operator typed one.
#pragma once

#include "gui/features/common/ListFeatureForm.h"

class QComboBox;
class QLineEdit;

class TServerInformationForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TServerInformationForm(const FeatureContext& context);

    QLineEdit* IPEdit;
    QComboBox* ProtocolComboBox;
    QLineEdit* PortEdit;
    QLineEdit* KeyEdit;
    QLineEdit* TimeoutEdit;
    QLineEdit* RetryCEdit;
    QComboBox* RowComboBox;
    QPushButton* AddButton;
    QPushButton* EditButton;
    QPushButton* DeleteButton;

    enum Var { Address, Protocol, Port, Key, Timeout, Retry, RowStatus };

    static constexpr int kDesignedWidth = 560;
    static constexpr int kDesignedHeight = 420;

public slots:
    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();

private:
    bool keysGiven();
    std::vector<int> emptyFields() const;
    void resetButtons();
    void selectionChanged();
};
