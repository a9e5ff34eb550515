/*
 * Implements the summed_rows() aggregate and the grouping behind it. While a Collecting object on
 * the same thread points at a SummedRows, the engine's step() calls hand each row to add(), which
 * encodes the keys into comparable bytes and queues the row. flush() then takes the queued rows
 * into their groups through an open-addressing table. A group is only a number: its keys lie once
 * in keyBytes_ and its sums in sums_. each() flushes the rest, orders the groups by their encoded
 * keys and has decode() turn each back into keys and sums. finish() answers NULL, so the sums
 * reach the caller only through each().
 */
#include "SummedRows.h"
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <sqlcipher/sqlite3.h>
#include <stdexcept>

namespace {

// Set and restored by Collecting, read by step(); per thread, so collections on different threads
// do not meet, and nested ones restore the outer one when they end.
thread_local SummedRows* collecting = nullptr;


// Keys are encoded so that equal keys have equal bytes and the bytes compare as the engine
// orders the values: NULL, then numbers, then texts, then blobs; texts and blobs bytewise,
// a shorter one before a longer one it begins. A zero byte inside a text is written as 0 1,
// and each text or blob ends with 0 0.
enum Tag : char { NullTag = 1, NumberTag = 2, TextTag = 3, BlobTag = 4 };

void appendBytes(std::string& out, const char* p, size_t n)
{
    // Each zero byte is cut out and replaced by 0 1, so the 0 0 ending a text can never occur
    // inside it: "a\0b" becomes a 0 1 b 0 0.
    for (const char* zero; n && (zero = static_cast<const char*>(std::memchr(p, 0, n)));) {
        out.append(p, size_t(zero - p));
        out.append("\0\1", 2);
        n -= size_t(zero - p) + 1;
        p = zero + 1;
    }
    out.append(p, n);
    out.append("\0\0", 2);
}

// A double as eight bytes that compare as the numbers do.
void appendNumber(std::string& out, double d)
{
    // IEEE bits order positive numbers like unsigned integers, so setting the sign bit puts them
    // above all negatives; inverting a negative reverses its order. For example, 1.0 (0x3FF0…)
    // becomes 0xBFF0…, and -1.0 (0xBFF0…) becomes 0x400F…, which sorts first.
    uint64_t bits = std::bit_cast<uint64_t>(d == 0 ? 0.0 : d);   // -0 and 0 are one group
    bits = (bits >> 63) ? ~bits : bits | (uint64_t(1) << 63);
    for (int shift = 56; shift >= 0; shift -= 8)
        out.push_back(char(bits >> shift));
}

double readNumber(const char* p)
{
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = bits << 8 | uint8_t(p[i]);
    // The reverse of appendNumber: a set top bit means the number was positive, so only that bit
    // is cleared; otherwise every bit was inverted.
    bits = (bits >> 63) ? bits & ~(uint64_t(1) << 63) : ~bits;
    return std::bit_cast<double>(bits);
}

}

// The bucket count must stay a power of two, because bucket indexes are taken with a mask of size
// - 1.
SummedRows::SummedRows(int keys, int values) : keys_(keys), values_(values), buckets_(1024) {}

