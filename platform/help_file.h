// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The help engine's file format, read into topics and turned into HTML.
//
// A help file is UTF-8 text. Its first line is the signature "ZVHELP 1".
// Lines starting with ';' are comments. ".title TEXT" names the file (the
// help window's caption); ".topic ID TITLE" starts a topic. Inside a topic a
// blank line ends a paragraph, "- " starts a list item, "## " a sub-heading,
// and [id|text] links to the topic id. The topic "index" is the index; a
// file without one uses its first topic.
#include <string>
#include <vector>

namespace zv {

struct HelpBlock {
    enum class Kind { Paragraph, Item, Heading };
    Kind kind = Kind::Paragraph;
    std::string text; // raw, links still in [id|text] form
};

struct HelpTopic {
    std::string id;
    std::string title;
    std::vector<HelpBlock> blocks;
};

struct HelpFile {
    bool valid = false;
    std::string error; // why the text is not a help file, when not valid
    std::string title;
    std::vector<HelpTopic> topics;

    const HelpTopic *Find(const std::string &id) const;
    const HelpTopic *Index() const;
};

inline constexpr char HelpSignature[] = "ZVHELP 1";
inline constexpr char HelpIndexId[] = "index";

HelpFile ParseHelpFile(const std::string &text);

// The topic as an HTML page. All file text is escaped; a link to a topic the
// file has becomes <a href="topic:ID">, a link to a missing topic plain text.
std::string TopicHtml(const HelpFile &file, const HelpTopic &topic);

} // namespace zv
