// The binding most windows use: variables of its request tied to edits (one
// or several per variable), labels, check boxes (one per variable or one per
// bit of a bit map), combo boxes and radio groups through option lists, and a
// list view showing the rows of a table. A binding may cover a whole value or
// a part of it: bytes at an offset read with a syntax of their own, or bits.
#pragma once

#include "gui/binding/NvControlEvents.h"
#include "gui/binding/NvEditConstraint.h"
#include "gui/binding/NvSNMPRequest2Controls.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTreeWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class NvOptionList;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class NvSNMPRequest2Edits : public NvSNMPRequest2Controls {
public:
    explicit NvSNMPRequest2Edits(QWidget* owner);
    ~NvSNMPRequest2Edits() override;

    // The whole value in edits: every "%" of format followed by a conversion
    // letter takes the next edit. Raises -2 for a bad format, -522 for too
    // few edits.
    void bindEdits(int variable, std::string_view format, const std::vector<QLineEdit*>& edits);
    template <typename... More>
    void bindEdits(int variable, std::string_view format, QLineEdit* edit, More*... more) {
        bindEdits(variable, format, std::vector<QLineEdit*>{edit, more...});
    }
    // The same for the bytes at byteOffset, read as syntax.
    void bindPartialEdits(int variable, int byteOffset, std::uint32_t syntax,
                          const NvOptionList* optionList, std::string_view format,
                          const std::vector<QLineEdit*>& edits);
    template <typename... More>
    void bindPartialEdits(int variable, int byteOffset, std::uint32_t syntax,
                          const NvOptionList* optionList, std::string_view format, QLineEdit* edit,
                          More*... more) {
        bindPartialEdits(variable, byteOffset, syntax, optionList, format,
                         std::vector<QLineEdit*>{edit, more...});
    }

    // A drop-down list (no typing) over the variable's option list.
    void bindComboBox(int variable, QComboBox* combo);
    void bindPartialComboBox(int variable, int byteOffset, std::uint32_t syntax,
                             const NvOptionList* optionList, QComboBox* combo);
    void bindControl(int variable, QWidget* control);
    void bindStaticText(int variable, QLabel* text);
    void bindCheckBox(int variable, QCheckBox* box);
    void bindRadioGroup(int variable, QGroupBox* group);

    // One check box per bit: bitList holds a bit index per box ("0,1,2").
    void bindCheckBoxList(int variable, std::string_view bitList,
                          const std::vector<QCheckBox*>& boxes);
    template <typename... More>
    void bindCheckBoxes(int variable, std::string_view bitList, QCheckBox* box, More*... more) {
        bindCheckBoxList(variable, bitList, std::vector<QCheckBox*>{box, more...});
    }

    // The general single binding behind the ones above. A combo box or radio
    // group needs an option list (-520) and is filled from it; a combo box on
    // a prefix list needs secondControl for the rest of the value (-522).
    void bindControls(int variable, int byteOffset, std::uint32_t syntax,
                      const NvOptionList* optionList, QWidget* control,
                      QWidget* secondControl = nullptr);

    // Removes every binding of the variable; its controls get their own
    // handlers back.
    void unbind(int variable);

    // The table view of a table list: read-only, whole rows selected, grid
    // lines, hidden columns first.
    void attachListView(QTreeWidget* view, bool lockUntilSelected = true);
    QTreeWidget* listView() const { return listView_; }
    // True while the table behind `view` is being read: not all of its rows
    // are there yet.
    static bool isReading(const QTreeWidget& view);
    // The list view column showing `variable`, or -1.
    int columnOf(int variable) const;
    // The selected row's cells into the variables (nothing without a selection).
    void copySelectedRow();

    void enableControls(bool enabled);
    void setConstraintOwner(QWidget* window) { constraint_.setOwner(window); }
    NvEditConstraint& constraint() { return constraint_; }

    // Variable values into their controls and back; -1 for all variables.
    void valuesToControls(int variable);
    void controlsToValues(int variable);

    // Every variable takes the value of its controls (and of the selected
    // row); windows call it before a write they prepare themselves.
    void collectValues() override;

    bool lockUntilSelected = true;

protected:
    void beforeGet() override;
    void showRow() override;
    void afterGet() override;
    void getFinished() override;
    void getFailed() override;
    // Slot 8: the list view's selection changed.
    virtual void selectionChanged(QTreeWidgetItem* item, bool selected);

private:
    struct Binding {
        int variable = 0;
        int byteOffset = 0;
        std::uint32_t syntax = 0;
        const NvOptionList* optionList = nullptr;
        // Covers part of the value (bytes at an offset, bits, several edits):
        // a write merges it into the value read last. A binding of the whole
        // value replaces it.
        bool partial = false;
        std::vector<int> bitIndexes;
        std::vector<QPointer<QWidget>> controls;
        std::vector<NvHandler> savedHandlers;
    };

    Binding& addBinding(int variable, int byteOffset, std::uint32_t syntax,
                        const NvOptionList* optionList);
    Binding& bindEditsAt(int variable, int byteOffset, std::uint32_t syntax,
                         const NvOptionList* optionList, std::string_view format,
                         const std::vector<QLineEdit*>& edits);
    void wrapHandler(Binding& binding, QWidget* control);
    const NvOptionList* effectiveList(const Binding& binding) const;
    NvSNMPVar& variableAt(int index);
    void valueToControls(const Binding& binding);
    // Reads a binding's controls into the raw value; false when there is
    // nothing to send (a list control with nothing selected, a whole value
    // that still shows a placeholder).
    bool controlsToRaw(const Binding& binding, std::string& raw);
    static void showUnread(QCheckBox* box);
    // A label's caption or an edit's text, shown whole.
    void setControlText(QWidget* control, const std::string& text);
    void buildColumns();
    // Shown columns as wide as the rows in sight need (never narrower than
    // their captions, never wider than about 40 characters).
    void widenColumnsToContent();
    void showPendingRows();

    std::vector<std::unique_ptr<Binding>> bindings_;
    NvEditConstraint constraint_;
    QPointer<QTreeWidget> listView_;
    NvHandler previousOnSelectItem_;
    std::vector<int> columns_;            // variable index of each column
    QList<QTreeWidgetItem*> pendingRows_; // read, not yet in the view
    QElapsedTimer sincePaint_;
};
