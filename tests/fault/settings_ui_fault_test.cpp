// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The settings file out of reach while the program runs: the file or its
// directory read-only, the file's name taken by a directory, the directory's
// name taken by a file or by a link that leads nowhere, the file a link to a
// directory or to another user's file. The account card opens empty or as
// stored without a word, DONE tells the user once which file could not be
// saved and why and still closes the card, nothing on disk changes, and the
// main window goes on calculating. A file too large to be a settings file is
// told once at start-up and read as absent, by zvquote too, and never saved
// into.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

#include "account/zvacc_form.h"
#include "calculator/main_form.h"
#include "platform/message_box.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"
#include "widgets/text_box.h"

namespace zv {
namespace {

const QByteArray Stored = "[Schedule]\r\nValue1=0\r\nCusName=Ann Lee\r\n";

struct Fault {
    const char *name;
    // Makes the fault under the configuration directory; returns what the
    // card should show as the customer's name.
    QString (*make)(const QString &config);
    bool needsRoot; // making another user's file takes the superuser
};

void PrintTo(const Fault &fault, std::ostream *os)
{
    *os << fault.name;
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QFileDevice::Permissions ReadOnly =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup;

const Fault Faults[] = {
    {"ReadOnlyFile",
     [](const QString &config) {
         QDir().mkpath(config + "/zvcalc");
         WriteFile(config + "/zvcalc/ZV.INI", Stored);
         QFile::setPermissions(config + "/zvcalc/ZV.INI", QFileDevice::ReadOwner | QFileDevice::ReadGroup);
         return QStringLiteral("Ann Lee");
     },
     false},
    {"ReadOnlyDirectory",
     [](const QString &config) {
         QDir().mkpath(config + "/zvcalc");
         WriteFile(config + "/zvcalc/ZV.INI", Stored);
         QFile::setPermissions(config + "/zvcalc", ReadOnly);
         return QStringLiteral("Ann Lee");
     },
     false},
    {"FileNameTakenByADirectory",
     [](const QString &config) {
         QDir().mkpath(config + "/zvcalc/ZV.INI");
         WriteFile(config + "/zvcalc/ZV.INI/inside", Stored);
         return QString();
     },
     false},
    {"DirectoryNameTakenByAFile",
     [](const QString &config) {
         WriteFile(config + "/zvcalc", Stored);
         return QString();
     },
     false},
    {"DirectoryIsALinkToNowhere",
     [](const QString &config) {
         QFile::link(config + "/gone", config + "/zvcalc");
         return QString();
     },
     false},
    {"LinkToADirectory",
     [](const QString &config) {
         QDir().mkpath(config + "/zvcalc");
         QDir().mkpath(config + "/folder");
         QFile::link(config + "/folder", config + "/zvcalc/ZV.INI");
         return QString();
     },
     false},
    {"LinkToAnotherUsersFile",
     [](const QString &config) {
         QDir().mkpath(config + "/zvcalc");
         QDir().mkpath(config + "/theirs");
         WriteFile(config + "/theirs/ZV.INI", Stored);
         ::chmod(QFile::encodeName(config + "/theirs/ZV.INI").constData(), 0666);
         [[maybe_unused]] const int ignored =
             ::chown(QFile::encodeName(config + "/theirs/ZV.INI").constData(), 65534, 65534);
         QFile::link(config + "/theirs/ZV.INI", config + "/zvcalc/ZV.INI");
         return QStringLiteral("Ann Lee");
     },
     true},
};

class SettingsUiFault : public test::GuiTest, public ::testing::WithParamInterface<Fault> {
protected:
    void TearDown() override
    {
        // Writable again, so that the temporary directory can be removed.
        QFile::setPermissions(ConfigDir() + "/zvcalc",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        test::GuiTest::TearDown();
    }

    // Every path under the configuration directory with its bytes and permissions.
    QMap<QString, QByteArray> Snapshot() const
    {
        QMap<QString, QByteArray> all;
        QDirIterator it(ConfigDir(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info(path);
            struct stat st {};
            ::stat(QFile::encodeName(path).constData(), &st);
            QByteArray facts = QByteArray::number(static_cast<int>(info.permissions()))
                + (info.isDir() ? " dir" : " file") + " owner " + QByteArray::number(st.st_uid) + " inode "
                + QByteArray::number(qulonglong(st.st_ino));
            QFile file(path);
            if (info.isFile() && file.open(QIODevice::ReadOnly))
                facts += "\n" + file.readAll();
            all.insert(path, facts);
        }
        return all;
    }
};

TEST_P(SettingsUiFault, DoneTellsOnceAndTheProgramGoesOn)
{
    if (GetParam().needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a file of another user";
    const QString name = GetParam().make(ConfigDir());
    const QMap<QString, QByteArray> before = Snapshot();

    test::ShowAndActivate(app_->Load());

    FormRef<ZVAcc> card;
    ZVAcc *form = card.Load(State().Settings, DialPause);
    test::ShowAndActivate(form);
    EXPECT_EQ(test::Control<TextBox>(form, "CusName")->text(), name);
    EXPECT_TRUE(boxes_->Boxes().empty()) << "reading says nothing";

    test::ClickInto(test::Control<TextBox>(form, "AccNum"));
    test::Type(test::Control<TextBox>(form, "AccNum"), QStringLiteral("12-345"));
    QTest::mouseClick(test::Control<QPushButton>(form, "Done"), Qt::LeftButton);
    EXPECT_FALSE(card.IsLoaded()) << "DONE still closes the card";

    const std::vector<test::SeenBox> seen = boxes_->Take();
    ASSERT_EQ(seen.size(), 1u);
    const QString opening = QStringLiteral("The settings could not be saved in the file\n") + IniFile() + "\n\n";
    EXPECT_TRUE(seen[0].text.startsWith(opening)) << seen[0].text.toStdString();
    EXPECT_GT(seen[0].text.size(), opening.size()) << "the reason is given";
    EXPECT_EQ(seen[0].title, AppTitle);
    EXPECT_EQ(Snapshot(), before);

    // The program goes on: the main window takes and calculates a trade.
    MainForm *window = app_->Main();
    test::ShowAndActivate(window);
    test::ClickInto(test::Control<TextBox>(window, "NumShareText"));
    test::Type(test::Control<TextBox>(window, "NumShareText"), QStringLiteral("100"));
    test::Key(test::Control<TextBox>(window, "NumShareText"), Qt::Key_Return);
    EXPECT_EQ(State().CurrentTrade.NumShares, 100.0f);
    EXPECT_EQ(test::Control<QLabel>(window, "StkCostCap")->text(), QStringLiteral("0.00"));
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsUiFault, ::testing::ValuesIn(Faults),
                         [](const auto &info) { return std::string(info.param.name); });

class SettingsTooLarge : public test::GuiTest {};

TEST_F(SettingsTooLarge, ToldOnceAtStartUpReadAsAbsentAndNeverSavedInto)
{
    // A sparse file of 64 GiB where the settings file belongs.
    const qint64 size = qint64{64} << 30;
    QDir().mkpath(ConfigDir() + "/zvcalc");
    {
        QFile file(IniFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(IniFile()).constData(), &before), 0);

    test::ShowAndActivate(app_->Load());
    std::vector<test::SeenBox> seen = boxes_->Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text,
              QStringLiteral("The settings file\n") + IniFile()
                  + QStringLiteral("\nis 68719476736 bytes long, too large to be a settings file (at most "
                                   "16 MiB).\n\nThe program does not read it: it uses the default "
                                   "schedule and an empty account card, and it saves nothing into that "
                                   "file."));
    EXPECT_EQ(seen[0].title, AppTitle);
    EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(State().Schedule.Values(), CommissionSchedule::Defaults().Values());

    // The card opens empty without another word; DONE says the file is not
    // saved into.
    FormRef<ZVAcc> card;
    ZVAcc *form = card.Load(State().Settings, DialPause);
    test::ShowAndActivate(form);
    EXPECT_EQ(test::Control<TextBox>(form, "CusName")->text(), QString());
    EXPECT_TRUE(boxes_->Boxes().empty());
    test::ClickInto(test::Control<TextBox>(form, "AccNum"));
    test::Type(test::Control<TextBox>(form, "AccNum"), QStringLiteral("12-345"));
    QTest::mouseClick(test::Control<QPushButton>(form, "Done"), Qt::LeftButton);
    seen = boxes_->Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text,
              QStringLiteral("The settings could not be saved in the file\n") + IniFile()
                  + QStringLiteral("\n\nThe file is 68719476736 bytes long, too large for a settings "
                                   "file (at most 16 MiB); it is left as it is."));

    // zvquote says so once and quotes with the default schedule.
    auto quote = [](const QStringList &extra) {
        QProcess process;
        process.start(QStringLiteral(ZVQUOTE_PATH), QStringList{"--shares", "100", "--price", "25.8"} + extra);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        return std::make_pair(process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError()));
    };
    const auto [stored, told] = quote({});
    const auto [defaults, quiet] = quote({QStringLiteral("--defaults")});
    EXPECT_EQ(told,
              QStringLiteral("zvquote: ") + IniFile()
                  + QStringLiteral(" is 68719476736 bytes long, too large to be a settings file (at most 16 "
                                   "MiB); using the default schedule\n"));
    EXPECT_EQ(quiet, QString());
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_EQ(stored, defaults);

    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(IniFile()).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, size);
    EXPECT_EQ(after.st_blocks, before.st_blocks);
    EXPECT_EQ(QDir(ConfigDir() + "/zvcalc").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"ZV.INI"});
}

// The Account command is given the store that told of the file at start-up:
// the card it opens says nothing more until DONE fails to save.
TEST_F(SettingsTooLarge, TheAccountCommandOpensTheCardWithoutTellingAgain)
{
    QDir().mkpath(ConfigDir() + "/zvcalc");
    {
        QFile file(IniFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64{17} << 20));
    }
    test::ShowAndActivate(app_->Load());
    ASSERT_EQ(boxes_->Take().size(), 1u);

    // Polled from the command's own event loop, so that whatever the card's
    // load shows first is closed before the card is looked at.
    bool opened = false;
    std::vector<test::SeenBox> whileOpen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *form = qobject_cast<ZVAcc *>(QApplication::activeModalWidget());
        if (!form || !form->isVisible() || form->IsUnloaded())
            return;
        poll.stop();
        opened = true;
        whileOpen = boxes_->Boxes();
        QTest::mouseClick(test::Control<QPushButton>(form, "Done"), Qt::LeftButton);
    });
    poll.start();
    app_->ShowAccount();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(whileOpen.empty()) << whileOpen.front().text.toStdString();
    const std::vector<test::SeenBox> seen = boxes_->Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.startsWith(QStringLiteral("The settings could not be saved in the file\n")))
        << seen[0].text.toStdString();
}

} // namespace
} // namespace zv
