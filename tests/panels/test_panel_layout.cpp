// Panel components without an agent: button column, value rows, table size,
// configuration window building rules.
#include "PanelsFixture.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/panels/ConfigForm.h"
#include "gui/panels/GenericWindow.h"
#include "gui/panels/Panels.h"
#include "gui/panels/SNMPPanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using kxtest::RecordingPlatform;

// Wraps a descriptor table in a new binding whose request list uses the given list kind and key
// count. The table must end with an entry whose identifier is null. Tests that hand the binding to
// a form call release() and pass the raw pointer on.
std::unique_ptr<NvSNMPRequest2Edits> bindingOver(const NvSNMPVarDesc* table,
                                                 std::uint8_t kind = SVT_SV, int keyCount = 0,
                                                 QWidget* owner = nullptr) {
    auto b = std::make_unique<NvSNMPRequest2Edits>(owner);
    b->request.varList.assign(NvSNMPVarList(table, kind, keyCount));
    return b;
}

// Lists the object names of the items that are not hidden, in the order of p.items. Because the
// comparison is done on the whole list, the tests check both which buttons show and the order they
// stack in.
QStringList visibleButtons(const TCtrlBtnPanel& p) {
    QStringList names;
    for (QWidget* w : p.items)
        if (!w->isHidden())
            names << w->objectName();
    return names;
}

// One row for each row kind: read-only plain, writable plain, writable with an option list, and
// read-only with an option list. The all-null entry ends the table.
constexpr NvSNMPVarDesc kMixed[] = {
    {"1.3.6.1.4.1.99321.1.1", "Read Only", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.1.2", "Writable Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.1.3", "State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {"1.3.6.1.4.1.99321.1.4", "Shown State", SYNTAX_INTEGER, ACCESS_READONLY, &optDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};

// Panels report warnings through the platform, and platform_.messages records them so a test can
// read them back.
class PanelLayout : public ::testing::Test {
protected:
    RecordingPlatform platform_;
};

// The column puts every item at x 10 with width 96. Each visible item starts 5 below the bottom of
// the previous visible one. A hidden item gets no advance, so it shares its y with the next item.
TEST_F(PanelLayout, ButtonColumnStacksVisibleItemsAndClosesGaps) {
    QWidget host;
    TCtrlBtnPanel p(&host);
    EXPECT_TRUE(p.addButton->isHidden());
    EXPECT_TRUE(p.deleteButton->isHidden());
    // 2 * 10 margin + 96 item width = 116.
    EXPECT_EQ(p.width(), 2 * 10 + 96);
    int top = 10;
    for (QWidget* w : p.items) {
        EXPECT_EQ(w->x(), 10) << w->objectName().toStdString();
        EXPECT_EQ(w->width(), 96);
        EXPECT_EQ(w->y(), top) << w->objectName().toStdString();
        // Only visible items move top down; Add and Delete start hidden, so they add no gap.
        if (!w->isHidden())
            top = w->y() + w->height() + 5;
    }
    // Hiding an item moves the ones below it up at the next arrange.
    const int editTop = p.editButton->y();
    p.refreshButton->hide();
    p.arrange();
    // After arrange, Refresh keeps its slot and Edit takes that same y, closing the gap.
    EXPECT_EQ(p.editButton->y(), p.refreshButton->y());
    EXPECT_LT(p.editButton->y(), editTop);
    // Hiding a button leaves its caption as it was.
    EXPECT_EQ(p.refreshButton->text(), "Refresh");
}

// The constructor reads glyph files from the working folder. The folder is changed only around the
// construction and restored right after, so later tests see the old folder. Get.bmp is a valid
// image, Close.bmp holds text, and Edit has no file.
TEST_F(PanelLayout, GlyphFileReplacesCaptionAndBadFileLeavesIt) {
    const QString saved = QDir::currentPath();
    kxtest::TempDir dir("kx-glyphs");
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString((dir.path() / "Get.bmp").string()), "BMP"));
    std::ofstream((dir.path() / "Close.bmp").string()) << "not a picture";
    QDir::setCurrent(QString::fromStdString(dir.path().string()));
    QWidget host;
    TCtrlBtnPanel p(&host);
    QDir::setCurrent(saved);
    // A readable glyph replaces Refresh's caption with an icon.
    EXPECT_TRUE(p.refreshButton->text().isEmpty());
    EXPECT_FALSE(p.refreshButton->icon().isNull());
    EXPECT_EQ(p.closeButton->text(), "Close"); // unreadable
    EXPECT_EQ(p.editButton->text(), "Edit");   // missing
}

