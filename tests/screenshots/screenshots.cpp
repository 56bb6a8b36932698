// Renders the program's windows to PNG files offscreen, for the README and
// for checking each window against its layout:
//   zvscreenshots OUTPUT_DIR
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include "calculator/main_form.h"
#include "platform/help_engine.h"
#include "platform/help_window.h"
#include "shell/credit_form.h"
#include "shell/startup.h"
#include "shell/text_box.h"

namespace {

void Save(QWidget *window, const QDir &dir, const QString &name)
{
    window->show();
    QTest::qWaitForWindowExposed(window);
    QApplication::processEvents();
    window->grab().save(dir.filePath(name + ".png"));
}

void TypeAndLeave(zv::TextBox *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 3, box->height() / 2));
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::InitialiseApplication();
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    QDir().mkpath(dir.path());

    auto *main = new zv::MainForm();
    main->OnLoad();
    main->show();
    QTest::qWaitForWindowExposed(main);
    QApplication::setActiveWindow(main);
    QTest::qWaitForWindowActive(main);
    QTest::keyClicks(main->CompNameText, QStringLiteral("Acme Widgets"));
    TypeAndLeave(main->NumShareText, QStringLiteral("400"));
    TypeAndLeave(main->StkPriceText, QStringLiteral("25.8"));
    TypeAndLeave(main->NumOptText, QStringLiteral("10"));
    TypeAndLeave(main->PremText, QStringLiteral("2.8"));
    main->lblTime->setText(zv::MainForm::ClockText(QDateTime(QDate(2025, 1, 3), QTime(9, 7))));
    Save(main, dir, QStringLiteral("main-window"));

    auto *credit = new zv::Credit();
    credit->OnLoad();
    Save(credit, dir, QStringLiteral("about-box"));
    credit->Unload();

    zv::WinHelp(main, QStringLiteral("ZVHELP.HLP"), zv::HelpIndex, 0);
    if (zv::HelpWindow *help = zv::OpenHelpWindow())
        Save(help, dir, QStringLiteral("help-index"));
    zv::WinHelp(main, QStringLiteral("ZVHELP.HLP"), zv::HelpQuit, 0);
    return 0;
}
