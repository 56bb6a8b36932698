// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/help_engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "platform/help_file.h"
#include "platform/help_window.h"
#include "platform/text_conversion.h"
#include "platform/twips.h"

namespace zv {

namespace {

constexpr qint64 MaxHelpFileBytes = 4 * 1024 * 1024;
constexpr int HelpWidthTwips = 7200;
constexpr int HelpHeightTwips = 6480;

std::optional<QStringList> &ChosenDirectories()
{
    static std::optional<QStringList> directories;
    return directories;
}

QPointer<HelpWindow> &Window()
{
    static QPointer<HelpWindow> window;
    return window;
}

HelpWindow *MakeWindow(QWidget *owner)
{
    auto *window = new HelpWindow();
    window->resize(TwipsToPixelsX(HelpWidthTwips), TwipsToPixelsY(HelpHeightTwips));
    const QScreen *screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        window->move(area.left() + (area.width() - window->width()) / 2,
                     area.top() + (area.height() - window->height()) / 2);
    }
    return window;
}

// Asked for from a modal window, the help window belongs to it, so that the
// modal window does not keep the user out of it; asked for from any other
// window it stands on its own.
void AttachTo(HelpWindow *window, QWidget *owner)
{
    const QWidget *top = owner ? owner->window() : nullptr;
    QWindow *parent = top && top->isModal() ? top->windowHandle() : nullptr;
    window->winId();
    if (QWindow *handle = window->windowHandle(); handle && handle->transientParent() != parent)
        handle->setTransientParent(parent);
}

void LoadInto(HelpWindow *window, const QString &helpFile, const QString &topicId)
{
    const QString path = FindHelpFile(helpFile);
    if (path.isEmpty()) {
        QString text =
            QCoreApplication::translate("zv::HelpWindow", "The help file %1 could not be found.").arg(helpFile);
        const QStringList directories = HelpDirectories();
        if (!directories.isEmpty()) {
            text += QStringLiteral("\n\n") + QCoreApplication::translate("zv::HelpWindow", "Looked in:");
            for (const QString &directory : directories)
                text += QStringLiteral("\n    ") + QDir::toNativeSeparators(directory);
        }
        window->ShowProblem(text);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxHelpFileBytes) {
        window->ShowProblem(
            QCoreApplication::translate("zv::HelpWindow", "The help file %1 could not be read.").arg(path));
        return;
    }
    const QByteArray bytes = file.read(MaxHelpFileBytes);
    const HelpFile help = ParseHelpFile(bytes.toStdString());
    if (!help.valid) {
        window->ShowProblem(QCoreApplication::translate("zv::HelpWindow", "The file %1 cannot be shown as help: %2.")
                                .arg(path, ToQ(help.error)));
        return;
    }
    window->ShowIndex(help);
    if (!topicId.isEmpty())
        window->ShowTopic(topicId);
}

} // namespace

QStringList HelpDirectories()
{
    if (ChosenDirectories())
        return *ChosenDirectories();
    QStringList directories;
    const QString own = QCoreApplication::applicationDirPath();
    if (!own.isEmpty()) {
        directories << own;
        // An installation moved to another prefix keeps its data beside bin/.
        directories << QDir::cleanPath(own + QStringLiteral("/../share/zvcalc"));
    }
    directories << QStringLiteral(ZV_DATADIR);
    directories.removeDuplicates();
    return directories;
}

void SetHelpDirectories(const QStringList &directories)
{
    ChosenDirectories() = directories;
}

void ResetHelpDirectories()
{
    ChosenDirectories().reset();
}

QString FindHelpFile(const QString &helpFile)
{
    const QFileInfo name(helpFile);
    if (name.isAbsolute())
        return name.isFile() ? name.absoluteFilePath() : QString();
    // Only a bare file name is searched for; a relative path would be taken
    // from the current directory.
    if (helpFile.isEmpty() || helpFile.contains(QLatin1Char('/')) || helpFile == QLatin1String(".")
        || helpFile == QLatin1String(".."))
        return {};
    for (const QString &directory : HelpDirectories()) {
        if (!QFileInfo(directory).isAbsolute())
            continue;
        const QFileInfo candidate(QDir(directory), helpFile);
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return {};
}

HelpWindow *OpenHelpWindow()
{
    return Window().data();
}

void WinHelp(QWidget *owner, const QString &helpFile, int command, std::uint32_t)
{
    QPointer<HelpWindow> &window = Window();
    switch (command) {
    case HelpIndex: WinHelpTopic(owner, helpFile, {}); break;
    case HelpQuit:
        if (window) {
            window->close();
            // Closed means gone: WA_DeleteOnClose has queued the deletion.
            window = nullptr;
        }
        break;
    default: break;
    }
}

void WinHelpTopic(QWidget *owner, const QString &helpFile, const QString &topicId)
{
    // The application's one help window, made when first asked for, with
    // the file loaded afresh and brought to the front.
    QPointer<HelpWindow> &window = Window();
    if (!window)
        window = MakeWindow(owner);
    AttachTo(window, owner);
    LoadInto(window, helpFile, topicId);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace zv
