// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/help_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/look.h"
#include "platform/text_conversion.h"

namespace zv {

// Shows a parsed help file one topic at a time in a text browser and remembers the way back.
// ShowIndex stores the window's own copy of the file and has to come first, since ShowTopic, Back
// and the Contents button look topics up in that copy. Each topic reaches the screen through
// Display, which also updates the current id and the Back button; only ShowTopic adds to the
// history.
HelpWindow::HelpWindow()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The help text and its buttons keep the light colours the program's
    // windows are drawn in, whatever the desktop's.
    setPalette(WindowPalette());

    contents_ = new QPushButton(tr("&Contents"), this);
    contents_->setObjectName(QStringLiteral("HelpContents"));
    back_ = new QPushButton(tr("&Back"), this);
    back_->setObjectName(QStringLiteral("HelpBack"));
    // Enter on the focused button presses it, as Space does.
    for (QPushButton *button : {contents_, back_})
        button->setAutoDefault(true);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpText"));
    // Links are followed here, between topics of the file; nothing is opened
    // outside the window and no other file is loaded.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    browser_->setContextMenuPolicy(Qt::NoContextMenu);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents_);
    buttons->addWidget(back_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    connect(contents_, &QPushButton::clicked, this, &HelpWindow::ShowContents);
    connect(back_, &QPushButton::clicked, this, &HelpWindow::Back);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F1) {
        ShowContents();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Goes through ShowTopic, so Back can return from the index, and nothing happens when the index is
// already shown.
void HelpWindow::ShowContents()
{
    if (const HelpTopic *index = file_.Index())
        ShowTopic(ToQ(index->id));
}

void HelpWindow::ShowIndex(const HelpFile &file)
{
    file_ = file;
    // Emptied before Display, which enables Back from the history; ids from an earlier file must
    // not be looked up in this one.
    history_.clear();
    current_.clear();
    setWindowTitle(file_.title.empty() ? tr("Help") : ToQ(file_.title));
    contents_->setEnabled(true);
    if (const HelpTopic *index = file_.Index())
        Display(*index);
}

void HelpWindow::ShowProblem(const QString &text)
{
    // With an empty file Index and Find return null, so F1, which still works here, leaves the
    // problem text standing.
    file_ = HelpFile();
    history_.clear();
    current_.clear();
    setWindowTitle(tr("Help"));
    contents_->setEnabled(false);
    back_->setEnabled(false);
    browser_->setPlainText(text);
}

void HelpWindow::ShowTopic(const QString &id)
{
    const HelpTopic *topic = file_.Find(FromQ(id));
    // Showing the current topic again would put it into the history, and Back would then seem to
    // do nothing.
    if (!topic || id == current_)
        return;
    // Going from index to a to b leaves "index" and "a" here; Back then shows a and keeps "index".
    if (!current_.isEmpty())
        history_ << current_;
    Display(*topic);
}

void HelpWindow::Display(const HelpTopic &topic)
{
    current_ = ToQ(topic.id);
    browser_->setHtml(ToQ(TopicHtml(file_, topic)));
    back_->setEnabled(!history_.isEmpty());
}

void HelpWindow::FollowLink(const QUrl &url)
{
    // The link "topic:rates" has the scheme "topic" and the path "rates"; a link with another
    // scheme is ignored.
    if (url.scheme() == QLatin1String("topic"))
        ShowTopic(url.path());
}

void HelpWindow::Back()
{
    if (history_.isEmpty())
        return;
    const QString previous = history_.takeLast();
    // Display rather than ShowTopic, which would add the page being left to the history and make
    // Back swing between two pages.
    if (const HelpTopic *topic = file_.Find(FromQ(previous)))
        Display(*topic);
}

} // namespace zv
