#pragma once
// Whether a window shows its values whole in its font: every cell of its grids and every search
// field holding a value. Shared by the offscreen table and the real screen's cases.
#include "platform/ui/DBGrid.h"
#include <QLineEdit>
#include <QStyle>
#include <gtest/gtest.h>

// A cell shows its text whole when its column holds the text's width in the grid's font and
// the margins the style draws it between.
inline void expectWholeCells(const ui::DBGrid* grid)
{
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const QAbstractItemModel* model = grid->model();
    ASSERT_GT(model->rowCount(), 0) << grid->window()->windowTitle().toStdString();
    for (int column = 0; column < grid->columnCount(); ++column) {
        if (grid->isColumnHidden(column))
            continue;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, column).data().toString();
            EXPECT_GE(grid->columnWidth(column), grid->fontMetrics().horizontalAdvance(text) + margins)
                << grid->window()->windowTitle().toStdString() << " " << grid->Columns(column).Title.toStdString()
                << ": \"" << text.toStdString() << "\"";
        }
    }
}

// A field shows its text whole when the edit need not scroll it: from its first character to
// its end the cursor travels the text's whole width.
inline void expectWholeField(QLineEdit* field)
{
    const QString text = field->text();
    field->setCursorPosition(text.size());
    field->repaint();
    const int end = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    field->setCursorPosition(0);
    field->repaint();
    const int start = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    EXPECT_GE(end - start, field->fontMetrics().horizontalAdvance(text))
        << field->window()->windowTitle().toStdString() << " " << field->objectName().toStdString() << ": \""
        << text.toStdString() << "\"";
}

// Every grid of the window, and every field of it that the user may type into and that holds
// a value (a search passed in, a date picker's date).
inline void expectWholeValues(QWidget* window)
{
    const auto grids = window->findChildren<ui::DBGrid*>();
    ASSERT_FALSE(grids.isEmpty()) << window->windowTitle().toStdString();
    for (const ui::DBGrid* grid : grids)
        if (grid->isVisible())
            expectWholeCells(grid);
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->isVisible() && !field->isReadOnly() && !field->text().isEmpty())
            expectWholeField(field);
}
