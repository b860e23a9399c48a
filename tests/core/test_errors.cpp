/*
 * Tests how raw request results map to error codes and texts, the text for each code, the
 * exception that carries both, and the loading of message files that replace compiled-in texts.
 * The texts from mapResult and messageForCode come from the same tables that loadMessageFile
 * fills, so a loaded file changes both. The tables are shared by the whole process, which is why
 * the file-loading tests reset them around each run.
 */
#include "core/NvErrors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Gives each test its own temporary directory, named after the random seed and the test name so
// that neither runs nor tests share files.
class MessageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        resetMessageTables();
        dir_ = fs::temp_directory_path() /
               ("kx-errmsg-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        resetMessageTables();
        fs::remove_all(dir_);
    }
    // Writes the bytes unchanged in binary mode, so CR LF endings reach the loader as written, and
    // returns the path to pass to loadMessageFile.
    std::string write(const std::string& name, const std::string& bytes) {
        fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    fs::path dir_;
};

} // namespace

// Rules traced from the table: 0, 1400 and -1401 mean success. Results 1 to 18 map to -100 - n,
// and 1401 to 1414 map to -300 - (n - 1400). Results -1402 to -1418 map to -200 - (-n - 1401), and
// -1 to -23 map to -400 + n. Anything else, such as 19, 1415 or -1419, gives -528.
TEST(MapResult, RulesInOrder) {
    struct Case {
        int result;
        int code;
        const char* message;
    } cases[] = {
        {0, 0, "(NvSNMP++) Ok!"},
        {1400, 0, "(NvSNMP++) Ok!"},
        {-1401, 0, "(NvSNMP++) Ok!"},
        {1, -101, "(SNMP) Response PDU Too Big!"},
        {2, -102, "(SNMP) Variable does not exist!"},
        {5, -105, "(SNMP) Cannot perform operation, General Error!"},
        {18, -118, "(SNMP) Cannot create variable, Inconsistent Name!"},
        {19, -528, "(NvSNMP++) Unknown error code!"},
        {1401, -301, "(SNMPv3USM) error!"},
        {1413, -313, "(SNMPv3USM) Unsupported PrivProtocol!"},
        {1414, -314, "(SNMPv3USM) Address error!"},
        {1415, -528, "(NvSNMP++) Unknown error code!"},
        {-1402, -201, "(SNMPv3) Unsupported Security Model!"},
        {-1418, -217, "(SNMPv3) Report sent!"},
        {-1419, -528, "(NvSNMP++) Unknown error code!"},
        {-1, -401, "(SNMPClass) Operation failed!"},
        {-5, -405, "(SNMPClass) SNMP request timed out!"},
        {-23, -423, "(SNMPClass) Blocked Mode Shutdown!"},
        {-24, -528, "(NvSNMP++) Unknown error code!"},
        {-100, -528, "(NvSNMP++) Unknown error code!"},
    };
    for (const auto& c : cases) {
        MappedResult m = mapResult(c.result);
        EXPECT_EQ(m.code, c.code) << "result " << c.result;
        EXPECT_EQ(m.message, c.message) << "result " << c.result;
    }
}

