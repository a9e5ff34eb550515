/*
 * Runs the two sides of a benchmark pair and checks that they agree. Bare wraps one prepared
 * SQLite statement and turns every failing return code into a Failure. Produced gathers a row
 * count, a sum of the numbers, and FNV-1a digests of the cells. bareSelect and reference store the
 * bare result for each SQL text in one map, and the program side's result, taken from a Query by
 * shown(), is compared with it through expectSame. While a Watch exists, it takes over ui
 * interaction and records everything the program tries to show.
 */
#include "sides.h"
#include "shop.h"
#include "common/ControlsOff.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include <QDialog>
#include <QUrl>
#include <cmath>
#include <map>
#include <sqlcipher/sqlite3.h>

void expect(bool holds, const std::string& what)
{
    if (!holds)
        throw Failure(what);
}

namespace {
// FNV-1a over the bytes, and a mark between cells so that no two rows of cells run together.
void mix(uint64_t& digest, const void* bytes, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        digest = (digest ^ static_cast<const unsigned char*>(bytes)[i]) * 1099511628211ull;
}
void mark(uint64_t& digest, char kind) { mix(digest, &kind, 1); }
}

void Produced::digestNull() { mark(cells, 'n'); }

void Produced::digestNumber(double value)
{
    mark(cells, 'f');
    mix(cells, &value, sizeof value);
}

void Produced::digestText(const char* utf8, int size)
{
    // Only texts go into both digests. Nulls and numbers go into cells alone, which lets
    // expectSame compare just the texts when the two sides hold numbers differently.
    for (uint64_t* digest : {&cells, &texts}) {
        mark(*digest, 't');
        mix(*digest, utf8, size_t(size));
    }
}

void expectSame(const Produced& program, const Produced& bare, const std::string& what, bool sums)
{
    if (program.rows != bare.rows)
        throw Failure(what + ": the program shows " + std::to_string(program.rows) + " rows, the bare statement finds " +
                      std::to_string(bare.rows));
    if (!sums && program.cells != bare.cells)
        throw Failure(what + ": the program shows other rows than the bare statement finds");
    if (sums && program.texts != bare.texts)
        throw Failure(what + ": the program shows other groups than the bare statement finds");
    // The program adds money in fixed point, the bare side in doubles: equal to the cent.
    if (sums && std::abs(program.sums - bare.sums) >= 0.01 + 1e-12 * std::abs(bare.sums))
        throw Failure(what + ": checksum of the sums " + std::to_string(program.sums) + " against " + std::to_string(bare.sums));
}

benchmark::internal::Benchmark* checked(const char* name, void (*body)(benchmark::State&))
{
    return benchmark::RegisterBenchmark(name, [body](benchmark::State& state) {
        try {
            body(state);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    });
}

// ---- the bare side

Bare::Bare(sqlite3* db, const std::string& sql) : db_(db), sql_(sql)
{
    // SQLite can return OK with no statement when the text holds no SQL, as with an empty or
    // comment-only string, so a null statement also counts as a failure.
    if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &st_, nullptr) != SQLITE_OK || !st_)
        fail("prepare");
}

Bare::~Bare() { sqlite3_finalize(st_); }

void Bare::bind(int parameter, const QByteArray& utf8)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the QByteArray may be released as soon as
    // the call returns.
    if (sqlite3_bind_text(st_, parameter, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        fail("bind");
}

void Bare::bind(int parameter, double value)
{
    if (sqlite3_bind_double(st_, parameter, value) != SQLITE_OK)
        fail("bind");
}

void Bare::bind(int parameter, int64_t value)
{
    if (sqlite3_bind_int64(st_, parameter, value) != SQLITE_OK)
        fail("bind");
}

bool Bare::row()
{
    const int rc = sqlite3_step(st_);
    // Any other code, such as SQLITE_BUSY, throws instead of being read as the end of the rows.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        fail("step");
    return rc == SQLITE_ROW;
}

void Bare::run()
{
    // If row() throws, the reset below is skipped; the statement is reset only after it finished
    // without a row.
    if (row())
        throw Failure("\"" + sql_ + "\" answered a row");
    reset();
}

// The message comes from the connection's last error, so it describes the call that just failed on
// db_.
void Bare::fail(const char* step) const { throw Failure(std::string(step) + " \"" + sql_ + "\": " + sqlite3_errmsg(db_)); }

void Bare::reset() { sqlite3_reset(st_); }

void Bare::read(Produced& into)
{
    // NULL columns are skipped. Texts and blobs are only fetched, so the engine does the same
    // conversion work a real reader would cause, while integers and reals are added into sums.
    for (int c = 0, n = sqlite3_column_count(st_); c < n; ++c)
        switch (sqlite3_column_type(st_, c)) {
        case SQLITE_INTEGER:
            into.sums += double(sqlite3_column_int64(st_, c));
            break;
        case SQLITE_FLOAT:
            into.sums += sqlite3_column_double(st_, c);
            break;
        case SQLITE_TEXT:
            benchmark::DoNotOptimize(sqlite3_column_text(st_, c));
            benchmark::DoNotOptimize(sqlite3_column_bytes(st_, c));
            break;
        case SQLITE_BLOB:
            benchmark::DoNotOptimize(sqlite3_column_blob(st_, c));
            benchmark::DoNotOptimize(sqlite3_column_bytes(st_, c));
            break;
        default:
            break;
        }
    ++into.rows;
}

void Bare::digest(Produced& into)
{
    // Integers and reals both go in as doubles, so an integer 3 and a real 3.0 digest the same. A
    // blob falls to the default case and is digested through its text form.
    for (int c = 0, n = sqlite3_column_count(st_); c < n; ++c)
        switch (sqlite3_column_type(st_, c)) {
        case SQLITE_NULL:
            into.digestNull();
            break;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            into.digestNumber(sqlite3_column_double(st_, c));
            break;
        default:
            into.digestText(reinterpret_cast<const char*>(sqlite3_column_text(st_, c)), sqlite3_column_bytes(st_, c));
            break;
        }
}

double Bare::number(int column) { return sqlite3_column_double(st_, column); }

QByteArray Bare::text(int column)
{
    return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st_, column)), sqlite3_column_bytes(st_, column));
}

