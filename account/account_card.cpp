// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "account/account_card.h"

#include "core/settings_text.h"
#include "schedule/settings_file.h"

namespace zv {

namespace {

constexpr size_t PortNameWidth = 4;

// The fields in the order they are read, written and entered. Each box takes
// no more than the settings file gives back whole.
const std::vector<CardField> Fields = {
    // Blank, punctuation, digits and letters.
    {"CusName",
     &AccountCard::CustomerName,
     {{32, 90}, {97, 122}},
     LongestIniValue,
     "Label1",
     "Name",
     {240, 360, 615, 255},
     {960, 360, 3015, 285}},
    // Minus, full stop, slash and digits.
    {"AccNum",
     &AccountCard::AccountNumber,
     {{45, 57}},
     LongestIniValue,
     "Label2",
     "Account Number",
     {240, 720, 1455, 255},
     {1800, 720, 2175, 285}},
    // Parentheses, minus and digits.
    {"ZVPhone",
     &AccountCard::PhoneNumber,
     {{40, 41}, {45, 45}, {48, 57}},
     LongestIniValue,
     "Label3",
     "Phone Number",
     {240, 1080, 1335, 255},
     {1800, 1080, 1335, 285}},
    // Chosen from the COM Port menu.
    {"ComPort", &AccountCard::PortName, {}, 0, nullptr, nullptr, {}, {}, FixedPortName},
};

// Whether the byte begins a character of the text: every byte of a text that
// reads as Windows-1252 does, and every byte but a continuation of UTF-8.
bool StartsCharacter(unsigned char byte, bool utf8)
{
    return !utf8 || (byte & 0xC0) != 0x80;
}

} // namespace

std::string FixedPortName(const std::string &text)
{
    const bool utf8 = ReadsAsUtf8(text);
    std::string fixed;
    size_t characters = 0;
    for (const char c : text) {
        if (StartsCharacter(static_cast<unsigned char>(c), utf8)) {
            if (characters == PortNameWidth)
                break;
            ++characters;
        }
        fixed += c;
    }
    fixed.append(PortNameWidth - characters, ' ');
    return fixed;
}

int PortNumberOf(const std::string &portName)
{
    // The fourth character, found by counting characters.
    const bool utf8 = ReadsAsUtf8(portName);
    size_t characters = 0;
    for (size_t i = 0; i < portName.size(); ++i) {
        const auto byte = static_cast<unsigned char>(portName[i]);
        if (!StartsCharacter(byte, utf8))
            continue;
        if (++characters == PortNameWidth)
            return byte >= '0' && byte <= '9' ? byte - '0' : 0;
    }
    return 0;
}

std::string MenuPortName(int k)
{
    return "Com" + std::to_string(k);
}

const std::vector<CardField> &CardFields()
{
    return Fields;
}

AccountCard ReadAccountCard(const CardReader &read)
{
    AccountCard card;
    for (const CardField &field : Fields) {
        const std::string text = read(field.key);
        card.*field.member = field.kept ? field.kept(text) : text;
    }
    return card;
}

bool WriteAccountCard(const AccountCard &card, const CardWriter &write)
{
    bool written = true;
    for (const CardField &field : Fields) {
        const std::string &value = card.*field.member;
        written = write(field.key, field.kept ? field.kept(value) : value) && written;
    }
    return written;
}

} // namespace zv