TEST_F(PanelLayout, RowKindsFollowWritesAndOptionLists) {
    auto b = bindingOver(kMixed);
    QWidget host;
    TEditsPanel e(&host, b.get());
    // All four described rows become panel rows; the null entry is not counted.
    ASSERT_EQ(e.rowCount(), 4);
    EXPECT_EQ(e.rows[0].kind, TEditsPanel::ReadOnlyEdit);
    EXPECT_EQ(e.rows[1].kind, TEditsPanel::WritableEdit);
    EXPECT_EQ(e.rows[2].kind, TEditsPanel::WritableCombo);
    // A read-only row with an option list still shows as an edit, not as a combo box.
    EXPECT_EQ(e.rows[3].kind, TEditsPanel::ReadOnlyOptions);
    EXPECT_TRUE(e.edit(0)->isReadOnly());
    EXPECT_FALSE(e.edit(1)->isReadOnly());
    EXPECT_TRUE(e.edit(3)->isReadOnly());
    // The combo box holds the two entries of optDisabledEnabled.
    EXPECT_EQ(e.combo(2)->count(), 2);
    // Read-only rows lose their check box.
    EXPECT_FALSE(e.rows[0].checkBox->isEnabled());
    // Only writable rows keep a usable check box; row 3 is read-only as well as row 0.
    EXPECT_TRUE(e.rows[1].checkBox->isEnabled());
    EXPECT_EQ(e.rows[0].label->text(), "Read Only");
}

TEST_F(PanelLayout, TwentyRowsColumnNumbers) {
    // The descriptors store only c_str pointers, so the strings must outlive the binding; static
    // storage keeps them alive.
    static std::vector<std::string> oids, labels;
    std::vector<NvSNMPVarDesc> table;
    for (int i = 0; i < 20; ++i) {
        oids.push_back("1.3.6.1.4.1.99321.2." + std::to_string(i + 1));
        labels.push_back("Value " + std::to_string(i + 1));
    }
    for (int i = 0; i < 20; ++i)
        table.push_back({oids[i].c_str(), labels[i].c_str(), SYNTAX_INTEGER, ACCESS_READWRITE});
    table.push_back({nullptr, nullptr, 0, 0});
    auto b = bindingOver(table.data());
    QWidget host;
    TEditsPanel e(&host, b.get());
    for (auto& r : e.rows)
        r.control->resize(r.control->width(), 21);
    e.layoutColumn();
    // The first row starts 20 from the top, and each row advances 21 + 5 = 26.
    EXPECT_EQ(e.rows[0].control->y(), 20);
    EXPECT_EQ(e.rows[19].control->y(), 20 + 19 * 26);
    // The last row ends at 20 + 19 * 26 + 21 = 535, so 575 leaves 40 below it.
    EXPECT_EQ(e.scrollBox->widget()->height(), 575);
    int widest = 0;
    for (auto& r : e.rows)
        widest = std::max(widest, r.label->width());
    EXPECT_EQ(e.rows[0].checkBox->x(), 20);
    EXPECT_EQ(e.rows[0].label->x(), 45);
    // The check box sits at 20 and the label at 45. The control starts 5 past the widest label, so
    // all controls line up in one column.
    EXPECT_EQ(e.rows[0].control->x(), 45 + widest + 5);
    // The content width is the control column plus the default edit width of 121 plus 40 on the
    // right.
    EXPECT_EQ(e.scrollBox->widget()->width(), 45 + widest + 5 + 121 + 40);

    // A hidden row takes no room; the rows below move up.
    e.hideRow(1);
    // Hiding a row also sets the ACCESS_HIDDEN flag on that item of the request list.
    EXPECT_TRUE(b->request.varList.item(1).access & ACCESS_HIDDEN);
    EXPECT_EQ(e.rows[2].control->y(), 20 + 26);
    // Row 1's 26 is taken out, so row 2 moves to 46 and the content height drops to 549.
    EXPECT_EQ(e.scrollBox->widget()->height(), 575 - 26);
    e.unhideRow(1);
    EXPECT_FALSE(b->request.varList.item(1).access & ACCESS_HIDDEN);
    // Unhiding clears the flag and puts row 2 back at 20 + 52 = 72.
    EXPECT_EQ(e.rows[2].control->y(), 20 + 2 * 26);

    e.setEditWidth(200);
    // The new width applies to every row's control, not only to the row that was set.
    EXPECT_EQ(e.rows[5].control->width(), 200);
}

