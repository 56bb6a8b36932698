// The settings file out of reach while the program runs: the file or its
// directory read-only, the file's name taken by a directory, the directory's
// name taken by a file or by a link that leads nowhere. The account card
// opens empty or as stored without a word, DONE tells the user once which
// file could not be saved and why and still closes the card, nothing on disk
// changes, and the main window goes on calculating.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <gtest/gtest.h>
#include <ostream>

#include "account/zvacc_form.h"
#include "calculator/main_form.h"
#include "shell/message_box.h"
#include "shell/text_box.h"
#include "tests/support/gui_test.h"

namespace zv {
namespace {

const QByteArray Stored = "[Schedule]\r\nValue1=0\r\nCusName=Ann Lee\r\n";

struct Fault {
    const char *name;
    // Makes the fault under the configuration directory; returns what the
    // card should show as the customer's name.
    QString (*make)(const QString &config);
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
     }},
    {"ReadOnlyDirectory",
     [](const QString &config) {
         QDir().mkpath(config + "/zvcalc");
         WriteFile(config + "/zvcalc/ZV.INI", Stored);
         QFile::setPermissions(config + "/zvcalc", ReadOnly);
         return QStringLiteral("Ann Lee");
     }},
    {"FileNameTakenByADirectory",
     [](const QString &config) {
         QDir().mkpath(config + "/zvcalc/ZV.INI");
         WriteFile(config + "/zvcalc/ZV.INI/inside", Stored);
         return QString();
     }},
    {"DirectoryNameTakenByAFile",
     [](const QString &config) {
         WriteFile(config + "/zvcalc", Stored);
         return QString();
     }},
    {"DirectoryIsALinkToNowhere",
     [](const QString &config) {
         QFile::link(config + "/gone", config + "/zvcalc");
         return QString();
     }},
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
            QByteArray facts = QByteArray::number(static_cast<int>(info.permissions())) + (info.isDir() ? " dir" : " file");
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
    const QString name = GetParam().make(ConfigDir());
    const QMap<QString, QByteArray> before = Snapshot();

    test::ShowAndActivate(app_->Load());

    FormRef<ZVAcc> card;
    ZVAcc *form = card.Load();
    test::ShowAndActivate(form);
    EXPECT_EQ(form->CusName->text(), name);
    EXPECT_TRUE(boxes_->Boxes().empty()) << "reading says nothing";

    test::ClickInto(form->AccNum);
    test::Type(form->AccNum, QStringLiteral("12-345"));
    QTest::mouseClick(form->Done, Qt::LeftButton);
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
    test::ClickInto(window->NumShareText);
    test::Type(window->NumShareText, QStringLiteral("100"));
    test::Key(window->NumShareText, Qt::Key_Return);
    EXPECT_EQ(State().CurrentTrade.NumShares, 100.0f);
    EXPECT_EQ(window->StkCostCap->text(), QStringLiteral("0.00"));
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsUiFault, ::testing::ValuesIn(Faults),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace zv
