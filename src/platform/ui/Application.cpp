#include "Application.h"
#include "Handler.h"
#include "Interaction.h"
#include "platform/db/DbError.h"
#include <QFont>

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // The shop's texts (Han, digits, Latin) look the same without typographic shaping, and a
    // field laid out again on every keystroke, as the counter's code field is, costs a
    // fraction without it.
    QFont text = font();
    text.setStyleStrategy(QFont::PreferNoShaping);
    setFont(text);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The receiver may be gone with the frames unwound; the event still belongs to its sender.
        qCritical("An exception escaped a handler into the event loop (event type %d): the handler "
                  "must run through ui::guard",
                  int(event->type()));
        showCurrentException();
        return false;
    }
}

void showCurrentException()
{
    try {
        throw;
    } catch (const DbError& e) {
        fail(e.message());
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
    } catch (...) {
        fail(QStringLiteral("未知错误"));
    }
}

}
