// The header's clickable pictures and hyperlink captions.
#include "app/HeaderWidgets.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QSvgRenderer>

namespace tessivane::app {
namespace {

// Parts of a picture drawn in "currentColor" (the logo's word mark) take the colour of text, so
// that they stay readable on a dark desktop as on a light one.
QPixmap RenderSvg(const QString& resource, QSize size, const QColor& text) {
    QFile file(resource);
    QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    svg.replace("currentColor", text.name().toLatin1());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return QPixmap::fromImage(image);
}

}  // namespace

PictureButton::PictureButton(const QString& svgResource, QWidget* parent)
    : QLabel(parent), svgResource_(svgResource) {
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void PictureButton::resizeEvent(QResizeEvent* event) {
    Render();
    QLabel::resizeEvent(event);
}

void PictureButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        Render();
    }
    QLabel::changeEvent(event);
}

void PictureButton::Render() {
    setPixmap(RenderSvg(svgResource_, size(), palette().color(QPalette::Text)));
}

LinkLabel::LinkLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent), caption_(caption) {
    setTextFormat(Qt::PlainText);
    // The desktop's colour of links, on a dark palette as on a light one, underlined as links are.
    setForegroundRole(QPalette::Link);
    QFont underlined;
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit pressed();
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
                emit pressed();
                return;
            }
            break;
        default:
            break;
    }
    QLabel::keyPressEvent(event);
}

// The focus shows as the style's focus frame around the caption.
void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = contentsRect().adjusted(1, 1, -1, -1);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

}  // namespace tessivane::app
