// The multiple configuration control window against kx-sim: the slots listed
// at once, an agent slower than the session's time-out, Edit with the slot
// fixed, and the progress window after "active" only. The action reads back
// "none" on the agent, so what a write did is taken from the agent's journal
// of written rows.
#include "FeatureFixture.h"
#include "ModalWatch.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/ProgressForm.h"
#include "gui/features/common/TableController.h"
#include "gui/features/tables/TMultipleConfigControlForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>
#include <functional>
#include <sstream>

using kxtest::ModalWatch;

namespace {

const std::string kEntry = "1.3.6.1.4.1.99321.12.1.2.8.4.1";

class MultipleConfigControl : public kxtest::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        journal_ = (state_.path() / "kx-sim.journal").string();
        restartSim({"--state-file", journal_});
    }
    // The rows the agent has written, as its journal lists them.
    std::string writtenRows() const {
        // Reads the whole journal. A file that cannot be opened gives an empty string, so every
        // find() on it returns npos.
        std::ifstream in(journal_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Selects the row whose ConfigId column shows id; the form's dialog then refers to that slot.
    static void selectSlot(TMultipleConfigControlForm& form, const QString& id) {
        select(form, {{TMultipleConfigControlForm::ConfigId, id}});
    }

    // Path of the simulator's journal, set in SetUp.
    std::string journal_;
};

} // namespace

TEST_F(MultipleConfigControl, ReadsAnAgentThatAnswersAfterTheSessionTimeOut) {
    // Two and a half seconds per answer: the session's one second and one
    // retry would have given up.
    restartSim({"--delay", "2500"});
    // The constructor starts the read. settle must still return true with both slots even though
    // each answer takes 2.5 s.
    TMultipleConfigControlForm form(context());
    EXPECT_EQ(form.windowTitle(), "Multiple Config Control");
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 2) << form.Memo1->toPlainText().toStdString();
}

TEST_F(MultipleConfigControl, ActivatingASlotShowsFifteenStepsOfProgress) {
    TMultipleConfigControlForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 2) << form.Memo1->toPlainText().toStdString();
    EXPECT_FALSE(form.EditButton->isEnabled());
    selectSlot(form, "cfgId-2");
    ASSERT_TRUE(form.EditButton->isEnabled());

    // Taken before EditButton is clicked, because that click runs the dialog modally and returns
    // only once the dialog closes.
    TMultiConfigControlEditForm& d = *form.dialog();
    QString caption, title, prompt;
    bool idEnabled = true;
    // position starts at -1 so a progress window that never finishes is told apart from one that
    // stops at 0.
    int ticks = 0, position = -1;
    // The progress window, shaken to one millisecond a step.
    ModalWatch<TProgressForm2> progress([&](TProgressForm2* p) {
        title = p->windowTitle();
        prompt = p->LB_Prompt->text();
        EXPECT_EQ(p->parentWidget(), &form);
        EXPECT_EQ(p->ProgressTimer->interval(), 1000);
        QObject::connect(p->ProgressTimer, &QTimer::timeout, [&] { ++ticks; });
        QObject::connect(p, &QDialog::finished, [&, p] { position = p->ProgressBar->value(); });
        p->ProgressTimer->setInterval(1);
    });
    // Queued before the click, it runs inside the Edit dialog's modal loop. The guard keeps it
    // from clicking anything when some other widget is modal.
    QTimer::singleShot(0, [&] {
        if (QApplication::activeModalWidget() != &d)
            return;
        caption = d.windowTitle();
        idEnabled = d.IDComboBox->isEnabled();
        EXPECT_EQ(d.IDComboBox->currentText(), "cfgId-2");
        // "active" is the action this test expects to open the progress window.
        d.ActionComboBox->setCurrentIndex(d.ActionComboBox->findText("active"));
        d.SetButton->click();
    });
    // Blocks until the modal dialog has closed, so every captured value is final when it is
    // checked below.
    form.EditButton->click();
    EXPECT_EQ(caption, "Multiple Config Control (Edit)");
    EXPECT_FALSE(idEnabled);
    EXPECT_TRUE(progress.shown);
    EXPECT_EQ(title, "Set Config");
    EXPECT_EQ(prompt, "Active Config is doing...");
    // Fifteen ticks move the bar to 15, and a sixteenth closes the window, so ticks is 16 and
    // position is 15.
    EXPECT_EQ(ticks, 16) << "15 steps, then the tick that closes";
    EXPECT_EQ(position, 15);
    EXPECT_FALSE(d.isVisible());
    // The journal line ends in the slot's index, so " 2\n" matches slot cfgId-2 only and the next
    // check proves slot 1 was not written.
    EXPECT_NE(writtenRows().find("row " + kEntry + " 2\n"), std::string::npos) << writtenRows();
    EXPECT_EQ(writtenRows().find("row " + kEntry + " 1\n"), std::string::npos);
    // The binding must settle again after the write before the test ends.
    ASSERT_TRUE(settle(form.binding()));
}

TEST_F(MultipleConfigControl, OtherActionsAndRefusedWritesShowNoProgress) {
    // Closes any progress window that does appear, so an unexpected one fails the later
    // expectations instead of blocking the test in its modal loop.
    const auto closeProgress = [](TProgressForm* p) { p->close(); };
    {
        TMultipleConfigControlForm form(context());
        ASSERT_TRUE(settle(form.binding()));
        selectSlot(form, "cfgId-1");
        TMultiConfigControlEditForm& d = *form.dialog();
        // Shown without a modal loop, so SetButton can be clicked directly from the test.
        d.show();
        // "bootup" writes slot 1 but must open no progress window.
        d.ActionComboBox->setCurrentIndex(d.ActionComboBox->findText("bootup"));
        ModalWatch<TProgressForm> progress(closeProgress);
        d.SetButton->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(progress.shown);
        EXPECT_NE(writtenRows().find("row " + kEntry + " 1\n"), std::string::npos) << writtenRows();
        ASSERT_TRUE(settle(form.binding()));
    }

    // Restarted with the journal kept and with writes to column .2 of the entry refused with
    // commitFailed.
    restartSim({"--state-file", journal_, "--fail-set", kEntry + ".2=commitFailed"});
    TMultipleConfigControlForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    selectSlot(form, "cfgId-2");
    TMultiConfigControlEditForm& d = *form.dialog();
    d.show();
    d.ActionComboBox->setCurrentIndex(d.ActionComboBox->findText("active"));
    ModalWatch<TProgressForm> progress(closeProgress);
    d.SetButton->click();
    // On refusal the dialog stays open, no progress window appears, the memo reports the failure
    // and the journal gains no row for slot 2.
    EXPECT_TRUE(d.isVisible()) << "a refused write keeps the dialog";
    EXPECT_FALSE(progress.shown) << "nothing is being done on the device";
    EXPECT_NE(form.Memo1->toPlainText().indexOf("Commit Failed!"), -1)
        << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(writtenRows().find("row " + kEntry + " 2\n"), std::string::npos);
    d.hide();
}
