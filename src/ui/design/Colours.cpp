#include "Colours.h"

#include "Design.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace design {

namespace {

// The classic colours, role by role, for the active and inactive window and
// for a disabled control: the light palette that Qt's Fusion style showed
// on every desktop until Qt 6.4 had it follow the desktop's dark style.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb normal;
    QRgb disabled;
};

constexpr RoleColours kClassic[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},         {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},          {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},          {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},     {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},          {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7}, {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},   {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

// A palette that settles every role itself, so that a widget given it
// inherits nothing from the application or its class, now or later.
QPalette everyRoleSet(QPalette palette)
{
    palette.setResolveMask(~QPalette::ResolveMask(0));
    return palette;
}

// Keeps a control that the design leaves to the system in the desktop's
// scheme: the control's palette has every role set (it lies on a form that
// fixes them all), so a scheme that changes while the window is open would
// otherwise leave it with the colours of the scheme it was made under.
class FollowScheme final : public QObject
{
public:
    explicit FollowScheme(QWidget *control)
        : QObject(control)
        , m_control(control)
    {
        // Qt tells a new application palette, and a new theme, to the
        // windows only, and a palette of the control's class to the control.
        control->installEventFilter(this);
        if (QWidget *window = control->window(); window != control)
            window->installEventFilter(this);
        follow();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // By the time the news arrives Qt holds the new colours. The palette
        // given here is a change of the control's own, which brings the same
        // palette again, and that is no change.
        switch (event->type()) {
        case QEvent::ApplicationPaletteChange:
        case QEvent::PaletteChange:
        case QEvent::ThemeChange:
            follow();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void follow() { m_control->setPalette(schemePalette(m_control)); }

    QWidget *m_control;
};

double luminance(const QColor &colour)
{
    const auto channel
        = [](float value) { return value <= 0.04045f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

bool isTextBox(Kind kind)
{
    return kind == Kind::TextBox || kind == Kind::MultiLineTextBox;
}

} // namespace

QColor colour(int rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette classicPalette()
{
    static const QPalette classic = [] {
        QPalette palette;
        for (const RoleColours &c : kClassic) {
            palette.setColor(QPalette::Active, c.role, QColor::fromRgba(c.normal));
            palette.setColor(QPalette::Inactive, c.role, QColor::fromRgba(c.normal));
            palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
        }
        return everyRoleSet(palette);
    }();
    return classic;
}

QPalette schemePalette(const QWidget *control)
{
    return everyRoleSet(QApplication::palette(control));
}

void setFormColours(QWidget *client, int background)
{
    QPalette palette = classicPalette();
    palette.setColor(QPalette::Window, colour(background));
    client->setPalette(palette);
}

void setColours(QWidget *widget, const Control &c)
{
    if (c.foreground == kNoColour && c.background == kNoColour) {
        // A text box the design gives no colours is the system's: its
        // background and its text both come from the scheme. Everything else
        // keeps the classic colours of the form it lies on.
        if (isTextBox(c.kind))
            new FollowScheme(widget);
        return;
    }
    // A frame's colours are its own background and caption; what it holds
    // inherits the palette, so a frame touches no other role.
    const bool frame = c.kind == Kind::Frame;
    QPalette palette = widget->palette();
    if (c.foreground != kNoColour) {
        const QColor fg = colour(c.foreground);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            if (frame && role != QPalette::WindowText)
                continue;
            palette.setColor(QPalette::Active, role, fg);
            palette.setColor(QPalette::Inactive, role, fg);
        }
    }
    if (c.background != kNoColour) {
        const QColor bg = colour(c.background);
        for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
            if (frame && role != QPalette::Window)
                continue;
            palette.setColor(role, bg);
        }
    }
    widget->setPalette(palette);
}

} // namespace design
