#include "help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <stdexcept>

#include "form_kit.h"
#include "program_data.h"
#include "screen_centring.h"

namespace tsgxcalc {

namespace {

QString &helpFileStorage()
{
    static QString path;
    return path;
}

constexpr int kContextRole = Qt::UserRole;
constexpr QSize kStartSize(560, 360);
constexpr int kContentsWidth = 150;
constexpr int kMargin = 6;

QString topicUrl(int context) { return QStringLiteral("topic:%1").arg(context); }

}  // namespace

void SetHelpFile(const QString &path) { helpFileStorage() = path; }

QString HelpFile() { return helpFileStorage(); }

QString DefaultHelpFile()
{
    return gravix::programDataFile(
        QString::fromLatin1(kHelpFileName.data(), qsizetype(kHelpFileName.size())));
}

bool LoadHelpTopics(const QString &path, std::vector<HelpTopic> &topics, QString &problem)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (path.isEmpty()) {
        problem = QStringLiteral("No help file has been set for this program.");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("The help file \"%1\" cannot be opened: %2.")
                      .arg(shown, file.errorString());
        return false;
    }
    const QByteArray text = file.readAll();
    try {
        topics = ParseHelpTopics(std::string_view(text.constData(), std::size_t(text.size())));
    } catch (const std::runtime_error &e) {
        problem = QStringLiteral("The help file \"%1\" is damaged (%2).")
                      .arg(shown, QString::fromUtf8(e.what()));
        return false;
    }
    if (topics.empty()) {
        problem = QStringLiteral("The help file \"%1\" holds no topics.").arg(shown);
        return false;
    }
    return true;
}

THelpWindow::THelpWindow(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Tazmer Sports Gravix Calculator Help"));
    resize(kStartSize);
    gravix::centreOnFirstShow(this);

    TopicList = new QListWidget(this);
    TopicList->setObjectName(QStringLiteral("TopicList"));
    TopicList->setAccessibleName(QStringLiteral("Help topics"));
    TopicList->setAccessibleDescription(QStringLiteral("The contents of the help; the topic chosen shows beside it"));
    TopicList->setFixedWidth(kContentsWidth);

    TopicText = new QTextBrowser(this);
    TopicText->setObjectName(QStringLiteral("TopicText"));
    TopicText->setAccessibleName(QStringLiteral("Help topic"));
    TopicText->setAccessibleDescription(QStringLiteral("The page of the chosen topic; Tab reaches its links, Esc closes the help"));
    TopicText->setOpenLinks(false);
    gravix::applyLook(TopicText, {.face = QStringLiteral("Tahoma"), .pixels = 13});

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(TopicList);
    layout->addWidget(TopicText, 1);

    // A topic shows when it is clicked or the keys move to it in the contents.
    connect(TopicList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ShowTopic(item->data(kContextRole).toInt());
    });
    connect(TopicList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item && item->data(kContextRole).toInt() != current_)
            ShowTopic(item->data(kContextRole).toInt());
    });
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    connect(TopicText, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (url.scheme() == QLatin1String("topic"))
            ShowTopic(url.path().toInt());
    });
}

void THelpWindow::SetTopics(std::vector<HelpTopic> topics)
{
    topics_ = std::move(topics);
    current_ = 0;
    TopicList->clear();
    for (const auto &topic : topics_) {
        auto *item = new QListWidgetItem(QString::fromStdString(topic.title), TopicList);
        item->setData(kContextRole, topic.context);
    }
}

bool THelpWindow::ShowTopic(int context)
{
    const HelpTopic *topic = FindHelpTopic(topics_, context);
    if (!topic)
        return false;
    current_ = context;
    QString html = QStringLiteral("<h2>%1</h2>\n").arg(QString::fromStdString(topic->title).toHtmlEscaped());
    html += QString::fromStdString(topic->body);
    QStringList others;
    for (const auto &other : topics_)
        if (other.context != context)
            others << QStringLiteral("<a href=\"%1\">%2</a>")
                          .arg(topicUrl(other.context),
                               QString::fromStdString(other.title).toHtmlEscaped());
    if (!others.isEmpty())
        html += QStringLiteral("<p><i>See also:</i> %1</p>").arg(others.join(QStringLiteral(" &middot; ")));
    TopicText->setHtml(html);
    for (int row = 0; row < TopicList->count(); ++row)
        if (TopicList->item(row)->data(kContextRole).toInt() == context)
            TopicList->setCurrentRow(row);
    setWindowTitle(QStringLiteral("Tazmer Sports Gravix Calculator Help - %1")
                       .arg(QString::fromStdString(topic->title)));
    return true;
}

QString THelpWindow::CurrentTitle() const
{
    const HelpTopic *topic = FindHelpTopic(topics_, current_);
    return topic ? QString::fromStdString(topic->title) : QString();
}

}  // namespace tsgxcalc
