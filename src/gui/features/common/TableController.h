// The list half of every table window: the binding's list view, the row
// count, the buttons that need a selected row, the refusals every member
// shares, finding a row by its cells, and the writes: a row from the bound
// controls with some variables left out, or only a row's keys and its status
// (rows removed by RowStatus "destroy", by "invalid", or by a type value).
// Writes are synchronous, so a window knows at once whether to close its
// dialog; access words are restored on every path and, after a write the
// agent took, the table is read again.
#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <string>
#include <utility>
#include <vector>

class NvSNMPRequest2Edits;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QWidget;
class TFeatureForm;

class TTableController : public QObject {
    Q_OBJECT
public:
    // `rowCountText` (may be null) shows the number of listed rows.
    TTableController(TFeatureForm& window, NvSNMPRequest2Edits& binding,
                     QLabel* rowCountText = nullptr);

    // Enabled exactly while a row is selected (Edit, Delete ...).
    void setRowButtons(std::vector<QWidget*> buttons);

    // Reads the table again unless a read is running; a failure goes to the
    // window's status target.
    void refresh();

    bool busy() const;
    bool hasSelection() const;
    // The shared refusals, as message boxes; false when refused.
    bool requireSelection();
    bool requireIdle(const QString& message = QStringLiteral("Get data not complete"));
    void clearSelection();

    int rowCount() const;
    // The listed text of `variable` in row `row`; empty when not shown.
    QString cell(int row, int variable) const;
    // The first row whose cells hold the texts given by variable index, or -1.
    int findRow(const std::vector<std::pair<int, QString>>& cells) const;
    // Likewise, comparing by sameValue: for keys typed as numbers.
    int findRowByValue(const std::vector<std::pair<int, QString>>& cells) const;
    // Numbers by their value ("05" is 5), other texts as they are.
    static bool sameValue(const QString& a, const QString& b);

    // Writes the row of the bound controls (and the selected row) with the
    // variables in `excluded` left out. While the table is being read every
    // write is refused with requireIdle's message.
    bool write(const std::vector<int>& excluded, bool refreshAfter = true);
    // Writes the selected row's keys and `statusText` into `statusVariable`,
    // nothing else.
    bool writeStatus(int statusVariable, const std::string& statusText, bool refreshAfter = true);
    // Delete and its kin: the shared refusals, then writeStatus on the
    // selected row, then the selection cleared. False when refused or not
    // written.
    bool writeSelectedStatus(int statusVariable, const std::string& statusText);

    QTreeWidget* list() const;

    // A secret column (a server key): listed as a mask and never put into a
    // control; write() sends `edit`'s text only when the operator typed one
    // (an empty edit leaves the variable out). The key read stays inside the
    // controller, for comparisons only.
    void setSecret(int variable, QLineEdit* edit);
    // The secret of listed row `row` as read; empty without one.
    QString secretOf(int row) const;
    static const QString kSecretMask;

    // A key with no control (a receive port): a row written while none is
    // selected takes `value`, a selected row keeps its own. Without this the
    // key would hold whatever row the last read decoded.
    void setNewRowKey(int variable, std::string value);

private:
    template <class Same>
    int findRowWith(const std::vector<std::pair<int, QString>>& cells, Same same) const;
    void maskSecrets();
    void applyNewRowKeys();
    bool writeGuarded(const std::vector<int>& excluded, const std::vector<int>& kept,
                      int statusVariable, const std::string& statusText, bool refreshAfter);
    void showRowCount();
    void selectionChanged();

    TFeatureForm& window_;
    NvSNMPRequest2Edits& binding_;
    QLabel* rowCountText_;
    std::vector<QWidget*> rowButtons_;
    int secretVariable_ = -1;
    QLineEdit* secretEdit_ = nullptr;
    std::map<const void*, QString> secrets_; // by list item
    std::vector<std::pair<int, std::string>> newRowKeys_;
};
