// The simulated device: objects and tables from a profile, their values, the
// stack's life (links, LEDs, counters), and the set rules of a real agent.
// Independent of the agent library; Agent.cpp connects it to net-snmp.
#pragma once

#include "Value.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kxsim {

// Error status numbers as they travel in a response PDU.
enum ErrorStatus {
    kNoError = 0,
    kGenErr = 5,
    kWrongType = 7,
    kWrongLength = 8,
    kWrongValue = 10,
    kNoCreation = 11,
    kInconsistentValue = 12,
    kCommitFailed = 14,
    kNotWritable = 17,
    kInconsistentName = 18,
};

enum class Access { NotAccessible, ReadOnly, ReadWrite };

// "1-6,9,45" -> {1..6, 9, 45}
std::set<int> parseNumberSet(const std::string& s);

// Each of the twelve units a stack can hold owns 8 octets (64 ports) of a
// port list; a stand-alone switch's lists are its own 8 octets.
constexpr int kPortListOctetsPerUnit = 8;
constexpr int kStackUnits = 12;

struct Constraint {
    std::vector<std::pair<int64_t, int64_t>> values; // allowed integer ranges (enum, range=)
    std::vector<std::pair<int64_t, int64_t>> sizes;  // allowed octet-string lengths
    std::map<std::string, int64_t> labels;           // enum labels usable in values
};

struct ObjectDef {
    std::string name;
    Type type = Type::Integer;
    Access access = Access::ReadOnly;
    Constraint constraint;
    std::string defaultText; // value of a new row's cell (template)
    bool defaultQuoted = false;
    bool implied = false;        // index column: last index without length
    int fixedLength = -1;        // index column: octet string of fixed length
    std::optional<int64_t> idle; // an action: whatever is written reads back as this
    bool portList = false;       // an octet string as long as the stack's port lists
};

// Where a generated row or a scalar stands in the stack; templates read it.
struct Context {
    int unit = 0;
    int port = 0;
    int medium = 0;
    int64_t n = 0;
};

// A value, or a template evaluated at every read (live data of the stack).
struct Cell {
    bool live = false;
    Value value;
    std::string text;
    bool quoted = false;
};

struct Row {
    Context ctx;
    std::map<uint32_t, Cell> cells;
};

struct IndexPart {
    uint32_t column = 0; // 0: an index that is no column
    Type type = Type::Integer;
    bool implied = false;
    int fixedLength = -1;
};

struct Table {
    std::string name;
    Oid entry;
    std::vector<IndexPart> index;
    std::map<uint32_t, ObjectDef> columns;
    uint32_t rowStatus = 0;
    // A status column that is no RowStatus: writing one of `createValues`
    // creates the row, `deleteValue` removes it (0 for none).
    uint32_t statusColumn = 0;
    std::set<int64_t> createValues;
    std::optional<int64_t> deleteValue;
    // Pairs of octet-string columns that may not share a set bit in a row (a
    // port that is egress and forbidden at once): a set that would leave them
    // so answers inconsistentValue.
    std::vector<std::pair<uint32_t, uint32_t>> disjoint;
    // The table whose rows own this table's rows (an access rule's profile):
    // a row is made here only while that table has a row at this row's first
    // index component; else inconsistentValue.
    std::optional<Oid> parent;
    // A column written only while another column, of the same row after the
    // set or of the parent's row, holds one of `values` (a mask the profile
    // does not use is refused); else inconsistentValue.
    struct Allow {
        uint32_t column = 0;
        bool ofParent = false;
        uint32_t other = 0;
        std::set<int64_t> values;
    };
    std::vector<Allow> allows;
    std::map<Oid, Row> rows;
};

struct Scalar {
    Oid oid; // without the trailing .0
    ObjectDef def;
    Context ctx;
    Cell cell;
};

// A rule two integer scalars keep: A <= K x (B + C), or A >= K x (B + C)
// (an 802.1D bridge's Max Age against its Forward Delay and Hello Time).
struct Relation {
    Oid a;
    bool atMost = true; // <=; false: >=
    int64_t k = 1;
    Oid b;
    int64_t c = 0;
};

struct Model {
    std::string name;
    int ports = 0;
    int comboFirst = 0, comboLast = -1;
    int ledPorts = 0;
    int split = 3;
    int copperType = 4, fiberType = 5;
    int speedMbps = 1000;
    std::string sysLeds; // octets before the split index
};

struct Unit {
    int id = 0;
    std::string modelName; // "NOT_EXIST" for an empty slot
    const Model* model = nullptr;
    std::string mac; // 6 octets
    std::string version;
    int mode = 4;
    std::set<int> up, fiberUp, active;
    std::set<int> slow; // ports linked at 100 Mbit/s whatever the model's speed
    std::optional<std::string> sysLeds;
};

struct Flap {
    int unit = 0, port = 0, medium = 1;
    double period = 10, down = 5, offset = 0;
};

// A port is administratively down while column `column` of its row (index
// ifindex, or ifindex.medium) in the table `entry` holds `downValue`.
struct AdminRule {
    Oid entry;
    uint32_t column = 0;
    int64_t downValue = 0;
};

