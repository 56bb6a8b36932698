// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "schedule/configure_layout.h"

#include <algorithm>
#include <deque>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "schedule/schedule_table.h"

namespace zv {

namespace {

// Green Times New Roman on the window's light yellow: the headings, the
// column heads, the captions between the boxes (a "+" in bold), and the
// closing note in bold italic.
constexpr Look Caption = LabelLook.Text(Rgb::Green);
constexpr Look Heading = Caption.Face(SerifFace(13.5)), ColumnHead = Caption.Face(SerifFace(12)),
               Plain = Caption.Face(SerifFace(8.25)), Bold = Caption.Face(SerifFace(8.25, true)),
               Note = Caption.Face(SerifFace(8.25, true, true));
// The boxes: blue on the window's light yellow, no border.
constexpr Look Box = BoxLook.Text(Rgb::Blue).Back(Rgb::LightYellow).Bordered(false);

constexpr int CaptionHeight = 255, HeadingHeight = 375;
// Boxes are taller in the tier tables and on the first minimum line.
constexpr int TallBox = 285, ShortBox = 255;

// The tier tables: a title, the column heads, then a tier a row.
constexpr int TitleTop = 120, ColumnHeadTop = 480, ColumnHeadWidth = 1920;
constexpr int FirstTierTop = 840, TierPitch = 360;
constexpr int ToWidth = 240, PrincipalWidth = 1200;

constexpr int TierTop(size_t row)
{
    return FirstTierTop + TierPitch * static_cast<int>(row);
}

struct Column {
    int left, width;
};

// A table's columns: From "to" To, Rate "X Principal + $" Fixed; the top
// tier has a bold "+" where the others have "to" and their To.
struct TierTable {
    const char *title;
    Column titleColumn;
    int transactionLeft, rateHeadLeft;
    Column from;
    int toCaption;
    Column to, rate;
    int principalCaption;
    Column fixed;
};

constexpr TierTable StockTable{
    "Stocks and Warrants",
    {1440, 2880}, // the title
    720,          // "Transaction"
    2640,         // "Commission Rate"
    {360, 735},   // From
    1200,         // "to", or the top tier's "+"
    {1440, 735},  // To
    {2400, 615},  // Rate
    3120,         // "X Principal + $"
    {4320, 375},  // Fixed
};
constexpr TierTable OptionTable{
    "Listed Options",
    {6360, 2400}, // the title
    5400,         // "Transaction"
    7320,         // "Commission Rate"
    {5160, 615},  // From
    5880,         // "to", or the top tier's "+"
    {6120, 615},  // To
    {7080, 495},  // Rate
    7680,         // "X Principal + $"
    {8880, 375},  // Fixed
};

// Under the option table, a row further down: the heading of the rule for
// stocks under a dollar, its line, and the note on it.
constexpr int LowPriceLineBelowHeading = 480, NoteBelowLowPriceLine = 240;
// The minimum and maximum sentences start this far below the lower of the
// two columns' last lines.
constexpr int SentencesBelowColumns = 480;

// One item of a sentence line: a caption, or the box of a value.
struct Item {
    const char *caption = nullptr;
    const Single *value = nullptr;
    Column column{};
};
struct Line {
    int offset;    // below the top of what the line is part of
    int boxHeight; // the line's boxes
    std::vector<Item> items;
};

Item Text(const char *caption, int left, int width)
{
    return {caption, nullptr, {left, width}};
}
Item Value(const Single &value, int left, int width)
{
    return {nullptr, &value, {left, width}};
}

class LayoutBuilder {
public:
    explicit LayoutBuilder(ConfigureLayout &layout)
        : layout_(layout)
    {
    }

    const CommissionSchedule &Schedule() const { return schedule_; }

    void AddCaption(const char *text, const TwipsRect &rect, const Look &look = Plain, bool wordWrap = false)
    {
        layout_.captions.push_back(LabelRow("", text, rect, look, wordWrap));
    }

    // The value's box; its key is added to the reading order given.
    void AddBox(const Single &value, const TwipsRect &rect, std::vector<int> &readingOrder)
    {
        const int key = KeyOf(schedule_, value);
        boxes_.emplace_back(key, rect);
        readingOrder.push_back(key);
    }

