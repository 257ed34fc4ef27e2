#pragma once
// What becomes of the copied total when the adding machine exits, and how
// the text is offered to a program that pastes it after that: plain rules,
// no window system.
//
// On X11 a copy lives only as long as the program that owns the clipboard.
// A clipboard manager, where one runs, takes the text over as the program
// exits; where none runs, a small keeper process stays behind, holds the
// text and ends as soon as another program takes the clipboard.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tsgxadd {

enum class ClipboardAtExit {
    LeaveAlone,      // nothing of ours to keep, or a platform without a keeper
    ManagerSavesIt,  // a clipboard manager runs; the toolkit hands the text over
    KeeperHoldsIt,   // nobody else would keep it: start the keeper
};

struct ClipboardFacts {
    bool onX11 = false;
    // This program still holds the clipboard (nobody copied since).
    bool ownsClipboard = false;
    bool clipboardManagerRunning = false;
    std::string text;  // UTF-8, what this program placed there
};

// A total is a few bytes; the keeper answers every request in one reply and
// takes no more than this.
inline constexpr std::size_t kMaxKeptTextBytes = 64 * 1024;

ClipboardAtExit planClipboardAtExit(const ClipboardFacts &facts);

// The keeper's answer for one text target: the X type to label it with and
// the bytes, or nothing when that target is not offered or cannot carry the
// text (STRING is Latin-1 only).
struct KeptTextReply {
    std::string type;
    std::string bytes;
    bool operator==(const KeptTextReply &) const = default;
};
std::optional<KeptTextReply> keptTextAs(std::string_view target, const std::string &utf8Text);

// The text targets the keeper offers (besides TARGETS and TIMESTAMP), the
// richest first.
const std::vector<std::string> &keptTextTargets();

// UTF-8 to ISO 8859-1; nothing when the text is not valid UTF-8 or holds a
// character beyond U+00FF.
std::optional<std::string> latin1FromUtf8(std::string_view utf8);

}  // namespace tsgxadd
