// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Responsiveness through the real widgets, offscreen: the time from the Tab
// that leaves a numeric box of the main window until all eight result labels
// hold the new figures, and, separately, until the window has also repainted
// them. Each round retypes the box first (untimed) so the figures change.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <chrono>

#include "calculator/main_form.h"
#include "shell/application.h"
#include "widgets/text_box.h"

namespace {

zv::Application &Program()
{
    static zv::Application *application = new zv::Application();
    return *application;
}

zv::MainForm *Form()
{
    static zv::MainForm *form = [] {
        zv::MainForm *f = Program().Load();
        f->show();
        f->activateWindow();
        QApplication::setActiveWindow(f);
        if (!QTest::qWaitForWindowExposed(f) || !QTest::qWaitForWindowActive(f))
            qFatal("the main window did not become active");
        // A whole trade first, so that every result has a figure to change.
        for (auto [box, text] : {std::pair{f->findChild<zv::TextBox *>(QStringLiteral("NumShareText")), "400"},
                                 {f->findChild<zv::TextBox *>(QStringLiteral("StkPriceText")), "25.8"},
                                 {f->findChild<zv::TextBox *>(QStringLiteral("NumOptText")), "10"},
                                 {f->findChild<zv::TextBox *>(QStringLiteral("PremText")), "2.8"}}) {
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 3, box->height() / 2));
            QTest::keyClicks(box, QString::fromLatin1(text));
            QTest::keyClick(box, Qt::Key_Tab);
        }
        QApplication::processEvents();
        return f;
    }();
    return form;
}

// Arg 0: the shares box; arg 1: the price box (which also rewrites its
// sixteenths). Arg 2 of the second argument: 1 to include the repaint.
void LeaveBox(benchmark::State &state)
{
    zv::MainForm *form = Form();
    zv::TextBox *box = state.range(0) == 0 ? form->findChild<zv::TextBox *>(QStringLiteral("NumShareText"))
                                           : form->findChild<zv::TextBox *>(QStringLiteral("StkPriceText"));
    const bool paint = state.range(1) != 0;
    // Tab enters the next box, which entering blanks; it is given its figure
    // back before the next round leaves it, so the trade stays whole.
    zv::TextBox *next = state.range(0) == 0 ? form->findChild<zv::TextBox *>(QStringLiteral("StkPriceText"))
                                            : form->findChild<zv::TextBox *>(QStringLiteral("NumOptText"));
    const QString nextText = QString::fromLatin1(state.range(0) == 0 ? "25.8" : "10");
    // Each round types the figure unlike the one in the trade now.
    auto retype = [&]() -> QString {
        const zv::Trade &trade = Program().State().CurrentTrade;
        if (state.range(0) == 0)
            return QString::fromLatin1(trade.NumShares == 1200 ? "400" : "1200");
        return QString::fromLatin1(trade.StkPrice == 31.25f ? "25.8" : "31.4");
    };
    for (auto _ : state) {
        // Enter the box from the company box, as a user coming to it afresh.
        for (zv::TextBox *target : {form->findChild<zv::TextBox *>(QStringLiteral("CompNameText")), box}) {
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                              QPoint(target->width() - 3, target->height() / 2));
        }
        QTest::keyClicks(box, retype());
        QApplication::processEvents();
        const QString before = form->findChild<QLabel *>(QStringLiteral("StkRetCap"))->text();

        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(box, Qt::Key_Tab);
        if (paint)
            QApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();

        if (form->findChild<QLabel *>(QStringLiteral("StkRetCap"))->text() == before || !next->hasFocus()) {
            state.SkipWithError("leaving the box did not recalculate");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        QTest::keyClicks(next, nextText);
    }
}
BENCHMARK(LeaveBox)
    ->ArgNames({"price_box", "repaint"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
