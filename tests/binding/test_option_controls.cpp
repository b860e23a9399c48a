// Option lists on real combo boxes and radio groups: filling in list order,
// selecting by text first and value second, and nothing selected otherwise.
#include "RecordingPlatform.h"
#include "core/NvOptionList.h"
#include "gui/binding/NvControlEvents.h"
#include "gui/binding/NvOptionControls.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>

namespace {

// Option tables end with a {0, nullptr} entry; kEmpty holds only that entry.
constexpr NvOptionEntry kEnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
constexpr NvOptionEntry kEmpty[] = {{0, nullptr}};
const NvOptionList gEnabledDisabled(kEnabledDisabled);

} // namespace

TEST(OptionControls, ComboBoxFilledAndSelected) {
    QComboBox combo;
    // A stale item shows that fillComboBox clears the box before filling it.
    combo.addItem("stale");
    fillComboBox(gEnabledDisabled, &combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "enabled");
    EXPECT_EQ(combo.itemText(1), "disabled");
    struct Case {
        const char* text;
        int index;
    } cases[] = {{"2", 1}, {"DISABLED", 1}, {"enabled", 0}, {"1", 0}, {"7", -1}, {"(NULL)", -1}};
    for (const Case& c : cases) {
        // Index 0 is set before each select, so a -1 result shows the selection was cleared, not
        // just left alone.
        combo.setCurrentIndex(0);
        selectInComboBox(gEnabledDisabled, &combo, c.text);
        EXPECT_EQ(combo.currentIndex(), c.index) << c.text;
    }
    // An empty list leaves the box empty.
    fillComboBox(NvOptionList(kEmpty), &combo);
    EXPECT_EQ(combo.count(), 0);
}

TEST(OptionControls, RadioGroupFilledSelectedAndCleared) {
    QGroupBox group;
    int clicks = 0;
    setControlHandler(&group, NvControlEvent::Click, [&](QWidget*) { ++clicks; });
    fillRadioGroup(gEnabledDisabled, &group);
    // Filling twice must still give two buttons, not four.
    fillRadioGroup(gEnabledDisabled, &group); // refilling replaces the items
    ASSERT_EQ(radioGroupCount(&group), 2);
    EXPECT_EQ(radioGroupText(&group, 1), "disabled");
    // A freshly filled group has no button selected.
    EXPECT_EQ(radioGroupIndex(&group), -1);

    selectInRadioGroup(gEnabledDisabled, &group, "2");
    EXPECT_EQ(radioGroupIndex(&group), 1);
    selectInRadioGroup(gEnabledDisabled, &group, "Enabled");
    EXPECT_EQ(radioGroupIndex(&group), 0);
    // Two selections, two clicks: selecting by text or value fires the group's Click handler.
    EXPECT_EQ(clicks, 2);
    selectInRadioGroup(gEnabledDisabled, &group, "none");
    EXPECT_EQ(radioGroupIndex(&group), -1);
}
