#pragma once
#include <QAction>
#include <QObject>
#include <type_traits>
#include <utility>

// Every way in from the toolkit to the program's handlers (a signal's slot, an event override,
// an event filter) goes through guard(): a failure the handler throws (a refused statement's
// DbError, an InvalidNumber, …) is shown in the error box right there and goes no further.
// The toolkit's frames around a handler (event delivery, signal dispatch, a modal loop) are not
// made to be unwound by an exception: they would skip their clean-ups and the rest of their work.
//
//   ui::connectHandler(SB44, &QToolButton::clicked, this, &TFghs1::SB44Click);
//   ui::connectHandler(Edit1, &QLineEdit::textChanged, this, [this](const QString& text) { … });
//   N3 = ui::addHandlerAction(PopupMenu1, "改标记：不可用", this, &TFkh1::N3Click);
//   void TFghs1::showEvent(QShowEvent* e) { …; ui::guard([this] { FormShow(); }); }
namespace ui {

// Shows the exception in flight in the error box (call from a catch block).
void showCurrentException();

// Runs the handler; answers whether it ran to its end (false: its failure has been shown).
template <class Handler> bool guard(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (...) {
        showCurrentException();
        return false;
    }
}

namespace detail {

template <class Receiver, class Result, class Class, class... Args>
auto guardedMember(Receiver* receiver, Result (Class::*handler)(Args...))
{
    return [receiver, handler](Args... args) { guard([&] { (receiver->*handler)(std::forward<Args>(args)...); }); };
}

template <class Receiver, class Result, class Class, class... Args>
auto guardedMember(Receiver* receiver, Result (Class::*handler)(Args...) const)
{
    return [receiver, handler](Args... args) { guard([&] { (receiver->*handler)(std::forward<Args>(args)...); }); };
}

template <class Callable, class Result, class Class, class... Args>
auto guardedCallable(Callable callable, Result (Class::*)(Args...) const)
{
    return [callable = std::move(callable)](Args... args) { guard([&] { callable(std::forward<Args>(args)...); }); };
}

}

// The handler (a member function of `receiver`, or a callable taking the signal's leading
// arguments) runs through guard() whenever `signal` is emitted, while `receiver` lives.
template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, Receiver* receiver, Handler handler,
                                       Qt::ConnectionType type = Qt::AutoConnection)
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return QObject::connect(sender, signal, receiver, detail::guardedMember(receiver, handler), type);
    else
        return QObject::connect(sender, signal, receiver,
                                detail::guardedCallable(std::move(handler), &Handler::operator()), type);
}

// A new item of a menu (or menu bar) whose handler runs as connectHandler's.
template <class Menu, class Receiver, class Handler>
QAction* addHandlerAction(Menu* menu, const QString& text, Receiver* receiver, Handler handler)
{
    QAction* item = menu->addAction(text);
    connectHandler(item, &QAction::triggered, receiver, std::move(handler));
    return item;
}

}
