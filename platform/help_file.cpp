// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/help_file.h"

#include <cctype>

namespace zv {

namespace {

// Reads help text into topics made of typed blocks, and writes a topic out as HTML. ParseHelpFile
// splits the text into lines and builds the HelpFile in one pass, leaving links raw in the block
// text. They are resolved only when TopicHtml renders a topic, because a link may name a topic
// that comes later in the file. Both passes share IsTopicId, so the ids that can be declared are
// the ones that can be linked to.
std::string Trim(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool StartsWith(const std::string &text, const char *prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// Ids hold only letters, digits, '_' and '-', which is why InlineHtml can put one into an href
// without escaping it.
bool IsTopicId(const std::string &id)
{
    if (id.empty())
        return false;
    // Unsigned, because std::isalnum is undefined for the negative values a plain char can give
    // for UTF-8 bytes.
    for (unsigned char c : id) {
        if (!std::isalnum(c) && c != '_' && c != '-')
            return false;
    }
    return true;
}

// CR, LF and CR LF each end one line, and blank lines are kept because they end paragraphs:
// "a\r\n\r\nb" gives "a", "" and "b".
std::vector<std::string> SplitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

void Escape(std::string &out, const std::string &text)
{
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
}

// Text with [id|text] links.
void InlineHtml(std::string &out, const HelpFile &file, const std::string &text)
{
    size_t pos = 0;
    while (pos < text.size()) {
        // Each search starts at the last hit and passes npos on, so the one test of close covers a
        // missing '[', '|' or ']'.
        const size_t open = text.find('[', pos);
        const size_t bar = open == std::string::npos ? open : text.find('|', open);
        const size_t close = bar == std::string::npos ? bar : text.find(']', bar);
        if (close == std::string::npos) {
            Escape(out, text.substr(pos));
            return;
        }
        const std::string id = text.substr(open + 1, bar - open - 1);
        // Not a link: only the text up to and including this '[' is written, and the scan resumes
        // right after it. In "[see [a|b]" the first id read is "see [a", which is refused, and the
        // link to a is still found.
        if (!IsTopicId(id)) {
            Escape(out, text.substr(pos, open + 1 - pos));
            pos = open + 1;
            continue;
        }
        Escape(out, text.substr(pos, open - pos));
        const std::string label = text.substr(bar + 1, close - bar - 1);
        if (file.Find(id)) {
            out += "<a href=\"topic:" + id + "\">";
            Escape(out, label);
            out += "</a>";
        } else {
            Escape(out, label);
        }
        pos = close + 1;
    }
}

} // namespace

// The pointer leads into topics, so it holds only while that vector is unchanged.
const HelpTopic *HelpFile::Find(const std::string &id) const
{
    for (const HelpTopic &topic : topics) {
        if (topic.id == id)
            return &topic;
    }
    return nullptr;
}

// Null only for a file without topics, which ParseHelpFile never marks valid.
const HelpTopic *HelpFile::Index() const
{
    if (const HelpTopic *index = Find(HelpIndexId))
        return index;
    return topics.empty() ? nullptr : &topics.front();
}

HelpFile ParseHelpFile(const std::string &source)
{
    HelpFile file;
    std::string text = source;
    // A UTF-8 byte order mark would otherwise count as part of the first line and spoil the
    // signature comparison.
    if (StartsWith(text, "\xEF\xBB\xBF"))
        text.erase(0, 3);
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.empty() || Trim(lines.front()) != HelpSignature) {
        file.error = "it is not a help file";
        return file;
    }

    // Null while lines belong to no topic: before the first one and after a refused one. It points
    // into file.topics, where push_back may move the elements, so it is set again after each push.
    HelpTopic *topic = nullptr;
    // True only while the topic's last block is a paragraph that the next line may continue.
    bool inParagraph = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        // Tested on the untrimmed line, so comments and directives must start in the first column.
        // A comment between two lines of a paragraph does not end it.
        if (StartsWith(line, ";"))
            continue;
        if (StartsWith(line, ".title ")) {
            file.title = Trim(line.substr(7));
            continue;
        }
        if (StartsWith(line, ".topic ")) {
            const std::string rest = Trim(line.substr(7));
            const size_t space = rest.find_first_of(" \t");
            HelpTopic next;
            next.id = rest.substr(0, space);
            // ".topic rates Rates of pay" gives the id "rates" and the title "Rates of pay";
            // without a title the id stands in.
            next.title = space == std::string::npos ? next.id : Trim(rest.substr(space));
            inParagraph = false;
            // A topic named twice keeps its first text; the second is skipped.
            if (!IsTopicId(next.id) || file.Find(next.id)) {
                topic = nullptr;
                continue;
            }
            file.topics.push_back(next);
            topic = &file.topics.back();
            continue;
        }
        if (!topic)
            continue;
        const std::string content = Trim(line);
        if (content.empty()) {
            inParagraph = false;
        } else if (StartsWith(content, "- ")) {
            topic->blocks.push_back({HelpBlock::Kind::Item, Trim(content.substr(2))});
            inParagraph = false;
        } else if (StartsWith(content, "## ")) {
            topic->blocks.push_back({HelpBlock::Kind::Heading, Trim(content.substr(3))});
            inParagraph = false;
        } else if (inParagraph) {
            // Wrapped lines join with one space: "one" and "two" become "one two". A line after an
            // item or a heading starts a new paragraph instead.
            topic->blocks.back().text += ' ' + content;
        } else {
            topic->blocks.push_back({HelpBlock::Kind::Paragraph, content});
            inParagraph = true;
        }
    }
    if (file.topics.empty()) {
        file.error = "it has no topics";
        return file;
    }
    // Set last, so that each early return leaves valid false beside its error.
    file.valid = true;
    return file;
}

std::string TopicHtml(const HelpFile &file, const HelpTopic &topic)
{
    std::string html = "<html><body><h2>";
    Escape(html, topic.title);
    html += "</h2>\n";
    bool inList = false;
    for (const HelpBlock &block : topic.blocks) {
        const bool item = block.kind == HelpBlock::Kind::Item;
        // The list opens and closes where items meet other blocks, so neighbouring items share one
        // list: item, item, paragraph gives a single ul with two entries, closed before the
        // paragraph.
        if (item && !inList)
            html += "<ul>\n";
        if (!item && inList)
            html += "</ul>\n";
        inList = item;
        switch (block.kind) {
        case HelpBlock::Kind::Paragraph: html += "<p>"; break;
        case HelpBlock::Kind::Item: html += "<li>"; break;
        case HelpBlock::Kind::Heading: html += "<h3>"; break;
        }
        InlineHtml(html, file, block.text);
        switch (block.kind) {
        case HelpBlock::Kind::Paragraph: html += "</p>\n"; break;
        case HelpBlock::Kind::Item: html += "</li>\n"; break;
        case HelpBlock::Kind::Heading: html += "</h3>\n"; break;
        }
    }
    // Closes the list of a topic whose last block is an item.
    if (inList)
        html += "</ul>\n";
    html += "</body></html>\n";
    return html;
}

} // namespace zv
