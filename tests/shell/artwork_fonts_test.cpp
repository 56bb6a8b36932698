// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The pictures do not depend on the fonts of the machine: drawn in another
// process under a font configuration with no fonts at all, or with other
// fonts only, every picture is the one drawn here, pixel for pixel.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/shell/program_pictures.h"

namespace zv {
namespace {

struct FontSetup {
    const char *name;
    const char *directories; // the configuration's font directories
};

TEST(ArtworkFontsTest, EveryPictureIsTheSameWhateverFontsAreInstalled)
{
    const FontSetup setups[] = {
        {"no fonts", ""},
        {"DejaVu fonts only", "<dir>/usr/share/fonts/truetype/dejavu</dir>"},
    };
    for (const FontSetup &setup : setups) {
        SCOPED_TRACE(setup.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QFile config(dir.filePath(QStringLiteral("fonts.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                    "<fontconfig>%1<cachedir>%2</cachedir></fontconfig>\n")
                         .arg(QString::fromLatin1(setup.directories), dir.filePath(QStringLiteral("cache")))
                         .toUtf8());
        config.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(ZV_DRAW_PICTURES), {dir.filePath(QStringLiteral("pictures"))});
        ASSERT_TRUE(child.waitForFinished(60000));
        ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(child.exitCode(), 0);

        for (const test::ProgramPicture &picture : test::ProgramPictures()) {
            const QImage there(dir.filePath(QStringLiteral("pictures/%1.png").arg(picture.name)));
            ASSERT_FALSE(there.isNull()) << picture.name.toStdString();
            const QImage here = picture.draw();
            EXPECT_TRUE(there.convertToFormat(QImage::Format_ARGB32) == here.convertToFormat(QImage::Format_ARGB32))
                << picture.name.toStdString() << " differs";
        }
    }
}

} // namespace
} // namespace zv
