/*
 * Locates, reads and shows the program's help. The help file path is kept in a function-local
 * static: setHelpFile writes it, and helpFile reads it, for the caller and for HelpPageBrowser.
 * loadHelpTopics reads the file through readSmallFile, which refuses non-regular and oversized
 * files before parsing, and turns each failure into a message for the user. HelpWindow takes the
 * parsed topics through setTopics and lists them. showTopic renders one topic as HTML with a See
 * also line of topic: links to the others; clicking such a link, clicking an item or moving in the
 * list all lead back to showTopic.
 */
#include "help_window.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QListWidget>
#include <QScopeGuard>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "form_kit.h"
#include "program_data.h"
#include "screen_centring.h"

namespace tsgxcalc {

namespace {

QString &helpFileStorage()
{
    // The static is built on the first call and is empty until setHelpFile assigns it.
    static QString path;
    return path;
}

// Each list item stores its topic's context number under this role; the list's signal handlers
// read it back to know which topic to show.
constexpr int kContextRole = Qt::UserRole;
constexpr QSize kStartSize(560, 360);
constexpr int kContentsWidth = 150;
constexpr int kMargin = 6;

// Topic links use this scheme, and anchorClicked reads the number back from the URL path: context
// 12 gives "topic:12", whose path is "12".
QString topicUrl(int context) { return QStringLiteral("topic:%1").arg(context); }

// The largest picture a topic may show, in pixels a side.
constexpr int kPictureSideLimit = 2048;

// What a page shows in place of a picture it may not load: one clear pixel.
QImage leftOutPicture()
{
    QImage nothing(1, 1, QImage::Format_ARGB32);
    nothing.fill(Qt::transparent);
    return nothing;
}

// A whole regular file of bounded size, read without ever waiting on it:
// opened without blocking and looked at before any byte is read.
struct SmallFile {
    // The outcome starts as CannotOpen, so every early return reports a failure. error holds errno
    // after an open, fstat or read failure, and mode holds the file type once fstat has succeeded.
    enum Outcome { Read, CannotOpen, NotAFile, TooLarge } outcome = CannotOpen;
    int error = 0;
    mode_t mode = 0;
    QByteArray bytes;
};

SmallFile readSmallFile(const QString &path, long long limit)
{
    SmallFile file;
    // O_NONBLOCK keeps open from waiting on a named pipe with no writer, O_NOCTTY stops a terminal
    // device becoming the controlling terminal, and O_CLOEXEC keeps the descriptor out of child
    // processes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        file.error = errno;
        return file;
    }
    // The guard closes the descriptor on every return below, successful or not.
    const auto closer = qScopeGuard([fd] { ::close(fd); });
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        file.error = errno;
        return file;
    }
    file.mode = status.st_mode;
    if (!S_ISREG(status.st_mode)) {
        file.outcome = SmallFile::NotAFile;
        return file;
    }
    // The size said, then the bytes read: the file may grow meanwhile.
    if (status.st_size > limit) {
        file.outcome = SmallFile::TooLarge;
        return file;
    }
    char piece[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, piece, sizeof piece);
        // A read interrupted by a signal is retried; it is not treated as an error.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            file.error = errno;
            return file;
        }
        if (n == 0)
            break;
        // The limit is checked again while reading, so more bytes than the limit are never kept.
        // With a limit of 100000, after one full 65536-byte piece the next full piece would make
        // 131072, and the result is TooLarge.
        if (file.bytes.size() + n > limit) {
            file.outcome = SmallFile::TooLarge;
            return file;
        }
        file.bytes.append(piece, n);
    }
    file.outcome = SmallFile::Read;
    return file;
}

// Names the file type from fstat's mode for the NotAFile message; it is only called for a mode
// that is not a regular file.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("something other than a file");
}

}  // namespace

void setHelpFile(const QString &path) { helpFileStorage() = path; }

QString helpFile() { return helpFileStorage(); }

QString defaultHelpFile()
{
    // kHelpFileName is converted using its explicit length, so it needs no terminating zero.
    return gravix::programDataFile(
        QString::fromLatin1(kHelpFileName.data(), qsizetype(kHelpFileName.size())));
}

