// "RADIUS Server": the RADIUS servers of port authentication in a list, added
// and changed in a dialog, deleted by RowStatus "destroy". A server's key is
// never shown: the list masks it, the dialog's key edit starts empty, and a
// key is written only when the operator typed one.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/RowDialog.h"

class QComboBox;
class QLineEdit;
class TRadiusServerForm;

// The address check of the dialog: 1 to 3 digits a part, each 1 to 255 or a
// lone "0", exactly three dots, the whole text read (a 16th character left
// unread let "192.168.100.1001" through).
enum class RadiusAddress { Valid, Invalid, PartTooLong };
RadiusAddress checkRadiusAddress(const QString& text);
// The first reserved-address message the text meets, or empty.
QString radiusReservedAddress(const QString& text);

class TRadiusServerEditForm : public TRowDialog {
    Q_OBJECT
public:
    enum class Mode { Edit, Add };

    explicit TRadiusServerEditForm(TRadiusServerForm& list);

    QComboBox* IndexComboBox;
    QLineEdit* IpEdit;
    QLineEdit* KeyEdit;
    QLineEdit* PortIndexEdit;
    QLineEdit* AccountPortEdit;
    QComboBox* StatusComboBox;

    Mode mode = Mode::Add;

public slots:
    void FormActivate() override;
    void SetButtonClick() override;

private:
    bool addressPasses(bool reservedFirst);
    bool duplicatePasses();
    void add();
    void edit();

    TRadiusServerForm& list_;
};

class TRadiusServerForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TRadiusServerForm(const FeatureContext& context);

    QPushButton* AddButton;
    QPushButton* EditButton;
    QPushButton* DeleteButton;

    TRadiusServerEditForm* dialog() const { return dialog_; }

    enum Var { Index, Address, Key, AuthPort, AcctPort, Status };

    static constexpr int kDesignedWidth = 560;
    static constexpr int kDesignedHeight = 380;

public slots:
    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();

private:
    TRadiusServerEditForm* dialog_ = nullptr;
};
