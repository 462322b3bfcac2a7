#include "ScreenReaderEvents.h"

#include "AccessibilityBus.h"
#include "platform/QtWorkarounds.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <utility>

// Qt 6.4's bridge sends no "visible", a text box's focus late, a description by reference; no upstream report known.
#if QT_VERSION < QVO_QT_UNTESTED
namespace atspi {

namespace {

// A reference to an accessible object: the bus name of its program and its
// path there.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const ObjectReference &reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ObjectReference &reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

} // namespace atspi

Q_DECLARE_METATYPE(atspi::ObjectReference)

namespace atspi {

namespace {

// Where a control's events go: Qt's connection to the accessibility bus and
// the control's path there. None while no assistive technology listens.
struct Target {
    QDBusConnection bus;
    QString path;
};

std::optional<Target> targetOf(QWidget *widget)
{
    if (!QAccessible::isActive())
        return std::nullopt;
    QDBusConnection bus = accessibilityBus::connection();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!bus.isConnected() || !iface || !iface->isValid())
        return std::nullopt;
    return Target{bus, QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(iface))};
}

// One event of the org.a11y.atspi.Event.Object interface, laid out as Qt's
// bridge lays out its own: kind, two numbers, a value and the application.
void sendObjectEvent(const Target &target, const QString &member, const QString &kind, int detail,
                     const QVariant &value)
{
    // A bus that does not read gets no more than its bound.
    if (accessibilityBus::backlogged())
        return;
    static const QMetaType registered = qDBusRegisterMetaType<ObjectReference>();
    Q_UNUSED(registered);
    const ObjectReference application{target.bus.baseService(),
                                      QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    QDBusMessage message
        = QDBusMessage::createSignal(target.path, QStringLiteral("org.a11y.atspi.Event.Object"), member);
    message << kind << detail << 0 << QVariant::fromValue(QDBusVariant(value)) << QVariant::fromValue(application);
    target.bus.send(message);
}

// Qt tells of a control that starts or stops showing itself; that it became
// visible is all it leaves out.
void sendVisible(QWidget *widget)
{
    const std::optional<Target> target = targetOf(widget);
    if (!target)
        return;
    const QVariant self
        = QVariant::fromValue(ObjectReference{target->bus.baseService(), QDBusObjectPath(target->path)});
    sendObjectEvent(*target, QStringLiteral("StateChanged"), QStringLiteral("visible"), 1, self);
}

bool isTextBox(const QObject *object)
{
    return qobject_cast<const QLineEdit *>(object) || qobject_cast<const QPlainTextEdit *>(object)
        || qobject_cast<const QTextEdit *>(object);
}

// What the user does in a control: before any of it, a text box that is yet
// to hear of its focus hears of it.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Sees every control of the program while a screen reader listens:
//  - shown: Qt sends a show event to each control that appears with its
//    window or with a container, so no control is missed. What one change
//    shows is told once the change is over, once per control, and only for
//    the controls still visible then: a window shown and hidden again by one
//    command (the farewell window on Back) tells nothing. Hidden, a control
//    needs nothing of ours: Qt's "showing" going off is what a screen reader
//    goes by;
//  - a text box taking the focus. Qt tells a screen reader of the new focus
//    only after the box's focus-in event, and what the box does on it (a
//    placeholder goes, its text is selected, its caret moves) would reach
//    the screen reader first: it takes the first of those for the focus
//    moving, drops the real move as old news, and the box is entered in
//    silence. So the box gets its focus-in event once Qt has told of the
//    focus, or before the first thing the user does in it, whichever comes
//    first.
class Follower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Cheap tests first: asking Qt whether a screen reader listens sets up
        // its bridge on first use, which must not happen inside whatever event
        // Qt sends while it sets itself up.
        const QEvent::Type type = event->type();
        const bool watchedType
            = type == QEvent::Show || type == QEvent::FocusIn || type == QEvent::FocusOut || isInput(type);
        if (!watchedType || !watched->isWidgetType() || !QAccessible::isActive())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (type == QEvent::Show) {
            // A window the window manager maps again changes no control's
            // visibility.
            if (!event->spontaneous())
                tellShownLater(widget);
        } else if (type == QEvent::FocusIn && !m_delivering && isTextBox(widget)) {
            m_focusDue = widget;
            m_focusDueReason = static_cast<QFocusEvent *>(event)->reason();
            QMetaObject::invokeMethod(this, &Follower::deliverDueFocus, Qt::QueuedConnection);
            return true;
        } else if (type == QEvent::FocusOut && widget == m_focusDue) {
            m_focusDue = nullptr; // it never knew it had the focus, and still shows what it showed
        } else if (isInput(type) && m_focusDue && (widget == m_focusDue || m_focusDue->isAncestorOf(widget))) {
            deliverDueFocus();
        }
        return false;
    }

private:
    void tellShownLater(QWidget *widget)
    {
        if (m_shown.contains(widget))
            return;
        m_shown.append(widget);
        if (m_shown.size() == 1)
            QTimer::singleShot(0, this, &Follower::tellShown);
    }

    void tellShown()
    {
        const QList<QPointer<QWidget>> shown = std::exchange(m_shown, {});
        for (const QPointer<QWidget> &widget : shown) {
            if (widget && widget->isVisible())
                sendVisible(widget);
        }
    }

    void deliverDueFocus()
    {
        QWidget *due = m_focusDue;
        m_focusDue = nullptr;
        if (!due || !due->hasFocus())
            return;
        QFocusEvent focusIn(QEvent::FocusIn, m_focusDueReason);
        m_delivering = true;
        QCoreApplication::sendEvent(due, &focusIn);
        m_delivering = false;
    }

    // Controls shown since the last turn of the event loop, in the order
    // they were shown, each once.
    QList<QPointer<QWidget>> m_shown;
    QPointer<QWidget> m_focusDue;
    Qt::FocusReason m_focusDueReason = Qt::OtherFocusReason;
    bool m_delivering = false;
};

} // namespace

} // namespace atspi
#endif

namespace atspi {

void install()
{
    // Qt 6.4 never tells that a control became visible, and tells a text box's focus late; no upstream report known.
#if QT_VERSION < QVO_QT_UNTESTED
    static Follower *follower = nullptr;
    if (!follower && qApp) {
        follower = new Follower(qApp);
        qApp->installEventFilter(follower);
    }
    accessibilityBus::boundQtEvents();
#endif
}

void setDescription(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() == description)
        return;
    widget->setAccessibleDescription(description);
    // Qt 6.4 sends a changed description as a reference to the control; no upstream report known.
#if QT_VERSION < QVO_QT_UNTESTED
    if (const std::optional<Target> target = targetOf(widget))
        sendObjectEvent(*target, QStringLiteral("PropertyChange"), QStringLiteral("accessible-description"), 0,
                        QVariant(description));
#endif
}

} // namespace atspi
