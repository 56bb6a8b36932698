// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The schedule editor's layout as its rows give it: a box for every value of
// the schedule's table, the Tab and Enter chains through all of them once,
// and the tier tables on their grid.
#include "schedule/configure_layout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "schedule/schedule_table.h"

namespace zv::test {
namespace {

std::string BoxName(int key)
{
    return "Text" + std::to_string(key);
}

TEST(ConfigureLayout, EveryValueHasOneBoxNamedByItsKey)
{
    const ConfigureLayout &layout = EditorLayout();
    ASSERT_EQ(layout.boxes.size(), size_t(ScheduleSize));
    std::set<std::string> names;
    for (const ScheduleField &field : ScheduleFields()) {
        const ControlRow &box = layout.boxes[static_cast<size_t>(field.key - 1)];
        EXPECT_EQ(box.name, BoxName(field.key));
        EXPECT_EQ(box.kind, ControlKind::TextBox);
        EXPECT_GT(box.rect.width, 0) << box.name;
        EXPECT_GT(box.rect.height, 0) << box.name;
        names.insert(box.name);
    }
    EXPECT_EQ(names.size(), size_t(ScheduleSize));
    // The captions are numbered as they are read, from the top, left to right.
    for (size_t i = 0; i < layout.captions.size(); ++i) {
        EXPECT_EQ(layout.captions[i].name, "Label" + std::to_string(i + 1));
        if (i > 0) {
            const TwipsRect &a = layout.captions[i - 1].rect, &b = layout.captions[i].rect;
            EXPECT_TRUE(a.top < b.top || (a.top == b.top && a.left < b.left)) << layout.captions[i].name;
        }
    }
}

// Enter, followed from the first box, goes round all of them before it comes
// back; Tab visits every box and every button once.
TEST(ConfigureLayout, TabAndEnterChainsVisitEveryBoxOnce)
{
    const ConfigureLayout &layout = EditorLayout();
    std::vector<int> enter = layout.enterChain;
    EXPECT_EQ(enter.front(), 1);
    std::sort(enter.begin(), enter.end());
    std::vector<int> keys(ScheduleSize);
    for (int n = 1; n <= ScheduleSize; ++n)
        keys[static_cast<size_t>(n - 1)] = n;
    EXPECT_EQ(enter, keys);

    std::multiset<std::string> tab(layout.tabChain.begin(), layout.tabChain.end());
    EXPECT_EQ(layout.tabChain.size(), size_t(ScheduleSize) + layout.buttons.size());
    EXPECT_EQ(layout.tabChain.front(), BoxName(1));
    for (int n = 1; n <= ScheduleSize; ++n)
        EXPECT_EQ(tab.count(BoxName(n)), 1u) << BoxName(n);
    for (const ControlRow &button : layout.buttons)
        EXPECT_EQ(tab.count(button.name), 1u) << button.name;
}

// A tier's keys: From, To (0 for a top tier), Rate, Fixed.
struct TierKeys {
    int from, to, rate, fixed;
    std::vector<int> Keys() const
    {
        return to ? std::vector<int>{from, to, rate, fixed} : std::vector<int>{from, rate, fixed};
    }
};

// The tiers of both tables, the stock table first, each table's top last.
std::vector<std::vector<TierKeys>> Tables()
{
    const CommissionSchedule s{};
    std::vector<TierKeys> stock, option;
    for (const auto &t : s.stockTiers)
        stock.push_back({KeyOf(s, t.from), KeyOf(s, t.to), KeyOf(s, t.rate), KeyOf(s, t.fixed)});
    stock.push_back({KeyOf(s, s.stockTop.from), 0, KeyOf(s, s.stockTop.rate), KeyOf(s, s.stockTop.fixed)});
    for (const auto &t : s.optionTiers)
        option.push_back({KeyOf(s, t.from), KeyOf(s, t.to), KeyOf(s, t.rate), KeyOf(s, t.fixed)});
    option.push_back({KeyOf(s, s.optionTop.from), 0, KeyOf(s, s.optionTop.rate), KeyOf(s, s.optionTop.fixed)});
    return {stock, option};
}

// A tier is read as one row of its table: its boxes follow each other, From,
// To, Rate, Fixed, in both chains, and the tiers come in their order.
TEST(ConfigureLayout, EachTierIsOneRowOfItsTableInBothChains)
{
    const ConfigureLayout &layout = EditorLayout();
    std::vector<int> inOrder;
    for (const std::vector<TierKeys> &table : Tables()) {
        for (const TierKeys &tier : table) {
            const std::vector<int> keys = tier.Keys();
            inOrder.insert(inOrder.end(), keys.begin(), keys.end());
        }
    }
    ASSERT_EQ(std::count(inOrder.begin(), inOrder.end(), 0), 0) << "a tier's value without a key";
    const std::vector<int> &enter = layout.enterChain;
    EXPECT_NE(std::search(enter.begin(), enter.end(), inOrder.begin(), inOrder.end()), enter.end());
    std::vector<std::string> byName;
    for (int key : inOrder)
        byName.push_back(BoxName(key));
    const std::vector<std::string> tab(layout.tabChain.begin(), layout.tabChain.end());
    EXPECT_NE(std::search(tab.begin(), tab.end(), byName.begin(), byName.end()), tab.end());
}

// On the grid: a tier's boxes share their top, the tiers of a table are one
// pitch apart, and a column's boxes share their left edge and width.
TEST(ConfigureLayout, TheTierTablesStandOnTheirGrid)
{
    const ConfigureLayout &layout = EditorLayout();
    auto box = [&layout](int key) { return layout.boxes.at(static_cast<size_t>(key - 1)).rect; };
    auto sameColumn = [&box](int key, int first) {
        EXPECT_EQ(box(key).left, box(first).left) << BoxName(key) << " and " << BoxName(first);
        EXPECT_EQ(box(key).width, box(first).width) << BoxName(key) << " and " << BoxName(first);
    };
    for (const std::vector<TierKeys> &table : Tables()) {
        ASSERT_GE(table.size(), 2u);
        const TierKeys &first = table.front();
        const int pitch = box(table[1].from).top - box(first.from).top;
        EXPECT_GT(pitch, box(first.from).height) << "rows apart";
        for (size_t row = 0; row < table.size(); ++row) {
            const TierKeys &tier = table[row];
            for (int key : tier.Keys())
                EXPECT_EQ(box(key).top, box(first.from).top + pitch * static_cast<int>(row)) << BoxName(key);
            sameColumn(tier.from, first.from);
            sameColumn(tier.rate, first.rate);
            sameColumn(tier.fixed, first.fixed);
            if (tier.to)
                sameColumn(tier.to, first.to);
        }
    }
}

} // namespace
} // namespace zv::test
