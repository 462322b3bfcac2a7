#pragma once

#include "TestSupport.h"
#include "forms/frmAbout.h"
#include "forms/frmDisplay.h"
#include "forms/frmFarewell.h"
#include "forms/frmLauncher.h"
#include "forms/frmMain.h"
#include "platform/QtDesktop.h"
#include "ui/design/Design.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include <memory>

// Every text the program shows or a screen reader reads out, with where it is
// shown: a walk through every window, menu and message box of a run.
namespace texttour {

struct Seen {
    QString text;
    QString window;  // "main window", "message box", ...
    QString control; // objectName, or what the text is
    QString size;    // "265 x 33 px" for a control of fixed size, or how it sizes itself
};

// What a person reads on a control, and what a screen reader says of it.
inline void visit(QList<Seen> &seen, QWidget *widget, const QString &window, const QString &size)
{
    const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                        : widget->objectName();
    const auto add = [&](const QString &text, const QString &what) {
        if (!text.isEmpty())
            seen.append(
                {text, window, what.isEmpty() ? name : name + QStringLiteral(" (") + what + QLatin1Char(')'), size});
    };
    if (auto *label = qobject_cast<QLabel *>(widget))
        add(label->text(), {});
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        add(button->text(), {});
    if (auto *frame = qobject_cast<QGroupBox *>(widget))
        add(frame->title(), QStringLiteral("caption"));
    if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        add(line->text(), {});
        add(line->placeholderText(), QStringLiteral("placeholder"));
    }
    if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        add(edit->toPlainText(), {});
    add(widget->toolTip(), QStringLiteral("tooltip"));
    if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget)) {
        add(accessible->text(QAccessible::Name), QStringLiteral("heard by a screen reader"));
        add(accessible->text(QAccessible::Description), QStringLiteral("described to a screen reader"));
    }
}

inline QString sizeOf(const QWidget *widget)
{
    const QFont font = widget->font();
    return QStringLiteral("%1 x %2 px, %3%4 px font")
        .arg(widget->width())
        .arg(widget->height())
        .arg(font.bold() ? QStringLiteral("bold ") : QString())
        .arg(font.pixelSize());
}

// How a control lays out its text.
inline QString layoutOf(const design::Control &control)
{
    switch (control.kind) {
    case design::Kind::WrapButton:
        return QStringLiteral("one or two centred lines");
    case design::Kind::CheckBox:
        return QStringLiteral("one line beside its tick box");
    case design::Kind::Frame:
        return QStringLiteral("one line set into the frame's top edge");
    case design::Kind::Label:
    case design::Kind::LinkLabel:
        return control.flags & design::WordWrap ? QStringLiteral("wrapped onto as many lines as fit the height")
                                                : QStringLiteral("one line");
    default:
        return QStringLiteral("one line");
    }
}

// The controls of a window built from its design table, and its menus.
inline void visitWindow(QList<Seen> &seen, QWidget *window, const QString &windowName,
                        std::span<const design::Control> table)
{
    seen.append({window->windowTitle(), windowName, QStringLiteral("title bar"), {}});
    for (const design::Control &control : table) {
        auto *widget = window->findChild<QWidget *>(QString::fromLatin1(control.name));
        if (!widget)
            continue;
        QString size = sizeOf(widget) + QStringLiteral(", ") + layoutOf(control);
        if (control.flags & design::AutoSize) {
            const int room = widget->parentWidget()->width() - widget->x();
            size = QStringLiteral("sizes itself to its text on one line, up to %1 px, %2%3 px font")
                       .arg(room)
                       .arg(widget->font().bold() ? QStringLiteral("bold ") : QString())
                       .arg(widget->font().pixelSize());
        }
        visit(seen, widget, windowName, size);
    }
    if (auto *bar = window->findChild<QMenuBar *>()) {
        for (QAction *item : bar->actions()) {
            seen.append({item->text(), windowName, QStringLiteral("menu bar: ") + item->objectName(), {}});
            if (QMenu *menu = item->menu()) {
                for (QAction *entry : menu->actions()) {
                    if (!entry->isSeparator())
                        seen.append({entry->text(),
                                     windowName,
                                     QStringLiteral("menu %1: %2").arg(item->objectName(), entry->objectName()),
                                     {}});
                }
            }
        }
    }
}

// A text box's own menu (right click), its items without their shortcuts.
inline void visitContextMenu(QList<Seen> &seen, QMenu *menu, const QString &window, const QString &box)
{
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            seen.append({action->text().section(QLatin1Char('\t'), 0, 0),
                         window,
                         QStringLiteral("menu of the text box ") + box,
                         {}});
    }
    delete menu;
}

// The buttons of a real message box, as Qt labels them.
inline void visitMessageBoxButtons(QList<Seen> &seen)
{
    QtDesktop desktop;
    for (const auto buttons : {Desktop::Buttons::YesNo, Desktop::Buttons::Ok}) {
        QTimer::singleShot(0, qApp, [&seen, buttons] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton *button : box->buttons()) {
                button->setObjectName(buttons == Desktop::Buttons::YesNo
                                          ? QStringLiteral("a button of the update question")
                                          : QStringLiteral("the button of every other message"));
                visit(seen, button, QStringLiteral("message box"), {});
            }
            box->done(0);
        });
        desktop.messageBox(QStringLiteral("question"), Desktop::Icon::Information, buttons, kAppTitle);
    }
}

