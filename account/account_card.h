// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The account card declared once: for each of its values, the key that
// holds it in the settings file, where it lives in AccountCard, and, for a
// value the account window shows in a box, what the box accepts and takes,
// its caption and its place. Reading, writing, the window and its tests walk
// the table; the port name, which the COM Port menu sets, has no box and is
// kept in its fixed four-character form.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/key_set.h"
#include "core/twips_rect.h"

namespace zv {

// The texts are the bytes the settings file holds: UTF-8, or Windows-1252
// from the old program (core/settings_text.h).
struct AccountCard {
    std::string CustomerName;
    std::string AccountNumber;
    std::string PhoneNumber;
    std::string PortName = "    "; // always four characters
};

struct CardField {
    const char *key;                  // in the settings file; also its box's name
    std::string AccountCard::*member; // where the value lives
    KeySet keys;                      // what its box accepts besides Backspace
    std::size_t capacity;             // the most bytes its box takes by typing
    const char *labelName;            // its caption's label, beside the box
    const char *caption;              // also what a screen reader calls the box
    TwipsRect captionRect, box;       // in the window's client area
    // The form the value is kept in (the port name's four characters); none:
    // as it is read.
    std::string (*kept)(const std::string &text) = nullptr;

    bool HasBox() const { return box.width > 0; }
};

// In the order they are read and written, and, those with a box, in the
// window's Tab and Enter order.
const std::vector<CardField> &CardFields();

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

// Reads every field's key (CusName, AccNum, ZVPhone, ComPort), in order.
AccountCard ReadAccountCard(const CardReader &read);
// Writes every field's key in the same order, all of them even when one
// fails; true when every write succeeded.
bool WriteAccountCard(const AccountCard &card, const CardWriter &write);

} // namespace zv
