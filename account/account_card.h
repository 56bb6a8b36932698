// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The account card: the four values the account window keeps in the
// settings file, how they are read and written there, and the port name's
// fixed four-character form.
#include <functional>
#include <string>

namespace zv {

// The texts are the bytes the settings file holds: UTF-8, or Windows-1252
// from the old program (core/settings_text.h).
struct AccountCard {
    std::string CustomerName;
    std::string AccountNumber;
    std::string PhoneNumber;
    std::string PortName = "    "; // always four characters
};

inline const std::string CustomerNameKey = "CusName";
inline const std::string AccountNumberKey = "AccNum";
inline const std::string PhoneNumberKey = "ZVPhone";
inline const std::string PortNameKey = "ComPort";

// The text in the port name's fixed width: its first four characters, or
// the text filled up with blanks to four. Characters, not bytes, counted as
// the settings file's text reads (core/settings_text.h): a name with
// letters outside ASCII is not cut inside a letter.
std::string FixedPortName(const std::string &text);
// The port the name shows: the digit its fourth character is, or 0.
int PortNumberOf(const std::string &portName);
// The name the COM Port menu gives port k: "Com1" to "Com4".
std::string MenuPortName(int k);

// Reads one key of the settings file's section (the empty text when it is missing).
using CardReader = std::function<std::string(const std::string &key)>;
// Writes one key of the settings file's section; false when the write failed.
using CardWriter = std::function<bool(const std::string &key, const std::string &value)>;

// Reads CusName, AccNum, ZVPhone and ComPort, in that order.
AccountCard ReadAccountCard(const CardReader &read);
// Writes the four keys in the same order, all of them even when one fails;
// true when every write succeeded.
bool WriteAccountCard(const AccountCard &card, const CardWriter &write);

} // namespace zv