inline void addMessages(QList<Seen> &seen, FakeDesktop &desktop, const QString &shownWhen)
{
    for (const FakeDesktop::Message &message : desktop.messages)
        seen.append({message.text, QStringLiteral("message box"), shownWhen, {}});
    desktop.messages.clear();
}

// Every window, menu and message box of the program, every tradition drawn.
inline QList<Seen> tour()
{
    QList<Seen> seen;
    {
        // A second copy's refusal.
        TestRun second;
        second.desktop.otherCopy = true;
        second.app.forms().launcher();
        addMessages(seen, second.desktop, QStringLiteral("a second copy is started"));
    }

    TestRun run;
    // The update question comes with the main window when two weeks are over.
    run.settings.setValue(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("2020-01-01"));
    frmMain *main = run.app.forms().main();
    main->show();
    addMessages(seen, run.desktop, QStringLiteral("the update question"));
    visitWindow(seen, main, QStringLiteral("main window"), frmMain::designTable());
    main->cmdNext_Click();
    addMessages(seen, run.desktop, QStringLiteral("a draw with no tradition ticked"));

    for (int i = 0; i < kSymbolTypeCount; ++i)
        main->chkGoodLuck(i)->setChecked(true);
    // The result window as its design makes it, then with a symbol of every
    // tradition.
    frmDisplay *display = run.app.forms().display();
    visitWindow(seen, display, QStringLiteral("result window"), frmDisplay::designTable());
    main->cmdNext_Click();
    visitWindow(seen, display, QStringLiteral("result window"), frmDisplay::designTable());
    // A picture that cannot be shown (Qt's JPEG plugin missing): its box's
    // name says so.
    const frmDisplay::Panel &panel = display->panel(SymbolType::Indian);
    display->showSymbol(SymbolType::Indian, {panel.name->text(), QPixmap(), panel.description->text()});
    visit(seen, panel.picture, QStringLiteral("result window"), sizeOf(panel.picture));

    {
        const std::unique_ptr<frmAbout> about(new frmAbout(run.app));
        about->show();
        visitWindow(seen, about.get(), QStringLiteral("about window"), frmAbout::designTable());
    }

    frmFarewell *farewell = run.app.forms().farewell();
    farewell->show();
    visitWindow(seen, farewell, QStringLiteral("farewell window"), frmFarewell::designTable());
    for (const QString &text : frmFarewell::supportingTexts())
        seen.append({text, QStringLiteral("farewell window"), QStringLiteral("Label2 (one of four, drawn at random)"),
                     sizeOf(farewell->Label2())});
    visitContextMenu(seen, farewell->txtName()->createStandardContextMenu(), QStringLiteral("farewell window"),
                     QStringLiteral("txtName"));
    visitContextMenu(seen, farewell->txtMessage()->createStandardContextMenu(), QStringLiteral("farewell window"),
                     QStringLiteral("txtMessage"));

    // The refer-a-friend form's complaints, each in turn; the boxes hold
    // their placeholders to begin with.
    const QString placeholderName = farewell->txtName()->text();
    const QString placeholderEmail = farewell->txtEmail()->text();
    const QString placeholderFriend = farewell->txtFriendName()->text();
    const QString placeholderFriendEmail = farewell->txtFriendEmail()->text();
    const auto submit
        = [&](const QString &name, const QString &email, const QString &friendName, const QString &friendEmail) {
              farewell->txtName()->setText(name);
              farewell->txtEmail()->setText(email);
              farewell->txtFriendName()->setText(friendName);
              farewell->txtFriendEmail()->setText(friendEmail);
              farewell->cmdSubmit_Click();
          };
    submit(QStringLiteral("Ann"), QStringLiteral("a@b.c"), QStringLiteral("Bo"), QStringLiteral("a@b.c"));
    submit(QStringLiteral("Ann"), QStringLiteral("ab.c"), QStringLiteral("Bo"), QStringLiteral("b@c.d"));
    submit(placeholderName, QStringLiteral("a@b.c"), QStringLiteral("Bo"), QStringLiteral("b@c.d"));
    submit(QStringLiteral("Ann"), QStringLiteral("a@b.c"), placeholderFriend, QStringLiteral("b@c.d"));
    farewell->txtMessage()->setPlainText(QStringLiteral(" "));
    submit(QStringLiteral("Ann"), QStringLiteral("a@b.c"), QStringLiteral("Bo"), QStringLiteral("b@c.d"));
    // Only reachable by the checks of the module: an e-mail box that holds
    // its placeholder with an address in it cannot pass the form's own.
    run.app.tellAFriend().ReferrerName = QStringLiteral("Ann");
    run.app.tellAFriend().ReferrerEmail = placeholderEmail;
    run.app.tellAFriend().SendReferral();
    run.app.tellAFriend().ReferrerEmail = QStringLiteral("a@b.c");
    run.app.tellAFriend().ReferralMessage = QStringLiteral("Hi");
    run.app.tellAFriend().FriendName = QStringLiteral("Bo");
    run.app.tellAFriend().FriendEmail = placeholderFriendEmail;
    run.app.tellAFriend().SendReferral();
    farewell->txtEmail()->setFocus();
    QTest::keyClick(farewell->txtEmail(), Qt::Key_Space);
    addMessages(seen, run.desktop, QStringLiteral("the refer-a-friend form refuses what it was given"));

    visitMessageBoxButtons(seen);
    return seen;
}

} // namespace texttour
