#pragma once
// What a failed save tells the user: what went wrong, in plain words, what
// became of the file, and what to do about it.

#include <QString>
#include <stdexcept>

namespace tsgxroutine {

// A save that did not happen; its text is the whole message for the user.
class SaveFailure : public std::runtime_error {
public:
    explicit SaveFailure(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// The cause behind an errno in words a user knows ("the disk is full").
QString plainReason(int error);

// What a user can do about that cause, as a sentence.
QString adviceFor(int error);

// A path as the message shows it, in quotes.
QString quotedPath(const QString &path);

}  // namespace tsgxroutine