bool loadHelpTopics(const QString &path, std::vector<HelpTopic> &topics, QString &problem)
{
    // The native form is computed first so that every message shows the path with the platform's
    // separators.
    const QString shown = QDir::toNativeSeparators(path);
    if (path.isEmpty()) {
        problem = QStringLiteral("No help file has been set for this program.");
        return false;
    }
    const SmallFile file = readSmallFile(path, kHelpFileSizeLimit);
    switch (file.outcome) {
    case SmallFile::Read:
        break;
    case SmallFile::CannotOpen:
        problem = QStringLiteral("The help file \"%1\" cannot be opened: %2.").arg(shown, qt_error_string(file.error));
        return false;
    case SmallFile::NotAFile:
        problem = QStringLiteral("The help file \"%1\" cannot be opened: it is %2, not a file.")
                      .arg(shown, kindOf(file.mode));
        return false;
    case SmallFile::TooLarge:
        // The limit is shown in whole megabytes by integer division: a limit of 4194304 bytes
        // would show as 4.
        problem = QStringLiteral("The help file \"%1\" is too large: a help file holds at most %2 MB.")
                      .arg(shown)
                      .arg(kHelpFileSizeLimit / (1024 * 1024));
        return false;
    }
    // Only std::runtime_error is caught here. Its what() text goes into the message for the user,
    // and topics may then hold nothing usable, since the result is false.
    try {
        topics = parseHelpTopics(std::string_view(file.bytes.constData(), std::size_t(file.bytes.size())));
    } catch (const std::runtime_error &e) {
        problem = QStringLiteral("The help file \"%1\" is damaged (%2).")
                      .arg(shown, QString::fromUtf8(e.what()));
        return false;
    }
    // A file that parses but yields no topics still fails, so a true result always comes with at
    // least one topic.
    if (topics.empty()) {
        problem = QStringLiteral("The help file \"%1\" holds no topics.").arg(shown);
        return false;
    }
    return true;
}

QVariant HelpPageBrowser::loadResource(int type, const QUrl &name)
{
    // What is refused comes back empty, never as nothing: for no answer the
    // document would read the file itself, whatever it is, and for no
    // picture the page would load the picture's file by its name.
    const QVariant refused = type == QTextDocument::ImageResource ? QVariant(leftOutPicture()) : QVariant(QByteArray());
    // canonicalPath is empty when the help file is unset or does not exist, and then every
    // resource is refused.
    const QString folder = QFileInfo(helpFile()).canonicalPath();
    // A file of this machine, named by a plain path (relative ones from the
    // help file's folder): the page may hand one over as "file:name".
    if (folder.isEmpty() || (!name.scheme().isEmpty() && name.scheme() != QLatin1String("file")) ||
        !name.host().isEmpty())
        return refused;
    const QString path = name.path();
    // Where the name really leads, links followed, must lie in the folder.
    const QString real =
        QFileInfo(QDir::isAbsolutePath(path) ? path : folder + QLatin1Char('/') + path).canonicalFilePath();
    // The trailing slash stops a sibling folder that shares the prefix, such as /help2 beside
    // /help, from passing. A missing file has an empty canonical path and fails the test too.
    if (!real.startsWith(folder + QLatin1Char('/')))
        return refused;
    // Reading through readSmallFile refuses pipes and devices, and any resource larger than the
    // help file's own limit.
    SmallFile file = readSmallFile(real, kHelpFileSizeLimit);
    if (file.outcome != SmallFile::Read)
        return refused;
    // Style sheets and other non-image resources are handed back as their raw bytes.
    if (type != QTextDocument::ImageResource)
        return file.bytes;
    // A small file may still declare a huge picture: its size is read first.
    QBuffer buffer(&file.bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // The reader reports the declared size before decoding. A picture over 2048 pixels on either
    // side, or one whose size the reader cannot tell, is refused without being decoded.
    if (!size.isValid() || size.width() > kPictureSideLimit || size.height() > kPictureSideLimit)
        return refused;
    const QImage picture = reader.read();
    // A picture that fails to decode also becomes the clear pixel rather than no answer.
    return picture.isNull() ? refused : QVariant(picture);
}

HelpWindow::HelpWindow(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Tazmer Sports Gravix Calculator Help"));
    resize(kStartSize);
    gravix::centreOnFirstShow(this);

    topicList_ = new QListWidget(this);
    topicList_->setObjectName(QStringLiteral("topicList"));
    topicList_->setAccessibleName(QStringLiteral("Help topics"));
    topicList_->setAccessibleDescription(QStringLiteral("The contents of the help; the topic chosen shows beside it"));
    topicList_->setFixedWidth(kContentsWidth);

    topicPage_ = new HelpPageBrowser(this);
    topicPage_->setObjectName(QStringLiteral("topicPage"));
    topicPage_->setAccessibleName(QStringLiteral("Help topic"));
    topicPage_->setAccessibleDescription(QStringLiteral("The page of the chosen topic; Tab reaches its links, Esc closes the help"));
    // The browser does not navigate by itself. anchorClicked below handles topic: links, and any
    // other link does nothing.
    topicPage_->setOpenLinks(false);
    gravix::applyLook(topicPage_, {.face = QStringLiteral("Tahoma"), .pixels = 13});

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(topicList_);
    layout->addWidget(topicPage_, 1);

    // A topic shows when it is clicked or the keys move to it in the contents.
    connect(topicList_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        showTopic(item->data(kContextRole).toInt());
    });
    connect(topicList_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        // The context check stops showTopic's own setCurrentRow from rendering the same topic a
        // second time. The null check covers clear() emptying the list in setTopics.
        if (item && item->data(kContextRole).toInt() != current_)
            showTopic(item->data(kContextRole).toInt());
    });
    // Esc anywhere in the window closes it, whichever child has the focus.
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    connect(topicPage_, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (url.scheme() == QLatin1String("topic"))
            showTopic(url.path().toInt());
    });
}

