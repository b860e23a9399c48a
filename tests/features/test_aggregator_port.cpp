// The 802.3ad port window against kx-sim: the ports listed, a row's keys,
// partner system ID and state bits in the fields and boxes, Edit writing
// them, the oper-state boxes only shown, the MAC check and a refused write.
#include "PortsFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/ports/TAggregatorPortTableForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Drives the 802.3ad port form against the simulator. Each test builds the form, waits for it to
// settle, and then picks a row by its actor port. It then checks what the fields and state boxes
// show, or what the agent holds after Edit. The `bits` helper turns one tab's eight boxes into a
// set, so each state octet compares as bit numbers. `settled` waits on the binding and then runs
// pending Qt events, so the widgets show the finished read. The tests rely on the simulator's
// rows: port 3 starts with actor admin key 1, actor admin state 0xA0 and actor oper state 0xA2.
const std::string kLacp = "1.3.6.1.4.1.99321.12.4.1.2.1.1";

class AggregatorPort : public kxtest::PortsFixture {
protected:
    static void select(TAggregatorPortTableForm& form, int port) {
        FeatureFixture::select(form,
                               {{TAggregatorPortTableForm::ActorPort, QString::number(port)}});
    }
    // The boxes of tab `t` ticked, as bit numbers.
    static std::set<int> bits(const TAggregatorPortTableForm& form, int t) {
        std::set<int> out;
        // Box b stands for mask 0x80 >> b of the octet, so 0xA0 (0x80 + 0x20) reads as {0, 2}.
        for (int b = 0; b < 8; ++b)
            if (form.StateBoxes[static_cast<std::size_t>(t)][static_cast<std::size_t>(b)]
                    ->isChecked())
                out.insert(b);
        return out;
    }
    static bool settled(TAggregatorPortTableForm& form) {
        // Events queued while the binding settled are run before the caller reads any widget.
        const bool done = settle(form.binding());
        QCoreApplication::processEvents();
        return done;
    }
};

} // namespace

TEST_F(AggregatorPort, ShowsARowAndEditWritesIt) {
    TAggregatorPortTableForm form(context());
    EXPECT_EQ(form.windowTitle(), "Aggregator Port Table: 127.0.0.1");
    ASSERT_TRUE(settled(form));
    // The list holds one row for each instance the agent walks under column .2.
    EXPECT_EQ(form.ListView1->topLevelItemCount(), walkCount(kLacp + ".2"));
    ASSERT_EQ(form.PageControl1->count(), 4);
    EXPECT_EQ(form.PageControl1->tabText(1), "Actor Oper State");
    // With no row selected there is nothing to write, so Edit starts disabled.
    EXPECT_FALSE(form.EditButton->isEnabled());

    select(form, 3);
    EXPECT_TRUE(form.EditButton->isEnabled());
    EXPECT_EQ(form.edtActorAdminKey->text(), "1");
    EXPECT_EQ(form.edtPartnerAdminSystemID->text(), "000000000000");
    // 0xA0: lacpActivity and aggregation; 0xA2 adds defaulted.
    EXPECT_EQ(bits(form, 0), (std::set<int>{0, 2}));
    // 0xA2 is 0x80 + 0x20 + 0x02, which gives bits 0, 2 and 6.
    EXPECT_EQ(bits(form, 1), (std::set<int>{0, 2, 6}));
    EXPECT_TRUE(form.StateBoxes[0][1]->isEnabled());
    // Admin-state boxes can be ticked, but the oper-state tab's boxes are disabled.
    EXPECT_FALSE(form.StateBoxes[1][1]->isEnabled());

    form.edtActorAdminKey->setText("7");
    form.edtPartnerAdminKey->setText("9");
    form.edtPartnerAdminSystemID->setText("001A2B3C8001");
    form.StateBoxes[0][1]->setChecked(true); // lacpTimeout
    form.StateBoxes[2][3]->setChecked(true); // partner synchronisation
    form.EditButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    EXPECT_EQ(agentValue(kLacp + ".4.3"), "7");
    EXPECT_EQ(agentValue(kLacp + ".10.3"), "9");
    EXPECT_EQ(agentHex(kLacp + ".8.3"), "001A2B3C8001");
    // 0xA0 plus box 1 (0x40) gives E0. The partner admin state held 0x20, and box 3 adds 0x10,
    // which gives 30.
    EXPECT_EQ(agentHex(kLacp + ".20.3"), "E0");
    EXPECT_EQ(agentHex(kLacp + ".22.3"), "30");
    EXPECT_EQ(agentHex(kLacp + ".21.3"), "A2"); // read-only, not sent
    ASSERT_TRUE(settled(form));
    // Once the write is done and the form has read again, Edit waits for a new selection.
    EXPECT_FALSE(form.EditButton->isEnabled());
}

TEST_F(AggregatorPort, APartnerSystemIdOfOtherThanTwelveHexDigitsIsRefused) {
    TAggregatorPortTableForm form(context());
    ASSERT_TRUE(settled(form));
    // The cases are an empty ID, ten hex digits, and twelve characters with one that is not hex.
    for (const char* id : {"", "001A2B3C80", "001A2B3C800X"}) {
        SCOPED_TRACE(id);
        select(form, 2);
        form.edtPartnerAdminSystemID->setText(id);
        // Clearing before each click lets each case expect exactly one message.
        platform_.messages.clear();
        form.EditButton->click();
        EXPECT_EQ(platform_.messages, QStringList{"Invalid MAC address"});
        // The refused ID leaves row 2's stored value unchanged.
        EXPECT_EQ(agentHex(kLacp + ".8.2"), "000000000000");
    }
}

TEST_F(AggregatorPort, ARefusedWriteLeavesTheWindowUsable) {
    // The restarted simulator fails every set on column .4 with commitFailed.
    restartSim({"--fail-set", kLacp + ".4=commitFailed"});
    TAggregatorPortTableForm form(context());
    ASSERT_TRUE(settled(form));
    select(form, 2);
    form.edtActorAdminKey->setText("8");
    form.EditButton->click();
    // The agent keeps row 2's actor admin key at its old value 1.
    EXPECT_EQ(agentValue(kLacp + ".4.2"), "1");
    EXPECT_FALSE(form.EditButton->isEnabled());
    // After the refusal the field is cleared and Edit is disabled, but the form still reports
    // ready. Get reads the table again, and selecting the row enables Edit once more.
    EXPECT_TRUE(form.edtActorAdminKey->text().isEmpty());
    EXPECT_TRUE(form.ready());
    form.GetButton->click();
    ASSERT_TRUE(settled(form));
    select(form, 2);
    EXPECT_TRUE(form.EditButton->isEnabled());
}
