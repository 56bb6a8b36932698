// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The account card's own rules: the port name's fixed width, the port it
// shows, and the keys it reads and writes.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "account/account_card.h"
#include "schedule/settings_file.h"

namespace zv {
namespace {

TEST(AccountCard, PortNameIsFourCharactersAndShowsItsLastDigit)
{
    struct Case {
        std::string stored;
        std::string portName;
        int portNumber;
    };
    const std::vector<Case> cases = {
        {"Com1", "Com1", 1},
        {"COM3", "COM3", 3},
        {"COM10", "COM1", 1},
        {"Com5", "Com5", 5},
        {"Com0", "Com0", 0},
        {"", "    ", 0},
        {"Co", "Co  ", 0},
        {"Com ", "Com ", 0},
        {"COMx", "COMx", 0},
        {"2", "2   ", 0},
        // clang-format off
        {"\xC3\xA9t\xC3\xA9" "4x", "\xC3\xA9t\xC3\xA9" "4", 4}, // accented letters count as one character each
        // clang-format on
        {"Com\xC3\xA9", "Com\xC3\xA9", 0},
        // A name that is not UTF-8 reads as Windows-1252, a byte a character.
        {"Com\x80\x80", "Com\x80", 0},
        {"Com\xB9", "Com\xB9", 0},
        {"Co\xE9", "Co\xE9 ", 0},
        // clang-format off
        {"\x96\x96\x96" "4x", "\x96\x96\x96" "4", 4},
        // clang-format on
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("stored \"" + c.stored + "\"");
        const std::string fixed = FixedPortName(c.stored);
        EXPECT_EQ(fixed, c.portName);
        EXPECT_EQ(PortNumberOf(fixed), c.portNumber);
    }
    EXPECT_EQ(MenuPortName(2), "Com2");
}

TEST(AccountCard, ReadsAndWritesItsFourKeysInOrder)
{
    const std::map<std::string, std::string> stored = {
        {"CusName", "Ann Lee"}, {"AccNum", "12-345/6"}, {"ZVPhone", "(212)555-1234"},
        {"ComPort", "COM10"},   {"Value1", "0"},
    };
    std::vector<std::string> asked;
    const AccountCard card = ReadAccountCard([&](const std::string &key) {
        asked.push_back(key);
        const auto found = stored.find(key);
        return found == stored.end() ? std::string() : found->second;
    });
    EXPECT_EQ(asked, (std::vector<std::string>{"CusName", "AccNum", "ZVPhone", "ComPort"}));
    EXPECT_EQ(card.CustomerName, "Ann Lee");
    EXPECT_EQ(card.AccountNumber, "12-345/6");
    EXPECT_EQ(card.PhoneNumber, "(212)555-1234");
    EXPECT_EQ(card.PortName, "COM1");

    std::vector<std::pair<std::string, std::string>> written;
    const bool allWritten = WriteAccountCard(card, [&](const std::string &key, const std::string &value) {
        written.emplace_back(key, value);
        return key != "AccNum"; // one write fails; the rest still go out
    });
    EXPECT_FALSE(allWritten);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CusName", "Ann Lee"}, {"AccNum", "12-345/6"}, {"ZVPhone", "(212)555-1234"}, {"ComPort", "COM1"}};
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(WriteAccountCard(AccountCard{}, [](const std::string &key, const std::string &value) {
        return key != "ComPort" || value == "    ";
    }));
}

// Walking the card's table: every field is read and written under a key of
// its own into a member of its own, in the table's order, in its kept form;
// every field with a box has a caption, a label and a filter, and its box
// takes no more than the settings file gives back whole.
TEST(AccountCard, EachFieldHasItsOwnKeyMemberAndBox)
{
    std::map<std::string, std::string> stored;
    std::vector<std::string> keys;
    std::set<std::string> labels;
    for (const CardField &field : CardFields()) {
        keys.push_back(field.key);
        stored[field.key] = "Value of " + std::string(field.key);
        if (!field.HasBox())
            continue;
        SCOPED_TRACE(field.key);
        EXPECT_GT(field.box.height, 0);
        ASSERT_NE(field.caption, nullptr);
        ASSERT_NE(field.labelName, nullptr);
        EXPECT_NE(std::string(field.caption), "");
        EXPECT_TRUE(labels.insert(field.labelName).second) << "a label of its own";
        EXPECT_GT(field.captionRect.width, 0);
        EXPECT_GT(field.capacity, 0u);
        EXPECT_LE(field.capacity, LongestIniValue);
        int accepted = 0;
        for (int code = 32; code < 127; ++code)
            accepted += field.keys.Contains(code) ? 1 : 0;
        EXPECT_GT(accepted, 0);
    }
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "a key each";

    std::vector<std::string> asked;
    const AccountCard card = ReadAccountCard([&](const std::string &key) {
        asked.push_back(key);
        return stored.at(key);
    });
    EXPECT_EQ(asked, keys);
    std::set<std::string> values;
    for (const CardField &field : CardFields()) {
        const std::string &value = card.*field.member;
        EXPECT_EQ(value, field.kept ? field.kept(stored[field.key]) : stored[field.key]) << field.key;
        values.insert(value);
    }
    EXPECT_EQ(values.size(), keys.size()) << "a member each";

    std::vector<std::string> written;
    EXPECT_TRUE(WriteAccountCard(card, [&](const std::string &key, const std::string &value) {
        written.push_back(key);
        const CardField *field = nullptr;
        for (const CardField &f : CardFields())
            field = key == f.key ? &f : field;
        EXPECT_NE(field, nullptr) << key;
        if (field) {
            EXPECT_EQ(value, card.*field->member) << key;
        }
        return true;
    }));
    EXPECT_EQ(written, keys);
}

} // namespace
} // namespace zv