// Each range is checked at its ends and one past them. Gaps between ranges and positive codes get
// the same unknown-code text as -528.
TEST(MessageForCode, EveryRangeAndItsEnds) {
    struct Case {
        int code;
        const char* message;
    } cases[] = {
        {0, "(NvSNMP++) Ok!"},
        {-1, "Bad logic operand!"},
        {-18, "Fail to read option data from file([FILENAME])!"},
        {-19, "(NvSNMP++) Unknown error code!"},
        {-101, "(SNMP) Response PDU Too Big!"},
        {-201, "(SNMPv3) Unsupported Security Model!"},
        {-217, "(SNMPv3) Report sent!"},
        {-301, "(SNMPv3USM) error!"},
        {-409, "(SNMPClass)Unknown error code!"},
        {-420, "(SNMP Class) Transport is not supported!"},
        {-500, "(NvSNMP++) Unknown error code!"},
        {-506, "(NvSNMP++) Cannot create the global NvSNMP++ session!"},
        {-528, "(NvSNMP++) Unknown error code!"},
        {-529, "(NvSNMP++) The agent's answers were out of order: the table may be incomplete!"},
        {-530, "(NvSNMP++) The agent's answer does not match the request!"},
        {-531, "(NvSNMP++) Nothing to write: no value was read or entered!"},
        {-532, "(NvSNMP++) A key of the row has no valid value!"},
        {-533, "(NvSNMP++) The request was stopped!"},
        {-534, "(NvSNMP++) Unknown error code!"},
        {1, "(NvSNMP++) Unknown error code!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(messageForCode(c.code), c.message) << "code " << c.code;

    // A two-line entry keeps its newline in the compiled text, and bracketed placeholders come
    // back unfilled.
    EXPECT_EQ(messageForCode(-9),
              "Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
              "Here,the count of the number is less than [MAXCOUNT]!");
}

TEST(NvExceptionTest, CarriesCodeAndText) {
    try {
        // raiseCode throws an NvException that carries both the code and the text looked up for
        // it.
        raiseCode(-511);
        FAIL() << "raiseCode returned";
    } catch (const NvException& e) {
        EXPECT_EQ(e.code(), -511);
        EXPECT_EQ(e.message(), "(NvSNMP++) Bad SNMP syntax!");
    }
}

TEST_F(MessageFiles, TranslatedAgentTextShowsForItsCode) {
    // Line k of the agent file becomes the text for result k + 1, so the second line is what
    // result 2 reports.
    std::string f = write("snmp.err", "(SNMP) Zu gross!\n(SNMP) Variable fehlt!\n");
    ASSERT_TRUE(loadMessageFile(MessageTable::Agent, f));
    EXPECT_EQ(mapResult(2).code, -102);
    EXPECT_EQ(mapResult(2).message, "(SNMP) Variable fehlt!");
    // Entries the short file does not supply keep their compiled-in text.
    EXPECT_EQ(mapResult(5).message, "(SNMP) Cannot perform operation, General Error!");
}

TEST_F(MessageFiles, LineRules) {
    // Blank lines and lines of blanks or control characters take no entry;
    // leading and trailing blanks of a text line stay; CR LF and LF both end a
    // line; the last line may lack a terminator.
    std::string f = write("common.err", "\n   \n\t\r\nzero\r\n\n  one with blanks  \ntwo\r\n"
                                        " \x01 \nthree");
    ASSERT_TRUE(loadMessageFile(MessageTable::Common, f));
    EXPECT_EQ(messageText(MessageTable::Common, 0), "zero");
    EXPECT_EQ(messageText(MessageTable::Common, 1), "  one with blanks  ");
    EXPECT_EQ(messageText(MessageTable::Common, 2), "two");
    EXPECT_EQ(messageText(MessageTable::Common, 3), "three");
    EXPECT_EQ(messageText(MessageTable::Common, 4),
              "Please enter a string whose length is less than [MAXLEN]!");
}

TEST_F(MessageFiles, LongLineIsReadInPieces) {
    std::string longLine(1500, 'x');
    std::string f = write("snmpclass.err", longLine + "\nafter\n");
    ASSERT_TRUE(loadMessageFile(MessageTable::Library, f));
    // A line longer than the read buffer splits into entries of at most 1023 characters. The 1500
    // characters become 1023 and 477, which pushes "after" to entry 2.
    EXPECT_EQ(messageText(MessageTable::Library, 0), std::string(1023, 'x'));
    EXPECT_EQ(messageText(MessageTable::Library, 1), std::string(477, 'x'));
    EXPECT_EQ(messageText(MessageTable::Library, 2), "after");
}

// A missing file, an empty one and one holding only blank lines all return false and leave the
// compiled texts in place.
TEST_F(MessageFiles, MissingOrBlankFileKeepsTable) {
    EXPECT_FALSE(loadMessageFile(MessageTable::Layer, (dir_ / "absent.err").string()));
    EXPECT_FALSE(loadMessageFile(MessageTable::Layer, write("empty.err", "")));
    EXPECT_FALSE(loadMessageFile(MessageTable::Layer, write("blank.err", "\n  \r\n\t\n")));
    EXPECT_EQ(messageForCode(-506), "(NvSNMP++) Cannot create the global NvSNMP++ session!");
}

TEST_F(MessageFiles, LongerFileDoesNotAddEntries) {
    std::string f = write("snmp.msg", "get\nset\nextra\n");
    ASSERT_TRUE(loadMessageFile(MessageTable::Status, f));
    EXPECT_EQ(messageText(MessageTable::Status, 1), "set");
    // The Status table has two entries, so the third line is dropped and index 2 reads as empty.
    EXPECT_EQ(messageText(MessageTable::Status, 2), "");
}

// The shipped files hold the compiled-in texts, one per line; the two-line
// entries are one line there, joined with a blank.
TEST_F(MessageFiles, ShippedFilesMatchCompiledTexts) {
    // KX_SOURCE_DIR points the loader at the source tree's message files, so the loop compares
    // every shipped entry with its compiled text.
    loadMessageFiles(KX_SOURCE_DIR);
    for (const auto& info : messageTables()) {
        for (int k = 0; k < info.entries; ++k) {
            std::string expected = builtinMessageText(info.table, k);
            for (auto& ch : expected)
                if (ch == '\n')
                    ch = ' ';
            EXPECT_EQ(messageText(info.table, k), expected) << info.fileName << " entry " << k;
        }
        // Index entries is one past the end and reads as empty, which confirms the shipped file
        // adds no entries.
        EXPECT_EQ(messageText(info.table, info.entries), "") << info.fileName;
    }
}
