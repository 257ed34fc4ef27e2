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

// Context number of a control by its object name; 0 where it has none.
int HelpContextOf(std::string_view controlName);

// First nonzero context along a control and its containers, the control
// first; 0 when none has a number.
int ResolveHelpContext(const std::vector<std::string> &controlAndContainers);

struct HelpTopic {
    int context = 0;
    std::string title;
    std::string body;
};

// Throws std::runtime_error naming the line of a damaged header.
std::vector<HelpTopic> ParseHelpTopics(std::string_view text);

// The topic with that context, or nullptr.
const HelpTopic *FindHelpTopic(const std::vector<HelpTopic> &topics, int context);

}  // namespace tsgxcalc
