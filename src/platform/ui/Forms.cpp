#include "Forms.h"
#include "Colours.h"
#include "Interaction.h"
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMoveEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace ui {

namespace {

// Hands key presses to the nearest form with key preview before the control gets them.
class KeyPreviewFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // Every new key press is announced by a shortcut override or follows a release.
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyRelease)
            lastEvent_ = nullptr;
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
            return false;
        // An ignored key event travels on to the parent; the form sees it only once.
        auto* widget = static_cast<QWidget*>(receiver);
        const bool travelling = event == lastEvent_ && lastReceiver_ && widget == lastReceiver_->parentWidget();
        lastEvent_ = event;
        lastReceiver_ = widget;
        if (travelling)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (FormEvents* form = previewingForm(widget); form && swallowed(*form, *key))
            return true;
        // Enter on a focused button presses it, as Space does.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (qobject_cast<QPushButton*>(widget) || qobject_cast<QToolButton*>(widget))) {
            static_cast<QAbstractButton*>(widget)->click();
            return true;
        }
        return false;
    }

private:
    // A key whose handler failed goes no further than the form.
    static bool swallowed(FormEvents& form, const QKeyEvent& key)
    {
        bool taken = true;
        guard([&] { taken = previewed(form, key); });
        return taken;
    }
    static bool previewed(FormEvents& form, const QKeyEvent& key)
    {
        int code = key.key();
        form.FormKeyDown(code, key.modifiers());
        if (code == 0)
            return true;
        const QString text = key.text();
        if (text.size() != 1)
            return false;
        QChar ch = text.at(0);
        form.FormKeyPress(ch);
        return ch.isNull();
    }
    static FormEvents* previewingForm(QWidget* w)
    {
        for (; w; w = w->parentWidget()) {
            auto* form = dynamic_cast<FormEvents*>(w);
            if (form && form->KeyPreview)
                return form;
            if (w->isWindow())
                break;
        }
        return nullptr;
    }
    QEvent* lastEvent_ = nullptr;
    QPointer<QWidget> lastReceiver_;
};

QPointer<QMdiArea> mdiArea;

// Puts a child window that is neither maximised nor minimised at `wanted` size or less, whole
// within the area.
void keepWithinArea(QMdiSubWindow* sub, QSize wanted)
{
    if (sub->isMaximized() || sub->isMinimized())
        return;
    const QSize room = mdiArea->viewport()->size();
    sub->resize(wanted.boundedTo(room));
    sub->move(std::clamp(sub->x(), 0, std::max(0, room.width() - sub->width())),
              std::clamp(sub->y(), 0, std::max(0, room.height() - sub->height())));
}

// The area shrinks when the window manager frames the main window laid out at the size of the
// screen, or a smaller screen's panel takes its place: the child windows stay whole within it.
class ChildrenWithinArea : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && mdiArea)
            for (QMdiSubWindow* sub : mdiArea->subWindowList())
                keepWithinArea(sub, sub->size());
        return false;
    }
};

// What the window manager has put around a window (nothing before it has framed it).
QMargins frameAround(const QWidget& window)
{
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(), outer.bottom() - inner.bottom()};
}

QWidget* mainWindow()
{
    if (mdiArea)
        return mdiArea->window();
    return QApplication::activeWindow();
}

}

FormEvents::FormEvents()
{
    // One filter for the application, owned by it.
    static QPointer<KeyPreviewFilter> filter;
    if (!filter) {
        filter = new KeyPreviewFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

ChildForm::ChildForm(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    paintCream(this);
}

ChildForm::~ChildForm() { clearGlobal(); }

void ChildForm::setArea(QMdiArea* area)
{
    mdiArea = area;
    if (area)
        area->viewport()->installEventFilter(new ChildrenWithinArea(area));
    // A child window closing hands the keyboard to the one used before it, not to the first
    // one opened.
    if (area)
        area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
}
QMdiArea* ChildForm::area() { return mdiArea; }

void ChildForm::showChild()
{
    if (mdiArea && !qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // Never narrower or lower than its controls need side by side, whatever it was laid out for.
        const QSize designed = size().expandedTo(minimumSizeHint());
        QMdiSubWindow* sub = mdiArea->addSubWindow(this);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        // From its first showing on (FormShow has run), each later activation.
        connectHandler(mdiArea.data(), &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* active) {
            if (active == sub)
                FormActivate();
        });
        // The frame takes the window at the size it was laid out for, within the area; over a
        // maximised window the area maximised it, and it fills the area as that one did.
        keepWithinArea(sub, designed + sub->size() - size());
    }
    show();
}

// Outside an MDI area (tests) the form is a window of its own.
bool ChildForm::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && isWindow())
        guard([this] { FormActivate(); });
    return QWidget::event(e);
}

