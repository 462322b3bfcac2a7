#pragma once

#include "platform/qt/PlatformStyle.h"

// The application's style: the desktop's own, with the marks a keyboard user
// reads drawn as the designs' platform draws them, whatever that style and
// the desktop's scheme would show:
//
// - the focus: a dotted rectangle inside a focused button's face and around
//   a focused check box's caption or picture (clear of the caption's marks
//   above and below its letters), in black or white, whichever
//   stands out more from what lies under it, and only once the user has
//   pressed a key: from then on every window, those open and those still
//   to come, shows it, as the desktop shows its keyboard cues from the first
//   key on (Qt alone marks a window only when Tab or a shortcut moves the
//   focus in it, so a window opened from the keyboard showed none);
// - the default button: a solid dark frame around its face, never the mark
//   of the focus;
// - a check box's box: sunken, with a dark inner edge, standing out from the
//   background it lies on;
// - a message box's buttons: their captions alone, no pictures (those some
//   desktop styles add sat in the middle of the button in a right-to-left
//   language, and pushed the caption out over its edge).
class ClassicStyle final : public PlatformStyle
{
    Q_OBJECT
public:
    using PlatformStyle::PlatformStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void polish(QApplication *application) override;
    void unpolish(QApplication *application) override;
    using PlatformStyle::polish;
    using PlatformStyle::unpolish;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showKeyboardCues();
    void drawFocusRect(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    void drawButtonPanel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    void drawCheckBoxIndicator(const QStyleOption *option, QPainter *painter) const;

    bool m_keyboardUsed = false;
};
