// The calculator's help file: any text either parses into topics or throws
// a runtime_error naming a line; parsed topics are no more than the limit,
// have positive, distinct contexts, trimmed titles, and together hold every
// line after the first header, counted apart from the parser; a text with
// more headers than the limit never parses.
#include <set>
#include <stdexcept>

#include "fuzz_check.h"
#include "help_topics.h"

using gravix::fuzz::Shown;

namespace {

struct LineCounts {
    std::size_t headers = 0;
    std::size_t bodyLines = 0;  // lines after the first header that are no header
};

LineCounts countLines(std::string_view text)
{
    LineCounts counts;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const bool header = line.substr(0, 6) == "@topic"
            && (line.size() == 6 || line[6] == ' ' || (line.size() == 7 && line[6] == '\r'));
        if (header)
            ++counts.headers;
        else if (counts.headers > 0)
            ++counts.bodyLines;
        start = end + 1;
    }
    return counts;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const std::string_view text = gravix::fuzz::AsText(data, size);
    std::vector<tsgxcalc::HelpTopic> topics;
    try {
        topics = tsgxcalc::parseHelpTopics(text);
    } catch (const std::runtime_error &error) {
        const std::string message = error.what();
        FUZZ_CHECK(message.starts_with("line ") && message.find(": ") != std::string::npos,
                   "message \"%s\"", Shown(message).c_str());
        if (message.find("topics") != std::string::npos)
            FUZZ_CHECK(countLines(text).headers > tsgxcalc::kHelpTopicLimit, "\"%s\" for %zu headers",
                       Shown(message).c_str(), countLines(text).headers);
        return 0;
    }
    const LineCounts counts = countLines(text);
    FUZZ_CHECK(counts.headers <= tsgxcalc::kHelpTopicLimit, "%zu topics parsed", counts.headers);
    FUZZ_CHECK(topics.size() == counts.headers, "%zu topics, %zu header lines in \"%s\"", topics.size(),
               counts.headers, Shown(text.substr(0, 200)).c_str());
    std::set<int> contexts;
    std::size_t bodyLines = 0;
    for (const auto &topic : topics) {
        FUZZ_CHECK(topic.context > 0, "context %d", topic.context);
        FUZZ_CHECK(contexts.insert(topic.context).second, "context %d twice", topic.context);
        FUZZ_CHECK(!topic.title.empty() && !blank(topic.title.front()) && !blank(topic.title.back()),
                   "title \"%s\"", Shown(topic.title).c_str());
        FUZZ_CHECK(topic.body.empty() || topic.body.back() == '\n', "body \"%s\"", Shown(topic.body).c_str());
        for (char c : topic.body)
            bodyLines += c == '\n';
        FUZZ_CHECK(tsgxcalc::findHelpTopic(topics, topic.context) == &topic, "context %d not found",
                   topic.context);
    }
    FUZZ_CHECK(bodyLines == counts.bodyLines, "%zu body lines, %zu counted", bodyLines, counts.bodyLines);
    return 0;
}