TEST_F(PanelLayout, RowValuesAndClearing) {
    auto b = bindingOver(kMixed);
    QWidget host;
    TEditsPanel e(&host, b.get());
    e.setRowValue(1, "abc");
    e.setRowValue(2, "enabled");
    EXPECT_EQ(e.edit(1)->text(), "abc");
    EXPECT_EQ(e.combo(2)->currentText(), "enabled");
    // Setting a row's value also writes the same text into the request list item.
    EXPECT_EQ(b->request.varList.item(2).value, "enabled");
    e.clearValues();
    EXPECT_TRUE(e.edit(1)->text().isEmpty());
    // Clearing empties the edits, leaves combo boxes with no selection (-1) and empties the list
    // values too.
    EXPECT_EQ(e.combo(2)->currentIndex(), -1);
    EXPECT_EQ(b->request.varList.item(1).value, "");
}

TEST_F(PanelLayout, DisablingARowBeyondTheRowsOnlyWarns) {
    auto b = bindingOver(kMixed);
    QWidget host;
    TEditsPanel e(&host, b.get());
    // Index 4 is one past the last of the four rows. The panel shows a warning through the
    // platform instead of throwing.
    e.disableRow(4);
    ASSERT_EQ(platform_.messages.size(), 1);
    // The limit in the text is the row count, 4.
    EXPECT_EQ(platform_.messages[0], "aIdx is overtop!\n you may define < 4");
}

// Buttons follow the number of writable rows. With none, only Refresh and Close show. With one,
// Set Checked is relabelled "Set" and there are no check boxes. With two or more, check boxes
// appear with Check All and Clear Checks.
TEST_F(PanelLayout, EditorButtonsByWritableRows) {
    constexpr NvSNMPVarDesc readOnly[] = {
        {"1.3.6.1.4.1.99321.3.1", "A", SYNTAX_INTEGER, ACCESS_READONLY},
        {"1.3.6.1.4.1.99321.3.2", "B", SYNTAX_INTEGER, ACCESS_READONLY},
        {nullptr, nullptr, 0, 0}};
    constexpr NvSNMPVarDesc oneWritable[] = {
        {"1.3.6.1.4.1.99321.3.1", "A", SYNTAX_INTEGER, ACCESS_READONLY},
        {"1.3.6.1.4.1.99321.3.2", "B", SYNTAX_INTEGER, ACCESS_READWRITE},
        {nullptr, nullptr, 0, 0}};
    const struct {
        const NvSNMPVarDesc* table;
        QStringList buttons;
        QString setCaption;
        bool checkBoxesShown;
    } cases[] = {
        {readOnly, {"refreshButton", "closeButton"}, "Set Checked", false},
        {oneWritable, {"refreshButton", "setCheckedButton", "closeButton"}, "Set", false},
        {kMixed,
         {"refreshButton", "setCheckedButton", "checkAllButton", "clearChecksButton",
          "closeButton"},
         "Set Checked",
         true},
    };
    for (const auto& c : cases) {
        auto b = bindingOver(c.table);
        QWidget host;
        TSNMPEditorPanel panel(&host, b.get());
        // kMixed has two writable rows (1 and 2), which puts it in the check-box case.
        EXPECT_EQ(visibleButtons(*panel.buttons), c.buttons);
        EXPECT_EQ(panel.buttons->setCheckedButton->text(), c.setCaption);
        bool shown = false;
        // Any single visible check box counts as shown.
        for (auto& r : panel.editor->rows)
            shown = shown || !r.checkBox->isHidden();
        EXPECT_EQ(shown, c.checkBoxesShown) << c.buttons.join(",").toStdString();
    }
    // Check All / Clear Checks drive the "Set Checked" button.
    auto b = bindingOver(kMixed);
    QWidget host;
    TSNMPEditorPanel panel(&host, b.get());
    // Set Checked starts disabled because no box is checked yet.
    EXPECT_FALSE(panel.buttons->setCheckedButton->isEnabled());
    panel.buttons->checkAllButton->click();
    EXPECT_TRUE(panel.editor->rows[1].checkBox->isChecked());
    EXPECT_TRUE(panel.editor->rows[2].checkBox->isChecked());
    // Check All ticks only writable rows; read-only row 0 stays unchecked.
    EXPECT_FALSE(panel.editor->rows[0].checkBox->isChecked());
    EXPECT_TRUE(panel.buttons->setCheckedButton->isEnabled());
    panel.buttons->clearChecksButton->click();
    EXPECT_FALSE(panel.buttons->setCheckedButton->isEnabled());
    panel.editor->rows[2].checkBox->click();
    // Ticking one box by hand is enough to enable Set Checked again.
    EXPECT_TRUE(panel.buttons->setCheckedButton->isEnabled());
}

