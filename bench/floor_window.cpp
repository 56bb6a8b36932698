// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The toolkit's floor for the start-up benchmark: a bare Qt Widgets window
// with the same kinds and number of widgets as the main window (the menu bar
// with its menus and items, three frames, the labels, five line edits, a
// picture and a timer), placed and sized as the main window's are, and no
// logic. It starts as the program does: the program's own font warm-up reads
// the system's fonts on a second thread while the window is built. It
// reports its first exposure and first paint the same way the program does
// (ZV_REPORT_MAPPED=1). For the key-to-screen benchmark its boxes make the
// same kind of changes to the widgets as the main window's, without the
// arithmetic: a box is blanked when it is entered, and leaving a box that was
// changed puts figures into the eight result labels.
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>

#include "bench/floor_menus.h"
#include "platform/font_warmup.h"
#include "shell/mapped_report.h"

namespace {

QLabel *Label(QWidget *parent, const char *text, int x, int y, int w, int h)
{
    auto *label = new QLabel(QString::fromLatin1(text), parent);
    label->setGeometry(x, y, w, h);
    return label;
}

// Blanks each box it watches when the box is entered.
class BlankOnEntry : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            static_cast<QLineEdit *>(watched)->setText(QStringLiteral(" "));
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    zv::FontWarmup fonts;
    QApplication app(argc, argv);
    fonts.ApplicationReady();
    zv::MappedReport::InstallIfAsked();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    // The main window's size on a screen of 96 dots an inch.
    constexpr int Width = 399, Height = 348;
    window.setFixedSize(Width, Height);

    auto *bar = new QMenuBar(&window);
    zv::bench::AddFloorMenus(bar);
    const int barHeight = bar->sizeHint().height();
    bar->setGeometry(0, 0, Width, barHeight);

    auto *client = new QWidget(&window);
    client->setGeometry(0, barHeight, Width, Height - barHeight);

    QPixmap picture(308, 49);
    picture.fill(Qt::darkBlue);
    auto *logo = new QLabel(client);
    logo->setPixmap(picture);
    logo->setGeometry(40, 0, 305, 49);

    Label(client, "one", 72, 48, 57, 22);
    Label(client, "two", 129, 48, 74, 22);
    Label(client, "three", 203, 48, 81, 22);
    Label(client, "4", 284, 48, 20, 17);
    Label(client, "", 48, 72, 305, 17);

    auto *entry = new QGroupBox(client);
    entry->setGeometry(48, 88, 305, 97);
    Label(entry, "Company", 16, 16, 57, 17);
    Label(entry, "Shares", 16, 40, 57, 17);
    Label(entry, "Price", 144, 40, 49, 17);
    Label(entry, "Contracts", 16, 64, 57, 25);
    Label(entry, "Premium", 144, 64, 49, 17);
    const int boxes[5][4] = {
        {80, 16, 209, 19}, {80, 40, 57, 19}, {200, 40, 89, 19}, {80, 64, 57, 19}, {200, 64, 89, 19}};
    std::array<QLineEdit *, 5> edits{};
    auto *blank = new BlankOnEntry(&window);
    for (size_t i = 0; i < edits.size(); ++i) {
        edits[i] = new QLineEdit(entry);
        edits[i]->setGeometry(boxes[i][0], boxes[i][1], boxes[i][2], boxes[i][3]);
        edits[i]->installEventFilter(blank);
    }

    std::array<QLabel *, 8> results{};
    for (int position = 0; position < 2; ++position) {
        auto *frame = new QGroupBox(position == 0 ? QStringLiteral("Stock") : QStringLiteral("Option"), client);
        frame->setGeometry(16 + 192 * position, 200, 177, 121);
        for (int row = 0; row < 4; ++row) {
            Label(frame, "Caption", 8, 24 + 24 * row, 65, 17);
            QLabel *result = results[static_cast<size_t>(4 * position + row)] =
                Label(frame, "", 80, 24 + 24 * row, 81, 17);
            result->setFrameStyle(QFrame::Box | QFrame::Plain);
            result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // Leaving a changed box: the stock results are the box's number times 1
    // to 4, the option results the premium box's number times 1 to 4 (so
    // that, as in the main window, they change only with the option boxes).
    QLineEdit *premium = edits[4];
    for (QLineEdit *edit : edits) {
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, premium, results] {
            for (size_t i = 0; i < 4; ++i) {
                const double times = static_cast<double>(i + 1);
                results[i]->setText(QString::number(edit->text().trimmed().toDouble() * times, 'f', 2));
                results[i + 4]->setText(QString::number(premium->text().trimmed().toDouble() * times, 'f', 2));
            }
        });
    }

    QTimer timer;
    timer.setInterval(500);
    timer.start();

    window.show();
    const int status = app.exec();
    fonts.Finish();
    return status;
}
