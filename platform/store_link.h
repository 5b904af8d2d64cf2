#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Percent-encodes everything but the unreserved characters of a URI (letters, digits, - . _ ~),
/// so no text can add a query key, a fragment or a path to the link it is put into.
std::string UrlEncode(std::string_view text);

/// The store page of an app: "market://details?id=<package identifier, encoded>".
std::string StorePageUri(std::string_view packageId);

/// Opens a link outside the game (the store app, a browser). The link is handed over as data,
/// never through a shell.
class UrlLauncher {
 public:
  virtual ~UrlLauncher() = default;
  virtual void OpenUrl(const std::string& uri) = 0;
};

/// The desktop build has no store to open: it writes the link to the developer log.
class LoggingUrlLauncher : public UrlLauncher {
 public:
  void OpenUrl(const std::string& uri) override;
};

/// Keeps the links it was asked to open; for tests.
class RecordingUrlLauncher : public UrlLauncher {
 public:
  void OpenUrl(const std::string& uri) override { opened.push_back(uri); }
  std::vector<std::string> opened;
};

}  // namespace platform
