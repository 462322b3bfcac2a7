/*
 * Sets a caller's flag when a Quit event reaches the application object, through an event filter
 * that lasts as long as the returned object; the flag is held by reference and must outlive that
 * object.
 */
#include "QuitWatch.h"

#include "platform/QtWorkarounds.h"

#include <QCoreApplication>
#include <QEvent>

// Qt 6.4's QCoreApplication::exec() forgets a quit request made before it ran; no upstream report known.
#if QT_VERSION < QVO_QT_UNTESTED

namespace {

class QuitWatch final : public QObject
{
public:
    explicit QuitWatch(bool &requested)
        : m_requested(requested)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application sees the events of every object, hence the check for the
        // application itself.
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance())
            m_requested = true;
        return false;
    }

private:
    bool &m_requested;
};

} // namespace

std::unique_ptr<QObject> watchQuitRequests(bool &requested)
{
    if (!QCoreApplication::instance())
        return nullptr;
    return std::make_unique<QuitWatch>(requested);
}

#else

std::unique_ptr<QObject> watchQuitRequests(bool &)
{
    return nullptr;
}

#endif
