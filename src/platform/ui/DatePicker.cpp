#include "Named.h"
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

}
