#pragma once
#include "platform/ui/Interaction.h"
#include <QByteArray>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <stdexcept>
#include <string>
#include <vector>

class Query;
struct sqlite3;
struct sqlite3_stmt;

// The two sides of a pair: the program's path and the bare statements it must run at least.
// Each side checks what it did; a side that fails throws Failure, which fails its benchmark
// (and the run's exit code) instead of timing work that was never done.

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Throws Failure with `what` unless `holds`.
void expect(bool holds, const std::string& what);

// What a side produced: its rows, every number in them added up (for the statistics the
// checksum of their sums), and a digest of the rows' cells in their order: of every cell, and
// of the texts alone.
struct Produced {
    int64_t rows = 0;
    double sums = 0;
    uint64_t cells = 0, texts = 0;
    // Adds a cell of the current row to the digests: a number by its value, a text by its bytes.
    void digestNull();
    void digestNumber(double value);
    void digestText(const char* utf8, int size);
};
// Throws unless the program showed the rows the bare statement found, cell for cell; with
// `sums` (the program adds up the numbers itself) the same texts and checksum of the sums.
void expectSame(const Produced& program, const Produced& bare, const std::string& what, bool sums = false);

// Registers a benchmark whose Failure fails it: CHECKED(BM_X)->Unit(benchmark::kMillisecond);
benchmark::internal::Benchmark* checked(const char* name, void (*body)(benchmark::State&));
#define CHECKED(fn) static benchmark::internal::Benchmark* const fn##_registered = checked(#fn, fn)

// ---- the bare side: the SQLite C interface, every return code checked

// One prepared statement of the bare side.
class Bare {
public:
    Bare(sqlite3* db, const std::string& sql);
    ~Bare();
    Bare(const Bare&) = delete;
    Bare& operator=(const Bare&) = delete;

    void bind(int parameter, const QByteArray& utf8);
    void bind(int parameter, double value);
    void bind(int parameter, int64_t value);
    // Binds the values to the parameters 1, 2, ... in their order.
    template <class... Values> void bindAll(const Values&... values)
    {
        int parameter = 0;
        (bind(++parameter, values), ...);
    }
    // Steps once: true on a row, false at the end.
    bool row();
    // Runs a statement that returns no rows, then resets it.
    void run();
    void reset();
    // Reads every column of the current row by its type, as a caller that reads numbers as
    // numbers does, adding the numbers into `into`.
    void read(Produced& into);
    // Adds every column of the current row to the digests of `into`.
    void digest(Produced& into);
    double number(int column);
    QByteArray text(int column);
    // The rowid of the row the last insert on the connection wrote.
    int64_t inserted() const;
    // The rows the last statement run changed.
    int64_t changes() const;

private:
    [[noreturn]] void fail(const char* step) const;
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
    std::string sql_;
};

// Runs one select to its end, reading every row into the sums and the digests.
Produced bareRun(sqlite3* db, const std::string& sql);
// The first column of a select's first row, as a number.
double bareValue(sqlite3* db, const std::string& sql);
// The benchmark of a select that shows rows: prepared once, stepped and read each time, as any
// caller must at least; it must find rows. What it found, digested once more outside the
// timing, becomes the reference of the program's side (reference()).
void bareSelect(benchmark::State& state, const std::string& sql);
// What the select finds on the shop, run once when no bare benchmark has run it yet.
const Produced& reference(const std::string& sql);

// ---- the program's side

// Every message the program shows and every dialog it runs, seen through the one seam they go
// through. Nothing is answered as a user would: a message the path does not expect is a fault.
class Watch : public ui::Interaction {
public:
    explicit Watch(QStringList expectedTexts = {});
    ~Watch() override;

    QStringList expected;
    std::vector<std::string> unexpected;

    ui::Answer message(QWidget*, const QString& text, const QString& caption, ui::Icon, ui::Buttons buttons) override;
    int runModal(QDialog* dialog) override;
    QString openFileName(QWidget*, const QString& caption, const QString&, const QString&) override;
    QString saveFileName(QWidget*, const QString& caption, const QString&, const QString&) override;
    bool shellOpen(const QUrl& target) override;
    // Throws when anything unexpected was shown.
    void check() const;

private:
    ui::Interaction* previous_;
};

// The rows a window's query holds, the checksum of the named columns over them, and the
// digests of its cells. The query stands on its first row after.
Produced shown(Query& rows, const std::vector<const char*>& summed = {});
