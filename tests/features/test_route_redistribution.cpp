// The route redistribution window against kx-sim: the usable types and the
// metric range following the two protocol boxes, the type buttons standing
// for the type values, the metric's bounds, adding, setting and deleting
// rows, and a refused write. What a write did is read back with snmpget.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/tables/TRouteRedistributForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

const std::string kTable = "1.3.6.1.4.1.99321.11.70.5.3.5.1";

class RouteRedistribution : public kxtest::FeatureFixture {
protected:
    // Picks both protocols by caption, source first; the rules are reapplied on each change, which
    // the case table's order depends on.
    static void protocols(TRouteRedistributForm& form, const QString& source,
                          const QString& destination) {
        form.ComboBox1->setCurrentIndex(form.ComboBox1->findText(source));
        form.ComboBox2->setCurrentIndex(form.ComboBox2->findText(destination));
    }
    // Returns the captions of the enabled buttons in RadioButtons order, so comparing with a
    // QStringList checks both which buttons and their order.
    static QStringList enabledTypes(const TRouteRedistributForm& form) {
        QStringList enabled;
        for (const QRadioButton* b : form.RadioButtons)
            if (b->isEnabled())
                enabled << b->text();
        return enabled;
    }
    // The qualified call is needed because this static select hides the fixture's select; the row
    // is found by its two protocol keys.
    static void select(TRouteRedistributForm& form, const QString& source,
                       const QString& destination) {
        FeatureFixture::select(form, {{TRouteRedistributForm::SourceProtocol, source},
                                      {TRouteRedistributForm::DestinationProtocol, destination}});
    }
};

// Every button caption in RadioButtons order; an index into RadioButtons below means the same
// index here, e.g. RadioButtons[7] is inter+E2.
const QStringList kAllTypes = {"other",    "all",      "type-1",   "type-2",   "internal",
                               "external", "inter+E1", "inter+E2", "extType1", "extType2"};

} // namespace

TEST_F(RouteRedistribution, TheProtocolsDecideTheUsableTypesAndTheMetricRange) {
    TRouteRedistributForm form(context());
    EXPECT_EQ(form.windowTitle(), "Route Redistribution Table");
    // Waits for the first read to finish so the list count can be compared with the agent's rows.
    ASSERT_TRUE(settle(form.binding()));
    ASSERT_EQ(form.ListView1->topLevelItemCount(), walkCount(kTable + ".5"))
        << form.Memo1->toPlainText().toStdString();
    QStringList captions;
    for (const QRadioButton* b : form.RadioButtons)
        captions << b->text();
    EXPECT_EQ(captions, kAllTypes);
    // With no protocol pair chosen yet, every type is usable.
    EXPECT_EQ(enabledTypes(form), kAllTypes) << "before any rule";

    const QString ripRange = "[0..16]", ospfRange = "[0..16777214]";
    const QStringList fromOspf = {"other",    "all",      "internal", "external",
                                  "inter+E1", "inter+E2", "extType1", "extType2"};
    // In order, source first: a pair without a rule leaves what the last
    // rule set.
    struct Case {
        QString source, destination, range;
        QStringList enabled;
    } cases[] = {
        {"ospf", "rip", ripRange, fromOspf},
        {"static", "rip", ripRange, {"all"}},
        {"local", "rip", ripRange, {"all"}},
        {"rip", "ospf", ospfRange, {"type-1", "type-2"}},
        {"local", "ospf", ospfRange, {"type-1", "type-2"}},
        {"rip", "rip", ospfRange, {"type-1", "type-2"}},
        {"rip", "other", ospfRange, {"type-1", "type-2"}},
        {"ospf", "rip", ripRange, fromOspf},
        {"other", "rip", ripRange, fromOspf},
    };
    // Worked case: rip to rip shows the ospf range although rip destinations otherwise give
    // [0..16], because no rule covers it and the range set by the earlier rip to ospf case stays.
    for (const Case& c : cases) {
        protocols(form, c.source, c.destination);
        EXPECT_EQ(form.MetricRangeLabel->text(), c.range)
            << c.source.toStdString() << " > " << c.destination.toStdString();
        EXPECT_EQ(enabledTypes(form), c.enabled)
            << c.source.toStdString() << " > " << c.destination.toStdString();
    }
}

TEST_F(RouteRedistribution, TypeButtonsStandForTheTypeValues) {
    TRouteRedistributForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // Nothing is selected yet, so Set and Delete start disabled.
    EXPECT_FALSE(form.SetButton->isEnabled());
    EXPECT_FALSE(form.DeleteButton->isEnabled());

    // A row's protocols apply the rules too, and its type ticks its button.
    select(form, "static", "rip");
    EXPECT_TRUE(form.SetButton->isEnabled());
    // RadioButtons indexes follow kAllTypes, so [1] is all here and [3] below is type-2.
    EXPECT_TRUE(form.RadioButtons[1]->isChecked()) << "all";
    EXPECT_EQ(enabledTypes(form), QStringList{"all"});
    EXPECT_EQ(form.MetricEdit->text(), "1");
    select(form, "local", "ospf");
    EXPECT_TRUE(form.RadioButtons[3]->isChecked()) << "type-2";
    EXPECT_EQ(form.MetricRangeLabel->text(), "[0..16777214]");

    // Clicking a button writes its type into TypeComboBox, whose captions use a minus where the
    // buttons use a plus, as inter-E1 against inter+E1 shows.
    form.RadioButtons[2]->click();
    EXPECT_EQ(form.TypeComboBox->currentText(), "type-1");
    protocols(form, "ospf", "rip");
    form.RadioButtons[6]->click();
    EXPECT_EQ(form.TypeComboBox->currentText(), "inter-E1");
    form.RadioButtons[7]->click();
    EXPECT_EQ(form.TypeComboBox->currentText(), "inter-E2");
    // Clearing the combo's selection unticks every button, so the link works in both directions.
    form.TypeComboBox->setCurrentIndex(-1);
    for (const QRadioButton* b : form.RadioButtons)
        EXPECT_FALSE(b->isChecked()) << b->text().toStdString();
}

