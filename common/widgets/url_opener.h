#pragma once
// Web addresses go to whatever the desktop opens them with; tests put a
// recorder in its place.

#include <QUrl>
#include <functional>

namespace gravix {

// The two sites the About boxes and the colour table link to.
inline const QUrl kCommunitySiteUrl{QStringLiteral("https://palmhall.example/")};
inline const QUrl kMakerSiteUrl{QStringLiteral("https://tazmersports.example/")};

using UrlOpener = std::function<void(const QUrl &)>;

// Hands the address on without looking at the result.
void openUrl(const QUrl &url);

// Replaces the opener; returns the previous one so a test can restore it.
UrlOpener setUrlOpener(UrlOpener opener);

}  // namespace gravix
