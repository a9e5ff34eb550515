#include "KeyFilters.h"
#include "Handler.h"
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace ui {

namespace {

bool isEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

class EnterChain : public QObject {
public:
    EnterChain(const std::vector<QWidget*>& chain, QAbstractButton* finish)
        : QObject(chain.front()), finish_(finish)
    {
        for (QWidget* w : chain) {
            chain_.emplace_back(w);
            w->installEventFilter(this);
            // Composite fields (combo boxes, date pickers) type into an inner line edit.
            for (QLineEdit* inner : w->findChildren<QLineEdit*>())
                inner->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent*>(event)))
            return false;
        const int i = indexOf(watched);
        if (i < 0)
            return false;
        if (i + 1 < int(chain_.size())) {
            if (chain_[i + 1])
                enterTo(chain_[i + 1]);
        } else if (finish_) {
            finish_->click();
        }
        return true;
    }

private:
    int indexOf(QObject* o) const
    {
        for (; o; o = o->parent())
            for (size_t i = 0; i < chain_.size(); ++i)
                if (chain_[i] == o)
                    return int(i);
        return -1;
    }
    std::vector<QPointer<QWidget>> chain_;
    QPointer<QAbstractButton> finish_;
};

// Decides on each typed character against the text it will join; navigation keys, Enter, Esc
// and Tab pass untouched.
class CharFilter : public QObject {
public:
    using Accept = std::function<bool(QChar typed, const QString& text)>;
    CharFilter(QLineEdit* edit, Accept accept) : QObject(edit), edit_(edit), accept_(std::move(accept))
    {
        edit->installEventFilter(this);
        edit->setContextMenuPolicy(Qt::NoContextMenu);   // no pasting around the filter
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Selecting and copying change nothing: Ctrl+A selects all here as in every field.
        if (key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Copy))
            return false;
        const QString text = key->text();
        if (text.size() != 1)
            return false;
        const QChar c = text.at(0);
        if (c == u'\r' || c == u'\x1b' || c == u'\t' || c == u'\b' || c == u'\x7f')
            return false;
        return !accept_(c, textAround());
    }

private:
    // The text the typed character joins: a selection it replaces is no longer there.
    QString textAround() const
    {
        QString text = edit_->text();
        if (edit_->hasSelectedText())
            text.remove(edit_->selectionStart(), edit_->selectionLength());
        return text;
    }

    QLineEdit* edit_;
    Accept accept_;
};

// Lets a key, a paste or an input method add only what fits under the length, or under the
// length of a longer text the program put in.
class TypedLength : public QObject {
public:
    TypedLength(QLineEdit* edit, int length) : QObject(edit), edit_(edit), length_(length)
    {
        edit->installEventFilter(this);
        edit->setContextMenuPolicy(Qt::NoContextMenu);   // no pasting around the limit
        edit->setAcceptDrops(false);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (edit_->isReadOnly())
            return false;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste)) {
                edit_->insert(QGuiApplication::clipboard()->text().left(room()));
                return true;
            }
            const QString text = key->text();
            return !text.isEmpty() && text.at(0).isPrint() && text.size() > room();
        }
        if (event->type() == QEvent::InputMethod) {
            auto* input = static_cast<QInputMethodEvent*>(event);
            if (input->commitString().size() <= room())
                return false;
            QInputMethodEvent cut(input->preeditString(), input->attributes());
            cut.setCommitString(input->commitString().left(room()));
            static_cast<QObject*>(edit_)->event(&cut);
            return true;
        }
        return false;
    }

private:
    // The characters that may still come in place of the selection.
    qsizetype room() const
    {
        const QString text = edit_->text();
        return std::max<qsizetype>(0, std::max<qsizetype>(length_, text.size()) - text.size() + edit_->selectedText().size());
    }

    QLineEdit* edit_;
    int length_;
};

// Puts `whenEmpty` back into a field emptied by a key or by the program.
class RefillWhenEmpty : public QObject {
public:
    RefillWhenEmpty(QLineEdit* edit, QString whenEmpty) : QObject(edit), edit_(edit), whenEmpty_(std::move(whenEmpty))
    {
        edit->installEventFilter(this);
        // A field takes no new text while it reports a change, so the refill follows it.
        connectHandler(edit, &QLineEdit::textChanged, this, &RefillWhenEmpty::refill, Qt::QueuedConnection);
    }

    // A field does not take a new text while it handles a key, so the key is handled here first.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool edits = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete
            || (key->text().size() == 1 && key->text().at(0).isPrint());
        if (!edits)
            return false;
        static_cast<QObject*>(edit_)->event(event);
        refill();
        return true;
    }

    void refill()
    {
        if (edit_->text().trimmed().isEmpty())
            edit_->setText(whenEmpty_);
    }

private:
    QLineEdit* edit_;
    QString whenEmpty_;
};

// Clicks the picker button when its field is double-clicked.
class DoubleClickClicks : public QObject {
public:
    DoubleClickClicks(QWidget* field, QAbstractButton* button) : QObject(field), button_(button)
    {
        field->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick && button_)
            button_->click();
        return false;
    }

private:
    QPointer<QAbstractButton> button_;
};

}

void enterMovesNext(const std::vector<QWidget*>& chain, QAbstractButton* finish)
{
    if (chain.empty())
        return;
    new EnterChain(chain, finish);   // owned by the first field
}

void enterTo(QWidget* next) { next->setFocus(Qt::TabFocusReason); }

void focusWhole(QWidget* field)
{
    field->setFocus(Qt::TabFocusReason);
    auto* box = qobject_cast<QComboBox*>(field);
    if (auto* edit = qobject_cast<QLineEdit*>(box ? box->lineEdit() : field))
        edit->selectAll();
}

void enterToNext(QWidget* form)
{
    // The form takes the key as it takes Tab: on to the next control, passing over the parts
    // of a composite field (a date picker's sections).
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(form, &tab);
}

void typedMaxLength(QLineEdit* edit, int length) { new TypedLength(edit, length); }

void refillWhenEmpty(QLineEdit* edit, const QString& whenEmpty) { new RefillWhenEmpty(edit, whenEmpty); }

void numberEdit(QLineEdit* edit, Sign sign, const QString& whenEmpty)
{
    refillWhenEmpty(edit, whenEmpty);   // after the character filter has let a key in
    numberKeys(edit, sign);
}

void numberKeys(QLineEdit* edit, Sign sign)
{
    new CharFilter(edit, [sign](QChar c, const QString& text) {
        if (c >= u'0' && c <= u'9')
            return true;
        if (c == u'.')
            return !text.contains(u'.');
        if (c == u'-')
            return sign == Sign::AllowNegative && !text.contains(u'-');
        return false;
    });
}

void clearEdit(QLineEdit* edit)
{
    edit->clear();
    for (QObject* child : edit->children())
        if (auto* refill = dynamic_cast<RefillWhenEmpty*>(child))
            refill->refill();
}

void doubleClickClicks(QWidget* field, QAbstractButton* button) { new DoubleClickClicks(field, button); }

}