void ChildForm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Once: the frame in the area hides and shows the window again as it is minimised,
    // restored or maximised beside others, and the window then keeps what it shows.
    if (!e->spontaneous() && !shown_) {
        shown_ = true;
        guard([this] { FormShow(); });
    }
}

void ChildForm::closeEvent(QCloseEvent* e)
{
    guard([this] { FormClose(); });
    QWidget::closeEvent(e);
    // Closed from within (关闭, Esc), the frame in the MDI area goes too.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
}

// A dialog asks the manager for a title bar and a close box only, as a dialog: no minimise or
// maximise. Managers may add more on their own (openbox does); they are asked for no more.
Dialog::Dialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
}

Dialog::~Dialog() { clearGlobal(); }

int Dialog::showModal()
{
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : mainWindow(); owner && owner != this) {
        adjustSize();
        // The manager frames the dialog as it shows it: until then the frame is taken to be as
        // wide as the one it put around the owner, and once it is known the dialog is placed by it.
        const bool framed = windowType() != Qt::SplashScreen;
        placeOver(*owner, framed ? frameAround(*owner) : QMargins());
        placedOver_ = framed ? owner : nullptr;
    }
    return ui::runModal(this);
}

// Centres the dialog as drawn, with `frame` around it, on its owner as drawn, and moves it, and
// shrinks it if it must, so that it lies whole within the working area of the owner's screen.
// A window's position is that of its frame.
void Dialog::placeOver(const QWidget& owner, const QMargins& frame)
{
    const QScreen* screen = owner.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (screen)
        resize(size().boundedTo(area.size().shrunkBy(frame)));
    QRect drawn(QPoint(), size().grownBy(frame));
    drawn.moveCenter(owner.frameGeometry().center());
    if (screen)
        drawn.moveTo(std::clamp(drawn.x(), area.left(), area.right() + 1 - drawn.width()),
                     std::clamp(drawn.y(), area.top(), area.bottom() + 1 - drawn.height()));
    move(drawn.topLeft());
}

void Dialog::withMaximiseBox()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
}

// The manager moves the dialog as it frames it: from then on its own frame places it.
void Dialog::moveEvent(QMoveEvent* e)
{
    QDialog::moveEvent(e);
    if (!placedOver_)
        return;
    if (const QMargins frame = frameAround(*this); !frame.isNull())
        placeOver(*std::exchange(placedOver_, nullptr), frame);
}

void Dialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        guard([this] { FormShow(); });
}

void Dialog::closeEvent(QCloseEvent* e)
{
    guard([this] { FormClose(); });
    QDialog::closeEvent(e);
}

void Dialog::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Escape:
        e->accept();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void maximize(QWidget& window)
{
    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

QWidget* captionWithoutBorderIcons(QDialog& dialog)
{
    // The one kind of window every manager leaves without those boxes (and without a minimise
    // that would hide the program under it): it moves, nothing more.
    dialog.setWindowFlags(Qt::SplashScreen);
    auto* frame = new QFrame(&dialog);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* caption = new QLabel(dialog.windowTitle(), frame);
    caption->setObjectName(QStringLiteral("caption"));
    caption->setAutoFillBackground(true);
    caption->setContentsMargins(8, 4, 8, 4);
    QPalette colours = caption->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Active, QPalette::HighlightedText));
    caption->setPalette(colours);
    QObject::connect(&dialog, &QWidget::windowTitleChanged, caption, &QLabel::setText);
    auto* body = new QWidget(frame);
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->setSpacing(0);
    inside->addWidget(caption);
    inside->addWidget(body, 1);
    auto* outside = new QVBoxLayout(&dialog);
    outside->setContentsMargins(0, 0, 0, 0);
    outside->addWidget(frame);
    return body;
}

void fitWidth(QLineEdit& edit, const QString& sample)
{
    edit.ensurePolished();
    // The text keeps two pixels from the frame on each side, and one more for the cursor at
    // its end; the style adds its frame around that.
    const QMargins text = edit.textMargins(), contents = edit.contentsMargins();
    const int inside = QFontMetrics(edit.font()).horizontalAdvance(sample) + 2 * 2 + 1 + text.left() + text.right()
                       + contents.left() + contents.right();
    QStyleOptionFrame frame;
    frame.initFrom(&edit);
    frame.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit) : 0;
    const QSize outside = edit.style()->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(inside, edit.sizeHint().height()), &edit);
    edit.setMinimumWidth(std::max(edit.minimumWidth(), outside.width()));
}

void fitWidth(QLineEdit& edit, const QStringList& samples)
{
    for (const QString& sample : samples)
        fitWidth(edit, sample);
}

QLabel* fieldLabel(QWidget* owner, const QString& text)
{
    auto* l = new QLabel(text, owner);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}
