#include "PictureBox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // A box the keyboard stops at shows the focus as a button does: a dotted
    // rectangle just inside its picture.
    QRect area = contentsRect();
    const QPixmap shown = pixmap();
    if (!shown.isNull())
        area = QRect(area.topLeft(), shown.deviceIndependentSize().toSize()) & area;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = area.adjusted(2, 2, -2, -2);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
