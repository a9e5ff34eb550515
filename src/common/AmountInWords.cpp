#include "AmountInWords.h"

namespace {

// Digits 零…玖 at 0-9, ◇ (unused) at 10, 分 11, 角 12, 圆 13, then the integer units.
const QString Numerals = QStringLiteral("零壹贰叁肆伍陆柒捌玖◇分角圆拾佰仟万拾佰仟亿拾佰仟万");

QString numeral(int digit) { return Numerals.at(digit); }

// The unit of the integer digit at place i (1 = 圆). The fourteenth to sixteenth places (the
// most a money value holds) continue 拾佰仟 over the 万 of the thirteenth: 10^13 reads 壹拾万亿.
QChar unitAt(int place) { return Numerals.at(place <= 13 ? 12 + place : place); }

// The 万 and 亿 places name their group even when their digit is zero.
bool isGroupPlace(int place) { return place == 5 || place == 9 || place == 13; }

}

QString IfThenStr(bool condition, const QString& whenTrue, const QString& whenFalse)
{
    return condition ? whenTrue : whenFalse;
}

QString AmountInWords(Currency amount)
{
    const Currency v = amount.rounded(2);
    if (v.isZero())
        return numeral(0);
    const QString s = v.format2();
    const qsizetype point = s.indexOf(QLatin1Char('.'));
    const QString integer = s.left(point);
    const int jiao = s.at(point + 1).digitValue();
    const int fen = s.at(point + 2).digitValue();
    const bool belowOne = v < Currency::fromInt(1);

    QString integerWords;
    bool prevZero = belowOne;
    for (int i = 1; i <= integer.size(); ++i) {
        const int d = integer.at(integer.size() - i).digitValue();
        const QString digit = IfThenStr(d == 0 && (prevZero || i == 1 || isGroupPlace(i)), QString(), numeral(d));
        const bool showUnit = d != 0 || isGroupPlace(i) || (i == 1 && !prevZero);
        integerWords.prepend(digit + IfThenStr(showUnit, QString(unitAt(i)), QString()));
        prevZero = d == 0;
    }
    integerWords.replace(QStringLiteral("亿万"), QStringLiteral("亿"));

    const QString fenWords = fen != 0 ? numeral(fen) + Numerals.at(11) : QStringLiteral("整");
    QString jiaoWords;
    if (jiao != 0)
        jiaoWords = numeral(jiao) + Numerals.at(12);
    else if (fen != 0 && !belowOne)
        jiaoWords = numeral(0);
    return integerWords + jiaoWords + fenWords;
}
