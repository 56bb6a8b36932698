// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Every picture the program draws, by a file name, at the sizes and pixel
// ratios it shows them: for tests that compare drawings made in different
// processes.
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

namespace zv::test {

struct ProgramPicture {
    QString name;
    std::function<QImage()> draw;
};

QList<ProgramPicture> ProgramPictures();

} // namespace zv::test