// Misbehaviour switched on from the command line, for reliability tests.
struct Faults {
    int delayMs = 0;
    int dropEvery = 0; // drop every Nth request
    bool silent = false;
    std::optional<Oid> badWalk; // GETNEXT inside this subtree goes backwards
    // GETNEXT past the last row of a table in this subtree answers one row
    // more (the last one again, at the next instance), without end.
    std::optional<Oid> endlessWalk;
    std::set<Oid> wrongType; // instances answered with a wrong type
    int shortLeds = -1;      // LED octets cut to this many
    int tooBigAbove = 0;     // answer tooBig when a response would exceed this
    bool bulkGenErr = false; // answer GETBULK with genErr (an agent without it)
    // A set touching an object under `prefix` is refused with `status`; with
    // `value`, only a set of that number.
    struct FailSet {
        Oid prefix;
        int status = 0;
        std::optional<int64_t> value;
    };
    std::vector<FailSet> failSet;
};

class Mib {
public:
    // Loads a profile; throws std::runtime_error with file and line.
    void loadProfile(const std::filesystem::path& file);

    const std::vector<Table*>& tables() const { return tableList_; }
    const std::vector<Scalar*>& scalars() const { return scalarList_; }
    const std::vector<std::string>& agentConfig() const { return agentConfig_; }
    const std::vector<Unit>& units() const { return units_; }
    Faults& faults() { return faults_; }

    // Reads. `found` tells noSuchObject (0) from noSuchInstance (1) when empty.
    std::optional<Value> get(const Scalar& s, const Oid& oid, int* found) const;
    std::optional<Value> get(const Table& t, const Oid& oid, int* found) const;
    std::optional<std::pair<Oid, Value>> next(const Scalar& s, const Oid& after) const;
    std::optional<std::pair<Oid, Value>> next(const Table& t, const Oid& after) const;

    // Sets of one object (a scalar or a table), all or nothing. check() fills
    // an error status per item (kNoError when fine); apply() records in `u`
    // what undo() needs as it goes, so an exception midway can be undone.
    struct SetItem {
        Oid oid;
        std::optional<Value> value; // empty: a type the device never uses
        int error = kNoError;
    };
    struct Undo {
        std::map<Oid, std::optional<Row>> rows;
        std::optional<Cell> scalarCell;
    };
    void check(const Scalar& s, std::vector<SetItem>& items) const;
    void check(const Table& t, std::vector<SetItem>& items) const;
    // The relations scalar `s` takes part in, with the values after the set:
    // the whole request's (`request`, every varbind of the PDU), else the
    // device's. Items of `s` that would break one get inconsistentValue.
    void checkRelations(const Scalar& s, const std::vector<SetItem>& request,
                        std::vector<SetItem>& items) const;
    void apply(Scalar& s, const std::vector<SetItem>& items, Undo& u);
    void apply(Table& t, const std::vector<SetItem>& items, Undo& u);
    void undo(Scalar& s, Undo& u);
    void undo(Table& t, Undo& u);

    // Written values survive a restart through this journal (optional).
    void setJournal(const std::filesystem::path& file);
    void journal(const Scalar& s);
    void journal(const Table& t, const Undo& u);

    double elapsed() const;

private:
    friend class ProfileParser;
    Value evaluate(const Cell& c, const ObjectDef& def, const Context& ctx) const;
    std::string variable(const std::string& name, const Context& ctx) const;
    const Unit* unit(int id) const;
    bool linkUp(const Unit& u, int port, int medium, double t) const;
    bool portUp(const Unit& u, int port, double t) const;
    bool adminDown(const Unit& u, int port, int medium) const;
    static int portMbps(const Unit& u, int port);
    double upSeconds(const Unit& u, int port, double t) const;
    double lastChange(const Unit& u, int port, double t) const;
    std::string leds(const Unit& u, double t) const;
    // The stack's port-list length, and a list with the stack-wide port
    // numbers ((unit - 1) x 64 + port) of `ports` set, first bit first.
    std::size_t portListOctets() const;
    std::string portList(const std::string& ports) const;
    std::optional<std::vector<Value>> decodeIndex(const Table& t, const Oid& suffix) const;
    Oid encodeIndex(const Table& t, const std::vector<Value>& values) const;
    Row newRow(const Table& t, const Oid& index) const;
    // The value column `col` of a row would hold after a set: the request's,
    // else the row's, else a new row's default.
    Value cellAfter(const Table& t, const Oid& index, uint32_t col,
                    const std::vector<SetItem*>& items) const;
    int checkValue(const ObjectDef& def, const Value& v) const;
    // The `parent` and `allow` rules of a row in a set that keeps it.
    void checkOwnership(const Table& t, const Oid& index, bool creates,
                        const std::vector<SetItem*>& items) const;
    void replayJournal();

    std::vector<Table*> tableList_;
    std::vector<Scalar*> scalarList_;
    std::vector<std::unique_ptr<Table>> tableStore_;
    std::vector<std::unique_ptr<Scalar>> scalarStore_;
    std::vector<std::string> agentConfig_;
    std::map<std::string, Model> models_;
    std::vector<Unit> units_;
    std::vector<Flap> flaps_;
    std::vector<AdminRule> adminRules_;
    std::vector<Relation> relations_;
    Faults faults_;
    // The unit table's rows are at instance unit - 1 (`unit-rows slot`)
    // instead of the unit ID.
    bool unitRowsAtSlot_ = false;
    mutable bool unitRowUsed_ = false;
    std::filesystem::path journal_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace kxsim
