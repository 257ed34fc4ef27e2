/*
 * Maps a control's object name to a help context number and splits the text help file into
 * numbered topics. parseHelpTopics reads the text line by line. A line that starts with the topic
 * mark opens a new HelpTopic through parseHeader, each later line is added to the newest topic's
 * body, and lines before the first topic are dropped. helpContextOf looks a name up in a fixed
 * table, resolveHelpContext applies it along a chain of names, and findHelpTopic picks a parsed
 * topic by context.
 */
#include "help_topics.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace tsgxcalc {

namespace {

// Two controls may share a context: the wanted-tension edit and its Find Settings button both lead
// to 4, the list and Show List both to 5. The table is scanned in order, and the first matching
// name wins.
constexpr std::array<std::pair<std::string_view, int>, 7> kContexts = {{
    {"gripPositionGroup", 1},
    {"springCountGroup", 2},
    {"tensionSlider", 3},
    {"wantedTensionEdit", 4},
    {"findSettingsButton", 4},
    {"tensionList", 5},
    {"showListButton", 5},
}};

constexpr std::string_view kTopicMark = "@topic";

std::string_view trimmed(std::string_view s)
{
    // Only spaces, tabs and carriage returns count as blanks; other whitespace, such as a form
    // feed, stays in the text.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

HelpTopic parseHeader(std::string_view line, int lineNumber)
{
    const auto fail = [lineNumber](const char *what) {
        throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + what);
    };
    // The caller has already matched the mark, so cutting past it is in range: "@topic 3 Slider"
    // leaves "3 Slider".
    std::string_view rest = trimmed(line.substr(kTopicMark.size()));
    HelpTopic topic;
    // from_chars takes an optional minus sign and digits only. A leading plus, no digits at all or
    // a number beyond int range sets ec, and zero or a negative number fails the check below.
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), topic.context);
    if (ec != std::errc() || topic.context <= 0)
        fail("a topic needs a positive context number");
    // The title is whatever follows the digits, trimmed: "@topic 3 Slider" gives context 3 and
    // title "Slider", while "@topic 3" alone fails for its missing title.
    topic.title = std::string(trimmed(rest.substr(static_cast<std::size_t>(end - rest.data()))));
    if (topic.title.empty())
        fail("a topic needs a title");
    return topic;
}

}  // namespace

int helpContextOf(std::string_view controlName)
{
    for (const auto &[name, context] : kContexts)
        if (name == controlName)
            return context;
    // 0 means no context; parseHeader refuses it, so no parsed topic carries it.
    return 0;
}

int resolveHelpContext(const std::vector<std::string> &controlAndContainers)
{
    // The names run from the focused control outward, so the innermost control with a number
    // decides; an empty vector gives 0.
    for (const auto &name : controlAndContainers)
        if (const int context = helpContextOf(name))
            return context;
    return 0;
}

std::vector<HelpTopic> parseHelpTopics(std::string_view text)
{
    std::vector<HelpTopic> topics;
    // The contexts seen so far: one look each, however many topics.
    std::unordered_set<int> contexts;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        // With no newline left (npos) the rest is one last line and the loop ends. A text ending
        // in "\n" leaves nothing over, so no empty extra line is counted.
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        ++lineNumber;
        // Dropping the carriage return lets CRLF files match the mark and build the same bodies as
        // LF files.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The mark must stand alone or be followed by a space, so "@topics" is body text. A bare
        // "@topic" reaches parseHeader and fails for its missing number.
        if (line.starts_with(kTopicMark)
            && (line.size() == kTopicMark.size() || line[kTopicMark.size()] == ' ')) {
            // Checked before the header is parsed, so the error names the line of the first topic
            // over the limit.
            if (topics.size() == kHelpTopicLimit)
                throw std::runtime_error("line " + std::to_string(lineNumber) + ": more than "
                                         + std::to_string(kHelpTopicLimit) + " topics");
            HelpTopic topic = parseHeader(line, lineNumber);
            // insert reports false for a context already seen, which makes a repeat an error
            // instead of a shadowed topic.
            if (!contexts.insert(topic.context).second)
                throw std::runtime_error("line " + std::to_string(lineNumber) + ": context "
                                         + std::to_string(topic.context) + " given twice");
            topics.push_back(std::move(topic));
        } else if (!topics.empty()) {
            // Each body line gets its "\n" back, the last line of a file without a final newline
            // included.
            topics.back().body.append(line).append("\n");
        }
    }
    return topics;
}

const HelpTopic *findHelpTopic(const std::vector<HelpTopic> &topics, int context)
{
    const auto it = std::find_if(topics.begin(), topics.end(),
                                 [context](const HelpTopic &t) { return t.context == context; });
    // The pointer points into the vector and stays valid only while that vector is unchanged.
    return it == topics.end() ? nullptr : &*it;
}

}  // namespace tsgxcalc
