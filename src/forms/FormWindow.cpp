#include "FormWindow.h"

#include "app/App.h"
#include "links/modHelp.h"
#include "platform/wayland/XWaylandPlacement.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/design/Colours.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// A PNG of our resources, read as one. Left to tell the format itself (even
// from a file name ending in .png), Qt first loads every image plugin, and
// the SVG module, to ask each whether it can read the file.
QPixmap png(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

#include <algorithm>

QIcon applicationIcon()
{
    // One icon for the whole run. An icon made afresh from the file is a new
    // icon to Qt's pixmap cache, which keeps its pictures under a key of their
    // own; with a new result window on every draw that cache grew by one icon
    // per draw until it was full. It holds every size drawn for it, so that
    // neither a title bar nor a picture box at twice the scale blows up a
    // small one. 16 to 64 px only: on X11 every window carries every size of
    // its icon, and decoding and sending the 128 and 256 px pictures took a
    // start-up some 2 ms, while docks that show the program larger take the
    // desktop entry's icon from the icon theme.
    static const QIcon icon = [] {
        QIcon sizes(png(QStringLiteral(":/icon/qv-orbalin-32.png")));
        for (int size : {16, 24, 48, 64})
            sizes.addPixmap(png(QStringLiteral(":/icon/hicolor/%1x%1/apps/qv-orbalin.png").arg(size)));
        return sizes;
    }();
    return icon;
}

QPixmap applicationIconPicture(int size, qreal devicePixelRatio)
{
    // Past 64 device pixels the icon theme's pictures of the desktop entry's
    // icon are sharper than ours blown up, where the program is installed.
    if (size * devicePixelRatio <= 64)
        return applicationIcon().pixmap(QSize(size, size), devicePixelRatio);
    return QIcon::fromTheme(QStringLiteral("qv-orbalin"), applicationIcon())
        .pixmap(QSize(size, size), devicePixelRatio);
}

FormWindow::FormWindow(App &app, const Options &options, std::span<const design::Control> table)
    : QDialog(nullptr,
              (options.normalWindow ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , Form(app)
{
    accessibility::install(this);
    setWindowTitle(kWindowTitle);
    setWindowIcon(applicationIcon());
    setFont(design::font(design::kRegular));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (options.menuBar) {
        m_menuBar = new QMenuBar(this);
        m_menuBar->setObjectName(QStringLiteral("menuBar"));
        layout->setMenuBar(m_menuBar);
    }
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(design::pixels(options.clientTwips.width()), design::pixels(options.clientTwips.height()));
    // The form is the design's own colour, and so is everything on it; the
    // menu bar outside it follows the scheme.
    design::setFormColours(m_client, options.background);
    m_client->setAutoFillBackground(true);
    layout->addWidget(m_client);

    m_controls = design::build(m_client, table);
    m_tabOrder = TabOrder(m_controls, table);
    // A dialog makes every push button a default button while it has the
    // focus, and the last one focused stays the default: Enter in a check box
    // or a text box would press it. Here only the button a window names as
    // its default is one; keyPressEvent() lets a focused button take Enter.
    for (QPushButton *button : m_client->findChildren<QPushButton *>())
        button->setAutoDefault(false);
}

namespace {

// The window manager's frame around our windows, as last seen on one of
// them. Until a window is on screen nobody knows how big the frame will be;
// every window after the first is placed with the frame the first one got.
QMargins s_frame;

} // namespace

QPoint FormWindow::centredPosition(const QMargins &frame) const
{
    // A window's position is where its frame begins; the frame, title bar
    // included, is what the user sees centred.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return pos();
    return placedPosition(screen->availableGeometry(), size().grownBy(frame));
}

QPoint FormWindow::placedPosition(const QRect &available, const QSize &outer)
{
    // A window larger than the free area would centre with its title bar or
    // its left edge off the screen, where neither the mouse nor the keyboard
    // can bring it back (the window is fixed-size): it keeps its top-left on
    // the free area, as a window manager places the windows it puts up itself.
    const QPoint centred = available.topLeft()
        + QPoint((available.width() - outer.width()) / 2, (available.height() - outer.height()) / 2);
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

void FormWindow::setVisible(bool visible)
{
    const bool placing = visible && !m_placed;
    if (placing) {
        m_placed = true;
        adjustSize();
        m_centredAt = centredPosition(s_frame);
        move(m_centredAt);
    }
    // The window opens with the focus on the first control in tab order, and
    // opens again with it where it was when the window was hidden: hiding a
    // window moves its focus on to the next control, which would otherwise
    // hold it when the window comes back.
    if (visible && !isVisible()) {
        QWidget *focus = m_focusWhenHidden ? m_focusWhenHidden.data() : focusWidget();
        if (!focus || !focus->isEnabled() || focus->focusPolicy() == Qt::NoFocus)
            focus = m_tabOrder.firstFocusable();
        if (focus)
            focus->setFocus();
    } else if (!visible && isVisible()) {
        m_focusWhenHidden = focusWidget();
    }
    QDialog::setVisible(visible);
    if (placing && windowHandle())
        windowHandle()->installEventFilter(this);
}

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        // Now the frame is known. Should it differ from the one the window
        // was placed for, the window moves once to be centred with it.
        const QMargins frame = windowHandle()->frameMargins();
        if (frame != s_frame) {
            s_frame = frame;
            if (pos() == m_centredAt) {
                m_centredAt = centredPosition(frame);
                move(m_centredAt);
            }
        }
        askPositionAgainOnXWayland(this, m_centredAt);
    }
    return QDialog::eventFilter(watched, event);
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter on a focused push button presses it, as Space does; anywhere else
    // it presses the window's default button, if it has one. A button drawn as
    // a check box is a check box: Enter leaves it alone.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        auto *button = qobject_cast<QPushButton *>(focusWidget());
        if (button && button->isEnabled() && !button->isCheckable() && button->window() == this) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    closeBox();
}

void FormWindow::reject() { }

void FormWindow::closeBox()
{
    m_app.forms().unload(this);
}
