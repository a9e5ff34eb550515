#include "StockEntry.h"
#include "data/DataModule.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Interaction.h"
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace StockEntry {

bool lookUpCode(const QString& code)
{
    Query* goods = DM1->AQsp1;
    goods->Close();
    goods->SQL.Clear();
    goods->SQL.Add(QStringLiteral("SELECT * FROM sp"));
    goods->SQL.Add(QStringLiteral("where txm=") + Sql::quote(code));
    goods->Open();
    goods->First();
    return goods->RecordCount() == 1;
}

namespace {
class FocusScan : public QObject {
public:
    FocusScan(QLineEdit* code, QLabel* sao) : QObject(code), sao_(sao) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            sao_->setText(Scan);
        return false;
    }

private:
    QLabel* sao_;
};
}

void scanOnFocus(QLineEdit* code, QLabel* sao) { code->installEventFilter(new FocusScan(code, sao)); }

Currency amount(const QLineEdit* edit) { return Currency::parse(edit->text().trimmed()).value_or(Currency()); }

bool refuse(const QString& text, QLineEdit* focus)
{
    ui::inform(text);
    focus->setFocus();
    return true;
}

void normaliseAmount(QLineEdit* edit)
{
    const QString text = edit->text();
    if (const int point = text.indexOf(u'.'); point >= 0 && text.size() - point - 1 > 2)
        edit->setText(Currency::parse(text.trimmed()).value_or(Currency()).format2());
}

}
