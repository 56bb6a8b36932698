// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "account/account_card.h"

#include "core/settings_text.h"

namespace zv {

namespace {

constexpr size_t PortNameWidth = 4;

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

AccountCard ReadAccountCard(const CardReader &read)
{
    AccountCard card;
    card.CustomerName = read(CustomerNameKey);
    card.AccountNumber = read(AccountNumberKey);
    card.PhoneNumber = read(PhoneNumberKey);
    card.PortName = FixedPortName(read(PortNameKey));
    return card;
}

bool WriteAccountCard(const AccountCard &card, const CardWriter &write)
{
    bool written = write(CustomerNameKey, card.CustomerName);
    written = write(AccountNumberKey, card.AccountNumber) && written;
    written = write(PhoneNumberKey, card.PhoneNumber) && written;
    written = write(PortNameKey, FixedPortName(card.PortName)) && written;
    return written;
}

} // namespace zv
