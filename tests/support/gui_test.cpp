// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "tests/support/gui_test.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

// Support code for widget tests: the fixture's set-up and tear-down, plus free functions for
// input, waiting and reading pixels. SetUp redirects the settings directories before it builds the
// application and the box watcher. TearDown fails the test for each message box still in the
// watcher's list, then destroys watcher, application and leftover windows in that order. Clicks,
// typing and WaitFor run on the test's own thread, so the event loop turns only while one of them
// is at work.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace zv::test {

void GuiTest::SetUp()
{
    home_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(home_->isValid());
    // Both variables are set before the Application is built, so its constructor already runs with
    // the temporary directory in place.
    qputenv("XDG_CONFIG_HOME", home_->path().toLocal8Bit());
    qputenv("HOME", home_->path().toLocal8Bit());
    app_ = std::make_unique<Application>();
    boxes_ = std::make_unique<ModalWatcher>();
}

void GuiTest::TearDown()
{
    for (const SeenBox &box : boxes_->Boxes())
        ADD_FAILURE() << "unexpected message box \"" << box.title.toStdString() << "\": " << box.text.toStdString();
    boxes_.reset();
    app_.reset();
    // Deleting one window can destroy others in the list; a QPointer turns null then, so the loop
    // below skips those.
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        windows << widget;
    for (const QPointer<QWidget> &widget : windows) {
        if (widget && !widget->parentWidget())
            delete widget.data();
    }
    // processEvents alone does not carry out deleteLater() requests made outside a running event
    // loop, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString GuiTest::ConfigDir() const
{
    return home_->path();
}

QString GuiTest::IniFile() const
{
    return home_->path() + QStringLiteral("/zvcalc/ZV.INI");
}

void ClickInto(QWidget *widget)
{
    // At the right end, so that the caret follows whatever the box holds.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(widget->width() - 3, widget->height() / 2));
}

void Type(QWidget *widget, const QString &text)
{
    QTest::keyClicks(widget, text);
}

void Key(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget, key, modifiers);
}

void ShowAndActivate(QWidget *window)
{
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

bool WaitFor(const std::function<bool()> &predicate, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        // The predicate is tested before the clock, so even a timeout of 0 gives it one try.
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(1);
    }
    return true;
}

QImage Grab(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QSet<QRgb> EdgeColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int x = 0; x < image.width(); ++x)
        colours << image.pixel(x, 0) << image.pixel(x, image.height() - 1);
    // Corner pixels are read twice; the set keeps one copy.
    for (int y = 0; y < image.height(); ++y)
        colours << image.pixel(0, y) << image.pixel(image.width() - 1, y);
    return colours;
}

QSet<QRgb> InnerColours(const QImage &image)
{
    QSet<QRgb> colours;
    // An image under three pixels wide or high has no inside and gives an empty set.
    for (int y = 1; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x)
            colours << image.pixel(x, y);
    }
    return colours;
}

} // namespace zv::test
