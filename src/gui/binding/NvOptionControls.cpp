/*
 * Fills combo boxes and radio groups from an option list so that item i stands for entry i of the
 * list. Selecting a value goes through the list's selectionIndex. A radio group is read and set
 * through the QButtonGroup that radioButtonGroup returns for the group box, where each button's id
 * is its entry index.
 */
#include "gui/binding/NvOptionControls.h"

#include "core/NvOptionList.h"
#include "gui/binding/NvControlEvents.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void fillComboBox(const NvOptionList& list, QComboBox* combo) {
    combo->clear();
    for (int i = 0; i < list.count(); ++i)
        combo->addItem(qtext(list.item(i).text));
    // Qt selects the first item added; nothing is chosen until a value is read.
    combo->setCurrentIndex(-1);
}

// Old buttons are taken out of the button group and deleted before the new ones are made, so ids
// start at 0 again and match the list's indexes. An existing layout is reused; otherwise a
// vertical one is made for the group.
void fillRadioGroup(const NvOptionList& list, QGroupBox* group) {
    QButtonGroup* buttons = radioButtonGroup(group);
    for (QAbstractButton* button : buttons->buttons()) {
        buttons->removeButton(button);
        delete button;
    }
    auto* layout = group->layout();
    if (!layout)
        layout = new QVBoxLayout(group);
    for (int i = 0; i < list.count(); ++i) {
        auto* button = new QRadioButton(qtext(list.item(i).text), group);
        layout->addWidget(button);
        buttons->addButton(button, i);
    }
}

// When nothing matches, setCurrentIndex receives selectionIndex's no-match index, and the combo
// box is left with no item chosen, as the header promises.
void selectInComboBox(const NvOptionList& list, QComboBox* combo, std::string_view text) {
    combo->setCurrentIndex(list.selectionIndex(text));
}

void selectInRadioGroup(const NvOptionList& list, QGroupBox* group, std::string_view text) {
    setRadioGroupIndex(group, list.selectionIndex(text));
}

int radioGroupCount(QGroupBox* group) {
    return static_cast<int>(radioButtonGroup(group)->buttons().size());
}

int radioGroupIndex(QGroupBox* group) {
    return radioButtonGroup(group)->checkedId();
}

// Ids are the indexes fillRadioGroup gave, so button(index) finds nothing for -1 or for an index
// past the last item, and the branch below clears the group instead.
void setRadioGroupIndex(QGroupBox* group, int index) {
    QButtonGroup* buttons = radioButtonGroup(group);
    if (QAbstractButton* button = buttons->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last button by itself.
    if (QAbstractButton* checked = buttons->checkedButton()) {
        buttons->setExclusive(false);
        checked->setChecked(false);
        buttons->setExclusive(true);
    }
}

std::string radioGroupText(QGroupBox* group, int index) {
    QAbstractButton* button = radioButtonGroup(group)->button(index);
    return button ? button->text().toStdString() : std::string();
}
