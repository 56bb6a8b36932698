// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The same-content floor for the start-up benchmark: plain Qt Widgets
// drawing what the main window shows at its first paint, with the same faces
// and colours, and no logic. Beside the bare floor (floor_window.cpp), whose
// captions are all in the toolkit's default face, it has the slogan's three
// serif faces and the captions' bold face, the banner logo (the same
// picture, decoded from the same PNG bytes), the window's fixed light
// palette and light yellow background, the coloured captions, the boxed
// result labels and the Fusion style. It starts as the program does (the
// program's font warm-up reads the system's fonts on a second thread while
// the window is built) and reports its first exposure and first paint the
// same way (ZV_REPORT_MAPPED=1).
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QStyleFactory>
#include <QTimer>

#include "bench/floor_menus.h"
#include "platform/font_warmup.h"
#include "platform/look.h"
#include "platform/twips.h"
#include "shell/mapped_report.h"
#include "widgets/broker_logo_png.h"

namespace {

QRect Place(int left, int top, int width, int height)
{
    return zv::TwipsToPixels({left, top, width, height});
}

QPalette Coloured(const QWidget *widget, const QColor &text, const QColor &back)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Base, back);
    return palette;
}

QLabel *Label(QWidget *parent, const char *text, const QRect &place, const QFont &font, const QColor &colour,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = new QLabel(QString::fromLatin1(text), parent);
    label->setFont(font);
    label->setPalette(Coloured(label, colour, zv::Colour::LightYellow));
    label->setAlignment(align);
    label->setWordWrap(true);
    label->setGeometry(place);
    return label;
}

QGroupBox *Frame(QWidget *parent, const char *caption, const QRect &place, const QColor &colour)
{
    auto *frame = new QGroupBox(QString::fromLatin1(caption), parent);
    frame->setFont(zv::DefaultFont());
    frame->setPalette(Coloured(frame, colour, zv::Colour::LightYellow));
    frame->setGeometry(place);
    return frame;
}

} // namespace

int main(int argc, char **argv)
{
    zv::FontWarmup fonts;
    QApplication app(argc, argv);
    fonts.ApplicationReady();
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    zv::MappedReport::InstallIfAsked();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenuBar *bar = window.menuBar();
    zv::bench::AddFloorMenus(bar);

    auto *client = new QWidget;
    QPalette palette = zv::WindowPalette();
    palette.setColor(QPalette::Window, zv::Colour::LightYellow);
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);

    QPixmap logo;
    logo.loadFromData(zv::BrokerLogoPng, static_cast<uint>(zv::BrokerLogoPngSize), "PNG");
    auto *picture = new QLabel(client);
    picture->setPixmap(logo);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setGeometry(Place(600, 0, 4575, 735));

    const QColor grey = zv::Colour::LightGrey;
    Label(client, "Trade", Place(1080, 720, 855, 330), zv::SerifFont(12, true), grey);
    Label(client, "smarter,", Place(1935, 720, 1110, 330), zv::SerifFont(12, true, true), grey);
    Label(client, "pay less.", Place(3045, 720, 1215, 330), zv::SerifFont(12, true), grey);
    Label(client, "SM", Place(4260, 720, 300, 255), zv::SerifFont(8.25), grey);
    Label(client, "", Place(720, 1080, 4575, 255), zv::DefaultFont(), zv::Colour::Red, Qt::AlignHCenter | Qt::AlignTop);

    const QFont bold = zv::DefaultFont();
    const QColor green = zv::Colour::Green;
    QGroupBox *entry = Frame(client, "", Place(720, 1320, 4575, 1455), green);
    Label(entry, "Company", Place(240, 240, 855, 255), bold, green);
    Label(entry, "# Shares", Place(240, 600, 855, 255), bold, green);
    Label(entry, "Price", Place(2160, 600, 735, 255), bold, green);
    Label(entry, "# Option Contracts", Place(240, 960, 855, 375), bold, green);
    Label(entry, "Premium", Place(2160, 960, 735, 255), bold, green);
    const QRect boxes[] = {Place(1200, 240, 3135, 285), Place(1200, 600, 855, 285), Place(3000, 600, 1335, 285),
                           Place(1200, 960, 855, 285), Place(3000, 960, 1335, 285)};
    for (const QRect &place : boxes) {
        auto *box = new QLineEdit(entry);
        box->setFont(bold);
        box->setPalette(Coloured(box, zv::Colour::Black, zv::Colour::White));
        box->setTextMargins(1, 0, 1, 0);
        box->setGeometry(place);
    }

    const char *captions[2][4] = {{"Stock Cost", "Commission", "Investment", "Return"},
                                  {"Premiums", "Commission", "Investment", "Return"}};
    for (int position = 0; position < 2; ++position) {
        QGroupBox *frame = Frame(client, position == 0 ? "Stock Position" : "Option Position",
                                 Place(240 + 2880 * position, 3000, 2655, 1815), zv::Colour::DarkBlue);
        for (int row = 0; row < 4; ++row) {
            const int top = 360 + 360 * row;
            Label(frame, captions[position][row], Place(120, top, 975, 255), bold, green);
            QLabel *result = Label(frame, "", Place(1200, top, 1215, 255), bold, zv::Colour::Black,
                                   Qt::AlignRight | Qt::AlignVCenter);
            result->setFrameStyle(QFrame::Box | QFrame::Plain);
            result->setWordWrap(false);
            if (position == 1 && row == 0)
                result->setPalette(Coloured(result, zv::Colour::Black, zv::Colour::White));
            result->setAutoFillBackground(true);
        }
    }

    // The main window's size on this screen: its designed width less the
    // frame, and tall enough to hold the position frames with 120 twips to
    // spare, under the menu bar.
    const int height = Place(240, 3000, 2655, 1815).bottom() + 1 + zv::TwipsToPixelsY(120);
    window.setFixedSize(zv::TwipsToPixelsX(6015) - 2, height + bar->sizeHint().height());

    QTimer timer;
    timer.setInterval(500);
    timer.start();

    window.show();
    const int status = app.exec();
    fonts.Finish();
    return status;
}