    template <class T>
    void AddTier(const TierTable &table, int top, const T &tier, std::vector<int> &readingOrder)
    {
        AddBox(tier.from, {table.from.left, top, table.from.width, TallBox}, readingOrder);
        if constexpr (std::is_same_v<T, Tier<Single>>) {
            AddCaption("to", {table.toCaption, top, ToWidth, CaptionHeight});
            AddBox(tier.to, {table.to.left, top, table.to.width, TallBox}, readingOrder);
        } else {
            AddCaption("+", {table.toCaption, top, ToWidth, CaptionHeight}, Bold);
        }
        AddBox(tier.rate, {table.rate.left, top, table.rate.width, TallBox}, readingOrder);
        AddCaption("X Principal + $", {table.principalCaption, top, PrincipalWidth, CaptionHeight});
        AddBox(tier.fixed, {table.fixed.left, top, table.fixed.width, TallBox}, readingOrder);
    }

    // The title, the column heads and the tiers; returns the row below the
    // top tier.
    template <class Tiers, class Top>
    size_t AddTable(const TierTable &table, const Tiers &tiers, const Top &top, std::vector<int> &readingOrder)
    {
        AddCaption(table.title, {table.titleColumn.left, TitleTop, table.titleColumn.width, HeadingHeight}, Heading);
        AddCaption("Transaction", {table.transactionLeft, ColumnHeadTop, ColumnHeadWidth, CaptionHeight}, ColumnHead);
        AddCaption("Commission Rate", {table.rateHeadLeft, ColumnHeadTop, ColumnHeadWidth, CaptionHeight}, ColumnHead);
        size_t row = 0;
        for (const auto &tier : tiers)
            AddTier(table, TierTop(row++), tier, readingOrder);
        AddTier(table, TierTop(row++), top, readingOrder);
        return row;
    }

    // The line, its offset below top.
    void AddLine(int top, const Line &line, std::vector<int> &readingOrder)
    {
        top += line.offset;
        for (const Item &item : line.items) {
            if (item.value)
                AddBox(*item.value, {item.column.left, top, item.column.width, line.boxHeight}, readingOrder);
            else
                AddCaption(item.caption, {item.column.left, top, item.column.width, CaptionHeight});
        }
    }

    // Names the captions as they are read and the boxes by their keys.
    void Finish()
    {
        std::stable_sort(layout_.captions.begin(), layout_.captions.end(),
                         [](const ControlRow &a, const ControlRow &b) {
                             return std::tie(a.rect.top, a.rect.left) < std::tie(b.rect.top, b.rect.left);
                         });
        for (size_t i = 0; i < layout_.captions.size(); ++i)
            layout_.captions[i].name = Name("Label" + std::to_string(i + 1));
        std::sort(boxes_.begin(), boxes_.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &[key, rect] : boxes_)
            layout_.boxes.push_back(BoxRow(Name("Text" + std::to_string(key)), rect, Box));
    }

    const char *BoxName(int key) const { return layout_.boxes.at(static_cast<size_t>(key - 1)).name; }

private:
    // The rows keep their names for the run.
    static const char *Name(std::string name)
    {
        static std::deque<std::string> names;
        names.push_back(std::move(name));
        return names.back().c_str();
    }

