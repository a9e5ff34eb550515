#pragma once
#include <QString>
#include <cstdint>

class Connection;

// The generated large shop the benchmarks run on: a file in the temporary folder that the run
// removes when it ends, also when it is interrupted or aborts.
namespace Shop {

constexpr int Goods = 200000;
constexpr int Categories = 50;
constexpr int SalesLines = 1000000;
constexpr int SalesDays = 365;

// The shop with its goods and their categories, on the benchmarks' own connection (opened as
// the program opens its file).
Connection& goods();
// The same shop with a year of posted sales as well: a million ledger lines, three to a
// ticket header, over the last SalesDays days.
Connection& withSales();
// The data module on the shop file, the administrator logged in.
void module();
// Closes the connections and removes the shop file with its companion files.
void remove();

// The code and name of goods item number i.
QString code(int i);
QString name(int i);
// The goods item of the n-th sale or scan: consecutive ones lie far apart in the shop.
inline int spread(int64_t n) { return int((n * 7919) % Goods); }

}
