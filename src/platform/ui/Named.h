#pragma once
#include "Handler.h"
#include <QAbstractButton>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QAnyStringView>
#include <QString>
#include <QWidget>

namespace ui {

// A child of `owner` under its component name, the name the keyboard handling, the layout
// and the tests find it by:
//   txm = ui::named<QLineEdit>(this, "txm");
//   BB2 = ui::named<QPushButton>(this, "BB2", QStringLiteral("取单-F5"));
template <class Widget>
Widget* named(QWidget* owner, QAnyStringView name)
{
    auto* widget = new Widget(owner);
    widget->setObjectName(name);
    return widget;
}

template <class Widget>
Widget* named(QWidget* owner, QAnyStringView name, const QString& caption)
{
    Widget* widget = named<Widget>(owner, name);
    widget->setText(caption);
    return widget;
}

// A line edit, read-only where the program fills it in.
inline QLineEdit* namedEdit(QWidget* owner, QAnyStringView name, bool readOnly = false)
{
    QLineEdit* edit = named<QLineEdit>(owner, name);
    edit->setReadOnly(readOnly);
    return edit;
}

// An item of a pop-up menu that clicks the button whose command it repeats.
inline QAction* namedItem(QMenu* menu, QAnyStringView name, const QString& caption, QAbstractButton* clicks)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    connectHandler(item, &QAction::triggered, clicks, &QAbstractButton::click);
    return item;
}

// The program's date picker: the date form "yyyy-MM-dd", a calendar to drop down, and never
// narrower than its whole date, so that a row short of room squeezes its other controls. A
// whole date typed with its separators ("2026-12-10") is the date typed.
class DatePicker : public QDateEdit {
public:
    explicit DatePicker(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool movedOnByTyping_ = false;   // the last key filled its section, which moved on to the next
};

inline QDateEdit* namedDate(QWidget* owner, QAnyStringView name) { return named<DatePicker>(owner, name); }

}