void SummedRows::declare(sqlite3* db)
{
    sqlite3_stmt* probe = nullptr;
    // Preparing a call fails while no function of that name exists, so a connection that already
    // has it is not given it twice.
    const bool known = sqlite3_prepare_v2(db, "select summed_rows()", -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    if (!known)
        sqlite3_create_function_v2(db, "summed_rows", -1, SQLITE_UTF8, nullptr, nullptr, &SummedRows::step,
                                   &SummedRows::finish, nullptr);
}

SummedRows::Collecting::Collecting(SummedRows& into) : previous_(collecting) { collecting = &into; }
SummedRows::Collecting::~Collecting() { collecting = previous_; }

void SummedRows::step(sqlite3_context* context, int count, sqlite3_value** args)
{
    SummedRows* into = collecting;
    // The function is declared for any argument count, so the count is checked here against the
    // collector's keys and values.
    if (!into || count != into->keys_ + into->values_) {
        sqlite3_result_error(context, "summed_rows() outside the summing of its rows", -1);
        return;
    }
    try {
        into->add(args);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

void SummedRows::finish(sqlite3_context* context) { sqlite3_result_null(context); }

void SummedRows::encodeKeys(sqlite3_value** args)
{
    // Integers and floats are both encoded as doubles, so 3 and 3.0 fall into one group.
    for (int k = 0; k < keys_; ++k) {
        sqlite3_value* v = args[k];
        switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            pendingKeys_.push_back(NullTag);
            break;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            pendingKeys_.push_back(NumberTag);
            appendNumber(pendingKeys_, sqlite3_value_double(v));
            break;
        default: {
            pendingKeys_.push_back(sqlite3_value_type(v) == SQLITE_TEXT ? TextTag : BlobTag);
            // The bytes as they stand in the row: no copy made to end them.
            const char* p = static_cast<const char*>(sqlite3_value_blob(v));
            appendBytes(pendingKeys_, p ? p : "", size_t(sqlite3_value_bytes(v)));
        }
        }
    }
}

void SummedRows::add(sqlite3_value** args)
{
    const size_t begin = pendingKeys_.size();
    encodeKeys(args);
    // The key is hashed before more bytes are appended; only its end offset is queued, and flush()
    // recovers its start from the previous row's end.
    const std::string_view key(pendingKeys_.data() + begin, pendingKeys_.size() - begin);
    pending_.push_back({std::hash<std::string_view>()(key), uint32_t(pendingKeys_.size())});
    for (int v = 0; v < values_; ++v) {
        sqlite3_value* value = args[keys_ + v];
        // Values take sum()'s numeric reading: integers stay exact; any other non-NULL value is
        // added as its double.
        const int type = sqlite3_value_numeric_type(value);
        pendingValues_.push_back({type, type == SQLITE_INTEGER ? sqlite3_value_int64(value) : 0,
                                  type == SQLITE_NULL || type == SQLITE_INTEGER ? 0 : sqlite3_value_double(value)});
    }
    if (pending_.size() == Batch)
        flush();
}

void SummedRows::flush()
{
    // Buckets for rows that lie 16 ahead are prefetched while the current row is placed, so their
    // cache misses overlap.
    constexpr size_t Ahead = 16;
    const auto bucketOf = [this](size_t row) { return &buckets_[size_t(pending_[row].hash) & (buckets_.size() - 1)]; };
    for (size_t row = 0; row < std::min(Ahead, pending_.size()); ++row)
        __builtin_prefetch(bucketOf(row));
    uint32_t begin = 0;
    for (size_t row = 0; row < pending_.size(); ++row) {
        if (row + Ahead < pending_.size())
            __builtin_prefetch(bucketOf(row + Ahead));
        const Pending& p = pending_[row];
        const std::string_view key(pendingKeys_.data() + begin, p.keyEnd - begin);
        addValues(groupOf(key, p.hash), &pendingValues_[row * size_t(values_)]);
        begin = p.keyEnd;
    }
    pending_.clear();
    pendingKeys_.clear();
    pendingValues_.clear();
}

uint32_t SummedRows::groupOf(std::string_view key, uint64_t hash)
{
    // The high half of the hash is kept in the bucket, so most other groups are rejected without
    // comparing key bytes. Probing always ends, because newGroup keeps the table at most half
    // full.
    const uint64_t tag = hash & 0xFFFFFFFF00000000u;
    const size_t mask = buckets_.size() - 1;
    for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
        const uint64_t bucket = buckets_[i];
        if (bucket == 0)
            return newGroup(key, hash);
        if ((bucket & 0xFFFFFFFF00000000u) == tag && this->key(uint32_t(bucket) - 1) == key)
            return uint32_t(bucket) - 1;
    }
}

// As sum() adds: whole numbers exactly while only they come, every value also as a double.
void SummedRows::addValues(uint32_t group, const Number* values)
{
    Sum* sum = &sums_[size_t(group) * size_t(values_)];
    for (int v = 0; v < values_; ++v, ++sum) {
        const Number& value = values[v];
        if (value.type == SQLITE_NULL)
            continue;
        sum->seen = 1;
        if (value.type == SQLITE_INTEGER) {
            sum->real += double(value.whole);
            // The exact integer sum is kept only until a fraction appears or it overflows; after
            // that the double sum alone counts.
            if (!sum->fraction && !sum->overflow && __builtin_add_overflow(sum->whole, value.whole, &sum->whole))
                sum->overflow = 1;
        } else {
            sum->real += value.real;
            sum->fraction = 1;
        }
    }
}

uint32_t SummedRows::newGroup(std::string_view key, uint64_t hash)
{
    if (keyBytes_.size() + key.size() > UINT32_MAX)
        throw std::bad_alloc();
    const auto group = uint32_t(keyEnds_.size());
    keyBytes_ += key;
    keyEnds_.push_back(uint32_t(keyBytes_.size()));
    sums_.resize(sums_.size() + size_t(values_));
    // The table doubles once groups exceed half the buckets: with 1024 buckets, the 513th group
    // makes it 2048. Every earlier group is then rehashed from its stored key with the same hasher
    // add() used.
    if (keyEnds_.size() * 2 > buckets_.size()) {
        std::vector<uint64_t> bigger(buckets_.size() * 2);
        for (uint32_t g = 0; g < group; ++g)
            place(std::hash<std::string_view>()(this->key(g)), g, bigger);
        buckets_.swap(bigger);
    }
    place(hash, group, buckets_);
    return group;
}

void SummedRows::place(uint64_t hash, uint32_t group, std::vector<uint64_t>& buckets) const
{
    const size_t mask = buckets.size() - 1;
    size_t i = size_t(hash) & mask;
    while (buckets[i])
        i = (i + 1) & mask;
    // The group number is stored plus one so that a zero bucket means empty; group 0 is stored as
    // 1.
    buckets[i] = (hash & 0xFFFFFFFF00000000u) | (uint64_t(group) + 1);
}

std::string_view SummedRows::key(uint32_t group) const
{
    // A group's keys run from the previous group's end to its own.
    const uint32_t begin = group ? keyEnds_[group - 1] : 0;
    return std::string_view(keyBytes_.data() + begin, keyEnds_[group] - begin);
}

// Sorted by the keys' first sixteen bytes as two numbers, the whole keys only where those tie.
// (A key shorter than that is padded with zeros, which only ever precede its other keys' bytes.)
std::vector<uint32_t> SummedRows::ordered() const
{
    struct Entry {
        uint64_t high, low;
        uint32_t group;
    };
    std::vector<Entry> entries(keyEnds_.size());
    for (uint32_t g = 0; g < entries.size(); ++g) {
        const std::string_view k = key(g);
        unsigned char head[16] = {};
        std::memcpy(head, k.data(), std::min(k.size(), sizeof head));
        uint64_t high = 0, low = 0;
        for (int i = 0; i < 8; ++i) {
            // The first bytes are loaded big-endian, so comparing the numbers gives the same
            // result as comparing the bytes.
            high = high << 8 | head[i];
            low = low << 8 | head[8 + i];
        }
        entries[g] = {high, low, g};
    }
    std::sort(entries.begin(), entries.end(), [this](const Entry& a, const Entry& b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        return key(a.group) < key(b.group);
    });
    std::vector<uint32_t> order(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        order[i] = entries[i].group;
    return order;
}

const std::vector<SummedRows::Value>& SummedRows::decode(uint32_t group, std::vector<Value>& values) const
{
    const std::string_view encoded = key(group);
    const char* p = encoded.data();
    unescaped_.clear();
    // Values with escaped text point into unescaped_; the others point into keyBytes_. Both stay
    // valid only until the next decode, which clears unescaped_.
    unescaped_.reserve(size_t(keys_));   // the views below stay valid
    for (int k = 0; k < keys_; ++k) {
        Value& value = values[size_t(k)];
        const char tag = *p++;
        if (tag == NullTag) {
            value.type = Value::Null;
        } else if (tag == NumberTag) {
            // A whole number comes back whole (equal numbers are one group, of either kind).
            value.d = readNumber(p);
            // Doubles of magnitude below 2^53 that have no fraction come back as Int; any larger
            // whole value stays Real.
            const bool whole = std::abs(value.d) < 0x1p53 && std::trunc(value.d) == value.d;
            value.i = whole ? int64_t(value.d) : 0;
            value.type = whole ? Value::Int : Value::Real;
            p += 8;
        } else {
            const char* end = static_cast<const char*>(std::memchr(p, 0, size_t(encoded.end() - p)));
            bool escaped = false;
            // A zero followed by a nonzero byte is an escaped zero, so the search resumes after
            // it; the first 0 0 pair ends the text. Blobs are decoded the same way and come back
            // as Text.
            for (; end[1]; end = static_cast<const char*>(std::memchr(end + 2, 0, size_t(encoded.end() - end - 2))))
                escaped = true;
            value.type = Value::Text;
            value.text = std::string_view(p, size_t(end - p));
            if (escaped) {
                std::string& text = unescaped_.emplace_back();
                // At an escape, the zero itself is pushed and its 1 is skipped.
                for (const char* c = p; c < end; c += *c ? 1 : 2)
                    text.push_back(*c);
                value.text = text;
            }
            p = end + 2;
        }
    }
    const Sum* sum = &sums_[size_t(group) * size_t(values_)];
    for (int v = 0; v < values_; ++v, ++sum) {
        Value& value = values[size_t(keys_ + v)];
        if (sum->overflow)
            throw std::overflow_error("integer overflow");
        // A value column with no non-NULL value gives NULL; a column that saw a fraction gives the
        // double sum; otherwise the exact sum is given.
        value.type = !sum->seen ? Value::Null : sum->fraction ? Value::Real : Value::Int;
        value.d = sum->real;
        value.i = sum->whole;
    }
    return values;
}
