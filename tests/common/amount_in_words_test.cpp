#include "common/AmountInWords.h"
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* amount;
    const char* words;
};

// The worked examples, the edges of each rule (zeros inside groups, whole groups of zeros,
// 角 without 分, 分 without 角, rounding to 分) and the widest amounts.
const Case cases[] = {
    {"0", "零"},
    {"0.05", "伍分"},
    {"0.5", "伍角整"},
    {"1", "壹圆整"},
    {"10.05", "壹拾圆零伍分"},
    {"101", "壹佰零壹圆整"},
    {"10000", "壹万圆整"},
    {"105000", "壹拾万伍仟圆整"},
    {"100000000", "壹亿圆整"},
    {"100010000", "壹亿零壹万圆整"},
    {"4567.89", "肆仟伍佰陆拾柒圆捌角玖分"},
    {"20.3", "贰拾圆叁角整"},
    {"1000000.07", "壹佰万圆零柒分"},
    {"0.005", "壹分"},
    {"0.995", "壹圆整"},
    {"0.004", "零"},
    {"0.45", "肆角伍分"},
    {"1001", "壹仟零壹圆整"},
    {"100100", "壹拾万零壹佰圆整"},
    {"1000001", "壹佰万零壹圆整"},
    {"10.5", "壹拾圆伍角整"},
    {"12.34", "壹拾贰圆叁角肆分"},
    {"2000000000", "贰拾亿圆整"},
    {"1000000000000", "壹万亿圆整"},
    {"9999999999999.99", "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖圆玖角玖分"},
    {"10000000000000", "壹拾万亿圆整"},
};

TEST(AmountInWords, WordsEveryCase)
{
    for (const Case& c : cases) {
        const auto v = Currency::parse(QString::fromLatin1(c.amount));
        ASSERT_TRUE(v) << c.amount;
        EXPECT_EQ(AmountInWords(*v), QString::fromUtf8(c.words)) << c.amount;
    }
}

}
