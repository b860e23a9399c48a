// The safeguard window against kx-sim, whose falling threshold may never
// exceed its rising one: only ticked items are sent, each in its own
// request, the thresholds in the order that keeps every state between the
// writes acceptable, a pair the device would refuse refused before the first
// write, and a refused second write putting the first threshold back.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/ports/TSafeguardCtrlForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <csignal>
#include <memory>

namespace {

const std::string kSafeguard = "1.3.6.1.4.1.99321.12.19.2";
const std::string kRising = kSafeguard + ".1.0";
const std::string kFalling = kSafeguard + ".2.0";

class Safeguard : public kxtest::FeatureFixture {
protected:
    // Both thresholds in one request, which the agent judges as a pair.
    void setPair(const char* rising, const char* falling) {
        agentSet({kRising, "i", rising, kFalling, "i", falling});
    }
};

} // namespace

TEST_F(Safeguard, ReadsTheGroupAndTicksDecideWhatIsSent) {
    TSafeguardCtrlForm form(context());
    EXPECT_EQ(form.edtRising->text(), "55");
    EXPECT_EQ(form.edtFalling->text(), "50");
    EXPECT_EQ(form.lbCurrentFalling->text(), "50");
    EXPECT_EQ(form.cbxMode->currentText(), "strict");
    EXPECT_EQ(form.cbxAlarm->currentText(), "disabled");
    EXPECT_EQ(form.cbxCurrentState->currentText(), "normal");
    EXPECT_FALSE(form.cbxCurrentState->isEnabled());
    EXPECT_FALSE(form.btnSet->isEnabled());

    form.ckAlarm->click();
    EXPECT_TRUE(form.btnSet->isEnabled());
    form.ckAlarm->click();
    EXPECT_FALSE(form.btnSet->isEnabled());
    form.btnCheckAll->click();
    for (QCheckBox* b : {form.ckRising, form.ckFalling, form.ckMode, form.ckAlarm})
        EXPECT_TRUE(b->isChecked());
    EXPECT_TRUE(form.btnSet->isEnabled());
    form.btnClearChecks->click();
    EXPECT_FALSE(form.btnSet->isEnabled());

    // Only the ticked mode goes out; the thresholds typed stay unsent.
    form.edtRising->setText("90");
    form.cbxMode->setCurrentIndex(form.cbxMode->findText("fuzzy"));
    form.cbxAlarm->setCurrentIndex(form.cbxAlarm->findText("enabled"));
    form.ckMode->click();
    form.btnSet->click();
    EXPECT_EQ(agentValue(kSafeguard + ".3.0"), "2") << form.StatusPanel->text().toStdString();
    EXPECT_EQ(agentValue(kRising), "55");
    EXPECT_EQ(agentValue(kSafeguard + ".4.0"), "2");
    EXPECT_EQ(form.edtRising->text(), "55"); // read again
}

// Both thresholds move so that the order matters: the device takes the pair
// only when the falling threshold never passes the rising one on the way.
TEST_F(Safeguard, ThresholdsGoInAnOrderTheDeviceTakes) {
    struct Case {
        const char* rising;
        const char* falling;
    };
    // From rising 55 / falling 50.
    const Case cases[] = {
        {"40", "30"}, // falling first: rising 40 below falling 50 is refused
        {"70", "60"}, // rising first: falling 60 above rising 55 is refused
        {"100", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rising) + "/" + c.falling);
        setPair("55", "50");
        TSafeguardCtrlForm form(context());
        form.edtRising->setText(c.rising);
        form.edtFalling->setText(c.falling);
        form.ckRising->click();
        form.ckFalling->click();
        form.btnSet->click();
        EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
        EXPECT_EQ(agentValue(kRising), c.rising) << form.StatusPanel->text().toStdString();
        EXPECT_EQ(agentValue(kFalling), c.falling);
        EXPECT_EQ(form.lbCurrentFalling->text(), c.falling);
    }
}

