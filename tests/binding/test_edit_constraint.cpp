// Edit constraints on real edits driven by keystrokes and focus changes: the
// typing filter, the exit check with its messages, auto-advance and exit
// characters, placeholders, and the edit's own handlers kept and rejecting.
#include "RaisedCode.h"
#include "RecordingPlatform.h"
#include "core/NvErrors.h"
#include "gui/binding/NvEditConstraint.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

// Five line edits sit in a shown, active window so that focus changes are real. One constraint
// object serves every edit a test attaches.
class EditConstraintTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetMessageTables();
        auto* layout = new QVBoxLayout(&window_);
        for (int i = 0; i < 5; ++i) {
            edits_[i] = new QLineEdit(&window_);
            edits_[i]->setObjectName(QString("Edit%1").arg(i));
            layout->addWidget(edits_[i]);
        }
        window_.show();
        window_.activateWindow();
        // Focus-in and focus-out events reach the edits only in the active window, and the exit
        // check depends on them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        constraint_ = std::make_unique<NvEditConstraint>(&window_, true);
    }

    // Types into an edit that has the focus.
    void type(QLineEdit* edit, const QString& keys) {
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, keys);
    }
    // Leaves the focused edit for another control, as a click would.
    void leaveTo(QLineEdit* next) {
        next->setFocus(Qt::MouseFocusReason);
        // Processing events delivers the focus-out, so the exit check and any message have run
        // before the test looks.
        QApplication::processEvents();
    }
    QWidget* focused() const { return QApplication::focusWidget(); }

    kxtest::RecordingPlatform platform_;
    QWidget window_;
    QLineEdit* edits_[5] = {};
    std::unique_ptr<NvEditConstraint> constraint_;
};

using kxtest::codeOf;

} // namespace

TEST_F(EditConstraintTest, IntegerFieldFiltersKeysAndChecksBoundsOnExit) {
    QLineEdit* e = edits_[0];
    constraint_->attach("%i{n1x65535l5}", e);
    // The length in the format becomes the edit's typing limit.
    EXPECT_EQ(e->maxLength(), 5);

    // The refused 'a' is dropped with one beep, and the digits around it stay.
    type(e, "1a2");
    EXPECT_EQ(e->text(), "12");
    EXPECT_EQ(platform_.beeps, 1);
    e->clear();
    // A minus sign is taken only as the first character, so the second one is refused.
    QTest::keyClicks(e, "-5-");
    EXPECT_EQ(e->text(), "-5");
    EXPECT_EQ(platform_.beeps, 2);

    // Nothing was accepted yet: a failure empties the field and keeps the focus.
    e->setText("0");
    leaveTo(edits_[1]);
    ASSERT_EQ(platform_.messages.size(), 1);
    EXPECT_EQ(platform_.messages[0], "Please enter a number between 1 and 65535!");
    EXPECT_EQ(e->text(), "");
    EXPECT_EQ(focused(), e);

    // Focus stayed on the edit after the failure, so these keys land in it; the accepted "80"
    // becomes the last valid text.
    QTest::keyClicks(e, "80");
    leaveTo(edits_[1]);
    EXPECT_EQ(platform_.messages.size(), 1);
    EXPECT_EQ(focused(), edits_[1]);
    EXPECT_EQ(constraint_->record(e)->lastValid, "80");

    // Typing appends to "80", giving 80000 above 65535. With a last valid text now on record, the
    // field goes back to it instead of emptying.
    type(e, "000"); // "80000" is above the maximum
    leaveTo(edits_[1]);
    EXPECT_EQ(platform_.messages.size(), 2);
    EXPECT_EQ(e->text(), "80");
    EXPECT_EQ(focused(), e);
}

TEST_F(EditConstraintTest, TextLengthIsCappedAlsoWhenPasting) {
    QLineEdit* e = edits_[0];
    constraint_->attach("%s{l12}", e);
    type(e, "abcdefghijklm");
    EXPECT_EQ(e->text(), "abcdefghijkl");
    e->clear();
    QApplication::clipboard()->setText("ABCDEFGHIJKLMNOP");
    // Pasted text is cut to the twelve-character limit as well.
    e->paste();
    EXPECT_EQ(e->text(), "ABCDEFGHIJKL");
    leaveTo(edits_[1]);
    EXPECT_TRUE(platform_.messages.isEmpty());
}