TEST_F(RouteRedistribution, MetricBoundsByDestinationThenAddSetAndDelete) {
    TRouteRedistributForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    const int rows = walkCount(kTable + ".5");
    // Each refused metric lies one step outside the range its destination sets: 17 and -1 around
    // [0..16] for rip, 16777215 just above [0..16777214] for ospf.
    struct Case {
        QString source, destination, metric, message;
    } refused[] = {
        {"ospf", "rip", "17", "Metric out of Bound [0..16]"},
        {"ospf", "rip", "-1", "Metric out of Bound [0..16]"},
        {"rip", "ospf", "16777215", "Metric out of Bound [0..16777214]"},
    };
    for (const Case& c : refused) {
        platform_.messages.clear();
        protocols(form, c.source, c.destination);
        form.MetricEdit->setText(c.metric);
        form.AddButton->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message}) << c.metric.toStdString();
    }
    EXPECT_EQ(walkCount(kTable + ".5"), rows) << "nothing was added";

    platform_.messages.clear();
    protocols(form, "ospf", "rip");
    form.RadioButtons[7]->click(); // inter+E2
    form.MetricEdit->setText("16");
    form.AddButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    // The new ospf to rip row lives at instance .3.2; inter+E2 is read back as 8 in column .3, and
    // 16, the rip upper bound, is accepted as the metric.
    const std::string row = ".3.2";
    EXPECT_EQ(agentValue(kTable + ".3" + row), "8") << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(agentValue(kTable + ".4" + row), "16");
    EXPECT_EQ(agentValue(kTable + ".5" + row), "1");
    // Settling lets the reread list the new row, so the counter label shows one more than before.
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.StaticText1->text(), QString::number(rows + 1));

    // Selecting the row enables Set, which checks the metric against the same bounds as Add.
    select(form, "ospf", "rip");
    form.MetricEdit->setText("17");
    form.SetButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Metric out of Bound [0..16]"});
    platform_.messages.clear();
    form.MetricEdit->setText("12");
    form.RadioButtons[8]->click(); // extType1
    form.SetButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_EQ(agentValue(kTable + ".4" + row), "12");
    // extType1 is read back as 9, so Set changed the type together with the metric.
    EXPECT_EQ(agentValue(kTable + ".3" + row), "9");
    EXPECT_FALSE(form.SetButton->isEnabled()) << "the selection is cleared";
    ASSERT_TRUE(settle(form.binding()));

    // Delete is forced on with nothing selected to reach its own guard, which answers with a
    // message instead of writing.
    form.DeleteButton->setEnabled(true);
    form.DeleteButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Choose the item first."});
    select(form, "ospf", "rip");
    form.MetricEdit->setText("99999999"); // would be refused if it were sent
    // Delete goes through although the metric is outside every range, so it neither checks nor
    // sends the metric.
    form.DeleteButton->click();
    EXPECT_EQ(agentValue(kTable + ".5" + row), "No Such Instance");
    ASSERT_TRUE(settle(form.binding()));
    // After the reread the list is back to the count it had before the add.
    EXPECT_EQ(form.ListView1->topLevelItemCount(), rows);
}

TEST_F(RouteRedistribution, ARefusedAddKeepsTheFieldsAndAnEmptyMetricIsNotSent) {
    // Every write that carries the metric is refused.
    restartSim({"--fail-set", kTable + ".4=commitFailed"});
    TRouteRedistributForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // Snapshot taken before any write; neither the refused add nor the later add with an empty
    // metric may change it.
    const std::vector<int> before = accessWords(form.binding());
    protocols(form, "ospf", "rip");
    form.RadioButtons[1]->click();
    form.MetricEdit->setText("3");
    form.AddButton->click();
    EXPECT_NE(form.Memo1->toPlainText().indexOf("Commit Failed!"), -1)
        << form.Memo1->toPlainText().toStdString();
    // The typed metric stays after the refusal so it can be sent again.
    EXPECT_EQ(form.MetricEdit->text(), "3");
    EXPECT_EQ(accessWords(form.binding()), before);
    EXPECT_EQ(agentValue(kTable + ".5.3.2"), "No Such Instance");

    // This add must succeed although every write carrying .4 fails, which shows an empty metric is
    // left out of the request; the agent then holds 0 in .4 for row .5.2.
    protocols(form, "local", "rip");
    form.MetricEdit->clear();
    form.AddButton->click();
    EXPECT_EQ(agentValue(kTable + ".5.5.2"), "1") << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(agentValue(kTable + ".4.5.2"), "0") << "the agent's default";
    EXPECT_EQ(agentValue(kTable + ".3.5.2"), "2");
    EXPECT_EQ(accessWords(form.binding()), before);
    ASSERT_TRUE(settle(form.binding()));
}
