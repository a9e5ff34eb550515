#include "Sql.h"
#include "WorkbookSource.h"
#include <QRegularExpression>

namespace Sql {

QString quote(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString translate(const QString& statement)
{
    static const QRegularExpression deleteStar(QStringLiteral("^\\s*delete\\s*\\*\\s*from\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    QString s = statement;
    s.replace(deleteStar, QStringLiteral("delete from"));
    return s;
}

QString prepare(Connection& connection, const QString& statement)
{
    return WorkbookSource::attach(connection, translate(statement));
}

}
