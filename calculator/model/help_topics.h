#pragma once
// The calculator's help without any window: which control leads to which
// topic, and the topics of the help file.
//
// The help file is text. Lines before the first topic are a comment; each
// topic starts with a line "@topic <context number> <title>" and its text,
// in simple HTML, runs up to the next such line.

#include <string>
#include <string_view>
#include <vector>

namespace tsgxcalc {

inline constexpr std::string_view kHelpFileName = "TSGXCALC.HLP";

// Bounds far above any real help file (a few kilobytes, a handful of
// topics), so that no file in its place can take the calculator's time or
// memory: a larger file is refused as a whole.
inline constexpr long long kHelpFileSizeLimit = 1024 * 1024;
inline constexpr std::size_t kHelpTopicLimit = 1000;

// The topic listing every key of the calculator; no control leads to it,
// every other topic links to it and the contents list it.
inline constexpr int kKeyboardHelpContext = 6;

// Context number of a control by its object name; 0 where it has none.
int helpContextOf(std::string_view controlName);

// First nonzero context along a control and its containers, the control
// first; 0 when none has a number.
int resolveHelpContext(const std::vector<std::string> &controlAndContainers);

struct HelpTopic {
    int context = 0;
    std::string title;
    std::string body;
};

// Throws std::runtime_error naming the line of a damaged header, of a
// context given twice, or of the topic beyond kHelpTopicLimit.
std::vector<HelpTopic> parseHelpTopics(std::string_view text);

// The topic with that context, or nullptr.
const HelpTopic *findHelpTopic(const std::vector<HelpTopic> &topics, int context);

}  // namespace tsgxcalc
