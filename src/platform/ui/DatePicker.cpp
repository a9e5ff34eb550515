#include "Named.h"
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace ui {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setCalendarPopup(true);
}

QSize DatePicker::sizeHint() const
{
    QSize hint = QDateEdit::sizeHint();
    // The date's field is laid out as a combo box's beside the button that drops the calendar:
    // it holds the date between the field's two margins of two pixels, and the cursor at its end.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_ComboBoxEditField;
    option.rect = QRect(QPoint(), hint);
    const int field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
    const int date = fontMetrics().horizontalAdvance(textFromDateTime(QDateTime(QDate(2000, 12, 28), QTime())));
    hint.rwidth() += std::max(0, date + 2 * 2 + 1 - field);
    return hint;
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    // A section typed full (the year's four digits) moves on by itself: the separator typed
    // after it only confirms that move, and must not skip the month as a second move would.
    const bool separator = event->text() == QLatin1String("-");
    if (separator && movedOnByTyping_) {
        movedOnByTyping_ = false;
        event->accept();
        return;
    }
    const int section = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    movedOnByTyping_ = !separator && !event->text().isEmpty() && event->text().front().isDigit() && currentSectionIndex() != section;
}

void DatePicker::focusInEvent(QFocusEvent* event)
{
    movedOnByTyping_ = false;
    QDateEdit::focusInEvent(event);
}

}
