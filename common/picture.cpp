#include "picture.h"

#include <QPainter>
#include <QSvgRenderer>

Picture::Picture(const QString &resource, QWidget *parent) : QWidget(parent), source(resource)
{
    setFocusPolicy(Qt::NoFocus);
}

void Picture::paintEvent(QPaintEvent *)
{
    // Parsed on paint rather than at construction: start-up stays fast, and a picture is drawn
    // only when the window is actually on the screen.
    QSvgRenderer renderer(source);
    QPainter painter(this);
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, QRectF(rect()));
}
