/*
 * Writes one web-view row as a line of CSV, and a header line whose column order must match that
 * of the values.
 */
#include "api/web_view_url_data.h"

#include <fmt/format.h>

#include "platform/base/text.h"

namespace Network {
namespace {

// Doubled inner quotes keep the cell whole: a"b becomes "a""b".
std::string Quoted(const std::string& cell) { return '"' + platform::Replace(cell, "\"", "\"\"") + '"'; }

}  // namespace

std::string WebViewUrlData::getCsvDataComment() {
  return "id,url_type,region_group,division_id,client_type,url,sta_url,time_zone_type,start_at,end_at";
}

std::string WebViewUrlData::getCsvData() const {
  return fmt::format("{},{},{},{},{},{},{},{},{},{}", id, url_type, region_group, division_id, client_type, Quoted(url),
                     Quoted(sta_url), time_zone_type, start_at, end_at);
}

}  // namespace Network
