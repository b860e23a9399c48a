// The window's own ready state: cleared while one of its operations or
// requests runs, back on every way out of it.
#include "FeatureFixture.h"

#include "core/NvErrors.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

using kxtest::FeatureFixture;

namespace {

// OID of the writable column. It also names the column the simulator is told to refuse, and with
// ".1" appended it is the instance read back after the write.
const char* const kHead = "1.3.6.1.4.1.99321.11.70.5.2.15.1.1.2";

// The binding's column list: index 0 is the not-accessible port index, index 1 is the read-write
// Head address, and the all-null entry ends the list.
const NvSNMPVarDesc kMulticastTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.15.1.1.1", "Port Index", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {kHead, "Head", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

class FeatureFormReady : public FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        // The widgets below are parented to the form, so Qt deletes them when form_ is destroyed.
        form_ = std::make_unique<TFeatureForm>(context(), 400, 300);
        memo_ = new QPlainTextEdit(form_.get());
        list_ = new QTreeWidget(form_.get());
        head_ = new QLineEdit(form_.get());
        form_->setFailureTarget(memo_);
        // binding_ points at a binding the form owns; the fixture does not own it.
        binding_ = &form_->addBinding(kMulticastTable, MVT_UMV, 1);
        binding_->attachListView(list_, false);
        // Column 1 is the Head entry of kMulticastTable, so head_ holds the value that the write
        // test sends to kHead.
        binding_->bindEdits(1, "%s{l16}", head_);
        binding_->setStatusTarget(memo_);
    }

    std::unique_ptr<TFeatureForm> form_;
    QPlainTextEdit* memo_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLineEdit* head_ = nullptr;
    NvSNMPRequest2Edits* binding_ = nullptr;
};

} // namespace

// whenReady returns true once it has run the operation. The read goes on after the lambda returns,
// so the window stays unready, and a second whenReady returns false without running its lambda
// until settle sees the read end.
TEST_F(FeatureFormReady, ARunningReadHoldsOffTheNextOperationUntilItEnds) {
    ASSERT_TRUE(form_->ready());
    EXPECT_TRUE(form_->whenReady([&] { binding_->get(); }));
    EXPECT_FALSE(form_->ready());
    bool ran = false;
    EXPECT_FALSE(form_->whenReady([&] { ran = true; }));
    EXPECT_FALSE(ran);
    ASSERT_TRUE(settle(*binding_));
    EXPECT_TRUE(form_->ready());
    EXPECT_GT(list_->topLevelItemCount(), 0);
}

TEST_F(FeatureFormReady, AFailedWriteLeavesTheWindowReady) {
    ASSERT_TRUE(form_->whenReady([&] { binding_->get(); }));
    ASSERT_TRUE(settle(*binding_));
    restartSim({"--fail-set", kHead});
    list_->setCurrentItem(list_->topLevelItem(0));
    head_->setText("224.1.1.1");
    // whenReady only reports that the write started. The agent's refusal arrives later and shows
    // in the memo while ready comes back.
    EXPECT_TRUE(form_->whenReady([&] { binding_->set(false, true); }));
    ASSERT_TRUE(settle(*binding_));
    EXPECT_TRUE(form_->ready());
    EXPECT_FALSE(memo_->toPlainText().isEmpty());
    EXPECT_EQ(agentValue(std::string(kHead) + ".1"), "0.0.0.0");
}

TEST_F(FeatureFormReady, AnOperationThatThrowsOrNestsLeavesItReady) {
    bool nestedRan = false;
    EXPECT_FALSE(form_->whenReady([&] {
        EXPECT_FALSE(form_->ready());
        EXPECT_FALSE(form_->whenReady([&] { nestedRan = true; }));
        // The outer whenReady returns false for a thrown NvException instead of passing it on, and
        // the memo shows it.
        throw NvException("refused", -518);
    }));
    EXPECT_FALSE(nestedRan);
    EXPECT_TRUE(form_->ready());
    EXPECT_FALSE(memo_->toPlainText().isEmpty());
    // Not even an exception the window does not show keeps it unready.
    EXPECT_THROW(form_->whenReady([] { throw 7; }), int);
    EXPECT_TRUE(form_->ready());
}

TEST_F(FeatureFormReady, ClosingDuringAWalkLeavesItReady) {
    // The larger stack profile makes the walk long enough that it is still running when close() is
    // called.
    restartSim({}, "stack-12");
    ASSERT_TRUE(form_->whenReady([&] { binding_->get(); }));
    ASSERT_FALSE(form_->ready());
    form_->close();
    EXPECT_TRUE(form_->ready());
}
