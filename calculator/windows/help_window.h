#pragma once
// Our own help viewer: the topics of the help file in a contents list and
// the chosen topic's page beside it. Where the help file lives is set once
// at start: next to the program, or in the suite's installed data folder.

#include <QString>
#include <QTextBrowser>
#include <QWidget>
#include <vector>

#include "help_topics.h"

class QListWidget;

namespace tsgxcalc {

// The application's help file; empty until the program sets it.
void setHelpFile(const QString &path);
QString helpFile();
// TSGXCALC.HLP beside the program (build tree) or in the installed data folder.
QString defaultHelpFile();

// Reads and parses a help file; false with a message for the user when it
// cannot be read, is no regular file, is larger than kHelpFileSizeLimit or
// is damaged. Never waits: a named pipe in its place is refused at once.
bool loadHelpTopics(const QString &path, std::vector<HelpTopic> &topics, QString &problem);

// The page of a topic. Topics are HTML and may name pictures or style
// sheets; the page loads only small regular files from the help file's own
// folder, never a device, a pipe or anything elsewhere.
class HelpPageBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl &name) override;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *owner);

    void setTopics(std::vector<HelpTopic> topics);
    // Shows the page of that context; false when the file has no such topic.
    bool showTopic(int context);
    int currentContext() const { return current_; }
    QString currentTitle() const;

private:
    QListWidget *topicList_ = nullptr;
    HelpPageBrowser *topicPage_ = nullptr;
    std::vector<HelpTopic> topics_;
    int current_ = 0;
};

}  // namespace tsgxcalc
