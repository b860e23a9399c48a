// The method-list windows, login and enable: twins over two tables that
// differ in their table, labels, messages and terminal method. The list sits
// above an editor of the selected list (name, four methods with their server
// groups, the row status); Add, Edit and Delete write the list as the editor
// holds it.
#pragma once

#include "gui/features/common/ListFeatureForm.h"

#include <array>
#include <optional>

class QComboBox;
class QLineEdit;

class TMethodListForm : public TListFeatureForm {
    Q_OBJECT
public:
    // What tells the twins apart.
    struct Design {
        const char* objectName;
        const NvSNMPVarDesc* table;
        const char* nameEdit;
        std::array<const char*, 4> typeCombos;
        std::array<const char*, 4> groupEdits;
        const char* nameLabel;
        const char* nameMissing;   // the name is empty
        const char* nameDuplicate; // the name is listed already
    };

    // Variables of both tables.
    enum Var { Name = 0, Method1Type = 1, Method1Group = 2, RowStatus = 9 };
    static constexpr int typeVariable(int method) { return 1 + 2 * method; }
    static constexpr int groupVariable(int method) { return 2 + 2 * method; }

    // Item indexes of the type combo boxes and the row-status combo box.
    static constexpr int kServerGroupItem = 4;
    static constexpr int kCreateAndGoItem = 3;
    static constexpr int kDestroyItem = 5;
    // The list the device uses when no other is named; it cannot be removed.
    static const QString kDefaultList;

    QLineEdit* nameEdit;
    std::array<QComboBox*, 4> typeCombos;
    std::array<QLineEdit*, 4> groupEdits;
    QComboBox* RowComboBox;
    QPushButton* EditButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;

    static constexpr int kDesignedWidth = 560;
    static constexpr int kDesignedHeight = 440;

public slots:
    void GetButtonClick() override;
    void EditButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();

protected:
    TMethodListForm(const FeatureContext& context, const Design& design);

private:
    // The method check: which methods count; empty when the operator chose
    // to edit again.
    std::optional<std::array<bool, 4>> methodCheck();
    // Writes the list from the editor, leaving out what must not be sent.
    void writeList(const std::array<bool, 4>& counts);
    void deleteList();
    bool refuseDefaultRemoval();
    // After a write or a read: no selection, the editor ready for a new list.
    void resetEditor();
    void selectionChanged();
    // Server-group edits usable only for a server-group method.
    void applyTypeRules();
    void typeChosen(int method);
    void noteShownTypes();

    const Design& design_;
    // The type each method showed before the operator chose one.
    std::array<int, 4> typesShown_{-1, -1, -1, -1};
};
