#pragma once
#include <QFont>
#include <QString>

namespace ui {
// The one place where the window fonts named in Chinese meet the installed fonts:
// 宋体 is Noto Serif CJK SC, 黑体 is Noto Sans CJK SC; any other name is taken as it is.
QString fontFamily(const QString& chineseName);
QFont font(const QString& chineseName, int pointSize = 9, bool bold = false);
}
