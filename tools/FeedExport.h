// The feed as static files for a general web server: one answer file per draw day and an nginx
// location block that maps the update request onto them.
#pragma once

#include "FeedAnswers.h"

#include <string>

namespace tessaro {

/// Writes DIR/lotto/yyyymmdd.txt for every day of the feed (removing day files of days it no
/// longer has) and DIR/nginx-location.conf; count receives the number of day files. Refused,
/// before anything is written, when a symbolic link (or anything but a regular file) stands in
/// one of those places or DIR/lotto is a link, so nothing outside DIR is changed.
Status exportFeed(const FeedDays& days, const std::string& dir, size_t& count);

/// The nginx location block serving the update path from the day files under root: 200 with
/// the day's file, 500 when there is none, 400 when Datum is not a date written yyyymmdd.
std::string nginxLocationBlock(const std::string& root);

} // namespace tessaro
