// The header's clickable pictures and hyperlink captions.
#pragma once

#include <QLabel>

namespace tessivane::app {

/// An image drawn from an SVG resource at the button's size, its "currentColor" parts in the
/// palette's text colour; clicked on a left-button release.
class PictureButton final : public QLabel {
    Q_OBJECT
public:
    PictureButton(const QString& svgResource, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Render();

    QString svgResource_;
};

/// A caption shown as a web link; pressed when the left mouse button goes down on it, or by
/// Return, Enter or Space once the Tab key has brought the focus to it.
class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& caption, QWidget* parent);

    QString caption() const { return caption_; }
    void Press() { emit pressed(); }

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

}  // namespace tessivane::app
