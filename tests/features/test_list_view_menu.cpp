// The dedicated windows' list views have Copy and Export CSV too: one built
// by the list window pattern and bound to a table, and one a window fills
// itself.
#include "FeatureFixture.h"
#include "ListViewMenuProbe.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/counters/Tdot3PauseForm.h"
#include "gui/features/tables/TIpStaticRouteForm.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTreeWidget>

namespace {

class DedicatedListViewMenu : public kxtest::FeatureFixture {
protected:
    // Deletes any earlier out.csv so a stale file cannot pass, and answers the save dialog with
    // that path. It returns "(no export)" when the menu action cannot be chosen, "(no file)" when
    // nothing was written, and otherwise the file's text.
    QString exported(QTreeWidget& view) {
        const auto path = files_.path() / "out.csv";
        std::filesystem::remove(path);
        platform_.saveAnswer = QString::fromStdString(path.string());
        if (!kxtest::chooseFromListViewMenu(view, "actionExportCsv"))
            return "(no export)";
        QFile file(QString::fromStdString(path.string()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : "(no file)";
    }
    // A per-fixture temporary directory that holds out.csv.
    kxtest::TempDir files_{"kx-dedicated-export"};
};

} // namespace

TEST_F(DedicatedListViewMenu, BoundTableCopiesTheSelectedRowAndExportsEveryRow) {
    TIpStaticRouteForm form(context());
    form.show();
    // The list is read only after settle reports the binding finished; a false result stops the
    // test.
    ASSERT_TRUE(settle(form.binding()));
    QTreeWidget& view = *form.ListView1;
    ASSERT_EQ(view.topLevelItemCount(), 2);

    view.topLevelItem(0)->setSelected(true);
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(kxtest::chooseFromListViewMenu(view, "actionCopy"));
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
    // Copy puts a header line, then the selected row, each ending in '\n'. Splitting on '\n'
    // therefore gives three parts, the last one empty.
    ASSERT_EQ(copied.size(), 3) << "header, the row, the last line's end";
    EXPECT_TRUE(copied[1].startsWith("10.20.0.0\t")) << copied[1].toStdString();
    EXPECT_EQ(copied[0], "Route Destination\tRoute Mask\tBackup State\tNext Hop\tMetric\tStatus");

    const QString csv = exported(view);
    // CSV lines end in "\r\n": one header line plus the two rows gives three.
    EXPECT_EQ(csv.count("\r\n"), 3) << csv.toStdString();
    EXPECT_TRUE(csv.contains("\r\n10.20.0.0,")) << csv.toStdString();
    // The save question must offer this file name.
    EXPECT_EQ(platform_.saveAsked.value(0), "IP Static Route.csv");
}

TEST_F(DedicatedListViewMenu, AViewTheWindowFillsItselfExportsToo) {
    Tdot3PauseForm form(context());
    form.show();
    ASSERT_TRUE(settle(form.portBinding()));
    // This list is filled by the window, not by a bound table, and has no selection.
    QTreeWidget& values = *form.ListView2; // names and values, no selection
    QMenu* menu = kxtest::openListViewMenu(values);
    ASSERT_NE(menu, nullptr);
    // Copy needs a selected row, so with none it is disabled; Export is then tested on the same
    // view.
    EXPECT_FALSE(menu->findChild<QAction*>("actionCopy")->isEnabled());
    menu->close();
    const QString csv = exported(values);
    EXPECT_TRUE(csv.startsWith("Name,Value\r\n")) << csv.toStdString();
    // Every row plus the header ends in "\r\n".
    EXPECT_EQ(csv.count("\r\n"), values.topLevelItemCount() + 1);
}
