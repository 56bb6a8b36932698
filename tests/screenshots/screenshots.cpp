// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Renders the program's windows to PNG files offscreen, for the README and
// for checking each window against its layout:
//   zvscreenshots OUTPUT_DIR
// The main window with a sample trade calculated, the schedule editor, the
// account window (from a sample settings file in a private directory), the
// about box, the order form, the help index, and the two printed pages (the
// calculation printout and the order copy) as the printer draws them.
// Run with QT_SCALE_FACTOR=2 for the windows on a high-density screen.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "account/zvacc_form.h"
#include "calculator/main_form.h"
#include "platform/font_warmup.h"
#include "platform/help_engine.h"
#include "platform/help_window.h"
#include "platform/twips.h"
#include "printing/printout_page.h"
#include "schedule/configure_form.h"
#include "shell/application.h"
#include "shell/credit_form.h"
#include "shell/order_form.h"
#include "shell/order_page.h"
#include "shell/startup.h"
#include "tests/support/controls.h"
#include "widgets/text_box.h"

namespace {

void Save(QWidget *window, const QDir &dir, const QString &name)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s was not exposed", qPrintable(name));
    QApplication::processEvents();
    window->grab().save(dir.filePath(name + ".png"));
}

// A page as the printer draws it, at 96 dots to the inch, on white paper of
// the given size in pixels.
void SavePage(const QSize &size, const std::function<void(QPainter &, double)> &paint, const QDir &dir,
              const QString &name)
{
    const double dpi = 96;
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    paint(painter, dpi);
    painter.end();
    page.save(dir.filePath(name + ".png"));
}

void TypeAndLeave(zv::TextBox *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 3, box->height() / 2));
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// The account card of a sample customer, in the settings file of a private
// directory, so that no user's own settings are read or written.
void WriteSampleSettings(const QTemporaryDir &home)
{
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QDir(home.path()).mkpath(QStringLiteral("zvcalc"));
    QFile ini(home.filePath(QStringLiteral("zvcalc/ZV.INI")));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[Schedule]\r\nCusName=Pat Jones\r\nAccNum=123-45678\r\nZVPhone=1-800-555-0100\r\nComPort=Com2\r\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    WriteSampleSettings(home);
    // Started as the program starts: the main window's slogan is drawn on
    // the font warm-up thread.
    zv::FontWarmup fonts;
    QApplication app(argc, argv);
    fonts.ApplicationReady();
    zv::InitialiseApplication();
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    QDir().mkpath(dir.path());

    zv::Application application;
    zv::AppState &state = application.State();
    zv::MainForm *main = application.Load();
    main->show();
    if (!QTest::qWaitForWindowExposed(main))
        qWarning("the main window was not exposed");
    QApplication::setActiveWindow(main);
    if (!QTest::qWaitForWindowActive(main))
        qWarning("the main window did not become active");
    QTest::keyClicks(zv::test::Control<zv::TextBox>(main, "CompNameText"), QStringLiteral("Acme Widgets"));
    TypeAndLeave(zv::test::Control<zv::TextBox>(main, "NumShareText"), QStringLiteral("400"));
    TypeAndLeave(zv::test::Control<zv::TextBox>(main, "StkPriceText"), QStringLiteral("25.8"));
    TypeAndLeave(zv::test::Control<zv::TextBox>(main, "NumOptText"), QStringLiteral("10"));
    TypeAndLeave(zv::test::Control<zv::TextBox>(main, "PremText"), QStringLiteral("2.8"));
    zv::test::Control<QLabel>(main, "lblTime")
        ->setText(zv::MainForm::ClockText(QDateTime(QDate(2025, 1, 3), QTime(9, 7))));
    Save(main, dir, QStringLiteral("main-window"));

    auto *configure = new zv::Configure(state.Schedule, state.Settings);
    configure->OnLoad();
    Save(configure, dir, QStringLiteral("schedule-editor"));
    configure->Unload();

    auto *account = new zv::ZVAcc(state.Settings, zv::DialPause);
    account->OnLoad();
    Save(account, dir, QStringLiteral("account-window"));
    account->Unload();

    auto *credit = new zv::Credit();
    credit->OnLoad();
    Save(credit, dir, QStringLiteral("about-box"));
    credit->Unload();

    auto *order = new zv::OrderForm(state.Order);
    order->OnLoad();
    Save(order, dir, QStringLiteral("order-form"));
    order->Unload();

    // The pages: the printout copies the trade calculated above.
    const zv::PrintOutFields printout = zv::LoadPrintOut(state.CurrentTrade);
    const QSize printoutSize =
        zv::TwipsToDevice({0, 0, zv::PrintOutWidthTwips, zv::PrintOutHeightTwips}, 96, 96).size();
    SavePage(
        printoutSize, [&printout](QPainter &painter, double dpi) { zv::PaintPrintOut(painter, printout, dpi, dpi); },
        dir, QStringLiteral("printout-page"));
    const zv::OrderRecord &orderRecord = state.Order;
    SavePage(
        zv::TwipsToDevice(zv::OrderPageArea(), 96, 96).size(),
        [&orderRecord](QPainter &painter, double dpi) { zv::PaintOrderPage(painter, orderRecord, dpi, dpi); }, dir,
        QStringLiteral("order-copy-page"));

    zv::SetHelpDirectories({QStringLiteral(ZV_HELP_DIR)});
    zv::WinHelp(main, QStringLiteral("ZVHELP.HLP"), zv::HelpIndex, 0);
    if (zv::HelpWindow *help = zv::OpenHelpWindow())
        Save(help, dir, QStringLiteral("help-index"));
    zv::WinHelp(main, QStringLiteral("ZVHELP.HLP"), zv::HelpQuit, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fonts.Finish();
    return 0;
}