    ConfigureLayout &layout_;
    const CommissionSchedule schedule_{}; // asked only where its fields are
    std::vector<std::pair<int, TwipsRect>> boxes_;
};

ConfigureLayout BuildLayout()
{
    ConfigureLayout layout;
    LayoutBuilder build(layout);
    const CommissionSchedule &s = build.Schedule();

    std::vector<int> stockTable, optionTable, lowPrice, sentences;
    const size_t stockRows = build.AddTable(StockTable, s.stockTiers, s.stockTop, stockTable);
    const size_t optionRows = build.AddTable(OptionTable, s.optionTiers, s.optionTop, optionTable);

    const int lowPriceHeading = TierTop(optionRows);
    build.AddCaption("Stocks Priced Less Than $ 1", {5640, lowPriceHeading, 3600, HeadingHeight}, Heading);
    build.AddLine(lowPriceHeading,
                  {LowPriceLineBelowHeading,
                   TallBox,
                   {Value(s.lowPrice.rate, 5280, 495), Text("X Principal + $", 5880, PrincipalWidth),
                    Value(s.lowPrice.fixed, 7080, 615), Text("per transaction.", 7800, 1440)}},
                  lowPrice);
    const int note = lowPriceHeading + LowPriceLineBelowHeading + NoteBelowLowPriceLine;
    build.AddCaption(
        "For low priced stock orders we require cash in advance for purchases and stock in advance for sales.",
        {5160, note, 3735, 495}, Plain, true);

    // The sentences, each line at its place below their top.
    const int top = std::max(TierTop(stockRows - 1), note) + SentencesBelowColumns;
    build.AddCaption("Stock and Warrants", {1080, top, 2880, CaptionHeight}, Heading);
    const Line lines[] = {
        {360,
         TallBox,
         {Text("MINIMUM charge is $", 240, 1680), Value(s.stockMinimum.perShare, 1920, 735),
          Text("per share on the first", 2640, 1680), Value(s.stockMinimum.firstShares, 4320, 615),
          Text("shares, plus $", 5040, 1080), Value(s.stockMinimum.perShareAfter, 6120, 615),
          Text("per share thereafter. All stock ", 6720, 2640)}},
        {600,
         ShortBox,
         {Text("transactions are subject to an overriding minimum charge of $", 1080, 4440),
          Value(s.stockMinimum.perTransaction, 5520, 615), Text("per transaction.", 6240, 1440)}},
        {960,
         ShortBox,
         {Text("MAXIMUM commission is $", 240, 2160), Value(s.stockMaximum.firstBand, 2400, 495),
          Text("for the first", 2880, 960), Value(s.stockMaximum.firstShares, 3840, 495),
          Text("shares, plus $", 4440, 1080), Value(s.stockMaximum.perShareAfter, 5520, 495),
          Text("per share thereafter.", 6120, 1920)}},
        {1800,
         ShortBox,
         {Text("MINIMUM charge is $", 240, 1680), Value(s.optionMinimum.base, 1920, 495), Text("plus $", 2520, 600),
          Value(s.optionMinimum.perContract, 3120, 615), Text("per contract.", 3840, 1440)}},
        {2160,
         ShortBox,
         {Text("MAXIMUM charge is $", 240, 1800), Value(s.optionMaximum.perContract, 2040, 495),
          Text("for each of the first ", 2640, 1440), Value(s.optionMaximum.firstContracts, 4080, 495),
          Text("contracts, plus $", 4800, 1200), Value(s.optionMaximum.perContractAfter, 6000, 375),
          Text("for each additional contract.", 6600, 2640)}},
    };
    for (const Line &line : lines)
        build.AddLine(top, line, sentences);
    build.AddCaption("Listed Options", {1080, top + 1320, 2400, HeadingHeight}, Heading);
    build.AddCaption("Cleared funds must be in your account before option orders are accepted.",
                     {240, top + 2520, 8880, CaptionHeight}, Note);

    const int buttons = top + 3120;
    layout.buttons = {
        ButtonRow("UpdateButton", "UPDATE", {1440, buttons, 1335, 375}, SerifFace(9.75, true)),
        ButtonRow("Cancel", "CANCEL", {3960, buttons, 1335, 375}),
        ButtonRow("RestoreButton", "RESTORE", {6480, buttons, 1335, 375}, SerifFace(9.75, true)),
    };
    build.Finish();

    // Enter reads the tables and the sentences, then the line for stocks
    // under a dollar, and goes round again.
    for (const std::vector<int> *part : {&stockTable, &optionTable, &sentences, &lowPrice})
        layout.enterChain.insert(layout.enterChain.end(), part->begin(), part->end());
    // Tab reads the tables, the right-hand column down to its line, then the
    // sentences, except that the number of contracts at the first maximum
    // rate comes after UPDATE and RESTORE, just before CANCEL.
    const int contracts = KeyOf(s, s.optionMaximum.firstContracts);
    for (const std::vector<int> *part : {&stockTable, &optionTable, &lowPrice, &sentences}) {
        for (int key : *part) {
            if (key != contracts)
                layout.tabChain.push_back(build.BoxName(key));
        }
    }
    layout.tabChain.insert(layout.tabChain.end(),
                           {"UpdateButton", "RestoreButton", build.BoxName(contracts), "Cancel"});
    return layout;
}

} // namespace

const ConfigureLayout &EditorLayout()
{
    static const ConfigureLayout layout = BuildLayout();
    return layout;
}

} // namespace zv
