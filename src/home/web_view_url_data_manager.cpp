/*
 * Registers the table of web page addresses and, at local setup, fills it from the text kept in
 * the save.
 */
#include "home/web_view_url_data_manager.h"

#include "core/save_data_manager.h"

REGISTER_TABLE(WebViewUrlDataManager, .name = "web_view_urls", .per_os = true, .per_region = true, .per_language = true,
               .api_download_local_data = true);

void WebViewUrlDataManager::LocalSetup() {
  const auto save = SaveDataManager::Data();
  if (save && !save->m_WebViewUrls.empty()) Setup(save->m_WebViewUrls);
}
