// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A label (without a border) whose caption is shown as a picture of it: the
// caption drawn in the label's face and colours exactly as the label would
// draw it, for the screen's pixel ratio. The picture is drawn on the font
// warm-up thread while the window is being shown: text drawn into an image
// works on any thread, and the toolkit opens a face for each thread that
// draws with it, so the main thread opens no face for the caption. It is
// handed over when the label is first polished, just before it first shows
// (a window loaded hidden draws nothing for it, and while the main thread
// builds a window it needs the toolkit's font lock itself); the label's
// first paint takes it, waiting for it if need be. The label keeps its
// caption as its text, so a screen reader reads it as before. Without a
// warm-up thread, or once the label's text, size or screen has changed, the
// label draws the picture itself when it paints; on a screen of a
// fractional pixel ratio it draws its text as any label does.
#include <QImage>
#include <QLabel>
#include <future>

#include "widgets/control_row.h"

namespace zv {

// What a caption's picture is drawn for: the text and how it is aligned, the
// label's size, the screen's pixel ratio and its logical dots an inch.
struct CaptionPlace {
    QString text;
    int flags = 0;
    QSize size;
    qreal ratio = 1;
    int dpiX = 96, dpiY = 96;
    bool operator==(const CaptionPlace &other) const;
};

// A caption's picture, and the height of one line of its face.
struct CaptionPicture {
    QImage image;
    int lineHeight = 0;
};

// The caption as a label of that look draws it, on the label's background
// colour. Works on any thread.
CaptionPicture DrawCaption(const CaptionPlace &place, const Look &look);

class DrawnCaption : public QLabel {
    Q_OBJECT
public:
    DrawnCaption(const QString &caption, const Look &look, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CaptionPlace Place() const;
    // Whether the label shows a picture, or draws its text as any label.
    bool AsPicture(const CaptionPlace &place) const;
    // Hands the drawing of the picture, for the label as it is now, to the
    // warm-up thread.
    void DrawAhead();

    Look look_;
    CaptionPlace ahead_;
    std::future<CaptionPicture> pending_;
    CaptionPlace drawn_;
    QImage picture_;
    bool handedOver_ = false;
    bool measured_ = false;
};

} // namespace zv
