#pragma once
#include <QString>
#include <cstdint>

class Connection;

// The generated large shop the benchmarks run on: a file in the temporary folder that the run
// removes when it ends, also when it is interrupted or aborts.
namespace Shop {

// The shop's size: as given here, or as the environment sets it (TORVANE_BENCH_GOODS,
// TORVANE_BENCH_SALES_LINES, TORVANE_BENCH_SALES_DAYS), so that the growth of a path with the
// shop can be measured.
extern const int Goods;
constexpr int Categories = 50;
extern const int SalesLines;
extern const int SalesDays;

// The shop with its goods and their categories, on the benchmarks' own connection (opened as
// the program opens its file).
Connection& goods();
// The same shop with posted sales as well: SalesLines ledger lines, three to a ticket header,
// over the last SalesDays days.
Connection& withSales();
// The data module on the shop file, the administrator logged in.
void module();
// The shop file.
QString path();
// The shop file with none of the benchmarks' connections open, for work that needs the file
// alone; they open again when it goes.
class Alone {
public:
    Alone();
    ~Alone();
    Alone(const Alone&) = delete;
    Alone& operator=(const Alone&) = delete;
};
// Closes the connections and removes the shop file with its companion files.
void remove();

// The code and name of goods item number i.
QString code(int i);
QString name(int i);
// The goods item of the n-th sale or scan: consecutive ones lie far apart in the shop.
inline int spread(int64_t n) { return int((n * 7919) % Goods); }

}