// Ranges and the pair's order are checked before anything is sent.
TEST_F(Safeguard, ChecksRefuseBeforeTheFirstWrite) {
    struct Case {
        const char* rising; // nullptr: not ticked
        const char* falling;
        const char* message;
    };
    const Case cases[] = {
        {"19", "30", "Rising Threshold should between 20-100"},
        {"101", "30", "Rising Threshold should between 20-100"},
        {"", "30", "Rising Threshold should between 20-100"},
        {"60", "19", "Falling Threshold should between 20-100"},
        {nullptr, "101", "Falling Threshold should between 20-100"},
        {"40", "45", "Falling Threshold should not be greater than Rising Threshold"},
        {nullptr, "60", "Falling Threshold should not be greater than Rising Threshold"},
        {"45", nullptr, "Falling Threshold should not be greater than Rising Threshold"},
    };
    TSafeguardCtrlForm form(context());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rising ? c.rising : "-") + "/" + (c.falling ? c.falling : "-"));
        form.btnClearChecks->click();
        form.ckMode->click(); // a ticked mode is not sent either
        if (c.rising) {
            form.ckRising->click();
            form.edtRising->setText(c.rising);
        }
        if (c.falling) {
            form.ckFalling->click();
            form.edtFalling->setText(c.falling);
        }
        form.cbxMode->setCurrentIndex(form.cbxMode->findText("fuzzy"));
        platform_.messages.clear();
        form.btnSet->click();
        EXPECT_EQ(platform_.messages, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(agentValue(kRising), "55");
        EXPECT_EQ(agentValue(kFalling), "50");
        EXPECT_EQ(agentValue(kSafeguard + ".3.0"), "1");
    }
}

// The second threshold refused, in either order: the first goes back, so
// the device keeps the pair it had, and the window stays usable.
TEST_F(Safeguard, ARefusedSecondWriteLeavesThePairAsItWas) {
    const struct {
        const char* what;
        std::string refused; // the threshold the device refuses
        const char *rising, *falling;
    } cases[] = {
        {"falling goes first", kRising, "40", "30"},
        {"rising goes first", kFalling, "80", "60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restartSim({"--fail-set", c.refused + "=commitFailed"});
        TSafeguardCtrlForm form(context());
        const std::vector<int> words = kxtest::FeatureFixture::accessWords(*form.binding());
        form.edtRising->setText(c.rising);
        form.edtFalling->setText(c.falling);
        form.ckRising->click();
        form.ckFalling->click();
        form.btnSet->click();
        EXPECT_FALSE(form.StatusPanel->text().isEmpty());
        EXPECT_EQ(agentValue(kFalling), "50");
        EXPECT_EQ(agentValue(kRising), "55");
        EXPECT_EQ(accessWords(*form.binding()), words);

        // The other threshold alone still goes through.
        (c.refused == kRising ? form.ckRising : form.ckFalling)->click();
        form.btnSet->click();
        if (c.refused == kRising)
            EXPECT_EQ(agentValue(kFalling), c.falling) << form.StatusPanel->text().toStdString();
        else
            EXPECT_EQ(agentValue(kRising), c.rising) << form.StatusPanel->text().toStdString();
    }
}

// The first read failed: the thresholds the device holds are read before a
// Set that needs them, never counted as 0, so a pair the device would refuse
// is still refused here and a sound one goes through.
TEST_F(Safeguard, AfterAFailedFirstReadTheCurrentThresholdsAreReadNotTakenAsZero) {
    const std::int32_t timeout = defaultTimeout;
    defaultTimeout = 20; // the first read gives up after 2 x 0.2 s
    ASSERT_EQ(::kill(sim_->pid(), SIGSTOP), 0);
    auto form = std::make_unique<TSafeguardCtrlForm>(context());
    ::kill(sim_->pid(), SIGCONT);
    defaultTimeout = timeout;
    ASSERT_FALSE(form->StatusPanel->text().isEmpty()) << "the first read failed";
    ASSERT_TRUE(form->edtRising->text().isEmpty());

    struct Case {
        const char* rising; // nullptr: not ticked
        const char* falling;
        const char* message; // nullptr: written
    };
    const Case cases[] = {
        {"45", nullptr, "Falling Threshold should not be greater than Rising Threshold"},
        {nullptr, "60", "Falling Threshold should not be greater than Rising Threshold"},
        {"70", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rising ? c.rising : "-") + "/" + (c.falling ? c.falling : "-"));
        form->btnClearChecks->click();
        if (c.rising) {
            form->ckRising->click();
            form->edtRising->setText(c.rising);
        }
        if (c.falling) {
            form->ckFalling->click();
            form->edtFalling->setText(c.falling);
        }
        platform_.messages.clear();
        form->btnSet->click();
        EXPECT_EQ(platform_.messages,
                  c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
        EXPECT_EQ(agentValue(kRising), c.message ? "55" : c.rising);
        EXPECT_EQ(agentValue(kFalling), "50");
    }
}