// Replaces the topics and rebuilds the list. current_ goes back to 0, so currentContext no longer
// names a topic of the old file. The page keeps whatever it showed until showTopic is called.
void HelpWindow::setTopics(std::vector<HelpTopic> topics)
{
    topics_ = std::move(topics);
    current_ = 0;
    topicList_->clear();
    for (const auto &topic : topics_) {
        auto *item = new QListWidgetItem(QString::fromStdString(topic.title), topicList_);
        item->setData(kContextRole, topic.context);
    }
}

bool HelpWindow::showTopic(int context)
{
    // For an unknown context nothing changes: the page, the list selection and the title stay as
    // they were.
    const HelpTopic *topic = findHelpTopic(topics_, context);
    if (!topic)
        return false;
    // current_ is set before setCurrentRow below, so the list's currentItemChanged handler sees
    // this context and skips a second render.
    current_ = context;
    // The title is escaped as HTML, while the body goes in as it is, because topic bodies are HTML
    // themselves.
    QString html = QStringLiteral("<h2>%1</h2>\n").arg(QString::fromStdString(topic->title).toHtmlEscaped());
    html += QString::fromStdString(topic->body);
    QStringList others;
    // Every other topic gets a link, in file order. With a single topic the list is empty and no
    // See also line is added.
    for (const auto &other : topics_)
        if (other.context != context)
            others << QStringLiteral("<a href=\"%1\">%2</a>")
                          .arg(topicUrl(other.context),
                               QString::fromStdString(other.title).toHtmlEscaped());
    if (!others.isEmpty())
        html += QStringLiteral("<p><i>See also:</i> %1</p>").arg(others.join(QStringLiteral(" &middot; ")));
    topicPage_->setHtml(html);
    // The matching row is made current, so the contents follow links and outside calls. If several
    // rows share the context, the last one stays current.
    for (int row = 0; row < topicList_->count(); ++row)
        if (topicList_->item(row)->data(kContextRole).toInt() == context)
            topicList_->setCurrentRow(row);
    setWindowTitle(QStringLiteral("Tazmer Sports Gravix Calculator Help - %1")
                       .arg(QString::fromStdString(topic->title)));
    return true;
}

QString HelpWindow::currentTitle() const
{
    // current_ is looked up afresh. After setTopics, or before any topic is shown, it is 0, and
    // the title is empty unless the file has a topic with context 0.
    const HelpTopic *topic = findHelpTopic(topics_, current_);
    return topic ? QString::fromStdString(topic->title) : QString();
}

}  // namespace tsgxcalc