TEST_F(PanelLayout, EditsPanelWithoutBindingCannotArrangeButtons) {
    QWidget host;
    TEditsPanel e(&host, nullptr);
    TCtrlBtnPanel buttons(&host);
    try {
        // Without a binding, arrangeButtons throws NvException. FAIL catches the case where
        // nothing is thrown.
        e.arrangeButtons(&buttons);
        FAIL() << "no error";
    } catch (const NvException& ex) {
        EXPECT_EQ(ex.message(), "TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!");
    }
}

// Column 0 is the key (key count 1 where it is used). Column 1 is a writable name, and column 2 is
// the row status, with optRowStatus as its option list.
constexpr NvSNMPVarDesc kRowTable[] = {
    {"1.3.6.1.4.1.99321.4.1.1", "Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.4.1.2", "Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.4.1.3", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

TEST_F(PanelLayout, TablePanelSizeAndButtons) {
    auto b = bindingOver(kRowTable, MVT_UMV, 1);
    QWidget host;
    TSNMPListViewPanel panel(&host, b.get());
    // 5 + 4 + 6 = 15 caption characters, so the width is 120 plus two frame widths.
    const int chars = QString("IndexNameStatus").size();
    EXPECT_EQ(panel.table->sizeHint().width(), 2 * panel.table->listView->frameWidth() + 8 * chars);
    EXPECT_EQ(panel.table->sizeHint().height(), 350);
    EXPECT_EQ(
        visibleButtons(*panel.buttons),
        QStringList({"countText", "countLabel", "refreshButton", "editButton", "closeButton"}));
    // Edit shows because Name and Status are writable outside the key, but it starts disabled.
    EXPECT_FALSE(panel.buttons->editButton->isEnabled());

    // Add and Delete appear with their row status texts; wrong texts are
    // errors of the building command.
    panel.SetAddStatus(2, "createAndGo");
    panel.SetDeleteStatus(2, "destroy");
    EXPECT_FALSE(panel.buttons->addButton->isHidden());
    EXPECT_FALSE(panel.buttons->deleteButton->isHidden());
    const struct {
        std::function<void()> call;
        std::string message;
    } errors[] = {
        {[&] { panel.SetAddStatus(2, "create"); },
         "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:create"},
        {[&] { panel.SetDeleteStatus(1, "destroy"); },
         "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:destroy"},
        {[&] { panel.setFieldFormat(2, "%s"); }, "Can not set Var format to a ComboBox!"},
    };
    // ADD_FAILURE, unlike FAIL, lets the loop go on to the next error case.
    for (const auto& e : errors) {
        try {
            e.call();
            ADD_FAILURE() << "no error for " << e.message;
        } catch (const NvException& ex) {
            EXPECT_EQ(ex.message(), e.message);
        }
    }

    // Long captions stop at 450.
    static std::vector<std::string> oids, labels;
    std::vector<NvSNMPVarDesc> wide;
    for (int i = 0; i < 12; ++i) {
        oids.push_back("1.3.6.1.4.1.99321.5.1." + std::to_string(i + 1));
        labels.push_back("A rather long column caption " + std::to_string(i));
        wide.push_back(
            {oids.back().c_str(), labels.back().c_str(), SYNTAX_INTEGER, ACCESS_READONLY});
    }
    wide.push_back({nullptr, nullptr, 0, 0});
    auto wb = bindingOver(wide.data(), MVT_FMV, 1);
    TSNMPListViewPanel widePanel(&host, wb.get());
    // 12 captions of 30 characters would ask for 2880 pixels, so the hint stops at 450.
    EXPECT_EQ(widePanel.table->sizeHint().width(), 450);
    // Nothing writable outside the key: no Edit button.
    EXPECT_TRUE(widePanel.buttons->editButton->isHidden());
}

TEST_F(PanelLayout, ListHintListsColumnsWithTabs) {
    auto b = bindingOver(kRowTable, MVT_UMV, 1);
    QWidget host;
    host.resize(600, 400);
    TSNMPListViewPanel panel(&host, b.get());
    // The host and panel are sized and shown so the item has a real rectangle to hover over.
    panel.resize(600, 400);
    host.show();
    QTreeWidget* view = panel.table->listView;
    auto* item = new QTreeWidgetItem(QStringList{"7", "seven", "active"});
    view->addTopLevelItem(item);
    // The count follows the view's rows; the item is added straight to the view.
    EXPECT_EQ(panel.buttons->countText->text(), "1");
    const QPoint at = view->visualItemRect(item).center();
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so the tool tip can be read on the next line.
    QCoreApplication::sendEvent(view->viewport(), &move);
    // Each line is caption, tab separators, two spaces and the column value. The separators differ
    // per caption and are fixed exactly here.
    EXPECT_EQ(view->toolTip(), "Index\t  7\nName\t\t  seven\nStatus  active\n");
    const QPoint below(5, view->viewport()->height() - 2);
    QMouseEvent away(QEvent::MouseMove, below, view->viewport()->mapToGlobal(below), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &away);
    // A move to an empty place near the bottom of the viewport clears the tip.
    EXPECT_TRUE(view->toolTip().isEmpty());
}

TEST_F(PanelLayout, ConfigFormBuildingRules) {
    const struct {
        std::function<void(TConfigForm&)> call;
        std::string message;
    } cases[] = {
        {[](TConfigForm& f) {
             // Once a form has a type, making a different kind of content throws.
             f.makeEditor(bindingOver(kMixed).release());
             f.makeTable(bindingOver(kRowTable, MVT_UMV, 1).release());
         },
         "Can not change Type of a Config Form!"},
        {[](TConfigForm& f) {
             f.makeTable(bindingOver(kRowTable, MVT_UMV, 1).release());
             // makePages after makeTable is also a change of type.
             f.makePages();
         },
         "Can not change Type of a Config Form!"},
        {[](TConfigForm& f) { f.addEditorPage("P", bindingOver(kMixed).release()); },
         "Can not add editor page to a none-page pannel!"},
        {[](TConfigForm& f) { f.addTablePage("P", bindingOver(kRowTable, MVT_UMV, 1).release()); },
         "Can not add listview page to a none-page pannel!"},
        {[](TConfigForm& f) {
             // 4 matches no form type, so refresh throws.
             f.formType = 4;
             f.refresh();
         },
         "Refresh a Form with unknown Form Type!"},
    };
    for (const auto& c : cases) {
        TConfigForm form;
        try {
            c.call(form);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const NvException& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        // Every case leaves the form in some type, including the invalid 4. formType is set back
        // to Empty before the form is destroyed.
        form.formType = TConfigForm::Empty;
    }
}

TEST_F(PanelLayout, WidePanelIsCutAndStaysOnScreen) {
    auto b = bindingOver(kMixed);
    TConfigForm form;
    TSNMPEditorPanel* panel = form.makeEditor(b.release());
    // An editor asking for more than 900 pixels is cut to a form 800 wide and at most 550 high.
    // The form is also placed inside the screen's available area.
    panel->setEditorWidth(900);
    EXPECT_GT(panel->editor->sizeHint().width(), 900);
    EXPECT_EQ(form.width(), 800);
    EXPECT_LE(form.height(), 550);
    const QRect screen = form.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(form.geometry()))
        << form.geometry().x() << "," << form.geometry().y();
}

// Size adjustments of generic commands, applied after the layout.
TEST_F(PanelLayout, CommandSizeAdjustments) {
    // Each list array ends with an empty spec.
    static const GenericListSpec editorLists[] = {{.table = kMixed, .kind = SVT_SV}, {}};
    static const GenericListSpec tableLists[] = {{.table = kRowTable,
                                                  .kind = MVT_UMV,
                                                  .keyCount = 1,
                                                  .rowStatus = 2,
                                                  .addText = "createAndGo",
                                                  .deleteText = "destroy"},
                                                 {}};
    // The field format list ends with the {-1, nullptr} entry; column 1 gets "%s{l16}".
    static const GenericFieldFormat nameFormat[] = {{1, "%s{l16}"}, {-1, nullptr}};
    static const GenericListSpec formattedLists[] = {
        {.table = kRowTable, .kind = MVT_UMV, .keyCount = 1, .formats = nameFormat}, {}};

    const GenericCommand editor{"Editor: ", GenericLayout::Editor, editorLists};
    auto plain = buildGenericWindow(editor);
    // The plain window's size is the base that AddHeight is measured from.
    const QSize editorSize = plain->size();

    const GenericCommand wider{
        "Editor: ",
        GenericLayout::Editor,
        editorLists,
        {{GenericSizeOp::AddValueColumn, 30, true}, {GenericSizeOp::AddHeight, 10, true}}};
    auto w = buildGenericWindow(wider);
    auto* editorPanel = static_cast<TSNMPEditorPanel*>(w->panels[0]);
    // AddValueColumn adds 30 to the default 121, giving 151, and the row edits take that width.
    EXPECT_EQ(editorPanel->editor->editWidth, 121 + 30);
    EXPECT_EQ(editorPanel->editor->edit(1)->width(), 151);
    // AddHeight adds to the height the layout produced.
    EXPECT_EQ(w->height(), editorSize.height() + 10);
    EXPECT_EQ(w->windowTitle(), "Editor: ");

    const GenericCommand table{"Table: ",
                               GenericLayout::Table,
                               tableLists,
                               {{GenericSizeOp::SetHeight, 450, true},
                                {GenericSizeOp::SetValueColumn, 180, false},
                                {GenericSizeOp::HideEditButton, 0, false}}};
    auto t = buildGenericWindow(table);
    auto* tablePanel = static_cast<TSNMPListViewPanel*>(t->panels[0]);
    // SetHeight sets the height outright, and SetValueColumn replaces the edit width.
    EXPECT_EQ(t->height(), 450);
    EXPECT_EQ(tablePanel->editor->editWidth, 180);
    EXPECT_TRUE(tablePanel->buttons->editButton->isHidden());
    EXPECT_FALSE(tablePanel->buttons->addButton->isHidden());
    // With Edit hidden, Add closes up to 5 below Refresh, the column's usual gap.
    EXPECT_EQ(tablePanel->buttons->addButton->y(),
              tablePanel->buttons->refreshButton->y() +
                  tablePanel->buttons->refreshButton->height() + 5);

    // Field formats reach the row's edit.
    const GenericCommand formatted{"Formatted: ", GenericLayout::Table, formattedLists};
    auto f = buildGenericWindow(formatted);
    auto* formattedPanel = static_cast<TSNMPListViewPanel*>(f->panels[0]);
    EXPECT_EQ(formattedPanel->editor->rows[1].format, "%s{l16}");
    // The format reaches the row, and its edit allows at most 16 characters.
    EXPECT_EQ(formattedPanel->editor->edit(1)->maxLength(), 16);
    // This spec gives no add text, so Add stays hidden.
    EXPECT_TRUE(formattedPanel->buttons->addButton->isHidden());

    // A layout that does not fit the list kind is a building error.
    const GenericCommand wrong{"Wrong: ", GenericLayout::Table, editorLists};
    // A Table layout over a single-value editor list fails while the window is built.
    EXPECT_THROW(buildGenericWindow(wrong), NvException);
}

} // namespace
