// Copy and Export CSV on a list view: what they take from the view (the
// columns and rows on screen, in screen order), the file they write, and a
// file that cannot be written. A small window stands for every list view:
// the application's hook gives its context menu the two actions.
#include "AgentProcess.h"
#include "ListViewMenuProbe.h"
#include "RecordingPlatform.h"
#include "gui/panels/ListViewMenu.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

using kxtest::chooseFromListViewMenu;
using kxtest::openListViewMenu;

class ListViewMenu : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<QWidget>();
        window_->setWindowTitle("Fixture Table: 127.0.0.1");
        view_ = new QTreeWidget(window_.get());
        (new QVBoxLayout(window_.get()))->addWidget(view_);
        view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // A data column of width 0 first, as the bindings make them (a
        // stretched last section would widen it again).
        view_->header()->setStretchLastSection(false);
        view_->setHeaderLabels({"Key", "Name", "Value"});
        view_->setColumnWidth(0, 0);
        const QStringList rows[] = {
            {"k1", "alpha", "1"}, {"k2", "beta, gamma", "say \"x\""}, {"k3", "delta", ""}};
        for (const QStringList& row : rows)
            view_->addTopLevelItem(new QTreeWidgetItem(row));
        window_->resize(400, 300);
        window_->show();
        QGuiApplication::clipboard()->clear();
    }

    QString fileText(const std::filesystem::path& path) const {
        QFile file(QString::fromStdString(path.string()));
        if (!file.open(QIODevice::ReadOnly))
            return "(no file)";
        return QString::fromUtf8(file.readAll());
    }

    kxtest::RecordingPlatform platform_;
    kxtest::TempDir dir_{"kx-list-menu"};
    std::unique_ptr<QWidget> window_;
    QTreeWidget* view_ = nullptr;
};

TEST_F(ListViewMenu, CopyGivesTheHeaderAndTheSelectedRowsInTheirOrder) {
    QMenu* menu = openListViewMenu(*view_);
    ASSERT_NE(menu, nullptr) << "the view has a context menu";
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    EXPECT_EQ(texts, (QStringList{"Copy", "Export CSV\u2026"}));
    EXPECT_FALSE(menu->findChild<QAction*>("actionCopy")->isEnabled()) << "nothing selected";
    menu->close();

    // The keyboard's menu key asks the view itself.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0),
                          view_->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::sendEvent(view_, &key);
    auto* byKey = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(byKey, nullptr);
    EXPECT_EQ(byKey->actions().size(), 2);
    byKey->close();

    // Selected last row first: the copy keeps the rows' order on screen.
    view_->topLevelItem(2)->setSelected(true);
    view_->topLevelItem(0)->setSelected(true);
    ASSERT_TRUE(chooseFromListViewMenu(*view_, "actionCopy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Name\tValue\nalpha\t1\ndelta\t\n");

    // Columns moved by the operator come in their new order.
    view_->header()->moveSection(2, 1);
    view_->clearSelection();
    view_->topLevelItem(1)->setSelected(true);
    ASSERT_TRUE(chooseFromListViewMenu(*view_, "actionCopy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Value\tName\nsay \"x\"\tbeta, gamma\n");
}

TEST_F(ListViewMenu, ExportWritesTheWholeTableAsCsv) {
    const auto path = dir_.path() / "out.csv";
    platform_.saveAnswer = QString::fromStdString(path.string());
    view_->topLevelItem(1)->setSelected(true); // the export takes every row all the same
    view_->topLevelItem(0)->setHidden(true);   // but none the operator cannot see
    ASSERT_TRUE(chooseFromListViewMenu(*view_, "actionExportCsv"));
    EXPECT_EQ(platform_.saveAsked, QStringList{"Fixture Table.csv"});
    EXPECT_EQ(fileText(path), "Name,Value\r\n\"beta, gamma\",\"say \"\"x\"\"\"\r\ndelta,\r\n");
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
}

TEST_F(ListViewMenu, AFileThatCannotBeWrittenIsReported) {
    const struct {
        const char* what;
        std::filesystem::path path;
    } cases[] = {
        {"folder missing", dir_.path() / "no-such-folder" / "out.csv"},
        {"a folder", dir_.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform_.messages.clear();
        const QString name = QString::fromStdString(c.path.string());
        platform_.saveAnswer = name;
        EXPECT_FALSE(exportListViewCsv(*view_));
        ASSERT_EQ(platform_.messages.size(), 1);
        EXPECT_TRUE(platform_.messages[0].startsWith("Cannot write \"" + name + "\": "))
            << platform_.messages[0].toStdString();
    }
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "no-such-folder"));

    // Cancelled: no file, no message.
    platform_.messages.clear();
    platform_.saveAnswer.reset();
    EXPECT_FALSE(exportListViewCsv(*view_));
    EXPECT_TRUE(platform_.messages.isEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(ListViewMenu, AViewWithAMenuOfItsOwnKeepsIt) {
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    int requested = 0;
    QObject::connect(view_, &QWidget::customContextMenuRequested, [&] { ++requested; });
    EXPECT_EQ(openListViewMenu(*view_), nullptr);
    EXPECT_EQ(requested, 1);

    // Its own menu takes the two actions from the same home.
    QMenu own;
    own.addAction("Own");
    view_->topLevelItem(0)->setSelected(true);
    addListViewActions(own, *view_);
    ASSERT_EQ(own.actions().size(), 3);
    own.findChild<QAction*>("actionCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Name\tValue\nalpha\t1\n");
}

} // namespace