int64_t Bare::inserted() const { return sqlite3_last_insert_rowid(db_); }

int64_t Bare::changes() const { return sqlite3_changes(db_); }

namespace {
std::map<std::string, Produced>& references()
{
    static std::map<std::string, Produced> found;
    return found;
}
}

Produced bareRun(sqlite3* db, const std::string& sql)
{
    Bare select(db, sql);
    Produced p;
    // read counts the row and adds its numbers, and digest adds the same columns to both digests.
    // Between them, each row is counted once.
    while (select.row()) {
        select.read(p);
        select.digest(p);
    }
    return p;
}

double bareValue(sqlite3* db, const std::string& sql)
{
    Bare select(db, sql);
    // The select must return at least one row. A count(*) that finds 12 tables, for example,
    // yields 12.0.
    expect(select.row(), "\"" + sql + "\" answers no row");
    const double value = select.number(0);
    select.reset();
    return value;
}

void bareSelect(benchmark::State& state, const std::string& sql)
{
    // Compiled once, as a caller that runs it again and again keeps it; stepped and read each time.
    Bare select(Shop::goods().handle(), sql);
    Produced found;
    for (auto _ : state) {
        // found is cleared at the start of each iteration, so after the loop it holds only the
        // last pass.
        found = {};
        while (select.row())
            select.read(found);
        select.reset();
        benchmark::DoNotOptimize(found);
    }
    expect(found.rows > 0, "\"" + sql + "\" finds no rows");
    // The digests are taken again outside the timing. Their row count and sum must equal the timed
    // pass exactly, because the same rows summed in the same order give the same double.
    const Produced digested = bareRun(Shop::goods().handle(), sql);
    expect(digested.rows == found.rows && digested.sums == found.sums, "\"" + sql + "\" finds the same rows again");
    references()[sql] = digested;
    state.counters["rows"] = double(found.rows);
}

const Produced& reference(const std::string& sql)
{
    auto& found = references();
    auto it = found.find(sql);
    if (it == found.end())
        it = found.emplace(sql, bareRun(Shop::goods().handle(), sql)).first;
    return it->second;
}

// ---- the program's side

Watch::Watch(QStringList expectedTexts) : expected(std::move(expectedTexts)), previous_(&ui::interaction())
{
    // The previous interaction is saved and put back by the destructor, so Watches nested on the
    // stack restore each other in order.
    ui::setInteraction(this);
}

Watch::~Watch() { ui::setInteraction(previous_); }

ui::Answer Watch::message(QWidget*, const QString& text, const QString& caption, ui::Icon, ui::Buttons buttons)
{
    if (expected.contains(text))
        return ui::Answer::Ok;
    unexpected.push_back("message " + caption.toStdString() + ": " + text.toStdString());
    // An unexpected message is refused, with No for yes/no questions and Cancel otherwise, so the
    // path takes its declining branch and check() reports the first one.
    return buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Cancel;
}

int Watch::runModal(QDialog* dialog)
{
    unexpected.push_back(std::string("dialog ") + dialog->metaObject()->className());
    // The dialog is never shown; it is logged by class name and counts as rejected.
    return QDialog::Rejected;
}

QString Watch::openFileName(QWidget*, const QString& caption, const QString&, const QString&)
{
    unexpected.push_back("file dialog " + caption.toStdString());
    return {};
}

QString Watch::saveFileName(QWidget*, const QString& caption, const QString&, const QString&)
{
    unexpected.push_back("file dialog " + caption.toStdString());
    return {};
}

bool Watch::shellOpen(const QUrl& target)
{
    unexpected.push_back("shell open " + target.toString().toStdString());
    return false;
}

void Watch::check() const
{
    if (!unexpected.empty())
        throw Failure("the program showed " + unexpected.front());
}

Produced shown(Query& rows, const std::vector<const char*>& summed)
{
    Produced p;
    // The row count is taken from RecordCount before the walk, not by counting the rows visited.
    p.rows = rows.RecordCount();
    ControlsOff still(&rows);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        for (const char* column : summed)
            p.sums += rows.FieldByName(QLatin1String(column)).AsFloat();
        for (int c = 0; c < rows.FieldCount(); ++c) {
            const QVariant value = rows.Fields(c).Value();
            if (value.isNull())
                p.digestNull();
            else if (value.typeId() == QMetaType::QString) {
                const QByteArray utf8 = value.toString().toUtf8();
                p.digestText(utf8.constData(), int(utf8.size()));
            } else
                p.digestNumber(value.toDouble());
        }
    }
    // The walk leaves the query at Eof.
    rows.First();
    return p;
}
