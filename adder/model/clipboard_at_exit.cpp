#include "clipboard_at_exit.h"

namespace tsgxadd {

namespace {

constexpr std::string_view kUtf8String = "UTF8_STRING";
constexpr std::string_view kUtf8Mime = "text/plain;charset=utf-8";
constexpr std::string_view kLatin1String = "STRING";
// ICCCM leaves TEXT's encoding to the owner; the type in the reply names it.
constexpr std::string_view kAnyText = "TEXT";

}  // namespace

ClipboardAtExit planClipboardAtExit(const ClipboardFacts &facts)
{
    // Elsewhere (Wayland) the compositor decides what outlives a client.
    if (!facts.onX11)
        return ClipboardAtExit::LeaveAlone;
    // Another program copied since: the clipboard is theirs, not ours to keep.
    if (!facts.ownsClipboard || facts.text.empty())
        return ClipboardAtExit::LeaveAlone;
    if (facts.clipboardManagerRunning)
        return ClipboardAtExit::ManagerSavesIt;
    if (facts.text.size() > kMaxKeptTextBytes)
        return ClipboardAtExit::LeaveAlone;
    return ClipboardAtExit::KeeperHoldsIt;
}

std::optional<KeptTextReply> keptTextAs(std::string_view target, const std::string &utf8Text)
{
    if (target == kUtf8String || target == kAnyText)
        return KeptTextReply{std::string(kUtf8String), utf8Text};
    // A MIME target is answered with itself as the type, as toolkits expect.
    if (target == kUtf8Mime)
        return KeptTextReply{std::string(kUtf8Mime), utf8Text};
    if (target == kLatin1String) {
        if (std::optional<std::string> latin1 = latin1FromUtf8(utf8Text))
            return KeptTextReply{std::string(kLatin1String), *latin1};
    }
    return std::nullopt;
}

const std::vector<std::string> &keptTextTargets()
{
    static const std::vector<std::string> targets{std::string(kUtf8String), std::string(kUtf8Mime),
                                                  std::string(kLatin1String), std::string(kAnyText)};
    return targets;
}

std::optional<std::string> latin1FromUtf8(std::string_view utf8)
{
    std::string latin1;
    latin1.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            latin1 += char(lead);
            continue;
        }
        // U+0080..U+00FF are the two-byte sequences led by C2 and C3; every
        // other lead byte is a character beyond Latin-1 or not UTF-8 at all.
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 == utf8.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(utf8[++i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        latin1 += char(((lead & 0x1F) << 6) | (next & 0x3F));
    }
    return latin1;
}

}  // namespace tsgxadd
