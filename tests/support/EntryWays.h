#pragma once
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>

// The ways text reaches a field: key presses, a paste with Ctrl+V, and the commit of an input
// method, which sends the text (Chinese, full-width characters) without a key press.
enum class Way { Keys, Paste, InputMethod };

inline const char* wayName(Way way)
{
    static const char* const names[] = {"keys", "paste", "input method"};
    return names[int(way)];
}

// Gives `text` to the field with the focus in it; what it selected is replaced. A paste leaves
// the clipboard empty again.
inline void give(QWidget* field, Way way, const QString& text)
{
    field->setFocus();
    switch (way) {
    case Way::Keys:
        QTest::keyClicks(field, text);
        break;
    case Way::Paste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QGuiApplication::clipboard()->clear();
        break;
    case Way::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
        break;
    }
    }
}
