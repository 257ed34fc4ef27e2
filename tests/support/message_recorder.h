#pragma once
// Puts a recorder in place of the real message boxes for as long as it lives,
// so a test reads what the user would have been told without a modal loop.

#include <vector>

#include "message_boxes.h"

namespace gravix::test {

class MessageRecorder {
public:
    MessageRecorder()
        : previous_(setMessagePresenter(
              [this](QWidget *, const MessageRecord &record) { records.push_back(record); }))
    {
    }
    ~MessageRecorder() { setMessagePresenter(previous_); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    std::vector<MessageRecord> records;

private:
    MessagePresenter previous_;
};

}  // namespace gravix::test
