// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The fixture of tests that drive the main window: a loaded, shown and
// active MainForm, and trade entry as a user does it (a click into a box,
// typing, Tab out of it).
#include <QLabel>
#include <QStringList>

#include "calculator/main_form.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"
#include "widgets/text_box.h"

namespace zv::test {

class MainWindowTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        form_ = app_->Load();
        ShowAndActivate(form_);
    }

    // Enters the box with a click, types, and leaves it with Tab.
    void Enter(TextBox *box, const QString &text)
    {
        ClickInto(box);
        ASSERT_TRUE(box->hasFocus());
        Type(box, text);
        Key(box, Qt::Key_Tab);
    }

    void EnterTrade(const QString &shares, const QString &price, const QString &contracts, const QString &premium)
    {
        Enter(test::Control<TextBox>(form_, "NumShareText"), shares);
        Enter(test::Control<TextBox>(form_, "StkPriceText"), price);
        Enter(test::Control<TextBox>(form_, "NumOptText"), contracts);
        Enter(test::Control<TextBox>(form_, "PremText"), premium);
    }

    // The eight result labels' texts, stock position first.
    QStringList Results() const
    {
        QStringList texts;
        for (QLabel *label : {test::Control<QLabel>(form_, "StkCostCap"), test::Control<QLabel>(form_, "StkComCap"),
                              test::Control<QLabel>(form_, "StkInvCap"), test::Control<QLabel>(form_, "StkRetCap"),
                              test::Control<QLabel>(form_, "OptPremCap"), test::Control<QLabel>(form_, "OptComCap"),
                              test::Control<QLabel>(form_, "OptInvCap"), test::Control<QLabel>(form_, "OptRetCap")})
            texts << label->text();
        return texts;
    }

    MainForm *form_ = nullptr;
};

} // namespace zv::test
