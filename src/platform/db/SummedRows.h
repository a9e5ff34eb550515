#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
typedef struct Mem sqlite3_value;   // as the engine declares it

// Rows summed by group in one pass: what "select k…, sum(v)… group by k… order by k…" answers,
// without the engine's sort of every row (on a large ledger several passes' worth). Each row's
// group is found in a hash table; the groups are ordered once at the end. The engine hands the
// rows over through the aggregate function summed_rows(k…, v…) while a SummedRows collects.
class SummedRows {
public:
    SummedRows(int keys, int values);

    // Makes summed_rows() known to the connection (once; later calls find it there).
    static void declare(sqlite3* db);

    // Collects the rows that summed_rows() is given on this thread while it lives.
    class Collecting {
    public:
        explicit Collecting(SummedRows& into);
        ~Collecting();
        Collecting(const Collecting&) = delete;
        Collecting& operator=(const Collecting&) = delete;

    private:
        SummedRows* previous_;
    };

    struct Value {
        enum Type : uint8_t { Null, Int, Real, Text } type = Null;
        int64_t i = 0;
        double d = 0;
        std::string_view text;
    };
    // Calls row(values) for each group in the order of its keys: the keys, then the sums
    // (NULL where the group had no value; whole numbers while only whole numbers came).
    // Throws std::overflow_error when a sum of whole numbers overflowed, as sum() fails then.
    template <class Row> void each(Row row)
    {
        flush();
        std::vector<Value> values(size_t(keys_ + values_));
        for (uint32_t group : ordered())
            row(decode(group, values));
    }

private:
    struct Sum {
        double real = 0;
        int64_t whole = 0;
        uint8_t seen = 0, fraction = 0, overflow = 0;
    };

    // A value as sum() takes it: its numeric type, and the number.
    struct Number {
        int type;
        int64_t whole;
        double real;
    };
    struct Pending {
        uint64_t hash;
        uint32_t keyEnd;   // in pendingKeys_
    };

    // Rows are queued and taken into their groups a batch at a time: the groups' memory is
    // fetched ahead for the rows to come instead of waited for row by row.
    void add(sqlite3_value** args);
    void flush();
    void encodeKeys(sqlite3_value** args);
    uint32_t groupOf(std::string_view key, uint64_t hash);
    void addValues(uint32_t group, const Number* values);
    uint32_t newGroup(std::string_view key, uint64_t hash);
    void place(uint64_t hash, uint32_t group, std::vector<uint64_t>& buckets) const;
    std::string_view key(uint32_t group) const;
    std::vector<uint32_t> ordered() const;
    const std::vector<Value>& decode(uint32_t group, std::vector<Value>& values) const;

    static void step(struct sqlite3_context* context, int count, sqlite3_value** args);
    static void finish(struct sqlite3_context* context);

    static constexpr size_t Batch = 512;
    int keys_, values_;
    std::string pendingKeys_;        // the queued rows' keys, encoded
    std::vector<Pending> pending_;
    std::vector<Number> pendingValues_;
    std::string keyBytes_;           // every group's keys, encoded, one after the other
    std::vector<uint32_t> keyEnds_;  // per group: where its keys end in keyBytes_
    std::vector<Sum> sums_;          // per group: one per value column
    // Open addressing: the hash's high half beside the group's number + 1 (0: empty).
    std::vector<uint64_t> buckets_;
    mutable std::vector<std::string> unescaped_;
};
