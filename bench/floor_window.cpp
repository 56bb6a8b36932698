// The toolkit's floor for the start-up benchmark: a bare Qt Widgets window
// with the same kinds and number of widgets as the main window (the menu bar
// with its menus and items, three frames, the labels, five line edits, a
// picture and a timer) and no logic. It starts as the program does: the
// program's own font warm-up reads the system's fonts on a second thread
// while the window is built. It reports its first exposure and first paint
// the same way the program does (ZV_REPORT_MAPPED=1).
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "platform/font_warmup.h"
#include "shell/mapped_report.h"

namespace {

QLabel *Label(QWidget *parent, const char *text, int x, int y, int w, int h)
{
    auto *label = new QLabel(QString::fromLatin1(text), parent);
    label->setGeometry(x, y, w, h);
    return label;
}

} // namespace

int main(int argc, char **argv)
{
    zv::FontWarmup fonts;
    QApplication app(argc, argv);
    fonts.ApplicationReady();
    zv::MappedReport::InstallIfAsked();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(401, 301);

    auto *bar = new QMenuBar(&window);
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Print"));
    file->addAction(QStringLiteral("Printer Setup"));
    file->addSeparator();
    file->addAction(QStringLiteral("Configure"));
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"));
    bar->addAction(QStringLiteral("Account"));
    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"));
    help->addAction(QStringLiteral("Index"));
    help->addAction(QStringLiteral("Registration Form"));
    bar->setGeometry(0, 0, 401, 20);

    auto *client = new QWidget(&window);
    client->setGeometry(0, 20, 401, 281);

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
    const int boxes[5][4] = {{80, 16, 209, 19}, {80, 40, 57, 19}, {200, 40, 89, 19}, {80, 64, 57, 19}, {200, 64, 89, 19}};
    for (const auto &b : boxes)
        (new QLineEdit(entry))->setGeometry(b[0], b[1], b[2], b[3]);

    for (int position = 0; position < 2; ++position) {
        auto *frame = new QGroupBox(position == 0 ? QStringLiteral("Stock") : QStringLiteral("Option"), client);
        frame->setGeometry(16 + 192 * position, 200, 177, 121);
        for (int row = 0; row < 4; ++row) {
            Label(frame, "Caption", 8, 24 + 24 * row, 65, 17);
            auto *result = Label(frame, "", 80, 24 + 24 * row, 81, 17);
            result->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
    }

    QTimer timer;
    timer.setInterval(500);
    timer.start();

    window.show();
    const int status = app.exec();
    fonts.Finish();
    return status;
}
