// The GARP window against kx-sim: the timers of every bridge port, read only,
// the row count under "Samples", and a Refresh that still reads after a
// failed read (the window's readiness is its own, never a flag left cleared).
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/multicast/TGARPForm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const std::string kGarp = "1.3.6.1.2.1.17.6.1.3.1.1";

class Garp : public kxtest::FeatureFixture {};

} // namespace

TEST_F(Garp, ShowsTheTimersOfEveryPortReadOnly) {
    TGARPForm form(context());
    EXPECT_EQ(form.windowTitle(), "GARP Form");
    ASSERT_TRUE(settle(form.binding()));
    const int rows = walkCount(kGarp + ".1");
    ASSERT_EQ(form.ListView1->topLevelItemCount(), rows) << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(form.StaticText1->text(), QString::number(rows));
    bool captioned = false;
    for (const QLabel* l : form.findChildren<QLabel*>())
        captioned = captioned || l->text() == "Samples";
    EXPECT_TRUE(captioned);

    const int row = form.table().findRow({{TGARPForm::PortNumber, "3"}});
    ASSERT_GE(row, 0);
    EXPECT_EQ(form.table().cell(row, TGARPForm::JoinTime),
              QString::fromStdString(agentValue(kGarp + ".1.3")));
    EXPECT_EQ(form.table().cell(row, TGARPForm::LeaveTime),
              QString::fromStdString(agentValue(kGarp + ".2.3")));
    EXPECT_EQ(form.table().cell(row, TGARPForm::LeaveAllTime),
              QString::fromStdString(agentValue(kGarp + ".3.3")));
    // Nothing to change here: only Refresh.
    const QStringList expected = {"Refresh"};
    QStringList buttons;
    for (const QPushButton* b : form.findChildren<QPushButton*>())
        buttons << b->text();
    EXPECT_EQ(buttons, expected);
}

TEST_F(Garp, RefreshReadsAgainAfterAFailedRead) {
    // Every answer would be too big: each read fails.
    restartSim({"--too-big", "1"});
    TGARPForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    const int failures = form.Memo1->toPlainText().count("Get: ");
    ASSERT_GE(failures, 1) << form.Memo1->toPlainText().toStdString();
    EXPECT_TRUE(form.ready());

    form.GetButton->click();
    // A read is under way: a second Refresh meanwhile starts none.
    EXPECT_FALSE(form.ready());
    form.GetButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.Memo1->toPlainText().count("Get: "), failures + 1)
        << form.Memo1->toPlainText().toStdString();
    EXPECT_TRUE(form.ready());
}