TEST_F(EditConstraintTest, PastedRefusedCharactersAreRemoved) {
    QLineEdit* e = edits_[0];
    constraint_->attach("%u{l10}", e);
    e->setFocus();
    QApplication::clipboard()->setText("1x2y3");
    e->paste();
    EXPECT_EQ(e->text(), "123");
    // Each refused character from the paste beeps once: 'x' and 'y' make two.
    EXPECT_EQ(platform_.beeps, 2);
}

TEST_F(EditConstraintTest, ExitMessagesOfLengthCountAndEmptiness) {
    // Reading the cases: "f" demands the exact length or count, "n" after the length forbids empty
    // text. The placeholders "(NULL)" and "(NOTDONE)" pass a numeric range check.
    struct Case {
        const char* format;
        const char* text;
        const char* message; // nullptr: passes
    } cases[] = {
        {"%h{l4f}", "12aB", nullptr},
        {"%h{l4f}", "12A", "Please enter a hex string whose length is 4!"},
        {"%n,{n1x64l8}", "1,64,3", nullptr},
        {"%n,{n1x64l8}", "1,65",
         "Please enter a delimited number string with delimiter ','.\n"
         "Here,each number is between 1 and 64!"},
        {"%n,{n1x64l8}", "1,2,3,4,5,6,7,8,9",
         "Please enter a delimited number string with delimiter ','.\n"
         "Here,the count of the number is less than 8!"},
        {"%n,{n1x64l8f}", "1,2,3,4,5,6,7",
         "Please enter a delimited number string with delimiter ','.\n"
         "Here,the count of the number is equal to 8!"},
        {"%s{l5}", "", nullptr},
        {"%s{l5n}", "", "Empty value is not allowed!"},
        {"%i{n1x10}", "(NULL)", nullptr},
        {"%i{n1x10}", "(NOTDONE)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.text);
        QLineEdit* e = edits_[0];
        constraint_->attach(c.format, e);
        e->setFocus();
        // Text set by the program is neither filtered nor beeped at; only the exit check judges
        // it.
        e->setText(c.text);
        EXPECT_EQ(platform_.beeps, 0);
        EXPECT_EQ(e->text(), c.text); // placeholders are not filtered either
        // Cleared per case so that the message count below covers this case alone.
        platform_.messages.clear();
        leaveTo(edits_[1]);
        if (c.message) {
            ASSERT_EQ(platform_.messages.size(), 1);
            EXPECT_EQ(platform_.messages[0], c.message);
            EXPECT_EQ(focused(), e);
        } else {
            EXPECT_TRUE(platform_.messages.isEmpty());
            EXPECT_EQ(focused(), edits_[1]);
        }
        // Detaching lets the next case attach a new format to the same edit.
        constraint_->detach(e);
    }
}

TEST_F(EditConstraintTest, NumberListRefusesLeadingAndDoubledDelimiters) {
    QLineEdit* e = edits_[0];
    constraint_->attach("%n,{n1x64l8}", e);
    // The leading comma and the doubled comma are refused with a beep each, leaving "1,2".
    type(e, ",1,,2");
    EXPECT_EQ(e->text(), "1,2");
    EXPECT_EQ(platform_.beeps, 2);
}

TEST_F(EditConstraintTest, AddressOctetsAdvanceOnLengthAndOnTheDot) {
    std::vector<QLineEdit*> octets(edits_, edits_ + 4);
    // The format holds four specifications, taken in order for the four edits. A full octet moves
    // the focus on, and a typed '.' moves it too without being inserted.
    constraint_->attachAll("%i{n0x255l3ae.}%i{n0x255l3ae.}%i{n0x255l3ae.}%i{n0x255l3ae.}", octets);
    type(edits_[0], "192");
    QApplication::processEvents();
    EXPECT_EQ(focused(), edits_[1]);
    QTest::keyClicks(edits_[1], "16.");
    QApplication::processEvents();
    EXPECT_EQ(edits_[1]->text(), "16");
    EXPECT_EQ(focused(), edits_[2]);
    EXPECT_EQ(platform_.beeps, 0);

    // A value the program shows does not move the focus.
    edits_[2]->setText("255");
    edits_[2]->setText("1.");
    QApplication::processEvents();
    EXPECT_EQ(edits_[2]->text(), "1");
    EXPECT_EQ(focused(), edits_[2]);
}

TEST_F(EditConstraintTest, BadFormatsRaiseAndLeaveTheEditAlone) {
    QLineEdit* e = edits_[0];
    int ownChanges = 0;
    // This handler was installed before any attach, so it shows whether the edit's own handler
    // survives a failed attach.
    setControlHandler(e, NvControlEvent::Change, [&](QWidget*) { ++ownChanges; });
    for (const char* bad : {"%x", "%i{q1}", "%i{n}", "%i{n1", "i{n1}", "%", "%n", "%s{e}"}) {
        SCOPED_TRACE(bad);
        // Each malformed format raises -2 and leaves no record on the edit.
        EXPECT_EQ(codeOf([&] { constraint_->attach(bad, e); }), -2);
        EXPECT_EQ(constraint_->record(e), nullptr);
    }
    // All or nothing over several edits.
    EXPECT_EQ(codeOf([&] { constraint_->attachAll("%i{l3}%x", {edits_[0], edits_[1]}); }), -2);
    EXPECT_EQ(constraint_->record(edits_[0]), nullptr);
    // 32767 is QLineEdit's default limit, so the failed attach set no typing limit.
    EXPECT_EQ(e->maxLength(), 32767);
    type(e, "ab");
    EXPECT_EQ(e->text(), "ab");
    // Both typed characters reached the edit's own handler unfiltered.
    EXPECT_EQ(ownChanges, 2);
    EXPECT_EQ(platform_.beeps, 0);
}

TEST_F(EditConstraintTest, OwnHandlersRunAndMayReject) {
    QLineEdit* e = edits_[0];
    int changes = 0, exits = 0;
    bool rejectChange = false, rejectExit = false;
    // Own handlers reject by setting the control's tag to -1.
    setControlHandler(e, NvControlEvent::Change, [&](QWidget* w) {
        ++changes;
        setControlTag(w, rejectChange ? -1 : 0);
    });
    setControlHandler(e, NvControlEvent::Exit, [&](QWidget* w) {
        ++exits;
        setControlTag(w, rejectExit ? -1 : 0);
    });
    constraint_->attach("%i{n1x99l2a}", e);

    type(e, "x"); // refused: the own handler does not see it
    EXPECT_EQ(changes, 0);
    rejectChange = true;
    // Two digits fill the field, but the handler's rejection holds back the automatic advance.
    QTest::keyClicks(e, "42"); // full, but the handler rejects: no advance
    QApplication::processEvents();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(focused(), e);

    rejectChange = false;
    leaveTo(edits_[1]);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(constraint_->record(e)->lastValid, "42");

    rejectExit = true;
    // "7" is within bounds, but the own exit handler rejects it, so the field returns to "42".
    e->setText("7");
    e->setFocus();
    leaveTo(edits_[1]);
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(e->text(), "42"); // back to the last valid text
    EXPECT_EQ(constraint_->record(e)->lastValid, "42");

    // A failed check does not call the own exit handler.
    e->setText("0");
    e->setFocus();
    leaveTo(edits_[1]);
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(platform_.messages.size(), 1);

    // Detaching gives the edit its own handlers back.
    constraint_->detach(e);
    rejectExit = false;
    e->setText("ab");
    EXPECT_EQ(e->text(), "ab");
    EXPECT_EQ(changes, 7);
    leaveTo(edits_[2]);
    EXPECT_EQ(exits, 3);
}

// Destroying the constraint must give the edit back its own handlers and drop all filtering, just
// as detach does.
TEST_F(EditConstraintTest, DestroyingTheConstraintGivesTheHandlersBack) {
    QLineEdit* e = edits_[0];
    int changes = 0;
    setControlHandler(e, NvControlEvent::Change, [&](QWidget*) { ++changes; });
    constraint_->attach("%u", e);
    constraint_.reset();
    e->setText("x1");
    EXPECT_EQ(e->text(), "x1");
    EXPECT_EQ(changes, 1);
}

// The exit check's message box is modal and opens inside the focus change.
TEST_F(EditConstraintTest, ARealMessageBoxInsideTheFocusChange) {
    // With no recording platform, the exit check shows a real modal message box, which the timer
    // below must close. The platform is restored before the assertions.
    setPlatform(nullptr); // the desktop platform
    QLineEdit* e = edits_[0];
    constraint_->attach("%i{n1x10}", e);
    e->setFocus();
    e->setText("99");
    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    leaveTo(edits_[1]);
    setPlatform(&platform_);
    EXPECT_EQ(shown, "Please enter a number between 1 and 10!");
    // No value had been accepted yet, so the failed check empties the field.
    EXPECT_EQ(e->text(), "");
    // The window gets the focus back when the box has gone, on its edit.
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    EXPECT_EQ(focused(), e);
}
